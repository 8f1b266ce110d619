// The two-number entry dialog.
#include "dialogs/drafting/EPointDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_EPointDlg.h"

#include <QLabel>

EPointDlg::EPointDlg(QWidget* parent) : Dialog(parent), ui(std::make_unique<Ui::EPointDlg>()) {
    ui->setupUi(this);
}

EPointDlg::~EPointDlg() = default;

void EPointDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1004, x);
    dx.Float(1005, z);
}

bool EPointDlg::OnInitDialog() {
    if (!Dialog::OnInitDialog())
        return false;
    setWindowTitle(QString::fromStdWString(caption));
    if (auto* prompt = FindControlAs<QLabel>(this, 1220))
        prompt->setText(QString::fromStdWString(label));
    return true;
}

void EPointDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (accept && !accept(x, z))
        return;
    Dialog::OnOK();
}
