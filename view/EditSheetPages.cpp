// The registry of edit-sheet pages.
#include "view/EditSheetPages.h"

#include <map>

namespace {
std::map<EditSheet::Page, EditPageMaker>& Makers() {
    static std::map<EditSheet::Page, EditPageMaker> makers;
    return makers;
}
} // namespace

void SetEditPageMaker(EditSheet::Page kind, EditPageMaker maker) {
    if (maker)
        Makers()[kind] = std::move(maker);
    else
        Makers().erase(kind);
}

const EditPageMaker* FindEditPageMaker(EditSheet::Page kind) {
    const auto it = Makers().find(kind);
    return it == Makers().end() ? nullptr : &it->second;
}

const std::vector<EditSheet::Page>& EditPageOrder() {
    using P = EditSheet::Page;
    static const std::vector<P> order = {P::Properties,      P::TextProp, P::Line,  P::PolyLine,
                                         P::Point,           P::Circle,   P::Arc,   P::Rect,
                                         P::LinearDimension, P::Text,     P::Style, P::Graph};
    return order;
}
