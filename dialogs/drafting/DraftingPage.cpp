// The drafting pages' document, GUI texts and the sheet's Cancel button.
#include "dialogs/drafting/DraftingPage.h"

#include "app/CDravDoc.h"
#include "app/CPropSheet.h"
#include "dialogs/drafting/CadPropertySheet.h"
#include "drafting/DrawView.h"

#include <QPushButton>

CDravDoc* DraftingPage::GetDocument() const {
    if (view)
        return dynamic_cast<CDravDoc*>(view->GetDocument());
    if (const auto* drawingSheet = dynamic_cast<const CadPropertySheet*>(Sheet()))
        return drawingSheet->GetDocument();
    if (const auto* editSheet = dynamic_cast<const CPropSheet*>(Sheet()))
        return editSheet->GetDocument();
    return nullptr;
}

std::wstring DraftingPage::GuiText(int n) const {
    const CDravDoc* doc = GetDocument();
    return doc ? doc->GetGuiText(n) : std::wstring();
}

void DraftingPage::DisableSheetCancel() {
    if (PropertySheet* sheet = Sheet(); sheet && sheet->CancelButton())
        sheet->CancelButton()->setEnabled(false);
}
