// The imperfection page.
#include "dialogs/structural/ImperfectionPage.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/LoadApply.h"
#include "element/VexaBeam.h"
#include "platform/ui/DataExchange.h"
#include "ui_ImperfectionPage.h"

namespace {
constexpr int ElementList = 1237;
constexpr int EccentricityField = 1139;
} // namespace

ImperfectionPage::ImperfectionPage() : LoadPage(1157), ui(std::make_unique<Ui::ImperfectionPage>()) {
    ui->setupUi(this);
    ConnectApplyButton();
    OnEdited(this, this, EccentricityField, [this] { UpdateEccentricityLength(); });
}

ImperfectionPage::~ImperfectionPage() = default;

void ImperfectionPage::DoDataExchange(DataExchange& dx) {
    if (HasOwner() || !dx.Saving())
        dx.ListString(ElementList, values.elementName);
    dx.Float(1137, values.inclination);
    dx.Float(EccentricityField, values.eccentricity);
    dx.Float(1136, values.eccentricityMm);
}

void ImperfectionPage::OnInitDialog() {
    FillElementList(values.elements, values.elementName);
    LoadPage::OnInitDialog();
}

void ImperfectionPage::UpdateEccentricityLength() {
    const QString text = ui->edit1139->text();
    if (text.isEmpty() || text == QStringLiteral("-") || !ExchangeData(true))
        return;
    const CDravDoc* doc = GetDocument();
    const VexaBeam* beam = doc ? doc->model.FindBeam(values.elementName) : nullptr;
    if (!beam || !EccentricityMillimetres(beam->GetLength(), values.eccentricity, values.eccentricityMm))
        return;
    SetNumberText(this, 1136, values.eccentricityMm);
}

void ImperfectionPage::SelectElement(const std::wstring& name) {
    values.elementName = name;
    SelectListEntry(ui->list1237, name);
}

void ImperfectionPage::Edit(ImperfectionValues& page) {
    edited = &page;
    values = page;
}

void ImperfectionPage::OnOK() {
    if (edited)
        *edited = values;
}
