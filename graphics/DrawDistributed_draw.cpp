// DrawDistributed: painting. A painter lays the trapezoid out at stations along its base line (device units,
// every offset cut toward zero as it is added), strokes it with a pen for each sign and writes the two
// labels. A device point moved by p metres on paper along a world direction v is D + (p ux v.x, -p uy v.y).
#include "graphics/DrawDistributed.h"

#include "core/Globals.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "element/VexaBeam.h"
#include "graphics/LoadSymbol.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

using symbol::Line;
using symbol::PenScope;

namespace {
constexpr double Tiny = 1e-9;
constexpr double HeadLength = 0.2 * DrawDistributed::Unit;
constexpr double HeadHalfWidth = 0.1 * DrawDistributed::Unit;

Pt Direction(double angle) {
    return Pt(std::cos(angle), std::sin(angle), 0);
}
// The left normal of a direction angle.
Pt Normal(double angle) {
    return Pt(-std::sin(angle), std::cos(angle), 0);
}

bool OppositeSigns(double t, double u) {
    return (t < 0 && u > 0) || (t > 0 && u < 0);
}

// The two pens of a painter, for values of each sign.
struct Pens {
    gfx::Pen positive, negative;
    bool Make(DrawView& view, gfx::DeviceContext& dc, const DrawObj& symbol, int style, int width,
              gfx::Colour colour) {
        return positive.CreatePen(style, width, colour) &&
               negative.CreatePen(style, width,
                                  view.GetDrawColor(dc, symbol.attributeIndex, symbol.GetLayerName(),
                                                    symbol.selected, false));
    }
    void Use(gfx::DeviceContext& dc, bool forNegative) const {
        dc.SelectPen(forNegative ? negative : positive);
    }
};
} // namespace

struct DrawDistributed::Shape {
    std::vector<gfx::Point> base, tips; // one of each per station
    gfx::Point first, last;             // the crossing point twice, or the start base and tip
    double t = 0, u = 0;                // the values drawn
    double ux = 0, uy = 0;
    Pt ordinateNormal, ordinateDirection;

    gfx::Point Move(gfx::Point d, double metres, const Pt& v) const {
        return gfx::Moved(d, metres * ux * v.x, -metres * uy * v.y);
    }
    gfx::Point B0() const { return base.front(); }
    gfx::Point B1() const { return base.back(); }
    gfx::Point T0() const { return tips.front(); }
    gfx::Point T1() const { return tips.back(); }

    // The pen of t from the first point round the start ordinate to the last point, then the pen of u round
    // the end: without a crossing the start ordinate, then base line, end ordinate and load line; with one
    // the two triangles.
    void StrokeOutline(gfx::DeviceContext& dc, const Pens& pens) const {
        for (const auto& [negative, base, tip] :
             {std::tuple{t < 0, B0(), T0()}, std::tuple{u < 0, B1(), T1()}}) {
            pens.Use(dc, negative);
            dc.MoveTo(first);
            dc.LineTo(base);
            dc.LineTo(tip);
            dc.LineTo(last);
        }
    }
    // An open head at tip, its barbs 1 mm back along the direction and half a millimetre to either side.
    void Head(gfx::DeviceContext& dc, gfx::Point tip, double back, const Pt& along, const Pt& across) const {
        const gfx::Point behind = Move(tip, back, along);
        dc.MoveTo(Move(behind, HeadHalfWidth, across));
        dc.LineTo(tip);
        dc.LineTo(Move(behind, -HeadHalfWidth, across));
    }
};

