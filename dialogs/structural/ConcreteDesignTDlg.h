// ConcreteDesignTDlg: the capacity of a concrete T-beam (template 263, "Capacity of Concrete T-Section");
// see ConcreteDesignDlg.h.
#pragma once

#include "dialogs/structural/ConcreteDesignDlg.h"

namespace Ui {
class ConcreteDesignTDlg;
}

class ConcreteDesignTDlg : public ConcreteCapacityDlg {
    Q_OBJECT
public:
    explicit ConcreteDesignTDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~ConcreteDesignTDlg() override;

    float h = 0, beff = 0, bw = 0, hf = 0; // cm

protected:
    void DoDataExchange(DataExchange& dx) override;
    std::unique_ptr<ConcreteSection> MakeSection() const override;

private:
    std::unique_ptr<Ui::ConcreteDesignTDlg> ui;
};
