// The structural drawing settings as the page "Drawing" shows them (sizes in mm, the diagram scale in mm per
// 100 units) and their apply operation over the program-wide settings (graphics/StructureDrawSettings.h,
// drafting/DraftingSettings.h, the kN flag of core/Globals.h) and the document.
#pragma once

#include <functional>

class CDravDoc;

struct DrawSettingValues {
    int elementNames = 0, nodeNames = 0, underlined = 0;
    int hingeSizeMm = 0;
    double deflectionScale = 0;
    int forceValue = 0;
    int forceSizeMm = 0;
    int decimals = 0;
    double diagramScale = 0; // mm per 100 units: graph size x 1e5
    int annotationMode = 0;  // 0 at specific points, 1 at all points, 2 none
    int forceDistanceMm = 0;
    int materials = 0, sections = 0, offset = 0, newtons = 0, hatched = 0;
};

// The page's values from the program-wide settings.
DrawSettingValues DrawSettingValuesFromSettings();

// What an apply changed besides the settings.
struct DrawSettingOutcome {
    bool applied = false;
    bool forceUnitChanged = false;
    bool precisionChanged = false;
};
// Stores the values when the page was changed; with a document also the diagram scale
// (CDravDoc::ScaleGraphs), the decimal places (0 to 9), the results and the result display after a change of
// the force unit, the modified flag, a full redraw and the main frame's scale lists.
DrawSettingOutcome ApplyDrawSettings(const DrawSettingValues& values, bool changed, CDravDoc* doc);

// The main frame's refill of its diagram-scale and deflection-scale lists, run after an apply with a
// document; the main frame installs it while it exists (empty: no main frame).
void SetScaleListsRefresher(std::function<void()> refresh);
