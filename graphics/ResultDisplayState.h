// What the result display shows, held once for the program: set by the document's result display and read by
// the frame-element drawing objects at every draw. Off and 0 until a result is shown.
#pragma once

namespace ResultDisplayState {
// On while the displaced shape (result kind 2) is shown: every frame element then draws its displaced shape.
inline bool ShowDisplacedShape = false;
// The result index last shown, after its range correction: load cases, then combinations, then "Min", "Max"
// and "MinMax" (for reactions the six reaction envelopes). Readers map it to a result row themselves.
inline int ShownResultIndex = 0;
} // namespace ResultDisplayState
