// MeasureDlg: the Measure tool window (template 200, "Measure Distance [m]"): the distance, its components
// and its direction between the From and the To point (user coordinates), and a running sum of distances
// that lives as long as the view. It changes nothing in the document.
#pragma once

#include "dialogs/drafting/PointPairDlg.h"

class MeasureDlg : public PointPairDlg {
public:
    using PointPairDlg::PointPairDlg;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    // "+  --->": the last computed distance added to the sum; "C": the sum cleared. Neither reads the
    // controls.
    void OnAddToSum();
    void OnClearSum();

    float distance = 0, dx = 0, dz = 0;
    float angle = 0; // degrees
    float sum = 0;

protected:
    void SetupForm(QDialog& window) override;
    int ApplyButtonId() const override { return 1157; }

private:
    void ShowSum();
};
