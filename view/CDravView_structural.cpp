// CDravView: the structural commands — the modeless input sheets of frame elements, supports, loads and load
// cases, the structural response, the modal settings dialogs, the standard layers, inserting another
// drawing, selecting and editing — and the one rule function their update handlers share.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "core/TextStream.h"
#include "dialogs/structural/DrawSettingRules.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/Cursors.h"
#include "view/CMainFrame.h"

#include <QPointer>

#include <fstream>

namespace {
// The modeless sheets of the structural commands with the GUI text of their caption (0: the window's own).
struct SheetCommand {
    int id;
    ToolSlot slot;
    int caption;
};
// RegisterStructuralCommands walks this table for the handlers and again for the update rules. A
// new row also needs a case in UpdateStructuralCommand, which otherwise returns false and leaves
// the command's state untouched.
constexpr std::array<SheetCommand, 9> SheetCommands = {{
    {32834, ToolSlot::FrameElements, 1},
    {32835, ToolSlot::Support, 0},
    {32837, ToolSlot::NodeLoads, 14},
    {32875, ToolSlot::ConcentratedLoads, 14},
    {32838, ToolSlot::DistributedLoads, 14},
    {32839, ToolSlot::TemperatureLoads, 14},
    {32841, ToolSlot::Imperfections, 14},
    {32874, ToolSlot::LoadCases, 6},
    {32872, ToolSlot::Result, 61},
}};

// The title goes to the top-level window around the form, since a child widget shows none. A
// window without a form is left as it is.
void SetCaption(ToolWindow& window, const std::wstring& caption) {
    if (QWidget* form = window.Form())
        form->window()->setWindowTitle(QString::fromStdWString(caption));
}
} // namespace

// The decision rests on s alone, so the caller must gather the state first. The result says
// whether the id is known, not whether the command is enabled.
bool CDravView::UpdateStructuralCommand(int id, const StructuralCommandState& s, CommandUpdate& u) {
    const bool free = !s.zoom && !s.development;
    const bool loadable = s.nodes > 0 && s.supports;
    switch (id) {
    case 32834:
        // An open sheet of its own also counts in toolOpen, so this command is checked but
        // disabled while its sheet is open. The other sheet commands accept ownOpen and stay
        // enabled.
        u.Enable(free && !s.toolOpen);
        u.SetCheck(s.ownOpen);
        return true;
    case 32835:
        // Without a document neither Enable nor SetCheck is called and the item keeps its former
        // state, yet the id still counts as handled.
        if (s.document) {
            u.Enable(free && s.beams > 0 && (!s.toolOpen || s.ownOpen));
            u.SetCheck(s.ownOpen);
        }
        return true;
    case 32837:
    case 32875:
    case 32838:
    case 32839:
    case 32841:
    case 32874:
        if (s.document) {
            u.Enable(free && loadable && (!s.toolOpen || s.ownOpen));
            u.SetCheck(s.ownOpen);
        }
        return true;
    case 32872:
    case 32880:
        if (s.document) {
            // Results need a load case on top of nodes and supports: a supported frame with 4
            // nodes and no load case leaves the command disabled.
            u.Enable(free && loadable && s.loadCases > 0 && (!s.toolOpen || s.ownOpen));
            u.SetCheck(s.ownOpen);
        }
        return true;
    // This command has no sheet in a slot, so there is no ownOpen exception and no check mark; any
    // open tool window disables it.
    case 32884:
        if (s.document)
            u.Enable(free && loadable && s.loadCases > 0 && !s.toolOpen);
        return true;
    default:
        return false;
    }
}

// own may be null, for a command without a window or a slot that is empty; ownOpen is then false.
// Without a document the model's counts keep their initial values.
CDravView::StructuralCommandState CDravView::GetStructuralCommandState(const ToolWindow* own) const {
    StructuralCommandState s;
    s.document = document != nullptr;
    s.zoom = zoomWindow || dynamicZoom;
    s.development = development;
    s.toolOpen = IsToolWindowOpen();
    s.ownOpen = own && own->IsOpen();
    if (document) {
        const FrameModel& m = document->model;
        s.beams = m.GetBeamCount();
        s.nodes = m.GetNodeCount();
        s.loadCases = m.GetLoadCaseCount();
        s.supports = m.HasSupports();
    }
    return s;
}

void CDravView::OnStructuralResponse() {
    const WaitCursor wait;
    ToolWindow* sheet = GetToolWindow(ToolSlot::Result);
    if (sheet && sheet->IsOpen())
        return;
    if (!mainFrame || !document)
        return;
    FrameModel& m = document->model;
    // The determinacy check comes before the calculation, so a negative result ends the command
    // with a message and no solver run. It is skipped when CheckDiagonal is off.
    if (m.CheckDiagonal && m.CheckDeterminacy() < 0) {
        ShowKinematicSystemMessage();
        return;
    }
    // Valid results are reused. Otherwise the main frame calculates, and a return of 0 ends the
    // command.
    if (!m.ResultsValid && mainFrame->OnCalculate() == 0)
        return;
    // ResultsValid is read again because the calculation may have changed it. The sheet is tested
    // only here, so the calculation also runs when the slot is empty.
    if (m.ResultsValid && sheet) {
        sheet->Show();
        SetCaption(*sheet, document->GetGuiText(61));
    }
}

