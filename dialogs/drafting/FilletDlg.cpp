// The Fillet tool window.
#include "dialogs/drafting/FilletDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_FilletDlg.h"

#include <cfloat>

void FilletDlg::SetupForm(QDialog& window) {
    Ui::FilletDlg().setupUi(&window);
}

void FilletDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1176, radius);
    dx.MinMax(1176, radius, 0.0, FLT_MAX);
}

void FilletDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        FilletPicked(*doc, GetView(), radius);
}
