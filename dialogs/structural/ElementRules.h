// The rules of the frame element page that keep its releases and member options consistent, and the end
// point of an element as the page's coordinate mode gives it. Plain functions over the page's flags, so that
// a test can call them without a window.
#pragma once

#include "core/Pt.h"

struct ElementPage;

// The flags of the element page: 1 set (released, or the option on), 0 clear.
struct ReleaseFlags {
    int M1 = 0, M2 = 0, N1 = 0, N2 = 0, Q1 = 0, Q2 = 0;
    int compressionOnly = 0, tensionOnly = 0, truss = 0;
    int foundation = 0;
    bool operator==(const ReleaseFlags&) const = default;
};

// Which controls the rules leave enabled; modulusCleared tells that the rules set the modulus to 0.
struct ReleaseEnabling {
    bool N1 = true, N2 = true, Q1 = true, Q2 = true, M1 = true, M2 = true;
    bool compressionOnly = true, tensionOnly = true, truss = true;
    bool modulus = false;
    bool modulusCleared = false;
};

// What the user did last: nothing but a release box (or the page opened), or one of the four option boxes,
// whose flag already holds the box's new state.
enum class ElementOption { None, TensionOnly, CompressionOnly, Truss, Foundation };

// Applies the option's handler and then the release rules: an axial release at one end at most (N1 wins),
// at most two of the bending and shear releases and never both shears, the member options exclusive, the
// elastic foundation without shear releases and member options.
ReleaseEnabling ApplyElementRules(ReleaseFlags& flags, ElementOption option = ElementOption::None);

// The end point in user coordinates: absolute (x2, z2), relative (x1 + x2, z1 + z2), or polar with the length
// x2 and the angle z2 in degrees.
Pt ElementEndPoint(const ElementPage& page);
