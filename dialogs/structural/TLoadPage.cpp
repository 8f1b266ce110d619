// The temperature-load page.
#include "dialogs/structural/TLoadPage.h"

#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "ui_TLoadPage.h"

TLoadPage::TLoadPage() : LoadPage(1157), ui(std::make_unique<Ui::TLoadPage>()) {
    ui->setupUi(this);
    ConnectApplyButton();
}

TLoadPage::~TLoadPage() = default;

void TLoadPage::DoDataExchange(DataExchange& dx) {
    if (HasOwner() || !dx.Saving())
        dx.ListString(1237, values.elementName);
    dx.Float(1135, values.bottom);
    dx.Float(1134, values.top);
}

void TLoadPage::OnInitDialog() {
    FillElementList(values.elements, values.elementName);
    LoadPage::OnInitDialog();
}

void TLoadPage::SelectElement(const std::wstring& name) {
    values.elementName = name;
    SelectListEntry(ui->list1237, name);
}

void TLoadPage::Edit(TemperatureLoadPage& page) {
    edited = &page;
    values = page;
}

void TLoadPage::OnOK() {
    if (edited)
        *edited = values;
}
