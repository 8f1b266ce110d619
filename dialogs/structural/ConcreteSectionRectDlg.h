// ConcreteSectionRectDlg: a rectangular reinforced-concrete section (template 233, "Concrete Section
// Rectangle"): height, width and the two covers in cm, beam or column design (As1 = As2), model-column and
// sway options, with the section values computed whenever an input leaves the focus. "Capacity..." opens
// the capacity dialog with the section's geometry.
#pragma once

#include "dialogs/structural/ConcreteSectionForm.h"
#include "dialogs/structural/SolidSections.h"

#include <memory>

namespace Ui {
class ConcreteSectionRectDlg;
}

class ConcreteSectionRectDlg : public ConcreteSectionForm {
    Q_OBJECT
public:
    explicit ConcreteSectionRectDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~ConcreteSectionRectDlg() override;

    ConcreteRectValues values;

    void Compute() override;
    void OnCapacity() override;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateEnabling();
    // An option click: reads the fields, applies the change and shows the values.
    void OnOption(void (*change)(ConcreteRectValues&));

    std::unique_ptr<Ui::ConcreteSectionRectDlg> ui;
};
