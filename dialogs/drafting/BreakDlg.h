// BreakDlg: the Break tool window (template 278): cuts each selected object between the From and the To point
// (user coordinates), the cut-off pieces becoming objects of their own.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class BreakDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float fromX = 0, fromZ = 0;
    float toX = 0, toZ = 0;

protected:
    void SetupForm(QDialog& window) override;
};
