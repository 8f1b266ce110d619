// The registry of edit-sheet pages.
#include "view/EditSheetPages.h"

#include "dialogs/drafting/DraftingEditPages.h"
#include "dialogs/structural/StructuralEditPages.h"

#include <map>

namespace {
// The registry starts with the pages of the drafting and the structural dialogs.
std::map<EditSheet::Page, EditPageMaker> DialogMakers() {
    std::map<EditSheet::Page, EditPageMaker> makers;
    for (EditSheet::Page kind : DraftingEditPageOrder())
        makers[kind] = [kind](EditSheet& sheet) { return MakeDraftingEditPage(kind, sheet); };
    for (EditSheet::Page kind : StructuralEditPageOrder())
        makers[kind] = [kind](EditSheet& sheet) { return MakeStructuralEditPage(kind, sheet); };
    return makers;
}

std::map<EditSheet::Page, EditPageMaker>& Makers() {
    static std::map<EditSheet::Page, EditPageMaker> makers = DialogMakers();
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
    // A load's sheet: its input page, the load case, the force drawing; a frame element's sheet: its element,
    // material, section, stability, matrices and drawing pages.
    static const std::vector<P> order = {
        P::Properties,      P::TextProp,     P::Line,     P::PolyLine,        P::Point,
        P::Circle,          P::Arc,          P::Rect,     P::LinearDimension, P::Text,
        P::Style,           P::Graph,        P::NodeLoad, P::PointLoad,       P::DistributedLoad,
        P::TemperatureLoad, P::Imperfection, P::LoadCase, P::ForceDrawing,    P::Element,
        P::Material,        P::Section,      P::Stability, P::Matrices,       P::StructureDrawing};
    return order;
}
