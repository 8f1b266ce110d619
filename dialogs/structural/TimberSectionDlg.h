// TimberSectionDlg: height and width of a rectangular timber section (template 229, "Rectangular Timber
// Section") in cm, with its area, shear area, second and first moment of area computed whenever an input
// leaves the focus. OK refuses a dimension that is not positive.
#pragma once

#include "dialogs/structural/SolidSections.h"
#include "dialogs/structural/StructuralDialog.h"

#include <memory>

namespace Ui {
class TimberSectionDlg;
}

class TimberSectionDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit TimberSectionDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~TimberSectionDlg() override;

    TimberValues values;

    // Reads the fields and shows the computed values; a dimension that is not positive is reported.
    void Compute();

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::TimberSectionDlg> ui;
};
