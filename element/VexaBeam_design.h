// Helpers shared by the design files of VexaBeam (steel and timber, stability, reinforced concrete): the
// partial factors of a result row and the test whether a design table covers the element's results.
#pragma once

#include "core/Matrix.h"

class ElementModel;
class Material;

namespace ElementDesign {
// gammaM and kmod of a result row for the cross-section design: the combination's values, 1 and 1 for
// load-case rows; in load-case envelope mode the envelope rows take the material's factor (steel gammaMs,
// timber gammaMt), and kmod_Q for timber when trussTimber is set.
struct RowFactors {
    double gammaM = 1.0;
    double kmod = 1.0;
    // The design strength fk x kmod / gammaM; 0 for a factor that is not positive, so that no check passes.
    double Design(double fk) const;
};
RowFactors GetRowFactors(const ElementModel& model, const Material& material, int row, bool trussTimber);

// Envelopes over the combinations (LCEnvelopes off and at least one combination), else over the load cases.
bool IsCombinationEnvelopeMode(const ElementModel& model);

// Whether m has at least rows x cols elements.
inline bool Covers(const Matrix& m, int rows, int cols) {
    return m.rows >= rows && m.cols >= cols;
}

// value / strength x 100 [%]; a strength that is not positive makes any non-zero value fail (1e6 %).
double Percent(double value, double strength);
} // namespace ElementDesign
