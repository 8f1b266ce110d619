// The Scale tool window.
#include "dialogs/drafting/ScaleDlg.h"

#include "dialogs/drafting/EditCommands.h"
#include "platform/ui/DataExchange.h"
#include "ui_ScaleDlg.h"

void ScaleDlg::SetupForm(QDialog& window) {
    Ui::ScaleDlg().setupUi(&window);
}

void ScaleDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1011, factor);
    dx.Float(1009, baseX);
    dx.Float(1010, baseZ);
}

void ScaleDlg::OnApply() {
    if (CDravDoc* doc = ReadValues())
        ScaleSelection(*doc, GetView(), Pt(baseX, baseZ, 0), factor);
}
