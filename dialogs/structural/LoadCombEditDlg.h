// LoadCombEditDlg: one entry of a load combination (template 224, "Load Combination"): the load case chosen
// in the list of the model's load cases and its factor. With the list enabled (Add) the factor follows the
// partial factor of the chosen load case's type; with it disabled (Edit) only the factor can change.
#pragma once

#include "dialogs/structural/StructuralDialog.h"

#include <memory>

namespace Ui {
class LoadCombEditDlg;
}

class LoadCombEditDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit LoadCombEditDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~LoadCombEditDlg() override;

    float factor = 0;
    int loadCaseIndex = -1;
    int listEnabled = 1;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // The partial factor of the type of the load case at the index; 1 when there is none.
    float PartialFactorAtIndex() const;
    void OnLoadCaseChosen();

    std::unique_ptr<Ui::LoadCombEditDlg> ui;
    bool updating = false;
};
