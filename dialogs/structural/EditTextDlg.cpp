// The one-text edit dialog.
#include "dialogs/structural/EditTextDlg.h"

#include "core/TextStream.h"
#include "platform/ui/DataExchange.h"
#include "ui_EditTextDlg.h"

EditTextDlg::EditTextDlg(QWidget* parent) : Dialog(parent), ui(std::make_unique<Ui::EditTextDlg>()) {
    ui->setupUi(this);
}

EditTextDlg::~EditTextDlg() = default;

void EditTextDlg::DoDataExchange(DataExchange& dx) {
    // The texts it edits are kept on a line of their own in the document file.
    dx.Text(1224, text);
    dx.MaxChars(1224, text, static_cast<int>(MaxLineTextUnits));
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
