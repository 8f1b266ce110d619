// The Array tool window.
#include "dialogs/drafting/ArrayDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButton.h"
#include "ui_ArrayDlg.h"

#include <QLineEdit>

void ArrayDlg::SetupForm(QDialog& window) {
    Ui::ArrayDlg().setupUi(&window);
}

void ArrayDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio(1440, mode);
    dx.Int(1177, columns);
    dx.MinMax(1177, columns, 1, 100);
    dx.Int(1176, rows);
    dx.MinMax(1176, rows, 1, 100);
    dx.Float(1002, columnDistance);
    dx.Float(1443, rowDistance);
    dx.Float(1004, centreX);
    dx.Float(1005, centreZ);
    dx.Float(1007, angle);
    dx.Int(1179, number);
    dx.MinMax(1179, number, 1, 100);
}

bool ArrayDlg::OnInitDialog() {
    OnClicked(1440, [this] { OnRectangular(); });
    OnClicked(1444, [this] { OnPolar(); });
    for (auto [spin, edit] : {std::pair{1441, 1177}, {1442, 1176}, {1445, 1179}})
        if (auto* button = Control<SpinButton>(spin))
            button->SetBuddy(Control<QLineEdit>(edit), 1, 100);
    const bool shown = InitControls();
    EnableModeControls();
    return shown;
}

void ArrayDlg::SetMode(int newMode) {
    const bool read = UpdateData(true);
    mode = newMode;
    if (read)
        UpdateData(false);
    EnableModeControls();
}

void ArrayDlg::EnableModeControls() {
    const int rectangular[] = {1177, 1176, 1002, 1443};
    const int polar[] = {1004, 1005, 1007, 1179};
    for (int id : rectangular)
        if (!Control<QLineEdit>(id))
            return;
    for (int id : polar)
        if (!Control<QLineEdit>(id))
            return;
    for (int id : rectangular)
        Control<QLineEdit>(id)->setEnabled(mode == 0);
    for (int id : polar)
        Control<QLineEdit>(id)->setEnabled(mode == 1);
}

ArraySettings ArrayDlg::Settings() const {
    ArraySettings s;
    s.mode = mode;
    s.columns = columns;
    s.rows = rows;
    s.columnDistance = columnDistance;
    s.rowDistance = rowDistance;
    s.centre = Pt(centreX, centreZ, 0);
    s.angle = angle;
    s.number = number;
    return s;
}

void ArrayDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        ArraySelection(*doc, GetView(), Settings());
}
