// RotationDlg: the Rotate tool window (template 132): turns the selection counter-clockwise by the angle in
// degrees about the base point (user coordinates).
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class RotationDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float angle = 0; // degrees, counter-clockwise
    float baseX = 0, baseZ = 0;

protected:
    void SetupForm(QDialog& window) override;
};
