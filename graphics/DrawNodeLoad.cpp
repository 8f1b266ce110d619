// DrawNodeLoad: lookups, the refresh from the model, the settlement symbols and labels, the edit sheet and
// the model side of a deletion.
#include "graphics/DrawNodeLoad.h"

#include "core/MessageDlg.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "graphics/LoadSymbol.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <cmath>
#include <cstdio>

using symbol::Line;
using symbol::PenScope;
using symbol::Toward;

namespace {
// Draws a node's load: the forces through the inherited force symbol, and the prescribed
// displacements and rotation as open-headed arrows and an arc with their own labels. Capital X, Z
// and YY are the forces, copied into the symbol by UpdateFromModel; lower-case x, z and yy are the
// prescribed values, read from the load at each drawing. Node and load are looked up by name each
// time, and a missing one ends the work quietly. EditProperties checks the input, writes it to the
// load and only then refreshes the symbol.
constexpr double Tiny = 1e-9;

// "<name>=%.<precision>f <unit>" of a prescribed value.
std::wstring SettlementText(const char* name, double value, int precision, const char* unit) {
    // The precision is an argument of its own and has to stand before the value. With "x", 2.5, 1
    // and "mm" the text is x=2.5 mm; a text too long for the buffer becomes empty, not cut.
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%s=%.*f %s", name, precision, value, unit);
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        return {};
    return std::wstring(buffer, buffer + n);
}

// An open head: from the base point on one side to the tip and on to the other.
void OpenHead(gfx::DeviceContext& dc, gfx::Point b1, gfx::Point tip, gfx::Point b2) {
    dc.MoveTo(b1);
    dc.LineTo(tip);
    dc.LineTo(b2);
}
} // namespace

DrawNodeLoad::DrawNodeLoad(DrawDocument* doc) : LoadForceSymbol(doc) {}

// The carrier of this symbol is a node, so its name is searched among the model's nodes.
Node* DrawNodeLoad::GetNode() const {
    const FrameModel* model = ModelOf(*this);
    return model ? model->FindNode(carrierName) : nullptr;
}

// Null when either the node or the load is missing, so callers that need both can test this one
// result.
NodeLoad* DrawNodeLoad::GetLoad() const {
    Node* node = GetNode();
    return node ? node->FindNodeLoad(loadName) : nullptr;
}

// Asks for the load as well as the node: a symbol whose load was removed has no anchor, although
// its node still exists. The origin then only stands in.
Pt DrawNodeLoad::Anchor() const {
    const Node* node = GetNode();
    return node && GetLoad() ? node->GetPosition() : Pt(0, 0, 0);
}

// On a failed lookup the earlier values remain, so a caller has to test GetLoad itself before
// relying on them.
void DrawNodeLoad::UpdateFromModel() {
    const Node* node = GetNode();
    const NodeLoad* load = GetLoad();
    if (!node || !load)
        return;
    const int k = node->HasNodeLoad(loadName, load->LoadCaseName);
    const double size = StructureDrawSettings::ForceSize;
    const double dist = StructureDrawSettings::ForceDistance;
    // A positive k lifts the symbol by two force sizes per step: k = 2, size 0.01 and distance
    // 0.0015 give 2 * 0.01 * 2 + 0.0015 = 0.0415. At k = 0 the distance alone counts, and 0.0015
    // replaces one that is not positive, so the symbol does not sit on the node.
    offset = k > 0 ? k * size * 2 + dist : (dist > 0 ? dist : 0.0015);
    position = node->GetPosition();
    // The offset is in metres on paper; the print scale turns it into world metres. At a scale of
    // 100, 0.0415 becomes 4.15 m above the node.
    position.y += offset * document->GetPrintScale();
    x = load->X;
    z = load->Z;
    yy = load->YY;
}

