// Load: lookups of the loaded element and the load case.
#include "element/Load.h"

#include <cmath>

#include "element/ElementModel.h"
#include "element/VexaBeam.h"

VexaBeam* Load::GetBeam() const {
    if (!Model)
        return nullptr;
    return beamReference.Find(Model->GetBeamList(), Model->GetRevision(),
                              [this](const VexaBeam& b) { return b.Name == BeamName; });
}

LoadCase* Load::GetLoadCase() const {
    return Model ? Model->FindLoadCase(LoadCaseName) : nullptr;
}

bool Load::GetAxis(double& c, double& s) const {
    const VexaBeam* beam = GetBeam();
    if (!beam)
        return false;
    const double a = beam->GetAngle();
    c = std::cos(a);
    s = std::sin(a);
    return true;
}
