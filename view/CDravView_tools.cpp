// CDravView: the modeless tool windows the view owns and the modal edit sheets of the drawing objects.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/ArrayDlg.h"
#include "dialogs/drafting/BreakDlg.h"
#include "dialogs/drafting/CSettingSheet.h"
#include "dialogs/drafting/CadPropertySheet.h"
#include "dialogs/drafting/ChamferDlg.h"
#include "dialogs/drafting/CopyDlg.h"
#include "dialogs/drafting/DraftingCommands.h"
#include "dialogs/drafting/DraftingEditPages.h"
#include "dialogs/drafting/ExtendDlg.h"
#include "dialogs/drafting/FilletDlg.h"
#include "dialogs/drafting/MeasureDlg.h"
#include "dialogs/drafting/MirrorDlg.h"
#include "dialogs/drafting/MoveDlg.h"
#include "dialogs/drafting/OffsetDlg.h"
#include "dialogs/drafting/OriginDlg.h"
#include "dialogs/drafting/RotationDlg.h"
#include "dialogs/drafting/ScaleDlg.h"
#include "dialogs/structural/CDLoadPropertySheet.h"
#include "dialogs/structural/CDravPropertySheet.h"
#include "dialogs/structural/CLoadCasePropertySheet.h"
#include "dialogs/structural/CLoadPropertySheet.h"
#include "dialogs/structural/CResultPropertySheet.h"
#include "dialogs/structural/LoadCombinationDlg.h"
#include "dialogs/structural/SupportDlg.h"
#include "dialogs/structural/VelmoraDrawSetting.h"
#include "view/CMainFrame.h"
#include "view/EditSheetPages.h"
#include "view/SettingsDialogHooks.h"

namespace {
// The drawing sheet in its slot: opened by the draw commands for their kind, its entry page takes the
// clicks, a right click runs its entry Apply.
class DrawSheetWindow : public ToolWindow {
public:
    // The sheet receives the addresses of the view's own input state, so both work on the same
    // flags and drag line. The window must therefore not outlive the view.
    explicit DrawSheetWindow(CDravView& view) : sheet(QStringLiteral("Lines"), &view) {
        sheet.SetView(&view, {&view.secondPoint, &view.rubberBand, &view.DragLine()});
    }
    bool IsOpen() const override { return sheet.IsOpen(); }
    // Reopens the sheet for the kind it already holds; the draw commands bypass this method and
    // pass a kind of their own.
    void Show() override { sheet.OpenForCommand(sheet.GetKind()); }
    // Null while the sheet is closed, so callers must test the result even when the window itself
    // exists.
    QWidget* Form() override { return IsOpen() ? sheet.GetEntryPage() : nullptr; }
    void Apply() override { sheet.ApplyEntry(); }
    void Focus() override {
        sheet.activateWindow();
        sheet.setFocus();
    }
    int DrawKind() const override { return sheet.GetKind(); }
    bool TakesFirstPoint() const override { return sheet.lineDlg.firstPoint; }
    void OnTablesChanged() override { sheet.OnTablesChanged(); }

    // Public because RegisterDrawingSheetCommands opens the sheet through this member with a kind,
    // which the ToolWindow interface has no parameter for.
    CadPropertySheet sheet;
};
} // namespace

