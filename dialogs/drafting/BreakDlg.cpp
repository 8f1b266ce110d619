// The Break tool window.
#include "dialogs/drafting/BreakDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_BreakDlg.h"

void BreakDlg::SetupForm(QDialog& window) {
    Ui::BreakDlg().setupUi(&window);
}

void BreakDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, fromX);
    dx.Float(1001, fromZ);
    dx.Float(1002, toX);
    dx.Float(1003, toZ);
}

void BreakDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        BreakSelection(*doc, GetView(), Pt(fromX, fromZ, 0), Pt(toX, toZ, 0));
}
