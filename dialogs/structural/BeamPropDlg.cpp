// The frame element page.
#include "dialogs/structural/BeamPropDlg.h"

#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiStrings.h"
#include "ui_BeamPropDlg.h"

#include <QRadioButton>

namespace {
constexpr int EndLabel = 1365;
constexpr int ModulusEdit = 1467;
constexpr int AdditionalBox = 1418;
constexpr int PositionEdits[] = {1417, 1421, 1422, 1423};
} // namespace

BeamPropDlg::BeamPropDlg() : ui(std::make_unique<Ui::BeamPropDlg>()) {
    ui->setupUi(this);
    for (int id : {1316, 1317, 1318, 1319, 1320, 1321})
        OnClicked(this, this, id, [this] { RunRules(ElementOption::None); });
    OnClicked(this, this, 1357, [this] { RunRules(ElementOption::TensionOnly); });
    OnClicked(this, this, 1358, [this] { RunRules(ElementOption::CompressionOnly); });
    OnClicked(this, this, 1359, [this] { RunRules(ElementOption::Truss); });
    OnClicked(this, this, 1360, [this] { RunRules(ElementOption::Foundation); });
    for (int id : {1362, 1363, 1364})
        OnClicked(this, this, id, [this] {
            DataExchange dx(this, true);
            dx.Radio(1362, mode);
            UpdateEndLabel();
        });
    OnClicked(this, this, AdditionalBox, [this] {
        DataExchange dx(this, true);
        dx.Check(AdditionalBox, additional);
        UpdatePositionFields();
    });
    ConnectSpin(this, this, 1201, 1200, 5, 31);
}

BeamPropDlg::~BeamPropDlg() = default;

void BeamPropDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, x1);
    dx.Float(1001, z1);
    dx.Float(1002, x2);
    dx.Float(1003, z2);
    dx.Float(ModulusEdit, modulus);
    dx.Text(1176, name);
    dx.Int(1200, points);
    dx.MinMax(1200, points, 5, 31);
    ExchangeReleases(dx);
    dx.Radio(1362, mode);
    dx.Float(PositionEdits[0], positions[0]);
    dx.Float(PositionEdits[1], positions[1]);
    dx.Float(PositionEdits[2], positions[2]);
    dx.Float(PositionEdits[3], positions[3]);
    dx.Check(AdditionalBox, additional);
    dx.Check(1360, flags.foundation);
}

void BeamPropDlg::OnInitDialog() {
    StructuralPage::OnInitDialog();
    RunRules(ElementOption::None);
    UpdateEndLabel();
    UpdatePositionFields();
}

void BeamPropDlg::ExchangeReleases(DataExchange& dx) {
    dx.Check(1320, flags.M1);
    dx.Check(1321, flags.M2);
    dx.Check(1316, flags.N1);
    dx.Check(1317, flags.N2);
    dx.Check(1318, flags.Q1);
    dx.Check(1319, flags.Q2);
    dx.Check(1358, flags.compressionOnly);
    dx.Check(1357, flags.tensionOnly);
    dx.Check(1359, flags.truss);
}

void BeamPropDlg::ExchangeFlags(bool saving) {
    DataExchange dx(this, saving);
    ExchangeReleases(dx);
    dx.Check(1360, flags.foundation);
}

// Only the flags travel here: numbers being typed stay in their fields, and a number the exchange would
// refuse cannot keep the rules from running.
void BeamPropDlg::RunRules(ElementOption option) {
    ExchangeFlags(true);
    const ReleaseEnabling e = ApplyElementRules(flags, option);
    ExchangeFlags(false);
    EnableControl(this, 1316, e.N1);
    EnableControl(this, 1317, e.N2);
    EnableControl(this, 1318, e.Q1);
    EnableControl(this, 1319, e.Q2);
    EnableControl(this, 1320, e.M1);
    EnableControl(this, 1321, e.M2);
    EnableControl(this, 1358, e.compressionOnly);
    EnableControl(this, 1357, e.tensionOnly);
    EnableControl(this, 1359, e.truss);
    EnableControl(this, ModulusEdit, e.modulus);
    if (e.modulusCleared) {
        modulus = 0;
        SetNumberText(this, ModulusEdit, modulus);
    }
}

void BeamPropDlg::UpdateEndLabel() {
    const std::wstring text = GuiText(mode == 2 ? 38 : 37);
    if (!text.empty())
        SetControlText(this, EndLabel, text);
}

void BeamPropDlg::UpdatePositionFields() {
    for (int id : PositionEdits)
        EnableControl(this, id, additional != 0);
}

ElementPage BeamPropDlg::GetValues() const {
    ElementPage v;
    v.name = name;
    v.startX = x1;
    v.startY = z1;
    v.endX = x2;
    v.endY = z2;
    v.inputMode = mode;
    v.releaseN1 = flags.N1 != 0;
    v.releaseN2 = flags.N2 != 0;
    v.releaseQ1 = flags.Q1 != 0;
    v.releaseQ2 = flags.Q2 != 0;
    v.releaseM1 = flags.M1 != 0;
    v.releaseM2 = flags.M2 != 0;
    v.truss = flags.truss != 0;
    v.tensionOnly = flags.tensionOnly != 0;
    v.compressionOnly = flags.compressionOnly != 0;
    v.resultPoints = points;
    v.additionalResults = additional != 0;
    v.offsets = positions;
    v.elasticFoundation = flags.foundation != 0;
    v.foundationModulus = modulus;
    return v;
}

void BeamPropDlg::SetValues(const ElementPage& v) {
    name = v.name;
    x1 = v.startX;
    z1 = v.startY;
    x2 = v.endX;
    z2 = v.endY;
    mode = v.inputMode;
    flags.N1 = v.releaseN1;
    flags.N2 = v.releaseN2;
    flags.Q1 = v.releaseQ1;
    flags.Q2 = v.releaseQ2;
    flags.M1 = v.releaseM1;
    flags.M2 = v.releaseM2;
    flags.truss = v.truss;
    flags.tensionOnly = v.tensionOnly;
    flags.compressionOnly = v.compressionOnly;
    points = v.resultPoints;
    additional = v.additionalResults;
    positions = v.offsets;
    flags.foundation = v.elasticFoundation;
    modulus = v.foundationModulus;
}

void BeamPropDlg::Edit(ElementPage& values) {
    edited = &values;
    SetValues(values);
}

void BeamPropDlg::OnOK() {
    if (edited)
        *edited = GetValues();
}
