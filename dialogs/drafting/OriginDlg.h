// OriginDlg: the user-coordinate-system tool window (template 133): the angle of the UCS in degrees and its
// origin in world metres, which must not be negative; "&Reset to GCS" brings back the global system. It
// changes the view, not the document.
#pragma once

#include "core/Pt.h"
#include "dialogs/drafting/ToolDialog.h"

#include <functional>

// The view's user coordinate system as the window reads and sets it: origin in world metres, angle in
// radians.
struct UcsAccess {
    std::function<Pt()> origin;
    std::function<double()> angle;
    std::function<void(double x, double y, double angle)> set;
};

class OriginDlg : public ToolDialog {
public:
    OriginDlg(DrawView& view, QWidget* parent, UcsAccess ucs);

    void OnApply() override;
    void DoDataExchange(DataExchange& dx) override;
    // The view's UCS is shown when the window opens.
    bool OnInitDialog() override;
    void OnResetToGcs();

    float angle = 0; // degrees
    float originX = 0, originZ = 0;

protected:
    void SetupForm(QDialog& window) override;
    int ApplyButtonId() const override { return 1157; }

private:
    UcsAccess ucs;
};
