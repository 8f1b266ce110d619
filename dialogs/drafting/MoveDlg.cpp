// The Move tool window.
#include "dialogs/drafting/MoveDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "ui_MoveDlg.h"

void MoveDlg::SetupForm(QDialog& window) {
    Ui::MoveDlg().setupUi(&window);
}

void MoveDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        MoveSelection(*doc, GetView(), Pt(fromX, fromZ, 0), Pt(toX, toZ, 0));
}
