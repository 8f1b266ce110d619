// CopyDlg: the Copy tool window (template 189): appends copies of the selection displaced from the From point
// to the To point, both in user coordinates as Move takes them.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class CopyDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float fromX = 0, fromZ = 0; // metres, user coordinates
    float toX = 0, toZ = 0;

protected:
    void SetupForm(QDialog& window) override;
};
