// The concrete T-beam dialog.
#include "dialogs/structural/ConcreteSectionTBeam.h"

#include "dialogs/structural/ConcreteDesignTDlg.h"
#include "platform/ui/DataExchange.h"
#include "ui_ConcreteSectionTBeam.h"

ConcreteSectionTBeam::ConcreteSectionTBeam(CDravDoc* doc, QWidget* parent)
    : ConcreteSectionForm(doc, parent), ui(std::make_unique<Ui::ConcreteSectionTBeam>()) {
    ui->setupUi(this);
    ConnectForm({1300, 1302, 1299, 1179});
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
    ExchangeCovers(dx, values.d1, values.d2);
    dx.Float(1180, values.zs);
    ExchangeSectionValues(dx, values.Ax, values.Avz, values.Iyy, values.Syy);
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
