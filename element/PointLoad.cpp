// PointLoad: components in element and global axes, and the position inside the element.
#include "element/PointLoad.h"

#include "element/ElementModel.h"
#include "element/VexaBeam.h"

double PointLoad::GetLocalX() const {
    double c = 0.0, s = 0.0;
    if (!GetAxis(c, s))
        return 0.0;
    return local ? X : X * c + Z * s;
}

double PointLoad::GetLocalZ() const {
    double c = 0.0, s = 0.0;
    if (!GetAxis(c, s))
        return 0.0;
    return local ? Z : Z * c - X * s;
}

double PointLoad::GetGlobalX() const {
    double c = 0.0, s = 0.0;
    if (!GetAxis(c, s))
        return 0.0;
    return local ? GetLocalX() * c - GetLocalZ() * s : X;
}

double PointLoad::GetGlobalZ() const {
    double c = 0.0, s = 0.0;
    if (!GetAxis(c, s))
        return 0.0;
    return local ? GetLocalX() * s + GetLocalZ() * c : Z;
}

void PointLoad::ClampToBeam() {
    const VexaBeam* beam = GetBeam();
    if (!beam)
        return;
    const double L = beam->GetLength();
    const double snap = Model->GetSnapDistance();
    if (dist > L - 2.0 * snap)
        dist = L - 2.0 * snap;
    if (dist < 2.0 * snap)
        dist = 2.0 * snap;
}
