// ChamferDlg: the Chamfer tool window (template 280): joins the two objects picked in the view with a bevel
// at the two distances. It takes no points: with it open, clicks pick objects.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class ChamferDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float firstDistance = 0; // metres
    float secondDistance = 0;

protected:
    void SetupForm(QDialog& window) override;
};
