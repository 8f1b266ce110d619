// ConcreteSectionForm: what the rectangular and the T-beam concrete section dialogs share on their forms:
// the inputs that recompute the section values when they leave the focus, the "Capacity..." button shown on
// opening, the two covers and the computed section values. The derived dialog computes and opens its
// capacity dialog.
#pragma once

#include "dialogs/structural/StructuralDialog.h"

#include <initializer_list>

class DataExchange;

class ConcreteSectionForm : public StructuralDialog {
    Q_OBJECT
public:
    virtual void Compute() = 0;
    virtual void OnCapacity() = 0;

protected:
    ConcreteSectionForm(CDravDoc* doc, QWidget* parent) : StructuralDialog(doc, parent) {}

    // After the form is set up: each input recomputes when it leaves the focus; "Capacity..." opens the
    // capacity dialog.
    void ConnectForm(std::initializer_list<int> inputs);
    // The covers of the two reinforcement layers, cm (2 to 100).
    static void ExchangeCovers(DataExchange& dx, float& d1, float& d2);
    // The computed values: Ax, Avz in cm², Iyy in cm⁴, Syy in cm³.
    static void ExchangeSectionValues(DataExchange& dx, float& Ax, float& Avz, float& Iyy, float& Syy);
    // Shows "Capacity..." and the values computed from the inputs.
    bool OnInitDialog() override;
};
