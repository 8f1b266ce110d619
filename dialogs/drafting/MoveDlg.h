// MoveDlg: the Move tool window (template 135): moves the selection from the From point to the To point, both
// typed or clicked in user coordinates.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class MoveDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float fromX = 0, fromZ = 0; // metres, user coordinates
    float toX = 0, toZ = 0;

protected:
    void SetupForm(QDialog& window) override;
};
