// The Break tool window.
#include "dialogs/drafting/BreakDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "ui_BreakDlg.h"

void BreakDlg::SetupForm(QDialog& window) {
    Ui::BreakDlg().setupUi(&window);
}

void BreakDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        BreakSelection(*doc, GetView(), Pt(fromX, fromZ, 0), Pt(toX, toZ, 0));
}
