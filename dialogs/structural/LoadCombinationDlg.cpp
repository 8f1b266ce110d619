// The load-combination dialog.
#include "dialogs/structural/LoadCombinationDlg.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/drafting/EditDlg.h"
#include "dialogs/structural/EditTextDlg.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/LoadCaseRules.h"
#include "dialogs/structural/LoadCombEditDlg.h"
#include "dialogs/structural/LoadCombGenerator.h"
#include "dialogs/structural/LoadCombinationRules.h"
#include "dialogs/structural/ReportList.h"
#include "model/FrameModel.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_LoadCombinationDlg.h"

#include <QListWidget>
#include <QString>
#include <QTreeWidget>

namespace {
constexpr int CombinationListId = 1250;
constexpr int EntryListId = 1222;

// A single-precision value of a dialog as the double it was typed as.
double TypedValue(float value) {
    // Widening a float directly keeps its binary error: 0.01f becomes 0.00999999977..., which the
    // entry rule would reject as below 0.01. Going through text with six significant digits gives
    // 0.01 again. Digits beyond the sixth are lost.
    return QString::number(value).toDouble();
}
} // namespace

LoadCombinationDlg::LoadCombinationDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::LoadCombinationDlg>()) {
    ui->setupUi(this);
    QTreeWidget* combinations = CombinationList();
    // Only records the position; the entry list is refilled by the click handler. The item is null
    // when the list is emptied, and the flag keeps a rebuild by Refresh from changing the current
    // combination.
    connect(combinations, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!updating && item)
            currentCombination = CombinationList()->indexOfTopLevelItem(item);
    });
    connect(combinations, &QTreeWidget::itemClicked, this, &LoadCombinationDlg::OnCombinationClicked);
    QListWidget* entries = EntryList();
    // The new line is read before Refresh, which would otherwise put the old selection back.
    // Refresh itself clears and refills this list, so without the flag it would call itself again
    // through this signal.
    connect(entries, &QListWidget::currentRowChanged, this, [this] {
        if (updating)
            return;
        UpdateData(true);
        Refresh();
    });
    connect(entries, &QListWidget::itemDoubleClicked, this, [this] { OnEditEntry(); });
    OnClicked(this, this, 1252, [this] { OnNew(); });
    OnClicked(this, this, 1257, [this] {
        EditComment();
        Refresh();
    });
    OnClicked(this, this, 1253, [this] { OnDelete(); });
    OnClicked(this, this, 1258, [this] { OnDeleteAll(); });
    OnClicked(this, this, 1398, [this] { OnDefault(); });
    OnClicked(this, this, 1254, [this] { OnAddEntry(); });
    OnClicked(this, this, 1256, [this] { OnEditEntry(); });
    OnClicked(this, this, 1255, [this] { OnRemoveEntry(); });
}

LoadCombinationDlg::~LoadCombinationDlg() = default;

QTreeWidget* LoadCombinationDlg::CombinationList() const {
    return FindControlAs<QTreeWidget>(this, CombinationListId);
}

QListWidget* LoadCombinationDlg::EntryList() const {
    return FindControlAs<QListWidget>(this, EntryListId);
}

void LoadCombinationDlg::DoDataExchange(DataExchange& dx) {
    dx.ComboIndex(EntryListId, selectedEntry);
}

bool LoadCombinationDlg::OnInitDialog() {
    const bool shown = StructuralDialog::OnInitDialog();
    if (document && document->model.GetLoadCombinationCount() > 0)
        currentCombination = 0;
    // The columns must exist before Refresh fills in the rows, whose cells follow this order.
    SetReportColumns(CombinationList(),
                     {{GuiText(62), 60}, {L"gammaM", 80, true}, {L"kmod", 60, true}, {GuiText(13), 130}});
    Refresh();
    return shown;
}

LoadCombination* LoadCombinationDlg::Current() const {
    return document ? document->model.GetLoadCombination(currentCombination) : nullptr;
}

int LoadCombinationDlg::SelectedEntryPosition() const {
    const LoadCombination* combination = Current();
    if (!combination || selectedEntry < 0)
        return -1;
    const std::vector<int> listed = ListedEntries(*combination, document->model);
    return selectedEntry < static_cast<int>(listed.size()) ? listed[static_cast<std::size_t>(selectedEntry)]
                                                           : -1;
}

