// The Mirror tool window.
#include "dialogs/drafting/MirrorDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_MirrorDlg.h"

#include <QAbstractButton>
#include <QLineEdit>

void MirrorDlg::SetupForm(QDialog& window) {
    Ui::MirrorDlg().setupUi(&window);
}

void MirrorDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, startX);
    dx.Float(1001, startZ);
    dx.Float(1002, endX);
    dx.Float(1003, endZ);
    dx.Check(1438, deleteOld);
    dx.Check(1462, pointReflection);
}

bool MirrorDlg::OnInitDialog() {
    OnClicked(1462, [this] { OnPointReflection(); });
    const bool shown = InitControls();
    EnableEndPoint();
    return shown;
}

void MirrorDlg::OnPointReflection() {
    if (UpdateData(true)) {
        EnableEndPoint();
        UpdateData(false);
    }
}

void MirrorDlg::EnableEndPoint() {
    for (int id : {1002, 1003})
        if (auto* edit = Control<QLineEdit>(id))
            edit->setEnabled(pointReflection == 0);
}

void MirrorDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        MirrorSelection(*doc, GetView(), Pt(startX, startZ, 0), Pt(endX, endZ, 0), deleteOld == 1,
                        pointReflection == 1);
}
