// ScaleDlg: the Scale tool window (template 134): scales the selection by the factor about the base point
// (user coordinates); a factor of 0 or below does nothing.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class ScaleDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;

    float factor = 1.0f;
    float baseX = 0, baseZ = 0;

protected:
    void SetupForm(QDialog& window) override;
    int ApplyButtonId() const override { return 1157; }
};
