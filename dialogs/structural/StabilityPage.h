// StabilityPage: the page "Stability" (template 340): the buckling length ratios about both axes, the
// additional torsional stiffness (kNm/m) and the "Buckling Design" flag, whose fields are greyed until the
// flag is set.
#pragma once

#include "dialogs/structural/StructuralPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class StabilityPage;
}

class StabilityPage : public StructuralPage {
    Q_OBJECT
public:
    StabilityPage();
    ~StabilityPage() override;

    StabilityValuesPage GetValues() const;
    void SetValues(const StabilityValuesPage& values);
    void Edit(StabilityValuesPage& values);
    void OnOK() override;

    void OnInitDialog() override;

    float betaY = 1.0f;
    float betaZ = 1.0f;
    float cThetak = 0.0f; // kNm/m
    int bucklingDesign = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void UpdateEnabling();

    std::unique_ptr<Ui::StabilityPage> ui;
    StabilityValuesPage* edited = nullptr; // not owned
};
