// EditScaleDlg: the drawing scale dialog (template 182, "Scale"): the denominator n of the scale 1 : n, 1 to
// 10,000,000 when typed; its spin arrows step within 1 to 999.
#pragma once

#include "platform/ui/Dialog.h"

class EditScaleDlg : public Dialog {
    Q_OBJECT
public:
    explicit EditScaleDlg(QWidget* parent = nullptr);

    int denominator = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
};
