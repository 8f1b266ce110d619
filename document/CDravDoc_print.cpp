// CDravDoc: the default printer's page and resolution in the page layout, and the diagram scale of every
// diagram at once.
#include "document/CDravDoc.h"

#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"

#include <typeinfo>

// Both functions check their inputs before they change anything, so a missing printer source, a
// resolution of zero or a scale that is not positive leaves the document as it was. Page sizes go
// into the page settings in metres, and diagrams are rescaled relative to the shared DiagramScale.
void CDravDoc::UpdatePrinterMetrics() {
    if (!printerSource)
        return;
    const std::optional<PrinterCaps> caps = printerSource();
    if (!caps || caps->logPixelsX <= 0 || caps->logPixelsY <= 0)
        return;
    // Dots per inch become dots per metre: at 600 dpi, 4960 dots give about 0.21 m.
    const double ux = caps->logPixelsX / 0.0254;
    const double uy = caps->logPixelsY / 0.0254;
    pageSettings.pageWidth = caps->physicalWidth / ux;
    pageSettings.pageHeight = caps->physicalHeight / uy;
    pageSettings.unitsPerMetreX = ux;
    pageSettings.unitsPerMetreY = uy;
    pageSettings.offsetX = caps->physicalOffsetX / ux;
    pageSettings.offsetY = caps->physicalOffsetY / uy;
}

void CDravDoc::ScaleGraphs(double value) {
    const double s = value / 100000.0;
    if (!(s > 0.0) || !(DraftingSettings::DiagramScale > 0.0))
        return;
    // With DiagramScale at 0.001, a value of 200 gives s = 0.002 and doubles each graph's own
    // scale.
    const double factor = s / DraftingSettings::DiagramScale;
    for (int i = objects.GetCount() - 1; i >= 0; --i) {
        DrawObj* object = objects.GetAt(i);
        if (typeid(*object) == typeid(DrawGraph))
            static_cast<DrawGraph*>(object)->scale *= factor;
    }
    DraftingSettings::DiagramScale = s;
    UpdateAllViews(nullptr);
}
