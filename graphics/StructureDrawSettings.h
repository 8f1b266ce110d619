// Program-wide settings by which the structural model is drawn, one value for the whole program: read by the
// structural drawing objects at every use, stored with the document settings. Sizes in metres on paper. The
// diagram scale and the decimals of value labels are the drafting settings' (drafting/DraftingSettings.h).
#pragma once

namespace StructureDrawSettings {
// The ranges of the sizes as the drawing pages take them, in whole millimetres on paper, and of the
// deflection scale; the document reader holds the values of a file to them.
inline constexpr int MinHingeSizeMm = 1, MaxHingeSizeMm = 20;
inline constexpr int MinForceSizeMm = 1, MaxForceSizeMm = 100;
inline constexpr int MinForceDistanceMm = 0, MaxForceDistanceMm = 100;
inline constexpr double MinDeflectionScale = 0.001, MaxDeflectionScale = 10000.0;
// The values at program start; the document set-up gives the same to those it sets.
inline constexpr bool DefaultElementsUnderlined = true, DefaultAnnotateElementNames = true;
inline constexpr bool DefaultAnnotateSections = false, DefaultAnnotateMaterials = false;
inline constexpr bool DefaultAnnotateNodeNames = true, DefaultAnnotateForces = true;
inline constexpr bool DefaultOffsetDistributedLoads = true;
inline constexpr double DefaultHingeSize = 0.002, DefaultForceSize = 0.007, DefaultForceDistance = 0.0;
inline constexpr double DefaultDeflectionScale = 50.0;

inline bool ElementsUnderlined = DefaultElementsUnderlined;
inline bool AnnotateElementNames = DefaultAnnotateElementNames;
inline bool AnnotateSections = DefaultAnnotateSections;
inline bool AnnotateMaterials = DefaultAnnotateMaterials;
inline bool AnnotateNodeNames = DefaultAnnotateNodeNames;
inline double HingeSize = DefaultHingeSize;
inline double ForceSize = DefaultForceSize;
inline double ForceDistance = DefaultForceDistance;
inline bool AnnotateForces = DefaultAnnotateForces;
inline bool OffsetDistributedLoads = DefaultOffsetDistributedLoads;
inline double DeflectionScale = DefaultDeflectionScale;
} // namespace StructureDrawSettings

// The unit of the support symbols and of the springs of elements on an elastic foundation, metres on paper.
inline constexpr double SupportSymbolSize = 0.005;
