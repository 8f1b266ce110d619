// ExtendDlg: the "Extend / Trim" tool window (template 279) with a point near the boundary edge. The view
// keeps one among its tool windows, but no command opens it: Extend and Trim work on the two picked objects
// directly. Its Apply only takes the point.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class ExtendDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override { UpdateData(true); }
    void DoDataExchange(DataExchange& dx) override;

    float pointX = 0, pointZ = 0;

protected:
    void SetupForm(QDialog& window) override;
};
