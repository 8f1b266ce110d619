// The result sheet: its window and pages.
#include "dialogs/structural/CResultPropertySheet.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/LoadCaseResultPage.h"
#include "dialogs/structural/ModelessSheetWindow.h"
#include "drafting/DrawView.h"
#include "platform/ui/PropertySheet.h"

CResultPropertySheet::CResultPropertySheet(const QString& caption, DrawView* view, QWidget* parent)
    : caption(caption), view(view), parent(parent) {}

CResultPropertySheet::~CResultPropertySheet() = default;

CDravDoc* CResultPropertySheet::GetDocument() const {
    return view ? dynamic_cast<CDravDoc*>(view->GetDocument()) : nullptr;
}

bool CResultPropertySheet::IsOpen() const {
    return window.IsOpen();
}

PropertySheet* CResultPropertySheet::Window() const {
    return window.Get();
}

LoadCaseResultPage* CResultPropertySheet::GetResultPage() const {
    return window ? dynamic_cast<LoadCaseResultPage*>(window->GetPage(0)) : nullptr;
}

QWidget* CResultPropertySheet::Form() {
    return GetResultPage();
}

void CResultPropertySheet::Show() {
    if (IsOpen())
        return;
    ModelessSheetWindow* sheet = window.Make(caption, parent, [this] { OnClose(); });
    sheet->AddPage(new LoadCaseResultPage(this));
    if (makeDrawingPage)
        if (PropertyPage* drawing = makeDrawingPage(*sheet))
            sheet->AddPage(drawing);
    sheet->CreateModeless();
}

void CResultPropertySheet::Apply() {
    if (LoadCaseResultPage* page = GetResultPage(); page && page->UpdateData(true))
        page->ApplyChoice();
}

void CResultPropertySheet::Focus() {
    window.Focus();
}

void CResultPropertySheet::OnClose() {
    window.Destroy();
}
