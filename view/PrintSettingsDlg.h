// The page setup dialog (template 160 "Page Setup (mm)") over a page layout: margins, scale, origin, title
// block, header and footer, with a picture of the page. Margins, distances, the origin and the title block
// are written into the layout as soon as they are left or chosen; OK writes everything (the caller, with
// ApplyPageSetup).
#pragma once

#include "platform/ui/Dialog.h"
#include "view/PageSetup.h"

#include <memory>

class QPainter;

namespace Ui {
class PrintSettingsDlg;
}

class PrintSettingsDlg : public Dialog {
    Q_OBJECT
public:
    explicit PrintSettingsDlg(PageSettings& layout, QWidget* parent = nullptr);
    ~PrintSettingsDlg() override;

    // Draws the page picture into control 1478 (on every paint of the control).
    void DrawPagePreview(QPainter& painter);

    PageSetupValues values;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The flags and radio of the dialog, read without any message.
    void ReadFlags();
    // A number edit left by the focus: its value when it reads as a number, then written at once.
    void OnEditLeft(int id);
    void OnHeaderOrFooter();
    void OnTitleBlock();
    void OnScaleSpin(int delta);
    void OnOriginSpin(int id, int delta);
    void OnFit();
    void OnCenter();
    void OnDefault();
    void SetTextEditsReadOnly();
    void ShowAndRedraw();

    PageSettings& layout_;
    std::unique_ptr<Ui::PrintSettingsDlg> ui_;
};