void CDravView::OnInsertDrawing() {
    if (!document)
        return;
    const QString chosen = ChooseOpenFile(this, QString(), QStringLiteral("*.vmd | *.vmd||"), QString());
    if (chosen.isEmpty())
        return;
    const std::wstring path = chosen.toStdWString();
    {
        // The stream lives only in this block and is closed before InsertDrawing receives the same
        // path.
        std::wifstream in;
        if (!OpenUtf16File(in, path)) {
            ReportFileAccessError(path);
            return;
        }
        // A file without this word is turned down here, before the document is touched.
        if (!FindWord(in, L"Velmora.")) {
            ShowMessage(document->GetGuiText(107));
            return;
        }
    }
    if (!document->InsertDrawing(path))
        return;
    document->SetModifiedFlag(true);
    OnZoomAll();
}

void CDravView::RegisterStructuralCommands() {
    for (const SheetCommand& c : SheetCommands) {
        // The response has its own handler below, since it must have valid results before its
        // sheet is shown.
        if (c.id == 32872)
            continue;
        OnCommand(c.id, [this, c] {
            ToolWindow* window = GetToolWindow(c.slot);
            // The support dialog needs no document; a sheet that is open stays as it is.
            if (!window || window->IsOpen() || (!document && c.caption != 0))
                return;
            window->Show();
            if (c.caption != 0)
                SetCaption(*window, document->GetGuiText(c.caption));
        });
    }
    OnCommand(32872, [this] { OnStructuralResponse(); });
    // The sheets' commands wait for their windows; the response also calculates without its sheet.
    for (const SheetCommand& c : SheetCommands)
        OnUpdateCommand(c.id, [this, c](CommandUpdate& u) {
            // The slot is read on each update and not at registration, so a window set or replaced
            // later is noticed.
            const ToolWindow* window = GetToolWindow(c.slot);
            UpdateStructuralCommand(c.id, GetStructuralCommandState(window), u);
            // This must follow the shared rule, whose Enable call would otherwise switch the
            // command back on.
            if (!window && c.id != 32872)
                u.Enable(false);
        });
    OnUpdateCommand(32880, [this](CommandUpdate& u) {
        UpdateStructuralCommand(32880, GetStructuralCommandState(GetToolWindow(ToolSlot::Result)), u);
    });

    OnCommand(32884, [this] {
        // Calling an empty std::function throws, hence the test. CreateToolWindows fills this one
        // in.
        if (structuralDialogs.loadCombinations)
            structuralDialogs.loadCombinations();
    });
    OnUpdateCommand(32884, [this](CommandUpdate& u) {
        UpdateStructuralCommand(32884, GetStructuralCommandState(nullptr), u);
        if (!structuralDialogs.loadCombinations)
            u.Enable(false);
    });
    // The analysis and design settings: after OK the results are invalid and the display shows the model.
    const auto settingsChanged = [this] {
        // document is used here without a test; both handlers that call this have already checked
        // it.
        document->model.SetResultsValid(false);
        document->ResetResultView();
        OnRedraw();
    };
    OnCommand(32893, [this, settingsChanged] {
        if (!document || !structuralDialogs.analysisSettings)
            return;
        // The dialog edits a copy, so a cancel leaves the model and its results as they were.
        AnalysisSettingsValues values = AnalysisSettingsValues::FromModel(document->model);
        if (!structuralDialogs.analysisSettings(values))
            return;
        values.ToModel(document->model);
        settingsChanged();
    });
    OnUpdateCommand(
        32893, [this](CommandUpdate& u) { u.Enable(static_cast<bool>(structuralDialogs.analysisSettings)); });
    OnCommand(32894, [this, settingsChanged] {
        if (!document || !structuralDialogs.designSettings)
            return;
        // These values live in Globals and not in the model, but a change still invalidates this
        // document's results.
        DesignSettingsValues values = DesignSettingsValues::FromSettings(Globals);
        if (!structuralDialogs.designSettings(values))
            return;
        values.ToSettings(Globals);
        settingsChanged();
    });
    // The rule of "&Design..." is the view's command rule, which also waits for the dialog.

    OnCommand(32844, [this] {
        if (!document || MessageDlg(document->GetGuiText(121), 4).DoModal() != 1)
            return;
        document->CreateStandardLayers();
        OnRedraw();
    });
    OnCommand(32909, [this] { OnInsertDrawing(); });
    OnCommand(333, [this] {
        if (!mainFrame)
            return;
        // The command does its work through three others, executed in this order by the frame's
        // router.
        const CommandRouter& router = mainFrame->Commands().Router();
        router.Execute(32822);
        router.Execute(32806);
        router.Execute(32821);
    });

    // QPointer becomes null when the view is destroyed, so a later call does nothing; a captured
    // this would dangle.
    SetScaleListsRefresher([view = QPointer<CDravView>(this)] {
        if (view && view->GetMainFrame()) {
            view->GetMainFrame()->FillGraphScaleCombo();
            view->GetMainFrame()->FillDeflectionScaleCombo();
        }
    });
}
