// DrawSupport: the choice of symbols by the stiffnesses, and the symbol painters. A symbol is given in local
// units of the support symbol size, hung below the node at angle 0 and turned counter-clockwise on the page
// by a positive angle.
#include "graphics/DrawSupport.h"

#include "core/Pi.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <cmath>
#include <vector>

using symbol::Line;
using symbol::PenScope;

namespace {
// A quarter turn in radians. It makes the x symbols out of those drawn for z, and sets the clamped
// symbol across its element.
constexpr double HalfPi = Pi13 / 2;
} // namespace

// Puts hit square and symbol line at the node first, then lets the painters add the symbols. One
// rigid symbol at most is chosen, and springs and the rotation symbol are added to it: x = -1, z =
// 5, yy = 0 gives the x roller and the z spring. With all three free only the mark at the node is
// drawn.
void DrawSupport::Draw(DrawView& view, gfx::DeviceContext& dc) {
    const Support* support = GetSupport();
    const Node* node = GetNode();
    if (!document || !support || !node)
        return;
    const gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    int width = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    // As in GDI, where a dashed or dotted pen from CreatePen keeps its pattern only at width 1.
    if (style != gfx::PS_SOLID)
        width = 1;
    // This pen serves the mark at the node further down. The painters select pens of their own and
    // put this one back.
    PenScope pen(dc, style, width, colour);
    if (!pen)
        return;
    view.OnPrepareDC(dc);
    const gfx::Point P = view.WorldToScreen(node->GetPosition());

    hitSquare.CopyAttributes(*this);
    hitSquare.SetAngle(0);
    hitSquare.midPt = node->GetPosition();
    // The symbol size is in metres on paper, so the print scale turns it into drawing metres: 0.01
    // at a scale of 50 makes a square of 0.5 m.
    hitSquare.SetWidth(SupportSymbolSize * document->GetPrintScale());
    hitSquare.SetHeight(SupportSymbolSize * document->GetPrintScale());
    // Without a symbol the line is the node itself.
    symbolLine.CopyAttributes(*this);
    symbolLine.SetStartPoint(node->GetPosition());
    symbolLine.SetEndPoint(node->GetPosition());
    // Lets CreateSelectionRegion use the square and the line, which hold valid places only from
    // here on.
    drawn = true;

    const double x = support->StiffnessX, z = support->StiffnessZ, yy = support->StiffnessYY;
    // The order matters: a clamped support also meets the pinned condition, and a pinned one also
    // meets the roller condition, so the strictest test comes first.
    if (x < 0 && z < 0 && yy < 0)
        DrawClampedSymbol(view, dc, width, style, colour);
    else if (x < 0 && z < 0)
        DrawPinnedSymbol(view, dc, width, style, colour);
    else if (z < 0)
        DrawRollerZSymbol(view, dc, width, style, colour);
    else if (x < 0)
        DrawRollerXSymbol(view, dc, width, style, colour);
    if (z > 0)
        DrawSpringZSymbol(view, dc, width, style, colour);
    if (x > 0)
        DrawSpringXSymbol(view, dc, width, style, colour);
    if (yy > 0)
        DrawRotationSymbol(view, dc, width, style, colour);
    // A rigid rotation shows on every support that is not clamped, when it is entered as -1.
    if (yy == -1 && (x >= 0 || (x == -1 && z >= 0)))
        DrawRotationSymbol(view, dc, width, style, colour);

    dc.Ellipse({P.x - width / 8, P.y - width / 8, P.x + width / 8, P.y + width / 8});
    if (WantsGrips(view))
        view.DrawGrip(dc, node->GetPosition());
}

// Ignores the support's own angle. For an element at angle 0 the start node gives -90 degrees and
// the hatching points left, the end node gives +90 and it points right, both away from the
// element. With no element or several, the symbol lies flat with its hatching below.
void DrawSupport::DrawClampedSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style,
                                    gfx::Colour colour) {
    const Node* node = GetNode();
    if (!node)
        return;
    // Across the end of a lone element, the hatching away from it.
    double phi = 0.0;
    const FrameModel* model = ModelOf(*this);
    if (node->CountBeams() == 1)
        if (const VexaBeam* beam = model->FindBeamAtNode(*node))
            phi = beam->GetAngle() + (node->Name == beam->GetStartNodeName() ? -HalfPi : HalfPi);
    PaintSymbol(view, dc, Shape::Clamped, phi, width, style, colour);
}

void DrawSupport::DrawPinnedSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style,
                                   gfx::Colour colour) {
    PaintSymbol(view, dc, Shape::Pinned, GetAngle(), width, style, colour);
}

void DrawSupport::DrawRollerZSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style,
                                    gfx::Colour colour) {
    PaintSymbol(view, dc, Shape::Roller, GetAngle(), width, style, colour);
}

// A quarter turn back from the z roller: at support angle 0 the symbol extends to the left of the
// node instead of below it.
void DrawSupport::DrawRollerXSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style,
                                    gfx::Colour colour) {
    PaintSymbol(view, dc, Shape::Roller, GetAngle() - HalfPi, width, style, colour);
}

void DrawSupport::DrawSpringZSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style,
                                    gfx::Colour colour) {
    PaintSymbol(view, dc, Shape::Spring, GetAngle(), width, style, colour);
}

