// ArrayDlg: the Array tool window (template 276): copies of the selection in a grid of columns and rows at
// the two distances (world axes), or a number of objects around the centre point (user coordinates) at the
// angle between them, following each other clockwise.
#pragma once

#include "dialogs/drafting/EditCommands.h"
#include "dialogs/drafting/ToolDialog.h"

class ArrayDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    // The radio buttons 1440 and 1444: mode 0 or 1.
    void OnRectangular() { SetMode(0); }
    void OnPolar() { SetMode(1); }
    // The edits of the mode enabled, those of the other mode disabled.
    void EnableModeControls();
    ArraySettings Settings() const;

    int mode = 0; // 0 rectangular, 1 polar
    int columns = 1, rows = 1;
    float columnDistance = 1.0f, rowDistance = 1.0f; // metres
    float centreX = 0, centreZ = 0;
    float angle = 90.0f; // degrees between neighbouring objects
    int number = 2;      // objects, the selected one included

protected:
    void SetupForm(QDialog& window) override;

private:
    void SetMode(int newMode);
};
