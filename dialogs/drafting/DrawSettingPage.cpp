// The extents page of the drawing settings sheet.
#include "dialogs/drafting/DrawSettingPage.h"

#include "platform/ui/DataExchange.h"
#include "ui_DrawSettingPage.h"

DrawSettingPage::DrawSettingPage(QWidget* parent) : PropertyPage(parent) {
    Ui::DrawSettingPage().setupUi(this);
}

void DrawSettingPage::DoDataExchange(DataExchange& dx) {
    dx.Float(1176, lowerLeftX);
    dx.Float(1204, lowerLeftZ);
    dx.Float(1205, upperRightX);
    dx.Float(1206, upperRightZ);
}