void DrawSupport::DrawSpringXSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style,
                                    gfx::Colour colour) {
    PaintSymbol(view, dc, Shape::Spring, GetAngle() - HalfPi, width, style, colour);
}

void DrawSupport::DrawRotationSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style,
                                     gfx::Colour colour) {
    PaintSymbol(view, dc, Shape::Rotation, GetAngle(), width, style, colour);
}

// Paints one symbol: outline with the full pen, then eight hatch strokes with a pen of width 1,
// and last the symbol line for hit testing. Every call overwrites that line, so after several
// symbols the last one painted decides it.
void DrawSupport::PaintSymbol(DrawView& view, gfx::DeviceContext& dc, Shape shape, double phi, int width,
                              int style, gfx::Colour colour) {
    const Node* node = GetNode();
    if (!node)
        return;
    gfx::Pen outlinePen, hatchPen;
    if (!outlinePen.CreatePen(style, width, colour) || !hatchPen.CreatePen(style, 1, colour))
        return;
    // Kept so that it can be selected again at the end; the two local pens must not stay selected
    // in the device context once this method returns.
    const gfx::Pen previous = dc.SelectPen(outlinePen);
    view.OnPrepareDC(dc);
    const gfx::Point P = view.WorldToScreen(node->GetPosition());
    const double ux = view.GetUnitsPerMetreX(dc);
    const double uy = view.GetUnitsPerMetreY(dc);
    const double s = SupportSymbolSize;
    const double c = std::cos(phi), sn = std::sin(phi);
    // Turns local (u, v) into device units, with v pointing down the page at phi = 0. With 10
    // device units per symbol size, (0, 0.8) lies 8 units below the node at phi = 0 and 8 units to
    // its right at 90 degrees.
    auto at = [&](double u, double v) {
        return gfx::Moved(P, s * ux * (u * c + v * sn), s * uy * (v * c - u * sn));
    };
    auto polyline = [&](std::initializer_list<std::pair<double, double>> local) {
        std::vector<gfx::Point> points;
        for (const auto& [u, v] : local)
            points.push_back(at(u, v));
        dc.Polyline(points);
    };

    // Outline, hatch strokes (start u, v of stroke 0; each next one 0.1 further in u) and the symbol line.
    double hatchU = -0.3, hatchV = 0.8;
    // Spring and rotation leave both ends at (0, 0), so their symbol line shrinks to the node.
    std::pair<double, double> lineFrom{0, 0}, lineTo{0, 0};
    switch (shape) {
    case Shape::Clamped:
        Line(dc, at(-0.4, 0), at(0.4, 0));
        hatchV = 0.0;
        lineFrom = {-0.4, 0}, lineTo = {0.4, 0};
        break;
    case Shape::Pinned:
    case Shape::Roller:
        polyline({{0, 0}, {-0.4, 0.6}, {0.4, 0.6}, {0, 0}});
        // The roller has a second line at 0.8, a gap of 0.2 below the triangle, and is hatched
        // from there. The pinned triangle stands on its hatching directly, so its strokes start at
        // 0.6.
        if (shape == Shape::Roller)
            Line(dc, at(-0.4, 0.8), at(0.4, 0.8));
        else
            hatchV = 0.6;
        lineFrom = {-0.4, 0.6}, lineTo = {0.4, 0.6};
        break;
    case Shape::Spring:
        Line(dc, at(-0.4, 0.8), at(0.4, 0.8));
        polyline({{0, 0},
                  {0, 0.1},
                  {0.2, 0.18},
                  {-0.2, 0.28},
                  {0.2, 0.4},
                  {-0.2, 0.52},
                  {0.2, 0.64},
                  {0, 0.7},
                  {0, 0.8}});
        break;
    case Shape::Rotation: {
        Line(dc, at(0, 0.8), at(0.8, 0.8));
        // The post ends at (0.4, 0.4). The arc below has radius 0.4 around (0.4, 0), so the two
        // meet at angle 0.
        Line(dc, at(0.4, 0.8), at(0.4, 0.4));
        // The arc stays unturned: at angle 0 it starts at the top of the post and ends at the node.
        const double r = view.PixelsToMetres(0.4 * s * ux);
        const Pt position = node->GetPosition();
        view.DrawArc(dc, Pt(position.x + r, position.y, 0), r, -90, 180);
        // The base runs from 0 to 0.8 here instead of -0.4 to 0.4, so the hatching starts 0.4
        // further along.
        hatchU = 0.1;
        break;
    }
    }
    dc.SelectPen(hatchPen);
    // Each stroke runs 0.1 back and 0.2 away from the base. From hatchU = -0.3 the starts lie at
    // -0.3 to 0.4 and the ends at -0.4 to 0.3, which fills the base's width of 0.8.
    for (int i = 0; i < 8; ++i)
        Line(dc, at(hatchU + 0.1 * i, hatchV), at(hatchU - 0.1 + 0.1 * i, hatchV + 0.2));
    dc.SelectPen(previous);

    symbolLine.CopyAttributes(*this);
    // Converted back to drawing coordinates, because the line is kept after this drawing for
    // CreateSelectionRegion, which may be called with a changed view.
    symbolLine.SetStartPoint(view.ScreenToWorld(at(lineFrom.first, lineFrom.second)));
    symbolLine.SetEndPoint(view.ScreenToWorld(at(lineTo.first, lineTo.second)));
}
