// EditDlg: the one-number entry dialog (template 164, "Edit"): a value under the caller's label, refused on
// OK with the standard range message while it lies outside minimum to maximum. The caller sets label, value
// and the range, runs it and reads the value after OK.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>

namespace Ui {
class EditDlg;
}

class EditDlg : public Dialog {
    Q_OBJECT
public:
    explicit EditDlg(QWidget* parent = nullptr);
    ~EditDlg() override;

    std::wstring label;
    float value = 0;
    float maximum = 1e20f;
    float minimum = -1e20f;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::EditDlg> ui;
};
