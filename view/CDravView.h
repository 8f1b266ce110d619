// CDravView: the scroll view of the single document. It maps world coordinates (metres, drafting x-y = the
// structural x-z plane) to the logical units of the whole scrollable area and to client pixels, converts
// lengths in metres on paper into device units for screen and printer, owns the zoom and scroll state with
// the zoom commands, paints the document double-buffered through the platform's device context with its pens,
// grid, coordinate-system icons and grips, prints one page with the page decorations, and owns the modeless
// tool windows. Split by concern: CDravView.cpp (construction, settings, profile values, first update,
// commands), CDravView_coords.cpp, CDravView_zoom.cpp, CDravView_draw.cpp, CDravView_print.cpp,
// CDravView_tools.cpp (tool windows and edit sheets), CDravView_drafting.cpp (drafting commands),
// CDravView_structural.cpp (structural commands), CDravView_render.cpp (render mode),
// CDravView_development.cpp, and the input side: CDravView_mouse.cpp (mouse handlers and the routing of
// clicks), CDravView_snap.cpp (snap and drawing-aid panes), CDravView_select.cpp (selection, delete,
// explode, clipboard), CDravView_commands.cpp (edit commands and the update rules).
#pragma once

#include "document/CDravDoc_records.h"
#include "core/Matrix.h"
#include "core/Pt.h"
#include "drafting/DrawDragLine.h"
#include "drafting/DrawView.h"
#include "platform/ui/CommandTarget.h"
#include "view/DrawMagnet.h"
#include "view/StructuralSettings.h"
#include "toolwindow/ToolWindow.h"
#include "view/UpdateRules.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <string>

class CDravDoc;
class CMainFrame;
class QImage;
class QPainter;
class QMouseEvent;
class QPrinter;

class CDravView : public QAbstractScrollArea, public DrawView, public CommandTarget {
    Q_OBJECT
public:
    // Display settings that stay with the view (the profile keeps the colours); the drawing aids stored with
    // the document are in Settings().
    struct Display {
        gfx::Colour background = 0xFFFFFF;
        bool gridRays = false;
        gfx::Colour gridColour = 0x646464;
        int gridCrossSize = 3; // pixels, half the length of a cross
        gfx::Colour gcsColour = 0x646464;
        gfx::Colour ucsColour = 0x646464;
        gfx::Colour gripColour = 0xFF0000; // blue
        int gripSize = 6;                  // device units
    };

    // The values of the view settings dialog ("&View...", 32799), copied from the view and back on OK.
    struct SettingsValues {
        bool gcsIcon = true, ucsIcon = true, grid = true, gridRays = false, snap = false, snapToGrips = false;
        Pt gridSpacing{1, 1, 0};
        Pt snapSpacing{0.1, 0.1, 0};
        int gridCrossSize = 3;
        int gripSize = 6;
        double selectDistance = 16; // pixels
        gfx::Colour gridColour = 0, gripColour = 0, gcsColour = 0, ucsColour = 0, background = 0;
        int printScale = 100; // n of 1 : n, the current scale truncated
        double calibration = 1.0;
        int arcVertices = 64;
    };

    // One level of zoom history.
    struct ZoomState {
        double zoomFactor = 1.0;
        QPoint scrollOffset;
        double scale = 0.0; // logical units per world metre
    };

    static constexpr int DefaultArcVertices = 64;
    static constexpr double DefaultCalibration = 1.0;
    // Process-wide: segments of a full circle ("ArcVertices") and the size of drawn points (metres on paper).
    static inline int ArcVertices = DefaultArcVertices;
    static inline double PointSize = 0.002;

    explicit CDravView(QWidget* parent = nullptr);
    ~CDravView() override;
    CDravView(const CDravView&) = delete;
    CDravView& operator=(const CDravView&) = delete;

    // The template's document: the view becomes its first view and hands it its drawing aids.
    void SetDocument(CDravDoc* doc);
    CDravDoc* Document() const { return document; }
    void SetMainFrame(CMainFrame* frame) { mainFrame = frame; }
    CMainFrame* GetMainFrame() const { return mainFrame; }
    // The application's default printer, used by printing and preview; not owned.
    void SetPrinter(QPrinter* printer) { this->printer = printer; }
    QPrinter* Printer() const { return printer; }

    void SetDefaults();
    // After every New and Open: Zoom All, the result-bar combos and the zoom slider reset, the arrow cursor.
    void OnInitialUpdate();
    // The document changed: the hint's rectangle is repainted, without a hint the whole view.
    void OnUpdate(DrawObj* hint);

