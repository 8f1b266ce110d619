// The values the timber and reinforced-concrete section dialogs compute and the sections they make, as plain
// functions. Dialog values are single precision in cm, cm², cm³ and cm⁴; the sections keep metres.
#pragma once

#include <string>

class CDravDoc;

// "Rectangular Timber Section": Ax = b h, Avz = Ax / 1.2, Iyy = b h³ / 12, Syy = Ax h / 8.
struct TimberValues {
    float h = 0, b = 0;
    float Ax = 0, Avz = 0, Iyy = 0, Syy = 0, halfHeight = 0;
};
// 0 when the values were computed; else the GUI text of the first dimension that is not positive (b 106,
// then h 99), the computed values left as they were.
int ComputeTimberValues(TimberValues& v);

// "Concrete Section    Rectangle": Ax = b h, Avz = Ax / 1.2, Iyy = b h³ / 12, Syy = b h² / 8; column design
// makes d2 = d1.
struct ConcreteRectValues {
    float h = 50, b = 30, d1 = 5, d2 = 5;
    int design = 0; // 0 beam, 1 column (As1 = As2)
    int modelColumn = 0;
    int sway = 1;
    float Ax = 0, Avz = 0, Iyy = 0, Syy = 0;
};
// 0, or GUI text 106 (b) then 109 (h).
int ComputeConcreteRectValues(ConcreteRectValues& v);
// Which options the rectangle dialog enables: "&Model Column" in column design, d2 in beam design, "&Sway"
// while "&Model Column" is ticked.
struct ConcreteRectEnabling {
    bool modelColumn, d2, sway;
};
ConcreteRectEnabling ConcreteRectEnablingOf(const ConcreteRectValues& v);

// "Concrete Section   T-Beam": from a T-beam in cm: zs the centroid depth, Ax, Avz = h bw, Iyy about the
// centroid, Syy the first moment of the flange about the centroid.
struct ConcreteTValues {
    float beff = 100, bw = 30, hf = 20, h = 60, d1 = 5, d2 = 5;
    float zs = 0, Ax = 0, Avz = 0, Iyy = 0, Syy = 0;
};
// 0, or GUI text 108 (beff), 109 (h), 110 (bw), 111 (hf), the first that is not positive.
int ComputeConcreteTValues(ConcreteTValues& v);

// The new concrete sections "CS" with the first free names, added to the model; false when not added.
bool AddConcreteRectSection(CDravDoc& doc, const ConcreteRectValues& v);
bool AddConcreteTSection(CDravDoc& doc, const ConcreteTValues& v);
