// The release rules and option handlers of the frame element page, and the end point by coordinate mode.
#include "dialogs/structural/ElementRules.h"

#include "core/Pi.h"
#include "drafting/StructuralPages.h"

#include <cmath>

namespace {

// The option handlers: a member option on releases both moments and nothing else.
void ApplyOption(ReleaseFlags& f, ElementOption option) {
    const auto momentsOnly = [&f] {
        f.M1 = f.M2 = 1;
        f.Q1 = f.Q2 = 0;
        f.N1 = f.N2 = 0;
    };
    switch (option) {
    case ElementOption::TensionOnly:
        momentsOnly();
        if (f.tensionOnly) {
            f.truss = 1;
            f.compressionOnly = 0;
        }
        break;
    case ElementOption::CompressionOnly:
        momentsOnly();
        if (f.compressionOnly) {
            f.truss = 1;
            f.tensionOnly = 0;
        }
        break;
    case ElementOption::Truss:
        if (f.truss)
            momentsOnly();
        break;
    case ElementOption::Foundation:
    case ElementOption::None:
        break;
    }
}

} // namespace

ReleaseEnabling ApplyElementRules(ReleaseFlags& f, ElementOption option) {
    ApplyOption(f, option);
    ReleaseEnabling e;
    if (f.N1) {
        f.N2 = 0;
        e.N2 = false;
    }
    if (f.N2) {
        f.N1 = 0;
        e.N1 = false;
    }
    if (f.M1 && f.M2) {
        f.Q1 = f.Q2 = 0;
        e.Q1 = e.Q2 = false;
    } else if (f.M1 && f.Q1) {
        f.M2 = f.Q2 = 0;
        e.M2 = e.Q2 = false;
    } else if (f.M2 && f.Q2) {
        f.M1 = f.Q1 = 0;
        e.M1 = e.Q1 = false;
    } else if (f.M2 && f.Q1) {
        f.M1 = f.Q2 = 0;
        e.M1 = e.Q2 = false;
    } else if (f.M1 && f.Q2) {
        f.M2 = f.Q1 = 0;
        e.M2 = e.Q1 = false;
    } else if (f.Q1) {
        f.Q2 = 0;
        e.Q2 = false;
    } else if (f.Q2) {
        f.Q1 = 0;
        e.Q1 = false;
    }
    if (f.compressionOnly)
        e.tensionOnly = e.N1 = e.N2 = false;
    if (f.tensionOnly)
        e.compressionOnly = e.N1 = e.N2 = false;
    if (f.truss)
        e.N1 = e.N2 = false;
    if (f.foundation) {
        f.Q1 = f.Q2 = 0;
        f.compressionOnly = f.tensionOnly = f.truss = 0;
        e.Q1 = e.Q2 = e.compressionOnly = e.tensionOnly = e.truss = false;
        e.modulus = true;
    } else {
        e.modulusCleared = true;
    }
    return e;
}

Pt ElementEndPoint(const ElementPage& page) {
    const double x1 = page.startX, z1 = page.startY, x2 = page.endX, z2 = page.endY;
    switch (page.inputMode) {
    case 1:
        return Pt(x1 + x2, z1 + z2, 0);
    case 2: {
        const double a = z2 * Pi13 / 180.0;
        return Pt(x1 + x2 * std::cos(a), z1 + x2 * std::sin(a), 0);
    }
    default:
        return Pt(x2, z2, 0);
    }
}
