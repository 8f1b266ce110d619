// CDravView: construction and destruction, the defaults, the drawing aids kept with the document, the
// profile values, the first update, the cursor and the view's message map.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "drafting/DraftingSettings.h"
#include "dialogs/drafting/ExchangeCommands.h"
#include "drafting/DrawObj.h"
#include "platform/sys/Profile.h"
#include "view/CMainFrame.h"
#include "view/PageDialogs.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <cstdint>

namespace {
const std::wstring kSettings = L"Settings";

// A profile value of exactly the size of T; the default when it is missing or of another size.
template <class T> bool ReadBinary(const wchar_t* name, T& value) {
    T read{};
    if (!ActiveProfile().GetProfileBinary(kSettings, name, &read, sizeof read))
        return false;
    value = read;
    return true;
}

template <class T> void WriteBinary(const wchar_t* name, const T& value) {
    ActiveProfile().WriteProfileBinary(kSettings, name, &value, sizeof value);
}

// The ranges of the view settings dialog: a profile value outside them is not used.
bool IsValidArcVertices(int n) {
    return n >= 8 && n <= 1024;
}
bool IsValidCalibration(double c) {
    return std::isfinite(c) && c >= 0.01 && c <= 10.0;
}
} // namespace

CDravView::CDravView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("CDravView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    // The right button is the view's own: it applies the open tool window or shows the view's menu.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    viewMatrix.Resize(3, 3);
    ucsMatrix.Resize(3, 3);
    SetDefaults();
    dragLine = std::make_unique<DrawDragLine>();
    dragLine->attributeIndex = 2;
    calibration = DefaultCalibration;
    CreateToolWindows();
    ReadProfileValues();
    RegisterCommands();
}

CDravView::~CDravView() {
    SetCapture(false);
    dragLine.reset();
    for (auto& window : toolWindows)
        window.reset();
    WriteProfileValues();
    if (document && document->GetFirstView() == this)
        document->SetFirstView(nullptr);
}

void CDravView::ReadProfileValues() {
    double c = DefaultCalibration;
    if (ReadBinary(L"Calibrate", c) && IsValidCalibration(c))
        calibration = c;
    ReadBinary(L"BackGroundColor", display.background);
    ReadBinary(L"GridColor", display.gridColour);
    ReadBinary(L"GripColor", display.gripColour);
    ReadBinary(L"GCSColor", display.gcsColour);
    ReadBinary(L"RCSColor", display.ucsColour);
    int vertices = DefaultArcVertices;
    if (ReadBinary(L"ArcVertices", vertices) && IsValidArcVertices(vertices))
        ArcVertices = vertices;
}

void CDravView::WriteProfileValues() {
    WriteBinary(L"BackGroundColor", display.background);
    WriteBinary(L"GridColor", display.gridColour);
    WriteBinary(L"GripColor", display.gripColour);
    WriteBinary(L"GCSColor", display.gcsColour);
    WriteBinary(L"RCSColor", display.ucsColour);
    WriteBinary(L"ArcVertices", static_cast<std::int32_t>(ArcVertices));
    WriteBinary(L"Calibrate", calibration);
}

void CDravView::SetDocument(CDravDoc* doc) {
    if (document && document->GetFirstView() == this)
        document->SetFirstView(nullptr);
    if (doc)
        doc->viewSettings = Settings();
    document = doc;
    if (document)
        document->SetFirstView(this);
}

DrawDocument* CDravView::GetDocument() {
    return document;
}

DravViewSettings& CDravView::Settings() {
    return document ? document->viewSettings : ownSettings;
}

void CDravView::SetDefaults() {
    projectionMode = 1;
    snapMode = 0;
    viewMatrix.Resize(3, 3);
    ucsMatrix.Resize(3, 3);
    SetUcs(0.0, 0.0, 0.0);
    zoomFactor = 1.0;
    zoomWindow = dynamicZoom = previousAvailable = false;
    secondPoint = rubberBand = dragging = buttonDown = false;
    bandDrawn = windowSelection = crossing = dragMode = false;
    snapped = previousSnapped = false;
    referencePoint = Pt(-1, -1, 0);
    display = Display();
    DravViewSettings& s = Settings();
    s.GCS = 1;
    s.RCS = 1;
    s.grid = 1;
    s.gridSpacing = Pt(1.0, 1.0, 0.0);
    s.snap = 0;
    s.snapSpacing = Pt(0.1, 0.1, 0.0);
    s.gripSnap = 0;
    s.gripSnapDist = 1.414;
    s.selectDist = 16.0;
    s.plotBlackAndWhite = false;
    scrollOffset = QPoint(0, 0);
    hasSelection = false;
    bandStart = {0, 0};
    bandEnd = {-1, -1};
    printSetup = false;
    DraftingSettings::TxtStyleScale = 1.0f;
}

