// The design settings dialog.
#include "dialogs/structural/DesignSettings.h"

#include "document/CDravDoc.h"
#include "core/Globals.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_DesignSettings.h"

#include <QAbstractButton>
#include <QLabel>

namespace {
// A factor field and the setting it edits.
struct FactorField {
    int id;
    float DesignSettings::*member;
    double DesignFactorSettings::*setting;
    float minimum;
    float maximum;
};
constexpr FactorField FactorFields[] = {
    {1426, &DesignSettings::gammaG_sup, &DesignFactorSettings::gammaG_sup, 0.1f, 3.0f},
    {1439, &DesignSettings::gammaG_inf, &DesignFactorSettings::gammaG_inf, 0.1f, 3.0f},
    {1428, &DesignSettings::G_sup, &DesignFactorSettings::G_sup, 0.1f, 3.0f},
    {1429, &DesignSettings::G_inf, &DesignFactorSettings::G_inf, 0.1f, 3.0f},
    {1427, &DesignSettings::Q, &DesignFactorSettings::Q, 0.1f, 3.0f},
    {1438, &DesignSettings::psi0, &DesignFactorSettings::psi0, 0.0f, 1.0f},
    {1431, &DesignSettings::W, &DesignFactorSettings::W, 0.1f, 3.0f},
    {1351, &DesignSettings::S, &DesignFactorSettings::S, 0.1f, 3.0f},
    {1352, &DesignSettings::T, &DesignFactorSettings::T, 0.1f, 3.0f},
    {1353, &DesignSettings::Settl, &DesignFactorSettings::Settl, 0.1f, 3.0f},
    {1432, &DesignSettings::A, &DesignFactorSettings::A, 0.1f, 3.0f},
    {1433, &DesignSettings::O, &DesignFactorSettings::O, 0.1f, 3.0f},
    {1436, &DesignSettings::kmod_G, &DesignFactorSettings::kmod_G, 0.1f, 3.0f},
    {1437, &DesignSettings::kmod_Q, &DesignFactorSettings::kmod_Q, 0.1f, 3.0f},
    {1440, &DesignSettings::kmod_S, &DesignFactorSettings::kmod_S, 0.1f, 3.0f},
    {1435, &DesignSettings::gammaMt, &DesignFactorSettings::gammaMt, 0.1f, 3.0f},
    {1434, &DesignSettings::gammaMs, &DesignFactorSettings::gammaMs, 0.1f, 3.0f},
    {1430, &DesignSettings::psi2, &DesignFactorSettings::psi2, 0.0f, 1.0f},
};
} // namespace

DesignSettings::DesignSettings(QWidget* parent) : Dialog(parent) {
    Ui::DesignSettings().setupUi(this);
    if (auto* defaults = FindControlAs<QAbstractButton>(this, 1398))
        connect(defaults, &QAbstractButton::clicked, this, [this] { OnDefault(); });
    if (auto* save = FindControlAs<QAbstractButton>(this, 1399))
        connect(save, &QAbstractButton::clicked, this, [this] { OnSaveAsDefault(); });
}

void DesignSettings::DoDataExchange(DataExchange& dx) {
    dx.Radio(1474, envelopeIndex);
    dx.Check(1462, staticEquilibrium);
    for (const FactorField& f : FactorFields) {
        dx.Float(f.id, this->*f.member);
        dx.MinMaxFloat(f.id, this->*f.member, f.minimum, f.maximum);
    }
    dx.Radio(1472, steelIndex);
    dx.Radio(1470, codeIndex);
    dx.Check(1463, partialFixityReinforcement);
    dx.Check(1464, minimumReinforcement);
}

bool DesignSettings::OnInitDialog() {
    for (int id : {1430, 1476})
        if (QWidget* control = FindControl(this, id))
            control->hide();
    return Dialog::OnInitDialog();
}

void DesignSettings::Fill(const ProgramSettings& settings) {
    for (const FactorField& f : FactorFields)
        this->*f.member = static_cast<float>(settings.Factors.*f.setting);
    envelopeIndex = settings.Factors.LCEnvelopes ? 1 : 0;
    staticEquilibrium = settings.Factors.StaticEquilibrium ? 1 : 0;
    steelIndex = settings.EE ? 0 : 1;
    codeIndex = settings.Eurocode ? 0 : 1;
    partialFixityReinforcement = settings.RC.RCFixity ? 1 : 0;
    minimumReinforcement = settings.RC.MinAs ? 1 : 0;
}

void DesignSettings::Store(ProgramSettings& settings) const {
    for (const FactorField& f : FactorFields) {
        double& setting = settings.Factors.*f.setting;
        if (this->*f.member != static_cast<float>(setting))
            setting = this->*f.member;
    }
    settings.Factors.LCEnvelopes = envelopeIndex == 1;
    settings.Factors.StaticEquilibrium = staticEquilibrium != 0;
    settings.EE = steelIndex == 0;
    settings.Eurocode = codeIndex == 0;
    settings.RC.RCFixity = partialFixityReinforcement != 0;
    settings.RC.MinAs = minimumReinforcement != 0;
}

void DesignSettings::OnDefault() {
    if (!document)
        return;
    document->model.ReadDesignDefaults();
    Fill(Globals);
    envelopeIndex = 1;
    UpdateData(false);
}

void DesignSettings::OnSaveAsDefault() {
    if (!document || !UpdateData(true))
        return;
    Store(Globals);
    document->model.WriteDesignDefaults();
}
