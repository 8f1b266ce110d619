// DistributedLoad: a load varying linearly over the part distleft .. distleft + distl (m) of an element, z
// intensities lleft/lright and x intensities xldleft/xldright (kN/m). Direction: 0 element axes per metre of
// element, 1 global Z per metre of element, 2 global direction per metre of projection.
#pragma once

#include <string>

#include "element/Load.h"

class DistributedLoad : public Load {
public:
    enum : int { ElementAxes = 0, ElementGlobal = 1, SystemGlobal = 2 };

    const std::wstring& GetName() const { return Name; }
    // Intensities in element axes at the start and the end of the loaded part; 0 when the element is not
    // found.
    double GetStartZ() const;
    double GetEndZ() const;
    double GetStartX() const;
    double GetEndX() const;
    bool HasXLoad() const;
    void SetElementAxes(bool elementAxes) { Direction = elementAxes ? ElementAxes : ElementGlobal; }
    // The name the drawing and the load pages use for SetElementAxes: true is mode 0, false mode 1.
    void SetGlobal(bool flag) { SetElementAxes(flag); }
    // Global components of the whole load (kN).
    double GetResultantX() const;
    double GetResultantZ() const;
    // Keeps the loaded part inside the element.
    void ClampToBeam();
    // The record after the element and load-case names.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    std::wstring Name;
    double distleft = 0.0;
    double distl = 0.0;
    double lleft = 0.0;
    double lright = 0.0;
    double xldleft = 0.0;
    double xldright = 0.0;
    int Direction = ElementAxes;

private:
    // The element-axis intensity (z when wantZ) of the pair vz, vx.
    double ElementIntensity(double vz, double vx, bool wantZ) const;
};
