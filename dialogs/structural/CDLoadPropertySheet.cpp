// The distributed-load sheet.
#include "dialogs/structural/CDLoadPropertySheet.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/DistributedLoadPage.h"
#include "platform/ui/PropertySheet.h"

CDLoadPropertySheet::CDLoadPropertySheet(const QString& caption, QWidget* parent, int firstPage)
    : LoadSheet(caption, parent, firstPage, nullptr) {}

CDLoadPropertySheet::~CDLoadPropertySheet() = default;

DistributedLoadPage* CDLoadPropertySheet::GetDistributedLoadPage() const {
    return Window() ? dynamic_cast<DistributedLoadPage*>(Window()->GetPage(0)) : nullptr;
}

std::vector<PropertyPage*> CDLoadPropertySheet::MakePages() {
    auto* page = new DistributedLoadPage;
    page->SetDocument(GetDocument());
    page->SetOwnerApply([this] { OnApply(); });
    page->values = distributedLoad;
    return {page};
}

void CDLoadPropertySheet::StoreValues() {
    if (const DistributedLoadPage* page = GetDistributedLoadPage())
        distributedLoad = page->values;
}

LoadApplyResult CDLoadPropertySheet::OnApply() {
    CDravDoc* doc = GetDocument();
    DistributedLoadPage* page = GetDistributedLoadPage();
    if (!GetView() || !doc || !page)
        return {};
    // Both pages exchange their values, the distributed-load page ending up current; a refused value stops.
    if (!ActivateAll() || !page->UpdateData(true))
        return {};
    if (const int notice = NoLoadCaseNotice()) {
        LoadApplyResult result;
        result.notice = notice;
        return result;
    }
    StoreValues();
    LoadApplyResult result = ApplyDistributedLoad(*doc, distributedLoad, ChosenLoadCase());
    if (result.Added())
        page->UpdateData(false);
    return result;
}

void CDLoadPropertySheet::SelectElement(const std::wstring& name) {
    if (DistributedLoadPage* page = GetDistributedLoadPage(); page && IsOpen())
        page->SelectElement(name);
}
