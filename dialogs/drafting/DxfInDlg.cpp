// The DXF import options dialog.
#include "dialogs/drafting/DxfInDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButton.h"
#include "ui_DxfInDlg.h"

int DxfInSpinStep(int value, int step) {
    if (step > 0 && value < 100000)
        return value * 10;
    if (step < 0 && value > 9)
        return value / 10;
    return value;
}

DxfInDlg::DxfInDlg(QWidget* parent) : Dialog(parent), ui(std::make_unique<Ui::DxfInDlg>()) {
    ui->setupUi(this);
    connect(ui->scaleSpin, &SpinButton::stepped, this, [this](int step) { OnSpin(scale, step); });
    connect(ui->textScaleSpin, &SpinButton::stepped, this, [this](int step) { OnSpin(textScale, step); });
}

DxfInDlg::~DxfInDlg() = default;

void DxfInDlg::DoDataExchange(DataExchange& dx) {
    dx.Int(1011, scale);
    dx.MinMax(1011, scale, kDxfMinScale, kDxfMaxScale);
    dx.Int(1012, textScale);
    dx.MinMax(1012, textScale, kDxfMinScale, kDxfMaxScale);
    dx.Check(1420, colorAsThickness);
}

void DxfInDlg::OnSpin(int& field, int step) {
    if (!UpdateData(true))
        return;
    field = DxfInSpinStep(field, step);
    UpdateData(false);
}

std::optional<DxfImportOptions> AskDxfImportOptions(QWidget* parent) {
    DxfInDlg dialog(parent);
    if (dialog.DoModal() != 1)
        return std::nullopt;
    return dialog.GetOptions();
}
