// The drawing scale dialog.
#include "dialogs/drafting/EditScaleDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "ui_EditScaleDlg.h"

#include <QLineEdit>

EditScaleDlg::EditScaleDlg(QWidget* parent) : Dialog(parent) {
    Ui::EditScaleDlg().setupUi(this);
    if (auto* spin = FindControlAs<SpinButton>(this, 1122))
        spin->SetBuddy(FindControlAs<QLineEdit>(this, 1121), 1, 999);
}

void EditScaleDlg::DoDataExchange(DataExchange& dx) {
    dx.Int(1121, denominator);
    dx.MinMax(1121, denominator, 1, 10000000);
}