void DrawNodeLoad::Draw(DrawView& view, gfx::DeviceContext& dc) {
    // Refreshed first; a symbol whose load is gone shows nothing, not the values of its last refresh.
    DrawForce::Draw(view, dc);
    const NodeLoad* load = GetLoad();
    if (!load)
        return;
    const auto [normal, negative, style, width] = ChoosePens(view, dc);
    // Labels come before the symbols and have their own switch, so turning them off does not hide
    // the arrows.
    if (StructureDrawSettings::AnnotateForces)
        DrawSettlementLabels(view, dc);
    PenScope pen(dc, style, width, normal);
    if (!pen)
        return;
    // The sign chooses between the two colours and, inside the drawing method, the direction.
    // Values below the threshold are skipped here and in DrawSettlementLabels, so a symbol and its
    // label appear together.
    if (std::fabs(load->z) >= Tiny)
        DrawSettlementZ(view, dc, width, style, load->z > 0 ? normal : negative);
    if (std::fabs(load->x) >= Tiny)
        DrawSettlementX(view, dc, width, style, load->x > 0 ? normal : negative);
    if (std::fabs(load->yy) >= Tiny)
        DrawSettlementYY(view, dc, width, style, load->yy > 0 ? normal : negative);
}

// The shaft keeps its place for both signs and only the head changes ends: a positive value points
// up, a negative one down to the anchor.
void DrawNodeLoad::DrawSettlementZ(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                   gfx::Colour colour) {
    const NodeLoad* load = GetLoad();
    if (!load)
        return;
    view.OnPrepareDC(dc);
    const Frame f = MakeFrame(view, dc);
    // The shaft of the force's z arrow on the upper side: from the anchor up one force size.
    const gfx::Point lower = f.p;
    const gfx::Point upper = f.Along(f.p, 0, -1);
    const gfx::Point tip = load->z > 0 ? upper : lower;
    // The middle of the head's base lies 0.2 of the shaft back from the tip. The two base points
    // stand 0.1 to each side, so the head is as wide as it is long.
    const gfx::Point centre = Toward(tip, load->z > 0 ? lower : upper, 0.2);
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    Line(dc, lower, upper);
    OpenHead(dc, f.Along(centre, 0.1, 0), tip, f.Along(centre, -0.1, 0));
}

void DrawNodeLoad::DrawSettlementX(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                   gfx::Colour colour) {
    const NodeLoad* load = GetLoad();
    if (!load)
        return;
    view.OnPrepareDC(dc);
    const Frame f = MakeFrame(view, dc);
    // The shaft always lies left of the anchor; a negative value points away from it.
    const gfx::Point tail = f.Along(f.p, -1, 0);
    const gfx::Point tip = load->x > 0 ? f.p : tail;
    // Both cases lie 0.2 behind the tip: the tip at 0 gives -0.2, the tip at -1 gives -1 + 0.2 =
    // -0.8.
    const gfx::Point centre = f.Along(f.p, load->x > 0 ? -0.2 : -0.8, 0);
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    Line(dc, f.p, tail);
    OpenHead(dc, f.Along(centre, 0, 0.1), tip, f.Along(centre, 0, -0.1));
}

// The arc is the same for both signs; the head moves from its upper end to its lower end when the
// value is negative.
void DrawNodeLoad::DrawSettlementYY(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                    gfx::Colour colour) {
    const NodeLoad* load = GetLoad();
    if (!load)
        return;
    view.OnPrepareDC(dc);
    const Frame f = MakeFrame(view, dc);
    // (a, b) is p + a dx - b dz, as in the force's moment symbol.
    auto at = [&](double a, double b) { return f.Along(f.p, a, -b); };
    const double sign = load->yy > 0 ? 1.0 : -1.0;
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    // The tip (0.25, 0.433) lies at distance 0.5 from the centre, the arc's radius, and at 60
    // degrees, just past the arc's end at 50. From there one arm runs 0.2 sideways and the other
    // 0.2 back towards the axis.
    OpenHead(dc, at(0.45, sign * 0.433), at(0.25, sign * 0.433), at(0.25, sign * 0.233));
    // DrawArc is given a world centre and radius, so half the force size is converted from device
    // units first.
    view.DrawArc(dc, position, view.PixelsToMetres(0.5 * f.ux), -50, 50);
}