// Rebuilds both lists from the model and corrects the two selections on the way, so callers may
// leave an index that is slightly off after a change. Every method that changes the combinations
// ends its work with this call or leaves it to its caller.
void LoadCombinationDlg::Refresh() {
    const UpdatingScope scope(updating);
    QListWidget* entries = EntryList();
    entries->clear();
    if (!document)
        return;
    const FrameModel& model = document->model;
    const int count = model.GetLoadCombinationCount();
    if (currentCombination < 0 && count > 0)
        currentCombination = 0;
    std::vector<std::vector<std::wstring>> rows;
    for (int i = 0; i < count; ++i) {
        const LoadCombination* combination = model.GetLoadCombination(i);
        rows.push_back({combination->Name, FormatFactor(combination->gammaM), FormatFactor(combination->kmod),
                        combination->Comments});
        // All combinations give a row, but only the current one fills the entry list.
        if (i != currentCombination)
            continue;
        const std::vector<int> listed = ListedEntries(*combination, model);
        for (int position : listed)
            entries->addItem(QString::fromStdWString(
                CombinationEntryLine(*document, *combination->LoadCaseNames.GetAt(position),
                                     *combination->Factors.GetAt(position))));
        if (listed.empty())
            selectedEntry = -1;
        else if (selectedEntry < 0 || selectedEntry >= static_cast<int>(listed.size()))
            selectedEntry = 0;
    }
    QTreeWidget* list = CombinationList();
    SetReportRows(list, rows);
    // With no combinations the index may still be 0, and there is no row to select.
    if (currentCombination >= 0 && currentCombination < count) {
        QTreeWidgetItem* row = list->topLevelItem(currentCombination);
        list->setCurrentItem(row);
        list->scrollToItem(row);
    }
    const bool any = count > 0;
    // These act on an existing combination: comment, Delete, Delete All and Add. New and the
    // default generation stay available for an empty model.
    for (int id : {1257, 1253, 1258, 1254})
        EnableControl(this, id, any);
    // With no combination left, the loop above did not correct the selected line, so it can still
    // be 0; the second test covers that.
    const bool entry = selectedEntry >= 0 && Current();
    EnableControl(this, 1256, entry);
    EnableControl(this, 1255, entry);
    // Puts the corrected line into the entry list while the flag is still set, so that this
    // selection does not start another Refresh.
    UpdateData(false);
}

// Uses the document without a test: callers must have checked it, directly or through a
// combination from Current, which is null without a document.
void LoadCombinationDlg::Changed() {
    document->SetModifiedFlag(true);
    document->ResetResultView();
    document->model.SetResultsValid(false);
}

// The item is not needed: the press has already made the clicked row current, and the edits work
// on that combination. A click in column 0 changes no value and only refreshes, which shows the
// entries of the chosen combination.
void LoadCombinationDlg::OnCombinationClicked(QTreeWidgetItem*, int column) {
    if (!document)
        return;
    if (column == 1)
        EditGammaM();
    else if (column == 2)
        EditKmod();
    else if (column == 3)
        EditComment();
    if (column != 0)
        Changed();
    Refresh();
}

// The member pointer lets one dialog serve both values. Any answer but OK leaves the combination
// as it was.
void LoadCombinationDlg::EditFactor(double LoadCombination::*member, const std::wstring& label) {
    LoadCombination* combination = Current();
    if (!combination)
        return;
    EditDlg dialog(this);
    dialog.label = label;
    dialog.value = static_cast<float>(combination->*member);
    // The same limits as in CombinationFactor, which is applied again to the result.
    dialog.minimum = 0.1f;
    dialog.maximum = 3.0f;
    if (dialog.DoModal() != 1)
        return;
    combination->*member = CombinationFactor(TypedValue(dialog.value));
    Changed();
}

void LoadCombinationDlg::EditGammaM() {
    EditFactor(&LoadCombination::gammaM, L"\u03b3 M");
}

void LoadCombinationDlg::EditKmod() {
    EditFactor(&LoadCombination::kmod, L"kmod");
}

void LoadCombinationDlg::EditComment() {
    LoadCombination* combination = Current();
    if (!combination)
        return;
    // The dialog edits a copy, so cancelling leaves the stored comment alone.
    std::wstring text = combination->Comments;
    if (!RunEditText(text, GuiText(12), this))
        return;
    // The file's reader takes 511 characters: "&Edit..." keeps to the column's limit as well.
    const StoredComment stored = StoreComment(text);
    // The user is told before the shortened text is stored: of 130 typed characters, the first 127
    // are kept.
    if (stored.cut)
        ShowMessage(GuiText(63));
    combination->Comments = stored.text;
    Changed();
}

void LoadCombinationDlg::OnNew() {
    if (!document)
        return;
    FrameModel& model = document->model;
    model.AddLoadCombination(MakeNewLoadCombination(model));
    // Relies on the model putting the new combination at the end of its list.
    currentCombination = model.GetLoadCombinationCount() - 1;
    Changed();
    Refresh();
}

