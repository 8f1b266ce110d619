// The load pages' owner, document and lists.
#include "dialogs/structural/LoadPage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/CPropSheet.h"
#include "dialogs/structural/FormControls.h"
#include "graphics/LoadSymbol.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"

#include <QListWidget>

namespace {
constexpr int ElementList = 1237;
} // namespace

CDravDoc* LoadPage::GetDocument() const {
    // A document given to the page wins over the sheet's. The cast gives null for any other kind
    // of sheet, and so does the method.
    if (document)
        return document;
    if (const auto* editSheet = dynamic_cast<const CPropSheet*>(Sheet()))
        return editSheet->GetDocument();
    return nullptr;
}

void LoadPage::ConnectApplyButton() {
    // The owner is looked up at the click, so it may be set after connecting; calling an empty
    // function would throw.
    OnClicked(this, this, applyButton, [this] {
        if (ownerApply)
            ownerApply();
    });
}

void LoadPage::OnInitDialog() {
    // Evaluated once, so the owner must be set before the page is initialised.
    ShowControl(this, applyButton, HasOwner());
    PropertyPage::OnInitDialog();
}

void LoadPage::FillList(int id, const std::vector<std::wstring>& names) {
    auto* list = FindControlAs<QListWidget>(this, id);
    if (!list)
        return;
    list->clear();
    for (const std::wstring& name : names)
        list->addItem(ToQString(name));
    list->setEnabled(HasOwner());
}

void LoadPage::FillElementList(std::vector<std::wstring>& elements, std::wstring& elementName) {
    // With an owner the passed names are replaced by the model's. If there are none, the chosen
    // name is left unchanged.
    if (HasOwner()) {
        const CDravDoc* doc = GetDocument();
        elements = doc ? ElementNames(doc->model) : std::vector<std::wstring>();
        if (!elements.empty())
            elementName = elements.front();
    }
    FillList(ElementList, elements);
}
