// The line thickness sliders.
#include "dialogs/drafting/ThickDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_ThickDlg.h"
#include "ui_ThickDlg2.h"

#include <QSlider>

ThicknessSliderDlg::ThicknessSliderDlg(int maximum, QWidget* parent) : Dialog(parent), maximum(maximum) {}

bool ThicknessSliderDlg::OnInitDialog() {
    const bool shown = Dialog::OnInitDialog();
    if (auto* slider = FindControlAs<QSlider>(this, 1018)) {
        slider->setRange(1, maximum);
        slider->setValue(thickness);
    }
    return shown;
}

void ThicknessSliderDlg::DoDataExchange(DataExchange& dx) {
    if (auto* slider = FindControlAs<QSlider>(this, 1018)) {
        if (dx.Saving())
            thickness = slider->value();
        else
            slider->setValue(thickness);
    }
}

ThickDlg2::ThickDlg2(QWidget* parent) : ThicknessSliderDlg(5, parent) {
    Ui::ThickDlg2().setupUi(this);
}

ThickDlg::ThickDlg(QWidget* parent) : ThicknessSliderDlg(6, parent) {
    Ui::ThickDlg().setupUi(this);
}