void LoadCombinationDlg::OnDelete() {
    if (!document)
        return;
    UpdateData(true);
    FrameModel& model = document->model;
    if (const LoadCombination* combination = Current())
        model.RemoveLoadCombination(combination->Name);
    Changed();
    // The combination before the deleted one becomes current: after deleting position 2 it is 1.
    // Deleting the first gives -1, which goes back to 0 while any remain.
    --currentCombination;
    if (currentCombination < 0 && model.GetLoadCombinationCount() > 0)
        currentCombination = 0;
    Refresh();
}

void LoadCombinationDlg::OnDeleteAll() {
    if (!document || MessageDlg(GuiText(64) + L"." + L"\r\n" + GuiText(66), 4).DoModal() != 1)
        return;
    document->model.ClearLoadCombinations();
    currentCombination = 0;
    selectedEntry = 0;
    document->model.SetResultsValid(false);
    document->HideResultLayers();
    Changed();
    Refresh();
}

// The combinations are replaced only after the question is confirmed, the model has settings and
// the generator dialog ends with OK.
void LoadCombinationDlg::OnDefault() {
    if (!document ||
        MessageDlg(GuiText(64) + L"\r\n" + GuiText(65) + L"\r\n" + GuiText(66), 4).DoModal() != 1)
        return;
    FrameModel& model = document->model;
    LoadCombGeneratorSettings* settings = model.GeneratorSettings.get();
    if (!settings)
        return;
    // Each run starts from the default settings, not from the choices of the previous one.
    settings->Init();
    LoadCombGenerator generator(this);
    generator.CopyFrom(*settings);
    if (generator.DoModal() != 1)
        return;
    // The generation takes no arguments, so the choices have to be in the model's settings before
    // it runs; the clearing comes first so that the old combinations do not remain beside the new.
    generator.CopyTo(*settings);
    model.ClearLoadCombinations();
    model.GenerateDefaultCombinations();
    currentCombination = 0;
    selectedEntry = 0;
    document->HideResultLayers();
    Changed();
    Refresh();
}

std::optional<std::pair<int, double>> LoadCombinationDlg::RunEntryDialog(int index, double factor,
                                                                         bool listEnabled) {
    LoadCombEditDlg dialog(document, this);
    dialog.loadCaseIndex = index;
    dialog.factor = static_cast<float>(factor);
    dialog.listEnabled = listEnabled ? 1 : 0;
    if (dialog.DoModal() != 1)
        return std::nullopt;
    // The float goes back through text before the rule is applied: 1.35 returns as 1.35, while
    // 0.001 is out of range and becomes 1.0.
    return std::pair{dialog.loadCaseIndex, EntryFactor(TypedValue(dialog.factor))};
}

LoadCombination* LoadCombinationDlg::TakeSelectedEntry(int& position) {
    if (!document)
        return nullptr;
    // Brings the selected line up to date before it is turned into a position. A null result tells
    // the caller to do nothing.
    UpdateData(true);
    position = SelectedEntryPosition();
    return position >= 0 ? Current() : nullptr;
}

void LoadCombinationDlg::OnAddEntry() {
    if (!document)
        return;
    UpdateData(true);
    // The 1.0 is only a start value: with the list enabled, the dialog replaces it by the partial
    // factor of load case 0.
    const auto entry = RunEntryDialog(0, 1.0, true);
    LoadCombination* combination = Current();
    const LoadCase* loadCase = entry ? document->model.GetLoadCase(entry->first) : nullptr;
    if (!combination || !loadCase)
        return;
    // The entry refers to its load case by name, not by the index the dialog returned.
    combination->Add(loadCase->Name, entry->second);
    Changed();
    Refresh();
}

void LoadCombinationDlg::OnEditEntry() {
    int position = -1;
    LoadCombination* combination = TakeSelectedEntry(position);
    if (!combination)
        return;
    // The name is copied because it is handed back together with the new factor. The list is
    // disabled in this dialog, so the returned index is not used.
    const std::wstring name = *combination->LoadCaseNames.GetAt(position);
    const auto entry =
        RunEntryDialog(document->model.GetLoadCaseIndex(name), *combination->Factors.GetAt(position), false);
    if (!entry)
        return;
    combination->SetFactorAt(position, name, entry->second);
    Changed();
    Refresh();
}

void LoadCombinationDlg::OnRemoveEntry() {
    int position = -1;
    LoadCombination* combination = TakeSelectedEntry(position);
    if (!combination)
        return;
    combination->RemoveAt(position);
    --selectedEntry;
    if (selectedEntry < 0 && combination->GetCount() > 0)
        selectedEntry = 0;
    Changed();
    Refresh();
}