CDravView::SettingsValues CDravView::GetSettingsValues() {
    const DravViewSettings& s = Settings();
    SettingsValues v;
    v.gcsIcon = s.GCS != 0;
    v.ucsIcon = s.RCS != 0;
    v.grid = s.grid != 0;
    v.gridRays = display.gridRays;
    v.gridSpacing = s.gridSpacing;
    v.gridCrossSize = display.gridCrossSize;
    v.gridColour = display.gridColour;
    v.snap = s.snap != 0;
    v.snapSpacing = s.snapSpacing;
    v.snapToGrips = s.gripSnap != 0;
    v.gripSize = display.gripSize;
    v.gripColour = display.gripColour;
    v.selectDistance = s.selectDist;
    v.gcsColour = display.gcsColour;
    v.ucsColour = display.ucsColour;
    v.background = display.background;
    v.printScale = document ? static_cast<int>(document->pageSettings.GetPrintScale()) : 100;
    v.calibration = calibration;
    v.arcVertices = ArcVertices;
    return v;
}

void CDravView::ApplySettingsValues(const SettingsValues& v) {
    DravViewSettings& s = Settings();
    s.GCS = v.gcsIcon;
    s.RCS = v.ucsIcon;
    s.grid = v.grid;
    display.gridRays = v.gridRays;
    s.gridSpacing = v.gridSpacing;
    display.gridCrossSize = v.gridCrossSize;
    display.gridColour = v.gridColour;
    s.snap = v.snap;
    s.snapSpacing = v.snapSpacing;
    s.gripSnap = v.snapToGrips;
    display.gripSize = v.gripSize;
    display.gripColour = v.gripColour;
    s.selectDist = v.selectDistance;
    display.gcsColour = v.gcsColour;
    display.ucsColour = v.ucsColour;
    display.background = v.background;
    calibration = v.calibration;
    ArcVertices = v.arcVertices;
    if (document)
        document->pageSettings.SetScale(v.printScale);
    OnRedraw();
}

void CDravView::ApplyGridSettings(const Pt& gridSpacing, const Pt& snapSpacing, int gripSize,
                                  double selectDistance) {
    DravViewSettings& s = Settings();
    s.gridSpacing = gridSpacing;
    s.snapSpacing = snapSpacing;
    display.gripSize = gripSize;
    s.selectDist = selectDistance;
    s.gripSnapDist = std::sqrt(snapSpacing.x * snapSpacing.x + snapSpacing.y * snapSpacing.y);
    OnRedraw();
}

void CDravView::ResetDocumentDisplay() {
    development = false;
    projectionMode = 1;
}

void CDravView::OnInitialUpdate() {
    OnZoomAll();
    previousAvailable = false;
    if (mainFrame) {
        mainFrame->FillResultKindCombo();
        mainFrame->FillGraphScaleCombo();
        mainFrame->FillDeflectionScaleCombo();
        mainFrame->ResetZoomSlider();
    }
    cursorShape = Qt::ArrowCursor;
    SetViewCursor(QCursor(Qt::ArrowCursor));
}

double CDravView::GetSelectDistance() {
    return Settings().selectDist;
}
bool CDravView::IsSnapToGrips() {
    return Settings().gripSnap != 0;
}
bool CDravView::IsPlotBlackAndWhite() {
    return Settings().plotBlackAndWhite;
}
double CDravView::GetPointSize() {
    return PointSize;
}
int CDravView::GetArcVertices() {
    return ArcVertices;
}
void CDravView::SetArcVertices(int n) {
    ArcVertices = n;
}

int CDravView::CountSelected() {
    if (!document)
        return 0;
    int n = 0;
    for (int i = 0; i < document->GetObjectCount(); ++i)
        if (DrawObj* object = document->GetObject(i); object && object->selected)
            ++n;
    return n;
}

void CDravView::SetStatusText(int pane, const QString& text) {
    if (mainFrame)
        mainFrame->SetPaneText(pane, text);
}

void CDravView::SetViewCursor(const QCursor& cursor) {
    viewport()->setCursor(cursor);
}

Qt::CursorShape CDravView::CurrentCursorShape() const {
    return cursorShape;
}

