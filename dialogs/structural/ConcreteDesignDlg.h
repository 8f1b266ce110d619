// The capacity dialogs of the concrete sections: the required longitudinal reinforcement of the section for
// typed design actions Nd (kN) and Md (kNm) and a chosen concrete, computed at opening and by "Apply" as
// often as wanted; they change nothing in the model. ConcreteDesignDlg (template 261) serves the rectangle,
// ConcreteDesignTDlg (template 263) the T-beam; the opener fills the geometry (cm), which is read-only here.
#pragma once

#include "dialogs/structural/StructuralDialog.h"

#include <memory>

class ConcreteSection;

namespace Ui {
class ConcreteDesignDlg;
}

// What both capacity dialogs share: the concrete list, the actions and the results.
class ConcreteCapacityDlg : public StructuralDialog {
    Q_OBJECT
public:
    using StructuralDialog::StructuralDialog;

    float d1 = 0, d2 = 0, zs1 = 0, zs2 = 0; // cm
    float Nd = 0, Md = 0;                   // kN, kNm
    float As1 = 0, As2 = 0, total = 0;      // cm²

    // Reads the fields and designs the section for the chosen concrete; nothing without a choice.
    void Compute();

protected:
    // Connects "Apply" once the form is set up.
    void ConnectApply();
    void ExchangeShared(DataExchange& dx);
    bool OnInitDialog() override;
    // The temporary section in metres.
    virtual std::unique_ptr<ConcreteSection> MakeSection() const = 0;
    // Whether the opener's design is one the dialog computes.
    virtual bool Designs() const { return true; }
    // Blank results: none computed.
    void ClearResults();
};

class ConcreteDesignDlg : public ConcreteCapacityDlg {
    Q_OBJECT
public:
    explicit ConcreteDesignDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~ConcreteDesignDlg() override;

    float b = 0;
    // Set by the opener in beam design; a column-design rectangle shows no results.
    bool beamDesign = true;

protected:
    void DoDataExchange(DataExchange& dx) override;
    std::unique_ptr<ConcreteSection> MakeSection() const override;
    bool Designs() const override { return beamDesign; }

private:
    std::unique_ptr<Ui::ConcreteDesignDlg> ui;
};
