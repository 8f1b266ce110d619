// DrawSupport: lookups, geometry, rectangles and region, the support edit, the node transforms and the model
// side of a deletion. A support that is gone answers like its missing node: nothing to see, nothing to hit.
#include "graphics/DrawSupport.h"

#include "core/MessageDlg.h"
#include "drafting/Attribute.h"
#include "core/Pi.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <cmath>
#include <cstdio>

// snprintf cuts the text at 63 characters and still ends it with a zero, so the length taken below
// stays inside the buffer even for huge coordinates.
std::wstring SupportNodeEntry(const Node& node) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "   x = %.2f   z = %.2f", node.OrgX, node.OrgZ);
    return node.Name + std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

// Shown by EditProperties when the node chosen on the page is already supported.
std::wstring SupportPresentText(DrawDocument& doc, const Node& node) {
    char coordinates[96];
    std::snprintf(coordinates, sizeof coordinates, "  x = %.2f, z = %.2f ", node.OrgX, node.OrgZ);
    return doc.GetGuiText(104) + L" " + node.Name +
           std::wstring(coordinates, coordinates + std::char_traits<char>::length(coordinates)) +
           doc.GetGuiText(105);
}

DrawSupport::DrawSupport(DrawDocument* doc) : DrawObj(doc) {
    textStyleName = L"Supports";
}

// The name is the only link to the model. Null without a document model or when no node has this
// name; the geometry methods then fall back to their empty answers.
Node* DrawSupport::GetNode() const {
    const FrameModel* model = ModelOf(*this);
    return model ? model->FindNode(name) : nullptr;
}

Support* DrawSupport::GetSupport() const {
    const Node* node = GetNode();
    return node ? node->GetSupport() : nullptr;
}

double DrawSupport::GetAngle() const {
    const Support* support = GetSupport();
    return support ? support->GetAngle() : 0.0;
}

// The extent is a single point, the undisplaced node, with the model's z as the drawing's y. The
// symbol's size is not part of it, as it depends on paper size and print scale. A support that is
// found implies a node, so GetNode needs no check of its own.
double DrawSupport::GetMaxX() {
    return GetSupport() ? GetNode()->OrgX : 0.0;
}
double DrawSupport::GetMinX() {
    return GetMaxX();
}
double DrawSupport::GetMaxY() {
    return GetSupport() ? GetNode()->OrgZ : 0.0;
}
double DrawSupport::GetMinY() {
    return GetMaxY();
}

Pt DrawSupport::GetNearestKeyPoint(const Pt&) {
    return GetSupport() ? GetNode()->GetPosition() : Pt(0, 0, 0);
}

// A point above the node counts as one pixel nearer than its plain distance, so the result can
// fall slightly below zero close to the node. Without a view there is no pixel size and the plain
// distance is returned.
double DrawSupport::DistanceTo(const Pt& p) {
    if (!GetSupport())
        return NoHitDistance;
    const Pt node = GetNode()->GetPosition();
    double d = p.DistanceTo(node);
    if (DrawView* view = GetView(); view && p.y > node.y)
        d -= view->PixelsToMetres(1);
    return d;
}

gfx::Rect DrawSupport::GetSelectionRect(DrawView& view) {
    if (!GetSupport())
        return {};
    const gfx::Point p = view.WorldToScreen(GetNode()->GetPosition());
    const int g = view.GetGripSize();
    return {p.x - g, p.y - g, p.x + g, p.y + g};
}

// The farthest point PaintSymbol draws is the end of the rotation symbol's last hatch stroke at
// (0.7, 1.0), about 1.22 symbol sizes from the node. Four sizes therefore cover the symbol at
// every angle without asking for it.
gfx::Rect DrawSupport::GetInvalidateRect(DrawView& view) {
    if (!GetSupport())
        return {};
    std::unique_ptr<gfx::DeviceContext> dc = view.CreateWindowDC();
    if (!dc)
        return {};
    const gfx::Point p = view.WorldToScreen(GetNode()->GetPosition());
    return symbol::Around(p, 4 * SupportSymbolSize * view.GetUnitsPerMetreX(*dc),
                          4 * SupportSymbolSize * view.GetUnitsPerMetreY(*dc),
                          GetEffectiveThickness() + view.GetGripSize());
}

