// CMainFrame: creating and arranging the bars, the bar flags with their toggles and presets, the status
// panes, the context menu of the top tool area, zoom all on maximising, dropped files and the print preview.
#include "view/CMainFrame.h"

#include "document/CDravDoc.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StatusPanes.h"
#include "view/CDravView.h"
#include "view/SettingsDialogHooks.h"
#include "ui_ResultBar.h"
#include "ui_ZoomBar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenuBar>
#include <QMimeData>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

// Builds the window's bars, binds command ids to actions and keeps the bars on screen in step with
// barFlags. The constructor registers the commands before any bar exists, so the handlers look the
// bars up when they run. OnCreate then makes the bars, the panes and the central stack, and must
// succeed before SetView puts the view into that stack. Toggles and presets change barFlags and
// let ApplyBarVisibility carry them to the widgets, while the menu checks read the widgets
// themselves. The print preview hides bars without touching the flags, so ending it can restore
// them.
const std::array<CMainFrame::BarProfileValue, CMainFrame::BarCount> CMainFrame::BarProfileValues = {{
    {L"StatusBar", StatusBarFlag},
    {L"StandardToolBar", StandardToolBar},
    {L"DrawToolBar", DrawToolBar},
    {L"DrawingAidToolBar", DrawingAidToolBar},
    {L"EditToolBar", EditToolBar},
    {L"ExtendedEditToolBar", ExtendedEditToolBar},
    {L"ZoomToolBar", ZoomToolBar},
    {L"PropertiesToolBar", PropertiesToolBar},
    {L"VelmoraToolBar", VelmoraToolBar},
    {L"VelmoraDlgBar", ResultBarFlag},
    {L"ZoomDlgBar", ZoomBarFlag},
}};

// Indexed by the Bar number, not by the order of BarProfileValues: element 5 is ZoomToolBar,
// although the sixth profile entry is ExtendedEditToolBar. Hidden at first are the draw, drawing
// aid, properties and extended edit toolbars.
const std::array<bool, CMainFrame::BarCount> CMainFrame::DefaultBarFlags = {
    true, true, false, false, true, true, false, true, true, false, true};

namespace {
// The toolbar of each flag that shows a toolbar.
constexpr std::array<std::pair<CMainFrame::Bar, int>, 8> ToolBarOfFlag = {{
    {CMainFrame::StandardToolBar, 128},
    {CMainFrame::DrawToolBar, 171},
    {CMainFrame::DrawingAidToolBar, 198},
    {CMainFrame::EditToolBar, 175},
    {CMainFrame::ExtendedEditToolBar, 308},
    {CMainFrame::ZoomToolBar, 173},
    {CMainFrame::PropertiesToolBar, 179},
    {CMainFrame::VelmoraToolBar, 185},
}};

// Status panes: pane 0 stretches from 100 pixels, the others are fixed (pixels).
const std::vector<int> PaneWidths = {100, 60, 60, 60, 120, 120, 80, 80, 110, 80};
// The indicators whose strings are the panes' first texts.
constexpr std::array<int, 10> PaneIndicators = {0,     59137, 59138, 59139, 61451,
                                                61452, 61453, 61447, 32776, 131};
} // namespace

// Keeps a reference to commands, which must therefore outlive the frame. The bars do not exist
// until OnCreate has run.
CMainFrame::CMainFrame(CommandUi& commands, QWidget* parent) : QMainWindow(parent), commands(commands) {
    setObjectName(QStringLiteral("CMainFrame"));
    RegisterCommands();
    InstallReportSettingsSheet(*this);
}

// Defined here because the header only forward-declares StatusPanes, and its unique_ptr needs the
// complete type to delete it.
CMainFrame::~CMainFrame() = default;

