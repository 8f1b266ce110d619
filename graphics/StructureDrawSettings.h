// Program-wide settings by which the structural model is drawn, one value for the whole program: read by the
// structural drawing objects at every use, stored with the document settings. Sizes in metres on paper. The
// diagram scale and the decimals of value labels are the drafting settings' (drafting/DraftingSettings.h).
#pragma once

namespace StructureDrawSettings {
inline bool ElementsUnderlined = true;
inline bool AnnotateElementNames = true;
inline bool AnnotateSections = false;
inline bool AnnotateMaterials = false;
inline bool AnnotateNodeNames = true;
inline double HingeSize = 0.002;
inline double ForceSize = 0.007;
inline double ForceDistance = 0.0;
inline bool AnnotateForces = true;
inline bool OffsetDistributedLoads = true;
inline double DeflectionScale = 50.0;
} // namespace StructureDrawSettings

// The unit of the support symbols and of the springs of elements on an elastic foundation, metres on paper.
inline constexpr double SupportSymbolSize = 0.005;