std::unique_ptr<gfx::Region> DrawSupport::CreateSelectionRegion(DrawView& view, int mode) {
    // Square and line are placed by the drawing: before it they would lie at the origin.
    if (!GetSupport() || !drawn)
        return nullptr;
    std::unique_ptr<gfx::Region> square = hitSquare.CreateSelectionRegion(view, mode);
    std::unique_ptr<gfx::Region> line = symbolLine.CreateSelectionRegion(view, mode);
    // The line's region is merged into the square's. Without a square the result is null, even
    // when the line has a region.
    if (square && line)
        square->Union(*line);
    return square;
}

bool DrawSupport::AddToRenderList() {
    if (!document)
        return false;
    // A full list drops the object; the object still counts as listed.
    document->AppendToRenderList(this);
    return true;
}

std::vector<const Node*> DrawSupport::GetTransformedNodes() const {
    if (const Node* node = GetNode())
        return {node};
    return {};
}

// The four transforms change the node's point. The support stores no position of its own, so the
// symbol follows at the next lookup, and elements joined at the node are affected too.
void DrawSupport::Move(Pt offset) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Move(offset); });
}
void DrawSupport::Rotate(Pt centre, double angle) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Rotate(centre, angle); });
}
void DrawSupport::Mirror(Pt a, Pt b) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Mirror(a, b); });
}
void DrawSupport::Scale(Pt centre, double factor) {
    TransformNode(*this, GetNode(), [&](Pt& p) { p.Scale(centre, factor); });
}

void DrawSupport::EditProperties(DrawView& view) {
    Support* support = GetSupport();
    if (!support)
        return;
    FrameModel& model = *ModelOf(*this);
    Node* node = GetNode();
    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::Support;
    SupportPage& page = sheet.support.emplace();
    // Entries are listed in model order, so page.nodeIndex can be used directly as a node index of
    // the model; sorting the list would break that.
    for (int i = 0; i < model.GetNodeCount(); ++i)
        page.nodes.push_back(SupportNodeEntry(*model.GetNode(i)));
    page.stiffnessX = static_cast<float>(support->StiffnessX);
    page.stiffnessZ = static_cast<float>(support->StiffnessZ);
    page.stiffnessYY = static_cast<float>(support->StiffnessYY);
    page.angle = static_cast<float>(support->Angle * 180 / Pi13);
    const int startIndex = model.GetNodeIndex(*node);
    page.nodeIndex = startIndex;
    if (!view.RunEditSheet(sheet))
        return;
    // Three zeros would restrain nothing, so the entry is refused before anything is changed.
    if (page.stiffnessX == 0 && page.stiffnessZ == 0 && page.stiffnessYY == 0) {
        ShowMessage(document->GetGuiText(126));
        return;
    }
    if (page.nodeIndex != startIndex) {
        Node* chosen = model.GetNode(page.nodeIndex);
        if (!chosen)
            return;
        // A node has one support and one support object: as the support dialog refuses a second one.
        if (chosen->GetSupport()) {
            ShowMessage(SupportPresentText(*document, *chosen));
            return;
        }
        // The views are told while the name still leads to the old node. From here on the old
        // support must not be used, which is why the pointer is fetched again from the chosen node
        // and the values come from the page.
        document->UpdateAllViews(this);
        node->SetSupport(nullptr);
        auto fresh = std::make_unique<Support>(&model);
        fresh->Name = chosen->Name;
        chosen->SetSupport(std::move(fresh));
        name = chosen->Name;
        support = chosen->GetSupport();
    } else {
        document->UpdateAllViews(this);
    }
    // Negative means rigid, zero free and positive a spring. At 30 degrees an entry of -1, -1, 0
    // is stored as 1e12, 1e12, 0, and Draw then shows two spring symbols instead of the pinned
    // one.
    double x = page.stiffnessX, z = page.stiffnessZ, yy = page.stiffnessYY;
    // A turned support cannot be rigid: it becomes a very stiff spring.
    if (std::fabs(page.angle) > 1e-9) {
        for (double* k : {&x, &z, &yy})
            if (*k < 0)
                *k = 1e12;
    }
    support->StiffnessX = x;
    support->StiffnessZ = z;
    support->StiffnessYY = yy;
    // The page works in degrees, the model in radians: 30 is stored as about 0.5236.
    support->Angle = page.angle * Pi13 / 180;
    document->SetModifiedFlag();
    document->SetResultsValid(false);
    view.ClearPickFlag();
    selected = false;
    document->ResetResultView();
    document->UpdateAllViews(this);
}

// The name stays, but GetSupport now returns null for this node, so the object has no extent to
// select and draws nothing.
void DrawSupport::RemoveFromModel() {
    if (Node* node = GetNode())
        node->SetSupport(nullptr);
}
