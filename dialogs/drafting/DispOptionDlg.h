// DispOptionDlg: the view settings dialog (template 140, "View Settings"): coordinate-system icons, grid,
// snap, grips, selection distance, print scale, zoom adjustment, circle vertices and five colours with their
// swatches. The view fills the fields before it runs the dialog and takes them back after OK; the dialog
// itself changes only the document's page layout, through "Fit". Colours are Windows RGB values; spacings
// metres, sizes and distances pixels.
#pragma once

#include "platform/ui/Dialog.h"

class CDravDoc;

class DispOptionDlg : public Dialog {
    Q_OBJECT
public:
    // doc: the document whose page "Fit" fits; not owned, may be null.
    explicit DispOptionDlg(CDravDoc* doc, QWidget* parent = nullptr);

    // A click on a check box (1021, 1022, 1023, 1193, 1024): the fields read, the controls the boxes govern
    // enabled while they are on.
    void OnCheckBox();
    // "&Default": every field but the zoom adjustment back to the program's defaults.
    void OnDefault();
    // "Fit": the document's page fitted to the drawing and centred at once; the field shows the fitted scale.
    void OnFit();

    int gcsIcon = 1, ucsIcon = 1;
    int gridOn = 1, rays = 0;
    float gridX = 1.0f, gridZ = 1.0f;
    int crossSize = 3; // 0 to 99
    int snapOn = 0;
    float snapX = 1.0f, snapZ = 1.0f;
    int gripSnap = 0;
    int gripSize = 6;             // 1 to 10
    float selectDistance = 16.0f; // pixels
    int printScale = 100;         // 1 to 1000000
    float zoomAdjustment = 0.0f;  // 0.01 to 10
    int circleVertices = 64;      // 8 to 1024
    int gridColour = 0, gcsColour = 0, ucsColour = 0, gripColour = 0;
    int viewColour = 0xffffff;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every enabling rule by the check boxes' fields.
    void EnableControls();
    void PickColour(int& colour);
    // The colour a swatch shows; -1 for a control that is no swatch.
    int SwatchColour(int id) const;

    CDravDoc* document; // not owned
};
