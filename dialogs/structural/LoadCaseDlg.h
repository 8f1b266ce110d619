// LoadCaseDlg: the page "Load Case" (template 212) on which the user manages the model's load cases: the list
// of their names, type texts and comments, New, Delete and the current load case, the one that takes new
// loads and whose loads are shown. A click in the type column steps the type, one in the comment column edits
// the comment. It is the only page of the load-case sheet and a page of the load sheets, whose Apply its
// "&Apply" (1157) runs; without such an owner the button is hidden.
#pragma once

#include "dialogs/structural/StructuralPage.h"
#include "drafting/StructuralPages.h"

#include <functional>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class LoadCaseDlg;
}

class LoadCaseDlg : public StructuralPage {
    Q_OBJECT
public:
    LoadCaseDlg();
    ~LoadCaseDlg() override;

    // The Apply of the load sheet that holds the page; "&Apply" is shown only with one.
    void SetOwnerApply(std::function<void()> apply) { ownerApply = std::move(apply); }
    // Told after a row change made another load case current: the view refills its result bar's cases.
    void SetCurrentCaseListener(std::function<void()> listener) { currentCaseChanged = std::move(listener); }

    // The page of an edit sheet of a load: it opens on the load's case, which becomes the model's current
    // one, and OK gives back the case then current with the list of the model's cases.
    void Edit(LoadCasePage& values) { edited = &values; }
    void OnOK() override;

    // The result display reset, the columns, a first load case for a model without one, the list filled.
    void OnInitDialog() override;
    // The rows from the model, the current load case selected, its legend, Delete enabled past the first.
    void FillList();
    void OnNew();
    // Refuses "LC01" (GUI text 84), asks, then deletes the current load case with all that belongs to it.
    void OnDelete();
    // The type column of the current load case.
    void CycleType();
    // The comment column: EditTextDlg, a comment longer than 127 characters cut with GUI text 63.
    void EditComment();
    QTreeWidget* List() const;

    int currentIndex = 0; // the current load case's position in the model's list

protected:
    void OnApplyButton() override;

private:
    void OnRowChanged(QTreeWidgetItem* item);
    void OnRowClicked(QTreeWidgetItem* item, int column);
    // The end of a label edit: the names are kept, the list shows the model again.
    void OnLabelEdited(QTreeWidgetItem* item, int column);
    void ShowCurrent(const std::wstring& name);

    std::unique_ptr<Ui::LoadCaseDlg> ui;
    std::function<void()> ownerApply;
    std::function<void()> currentCaseChanged;
    LoadCasePage* edited = nullptr; // not owned
    bool updating = false;
};
