// MirrorDlg: the Mirror tool window (template 191): mirrors the selection about the line through the start
// and end point, or with "Point reflection" reflects it through the start point; unless "Delete old objects"
// is on, unselected copies keep the old places.
#pragma once

#include "dialogs/drafting/ToolDialog.h"

class MirrorDlg : public ToolDialog {
public:
    using ToolDialog::ToolDialog;

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    // Box 1462 clicked: the end point is disabled while "Point reflection" is on.
    void OnPointReflection();

    float startX = 1.0f, startZ = 0.0f;
    float endX = 1.0f, endZ = 1.0f;
    int deleteOld = 0;
    int pointReflection = 0;

protected:
    void SetupForm(QDialog& window) override;

private:
    void EnableEndPoint();
};
