// GridDlg: the grid and snap dialog (template 141, "Grid and Snap Settings"): grid spacing, snap spacing
// (metres, x and z), grip size (device units, 1 to 10) and the largest selection distance (pixels). The view
// fills the fields before it runs the dialog and takes them back after OK.
#pragma once

#include "platform/ui/Dialog.h"

class GridDlg : public Dialog {
    Q_OBJECT
public:
    explicit GridDlg(QWidget* parent = nullptr);

    float gridX = 1.0f, gridZ = 1.0f;
    float snapX = 0.1f, snapZ = 0.1f;
    int gripSize = 6;
    float selectDistance = 16.0f;

protected:
    void DoDataExchange(DataExchange& dx) override;
};
