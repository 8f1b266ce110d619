// The frame element sheet: its window, pages, Apply and the points clicked in the view.
#include "dialogs/structural/CDravPropertySheet.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/structural/BeamPropDlg.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/MaterialDlg.h"
#include "dialogs/structural/ModelessSheetWindow.h"
#include "dialogs/structural/SectionDlg.h"
#include "dialogs/structural/StabilityPage.h"
#include "dialogs/structural/VelmoraDrawSetting.h"
#include "drafting/DrawDragLine.h"
#include "drafting/DrawView.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiStrings.h"

CDravPropertySheet::CDravPropertySheet(const QString& caption, QWidget* parent, int firstPage, DrawView* view)
    : caption(caption), parent(parent), firstPage(firstPage), view(view) {}

CDravPropertySheet::~CDravPropertySheet() = default;

CDravDoc* CDravPropertySheet::GetDocument() const {
    return view ? dynamic_cast<CDravDoc*>(view->GetDocument()) : nullptr;
}

bool CDravPropertySheet::IsOpen() const {
    return window.IsOpen();
}

QWidget* CDravPropertySheet::Form() {
    return GetElementPage();
}

PropertySheet* CDravPropertySheet::Window() const {
    return window.Get();
}


BeamPropDlg* CDravPropertySheet::GetElementPage() const {
    return PageAt<BeamPropDlg>(window.Get(), ElementPageIndex);
}
MaterialDlg* CDravPropertySheet::GetMaterialPage() const {
    return PageAt<MaterialDlg>(window.Get(), MaterialPageIndex);
}
SectionDlg* CDravPropertySheet::GetSectionPage() const {
    return PageAt<SectionDlg>(window.Get(), SectionPageIndex);
}
StabilityPage* CDravPropertySheet::GetStabilityPage() const {
    return PageAt<StabilityPage>(window.Get(), StabilityPageIndex);
}
VelmoraDrawSetting* CDravPropertySheet::GetDrawingPage() const {
    return PageAt<VelmoraDrawSetting>(window.Get(), DrawingPageIndex);
}

void CDravPropertySheet::OnInitDialog() {
    firstPointPending = false;
    entry.element.resultPoints = 11;
    if (const CDravDoc* doc = GetDocument())
        entry.element.name = doc->model.MakeBeamName();
}

void CDravPropertySheet::Show() {
    if (IsOpen())
        return;
    OnInitDialog();
    ModelessSheetWindow* sheet = window.Make(caption, parent, [this] { OnClose(); });
    auto* element = new BeamPropDlg;
    element->SetValues(entry.element);
    auto* material = new MaterialDlg;
    material->remembered = entry.materialName;
    auto* section = new SectionDlg;
    section->index = entry.sectionIndex;
    auto* stability = new StabilityPage;
    stability->SetValues(entry.stability);
    auto* drawing = new VelmoraDrawSetting;
    drawing->changed = entry.drawing.changed;
    drawing->SetOwningSheet(sheet);
    StructuralPage* pages[] = {element, material, section, stability, drawing};
    for (StructuralPage* page : pages) {
        page->SetOwnerSheet(this);
        sheet->AddPage(page);
    }
    if (const CDravDoc* doc = GetDocument())
        sheet->setWindowTitle(ToQString(doc->GetGuiText(1)));
    sheet->CreateModeless();
    if (firstPage > 0)
        sheet->SetActivePage(firstPage);
}

void CDravPropertySheet::StoreValues() {
    if (BeamPropDlg* page = GetElementPage())
        entry.element = page->GetValues();
    if (MaterialDlg* page = GetMaterialPage())
        entry.materialName = page->remembered;
    if (SectionDlg* page = GetSectionPage())
        entry.sectionIndex = page->index;
    if (StabilityPage* page = GetStabilityPage())
        entry.stability = page->GetValues();
    if (VelmoraDrawSetting* page = GetDrawingPage())
        entry.drawing = page->GetDrawingValues();
}

void CDravPropertySheet::OnClose() {
    if (CDravDoc* doc = GetDocument(); doc && dragLine) {
        doc->UpdateAllViews(dragLine);
        dragLine->SetStartPoint(-1000, -1000);
        dragLine->SetEndPoint(-1000, -1000);
        doc->UpdateAllViews(dragLine);
    }
    if (!window)
        return;
    StoreValues();
    window.Destroy();
}

void CDravPropertySheet::Focus() {
    window.Focus();
}

FrameElementResult CDravPropertySheet::OnApply() {
    CDravDoc* doc = GetDocument();
    PropertySheet* sheet = window.Get();
    if (!doc || !view || !sheet)
        return {};
    // Every page gets its window and gives up the focus, page 0 ending up active; a refused value stops here.
    for (int i = DrawingPageIndex; i >= ElementPageIndex; --i)
        if (!sheet->SetActivePage(i))
            return {};
    const int missing[][2] = {{ElementPageIndex, 71}, {MaterialPageIndex, 72}, {SectionPageIndex, 73}};
    for (const auto& [page, notice] : missing)
        if (!sheet->GetPage(page)->WasActivated()) {
            ShowMessage(doc->GetGuiText(notice));
            sheet->SetActivePage(page);
            return {};
        }
    if (!sheet->GetPage(StabilityPageIndex)->WasActivated()) {
        sheet->SetActivePage(StabilityPageIndex);
        return {};
    }
    for (int i = ElementPageIndex; i <= DrawingPageIndex; ++i)
        if (!sheet->GetPage(i)->UpdateData(true)) {
            sheet->SetActivePage(i);
            return {};
        }
    StoreValues();
    FrameElementResult result = ApplyFrameElement(entry, *doc, *view);
    BeamPropDlg* element = GetElementPage();
    element->SetValues(entry.element);
    if (!result.Created()) {
        if (result.page >= 0)
            sheet->SetActivePage(result.page);
        element->UpdateData(false);
        if (QWidget* control = FindControl(sheet->GetPage(result.page >= 0 ? result.page : 0), result.focus))
            control->setFocus();
        return result;
    }
    element->UpdateData(false);
    return result;
}

void CDravPropertySheet::EnterPoint(const Pt& ucs) {
    BeamPropDlg* page = GetElementPage();
    if (!IsOpen() || !page)
        return;
    firstPointPending = !firstPointPending;
    // Only the two fields of the point change: what else is typed stays.
    if (firstPointPending) {
        page->x1 = static_cast<float>(ucs.x);
        page->z1 = static_cast<float>(ucs.y);
        SetNumberText(page, 1000, page->x1);
        SetNumberText(page, 1001, page->z1);
    } else {
        page->x2 = static_cast<float>(ucs.x);
        page->z2 = static_cast<float>(ucs.y);
        SetNumberText(page, 1002, page->x2);
        SetNumberText(page, 1003, page->z2);
        Focus();
    }
}
