// The Copy tool window.
#include "dialogs/drafting/CopyDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "ui_CopyDlg.h"

void CopyDlg::SetupForm(QDialog& window) {
    Ui::CopyDlg().setupUi(&window);
}

void CopyDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        CopySelection(*doc, GetView(), Pt(fromX, fromZ, 0), Pt(toX, toZ, 0));
}
