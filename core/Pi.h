// π as the geometry, the drafting objects, the section formulas and the element angle take it: 13 decimals,
// not the full double value, so their results stay those the stored drawings and tables were made with.
// Formulas without such a fixed value use std::numbers::pi; DegToRad and RadToDeg keep their own
// 3.141592654 (core/Pt.h).
#pragma once

inline constexpr double Pi13 = 3.1415926535897;
