// The one-text edit dialog.
#include "dialogs/structural/EditTextDlg.h"

#include "platform/ui/DataExchange.h"
#include "ui_EditTextDlg.h"

EditTextDlg::EditTextDlg(QWidget* parent) : Dialog(parent), ui(std::make_unique<Ui::EditTextDlg>()) {
    ui->setupUi(this);
}

EditTextDlg::~EditTextDlg() = default;

void EditTextDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(1224, text);
}

bool EditTextDlg::OnInitDialog() {
    const bool shown = Dialog::OnInitDialog();
    setWindowTitle(QString::fromStdWString(caption));
    return shown;
}

bool RunEditText(std::wstring& text, const std::wstring& caption, QWidget* parent) {
    EditTextDlg dialog(parent);
    dialog.text = text;
    dialog.caption = caption;
    if (dialog.DoModal() != 1)
        return false;
    text = dialog.text;
    return true;
}
