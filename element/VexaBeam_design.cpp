// VexaBeam: the helpers that the steel and timber, the stability and the reinforced-concrete design share.
#include "element/VexaBeam_design.h"

#include <cmath>

#include "core/Globals.h"
#include "element/ElementModel.h"
#include "sections/Material.h"
#include "element/VexaBeam.h"

namespace ElementDesign {

// Turns characteristic strengths and stresses into design values and percentages: GetRowFactors
// picks the factors of a result row, Design applies them and Percent compares the outcome, with
// IsCombinationEnvelopeMode deciding which rule the two envelope rows follow.
double RowFactors::Design(double fk) const {
    return gammaM > 1e-9 && kmod > 1e-9 ? fk * kmod / gammaM : 0.0;
}

bool IsCombinationEnvelopeMode(const ElementModel& model) {
    return !Globals.Factors.LCEnvelopes && model.GetLoadCombinationCount() > 0;
}

RowFactors GetRowFactors(const ElementModel& model, const Material& material, int row, bool trussTimber) {
    RowFactors f;
    const int nLC = model.GetLoadCaseCount();
    if (row == nLC || row == nLC + 1) {
        if (!IsCombinationEnvelopeMode(model)) {
            if (material.Type == Material::TypeSteel)
                f.gammaM = Globals.Factors.gammaMs;
            else if (material.Type == Material::TypeTimber) {
                f.gammaM = Globals.Factors.gammaMt;
                if (trussTimber)
                    f.kmod = Globals.Factors.kmod_Q;
            }
        }
        // Envelope rows over combinations keep 1 and 1, since the combination rows carry their own
        // factors.
        return f;
    }
    f.gammaM = model.GetGammaM(row);
    f.kmod = model.GetKmod(row);
    return f;
}

double Percent(double value, double strength) {
    if (strength > 0.0 && std::isfinite(strength))
        return value / strength * 100.0;
    // The sign survives: -5 against a strength of 0 gives -1e6.
    return value == 0.0 ? 0.0 : std::copysign(1e6, value);
}

} // namespace ElementDesign
