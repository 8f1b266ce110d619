// Drawing-wide settings of the drafting objects, held once by the program: the text scale of model-space text
// styles and the settings by which every diagram is drawn. Reset and stored with the document settings.
#pragma once

namespace DraftingSettings {
inline float TxtStyleScale = 1.0f; // multiplies every model-space text; 1.0 at each document set-up

// The diagram scale at program start, and its range as the drawing page takes it: in mm per 100 units of
// value, the scale x 1e5. The decimals of diagram labels likewise.
inline constexpr double DefaultDiagramScale = 0.0001;
inline constexpr double MinDiagramScalePage = 0.001, MaxDiagramScalePage = 1000.0;
inline constexpr int MinValuePrecision = 0, MaxValuePrecision = 9;

inline double DiagramScale = DefaultDiagramScale;  // metres on paper per unit of value, given to new diagrams
inline bool DrawDiagramAxis = true;                // draw each diagram's base line
inline bool HatchDiagrams = true;                  // a hatching line from the base line to each value
inline bool AnnotateDiagramsAtMarkedPoints = true; // label extremes and end values
inline bool AnnotateDiagramsAtAllPoints = false;   // label every value; wins over the marked points
inline int ValuePrecision = 2;                     // decimals of diagram labels
} // namespace DraftingSettings
