// The Chamfer tool window.
#include "dialogs/drafting/ChamferDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_ChamferDlg.h"

#include <cfloat>

void ChamferDlg::SetupForm(QDialog& window) {
    Ui::ChamferDlg().setupUi(&window);
}

void ChamferDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1176, firstDistance);
    dx.MinMax(1176, firstDistance, 0.0, FLT_MAX);
    dx.Float(1177, secondDistance);
    dx.MinMax(1177, secondDistance, 0.0, FLT_MAX);
}

void ChamferDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        ChamferPicked(*doc, GetView(), firstDistance, secondDistance);
}
