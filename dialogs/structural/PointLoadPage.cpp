// The concentrated-load page.
#include "dialogs/structural/PointLoadPage.h"

#include "core/TextStream.h"
#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_PointLoadPage.h"

#include <QListWidget>

#include <utility>

namespace {
constexpr int ElementList = 1237;
constexpr int GlobalBox = 1462;
} // namespace

PointLoadPage::PointLoadPage() : LoadPage(1157), ui(std::make_unique<Ui::PointLoadPage>()) {
    ui->setupUi(this);
    ConnectApplyButton();
    // The page is read before the update because UpdateGlobalControls writes all fields back;
    // without the reading, the user's latest entries would be replaced by older values.
    OnClicked(this, this, GlobalBox, [this] {
        UpdateData(true);
        UpdateGlobalControls();
    });
}

PointLoadPage::~PointLoadPage() = default;

void PointLoadPage::DoDataExchange(DataExchange& dx) {
    dx.Float(1159, values.distance);
    dx.Float(1007, values.X);
    dx.Float(1134, values.YY);
    dx.Float(1129, values.Z);
    // The element is always shown, but it is read back only when the page has an owner.
    if (HasOwner() || !dx.Saving())
        dx.ListString(ElementList, values.elementName);
    // The prescribed displacements within what the document file holds.
    for (const auto& [id, value] : {std::pair{1008, &values.x}, {1135, &values.yy}, {1130, &values.z}}) {
        dx.Double(id, *value);
        dx.MinMax(id, *value, -MaxFileReal, MaxFileReal);
    }
    int global = values.global ? 1 : 0;
    dx.Check(GlobalBox, global);
    values.global = global != 0;
}

void PointLoadPage::OnInitDialog() {
    FillElementList(values.elements, values.elementName);
    LoadPage::OnInitDialog();
    // Runs last, so that the fields match the "Global" tick once the page is set up.
    UpdateGlobalControls();
}

void PointLoadPage::UpdateGlobalControls() {
    if (values.global) {
        // The values themselves are cleared, not just the display: unticking the box enables the
        // fields again but does not bring the old numbers back.
        values.x = 0;
        values.yy = 0;
        values.z = 0;
    }
    for (int id : {1008, 1130, 1135})
        EnableControl(this, id, !values.global);
    UpdateData(false);
}

void PointLoadPage::SelectElement(const std::wstring& name) {
    // Stored here as well as selected in the list, so the values do not wait for the next
    // exchange.
    values.elementName = name;
    SelectListEntry(ui->list1237, name);
}

void PointLoadPage::Edit(PointLoadValues& page) {
    // The target must stay alive until OnOK, which copies the whole page back.
    edited = &page;
    values = page;
}

void PointLoadPage::OnOK() {
    if (edited)
        *edited = values;
}
