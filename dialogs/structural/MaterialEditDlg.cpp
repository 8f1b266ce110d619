// The material edit dialog.
#include "dialogs/structural/MaterialEditDlg.h"

#include "dialogs/structural/FormControls.h"
#include "sections/Material.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_MaterialEditDlg.h"

#include <QLineEdit>

MaterialEditDlg::MaterialEditDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::MaterialEditDlg>()) {
    ui->setupUi(this);
    for (int id : {1319, 1366, 1367, 1320})
        OnClicked(this, this, id, [this] {
            DataExchange dx(this, true);
            dx.Radio(1319, values.type);
            ArrangeFields();
        });
}

MaterialEditDlg::~MaterialEditDlg() = default;

void MaterialEditDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(1174, values.name);
    dx.Float(1172, values.E);
    dx.Float(1173, values.alphaT);
    dx.Float(1175, values.rho);
    dx.Float(1171, values.nue);
    dx.Float(1170, values.G);
    dx.Float(1354, values.fykOrFmk);
    dx.Float(1355, values.fvk);
    dx.Float(1356, values.ftk);
    dx.Float(1357, values.fck);
    dx.Radio(1319, values.type);
}

bool MaterialEditDlg::OnInitDialog() {
    StructuralDialog::OnInitDialog();
    if (auto* name = FindControlAs<QLineEdit>(this, 1174))
        name->setReadOnly(nameReadOnly != 0);
    ArrangeFields();
    return true;
}

void MaterialEditDlg::ArrangeFields() {
    const int type = values.type;
    ShowControl(this, 1170, type != Material::TypeConcrete);
    const bool timber = type == Material::TypeTimber;
    const bool steel = type == Material::TypeSteel;
    if (timber)
        SetControlText(this, 1391, L"fmk [MN/m2]");
    else if (steel)
        SetControlText(this, 1391, L"fyk [MN/m2]");
    ShowControl(this, 1354, timber || steel);
    ShowControl(this, 1355, timber || steel);
    ShowControl(this, 1356, timber);
    ShowControl(this, 1357, timber);
}
