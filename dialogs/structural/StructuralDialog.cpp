// The structural dialogs' document.
#include "dialogs/structural/StructuralDialog.h"

#include "app/CDravDoc.h"
#include "dialogs/structural/FormControls.h"

StructuralDialog::~StructuralDialog() {
    StopFocusWatching(this);
}

std::wstring StructuralDialog::GuiText(int n) const {
    return document ? document->GetGuiText(n) : std::wstring();
}
