// DrawSettingPage: the "Extents" page of the drawing settings sheet (template 208): the document's minimum
// drawing size as the upper-right corner (metres), the lower-left corner always shown as (0, 0). Its
// "&Apply" applies the sheet.
#pragma once

#include "platform/ui/PropertySheet.h"

class DrawSettingPage : public PropertyPage {
    Q_OBJECT
public:
    explicit DrawSettingPage(QWidget* parent = nullptr);

    float lowerLeftX = 0, lowerLeftZ = 0;   // metres, read-only
    float upperRightX = 0, upperRightZ = 0; // metres

protected:
    void DoDataExchange(DataExchange& dx) override;
};
