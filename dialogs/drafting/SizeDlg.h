// SizeDlg: the sizes dialog (template 196, "Sizes [mm]"): the program's point marker size in whole
// millimetres and the document's line-type factor; "&Default" sets the point size back to 2 mm at once.
#pragma once

#include "platform/ui/Dialog.h"

class CDravDoc;

class SizeDlg : public Dialog {
    Q_OBJECT
public:
    // programPointSize: the program's point size in metres, which "&Default" sets; not owned, may be null.
    explicit SizeDlg(double* programPointSize = nullptr, QWidget* parent = nullptr);

    void OnDefault();

    int pointSize = 0; // millimetres, 1 to 100
    float factor = 0;  // line-type factor, 0.0001 to 10000

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    double* programPointSize;
};

// The Sizes command (32845): the point size (metres, × 1000 truncated) and the document's line-type scale go
// in; after OK the point size ÷ 1000 and the factor come back and the views redraw.
bool RunSizesCommand(CDravDoc& doc, double& pointSize, QWidget* parent);
