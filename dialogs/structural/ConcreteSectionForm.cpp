// The form code of the concrete section dialogs.
#include "dialogs/structural/ConcreteSectionForm.h"

#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"

namespace {
constexpr int CapacityButton = 1371;
} // namespace

void ConcreteSectionForm::ConnectForm(std::initializer_list<int> inputs) {
    for (int id : inputs)
        OnFocusLeft(this, this, id, [this] { Compute(); });
    OnClicked(this, this, CapacityButton, [this] { OnCapacity(); });
}

void ConcreteSectionForm::ExchangeCovers(DataExchange& dx, float& d1, float& d2) {
    dx.Float(1178, d1);
    dx.MinMax(1178, d1, 2.0, 100.0);
    dx.Float(1176, d2);
    dx.MinMax(1176, d2, 2.0, 100.0);
}

void ConcreteSectionForm::ExchangeSectionValues(DataExchange& dx, float& Ax, float& Avz, float& Iyy,
                                                float& Syy) {
    dx.Float(1182, Ax);
    dx.Float(1177, Avz);
    dx.Float(1301, Iyy);
    dx.Float(1276, Syy);
}

bool ConcreteSectionForm::OnInitDialog() {
    StructuralDialog::OnInitDialog();
    ShowControl(this, CapacityButton, true);
    Compute();
    return true;
}