    // Drawing aids kept with the document ([DRAVVIEWSETTINGS]); the view's own copy while it has none.
    DravViewSettings& Settings();
    Display& GetDisplay() { return display; }
    SettingsValues GetSettingsValues();
    // Takes the dialog's values back: the print scale goes to the page layout as a fixed scale, and every
    // view is redrawn.
    void ApplySettingsValues(const SettingsValues& values);
    // "&View..." (32799): the view settings dialog over these values, taken back after OK.
    void OnViewSettings();
    // "Grid, Snap, and Grip Settings" (32801): the grid dialog over the view's values, taken back after OK.
    void OnGridSettings();
    // The grid dialog's values: the grip-snap distance becomes the length of the snap spacing; every view is
    // redrawn.
    void ApplyGridSettings(const Pt& gridSpacing, const Pt& snapSpacing, int gripSize, double selectDistance);
    double GetCalibrationFactor() const { return calibration; }
    void SetCalibrationFactor(double factor) { calibration = factor; }

    // DrawView.
    DrawDocument* GetDocument() override;
    gfx::Point WorldToScreen(const Pt& world) override;
    Pt ScreenToWorld(gfx::Point device) override;
    Pt ClientToWorld(gfx::Point client) override;
    Pt WorldToUcs(const Pt& world) override;
    Pt UcsToWorld(const Pt& ucs) override;
    double GetUnitsPerMetreX(gfx::DeviceContext& dc) override;
    double GetUnitsPerMetreY(gfx::DeviceContext& dc) override;
    gfx::Colour GetDrawColor(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                             bool selected, bool colourWanted) override;
    int GetPenStyle(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                    bool selected) override;
    int GetPenWidth(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                    bool selected) override;
    gfx::Colour GetTextColor(gfx::DeviceContext& dc, TextStyle* style, int attributeIndex,
                             const std::wstring& layerName, bool selected, bool normal) override;
    void GetLineTypePattern(gfx::DeviceContext& dc, int lineType, LineTypePattern& pattern) override;
    void DrawGrip(gfx::DeviceContext& dc, const Pt& world) override;
    void DrawArc(gfx::DeviceContext& dc, const Pt& centre, double radius, double startAngle,
                 double endAngle) override;
    void RenderFace(gfx::DeviceContext& dc, const FaceRenderRequest& face) override;
    void OnPrepareDC(gfx::DeviceContext& dc) override;
    std::unique_ptr<gfx::DeviceContext> CreateWindowDC() override;
    bool RunEditSheet(EditSheet& sheet) override;
    double GetSelectDistance() override;
    int GetGripSize() override { return display.gripSize; }
    bool IsSnapToGrips() override;
    int GetSnapMode() override { return snapMode; }
    bool IsPlotBlackAndWhite() override;
    gfx::Colour GetBackgroundColor() override { return display.background; }
    gfx::Point GetScrollPosition() override;
    bool IsRubberBandOn() override { return rubberBand; }
    void ClearPickFlag() override { hasSelection = false; }
    Pt GetPickPoint() override { return pickPoint; }
    int CountSelected() override;
    double GetPointSize() override;
    int GetArcVertices() override;
    void SetArcVertices(int n) override;
    int GetProjectionMode() override { return projectionMode; }
    void ResetDocumentDisplay() override;
    void ZoomAll() override { OnZoomAll(); }
    void ZoomPrevious() override { OnZoomPrevious(); }

    // Coordinates.
    void SetUcs(double x0, double y0, double angle);
    Pt GetUcsOrigin() const { return ucsOrigin; }
    double GetUcsAngle() const { return ucsAngle; }
    // A length in metres on paper as screen pixels.
    double MetresToPixels(double metres);
    void UpdateScrollSizes();
    void UpdateScaleStatus();
    // The screen's pixels per metre from the window's size and resolution; 0 when it reports no size.
    double ScreenPixelsPerMetre();
    void SetDisplayScale(double n);
    void UpdateCursor();
    // Adds (dx, dy) to the view's scroll offset, then scrolls as the scroll bars allow.
    void OnScrollBy(int dx, int dy, bool doScroll = true);

    // Zoom commands.
    void OnZoomExtents();
    void OnZoomAll();
    void OnZoomEnlarge();
    void OnZoomShrink();
    void OnZoomWindow();
    void OnZoomDynamic();
    void OnZoomPrevious();
    // The second corner of a zoom window, or the right click that ends a dynamic zoom, in client pixels: the
    // band start is the first corner. A rectangle of no width (or of neither width nor height) leaves the
    // zoom as it was.
    void FinishZoomWindow(gfx::Point corner);
    void FinishDynamicZoom(gfx::Point corner);