// Must run before RegisterDrawingSheetCommands, which fetches the window of the Draw slot once and
// keeps the pointer. Each slot owns its window, and the callbacks set here capture the view, so
// they are valid only as long as it lives.
void CDravView::CreateToolWindows() {
    // Every modeless drafting dialog and structural sheet goes into its slot, in the order of ToolSlot.
    SetToolWindow(ToolSlot::Measure, std::make_unique<MeasureDlg>(*this, this));
    SetToolWindow(ToolSlot::Move, std::make_unique<MoveDlg>(*this, this));
    SetToolWindow(ToolSlot::Copy, std::make_unique<CopyDlg>(*this, this));
    SetToolWindow(ToolSlot::Break, std::make_unique<BreakDlg>(*this, this));
    SetToolWindow(ToolSlot::Chamfer, std::make_unique<ChamferDlg>(*this, this));
    SetToolWindow(ToolSlot::Fillet, std::make_unique<FilletDlg>(*this, this));
    SetToolWindow(ToolSlot::Extend, std::make_unique<ExtendDlg>(*this, this));
    SetToolWindow(ToolSlot::Array, std::make_unique<ArrayDlg>(*this, this));
    SetToolWindow(ToolSlot::Offset, std::make_unique<OffsetDlg>(*this, this));
    SetToolWindow(ToolSlot::Mirror, std::make_unique<MirrorDlg>(*this, this));
    SetToolWindow(ToolSlot::Rotation, std::make_unique<RotationDlg>(*this, this));
    SetToolWindow(ToolSlot::Scale, std::make_unique<ScaleDlg>(*this, this));
    // The dialog gets callbacks instead of values, so each read returns the origin and angle of
    // that moment and a change goes through SetUcs.
    SetToolWindow(ToolSlot::Origin,
                  std::make_unique<OriginDlg>(
                      *this, this,
                      UcsAccess{[this] { return GetUcsOrigin(); }, [this] { return GetUcsAngle(); },
                                [this](double x, double y, double angle) { SetUcs(x, y, angle); }}));
    // The page and the sheet refer to each other. The page is made first because the sheet's
    // constructor takes it, and the link back is set once the sheet exists. That must come before
    // the move below, after which settings is null.
    auto* structureDrawing = new VelmoraDrawSetting;
    structureDrawing->SetView(this);
    auto settings = std::make_unique<CSettingSheet>(QStringLiteral("Settings"), this, this, structureDrawing);
    structureDrawing->SetOwningSheet(settings.get());
    SetToolWindow(ToolSlot::Settings, std::move(settings));
    SetToolWindow(ToolSlot::Support, std::make_unique<SupportDlg>(this, this));
    auto frameElements =
        std::make_unique<CDravPropertySheet>(QStringLiteral("Frame Elements"), this, 0, this);
    // The sheet gets a plain pointer and the view keeps ownership. The pointer is read now, so a
    // drag line created or replaced later would not reach the sheet.
    frameElements->SetDragLine(dragLine.get());
    SetToolWindow(ToolSlot::FrameElements, std::move(frameElements));
    // The load sheets, one per mode, and the distributed-load sheet.
    const auto loads = [this](void (CLoadPropertySheet::*mode)()) {
        auto sheet = std::make_unique<CLoadPropertySheet>(QStringLiteral("Loads"), this, 0, this);
        // A null mode leaves the sheet as constructed, which is how the node loads use it. The
        // other three slots pass a member function that switches their own sheet, so the four
        // sheets share no state.
        if (mode)
            (sheet.get()->*mode)();
        return sheet;
    };
    SetToolWindow(ToolSlot::NodeLoads, loads(nullptr));
    SetToolWindow(ToolSlot::ConcentratedLoads, loads(&CLoadPropertySheet::SetConcentratedLoadMode));
    SetToolWindow(ToolSlot::TemperatureLoads, loads(&CLoadPropertySheet::SetTemperatureLoadMode));
    SetToolWindow(ToolSlot::Imperfections, loads(&CLoadPropertySheet::SetImperfectionMode));
    auto loadCases = std::make_unique<CLoadCasePropertySheet>(QStringLiteral("Load Case"), this, this);
    // The result case list in the main window follows the current case chosen in this sheet.
    loadCases->SetCurrentCaseListener([this] { RefreshResultCaseCombo(); });
    SetToolWindow(ToolSlot::LoadCases, std::move(loadCases));
    // Setting this callback is also what lets the update rule of command 32884 enable it. The
    // document is read when the command runs, not now, and so is tested again.
    structuralDialogs.loadCombinations = [this] {
        if (!document)
            return;
        // A new dialog is built for each call. Its return value is not used, so the case list and
        // the drawing are refreshed after a cancel as well.
        LoadCombinationDlg(document, this).DoModal();
        RefreshResultCaseCombo();
        OnRedraw();
    };
    auto distributed = std::make_unique<CDLoadPropertySheet>(QStringLiteral("Loads"), this, 0);
    distributed->SetView(this);
    SetToolWindow(ToolSlot::DistributedLoads, std::move(distributed));
    SetToolWindow(ToolSlot::Draw, std::make_unique<DrawSheetWindow>(*this));
    auto result = std::make_unique<CResultPropertySheet>(QStringLiteral("Structural Response"), this, this);
    // The main frame is looked up when a result is shown, so it may still be absent while the
    // windows are being created.
    result->onResultShown = [this] {
        if (mainFrame)
            mainFrame->FillResultKindCombo();
    };
    // Here the sheet asks for its page and passes itself in, so the page can be linked to it at
    // once. Each call makes a new page, separate from the one in the Settings sheet.
    result->makeDrawingPage = [this](PropertySheet& sheet) {
        auto* drawing = new VelmoraDrawSetting;
        drawing->SetView(this);
        drawing->SetOwningSheet(&sheet);
        return drawing;
    };
    SetToolWindow(ToolSlot::Result, std::move(result));
    InstallSettingsDialogs(*this);
}