void CDravView::UpdateCursor() {
    // The zoom and tool cursors are resources of the command table; the standard shapes stand for them
    // where the table has none.
    QCursor cursor(Qt::ArrowCursor);
    cursorShape = Qt::ArrowCursor;
    const bool toolOpen = IsToolWindowOpen();
    if (zoomWindow || dynamicZoom)
        cursorShape = Qt::CrossCursor;
    else if (toolOpen)
        cursorShape = Qt::PointingHandCursor;
    else if (hasSelection && !dragging)
        cursorShape = Qt::ArrowCursor;
    else if (dragging && hasSelection)
        cursorShape = Qt::SizeAllCursor;
    else if (buttonDown && zoomFactor > 1.0)
        cursorShape = Qt::OpenHandCursor;
    const ToolWindow* chamfer = GetToolWindow(ToolSlot::Chamfer);
    const ToolWindow* fillet = GetToolWindow(ToolSlot::Fillet);
    if ((chamfer && chamfer->IsOpen()) || (fillet && fillet->IsOpen()))
        cursorShape = Qt::ArrowCursor;
    cursor = QCursor(cursorShape);
    SetViewCursor(cursor);
}

void CDravView::OnRedraw() {
    if (document)
        document->UpdateAllViews(nullptr);
    else
        viewport()->update();
}

void CDravView::RefreshResultCaseCombo() {
    if (mainFrame)
        mainFrame->FillResultCaseCombo();
}

void CDravView::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() < 0)
        OnZoomEnlarge();
    else
        OnZoomShrink();
    event->accept();
}

void CDravView::RegisterCommands() {
    RegisterInputCommands();
    OnCommand(290, [this] { OnZoomExtents(); });
    OnCommand(32787, [this] { OnZoomAll(); });
    OnCommand(32780, [this] { OnZoomEnlarge(); });
    OnCommand(32786, [this] { OnZoomShrink(); });
    OnCommand(32790, [this] { OnZoomWindow(); });
    OnUpdateCommand(32790, [this](CommandUpdate& u) {
        u.Enable();
        u.SetCheck(zoomWindow);
    });
    OnCommand(32977, [this] { OnZoomDynamic(); });
    OnUpdateCommand(32977, [this](CommandUpdate& u) {
        u.Enable();
        u.SetCheck(dynamicZoom);
    });
    OnCommand(32802, [this] { OnZoomPrevious(); });
    OnUpdateCommand(32802,
                    [this](CommandUpdate& u) { u.Enable(!zoomWindow && !dynamicZoom && previousAvailable); });
    OnCommand(32829, [this] { OnRedraw(); });

    OnCommand(57607, [this] { OnFilePrint(true); });
    OnCommand(57608, [this] { OnFilePrint(false); });
    OnCommand(57609, [this] { OnPrintPreview(); });

    // The page layout and the title-block texts, in their modal dialogs.
    OnCommand(324, [this] {
        if (document)
            RunPageSetupDialog(*document, Settings().plotBlackAndWhite, this);
    });
    OnCommand(32824, [this] {
        if (document)
            RunProjectInformationDialog(*document, this);
    });

    // The exchange of drawings and of the frame: an imported drawing is shown whole.
    OnCommand(kDxfInCommand, [this] {
        if (document && RunDxfInCommand(this, *document))
            OnZoomAll();
    });
    OnCommand(kDxfOutCommand, [this] {
        if (document)
            RunDxfOutCommand(this, *document);
    });
    OnCommand(kVrmlCommand, [this] {
        if (mainFrame && document)
            RunVrmlCommand(*document);
    });
    OnUpdateCommand(kVrmlCommand, [this](CommandUpdate& u) {
        u.Enable(mainFrame && document && IsVrmlCommandEnabled(*document));
    });
    // "Automatic Dimension" (325): the rule of "&VRML", and not on the development drawing.
    OnCommand(325, [this] {
        if (document)
            document->AutoDimension();
    });
    OnUpdateCommand(325, [this](CommandUpdate& u) {
        u.Enable(mainFrame && document && IsVrmlCommandEnabled(*document) && !development);
    });

    RegisterDrawingSheetCommands();

    // The UCS tool window comes with the drafting dialogs: without it the command is disabled.
    OnCommand(32798, [this] {
        ToolWindow* ucs = GetToolWindow(ToolSlot::Origin);
        if (ucs && !ucs->IsOpen())
            ucs->Show();
    });
    RegisterDraftingCommands();
    RegisterDevelopmentCommands();
    RegisterStructuralCommands();
    RegisterRenderCommands();
}
