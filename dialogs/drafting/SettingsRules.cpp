// The rules of the settings dialogs.
#include "dialogs/drafting/SettingsRules.h"

#include "document/CDravDoc.h"

bool IsAcceptedDrawingSize(float x, float z) {
    return x > 0 && z > 0;
}

ViewSettingsEnabling ViewSettingsEnablingOf(bool gcsIcon, bool ucsIcon, bool grid, bool rays, bool snap) {
    return {gcsIcon, ucsIcon, grid, grid && !rays, snap};
}

int FitPrintScale(CDravDoc& doc) {
    doc.pageSettings.FitToPage(doc);
    doc.pageSettings.CenterDrawing(doc);
    return static_cast<int>(doc.pageSettings.GetPrintScale());
}
