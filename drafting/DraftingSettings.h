// Drawing-wide settings of the drafting objects, held once by the program: the text scale of model-space text
// styles and the settings by which every diagram is drawn. Reset and stored with the document settings.
#pragma once

namespace DraftingSettings {
inline float TxtStyleScale = 1.0f; // multiplies every model-space text; 1.0 at each document set-up

// The values at program start, and the ranges as the drawing page takes them: of the diagram scale in mm per
// 100 units of value (the scale x 1e5), and of the decimals of diagram labels.
inline constexpr double DefaultDiagramScale = 0.0001;
inline constexpr double MinDiagramScalePage = 0.001, MaxDiagramScalePage = 1000.0;
inline constexpr int MinValuePrecision = 0, MaxValuePrecision = 9;
inline constexpr bool DefaultDrawDiagramAxis = true;
inline constexpr bool DefaultHatchDiagrams = true;
inline constexpr bool DefaultAnnotateDiagramsAtMarkedPoints = true;
inline constexpr bool DefaultAnnotateDiagramsAtAllPoints = false;
inline constexpr int DefaultValuePrecision = 2;

// Metres on paper per unit of value, given to new diagrams.
inline double DiagramScale = DefaultDiagramScale;
// Draw each diagram's base line.
inline bool DrawDiagramAxis = DefaultDrawDiagramAxis;
// A hatching line from the base line to each value.
inline bool HatchDiagrams = DefaultHatchDiagrams;
// Label extremes and end values.
inline bool AnnotateDiagramsAtMarkedPoints = DefaultAnnotateDiagramsAtMarkedPoints;
// Label every value; wins over the marked points.
inline bool AnnotateDiagramsAtAllPoints = DefaultAnnotateDiagramsAtAllPoints;
// Decimals of diagram labels.
inline int ValuePrecision = DefaultValuePrecision;
} // namespace DraftingSettings
