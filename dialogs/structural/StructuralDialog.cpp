// The structural dialogs' document.
#include "dialogs/structural/StructuralDialog.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/structural/FormControls.h"

StructuralDialog::~StructuralDialog() {
    StopFocusWatching(this);
}

bool StructuralDialog::NoNotice(int notice) const {
    if (notice == 0)
        return true;
    ShowMessage(GuiText(notice));
    return false;
}

std::wstring StructuralDialog::GuiText(int n) const {
    return document ? document->GetGuiText(n) : std::wstring();
}