// Stops at the first bar that cannot be made. The central stack is created near the end, so after
// a failure there is none and SetView must not be called.
bool CMainFrame::OnCreate() {
    if (!commands.BuildMenuBar(menuBar(), 128))
        return false;
    commands.AddShortcuts(this);

    // The eight toolbars; their places in the two tool areas follow the rebars' band order below.
    for (std::size_t i = 0; i < ToolBarIds.size(); ++i) {
        QToolBar* bar = commands.AddToolBar(this, ToolBarIds[i], Qt::TopToolBarArea);
        if (!bar)
            return false;
        bar->setMovable(true);
        // The slot must match the index in ToolBarIds, since ToolBar finds a bar by that shared
        // index.
        toolBars[i] = bar;
    }

    resultForm = new QWidget;
    // The Ui object only holds pointers and may go out of scope; the controls belong to the form
    // and are later found by their ids.
    Ui::ResultBar resultUi;
    resultUi.setupUi(resultForm);
    resultBar = commands.AddDialogBar(this, resultForm, Qt::TopToolBarArea);
    zoomForm = new QWidget;
    Ui::ZoomBar zoomUi;
    zoomUi.setupUi(zoomForm);
    zoomUi.zoomIn->setPixmap(QIcon(QStringLiteral(":/images/zoomin.svg")).pixmap(16, 16));
    zoomUi.zoomOut->setPixmap(QIcon(QStringLiteral(":/images/zoomout.svg")).pixmap(16, 16));
    zoomBar = commands.AddDialogBar(this, zoomForm, Qt::BottomToolBarArea);
    if (!resultBar || !zoomBar)
        return false;

    // Top tool area: 128, 179, 171, 198, 185, 175, 308, then the result bar; bottom: 173 and the zoom bar.
    for (int id : {128, 179, 171, 198, 185, 175, 308}) {
        QToolBar* bar = ToolBar(id);
        removeToolBar(bar);
        addToolBar(Qt::TopToolBarArea, bar);
        bar->show();
    }
    removeToolBar(resultBar);
    addToolBar(Qt::TopToolBarArea, resultBar);
    resultBar->show();
    removeToolBar(ToolBar(173));
    addToolBar(Qt::BottomToolBarArea, ToolBar(173));
    ToolBar(173)->show();
    removeToolBar(zoomBar);
    addToolBar(Qt::BottomToolBarArea, zoomBar);
    // All bars are visible at this point, whatever barFlags says; the flags take effect with the
    // next ApplyBarVisibility.
    zoomBar->show();

    panes = std::make_unique<StatusPanes>(statusBar(), PaneWidths, StatusPanes::Unit::Pixels);
    const CommandTable& table = commands.Table();
    // PaneIndicators and PaneWidths must stay the same length, one entry per pane. An id that
    // belongs to a command gives its status tip, any other id the string of the same number.
    for (std::size_t i = 0; i < PaneIndicators.size(); ++i) {
        const int id = PaneIndicators[i];
        const CommandInfo* command = table.Command(id);
        // Pane 0 starts with the idle message.
        const QString text = id == 0   ? TranslatedCommandText(table.String(57345))
                             : command ? command->StatusTip()
                                       : TranslatedCommandText(table.String(id));
        panes->SetPaneText(static_cast<int>(i), text);
    }

    auto* slider = FindControlAs<QSlider>(zoomForm, 1487);
    // valueChanged also fires when code sets the slider, not just when the user drags it.
    connect(slider, &QSlider::valueChanged, this, [this](int p) { OnZoomSlider(p); });
    // activated fires only for a choice by the user, so filling a combo or setting its index from
    // code does not start these handlers.
    connect(Combo(1045), &QComboBox::activated, this, [this] { OnResultCaseChanged(); });
    connect(Combo(1046), &QComboBox::activated, this, [this] { OnResultKindChanged(); });
    connect(Combo(1047), &QComboBox::activated, this, [this] { OnGraphScaleChanged(); });
    connect(Combo(1048), &QComboBox::activated, this, [this] { OnDeflectionScaleChanged(); });

    // The stack lets a print preview cover the view without the view being removed.
    centre = new QStackedWidget(this);
    setCentralWidget(centre);
    LoadLogo();
    setWindowIcon(QIcon(QStringLiteral(":/images/velmora.svg")));
    setAcceptDrops(true);
    return true;
}

// Needs a view that is not null and the stack from OnCreate. addWidget makes the stack the view's
// parent, so the stack deletes it.
void CMainFrame::SetView(CDravView* newView) {
    view = newView;
    centre->addWidget(view);
    centre->setCurrentWidget(view);
    view->SetMainFrame(this);
}

// Null without a view, so callers must test the result.
CDravDoc* CMainFrame::GetActiveDocument() const {
    return view ? view->Document() : nullptr;
}

// Null for an unknown id, and for every id until OnCreate has filled the slots.
QToolBar* CMainFrame::ToolBar(int id) const {
    for (std::size_t i = 0; i < ToolBarIds.size(); ++i)
        if (ToolBarIds[i] == id)
            return toolBars[i];
    return nullptr;
}

// Before OnCreate there are no panes and the result is false, so status texts sent early are
// dropped.
bool CMainFrame::SetPaneText(int pane, const QString& text) {
    return panes && panes->SetPaneText(pane, text);
}

QString CMainFrame::PaneText(int pane) const {
    return panes ? panes->PaneText(pane) : QString();
}

