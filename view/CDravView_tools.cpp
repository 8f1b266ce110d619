// CDravView: the modeless tool windows the view owns and the modal edit sheets of the drawing objects.
#include "view/CDravView.h"

#include "app/CDravDoc.h"
#include "app/CPropSheet.h"
#include "view/EditSheetPages.h"

#include <vector>

void CDravView::CreateToolWindows() {
    // Each dialog issue puts its window into its slot here, in the order of ToolSlot.
}

ToolWindow* CDravView::GetToolWindow(ToolSlot slot) const {
    const auto i = static_cast<std::size_t>(slot);
    return i < toolWindows.size() ? toolWindows[i].get() : nullptr;
}

void CDravView::SetToolWindow(ToolSlot slot, std::unique_ptr<ToolWindow> window) {
    const auto i = static_cast<std::size_t>(slot);
    if (i < toolWindows.size())
        toolWindows[i] = std::move(window);
}

bool CDravView::IsToolWindowOpen() const {
    for (const auto& window : toolWindows)
        if (window && window->IsOpen())
            return true;
    return false;
}

bool CDravView::RunEditSheet(EditSheet& sheet) {
    std::vector<PropertyPage*> pages;
    int first = 0;
    for (EditSheet::Page kind : EditPageOrder()) {
        const EditPageMaker* maker = FindEditPageMaker(kind);
        PropertyPage* page = maker ? (*maker)(sheet) : nullptr;
        if (!page)
            continue;
        if (kind == sheet.firstPage)
            first = static_cast<int>(pages.size());
        pages.push_back(page);
    }
    if (pages.empty())
        return false;
    CPropSheet propSheet(QString::fromStdWString(sheet.caption), document, this, first);
    for (PropertyPage* page : pages)
        propSheet.AddPage(page);
    return propSheet.DoModal() == 1;
}
