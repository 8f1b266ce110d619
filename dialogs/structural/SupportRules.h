// The support dialog's decisions as plain functions: the presets of its four picture buttons, the list entry
// of a node, and the Apply that gives a node without support a new support and its drawing object.
#pragma once

#include <string>

class CDravDoc;
class DrawSupport;
class Node;

// Stiffnesses of x, z and the rotation yy (-1 rigid, 0 free, above 0 a spring in kN/m or kNm) and the angle
// of the support's axes in degrees.
struct SupportValues {
    float stiffnessX = -1, stiffnessZ = -1, stiffnessYY = -1, angle = 0;
};

// The presets by picture: 250 roller (z rigid), 331 roller (x rigid), 248 pinned, 249 clamped.
enum class SupportPreset { RollerZ, RollerX, Pinned, Clamped };
void ApplySupportPreset(SupportValues& values, SupportPreset preset);

// The support's values as stored: under an angle above 1e-9 degrees a rigid value becomes the spring 1e12;
// the angle in radians.
struct StoredSupport {
    double stiffnessX = 0, stiffnessZ = 0, stiffnessYY = 0, angle = 0;
};
StoredSupport StoredSupportValues(const SupportValues& values);

enum class SupportApplyResult { Created, NoNode, HasSupport };
// The modeless Apply on the node at nodeIndex: nothing without such a node; a node that has a support gets
// the notice (GUI texts 104 and 105) and keeps it; otherwise the support and its DrawSupport are made.
SupportApplyResult ApplySupport(CDravDoc& doc, int nodeIndex, const SupportValues& values,
                                DrawSupport** made = nullptr);
