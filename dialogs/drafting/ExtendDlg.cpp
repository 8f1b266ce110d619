// The Extend / Trim tool window.
#include "dialogs/drafting/ExtendDlg.h"

#include "platform/ui/DataExchange.h"
#include "ui_ExtendDlg.h"

void ExtendDlg::SetupForm(QDialog& window) {
    Ui::ExtendDlg().setupUi(&window);
}

void ExtendDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1007, pointX);
    dx.Float(1129, pointZ);
}
