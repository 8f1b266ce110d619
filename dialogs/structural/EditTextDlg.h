// EditTextDlg: the small dialog (template 213, "Edit") that edits one text, the comment of a load case or of
// a load combination. The opener sets text and caption, runs it and reads the text after OK.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>

namespace Ui {
class EditTextDlg;
}

class EditTextDlg : public Dialog {
    Q_OBJECT
public:
    explicit EditTextDlg(QWidget* parent = nullptr);
    ~EditTextDlg() override;

    std::wstring text;
    std::wstring caption = L"Edit";

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::EditTextDlg> ui;
};

// Runs the dialog over text under the caption; true after OK, text then holding what was typed.
bool RunEditText(std::wstring& text, const std::wstring& caption, QWidget* parent);
