// The one-number entry dialog.
#include "dialogs/drafting/EditDlg.h"

#include "platform/ui/DataExchange.h"
#include "ui_EditDlg.h"

EditDlg::EditDlg(QWidget* parent) : Dialog(parent), ui(std::make_unique<Ui::EditDlg>()) {
    ui->setupUi(this);
}

EditDlg::~EditDlg() = default;

void EditDlg::DoDataExchange(DataExchange& dx) {
    if (!dx.Saving())
        dx.Text(1113, label);
    dx.Float(1114, value);
    dx.MinMax(1114, value, minimum, maximum);
}
