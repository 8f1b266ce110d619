// DevelopmentDlg: the dialog "Development" (template 287) over the document's development record: the chain
// of frame elements, the result kinds drawn, the load case or combination ("Min", "Max", "MinMax" for the
// envelopes), the distances between the diagrams, and the program's diagram scale and decimal places.
// "Development..." (288) runs it; OK stores the record, rescales the diagrams already drawn and marks the
// document modified.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CDravDoc;

class DevelopmentDlg : public Dialog {
    Q_OBJECT
public:
    explicit DevelopmentDlg(CDravDoc* document, QWidget* parent = nullptr);

    void OnAdd();
    void OnRemove();
    void OnDefault();

    std::wstring chosenElement;    // 1449
    std::wstring chosenChainEntry; // 1451
    std::wstring loadCase;         // 1222
    int N = 1, V = 1, M = 1;       // 1452, 1453, 1454
    int dx = 0, dz = 0, dyy = 0;   // 1456, 1458, 1459
    int SigAs = 0;                 // 1455
    int TauAsw = 0;                // 1457
    double diagramScale = 10.0;    // 1177, mm per 100 units
    int decimalPlaces = 2;         // 1273, 0 to 9
    float vertDist = 3.0f;         // 1176, m
    float horDist = 0.5f;          // 1178, m

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CDravDoc* document; // not owned
};
