// The Apply of the load sheets as plain functions over the pages' values: each makes one model record and
// its drawing object on the layer of the load case that receives it, or shows why it refuses and changes
// nothing. After an addition the force-drawing settings take the drawing page's values, the document is
// modified, the results are invalid and the display shows the model of the first load case.
#pragma once

#include "drafting/StructuralPages.h"

class CDravDoc;
class DrawObj;

struct LoadApplyResult {
    int notice = 0;            // the GUI text shown, 0 none
    DrawObj* symbol = nullptr; // the drawing object made, owned by the document; null when nothing was added
    bool Added() const { return symbol != nullptr; }
};

// Values below this magnitude count as zero; a load all of whose values are zero adds nothing.
inline constexpr double LoadTiny = 1e-9;

// The node at nodeIndex gets the node load: refused with GUI text 115 when a displacement is prescribed in
// a direction its support holds rigidly, with 205 when the node has a prescribed displacement in that load
// case already. A missing node or load case adds nothing.
LoadApplyResult ApplyNodeLoad(CDravDoc& doc, const NodeLoadPage& page, int loadCaseIndex,
                              const ForceDrawingPage& drawing);
// The concentrated load at the distance rounded to hundredths; "Global": X and Z in global axes.
LoadApplyResult ApplyPointLoad(CDravDoc& doc, const PointLoadValues& page, int loadCaseIndex,
                               const ForceDrawingPage& drawing);
LoadApplyResult ApplyTemperatureLoad(CDravDoc& doc, const TemperatureLoadPage& page, int loadCaseIndex,
                                     const ForceDrawingPage& drawing);
// Inclination 1/n and eccentricity L/n of the element's length, 0 where n is 0.
LoadApplyResult ApplyImperfection(CDravDoc& doc, const ImperfectionValues& page, int loadCaseIndex,
                                  const ForceDrawingPage& drawing);
// The trapezoidal load; with a projection the typed stretch is measured along the global axis of the
// direction and is divided by the magnitude of cos a (z) or sin a (x) of the element; GUI text 83 when that
// is below 0.001 (a global z load on a vertical element, an x load on a horizontal one).
LoadApplyResult ApplyDistributedLoad(CDravDoc& doc, const DistributedLoadValues& page, int loadCaseIndex);

// The eccentricity L/n in millimetres of an element of length L (m); nothing for n = 0.
bool EccentricityMillimetres(double length, double n, float& millimetres);
