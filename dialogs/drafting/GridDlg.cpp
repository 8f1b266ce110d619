// The grid and snap dialog.
#include "dialogs/drafting/GridDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "ui_GridDlg.h"

#include <QLineEdit>

GridDlg::GridDlg(QWidget* parent) : Dialog(parent) {
    Ui::GridDlg().setupUi(this);
    if (auto* spin = FindControlAs<SpinButton>(this, 1065))
        spin->SetBuddy(FindControlAs<QLineEdit>(this, 1066), 1, 10);
}

void GridDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1025, gridX);
    dx.Float(1026, gridZ);
    dx.Float(1027, snapX);
    dx.Float(1029, snapZ);
    dx.Int(1066, gripSize);
    dx.MinMax(1066, gripSize, 1, 10);
    dx.Float(1162, selectDistance);
}