void DrawNodeLoad::DrawSettlementLabels(DrawView& view, gfx::DeviceContext& dc) {
    const NodeLoad* load = GetLoad();
    if (!document || !load)
        return;
    const double factor = LoadDisplayFactor(document->GetModel(), layerName);
    const Frame f = MakeFrame(view, dc);
    // The first two points stand 1.2 force sizes from the anchor, 0.2 beyond the shafts. This
    // array and the three below share one order, x, z, yy, so change them together.
    const gfx::Point points[3] = {f.Along(f.p, -1.2, 0), f.Along(f.p, 0, -1.2),
                                  gfx::ToDevicePoint(f.p.x + 0.6 * f.ux, f.p.y - 0.5 * f.ux)};
    LabelPass pass(*this, view, dc, 0.0);
    if (!pass)
        return;
    const int precision = LabelPrecision();
    const double values[3] = {load->x, load->z, load->yy};
    const char* names[3] = {"x", "z", "yy"};
    const char* units[3] = {"mm", "mm", "mrad"};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(values[i]) < Tiny)
            continue;
        // Shown in mm and mrad whatever the force unit.
        const double v = values[i] * 1000 * factor;
        pass.Draw(settlementLabels[static_cast<std::size_t>(i)], view.ScreenToWorld(points[i]),
                  SettlementText(names[i], v, precision, units[i]), 0.0, i == 1 ? 1 : 0, 3, 0.001, v < 0);
    }
}

// Works on copies in the sheet; the load is written only after all checks have passed, so a
// cancelled or refused edit leaves it as it was.
void DrawNodeLoad::EditProperties(DrawView& view) {
    Node* node = GetNode();
    NodeLoad* load = GetLoad();
    if (!node || !load)
        return;
    FrameModel& model = *ModelOf(*this);
    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::NodeLoad;
    NodeLoadPage& page = sheet.nodeLoad.emplace();
    for (int i = 0; i < model.GetNodeCount(); ++i)
        page.nodes.push_back(model.GetNode(i)->Name);
    page.nodeIndex = model.GetNodeIndex(*node);
    page.X = static_cast<float>(load->X);
    page.Z = static_cast<float>(load->Z);
    page.YY = static_cast<float>(load->YY);
    // Unlike the forces, the prescribed values are not narrowed to float.
    page.x = load->x;
    page.z = load->z;
    page.yy = load->yy;
    page.settlement = load->IsSettlement();
    LoadCasePage& cases = sheet.loadCase.emplace(MakeLoadCasePage(model, load->LoadCaseName));
    ForceDrawingPage& drawing = sheet.forceDrawing.emplace(MakeForceDrawingPage());
    if (!view.RunEditSheet(sheet))
        return;
    // A load without any force or prescribed value would have nothing to show, so such an edit is
    // dropped and the old values stay.
    if (std::fabs(page.X) < Tiny && std::fabs(page.Z) < Tiny && std::fabs(page.YY) < Tiny &&
        std::fabs(page.x) < Tiny && std::fabs(page.z) < Tiny && std::fabs(page.yy) < Tiny)
        return;
    document->UpdateAllViews(this);
    // A displacement cannot be prescribed where the support holds the node rigidly.
    if (const Support* support = node->GetSupport()) {
        // A negative stiffness marks a rigid direction; zero or a positive value permits a
        // prescribed displacement. One conflict refuses the whole edit, so with StiffnessZ at -1
        // and z at 0.002 changed forces are not stored either.
        const bool rigidX = support->StiffnessX < 0 && page.x != 0;
        const bool rigidZ = support->StiffnessZ < 0 && page.z != 0;
        const bool rigidYY = support->StiffnessYY < 0 && page.yy != 0;
        if (rigidX || rigidZ || rigidYY) {
            MessageDlg(document->GetGuiText(115), 0).DoModal();
            return;
        }
    }
    // The node chosen on the page is not applied: the load stays at its node.
    load->X = page.X;
    load->YY = page.YY;
    load->Z = page.Z;
    load->x = page.x;
    load->yy = page.yy;
    load->z = page.z;
    load->bSettlement = page.settlement;
    const std::wstring loadCase = ChosenLoadCase(model, cases);
    // An empty choice keeps the present load case. Otherwise the load and the layer change
    // together, because the labels find their factor through the layer name.
    if (!loadCase.empty()) {
        load->LoadCaseName = loadCase;
        layerName = loadCase;
    }
    ApplyForceDrawingPage(drawing, false);
    // Has to come after the load case and the drawing settings are applied, since the offset
    // depends on both the load case and the force size and distance.
    UpdateFromModel();
    document->SetModifiedFlag();
    document->SetResultsValid(false);
    view.ClearPickFlag();
    selected = false;
    document->ResetResultView();
    document->UpdateAllViews(this);
}

// Removes the load by name and leaves the node in place; without the node there is nothing to do.
void DrawNodeLoad::RemoveFromModel() {
    if (Node* node = GetNode())
        node->RemoveNodeLoad(loadName);
}
