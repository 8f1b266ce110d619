// The project information dialog.
#include "view/PrInfo.h"

#include "platform/ui/DataExchange.h"
#include "ui_PrInfo.h"

PrInfo::PrInfo(QWidget* parent) : Dialog(parent), ui_(std::make_unique<Ui::PrInfo>()) {
    ui_->setupUi(this);
}

PrInfo::~PrInfo() = default;

void PrInfo::DoDataExchange(DataExchange& dx) {
    dx.Text(1086, company);
    dx.MaxChars(1086, company, 40);
    dx.Text(1087, engineer);
    dx.MaxChars(1087, engineer, 12);
    dx.Text(1088, project);
    dx.MaxChars(1088, project, 30);
    dx.Text(1089, element);
    dx.MaxChars(1089, element, 12);
    dx.Text(1090, description);
    dx.MaxChars(1090, description, 254);
}
