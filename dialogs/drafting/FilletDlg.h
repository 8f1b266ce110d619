// FilletDlg: the Fillet tool window (template 281): joins the two objects picked in the view with an arc of
// the radius. It takes no points: with it open, clicks pick objects.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class FilletDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float radius = 0; // metres

protected:
    void SetupForm(QDialog& window) override;
};
