// StandardMaterialDlg: the choice of a material of the model's material library (template 255, "Standard
// Materials"), with the chosen material's values shown. It changes nothing; the material page copies the
// chosen material after OK. A double click on an entry is OK.
#pragma once

#include "dialogs/structural/StructuralDialog.h"

#include <memory>
#include <string>

namespace Ui {
class StandardMaterialDlg;
}

class StandardMaterialDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit StandardMaterialDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~StandardMaterialDlg() override;

    float alphaT = 0, E = 0, G = 0, nue = 0, rho = 0;
    std::wstring typeWord;
    std::wstring chosen;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // Reads the choice and shows the library material of that name.
    void ShowChoice();

    std::unique_ptr<Ui::StandardMaterialDlg> ui;
};
