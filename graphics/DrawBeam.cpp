// DrawBeam: lookups, extents, key point and snaps, hit distance, rectangles, the hit region and what a
// deletion takes with it.
#include "graphics/DrawBeam.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"
#include "graphics/StructureDrawSettings.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {
// Planar distance in x and y.
double PlanarDistance(const Pt& a, const Pt& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

DrawBeam::DrawBeam(DrawDocument* doc) : DrawObj(doc) {
    textStyleName = L"Beams";
}

VexaBeam* DrawBeam::GetBeam() const {
    // A missing model and an unknown name both give null, so callers need a single test.
    const FrameModel* model = ModelOf(*this);
    return model ? model->FindBeam(name) : nullptr;
}

// Writes all three outputs even when it fails, with null from the first missing link on. Callers
// can therefore pass uninitialised pointers, but must not use them after false.
bool DrawBeam::Lookup(VexaBeam*& beam, Node*& start, Node*& end) const {
    beam = GetBeam();
    start = beam ? beam->GetStartNode() : nullptr;
    end = beam ? beam->GetEndNode() : nullptr;
    return beam && start && end;
}

double DrawBeam::GetSine() const {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return 0.0;
    const double length = start->GetPosition().DistanceTo(end->GetPosition());
    // Nodes at the same position would divide by zero, so they give 0. With 5 m between the nodes
    // and a rise of 4 m in z the sine is 0.8.
    return length > 0.0 ? (end->OrgZ - start->OrgZ) / length : 0.0;
}

double DrawBeam::GetCosine() const {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return 0.0;
    const double length = start->GetPosition().DistanceTo(end->GetPosition());
    return length > 0.0 ? (end->OrgX - start->OrgX) / length : 0.0;
}

double DrawBeam::GetMaxX() {
    VexaBeam* beam;
    Node *start, *end;
    return Lookup(beam, start, end) ? std::max(start->OrgX, end->OrgX) : 0.0;
}

double DrawBeam::GetMinX() {
    VexaBeam* beam;
    Node *start, *end;
    return Lookup(beam, start, end) ? std::min(start->OrgX, end->OrgX) : 0.0;
}

// The model's z is the drawing's y, so the vertical extents come from OrgZ.
double DrawBeam::GetMaxY() {
    VexaBeam* beam;
    Node *start, *end;
    return Lookup(beam, start, end) ? std::max(start->OrgZ, end->OrgZ) : 0.0;
}

double DrawBeam::GetMinY() {
    VexaBeam* beam;
    Node *start, *end;
    return Lookup(beam, start, end) ? std::min(start->OrgZ, end->OrgZ) : 0.0;
}

// A failed lookup gives the origin here, whereas SnapNode leaves the cursor where it is.
Pt DrawBeam::GetNearestKeyPoint(const Pt& p) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return Pt(0, 0, 0);
    const Pt s = start->GetPosition();
    const Pt e = end->GetPosition();
    return PlanarDistance(p, s) < PlanarDistance(p, e) ? s : e;
}

Pt DrawBeam::SnapNode(const Pt& cursor) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return cursor;
    const Pt s = start->GetPosition();
    const Pt e = end->GetPosition();
    return PlanarDistance(cursor, s) <= PlanarDistance(cursor, e) ? s : e;
}

double DrawBeam::DistanceTo(const Pt& p) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return NoHitDistance;
    const Pt s = start->GetPosition();
    const Pt e = end->GetPosition();
    const Pt m = s.Midpoint(e);
    const double h = s.DistanceTo(e) / 2.0;
    // The circle over the element as diameter separates two cases. Inside it the foot of the
    // perpendicular falls on the element; outside it the nearer end counts, plus one pixel when
    // there is a view. For an element from (0, 0) to (10, 0), the point (11, 0) is 6 from the
    // middle, more than 5, and gets 1 plus the pixel.
    if (m.DistanceTo(p) > h) {
        double d = p.DistanceTo(GetNearestKeyPoint(p));
        if (DrawView* view = GetView())
            d += view->PixelsToMetres(1);
        return d;
    }
    const double a = s.AngleTo(e);
    const double b = s.AngleTo(p);
    // The height of the point over the axis; the sign of the angle difference does not matter.
    // With the same element, (3, 2) gives 2.
    return std::fabs(std::sin(a - b)) * s.DistanceTo(p);
}

