// The Rotate tool window.
#include "dialogs/drafting/RotationDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_RotationDlg.h"

void RotationDlg::SetupForm(QDialog& window) {
    Ui::RotationDlg().setupUi(&window);
}

void RotationDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1006, angle);
    dx.Float(1009, baseX);
    dx.Float(1010, baseZ);
}

void RotationDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        RotateSelection(*doc, GetView(), Pt(baseX, baseZ, 0), angle);
}
