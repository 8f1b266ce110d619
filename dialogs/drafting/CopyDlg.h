// CopyDlg: the Copy tool window (template 189): appends copies of the selection displaced from the From point
// to the To point, both in user coordinates as Move takes them.
#pragma once

#include "dialogs/drafting/PointPairDlg.h"

class CopyDlg : public PointPairDlg {
public:
    using PointPairDlg::PointPairDlg;

    void OnApply() override;

protected:
    void SetupForm(QDialog& window) override;
};
