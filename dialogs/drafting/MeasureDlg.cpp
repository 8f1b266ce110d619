// The Measure tool window.
#include "dialogs/drafting/MeasureDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_MeasureDlg.h"

void MeasureDlg::SetupForm(QDialog& window) {
    Ui::MeasureDlg().setupUi(&window);
}

void MeasureDlg::DoDataExchange(DataExchange& x) {
    PointPairDlg::DoDataExchange(x);
    x.Float(1159, distance);
    x.Float(1160, dx);
    x.Float(1161, dz);
    x.Float(1006, angle);
    x.Float(1163, sum);
}

bool MeasureDlg::OnInitDialog() {
    OnClicked(1164, [this] { OnAddToSum(); });
    OnClicked(1165, [this] { OnClearSum(); });
    return InitControls();
}

void MeasureDlg::OnApply() {
    if (!UpdateData(true))
        return;
    const Measurement m = Measure(fromX, fromZ, toX, toZ);
    dx = m.dx;
    dz = m.dz;
    distance = m.distance;
    angle = m.angle;
    UpdateData(false);
}

void MeasureDlg::OnAddToSum() {
    sum += distance;
    ShowSum();
}

void MeasureDlg::OnClearSum() {
    sum = 0;
    ShowSum();
}

void MeasureDlg::ShowSum() {
    if (!Form())
        return;
    DataExchange x(Form(), false);
    x.Float(1163, sum);
}