    // Drawing.
    void OnDraw(gfx::DeviceContext& dc);
    void DrawGcsIcon(gfx::DeviceContext& dc);
    void DrawUcsIcon(gfx::DeviceContext& dc);
    void DrawGrid(gfx::DeviceContext& dc, const gfx::Rect& clip);
    void DrawWorldLine(gfx::DeviceContext& dc, const Pt& a, const Pt& b, int width, int lineType,
                       gfx::Colour colour, bool selected);
    static gfx::Brush MakeSolidBrush(gfx::Colour colour);
    // The shaded scene of the render mode, drawn in place of the drawing (CDravView_render.cpp).
    void DrawRenderScene(gfx::DeviceContext& dc);
    // Repaints the whole view (command 32829).
    void OnRedraw();
    void RefreshResultCaseCombo();

    // The development drawing in place of the model (CDravView_development.cpp): BuildDevelopment builds it
    // anew from the document's development record; "&Development" (286) shows and hides it, after a
    // calculation when the results are not valid; "Development..." (288) runs the development dialog.
    void BuildDevelopment();
    void OnDevelopment();
    void OnDevelopmentSettings();
    // The modal development dialog (template 287) over the document's record; true when closed with OK.
    // "Development..." stays disabled while there is none.
    std::function<bool(CDravDoc&)> developmentDialog;
    DrawDragLine& DragLine() { return *dragLine; }
    DrawMagnet& Magnet() { return magnet; }

    // Printing and preview of one page.
    // Starts printing or preview: one page, the print transform to be set by the first page; with the dialog,
    // false when the user cancelled it.
    bool OnPreparePrinting(bool showDialog);
    void OnPrint(gfx::DeviceContext& dc, const gfx::Rect& drawRect);
    void OnEndPrinting();
    void OnEndPrintPreview();
    // Prints the page on printer (OnPrint between the printer's begin and end); false when the printer could
    // not start.
    bool PrintPage(QPrinter& target);
    void OnFilePrint(bool showDialog);
    void OnPrintPreview();
    bool IsPrintSetupPending() const { return printSetup; }

    // Tool windows, created once (CDravView_tools.cpp) and owned by the view.
    ToolWindow* GetToolWindow(ToolSlot slot) const;
    void SetToolWindow(ToolSlot slot, std::unique_ptr<ToolWindow> window);
    bool IsToolWindowOpen() const;

    // The structural commands (CDravView_structural.cpp). Their update rules are one function of this state:
    // Z, D and T, the counts of the model and whether the command's own window is open.
    struct StructuralCommandState {
        bool document = false;
        bool zoom = false;        // a zoom window or a dynamic zoom is in progress
        bool development = false; // the development drawing is shown
        bool toolOpen = false;    // a tool window of the view is open
        bool ownOpen = false;     // the command's own window is open
        int beams = 0, nodes = 0, loadCases = 0;
        bool supports = false; // FrameModel::HasSupports
    };
    // Sets enabled and checked of a structural command by its rule; false (u untouched) for an id without
    // one. Without a document the rules that need one leave u untouched.
    static bool UpdateStructuralCommand(int id, const StructuralCommandState& state, CommandUpdate& u);
    // "Structural Response..." (32872): the calculation when the results are not valid, then the result sheet.
    void OnStructuralResponse();
    void OnInsertDrawing();
    // The modal dialogs of the structural commands, installed by the dialogs when they land; a command whose
    // dialog is missing is disabled. The settings dialogs run over the values and give true for OK.
    struct StructuralDialogs {
        std::function<bool(AnalysisSettingsValues&)> analysisSettings;
        std::function<bool(DesignSettingsValues&)> designSettings;
        std::function<void()> loadCombinations;
    } structuralDialogs;

    // Render mode (CDravView_render.cpp): "Model View" (32973) leaves it, "Render" (32975) toggles it.
    void OnModelView();
    void OnRender();

