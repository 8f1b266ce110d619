// The load sheet: its pages by mode and its Apply.
#include "dialogs/structural/CLoadPropertySheet.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/DrawForceSettingPage.h"
#include "dialogs/structural/ImperfectionPage.h"
#include "dialogs/structural/NodeLoadDlg.h"
#include "dialogs/structural/PointLoadPage.h"
#include "dialogs/structural/TLoadPage.h"
#include "graphics/LoadSymbol.h"
#include "platform/ui/PropertySheet.h"


CLoadPropertySheet::CLoadPropertySheet(const QString& caption, QWidget* parent, int firstPage, DrawView* view)
    : LoadSheet(caption, parent, firstPage, view) {}

CLoadPropertySheet::~CLoadPropertySheet() = default;

NodeLoadDlg* CLoadPropertySheet::GetNodeLoadPage() const {
    return PageAt<NodeLoadDlg>(Window(), 0);
}
PointLoadPage* CLoadPropertySheet::GetPointLoadPage() const {
    return PageAt<PointLoadPage>(Window(), 0);
}
TLoadPage* CLoadPropertySheet::GetTemperatureLoadPage() const {
    return PageAt<TLoadPage>(Window(), 0);
}
ImperfectionPage* CLoadPropertySheet::GetImperfectionPage() const {
    return PageAt<ImperfectionPage>(Window(), 0);
}
DrawForceSettingPage* CLoadPropertySheet::GetDrawingPage() const {
    const PropertySheet* sheet = Window();
    return sheet ? PageAt<DrawForceSettingPage>(sheet, sheet->GetPageCount() - 1) : nullptr;
}

std::vector<PropertyPage*> CLoadPropertySheet::MakePages() {
    const auto owned = [this](auto* page) {
        page->SetDocument(GetDocument());
        page->SetOwnerApply([this] { OnApply(); });
        return page;
    };
    PropertyPage* input = nullptr;
    switch (mode) {
    case NodeLoads: {
        auto* page = owned(new NodeLoadDlg);
        page->values = nodeLoad;
        input = page;
        break;
    }
    case ConcentratedLoads: {
        auto* page = owned(new PointLoadPage);
        page->values = pointLoad;
        input = page;
        break;
    }
    case TemperatureLoads: {
        auto* page = owned(new TLoadPage);
        page->values = temperatureLoad;
        input = page;
        break;
    }
    default: {
        auto* page = owned(new ImperfectionPage);
        page->values = imperfection;
        input = page;
        break;
    }
    }
    // The drawing page starts from the program's force-drawing settings.
    auto* forces = owned(new DrawForceSettingPage);
    drawing = MakeForceDrawingPage();
    forces->values = drawing;
    return {input, forces};
}

void CLoadPropertySheet::StoreValues() {
    if (const NodeLoadDlg* page = GetNodeLoadPage())
        nodeLoad = page->values;
    if (const PointLoadPage* page = GetPointLoadPage())
        pointLoad = page->values;
    if (const TLoadPage* page = GetTemperatureLoadPage())
        temperatureLoad = page->values;
    if (const ImperfectionPage* page = GetImperfectionPage())
        imperfection = page->values;
    if (const DrawForceSettingPage* page = GetDrawingPage())
        drawing = page->values;
}

bool CLoadPropertySheet::ReadInputPage() {
    if (ImperfectionPage* page = GetImperfectionPage())
        return page->ExchangeData(true);
    PropertyPage* page = Window()->GetPage(0);
    return page && page->UpdateData(true);
}

void CLoadPropertySheet::WriteInputPage() {
    if (ImperfectionPage* page = GetImperfectionPage())
        page->ExchangeData(false);
    else if (PropertyPage* input = Window()->GetPage(0))
        input->UpdateData(false);
}

LoadApplyResult CLoadPropertySheet::OnApply() {
    CDravDoc* doc = GetDocument();
    if (!doc || !Window())
        return {};
    // Every page exchanges its values, page 0 ending up current; a refused value stops here.
    if (!ActivateAll() || !ReadInputPage())
        return {};
    if (const int notice = NoLoadCaseNotice()) {
        LoadApplyResult result;
        result.notice = notice;
        return result;
    }
    StoreValues();
    const int loadCase = ChosenLoadCase();
    LoadApplyResult result;
    switch (mode) {
    case NodeLoads:
        result = ApplyNodeLoad(*doc, nodeLoad, loadCase, drawing);
        break;
    case ConcentratedLoads:
        result = ApplyPointLoad(*doc, pointLoad, loadCase, drawing);
        break;
    case TemperatureLoads:
        result = ApplyTemperatureLoad(*doc, temperatureLoad, loadCase, drawing);
        break;
    default:
        result = ApplyImperfection(*doc, imperfection, loadCase, drawing);
        break;
    }
    if (result.Added())
        WriteInputPage();
    return result;
}

void CLoadPropertySheet::SelectNodeNear(const Pt& world) {
    NodeLoadDlg* page = GetNodeLoadPage();
    const CDravDoc* doc = GetDocument();
    if (!IsOpen() || !page || !doc)
        return;
    const int nearest = NearestNodeIndex(doc->model, world);
    if (nearest >= 0)
        page->SelectNode(nearest);
}

void CLoadPropertySheet::SelectElement(const std::wstring& name) {
    if (!IsOpen())
        return;
    if (PointLoadPage* page = GetPointLoadPage())
        page->SelectElement(name);
    else if (TLoadPage* temperature = GetTemperatureLoadPage())
        temperature->SelectElement(name);
    else if (ImperfectionPage* imperfectionPage = GetImperfectionPage())
        imperfectionPage->SelectElement(name);
}
