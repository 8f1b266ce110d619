// The rules of the drawing and view settings dialogs as plain functions: which drawing size is taken, which
// controls of the view settings are enabled, and the print scale that fitting the page gives.
#pragma once

class CDravDoc;

// The document's minimum drawing size takes an upper-right corner only with both coordinates above 0.
bool IsAcceptedDrawingSize(float x, float z);

// The view settings' controls enabled by their check boxes.
struct ViewSettingsEnabling {
    bool gcsColour;    // "GCS Color..." with the GCS icon
    bool ucsColour;    // "UCS Color..." with the UCS icon
    bool gridControls; // the grid's colour, spacing and "Rays" with the grid
    bool crossSize;    // the cross size with the grid drawn as crosses
    bool snapSpacing;  // the snap spacing with snap
};
ViewSettingsEnabling ViewSettingsEnablingOf(bool gcsIcon, bool ucsIcon, bool grid, bool rays, bool snap);

// Fits the document's page to the drawing (origin at (0, 0), the smallest standard scale that fits), centres
// the drawing, and gives the fitted scale n of 1 : n, truncated.
int FitPrintScale(CDravDoc& doc);
