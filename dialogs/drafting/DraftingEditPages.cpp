// The edit-sheet pages of the drawing objects and the sheet that shows them.
#include "dialogs/drafting/DraftingEditPages.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/CPropSheet.h"
#include "dialogs/drafting/ArcPage.h"
#include "dialogs/drafting/CirclePage.h"
#include "dialogs/drafting/EPointDlg.h"
#include "dialogs/drafting/EditPolyLinePage.h"
#include "dialogs/drafting/GraphDlg.h"
#include "dialogs/drafting/LineProp.h"
#include "dialogs/drafting/LinearDimensionPg.h"
#include "dialogs/drafting/PointProp.h"
#include "dialogs/drafting/Properties.h"
#include "dialogs/drafting/RectPage.h"
#include "dialogs/drafting/StylePage.h"
#include "dialogs/drafting/TextProp.h"
#include "dialogs/drafting/TextPropDlg.h"

namespace {
template <class Page, class Values> PropertyPage* PageFor(std::optional<Values>& values) {
    if (!values)
        return nullptr;
    auto* page = new Page;
    page->Edit(*values);
    return page;
}
} // namespace

bool RunNodePoint(NodePointPage& values, QWidget* parent) {
    EPointDlg dialog(parent);
    dialog.caption = values.caption;
    dialog.label = values.label;
    dialog.x = values.x;
    dialog.z = values.z;
    dialog.accept = values.accept;
    if (dialog.DoModal() != 1)
        return false;
    values.x = dialog.x;
    values.z = dialog.z;
    return true;
}

PropertyPage* MakeDraftingEditPage(EditSheet::Page kind, EditSheet& sheet) {
    using P = EditSheet::Page;
    switch (kind) {
    case P::Properties:
        return PageFor<Properties>(sheet.properties);
    case P::TextProp:
        return PageFor<TextPropDlg>(sheet.textProp);
    case P::Line:
        return PageFor<LineProp>(sheet.line);
    case P::PolyLine:
        return PageFor<EditPolyLinePage>(sheet.polyLine);
    case P::Point:
        return PageFor<PointProp>(sheet.point);
    case P::Circle:
        return PageFor<CirclePage>(sheet.circle);
    case P::Arc:
        return PageFor<ArcPage>(sheet.arc);
    case P::Rect:
        return PageFor<RectPage>(sheet.rect);
    case P::LinearDimension:
        return PageFor<LinearDimensionPg>(sheet.linearDimension);
    case P::Text:
        return PageFor<TextProp>(sheet.text);
    case P::Style:
        return PageFor<StylePage>(sheet.style);
    default:
        return nullptr;
    }
}

const std::vector<EditSheet::Page>& DraftingEditPageOrder() {
    using P = EditSheet::Page;
    static const std::vector<P> order = {P::Properties,      P::TextProp, P::Line, P::PolyLine,
                                         P::Point,           P::Circle,   P::Arc,  P::Rect,
                                         P::LinearDimension, P::Text,     P::Style};
    return order;
}

bool RunEditSheetPages(EditSheet& sheet, CDravDoc& doc, DrawView& view, QWidget* parent,
                       const std::vector<EditSheet::Page>& order, const EditPageSource& make) {
    if (sheet.graph) {
        GraphDlg dialog(&doc, &view, parent);
        dialog.Edit(*sheet.graph);
        return dialog.DoModal() == 1;
    }
    if (sheet.nodePoint)
        return RunNodePoint(*sheet.nodePoint, parent);
    std::vector<PropertyPage*> pages;
    int first = 0;
    for (EditSheet::Page kind : order) {
        PropertyPage* page = make ? make(kind, sheet) : nullptr;
        if (!page)
            continue;
        if (kind == sheet.firstPage)
            first = static_cast<int>(pages.size());
        pages.push_back(page);
    }
    if (pages.empty())
        return false;
    CPropSheet propSheet(QString::fromStdWString(sheet.caption), &doc, parent, first);
    for (PropertyPage* page : pages)
        propSheet.AddPage(page);
    return propSheet.DoModal() == 1;
}

bool RunDraftingEditSheet(EditSheet& sheet, CDravDoc& doc, DrawView& view, QWidget* parent) {
    return RunEditSheetPages(sheet, doc, view, parent, DraftingEditPageOrder(), MakeDraftingEditPage);
}
