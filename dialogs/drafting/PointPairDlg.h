// PointPairDlg: the tool windows that take a From point (1000, 1001) and a To point (1002, 1003), typed or
// clicked in user coordinates in turn: move, copy, break and measure.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class PointPairDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void DoDataExchange(DataExchange& dx) override;

    float fromX = 0, fromZ = 0; // metres, user coordinates
    float toX = 0, toZ = 0;
};
