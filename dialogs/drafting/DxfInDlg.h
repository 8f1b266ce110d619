// DxfInDlg: the options of a DXF import (template 265, "DxfIn"): the unit scale and the text scale, each the
// n of 1 : n from 1 to 1000000, whose spins step through the powers of ten, and "Color = Line Thickness".
// It changes nothing itself; the import reads its options after OK.
#pragma once

#include <memory>
#include <optional>

#include "exchange/DxfImport.h"
#include "platform/ui/Dialog.h"

namespace Ui {
class DxfInDlg;
}

// A spin step of a scale field: up multiplies by 10 below 100000, down divides by 10 (whole numbers) above 9;
// otherwise the value stays.
int DxfInSpinStep(int value, int step);

class DxfInDlg : public Dialog {
    Q_OBJECT
public:
    explicit DxfInDlg(QWidget* parent = nullptr);
    ~DxfInDlg() override;

    DxfImportOptions GetOptions() const { return {scale, textScale, colorAsThickness != 0}; }

    int scale = 1000;
    int textScale = 100;
    int colorAsThickness = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // Takes the fields from the controls, steps one and shows them again; nothing when a field is refused.
    void OnSpin(int& field, int step);

    std::unique_ptr<Ui::DxfInDlg> ui;
};

// Runs the dialog modally with the default options: the options after OK, nothing after Cancel.
std::optional<DxfImportOptions> AskDxfImportOptions(QWidget* parent);
