// CDravPropertySheet: the modeless sheet "Frame Elements" through which new frame elements are entered: the
// pages BeamPropDlg, MaterialDlg, SectionDlg, StabilityPage and VelmoraDrawSetting (indexes 0 to 4), each of
// which runs the sheet's Apply from its own "&Apply" (the drawing page applies its own settings). The view
// creates the sheet once and owns it; "&Frame Elements..." makes its window, closing destroys the window
// while the entered values stay in the sheet for the next one. Clicks in the view enter the end points by
// turns, a right click runs Apply (FrameElementApply.h), after which the entry continues from the last end.
#pragma once

#include "dialogs/structural/FrameElementApply.h"
#include "dialogs/structural/ModelessSheetWindow.h"
#include "toolwindow/ToolWindow.h"

#include <QObject>
#include <QString>

class BeamPropDlg;
class CDravDoc;
class DrawDragLine;
class DrawView;
class MaterialDlg;
class PropertySheet;
class Pt;
class QWidget;
class SectionDlg;
class StabilityPage;
class VelmoraDrawSetting;

class CDravPropertySheet : public QObject, public ToolWindow {
    Q_OBJECT
public:
    // The view passes the caption "Frame Elements", itself as parent and owner, and page 0.
    CDravPropertySheet(const QString& caption, QWidget* parent, int firstPage, DrawView* view);
    ~CDravPropertySheet() override;

    CDravDoc* GetDocument() const;
    DrawView* GetView() const { return view; }
    // The view's rubber-band line, moved out of sight when the window closes; not owned.
    void SetDragLine(DrawDragLine* line) { dragLine = line; }

    // ToolWindow. Form is the element page, whose point fields take the clicked points.
    bool IsOpen() const override;
    // "&Frame Elements...": creates the window when there is none, with GUI text 1 as its title.
    void Show() override;
    QWidget* Form() override;
    void Apply() override { OnApply(); }
    void Focus() override;
    // The window's close box: the rubber band out of sight, the window destroyed.
    void OnClose();
    // Apply: the values of the five pages into a new element; a refusal shows its page.
    FrameElementResult OnApply();
    // A left click in the view at a point in user coordinates: by turns the start and the end point.
    void EnterPoint(const Pt& ucs);
    // Whether the next click gives the end point.
    bool IsFirstPointPending() const { return firstPointPending; }

    // The open window and its pages; null while the window is closed.
    PropertySheet* Window() const;
    BeamPropDlg* GetElementPage() const;
    MaterialDlg* GetMaterialPage() const;
    SectionDlg* GetSectionPage() const;
    StabilityPage* GetStabilityPage() const;
    VelmoraDrawSetting* GetDrawingPage() const;

    // The values the pages hold, kept between windows.
    FrameElementEntry& Values() { return entry; }

private:
    // The window's initialisation: no first point pending, 11 result points, the next free name.
    void OnInitDialog();
    // The pages' members into the kept values.
    void StoreValues();

    QString caption;
    QWidget* parent; // not owned
    int firstPage;
    DrawView* view;                   // not owned
    DrawDragLine* dragLine = nullptr; // not owned
    ModelessSheetHold window;   // owned while open
    FrameElementEntry entry;
    bool firstPointPending = false;
};