    // State read by the frame, the tests and the input code.
    const Matrix& GetViewMatrix() const { return viewMatrix; }
    double GetZoomFactor() const { return zoomFactor; }
    QPoint GetScrollOffset() const { return scrollOffset; }
    QSize GetScrollTotal() const { return scrollTotal; }
    double GetDisplayScale() const { return displayScale; }
    bool IsPreviousAvailable() const { return previousAvailable; }
    bool IsZoomWindow() const { return zoomWindow; }
    bool IsDynamicZoom() const { return dynamicZoom; }
    // Band corners of a zoom rectangle or two-point entry, client pixels.
    gfx::Point bandStart;
    gfx::Point bandEnd;
    bool secondPoint = false;
    // The world point of the last selection click, where Trim cuts.
    Pt pickPoint;
    bool rubberBand = false;
    bool hasSelection = false;
    // The development drawing is shown in place of the model.
    bool development = false;
    bool dragging = false;
    bool buttonDown = false;
    int snapMode = 0;

    // The cursor that UpdateCursor chose last.
    Qt::CursorShape CurrentCursorShape() const;

    // Mouse input (CDravView_mouse.cpp). The handlers take the key state as MouseKeys flags and the cursor
    // in client pixels; a point outside the client rectangle does nothing.
    enum MouseKeys : int { LeftButton = 1, RightButton = 2, ShiftKey = 4, ControlKey = 8, MiddleButton = 16 };
    static int KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void OnLButtonDown(int keyState, gfx::Point p);
    void OnMouseMove(int keyState, gfx::Point p);
    void OnLButtonUp(int keyState, gfx::Point p);
    void OnLButtonDblClk(int keyState, gfx::Point p);
    void OnRButtonDown(int keyState, gfx::Point p);
    // The index of the model node nearest to the click's world point; -1 without nodes.
    int NearestNodeIndex(gfx::Point p);
    // The name of the nearest selected frame element after a pick at the click (closer than 100 m); the
    // selection is cleared afterwards. Empty when there is none.
    std::wstring NearestElementName(gfx::Point p);
    void SyncScrollPosition();
    // "Drag" (32942): toggles drag mode; switching it on selects one by one.
    void OnDrag();
    bool IsMouseCaptured() const;
    bool IsDragMode() const { return dragMode; }
    bool IsWindowSelection() const { return windowSelection; }
    bool IsCrossing() const { return crossing; }
    bool IsSnapped() const { return snapped; }
    Pt GetSnappedPoint() const { return snappedPoint; }
    Pt GetReferencePoint() const { return referencePoint; }
    // The rubber rectangle drawn now, in client pixels; empty while none is drawn.
    gfx::Rect GetBandOutline() const;

    // Object snap, grid snap and the drawing-aid panes (CDravView_snap.cpp).
    // The world point of a click, moved by the snap modes that are on.
    Pt SnapPoint(gfx::Point p);
    // A point in user coordinates on the nearest multiple of the spacing (x and y); half-way goes away from
    // zero.
    static Pt GridSnap(const Pt& ucs, const Pt& spacing);
    // The object near a point (client pixels, or device units of the drawing), or the nearest other one.
    DrawObj* FindObjectAt(gfx::Point p, bool second, bool client);
    void UpdateStatusPanes();
    // Snap, Snap to Grips or an object-snap mode is on.
    bool IsSnapOn();
    // An object-snap command: its mode (1 to 10) on, or off when it is on.
    void OnObjectSnap(int mode);
    void OnSnap();
    void OnSnapToGrips();
    void OnGrid();
    void OnRays();

    // Selection (CDravView_select.cpp). PickAt toggles every object under the point and returns the first
    // that became selected; SelectInWindow takes a rectangle in device units of the drawing.
    DrawObj* PickAt(gfx::Point client);
    bool SelectInWindow(int keyState, const gfx::Rect& window);
    void DeselectAll();
    int CountSelectedLines();
    int CountSelectedTexts();
    int CountSelectedPolyLines();
    int CountSelectedDimensions();
    void OnSelectOneByOne();
    void OnSelectWindow();
    void OnWindowSelectionMode();
    void OnSelectAll();
    void OnInvertSelection();
    void OnSelectFrameElements();
    void OnDelete();
    void OnExplode();
    void OnCopyClipboard();
    // The object-choice dialog "Select Object" over the selected objects: the index of the chosen one in the
    // order of CDravDoc::GetSelectedObject, -1 when cancelled. Installed by the structural dialogs; unset, a
    // choice ends as cancelled.
    std::function<int()> objectChooser;

