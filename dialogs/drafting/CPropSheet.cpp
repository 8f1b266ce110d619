// CPropSheet: the GUI texts of the sheet's caption and buttons.
#include "dialogs/drafting/CPropSheet.h"

#include "document/CDravDoc.h"

#include <QPushButton>

namespace {
QString ToQString(const std::wstring& text) {
    return QString::fromStdWString(text);
}
} // namespace

CPropSheet::CPropSheet(const QString& caption, CDravDoc* doc, QWidget* parent, int first)
    : PropertySheet(caption, parent), document(doc), firstPage(first) {}

bool CPropSheet::OnInitDialog() {
    if (!document)
        return false;
    setWindowTitle(ToQString(document->GetGuiText(42)));
    if (OkButton())
        OkButton()->setText(ToQString(document->GetGuiText(215)));
    if (CancelButton())
        CancelButton()->setText(ToQString(document->GetGuiText(216)));
    if (ApplyButton())
        HideApplyButton();
    return true;
}

int CPropSheet::DoModal() {
    OnInitDialog();
    if (firstPage > 0 && firstPage < GetPageCount())
        SetActivePage(firstPage);
    return PropertySheet::DoModal();
}
