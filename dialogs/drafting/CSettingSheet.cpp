// The drawing settings sheet.
#include "dialogs/drafting/CSettingSheet.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/drafting/SettingsRules.h"
#include "drafting/DrawView.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"

#include <QAbstractButton>
#include <QPushButton>

CSettingSheet::CSettingSheet(const QString& caption, DrawView* view, QWidget* parent,
                             PropertyPage* structuralPage)
    : PropertySheet(caption, parent), view(view) {
    if (structuralPage)
        AddPage(structuralPage);
    AddPage(&drawSettingPage);
    // The pages apply through their own buttons: the sheet keeps only its close button.
    OkButton()->setVisible(false);
    HideApplyButton();
    if (auto* apply = FindControlAs<QAbstractButton>(&drawSettingPage, 1166))
        connect(apply, &QAbstractButton::clicked, this, [this] { OnApply(); });
}

CDravDoc* CSettingSheet::GetDocument() const {
    return view ? dynamic_cast<CDravDoc*>(view->GetDocument()) : nullptr;
}

int CSettingSheet::ExtentsPageIndex() const {
    return GetPageCount() - 1;
}

void CSettingSheet::OnInitDialog() {
    const CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    drawSettingPage.lowerLeftX = drawSettingPage.lowerLeftZ = 0;
    drawSettingPage.upperRightX = static_cast<float>(doc->MinDocSize.x);
    drawSettingPage.upperRightZ = static_cast<float>(doc->MinDocSize.y);
    if (drawSettingPage.WasActivated())
        drawSettingPage.UpdateData(false);
}

void CSettingSheet::Show() {
    if (isVisible())
        return;
    OnInitDialog();
    if (const CDravDoc* doc = GetDocument())
        setWindowTitle(ToQString(doc->GetGuiText(67)));
    CreateModeless();
}

QWidget* CSettingSheet::Form() {
    if (!isVisible() || !SetActivePage(ExtentsPageIndex()))
        return nullptr;
    return &drawSettingPage;
}

void CSettingSheet::Focus() {
    raise();
    activateWindow();
    if (QWidget* page = GetActivePage())
        page->setFocus(Qt::OtherFocusReason);
}

void CSettingSheet::OnApply() {
    CDravDoc* doc = GetDocument();
    if (!doc || !SetActivePage(ExtentsPageIndex()) || !drawSettingPage.UpdateData(true))
        return;
    if (!IsAcceptedDrawingSize(drawSettingPage.upperRightX, drawSettingPage.upperRightZ)) {
        ShowMessage(doc->GetGuiText(103));
        SetActivePage(0);
        return;
    }
    doc->MinDocSize = Pt(drawSettingPage.upperRightX, drawSettingPage.upperRightZ, 0);
    doc->SetModifiedFlag(true);
    drawSettingPage.UpdateData(false);
}
