// The concrete T-beam dialog.
#include "dialogs/structural/ConcreteSectionTBeam.h"

#include "dialogs/structural/ConcreteDesignTDlg.h"
#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "ui_ConcreteSectionTBeam.h"

namespace {
constexpr int CapacityButton = 1371;
} // namespace

ConcreteSectionTBeam::ConcreteSectionTBeam(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::ConcreteSectionTBeam>()) {
    ui->setupUi(this);
    for (int id : {1300, 1302, 1299, 1179})
        OnFocusLeft(this, this, id, [this] { Compute(); });
    OnClicked(this, this, CapacityButton, [this] { OnCapacity(); });
}

ConcreteSectionTBeam::~ConcreteSectionTBeam() = default;

void ConcreteSectionTBeam::DoDataExchange(DataExchange& dx) {
    dx.Float(1300, values.beff);
    dx.MinMax(1300, values.beff, 5.0, 500.0);
    dx.Float(1179, values.bw);
    dx.MinMax(1179, values.bw, 5.0, 500.0);
    dx.Float(1302, values.hf);
    dx.MinMax(1302, values.hf, 5.0, 300.0);
    dx.Float(1299, values.h);
    dx.MinMax(1299, values.h, 5.0, 300.0);
    dx.Float(1178, values.d1);
    dx.MinMax(1178, values.d1, 2.0, 100.0);
    dx.Float(1176, values.d2);
    dx.MinMax(1176, values.d2, 2.0, 100.0);
    dx.Float(1180, values.zs);
    dx.Float(1182, values.Ax);
    dx.Float(1177, values.Avz);
    dx.Float(1301, values.Iyy);
    dx.Float(1276, values.Syy);
}

bool ConcreteSectionTBeam::OnInitDialog() {
    StructuralDialog::OnInitDialog();
    ShowControl(this, CapacityButton, true);
    Compute();
    return true;
}

void ConcreteSectionTBeam::Compute() {
    ComputeFields(values, ComputeConcreteTValues);
}

void ConcreteSectionTBeam::OnCapacity() {
    if (!UpdateData(true))
        return;
    ConcreteDesignTDlg capacity(document, this);
    capacity.h = values.h;
    capacity.beff = values.beff;
    capacity.bw = values.bw;
    capacity.hf = values.hf;
    capacity.d1 = values.d1;
    capacity.d2 = values.d2;
    capacity.zs1 = values.h - values.zs - values.d1;
    capacity.zs2 = values.zs - values.d2;
    capacity.DoModal();
}

void ConcreteSectionTBeam::OnOK() {
    CheckedOK(values, ComputeConcreteTValues);
}
