// The timber section dialog.
#include "dialogs/structural/TimberSectionDlg.h"

#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "ui_TimberSectionDlg.h"

TimberSectionDlg::TimberSectionDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::TimberSectionDlg>()) {
    ui->setupUi(this);
    for (int id : {1291, 1292})
        OnFocusLeft(this, this, id, [this] { Compute(); });
}

TimberSectionDlg::~TimberSectionDlg() = default;

void TimberSectionDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1291, values.h);
    dx.Float(1292, values.b);
    dx.Float(1295, values.Ax);
    dx.Float(1296, values.Avz);
    dx.Float(1297, values.Iyy);
    dx.Float(1298, values.Syy);
    dx.Float(1293, values.halfHeight);
}

bool TimberSectionDlg::OnInitDialog() {
    StructuralDialog::OnInitDialog();
    Compute();
    return true;
}

void TimberSectionDlg::Compute() {
    ComputeFields(values, ComputeTimberValues);
}

void TimberSectionDlg::OnOK() {
    CheckedOK(values, ComputeTimberValues);
}
