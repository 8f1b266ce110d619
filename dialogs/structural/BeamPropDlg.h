// BeamPropDlg: the page "Frame Element" (template 187): the end points in user coordinates (absolute,
// relative or polar), the name, the six end releases, the member options, the elastic foundation, the number
// of result points and four additional result positions. It keeps its releases and options consistent by
// the element rules (ElementRules.h); the frame element sheet or the element's edit turns the values into an
// element.
#pragma once

#include "dialogs/structural/ElementRules.h"
#include "dialogs/structural/StructuralPage.h"
#include "drafting/StructuralPages.h"

#include <array>
#include <memory>
#include <string>

namespace Ui {
class BeamPropDlg;
}

class BeamPropDlg : public StructuralPage {
    Q_OBJECT
public:
    BeamPropDlg();
    ~BeamPropDlg() override;

    // The members as the element page's values, and back.
    ElementPage GetValues() const;
    void SetValues(const ElementPage& values);
    // The page of an edit sheet: filled from the values, which OK writes back.
    void Edit(ElementPage& values);
    void OnOK() override;

    void OnInitDialog() override;

    float x1 = 0, z1 = 0, x2 = 0, z2 = 0; // m in user coordinates; polar: x2 length, z2 angle in degrees
    std::wstring name;
    int points = 0;                   // result points, 5 to 31
    ReleaseFlags flags;               // releases, member options, elastic foundation
    int mode = 0;                     // 0 absolute, 1 relative, 2 polar
    int additional = 0;               // "Additional Results at:"
    std::array<float, 4> positions{}; // m, controls 1417, 1421, 1422, 1423
    float modulus = 0;                // kN/m³

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // Reads the flags, applies the rules with the option clicked last and shows the result.
    void RunRules(ElementOption option);
    // The releases and member options in the exchange's order; with the foundation all the rules read.
    void ExchangeReleases(DataExchange& dx);
    void ExchangeFlags(bool saving);
    void UpdateEndLabel();
    void UpdatePositionFields();

    std::unique_ptr<Ui::BeamPropDlg> ui;
    ElementPage* edited = nullptr; // not owned
};
