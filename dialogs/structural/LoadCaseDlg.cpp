// The load-case page.
#include "dialogs/structural/LoadCaseDlg.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/structural/EditTextDlg.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/LoadCaseRules.h"
#include "dialogs/structural/ReportList.h"
#include "model/FrameModel.h"
#include "platform/ui/Forms.h"
#include "ui_LoadCaseDlg.h"

#include <QTreeWidget>

namespace {
constexpr int ListId = 1222;
constexpr int CurrentLabel = 1223;
constexpr int NewButton = 1032;
constexpr int DeleteButton = 1033;
constexpr int ApplyButton = 1157;
} // namespace

LoadCaseDlg::LoadCaseDlg() : ui(std::make_unique<Ui::LoadCaseDlg>()) {
    ui->setupUi(this);
    QTreeWidget* list = List();
    // The item can be null when no row is current; OnRowChanged returns at once in that case.
    connect(list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { OnRowChanged(item); });
    connect(list, &QTreeWidget::itemClicked, this, &LoadCaseDlg::OnRowClicked);
    // Only the name column opens an editor on a double click. The type and comment columns already
    // act on the single click.
    connect(list, &QTreeWidget::itemDoubleClicked, this, [list](QTreeWidgetItem* item, int column) {
        if (column == 0)
            list->editItem(item, 0);
    });
    connect(list, &QTreeWidget::itemChanged, this, &LoadCaseDlg::OnLabelEdited);
    OnClicked(this, this, NewButton, [this] { OnNew(); });
    OnClicked(this, this, DeleteButton, [this] { OnDelete(); });
    OnClicked(this, this, ApplyButton, [this] { OnApplyButton(); });
}

LoadCaseDlg::~LoadCaseDlg() = default;

QTreeWidget* LoadCaseDlg::List() const {
    return FindControlAs<QTreeWidget>(this, ListId);
}

// The order matters. The columns must exist before the rows, a model without load cases gets its
// first one, and the case of an edited load is made current before FillList, which takes the row
// to select from the model. The owner's Apply must be set by now, as it decides here whether the
// button is visible.
void LoadCaseDlg::OnInitDialog() {
    CDravDoc* doc = GetDocument();
    if (doc)
        doc->ResetResultView();
    SetReportColumns(List(), {{GuiText(62), 100}, {GuiText(7), 100, true}, {GuiText(13), 200}});
    ShowControl(this, ApplyButton, static_cast<bool>(ownerApply));
    if (doc && doc->model.GetLoadCaseCount() == 0)
        OnNew();
    if (doc && edited)
        doc->model.SetCurrentLoadCase(edited->currentIndex);
    FillList();
    StructuralPage::OnInitDialog();
}

void LoadCaseDlg::FillList() {
    QTreeWidget* list = List();
    CDravDoc* doc = GetDocument();
    if (!doc) {
        // While updating is set, OnRowChanged and OnLabelEdited ignore the signals that the list
        // sends because of the program's own changes.
        const UpdatingScope scope(updating);
        list->clear();
        return;
    }
    const FrameModel& model = doc->model;
    std::vector<std::vector<std::wstring>> rows;
    for (int i = 0; i < model.GetLoadCaseCount(); ++i) {
        const LoadCase* loadCase = model.GetLoadCase(i);
        rows.push_back({loadCase->Name, LoadCaseTypeText(*doc, loadCase->LoadType), loadCase->Comments});
    }
    {
        const UpdatingScope scope(updating);
        SetReportRows(list, rows, true);
    }
    if (model.GetLoadCaseCount() > 0) {
        currentIndex = model.GetCurrentLoadCase();
        // A position outside the list falls back to the first load case, so that topLevelItem
        // finds a row.
        if (currentIndex < 0 || currentIndex >= model.GetLoadCaseCount())
            currentIndex = 0;
        QTreeWidgetItem* row = list->topLevelItem(currentIndex);
        {
            // The selection signal is suppressed and OnRowChanged is called directly below. Qt
            // sends no signal when the row is already current, so relying on it could leave the
            // label, the layers and the legend unrefreshed.
            const UpdatingScope scope(updating);
            list->setCurrentItem(row);
        }
        list->scrollToItem(row);
        // Selecting the row is a row change: its load case is shown as the current one.
        OnRowChanged(row);
    }
    EnableControl(this, DeleteButton, currentIndex != 0);
}