gfx::Rect DrawBeam::GetSelectionRect(DrawView& view) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return {};
    const gfx::Point s = view.WorldToScreen(start->GetPosition());
    const gfx::Point e = view.WorldToScreen(end->GetPosition());
    return gfx::Rect{s.x - 1, s.y - 1, e.x + 1, e.y + 1}.Normalized();
}

gfx::Rect DrawBeam::GetInvalidateRect(DrawView& view) {
    const gfx::Rect r = GetSelectionRect(view);
    // Inflating an empty rectangle would give it an area, and an object without an element would
    // ask for a repaint.
    if (r.IsEmpty())
        return r;
    const int k = gfx::ToDeviceUnits(view.MetresToPixels(0.01));
    return r.Inflated(k);
}

std::unique_ptr<gfx::Region> DrawBeam::CreateSelectionRegion(DrawView& view, int mode) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return nullptr;
    // A temporary line with this object's attributes supplies the region, so the element is picked
    // in the same way as a drafting line.
    DrawLine line;
    line.CopyAttributes(*this);
    line.SetStartPoint(start->GetPosition());
    line.SetEndPoint(end->GetPosition());
    std::unique_ptr<gfx::Region> region = line.CreateSelectionRegion(view, mode);
    if (!region)
        return nullptr;
    using namespace StructureDrawSettings;
    // The label keeps its text and place from the last drawing. With the annotations off it must
    // be left out, or a click on empty paper could hit it.
    if (!AnnotateElementNames && !AnnotateSections && !AnnotateMaterials)
        return region;
    if (std::unique_ptr<gfx::Region> text = label.CreateSelectionRegion(view, mode))
        region->Union(*text);
    return region;
}

// Has to run while the element is still in the model, since it needs the lookup and the nodes'
// element counts. It only appends to victims and deletes nothing itself.
void DrawBeam::CollectCompanions(const std::vector<DrawObj*>& drawing, std::vector<DrawObj*>& victims) const {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return;
    std::vector<std::wstring> freeNodes;
    // The count still includes this element, so 1 means that no other element holds the node.
    for (const Node* node : {start, end})
        if (node->CountBeams() < 2)
            freeNodes.push_back(node->GetName());
    auto isFreeNode = [&](const std::wstring& node) {
        return std::find(freeNodes.begin(), freeNodes.end(), node) != freeNodes.end();
    };
    for (auto it = drawing.rbegin(); it != drawing.rend(); ++it) {
        DrawObj* object = *it;
        if (object == this)
            continue;
        const auto* structural = dynamic_cast<const StructuralObject*>(object);
        if (!structural)
            continue;
        // Compares exact types, so a class derived from DrawNode or DrawSupport would not be taken
        // along.
        const bool nodeObject = typeid(*object) == typeid(DrawNode) || typeid(*object) == typeid(DrawSupport);
        // The carrier kind is tested beside the name because a load on another kind of carrier may
        // name something that is called the same.
        if ((nodeObject && isFreeNode(structural->GetName())) ||
            (structural->GetCarrierKind() == LoadCarrier::Element && structural->GetCarrierName() == name))
            victims.push_back(object);
    }
}

void DrawBeam::RemoveFromModel() {
    VexaBeam* beam;
    Node *start, *end;
    // A successful lookup proves that the model exists, so it is used without a test. When an end
    // node is missing, nothing is removed.
    if (Lookup(beam, start, end))
        ModelOf(*this)->RemoveBeam(name);
}