DrawDistributed::Shape DrawDistributed::Layout(DrawView& view, gfx::DeviceContext& dc, const Placement& place,
                                               double t, double u, std::span<const double> stations) {
    Shape shape;
    shape.t = t;
    shape.u = u;
    shape.ux = view.GetUnitsPerMetreX(dc);
    shape.uy = view.GetUnitsPerMetreY(dc);
    // The larger magnitude gets ratio +-1; a wholly negative load lies on the side of a positive one.
    double rt = 0, ru = 0;
    if (t < 0 && u < 0) {
        rt = t / std::min(t, u);
        ru = u / std::min(t, u);
    } else {
        const double m = t < 0 || u < 0 ? std::max(std::fabs(t), std::fabs(u)) : std::max(t, u);
        if (m != 0) {
            rt = t / m;
            ru = u / m;
        }
    }
    // With a change of sign the part on the element's side clears the element.
    double h = stackingOffset;
    if ((t < 0 && 0 <= u) || (u < 0 && 0 <= t))
        h += Unit * std::fabs(std::min(rt, ru));
    const Pt eb = Direction(place.baseAngle);
    shape.ordinateNormal = Normal(place.ordinateAngle);
    shape.ordinateDirection = Direction(place.ordinateAngle);
    auto basePoint = [&](double along) {
        const Pt w(place.origin.x + along * eb.x, place.origin.y + along * eb.y, 0);
        return shape.Move(view.WorldToScreen(w), h, shape.ordinateNormal);
    };
    for (double k : stations) {
        const gfx::Point b = basePoint(place.start + k * place.length);
        shape.base.push_back(b);
        shape.tips.push_back(shape.Move(b, Unit * (rt * (1 - k) + ru * k), shape.ordinateNormal));
    }
    if ((t < 0 && 0 <= u) || (u <= 0 && 0 < t)) {
        const gfx::Point zero = basePoint(place.start + place.length * t / (t - u));
        shape.first = shape.last = zero;
    } else {
        shape.first = shape.B0();
        shape.last = shape.T0();
    }
    outline.ClearVertices();
    outline.SetClosed(true);
    for (const gfx::Point& p : {shape.B0(), shape.B1(), shape.T1(), shape.T0()})
        outline.AddVertex(view.ScreenToWorld(p));
    return shape;
}

void DrawDistributed::DrawLabels(DrawView& view, gfx::DeviceContext& dc, const Shape& shape,
                                 double startValue, double endValue, double degrees) {
    const double t = shape.t, u = shape.u;
    const gfx::Point startAnchor = t < 0 && 0 <= u ? shape.B0() : shape.T0();
    const gfx::Point endAnchor = u < 0 && 0 <= t ? shape.B1() : shape.T1();
    const double unit = Globals.kN ? 1.0 : 1000.0;
    const int precision = LabelPrecision();
    LabelPass pass(*this, view, dc);
    pass.Draw(startLabel, view.ScreenToWorld(startAnchor), FormatLoadLabel(startValue * unit, precision),
              degrees, 0, 2, 0.001, startValue < 0);
    pass.Draw(endLabel, view.ScreenToWorld(endAnchor), FormatLoadLabel(endValue * unit, precision), degrees,
              2, 2, 0.001, endValue < 0);
}

void DrawDistributed::DrawTransverse(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                     gfx::Colour colour) {
    VexaBeam* beam;
    const Node *start, *end;
    DistributedLoad* load;
    if (!Lookup(beam, start, end, load))
        return;
    const bool along = load->HasXLoad();
    const bool system = load->Direction == DistributedLoad::SystemGlobal;
    if (along && !system)
        return;
    const Pt P = start->GetPosition(), Q = end->GetPosition();
    const double a = beam->GetAngle();
    Placement place{P, load->distleft, load->distl, a,
                    load->Direction == DistributedLoad::ElementGlobal ? 0 : a};
    if (system && !along)
        place = {Pt(P.x, std::max(P.y, Q.y), 0), load->distleft * std::cos(a), load->distl * std::cos(a), 0,
                 0};
    else if (system)
        place = {Pt(std::min(P.x, Q.x), P.y, 0), load->distleft * std::sin(a), load->distl * std::sin(a),
                 std::numbers::pi / 2, std::numbers::pi / 2};
    const double f = LoadDisplayFactor(ModelOf(*this), layerName);
    // A system-global load along acts in the global x direction: drawn negated, its colours trade roles.
    const double t = along ? -load->xldleft * f : load->lleft * f;
    const double u = along ? -load->xldright * f : load->lright * f;
    Pens pens;
    if (!pens.Make(view, dc, *this, penStyle, penWidth, colour))
        return;
    if (along)
        std::swap(pens.positive, pens.negative);
    static constexpr double Stations[] = {0, 0.2, 0.4, 0.6, 0.8, 1};
    const Shape shape = Layout(view, dc, place, t, u, Stations);
    const gfx::Pen previous = dc.GetPen();
    shape.StrokeOutline(dc, pens);
    // The heads at the tips point away from the element, at the bases of a wholly negative load toward it.
    const bool bothNegative = t < 0 && u < 0;
    auto head = [&](gfx::Point anchor, double v) {
        pens.Use(dc, v < 0);
        shape.Head(dc, anchor, v >= 0 ? -HeadLength : HeadLength, shape.ordinateNormal,
                   shape.ordinateDirection);
    };
    if (std::fabs(u) > Tiny)
        head(bothNegative ? shape.B1() : shape.T1(), u);
    if (std::fabs(t) > Tiny)
        head(bothNegative ? shape.B0() : shape.T0(), t);
    if (!OppositeSigns(t, u)) {
        pens.Use(dc, t < 0 || u < 0);
        for (std::size_t k = shape.base.size() - 2; k >= 1; --k)
            Line(dc, shape.base[k], shape.tips[k]);
    }
    dc.SelectPen(previous);
    // The labels show the stored values, in their own colours.
    DrawLabels(view, dc, shape, along ? -t : t, along ? -u : u, RadToDeg(place.ordinateAngle));
    painted = true;
}

