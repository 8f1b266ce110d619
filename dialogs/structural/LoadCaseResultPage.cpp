// The result page of the result sheet.
#include "dialogs/structural/LoadCaseResultPage.h"

#include "document/CDravDoc.h"
#include "core/Globals.h"
#include "dialogs/structural/CResultPropertySheet.h"
#include "dialogs/structural/ResultChoice.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"
#include "ui_LoadCaseResultPage.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {
// The result-kind buttons in the order of their group.
constexpr int KindButtons[ResultKindCount] = {1236, 1237, 1235, 1229, 1230, 1231, 1232, 1233, 1238,
                                              1240, 1243, 1241, 1244, 1239, 1253, 1254, 1247, 1248};
// Both lists end with a control that is not a result-kind button: 1396, the ratio box, and 1397.
// They are enabled and disabled together with the kinds of their group.
constexpr int StressControls[] = {1238, 1240, 1243, 1241, 1244, 1239, 1396};
constexpr int ReinforcementControls[] = {1253, 1254, 1247, 1248, 1397};
constexpr int CaseList = 1222;
} // namespace

LoadCaseResultPage::LoadCaseResultPage(CResultPropertySheet* sheet) : sheet(sheet) {
    // The Ui object may be temporary because setupUi makes the controls children of the page. From
    // then on they are found by their numbers.
    Ui::LoadCaseResultPage().setupUi(this);
    for (int id : KindButtons)
        if (auto* button = FindControlAs<QAbstractButton>(this, id))
            connect(button, &QAbstractButton::clicked, this, [this] { OnKindClicked(); });
    if (auto* box = FindControlAs<QAbstractButton>(this, 1396))
        connect(box, &QAbstractButton::clicked, this, [this] { OnKindClicked(); });
    if (auto* list = FindControlAs<QListWidget>(this, CaseList))
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            // Unlike a button's click, this signal is also sent when the program refills the list
            // or sets its row, so the page's own writing has to be filtered out.
            if (!updating)
                OnCaseChanged();
        });
}

CDravDoc* LoadCaseResultPage::GetDocument() const {
    return sheet ? sheet->GetDocument() : nullptr;
}

void LoadCaseResultPage::DoDataExchange(DataExchange& dx) {
    dx.ComboIndex(CaseList, caseIndex);
    dx.Radio(KindButtons[0], resultKind);
    dx.Check(1396, ratio);
}

void LoadCaseResultPage::OnInitDialog() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    const FrameModel& m = doc->model;
    resultKind = 0;
    const LoadCase* first = m.GetLoadCase(0);
    // A model without load cases gives an empty text instead of a null access.
    caseText = first ? first->GetName() : std::wstring();
    caseIndex = 0;
    doc->pageSettings.SetContentTitle(doc->GetGuiText(134) + L" [kN] - " + caseText);
    const ResultButtonsAvailable available = AvailableResultButtons(m);
    for (int id : StressControls)
        if (QWidget* control = FindControl(this, id))
            control->setEnabled(available.stresses);
    for (int id : ReinforcementControls)
        if (QWidget* control = FindControl(this, id))
            control->setEnabled(available.reinforcement);
    // Also writes the reset members to the controls, so no separate UpdateData is needed here.
    ApplyChoice();
}

// Refills the list before anything else, as each kind has its own entries, then limits the index
// and only at the end writes the controls, so that the index selects a row of the new list. The
// chosen case is kept across a change of kind where the index still fits.
void LoadCaseResultPage::ApplyChoice() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    FrameModel& m = doc->model;
    if (auto* list = FindControlAs<QListWidget>(this, CaseList)) {
        // Clearing and filling move the current row. Without the guard OnCaseChanged would read
        // the half-filled list and call this method again.
        updating = true;
        list->clear();
        for (const std::wstring& entry : ResultCaseEntries(m, resultKind))
            list->addItem(ToQString(entry));
        updating = false;
    }
    caseIndex =
        ResetResultCaseIndex(caseIndex, resultKind, m.GetLoadCaseCount(), m.GetLoadCombinationCount());
    const StressButtonTexts texts = StressButtonTextsFor(Globals.EE, ratio != 0, m.Report);
    SetButtonText(1241, texts.bottom);
    SetButtonText(1244, texts.top);
    SetButtonText(1239, texts.shear);
    // The kind shown and stored depends on the button and on the ratio box together, so it can
    // differ from resultKind.
    const int displayKind = DisplayKindOf(resultKind, ratio != 0);
    // The layers of the previous choice are hidden before the new result is shown, or both would
    // be visible.
    doc->HideResultLayers();
    doc->ShowResult(caseIndex, displayKind);
    m.SetResultKind(displayKind);
    m.SetCurrentLoadCase(caseIndex);
    // Called after the model has taken the kind and the case, so that the result bar can follow
    // the new choice.
    if (sheet)
        sheet->ResultShown();
    doc->UpdateAllViews(nullptr);
    updating = true;
    UpdateData(false);
    updating = false;
}

void LoadCaseResultPage::SetButtonText(int id, const std::wstring& text) {
    if (auto* button = FindControlAs<QAbstractButton>(this, id))
        button->setText(ToQString(text));
}

void LoadCaseResultPage::OnCaseChanged() {
    if (!UpdateData(true))
        return;
    const auto* list = FindControlAs<QListWidget>(this, CaseList);
    // The text is taken now because ApplyChoice clears the list and with it this item. If no row
    // is chosen, item returns null and caseText stays.
    if (const QListWidgetItem* item = list ? list->item(caseIndex) : nullptr)
        caseText = ToWString(item->text());
    ApplyChoice();
}

void LoadCaseResultPage::OnKindClicked() {
    // If the controls cannot be read, the result on display stays.
    if (UpdateData(true))
        ApplyChoice();
}
