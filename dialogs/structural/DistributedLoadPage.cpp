// The distributed-load page.
#include "dialogs/structural/DistributedLoadPage.h"

#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "ui_DistributedLoadPage.h"

namespace {
constexpr int ElementList = 1237;
constexpr int FullLengthBox = 1402;
constexpr int ElementGlobalBox = 1462;
constexpr int SystemGlobalBox = 1463;
constexpr int XDirection = 1239;
} // namespace

DistributedLoadPage::DistributedLoadPage() : LoadPage(1157), ui(std::make_unique<Ui::DistributedLoadPage>()) {
    ui->setupUi(this);
    ConnectApplyButton();
    OnClicked(this, this, FullLengthBox, [this] {
        UpdateData(true);
        ShowStretchControls();
    });
    for (int id : {1238, XDirection})
        OnClicked(this, this, id, [this] {
            UpdateData(true);
            UpdateAxisControls();
        });
    OnClicked(this, this, ElementGlobalBox, [this] {
        UpdateData(true);
        if (values.elementGlobal)
            values.systemGlobal = false;
        UpdateAxisControls();
    });
    OnClicked(this, this, SystemGlobalBox, [this] {
        UpdateData(true);
        if (values.systemGlobal)
            values.elementGlobal = false;
        UpdateAxisControls();
    });
}

DistributedLoadPage::~DistributedLoadPage() = default;

void DistributedLoadPage::DoDataExchange(DataExchange& dx) {
    dx.Float(1009, values.distance);
    dx.Float(1132, values.left);
    dx.Float(1011, values.length);
    dx.Float(1133, values.right);
    dx.Radio(1238, values.direction);
    if (HasOwner() || !dx.Saving())
        dx.ListString(ElementList, values.elementName);
    int full = values.fullLength ? 1 : 0, elementGlobal = values.elementGlobal ? 1 : 0,
        systemGlobal = values.systemGlobal ? 1 : 0;
    dx.Check(FullLengthBox, full);
    dx.Check(ElementGlobalBox, elementGlobal);
    dx.Check(SystemGlobalBox, systemGlobal);
    values.fullLength = full != 0;
    values.elementGlobal = elementGlobal != 0;
    values.systemGlobal = systemGlobal != 0;
}

void DistributedLoadPage::OnInitDialog() {
    FillElementList(values.elements, values.elementName);
    ShowStretchControls();
    LoadPage::OnInitDialog();
    UpdateAxisControls();
}

void DistributedLoadPage::ShowStretchControls() {
    for (int id : {1009, 1011, 1403, 1404})
        ShowControl(this, id, !values.fullLength);
}

void DistributedLoadPage::UpdateAxisControls() {
    if (values.elementGlobal)
        values.direction = 0;
    EnableControl(this, XDirection, !values.elementGlobal);
    UpdateData(false);
}

void DistributedLoadPage::SelectElement(const std::wstring& name) {
    values.elementName = name;
    SelectListEntry(ui->list1237, name);
}

void DistributedLoadPage::Edit(DistributedLoadValues& page) {
    edited = &page;
    values = page;
}

void DistributedLoadPage::OnOK() {
    if (edited)
        *edited = values;
}
