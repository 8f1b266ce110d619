// DrawNode: geometry, drawing, transforms, the coordinate edit and what a deletion takes with it.
#include "graphics/DrawNode.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

// Shows one model node as a dot with an optional name label, and passes moves and edits on to the
// node itself. The object stores the name and looks the node up on each use, so geometry is not
// cached and a missing node yields empty or neutral results. Draw fills the label through
// DrawLabel, and CreateSelectionRegion later reuses that label, so its pick area follows the last
// painting. A coordinate edit runs through a collision check before the model is touched. On
// deletion, CollectCompanions names the dependent symbols and RemoveFromModel takes out the node.
DrawNode::DrawNode(DrawDocument* doc) : DrawObj(doc) {
    textStyleName = L"Nodes";
}

// Null when there is no model or no node of this name, for example after the node was removed. The
// node belongs to the model, so do not keep the pointer.
Node* DrawNode::GetNode() const {
    const FrameModel* model = ModelOf(*this);
    return model ? model->FindNode(name) : nullptr;
}

// A node is a single point, so the minimum and maximum are the same and GetMinX simply asks this
// method. A missing node reports 0.
double DrawNode::GetMaxX() {
    const Node* node = GetNode();
    return node ? node->OrgX : 0.0;
}
double DrawNode::GetMinX() {
    return GetMaxX();
}
double DrawNode::GetMaxY() {
    const Node* node = GetNode();
    // The model's vertical axis is Z, while the drawing's is y.
    return node ? node->OrgZ : 0.0;
}
double DrawNode::GetMinY() {
    return GetMaxY();
}

// The argument does not matter, as there is one key point. The origin is a mere fallback, so check
// GetNode where the difference counts.
Pt DrawNode::GetNearestKeyPoint(const Pt&) {
    const Node* node = GetNode();
    return node ? node->GetPosition() : Pt(0, 0, 0);
}

double DrawNode::DistanceTo(const Pt& p) {
    const Node* node = GetNode();
    // A missing node has to be reported as no hit; a distance to the fallback origin could make it
    // pickable there.
    return node ? p.DistanceTo(node->GetPosition()) : NoHitDistance;
}

Pt DrawNode::SnapNode(const Pt& cursor) {
    return GetNode() ? NodeSnap(cursor) : cursor;
}

// Reaches one grip size to each side of the node, so it is two grip sizes wide and high.
gfx::Rect DrawNode::GetSelectionRect(DrawView& view) {
    const Node* node = GetNode();
    if (!node)
        return {};
    const gfx::Point p = view.WorldToScreen(node->GetPosition());
    const int g = view.GetGripSize();
    return {p.x - g, p.y - g, p.x + g, p.y + g};
}

gfx::Rect DrawNode::GetInvalidateRect(DrawView& view) {
    const Node* node = GetNode();
    if (!node)
        return {};
    // Subtracting two mapped points cancels the view's origin and leaves the device length of one
    // world metre.
    const int k = view.WorldToScreen(Pt(1, 0, 0)).x - view.WorldToScreen(Pt(0, 0, 0)).x;
    const gfx::Point p = view.WorldToScreen(node->GetPosition());
    const int g = view.GetGripSize();
    return gfx::Rect{p.x - k - g, p.y - k - g, p.x + g, p.y + g}.Normalized();
}

std::unique_ptr<gfx::Region> DrawNode::CreateSelectionRegion(DrawView& view, int mode) {
    const Node* node = GetNode();
    // Returns null, not an empty region, when there is nothing to pick, so callers have to test
    // the result.
    if (!document || !node)
        return nullptr;
    const gfx::Point device = view.WorldToScreen(node->GetPosition());
    const gfx::Point scroll = view.GetScrollPosition();
    // Taking off the scroll position turns the mapped point into one relative to the visible
    // window.
    const gfx::Point p{device.x - scroll.x, device.y - scroll.y};
    // A grip size of 7 gives 7 / 2 + 1 = 4 units to each side. The added 1 keeps the area from
    // vanishing at very small grip sizes.
    const int half = view.GetGripSize() / 2 + 1;
    auto region = std::make_unique<gfx::Region>(
        gfx::Region::FromRect({p.x - half, p.y - half, p.x + half, p.y + half}));
    // The label object keeps its last text and place even when names are switched off, so the
    // setting is checked again here.
    if (StructureDrawSettings::AnnotateNodeNames)
        if (std::unique_ptr<gfx::Region> text = label.CreateSelectionRegion(view, mode))
            region->Union(*text);
    return region;
}

