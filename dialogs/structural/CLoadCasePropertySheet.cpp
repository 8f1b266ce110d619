// The load-case sheet and its window.
#include "dialogs/structural/CLoadCasePropertySheet.h"

#include "dialogs/structural/LoadCaseDlg.h"
#include "dialogs/structural/ModelessSheetWindow.h"
#include "platform/ui/PropertySheet.h"

CLoadCasePropertySheet::CLoadCasePropertySheet(const QString& caption, QWidget* parent, DrawView* view)
    : caption(caption), parent(parent), view(view) {}

CLoadCasePropertySheet::~CLoadCasePropertySheet() {
    delete window.data();
}

bool CLoadCasePropertySheet::IsOpen() const {
    return window && window->isVisible();
}

PropertySheet* CLoadCasePropertySheet::Window() const {
    return window.data();
}

LoadCaseDlg* CLoadCasePropertySheet::GetPage() const {
    return window ? dynamic_cast<LoadCaseDlg*>(window->GetPage(0)) : nullptr;
}

QWidget* CLoadCasePropertySheet::Form() {
    return GetPage();
}

void CLoadCasePropertySheet::Show() {
    if (IsOpen())
        return;
    auto* sheet = new ModelessSheetWindow(caption, parent, [this] { OnClose(); });
    window = sheet;
    auto* page = new LoadCaseDlg;
    page->SetView(view);
    page->SetCurrentCaseListener([this] {
        if (currentCaseChanged)
            currentCaseChanged();
    });
    sheet->AddPage(page);
    sheet->CreateModeless();
}

void CLoadCasePropertySheet::Focus() {
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

void CLoadCasePropertySheet::OnClose() {
    if (!window)
        return;
    PropertySheet* closing = window;
    window = nullptr;
    closing->hide();
    closing->deleteLater();
}
