// The line thickness sliders: ThickDlg2 (template 152, "Line Thickness") chooses a thickness class 1 to 5
// for the layer manager; ThickDlg (template 136, "Current Line Thickness") offers 1 to 6, where 6 stands for
// "by layer", for the view's Line Thickness command.
#pragma once

#include "platform/ui/Dialog.h"

// The slider 1018 from 1 to maximum and its position.
class ThicknessSliderDlg : public Dialog {
    Q_OBJECT
public:
    int thickness = 0; // slider position

protected:
    ThicknessSliderDlg(int maximum, QWidget* parent);
    // After the class library's initialisation: the slider's range, then its position from the member.
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    int maximum;
};

class ThickDlg2 : public ThicknessSliderDlg {
    Q_OBJECT
public:
    explicit ThickDlg2(QWidget* parent = nullptr);
};

class ThickDlg : public ThicknessSliderDlg {
    Q_OBJECT
public:
    explicit ThickDlg(QWidget* parent = nullptr);
};
