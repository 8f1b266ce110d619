// MaterialEditDlg: one material's values (template 205, "Material"): name (read-only when an existing
// material is edited), type, E, G, nu, alphaT, rho and the characteristic strengths, the fields arranged by
// the type. The caller fills it, runs it and checks and takes the values after OK (MaterialRules.h).
#pragma once

#include "dialogs/structural/MaterialRules.h"
#include "dialogs/structural/StructuralDialog.h"

#include <memory>

namespace Ui {
class MaterialEditDlg;
}

class MaterialEditDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit MaterialEditDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~MaterialEditDlg() override;

    int nameReadOnly = 0;
    MaterialValues values;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // Shows the fields the type uses: G except for reinforced concrete, fyk and fvk for steel, fmk, fvk, ftk
    // and fck for timber.
    void ArrangeFields();

    std::unique_ptr<Ui::MaterialEditDlg> ui;
};
