// The load-case sheet and its window.
#include "dialogs/structural/CLoadCasePropertySheet.h"

#include "dialogs/structural/LoadCaseDlg.h"
#include "dialogs/structural/ModelessSheetWindow.h"
#include "platform/ui/PropertySheet.h"

CLoadCasePropertySheet::CLoadCasePropertySheet(const QString& caption, QWidget* parent, DrawView* view)
    : caption(caption), parent(parent), view(view) {}

CLoadCasePropertySheet::~CLoadCasePropertySheet() = default;

bool CLoadCasePropertySheet::IsOpen() const {
    return window.IsOpen();
}

PropertySheet* CLoadCasePropertySheet::Window() const {
    return window.Get();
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
    ModelessSheetWindow* sheet = window.Make(caption, parent, [this] { OnClose(); });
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
    window.Focus();
}

void CLoadCasePropertySheet::OnClose() {
    window.Destroy();
}
