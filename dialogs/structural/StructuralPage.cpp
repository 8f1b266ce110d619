// The structural pages' document, initialisation and sheet buttons.
#include "dialogs/structural/StructuralPage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/CPropSheet.h"
#include "dialogs/structural/CDravPropertySheet.h"
#include "dialogs/structural/FormControls.h"
#include "drafting/DrawView.h"

namespace {
constexpr int ApplyButton = 1166;
constexpr int CloseButton = 1167;
} // namespace

CDravDoc* StructuralPage::GetDocument() const {
    if (document)
        return document;
    if (view)
        return dynamic_cast<CDravDoc*>(view->GetDocument());
    if (ownerSheet)
        return ownerSheet->GetDocument();
    if (const auto* editSheet = dynamic_cast<const CPropSheet*>(Sheet()))
        return editSheet->GetDocument();
    return nullptr;
}

bool StructuralPage::OnSetActive() {
    if (!initialised) {
        initialised = true;
        OnInitDialog();
    }
    return true;
}

void StructuralPage::OnInitDialog() {
    if (!connected) {
        connected = true;
        OnClicked(this, this, ApplyButton, [this] { OnApplyButton(); });
    }
    PropertyPage::OnInitDialog();
    ArrangeSheetButtons(ownerSheet != nullptr);
}

void StructuralPage::ArrangeSheetButtons(bool ownerShown) {
    ShowControl(this, ApplyButton, ownerShown);
    ShowControl(this, CloseButton, false);
}

std::wstring StructuralPage::GuiText(int n) const {
    const CDravDoc* doc = GetDocument();
    return doc ? doc->GetGuiText(n) : std::wstring();
}

void StructuralPage::OnApplyButton() {
    if (ownerSheet)
        ownerSheet->OnApply();
}
