// AnalysisSettingsDlg: the dialog "Analysis Settings" (template 240) of the analysis options: first or
// second order, shear deformations, self-weight, the truss-node rule, the node snap distance (m), the
// diagram points per element, the displacement (m) and rotation (rad) limits at which the analysis stops,
// and the matrix check. Its opener, "&Analysis..." (32893), fills it from the model and writes it back after
// OK; "&Default" sets the defaults in the dialog only.
#pragma once

#include "platform/ui/Dialog.h"

class AnalysisSettingsDlg : public Dialog {
    Q_OBJECT
public:
    explicit AnalysisSettingsDlg(QWidget* parent = nullptr);

    void OnDefault();

    // A new dialog holds the defaults but neglect shear and snap; the opener sets every member.
    int secondOrder = 0;          // 1370
    int neglectShear = 0;         // 1312
    int selfWeight = 0;           // 1358
    int trussNodes = 1;           // 1359
    float snapDistance = 0.0f;    // 1368, m, 0.0001 to 1
    int diagramPoints = 11;       // 1228, 5 to 31
    float maxDisplacement = 0.1f; // 1465, m
    float maxRotation = 0.1f;     // 1466, rad
    int matrixChecks = 1;         // 1462

protected:
    void DoDataExchange(DataExchange& dx) override;
};
