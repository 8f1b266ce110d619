// ConcreteSectionDlg: the chooser of a new reinforced-concrete section (template 236, "Concrete Section"):
// "&Rectangle..." and "&T-Beam..." run the section's dialog and, after its OK, add the new section "CS" to
// the model and close the chooser; Cancel in a section dialog keeps the chooser open.
#pragma once

#include "dialogs/structural/StructuralDialog.h"

#include <memory>

namespace Ui {
class ConcreteSectionDlg;
}

class ConcreteSectionDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit ConcreteSectionDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~ConcreteSectionDlg() override;

    void OnRectangle();
    void OnTBeam();

    // A section was added.
    bool added = false;

private:
    std::unique_ptr<Ui::ConcreteSectionDlg> ui;
};
