// The load sheets' window, pages and load case.
#include "dialogs/structural/LoadSheet.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "core/Pt.h"
#include "drafting/DrawView.h"
#include "dialogs/structural/LoadCaseDlg.h"
#include "dialogs/structural/ModelessSheetWindow.h"
#include "platform/ui/PropertySheet.h"

#include <cmath>
#include <limits>

int NearestNodeIndex(const FrameModel& model, const Pt& world) {
    int nearest = -1;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < model.GetNodeCount(); ++i) {
        const Node* node = model.GetNode(i);
        const double d = std::hypot(node->OrgX - world.x, node->OrgZ - world.y);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

LoadSheet::LoadSheet(const QString& caption, QWidget* parent, int firstPage, DrawView* view)
    : caption(caption), parent(parent), firstPage(firstPage), view(view) {}

LoadSheet::~LoadSheet() = default;

CDravDoc* LoadSheet::GetDocument() const {
    return view ? dynamic_cast<CDravDoc*>(view->GetDocument()) : nullptr;
}

bool LoadSheet::IsOpen() const {
    return window.IsOpen();
}

PropertySheet* LoadSheet::Window() const {
    return window.Get();
}

QWidget* LoadSheet::Form() {
    return IsOpen() ? window->GetPage(0) : nullptr;
}

LoadCaseDlg* LoadSheet::GetLoadCasePage() const {
    return window ? loadCasePage.data() : nullptr;
}

void LoadSheet::Show() {
    if (IsOpen())
        return;
    ModelessSheetWindow* sheet = window.Make(caption, parent, [this] { OnClose(); });
    std::vector<PropertyPage*> pages = MakePages();
    auto* cases = new LoadCaseDlg;
    cases->SetDocument(GetDocument());
    cases->SetOwnerApply([this] { Apply(); });
    loadCasePage = cases;
    pages.insert(pages.begin() + 1, cases);
    for (PropertyPage* page : pages)
        sheet->AddPage(page);
    sheet->CreateModeless();
    if (firstPage > 0 && firstPage < sheet->GetPageCount())
        sheet->SetActivePage(firstPage);
}

void LoadSheet::OnClose() {
    if (!window)
        return;
    StoreValues();
    loadCasePage = nullptr;
    window.Destroy();
}

void LoadSheet::Focus() {
    window.Focus();
}

bool LoadSheet::ActivateAll() {
    PropertySheet* sheet = window.Get();
    if (!sheet)
        return false;
    for (int i = sheet->GetPageCount() - 1; i >= 0; --i)
        if (!sheet->SetActivePage(i))
            return false;
    return true;
}

int LoadSheet::ChosenLoadCase() const {
    const LoadCaseDlg* page = GetLoadCasePage();
    return page ? page->currentIndex : -1;
}

int LoadSheet::NoLoadCaseNotice() {
    const CDravDoc* doc = GetDocument();
    if (!doc || doc->model.GetLoadCaseCount() > 0)
        return 0;
    ShowMessage(doc->GetGuiText(82));
    if (window && loadCasePage)
        window->SetActivePage(1);
    return 82;
}
