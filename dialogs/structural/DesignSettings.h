// DesignSettings: the dialog "Design Settings" (template 332) of the program's design settings: how the
// envelopes are formed, the static equilibrium check, the partial safety factors of the actions, the
// combination factors ψ0 and ψ2 (ψ2 kept hidden but passed through), the timber factors kmod and γMt, the
// steel method with γMs, the design code and two reinforced-concrete options. Its opener, "&Design..."
// (32894), fills it from the settings and stores it after OK; "&Default" reads the design defaults file and
// "Save as Default" writes it, both changing the settings at once.
#pragma once

#include "platform/ui/Dialog.h"

class CDravDoc;
struct ProgramSettings;

class DesignSettings : public Dialog {
    Q_OBJECT
public:
    explicit DesignSettings(QWidget* parent = nullptr);

    // Every member from the settings: code 0 with Eurocode, steel 0 with elastic-elastic, envelopes 1 from
    // the load cases.
    void Fill(const ProgramSettings& settings);
    // Every member into the settings; a factor that still shows its setting keeps it exactly.
    void Store(ProgramSettings& settings) const;
    // "&Default": the defaults file into the settings, the dialog from them with the envelopes from the
    // load cases. "Save as Default": the fields into the settings, the settings into the file. Neither does
    // anything without a document; a refused field stops the save.
    void OnDefault();
    void OnSaveAsDefault();

    CDravDoc* document = nullptr; // not owned

    int envelopeIndex = 0; // 1474 / 1475
    int staticEquilibrium = 0;
    float gammaG_sup = 1.35f;
    float gammaG_inf = 1.0f;
    float G_sup = 1.1f;
    float G_inf = 0.9f;
    float Q = 1.5f;
    float psi0 = 0.9f;
    float W = 1.5f;
    float S = 1.5f;
    float T = 1.5f;
    float Settl = 1.5f;
    float A = 1.0f;
    float O = 1.0f;
    float kmod_G = 0.6f;
    float kmod_Q = 0.8f;
    float kmod_S = 0.9f;
    float gammaMt = 1.3f;
    int steelIndex = 0; // 1472 "Elastic-Elastic" / 1473 "Elastic-Plastic"
    int codeIndex = 0;  // 1470 "Eurocode" / 1471 "DIN"
    float gammaMs = 1.1f;
    float psi2 = 0.3f; // 1430, hidden
    int partialFixityReinforcement = 1;
    int minimumReinforcement = 1;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
};
