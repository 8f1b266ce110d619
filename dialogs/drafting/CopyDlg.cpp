// The Copy tool window.
#include "dialogs/drafting/CopyDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_CopyDlg.h"

void CopyDlg::SetupForm(QDialog& window) {
    Ui::CopyDlg().setupUi(&window);
}

void CopyDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, fromX);
    dx.Float(1001, fromZ);
    dx.Float(1002, toX);
    dx.Float(1003, toZ);
}

void CopyDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        CopySelection(*doc, GetView(), Pt(fromX, fromZ, 0), Pt(toX, toZ, 0));
}
