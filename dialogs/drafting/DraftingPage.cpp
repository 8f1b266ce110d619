// The drafting pages' document, GUI texts and the sheet's Cancel button.
#include "dialogs/drafting/DraftingPage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/CPropSheet.h"
#include "dialogs/drafting/CadPropertySheet.h"
#include "dialogs/drafting/DraftingLists.h"
#include "dialogs/drafting/DraftingRules.h"
#include "drafting/DrawView.h"

#include <QListWidget>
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

void DraftingPage::ApplyFillControls(int& closed, int solid, int& hatched, int& hideOutline) {
    FillState fill{closed, solid, hatched, hideOutline};
    const FillEnabling enabling = ApplyFillRules(fill);
    closed = fill.closed;
    hatched = fill.hatched;
    hideOutline = fill.hideOutline;
    Control<QWidget>(1154)->setEnabled(enabling.hatched);
    Control<QWidget>(1446)->setEnabled(enabling.pattern);
    Control<QWidget>(1155)->setEnabled(enabling.hideOutline);
}

void DraftingPage::FillHatchPatterns() {
    FillList(Control<QListWidget>(1446), GuiTexts(GetDocument(), {195, 196, 197, 198, 199, 200}));
}
