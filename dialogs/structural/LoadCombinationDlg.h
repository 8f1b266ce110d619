// LoadCombinationDlg: the load combinations of the model (template 223, "Load Combination"): the list of the
// combinations with gammaM, kmod and comment, the entries (load case, factor, type) of the current one, and
// New, Delete, Delete All, the generation of default combinations, and Add, Edit and Remove of entries. A
// click in the gammaM, kmod or comment column edits that value. Every change goes to the model at once; the
// dialog has only "&OK", and closing it by any means keeps the changes.
#pragma once

#include "dialogs/structural/StructuralDialog.h"

#include <memory>
#include <optional>
#include <utility>

class LoadCombination;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class LoadCombinationDlg;
}

class LoadCombinationDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit LoadCombinationDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~LoadCombinationDlg() override;

    // Both lists from the model, the current combination selected, the buttons enabled by what there is.
    void Refresh();
    void OnNew();
    // "&Edit..." and a click in the comment column: EditTextDlg; a comment longer than 127 characters is cut
    // with GUI text 63.
    void EditComment();
    void EditGammaM();
    void EditKmod();
    void OnDelete();
    void OnDeleteAll();
    // "EC Default...": asks, then the generator settings from their defaults, and on OK the model's
    // combinations replaced by the generated ones.
    void OnDefault();
    void OnAddEntry();
    void OnEditEntry();
    void OnRemoveEntry();

    QTreeWidget* CombinationList() const;
    QListWidget* EntryList() const;

    int selectedEntry = -1;     // the line of the entry list
    int currentCombination = 0; // the position in the model's list

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    LoadCombination* Current() const;
    // The position in the current combination of the entry on the selected line; -1 for none.
    int SelectedEntryPosition() const;
    // The entry dialog; after OK the chosen load case's index and the factor by the entry rule.
    std::optional<std::pair<int, double>> RunEntryDialog(int index, double factor, bool listEnabled);
    // The controls read, the current combination and the position of the selected line's entry in it; null
    // without either.
    LoadCombination* TakeSelectedEntry(int& position);
    // The range-checked number dialog over gammaM or kmod.
    void EditFactor(double LoadCombination::*member, const std::wstring& label);
    // Marked modified, the result display reset, the results invalid.
    void Changed();
    void OnCombinationClicked(QTreeWidgetItem* item, int column);

    std::unique_ptr<Ui::LoadCombinationDlg> ui;
    bool updating = false;
};
