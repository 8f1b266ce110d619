// The Offset tool window.
#include "dialogs/drafting/OffsetDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_OffsetDlg.h"

void OffsetDlg::SetupForm(QDialog& window) {
    Ui::OffsetDlg().setupUi(&window);
}

void OffsetDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1159, distance);
    dx.Float(1004, sideX);
    dx.Float(1005, sideZ);
}

void OffsetDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        OffsetSelection(*doc, GetView(), distance, Pt(sideX, sideZ, 0));
}