void DrawNode::Draw(DrawView& view, gfx::DeviceContext& dc) {
    const Node* node = GetNode();
    if (!node)
        return;
    const gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    int t = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    if (style != gfx::PS_SOLID)
        t = 1;
    // Drawn before the dot's pen is selected, so the label lies beneath the dot and does not
    // depend on that pen.
    if (StructureDrawSettings::AnnotateNodeNames)
        DrawLabel(view, dc);
    symbol::PenScope pen(dc, style, t, colour);
    if (!pen)
        return;
    view.OnPrepareDC(dc);
    const gfx::Point P = view.WorldToScreen(node->GetPosition());
    // The half axis is an eighth of the pen width, so a width of 24 gives 3 units and the outline
    // itself makes up most of the dot.
    dc.Ellipse({P.x - t / 8, P.y - t / 8, P.x + t / 8, P.y + t / 8});
    if (WantsGrips(view))
        view.DrawGrip(dc, node->GetPosition());
}

void DrawNode::DrawLabel(DrawView& view, gfx::DeviceContext& dc) {
    const Node* node = GetNode();
    if (!document || !node)
        return;
    view.OnPrepareDC(dc);
    // Comes first so that the position, alignment and text set below stand, whatever is copied
    // from this object.
    label.CopyAttributes(*this);
    label.insertionPoint = node->GetPosition();
    label.perpendicularOffset = 0.001;
    label.verticalAlignment = 2;
    label.horizontalAlignment = 2;
    // The blanks keep the name clear of the dot.
    label.text = L" " + name + L" ";
    label.Draw(view, dc);
}

// Holds at most one entry; a missing node gives an empty list, not a null pointer in it.
std::vector<const Node*> DrawNode::GetTransformedNodes() const {
    if (const Node* node = GetNode())
        return {node};
    return {};
}

// The four transforms differ only in the point operation they hand to TransformNode. The lambdas
// capture their arguments by reference, so they are valid only during the call.
void DrawNode::Move(Pt offset) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Move(offset); });
}
void DrawNode::Rotate(Pt centre, double angle) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Rotate(centre, angle); });
}
void DrawNode::Mirror(Pt a, Pt b) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Mirror(a, b); });
}
void DrawNode::Scale(Pt centre, double factor) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Scale(centre, factor); });
}

// Edits the coordinates of the node; its name goes to the page but is not read back. A cancelled
// sheet or a refused point leaves the model unchanged.
void DrawNode::EditProperties(DrawView& view) {
    Node* node = GetNode();
    if (!node)
        return;
    FrameModel& model = *ModelOf(*this);
    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::NodePoint;
    NodePointPage& page = sheet.nodePoint.emplace();
    page.caption = document->GetGuiText(42);
    page.label = document->GetGuiText(104) + L":";
    page.nodeName = name;
    page.x = static_cast<float>(node->OrgX);
    page.z = static_cast<float>(node->OrgZ);
    // Another node at the entered point refuses it; the edited node's own place does not.
    page.accept = [this, &model, node](float x, float z) {
        const Node* there = model.FindNodeAt(x, z);
        if (there && there != node) {
            ReportNodeCollision(Pt(x, z, 0));
            return false;
        }
        return true;
    };
    // The check is repeated on the final values, so an occupied point is refused even if the sheet
    // did not call accept itself.
    if (!view.RunEditSheet(sheet) || !page.accept(page.x, page.z))
        return;
    document->UpdateAllViews(this);
    node->SetPosition(page.x, page.z);
    document->UpdateAllViews(nullptr);
    document->SetModifiedFlag();
    document->SetResultsValid(false);

    document->SetModifiedFlag();
    document->SetResultsValid(false);
    // Has to follow SetPosition, because moving a node changes the lengths of the elements that
    // end at it.
    model.ClampAllLoads();
    view.ClearPickFlag();
    selected = false;
    document->ResetResultView();
    document->UpdateAllViews(this);
}

// Appends to victims without clearing it and deletes nothing itself. The entries come in reverse
// drawing order.
void DrawNode::CollectCompanions(const std::vector<DrawObj*>& drawing, std::vector<DrawObj*>& victims) const {
    for (auto it = drawing.rbegin(); it != drawing.rend(); ++it) {
        // The drawing also holds objects that are not structural; the cast gives null for them.
        // The carrier kind is compared as well as the name, since an element may bear the same
        // name as a node.
        const auto* structural = dynamic_cast<const StructuralObject*>(*it);
        if (*it != this && structural && structural->GetCarrierKind() == LoadCarrier::Node &&
            structural->GetCarrierName() == name)
            victims.push_back(*it);
    }
}

// Works by name, and the lookups of other objects for this node fail from then on.
void DrawNode::RemoveFromModel() {
    if (FrameModel* model = ModelOf(*this))
        model->RemoveNode(name);
}
