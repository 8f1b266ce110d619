// MoveDlg: the Move tool window (template 135): moves the selection from the From point to the To point, both
// typed or clicked in user coordinates.
#pragma once

#include "dialogs/drafting/PointPairDlg.h"

class MoveDlg : public PointPairDlg {
public:
    using PointPairDlg::PointPairDlg;

    void OnApply() override;

protected:
    void SetupForm(QDialog& window) override;
};