// Sets every bar from its flag, not just changed ones, so it may be repeated freely. Bars not yet
// made are skipped.
void CMainFrame::ApplyBarVisibility() {
    statusBar()->setVisible(barFlags[StatusBarFlag]);
    for (const auto& [flag, id] : ToolBarOfFlag)
        if (QToolBar* bar = ToolBar(id))
            bar->setVisible(barFlags[flag]);
    if (resultBar)
        resultBar->setVisible(barFlags[ResultBarFlag]);
    if (zoomBar)
        zoomBar->setVisible(barFlags[ZoomBarFlag]);
}

bool CMainFrame::IsToolBarVisible(int id) const {
    const QToolBar* bar = ToolBar(id);
    // isVisibleTo tells whether the bar would show if the frame did, so the menu checks stay right
    // while the frame itself is hidden.
    return bar && bar->isVisibleTo(this);
}

// Each flag is inverted on its own, so two flags that differ before the call still differ after
// it.
void CMainFrame::ToggleBars(std::initializer_list<Bar> flags) {
    for (Bar flag : flags)
        barFlags[flag] = !barFlags[flag];
    ApplyBarVisibility();
}

void CMainFrame::SetBarPreset(const std::array<bool, BarCount>& flags) {
    barFlags = flags;
    ApplyBarVisibility();
}

// False without a view, so a rule that should hold without one has to test the view first, as the
// combo rule in RegisterCommands does.
bool CMainFrame::ViewIsIdle() const {
    return view && !view->IsZoomWindow() && !view->IsDynamicZoom() && !view->IsToolWindowOpen();
}

