// BreakDlg: the Break tool window (template 278): cuts each selected object between the From and the To point
// (user coordinates), the cut-off pieces becoming objects of their own.
#pragma once

#include "dialogs/drafting/PointPairDlg.h"

class BreakDlg : public PointPairDlg {
public:
    using PointPairDlg::PointPairDlg;

    void OnApply() override;

protected:
    void SetupForm(QDialog& window) override;
};
