// The Move tool window.
#include "dialogs/drafting/MoveDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_MoveDlg.h"

void MoveDlg::SetupForm(QDialog& window) {
    Ui::MoveDlg().setupUi(&window);
}

void MoveDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, fromX);
    dx.Float(1001, fromZ);
    dx.Float(1002, toX);
    dx.Float(1003, toZ);
}

void MoveDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        MoveSelection(*doc, GetView(), Pt(fromX, fromZ, 0), Pt(toX, toZ, 0));
}