void LoadCaseDlg::OnRowChanged(QTreeWidgetItem* item) {
    CDravDoc* doc = GetDocument();
    if (updating || !item || !doc)
        return;
    const int row = List()->indexOfTopLevelItem(item);
    const std::wstring name = item->text(0).toStdWString();
    SetControlText(this, CurrentLabel, name);
    currentIndex = row;
    FrameModel& model = doc->model;
    // The result layers are hidden first; then the layer that bears the load case's name is shown,
    // which holds the symbols of its loads.
    doc->HideResultLayers();
    model.SetCurrentLoadCase(row);
    model.SetResultKind(0);
    doc->ShowLayer(name);
    doc->pageSettings.SetContentTitle(LoadCaseLegend(*doc, name));
    doc->UpdateAllViews(nullptr);
    // The listener is called when the model already has the new current load case, so it can read
    // it from there.
    if (currentCaseChanged)
        currentCaseChanged();
    EnableControl(this, DeleteButton, currentIndex != 0);
}

// The actions work on currentIndex and not on the clicked item: Qt reports the row change on the
// mouse press, before the click, so the index already fits. The list is refilled after either
// action, also when the comment editor was cancelled. A click on the name only selects.
void LoadCaseDlg::OnRowClicked(QTreeWidgetItem*, int column) {
    if (column == 1)
        CycleType();
    else if (column == 2)
        EditComment();
    if (column != 0)
        FillList();
}

void LoadCaseDlg::OnLabelEdited(QTreeWidgetItem* item, int column) {
    if (updating || column != 0 || item->text(0).isEmpty())
        return;
    // The typed name would be stored with '_' for its blanks; load cases keep their names.
    FillList();
}

// For the first load case nothing happens, because CycleLoadCaseType refuses index 0.
void LoadCaseDlg::CycleType() {
    if (CDravDoc* doc = GetDocument())
        CycleLoadCaseType(*doc, currentIndex);
}

void LoadCaseDlg::EditComment() {
    CDravDoc* doc = GetDocument();
    LoadCase* loadCase = doc ? doc->model.GetLoadCase(currentIndex) : nullptr;
    if (!loadCase)
        return;
    // The editor works on a copy, so cancelling leaves the stored comment and the document's
    // modified state alone.
    std::wstring text = loadCase->Comments;
    if (!RunEditText(text, GuiText(12), this))
        return;
    const StoredComment stored = StoreComment(text);
    if (stored.cut)
        ShowMessage(GuiText(63));
    loadCase->Comments = stored.text;
    doc->SetModifiedFlag(true);
    doc->model.SetResultsValid(false);
}

void LoadCaseDlg::OnNew() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    currentIndex = AddNewLoadCase(*doc);
    // AddNewLoadCase has made the new case the model's current one, which is why refilling also
    // selects it.
    FillList();
}

void LoadCaseDlg::OnDelete() {
    CDravDoc* doc = GetDocument();
    const LoadCase* loadCase = doc ? doc->model.GetLoadCase(currentIndex) : nullptr;
    if (!loadCase)
        return;
    const std::wstring name = loadCase->Name;
    // A load case that may not be deleted is refused before the user is asked anything.
    if (const int notice = LoadCaseDeletionNotice(name)) {
        ShowMessage(GuiText(notice));
        return;
    }
    const std::wstring question = GuiText(85) + L"\r\n" + GuiText(86) + L" " + name + L" " + GuiText(87);
    if (MessageDlg(question, 4).DoModal() != 1)
        return;
    // The return value is the row before the deleted one, for example 2 after deleting row 3. A
    // negative value means that nothing was deleted, and the index stays.
    if (const int current = DeleteLoadCase(*doc, currentIndex); current >= 0)
        currentIndex = current;
    FillList();
}

void LoadCaseDlg::OnOK() {
    const CDravDoc* doc = GetDocument();
    if (!edited || !doc)
        return;
    edited->currentIndex = currentIndex;
    // Cleared first, so that the names replace the earlier list instead of being appended to it.
    // Without an edited record OK has nothing to give back, since the page's changes go straight
    // into the model.
    edited->loadCases.clear();
    for (int i = 0; i < doc->model.GetLoadCaseCount(); ++i)
        edited->loadCases.push_back(doc->model.GetLoadCase(i)->Name);
}

void LoadCaseDlg::OnApplyButton() {
    // Calling an empty std::function would throw, hence the test even though the button is hidden
    // without an owner.
    if (ownerApply)
        ownerApply();
}