void DrawDistributed::DrawAxial(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                gfx::Colour colour) {
    VexaBeam* beam;
    const Node *start, *end;
    DistributedLoad* load;
    if (!Lookup(beam, start, end, load) || load->Direction != DistributedLoad::ElementAxes)
        return;
    view.OnPrepareDC(dc);
    const double f = LoadDisplayFactor(ModelOf(*this), layerName);
    const double t = load->xldleft * f, u = load->xldright * f;
    const double a = beam->GetAngle();
    Pens pens;
    if (!pens.Make(view, dc, *this, penStyle, penWidth, colour))
        return;
    static constexpr double Stations[] = {0, 1.0 / 3, 2.0 / 3, 1};
    const Shape shape =
        Layout(view, dc, {start->GetPosition(), load->distleft, load->distl, a, a}, t, u, Stations);
    DrawLabels(view, dc, shape, t, u, RadToDeg(a));
    const gfx::Pen previous = dc.GetPen();
    shape.StrokeOutline(dc, pens);
    if (!OppositeSigns(t, u)) {
        // Two heads on the base line in the load's direction: toward the start node for negative values.
        pens.Use(dc, t < 0 || u < 0);
        const double back = t <= 0 && u <= 0 ? HeadLength : -HeadLength;
        for (std::size_t k : {std::size_t{1}, std::size_t{2}})
            shape.Head(dc, shape.base[k], back, Direction(a), Normal(a));
    }
    dc.SelectPen(previous);
    painted = true;
}

void DrawDistributed::Draw(DrawView& view, gfx::DeviceContext& dc) {
    painted = false;
    VexaBeam* beam;
    const Node *start, *end;
    DistributedLoad* load;
    if (!Lookup(beam, start, end, load))
        return;
    outline.CopyAttributes(*this);
    // Loads of one case on one element stand side by side, three units apart.
    const int k = beam->GetDistributedLoadIndex(loadName, load->LoadCaseName);
    stackingOffset = k > 0 && StructureDrawSettings::OffsetDistributedLoads ? k * 3 * Unit + Unit : Unit;
    baseOffset = stackingOffset * document->GetPrintScale();
    const gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    int width = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    if (style != gfx::PS_SOLID)
        width = 1;
    PenScope pen(dc, style, width, colour);
    if (!pen)
        return;
    if (load->GetStartZ() != 0 || load->GetEndZ() != 0)
        DrawTransverse(view, dc, width, style, colour);
    if (load->GetStartX() != 0 || load->GetEndX() != 0)
        DrawAxial(view, dc, width, style, colour);
    if (painted && WantsGrips(view))
        for (const Pt& vertex : outline.vertices)
            view.DrawGrip(dc, vertex);
}
