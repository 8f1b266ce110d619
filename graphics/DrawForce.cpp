// DrawForce: construction, rectangles, the hit region and the render list.
#include "graphics/DrawForce.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"

DrawForce::DrawForce() : offset(StructureDrawSettings::ForceDistance) {}

DrawForce::DrawForce(DrawDocument* doc) : DrawForce() {
    document = doc;
}

double DrawForce::DistanceTo(const Pt& p) {
    return Refresh() ? p.DistanceTo(position) : NoHitDistance;
}

gfx::Rect DrawForce::GetInvalidateRect(DrawView& view) {
    std::unique_ptr<gfx::DeviceContext> dc = view.CreateWindowDC();
    if (!dc)
        return {};
    const Frame f = MakeFrame(view, *dc);
    return symbol::Around(f.p, 3 * f.ux, 3 * f.uy, GetEffectiveThickness() + view.GetGripSize());
}

std::unique_ptr<gfx::Region> DrawForce::CreateSelectionRegion(DrawView& view, int mode) {
    auto region = std::make_unique<gfx::Region>();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lineSet[i])
            if (std::unique_ptr<gfx::Region> part = lines[i].CreateSelectionRegion(view, mode))
                region->Union(*part);
    if (StructureDrawSettings::AnnotateForces)
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labelSet[i])
                if (std::unique_ptr<gfx::Region> part = labels[i].CreateSelectionRegion(view, mode))
                    region->Union(*part);
    return region;
}

gfx::Rect DrawForce::GetSelectionRect(DrawView& view) {
    const gfx::Point p = view.WorldToScreen(position);
    const int g = view.GetGripSize();
    return {p.x - g, p.y - g, p.x + g, p.y + g};
}

bool DrawForce::AddToRenderList() {
    if (!document)
        return false;
    // A full list drops the object; the object still counts as listed.
    document->AppendToRenderList(this);
    return true;
}