void CMainFrame::RegisterCommands() {
    // Bar toggles: the flag each inverts and the bar whose visibility checks it.
    struct Toggle {
        int id;
        Bar flag;
        int toolBar; // 0: the dialog bar of the flag
    };
    static constexpr std::array<Toggle, 8> toggles = {{
        {305, StandardToolBar, 128},
        {181, DrawToolBar, 171},
        {167, DrawingAidToolBar, 198},
        {151, EditToolBar, 175},
        {302, PropertiesToolBar, 179},
        {301, VelmoraToolBar, 185},
        {306, ResultBarFlag, 0},
        {310, ExtendedEditToolBar, 308},
    }};
    for (const Toggle& t : toggles) {
        // t is captured by value because the loop's reference is gone when the command runs.
        OnCommand(t.id, [this, t] { ToggleBars({t.flag}); });
        OnUpdateCommand(t.id, [this, t](CommandUpdate& u) {
            u.SetCheck(t.toolBar ? IsToolBarVisible(t.toolBar) : resultBar && resultBar->isVisibleTo(this));
        });
    }
    // Besides its check, 305 is disabled while a zoom window or dynamic zoom is in progress;
    // without a view it stays enabled.
    OnUpdateCommand(305, [this](CommandUpdate& u) {
        u.SetCheck(IsToolBarVisible(128));
        u.Enable(!view || (!view->IsZoomWindow() && !view->IsDynamicZoom()));
    });
    OnCommand(59393, [this] { ToggleBars({StatusBarFlag}); });
    OnUpdateCommand(59393, [this](CommandUpdate& u) { u.SetCheck(statusBar()->isVisibleTo(this)); });
    // The zoom toolbar and the zoom bar switch together, but the check mark follows the toolbar
    // alone.
    OnCommand(186, [this] { ToggleBars({ZoomToolBar, ZoomBarFlag}); });
    OnUpdateCommand(186, [this](CommandUpdate& u) { u.SetCheck(IsToolBarVisible(173)); });

    // Both presets are indexed by the Bar number. This one has the same values as DefaultBarFlags.
    static constexpr std::array<bool, BarCount> structuralAnalysis = {true,  true, false, false, true, true,
                                                                      false, true, true,  false, true};
    // Hides just toolbar 185 and the result bar.
    static constexpr std::array<bool, BarCount> isoDrawings = {true, true,  true,  true, true, true,
                                                               true, false, false, true, true};
    for (int id : {299, 222}) {
        OnCommand(id, [this] { SetBarPreset(structuralAnalysis); });
        OnUpdateCommand(id, [this](CommandUpdate& u) {
            // Looks at three bars, not at the whole preset. After the other preset 185 is hidden,
            // so this check goes off.
            u.SetCheck(IsToolBarVisible(185) && IsToolBarVisible(175) && IsToolBarVisible(173));
        });
    }
    for (int id : {300, 223}) {
        OnCommand(id, [this] { SetBarPreset(isoDrawings); });
        OnUpdateCommand(id, [this](CommandUpdate& u) {
            bool all = true;
            // These six are the toolbars of the preset apart from the standard one; a single
            // hidden bar clears the check.
            for (int bar : {171, 198, 175, 308, 173, 179})
                all = all && IsToolBarVisible(bar);
            u.SetCheck(all);
        });
    }

    // The result bar: the logo shows the about window; the check boxes switch the names.
    OnCommand(1477, [this] { commands.Router().Execute(57664); });
    OnCommand(1462, [this] {
        // The setting is static, so it changes even without a view; the view, if there is one, is
        // redrawn at once by repaint.
        StructureDrawSettings::AnnotateElementNames = !StructureDrawSettings::AnnotateElementNames;
        if (view)
            view->viewport()->repaint();
    });
    OnUpdateCommand(1462, [](CommandUpdate& u) { u.SetCheck(StructureDrawSettings::AnnotateElementNames); });
    OnCommand(1463, [this] {
        StructureDrawSettings::AnnotateNodeNames = !StructureDrawSettings::AnnotateNodeNames;
        if (view)
            view->viewport()->repaint();
    });
    OnUpdateCommand(1463, [](CommandUpdate& u) { u.SetCheck(StructureDrawSettings::AnnotateNodeNames); });

    // Combos 1045 and 1047 follow the rule of "Delete Results"; 1046 and 1048 need a model that can be
    // calculated.
    const auto caseRule = [this](CommandUpdate& u) { OnUpdateDeleteResults(u); };
    OnUpdateCommand(1045, caseRule);
    OnUpdateCommand(1047, caseRule);
    const auto kindRule = [this](CommandUpdate& u) {
        const CDravDoc* doc = GetActiveDocument();
        if (!doc) {
            u.Enable(false);
            return;
        }
        const FrameModel& m = doc->model;
        // Needs at least one node, supports and at least one load case: a model with nodes and
        // loads but no supports keeps both combos disabled.
        bool on = m.GetNodeCount() > 0 && m.HasSupports() && m.GetLoadCaseCount() > 0;
        if (view)
            on = on && ViewIsIdle() && !view->development;
        u.Enable(on);
    };
    OnUpdateCommand(1046, kindRule);
    OnUpdateCommand(1048, kindRule);

    RegisterCalculateCommands();
    RegisterReportCommands();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Without a canClose callback the window just closes. A refusal must return before the base
    // class, which would accept the event.
    if (canClose && !canClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event) {
    // The top tool area: the band of the toolbars and the result bar above the view.
    QRect area;
    // Joins the rectangles of the visible top bars. If there are none, the area keeps a height of
    // 0, contains no point and no menu opens.
    for (QToolBar* bar : findChildren<QToolBar*>())
        if (toolBarArea(bar) == Qt::TopToolBarArea && bar->isVisible())
            area = area.united(bar->geometry());
    // Stretched to the full window width so that the empty space beside a short row of bars counts
    // too.
    area.setLeft(0);
    area.setRight(width());
    if (!area.contains(event->pos()))
        return;
    commands.TrackPopupMenu(298, 0, event->globalPos(), this);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // OnZoomAll saves the zoom first, so the previous zoom command can return to the one from
    // before maximising.
    if (event->type() == QEvent::WindowStateChange && isMaximized() && view)
        view->OnZoomAll();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL is accepted while dragging; whether it is a local file is decided in dropEvent.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts: further files are ignored, and if the first is not a local file
    // nothing is opened.
    if (!urls.isEmpty() && urls.first().isLocalFile() && fileDropped) {
        event->acceptProposedAction();
        fileDropped(urls.first().toLocalFile());
    }
}

void CMainFrame::BeginPrintPreview(std::unique_ptr<QWidget> widget) {
    // Ends a running preview first, so there is at most one. barFlags stays unchanged here, as
    // EndPrintPreview restores the bars from it.
    EndPrintPreview();
    preview = std::move(widget);
    // The preview takes the whole window, as the class library's preview does: the bars are hidden.
    menuBar()->hide();
    for (QToolBar* bar : findChildren<QToolBar*>())
        bar->hide();
    // The stack becomes the widget's parent while preview still owns it. If the frame is destroyed
    // meanwhile, the member goes first and the widget leaves its parent, so it is not deleted
    // twice.
    centre->addWidget(preview.get());
    centre->setCurrentWidget(preview.get());
}

void CMainFrame::EndPrintPreview() {
    if (!preview)
        return;
    // removeWidget takes the page out of the stack without deleting it.
    centre->removeWidget(preview.get());
    // deleteLater waits for the event loop, so this can be called from a handler of the preview
    // itself. release gives up ownership first, or the unique_ptr would delete it a second time.
    preview.release()->deleteLater();
    if (view)
        centre->setCurrentWidget(view);
    menuBar()->show();
    // Shows only the bars whose flags are set, including changes made to the flags during the
    // preview.
    ApplyBarVisibility();
}