    // Edit commands and the update rules (CDravView_commands.cpp).
    void OnEdit();
    void OnAlignLeft();
    void OnAlignBottom();
    void OnCenteredText();
    void OnAutomaticText();
    void OnColorByLayer();
    ViewCommandState GetCommandState();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void RegisterCommands();
    // The drafting commands: the tool windows, Extend and Trim, the table managers, the attribute choosers
    // and the drawing and view settings (CDravView_drafting.cpp).
    void RegisterDraftingCommands();
    // After a table manager, which changes the document's layers or styles however it ends: the open tool
    // windows' lists follow.
    void OnTablesChanged();
    // The development commands 286 and 288 (CDravView_development.cpp).
    void RegisterDevelopmentCommands();
    // The structural commands (CDravView_structural.cpp).
    void RegisterStructuralCommands();
    void RegisterRenderCommands();
    StructuralCommandState GetStructuralCommandState(const ToolWindow* own) const;
    void CreateToolWindows();
    // The draw commands, "Edit Properties..." and "Create a graph" (CDravView_tools.cpp).
    void RegisterDrawingSheetCommands();
    void ReadProfileValues();
    void WriteProfileValues();
    void SaveZoomState();
    void ApplyScale(double s);
    // Zoom Extents with the given drawing size.
    void ZoomToSize(double w, double h);
    void FinishZoom(gfx::Point corner, bool keepAspect);
    void SetStatusText(int pane, const QString& text);
    void SetViewCursor(const QCursor& cursor);
    // The attribute of an object with the layer's values for -1.
    Attribute EffectiveAttribute(int attributeIndex, const std::wstring& layerName);
    gfx::Point GcsPathPoint(gfx::Point origin, int dx, int dy) const;

    CDravDoc* document = nullptr;    // not owned
    CMainFrame* mainFrame = nullptr; // not owned
    QPrinter* printer = nullptr;     // not owned

    // Geometric state.
    int projectionMode = 1;
    Matrix viewMatrix;
    double zoomFactor = 1.0;
    double displayScale = 0.0;
    double calibration = DefaultCalibration;
    QPoint scrollOffset;
    QSize scrollTotal;
    ZoomState savedZoom;
    bool previousAvailable = false;
    bool zoomWindow = false;
    bool dynamicZoom = false;
    Pt ucsOrigin;
    double ucsAngle = 0.0;
    Matrix ucsMatrix;
    bool settingScrollBars = false;

    Display display;
    DravViewSettings ownSettings;
    bool printSetup = false;

    // The surface of the window's measuring contexts; the painter ends before the image goes.
    std::unique_ptr<QImage> measureSurface;
    std::unique_ptr<QPainter> measurePainter;

    // Input state (CDravView_mouse.cpp and the files beside it).
    void RegisterInputCommands();
    // A click handed to the first open tool window that takes points; false when none took it.
    bool RouteEntry(gfx::Point p, const Pt& world, const Pt& ucs);
    bool SelectionClick(int keyState, gfx::Point p);
    void ContextMenu(gfx::Point p, bool picked);
    void ZoomWindowStep(gfx::Point p);
    void DynamicZoomStep(gfx::Point p);
    // The first corner of a rectangle at p: the band starts there, not drawn yet, the mouse held.
    void StartBand(gfx::Point p);
    // The band end at the cursor, y held to the client's aspect from the band start.
    gfx::Point AspectCorner(gfx::Point p) const;
    // Shows the band from band start to band end (the outline drawn over the picture), or none.
    void ShowBand(bool on);
    void SetCapture(bool on);
    void ApplyCommandRule(CommandUpdate& update);
    // Every object on a visible, unlocked layer is selected as choose says; the has-selection flag tells
    // whether any is; the whole view is redrawn.
    void SetSelectableObjects(const std::function<bool(DrawObj&)>& choose);
    // "&Left" (axis 0) and "&Bottom" (axis 1).
    void AlignTexts(int axis);
    bool bandDrawn = false;
    gfx::Rect bandOutline; // client pixels, empty when none
    bool windowSelection = false;
    bool crossing = false;
    bool dragMode = false;
    gfx::Point lastPress;
    bool snapped = false, previousSnapped = false;
    Pt snappedPoint, previousSnappedPoint;
    Pt referencePoint{-1, -1, 0};

    // What one drawing pass resolves once for all the objects that ask again (CDravView_draw.cpp); null
    // outside OnDraw.
    struct DrawingPass;
    DrawingPass* drawingPass = nullptr;
    // The drawing pass of OnDraw, painted on the context as it goes.
    void DrawObjects(gfx::DeviceContext& dc);

    DrawMagnet magnet;
    std::unique_ptr<DrawDragLine> dragLine;
    std::array<std::unique_ptr<ToolWindow>, ToolSlotCount> toolWindows;
    Qt::CursorShape cursorShape = Qt::ArrowCursor;
};
