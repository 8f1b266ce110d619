// DistributedLoad: intensities in element axes, resultants and the loaded part inside the element.
#include "element/DistributedLoad.h"

#include <cmath>

#include "element/ElementModel.h"
#include "element/VexaBeam.h"

double DistributedLoad::ElementIntensity(double vz, double vx, bool wantZ) const {
    double c = 0.0, s = 0.0;
    if (!GetAxis(c, s))
        return 0.0;
    switch (Direction) {
    case ElementGlobal:
        return wantZ ? vz * c : vz * s;
    case SystemGlobal:
        if (HasXLoad())
            return wantZ ? -vx * s * std::fabs(s) : vx * c * std::fabs(s);
        return wantZ ? vz * c * std::fabs(c) : vz * s * std::fabs(c);
    default:
        return wantZ ? vz : vx;
    }
}

double DistributedLoad::GetStartZ() const {
    return ElementIntensity(lleft, xldleft, true);
}
double DistributedLoad::GetEndZ() const {
    return ElementIntensity(lright, xldright, true);
}
double DistributedLoad::GetStartX() const {
    return ElementIntensity(lleft, xldleft, false);
}
double DistributedLoad::GetEndX() const {
    return ElementIntensity(lright, xldright, false);
}

bool DistributedLoad::HasXLoad() const {
    return std::fabs(xldleft) > 1e-9 || std::fabs(xldright) > 1e-9;
}

double DistributedLoad::GetResultantX() const {
    double c = 0.0, s = 0.0;
    if (!GetAxis(c, s))
        return 0.0;
    const double qz = lleft + (lright - lleft) * 0.5;
    const double qx = xldleft + (xldright - xldleft) * 0.5;
    switch (Direction) {
    case ElementAxes:
        return qx * distl * c - qz * distl * s;
    case ElementGlobal:
        return 0.0;
    default:
        return qx * distl * std::fabs(s);
    }
}

double DistributedLoad::GetResultantZ() const {
    double c = 0.0, s = 0.0;
    if (!GetAxis(c, s))
        return 0.0;
    const double qz = lleft + (lright - lleft) * 0.5;
    const double qx = xldleft + (xldright - xldleft) * 0.5;
    switch (Direction) {
    case ElementAxes:
        return qx * distl * s + qz * distl * c;
    case ElementGlobal:
        return qz * distl;
    default:
        return qz * distl * std::fabs(c);
    }
}

void DistributedLoad::ClampToBeam() {
    const VexaBeam* beam = GetBeam();
    if (!beam)
        return;
    const double L = beam->GetLength();
    if (distleft > L - distl)
        distleft = L - distl;
    if (distleft < 0.0)
        distleft = 0.0;
    if (distl > L - distleft)
        distl = L - distleft;
}
