// The stability page.
#include "dialogs/structural/StabilityPage.h"

#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "ui_StabilityPage.h"

namespace {
constexpr int BucklingBox = 1462;
} // namespace

StabilityPage::StabilityPage() : ui(std::make_unique<Ui::StabilityPage>()) {
    ui->setupUi(this);
    OnClicked(this, this, BucklingBox, [this] {
        DataExchange dx(this, true);
        dx.Check(BucklingBox, bucklingDesign);
        UpdateEnabling();
    });
}

StabilityPage::~StabilityPage() = default;

void StabilityPage::DoDataExchange(DataExchange& dx) {
    dx.Float(1176, cThetak);
    dx.Float(1488, betaY);
    dx.Float(1492, betaZ);
    dx.MinMax(1176, cThetak, 0.0, 1e10);
    dx.MinMax(1488, betaY, 0.05, 20.0);
    dx.MinMax(1492, betaZ, 0.05, 20.0);
    dx.Check(BucklingBox, bucklingDesign);
}

void StabilityPage::OnInitDialog() {
    StructuralPage::OnInitDialog();
    UpdateEnabling();
}

void StabilityPage::UpdateEnabling() {
    EnableControl(this, BucklingBox, true);
    for (int id : {1488, 1492, 1176})
        EnableControl(this, id, bucklingDesign != 0);
}

StabilityValuesPage StabilityPage::GetValues() const {
    return {betaY, betaZ, cThetak, bucklingDesign != 0};
}

void StabilityPage::SetValues(const StabilityValuesPage& values) {
    betaY = values.betaY;
    betaZ = values.betaZ;
    cThetak = values.torsionalStiffness;
    bucklingDesign = values.bucklingDesign;
}

void StabilityPage::Edit(StabilityValuesPage& values) {
    edited = &values;
    SetValues(values);
}

void StabilityPage::OnOK() {
    if (edited)
        *edited = GetValues();
}