// The cast below relies on the Draw slot holding a DrawSheetWindow, and the handlers keep that
// pointer. CreateToolWindows must have run, and the slot must not be refilled afterwards, or the
// draw commands would use a destroyed window.
void CDravView::RegisterDrawingSheetCommands() {
    // The draw commands open the drawing sheet for their kind; while it is open a further one waits. Their
    // update rules, and that of "Edit Properties...", are the view's command rules.
    auto* draw = static_cast<DrawSheetWindow*>(GetToolWindow(ToolSlot::Draw));
    // Every id shares one handler body; DrawKindOfCommand turns the id into the kind of object the
    // sheet opens for. The id is captured by value because the loop variable is gone when the
    // command runs.
    for (int id : {130, 32899, 32772, 32828, 268, 32905, 32906, 32908})
        OnCommand(id, [draw, id] { draw->sheet.OpenForCommand(DrawKindOfCommand(id)); });
    OnCommand(32882, [this] {
        if (document)
            RunEditPropertiesCommand(*document, *this, this);
    });
    OnCommand(32842, [this] {
        if (document)
            RunCreateGraphCommand(*document, *this, this);
    });
    OnUpdateCommand(32842, [this](CommandUpdate& u) { u.Enable(document && !zoomWindow && !dynamicZoom); });
}

// Returns null for a slot that was never filled as well as for one outside the array, so callers
// need only one test. The pointer stays owned by the slot.
ToolWindow* CDravView::GetToolWindow(ToolSlot slot) const {
    const auto i = static_cast<std::size_t>(slot);
    return i < toolWindows.size() ? toolWindows[i].get() : nullptr;
}

// Filling a slot again destroys its former window, and pointers taken from GetToolWindow before
// then dangle. For a slot outside the array the new window is destroyed on return.
void CDravView::SetToolWindow(ToolSlot slot, std::unique_ptr<ToolWindow> window) {
    const auto i = static_cast<std::size_t>(slot);
    if (i < toolWindows.size())
        toolWindows[i] = std::move(window);
}

// Every slot counts, including the one of the command that asks. The update rules therefore test
// ownOpen next to toolOpen to keep a command enabled while its own sheet is open.
bool CDravView::IsToolWindowOpen() const {
    for (const auto& window : toolWindows)
        if (window && window->IsOpen())
            return true;
    return false;
}

// False without a document; otherwise the result comes from the support dialog or from the page
// sheet, depending on whether sheet.support is set.
bool CDravView::RunEditSheet(EditSheet& sheet) {
    if (!document)
        return false;
    // A support is edited in the modal support dialog.
    if (sheet.support)
        return RunSupportEdit(*sheet.support, document, this);
    // The lambda is the page factory: it gets the kind of page and the values to edit, looks up
    // the maker for that kind and lets it build the page on those same values.
    return RunEditSheetPages(sheet, *document, *this, this, EditPageOrder(),
                             [](EditSheet::Page kind, EditSheet& values) -> PropertyPage* {
                                 // A kind without a registered maker gives null instead of a page.
                                 const EditPageMaker* maker = FindEditPageMaker(kind);
                                 return maker ? (*maker)(values) : nullptr;
                             });
}
