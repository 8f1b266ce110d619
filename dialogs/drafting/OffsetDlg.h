// OffsetDlg: the Offset tool window (template 277): appends a parallel copy of each selected object at the
// distance, on the side of the side point (user coordinates).
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class OffsetDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float distance = 1.0f; // metres
    float sideX = 0, sideZ = 0;

protected:
    void SetupForm(QDialog& window) override;
};
