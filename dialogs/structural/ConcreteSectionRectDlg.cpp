// The rectangular concrete section dialog.
#include "dialogs/structural/ConcreteSectionRectDlg.h"

#include "dialogs/structural/ConcreteDesignDlg.h"
#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "ui_ConcreteSectionRectDlg.h"

ConcreteSectionRectDlg::ConcreteSectionRectDlg(CDravDoc* doc, QWidget* parent)
    : ConcreteSectionForm(doc, parent), ui(std::make_unique<Ui::ConcreteSectionRectDlg>()) {
    ui->setupUi(this);
    ConnectForm({1299, 1300, 1178});
    OnClicked(this, this, 1355, [this] {
        OnOption([](ConcreteRectValues& v) {
            if (v.design == 0)
                v.modelColumn = 0;
        });
    });
    OnClicked(this, this, 1388, [this] {
        OnOption([](ConcreteRectValues& v) {
            if (v.design == 1)
                v.d2 = v.d1;
        });
    });
    OnClicked(this, this, 1462, [this] { OnOption([](ConcreteRectValues&) {}); });
}

ConcreteSectionRectDlg::~ConcreteSectionRectDlg() = default;

void ConcreteSectionRectDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1299, values.h);
    dx.MinMax(1299, values.h, 5.0, 300.0);
    dx.Float(1300, values.b);
    dx.MinMax(1300, values.b, 5.0, 300.0);
    ExchangeCovers(dx, values.d1, values.d2);
    dx.Radio(1355, values.design);
    dx.Check(1462, values.modelColumn);
    dx.Check(1463, values.sway);
    ExchangeSectionValues(dx, values.Ax, values.Avz, values.Iyy, values.Syy);
}

bool ConcreteSectionRectDlg::OnInitDialog() {
    ConcreteSectionForm::OnInitDialog();
    UpdateEnabling();
    return true;
}

void ConcreteSectionRectDlg::Compute() {
    if (ComputeFields(values, ComputeConcreteRectValues))
        UpdateEnabling();
}

void ConcreteSectionRectDlg::UpdateEnabling() {
    const ConcreteRectEnabling e = ConcreteRectEnablingOf(values);
    EnableControl(this, 1462, e.modelColumn);
    EnableControl(this, 1176, e.d2);
    EnableControl(this, 1463, e.sway);
}

void ConcreteSectionRectDlg::OnOption(void (*change)(ConcreteRectValues&)) {
    if (!UpdateData(true))
        return;
    change(values);
    UpdateEnabling();
    UpdateData(false);
}

void ConcreteSectionRectDlg::OnCapacity() {
    if (!UpdateData(true))
        return;
    ConcreteDesignDlg capacity(document, this);
    capacity.b = values.b;
    capacity.d1 = values.d1;
    capacity.d2 = values.d2;
    capacity.zs1 = values.h / 2 - values.d1;
    capacity.zs2 = values.h / 2 - values.d2;
    capacity.beamDesign = values.design == 0;
    capacity.DoModal();
}

void ConcreteSectionRectDlg::OnOK() {
    CheckedOK(values, ComputeConcreteRectValues);
}
