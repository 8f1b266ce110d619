// ConcreteSectionTBeam: a reinforced-concrete T-beam (template 234, "Concrete Section   T-Beam"): flange
// width, web width, flange depth, height and covers in cm, with the centroid depth and the section values
// computed whenever an input leaves the focus. "Capacity..." opens the T-section capacity dialog.
#pragma once

#include "dialogs/structural/ConcreteSectionForm.h"
#include "dialogs/structural/SolidSections.h"

#include <memory>

namespace Ui {
class ConcreteSectionTBeam;
}

class ConcreteSectionTBeam : public ConcreteSectionForm {
    Q_OBJECT
public:
    explicit ConcreteSectionTBeam(CDravDoc* doc, QWidget* parent = nullptr);
    ~ConcreteSectionTBeam() override;

    ConcreteTValues values;

    void Compute() override;
    void OnCapacity() override;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::ConcreteSectionTBeam> ui;
};
