// The end points page of a line.
#include "dialogs/drafting/LineProp.h"

#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_LineProp.h"

LineProp::LineProp() : ui(std::make_unique<Ui::LineProp>()) {
    ui->setupUi(this);
}

LineProp::~LineProp() = default;

void LineProp::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, startX);
    dx.Float(1001, startY);
    dx.Float(1002, endX);
    dx.Float(1003, endY);
}

void LineProp::Edit(LinePage& values) {
    edited = &values;
    startX = values.startX;
    startY = values.startY;
    endX = values.endX;
    endY = values.endY;
}

void LineProp::OnOK() {
    if (!edited)
        return;
    *edited = LinePage{startX, startY, endX, endY};
}
