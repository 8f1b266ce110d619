// DrawBeam: the element line shortened at released ends with its release symbols, the dots on the nodes, the
// underline, the label, the displaced shape and the springs of an elastic foundation. Sizes are metres on
// paper through the device units per metre of the context.
#include "graphics/DrawBeam.h"

#include "core/Globals.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "graphics/ResultDisplayState.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>

using symbol::Line;
using symbol::PenScope;

// Draw turns the element's direction into device units once and paints in layers: label and
// underline, the shortened line, the release symbols, the grips, the displaced shape and last the
// foundation springs. The line first stops short of both nodes, and the gap at an end is then
// filled by release symbols or, for a fully fixed end, by a plain stroke. The helpers look the
// element up again themselves. DrawLabel and DrawFoundationSpring also prepare the context, while
// DrawDeflectedShape relies on the caller having done so.
void DrawBeam::Draw(DrawView& view, gfx::DeviceContext& dc) {
    const gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    int t = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    // Taken from the full pen width, before the next step may reduce it to 1, and at least 2 so
    // that the underline stays apart from the line.
    const int o = std::max(2 * t, 2);
    // Simple GDI pens show dashes and dots only at width 1.
    if (style != gfx::PS_SOLID)
        t = 1;
    view.OnPrepareDC(dc);
    const double ux = view.GetUnitsPerMetreX(dc);
    const double uy = view.GetUnitsPerMetreY(dc);
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return;
    const Pt A = start->GetPosition();
    const Pt B = end->GetPosition();
    const gfx::Point PA = view.WorldToScreen(A);
    const gfx::Point PB = view.WorldToScreen(B);
    const double s = GetSine();
    const double c = GetCosine();
    const double h = StructureDrawSettings::HingeSize;
    // Device direction along the element from start to end, and the normal, per metre on paper.
    const double dX = c * ux, dY = -s * uy;
    // Device y runs downwards, hence the minus in dY. For a level element s is 0 and c is 1, so
    // the normal is (0, uy) and points down the page.
    const double nX = s * ux, nY = c * uy;
    // Both ends are drawn back by 0.95 of the symbol size to leave room for the release symbols.
    const gfx::Point K1 = gfx::Moved(PA, 0.95 * h * dX, 0.95 * h * dY);
    const gfx::Point K2 = gfx::Moved(PB, -0.95 * h * dX, -0.95 * h * dY);

    DrawLabel(view, dc);
    if (StructureDrawSettings::ElementsUnderlined && !beam->IsSpecialMember()) {
        PenScope dash(dc, gfx::PS_DASH, 1, colour);
        if (dash)
            Line(dc, gfx::Moved(K1, s * o, c * o), gfx::Moved(K2, s * o, c * o));
    }
    {
        PenScope pen(dc, style, t, colour);
        if (!pen)
            return;
        Line(dc, K1, K2);
        for (const gfx::Point& P : {PA, PB})
            dc.Ellipse({P.x - t / 8, P.y - t / 8, P.x + t / 8, P.y + t / 8});

        // At the start the symbols run along +d from PA, at the end along -d from PB.
        const double g[2] = {1.0, -1.0};
        const gfx::Point P[2] = {PA, PB};
        const gfx::Point K[2] = {K1, K2};
        const double N[2] = {beam->N1, beam->N2};
        const double Q[2] = {beam->Q1, beam->Q2};
        const double M[2] = {beam->M1, beam->M2};
        // Places a point by multiples of the symbol size along the element and across it, so the
        // symbols below turn with the element.
        auto at = [&](gfx::Point base, double along, double across) {
            return gfx::Moved(base, h * (along * dX + across * nX), h * (along * dY + across * nY));
        };
        // Moment hinges are open circles: filled with the paper's colour.
        const gfx::Brush paper =
            gfx::Brush::Solid(dc.IsPrinting() ? gfx::RGB(255, 255, 255) : view.GetBackgroundColor());
        for (int k = 0; k < 2; ++k) {
            if (M[k] < 1.0) {
                // The centre at 0.55 and the radius of 0.4 make the circle reach from 0.15 to
                // 0.95, where the shortened line begins. A partial release, with a factor between
                // 0 and 1, gets the same symbol.
                const gfx::Point centre = at(P[k], g[k] * 0.55, 0);
                const gfx::Point low = gfx::Moved(centre, -0.4 * h * ux, -0.4 * h * uy);
                const gfx::Point high = gfx::Moved(centre, 0.4 * h * ux, 0.4 * h * uy);
                const gfx::Brush old = dc.SelectBrush(paper);
                dc.Ellipse({low.x, low.y, high.x, high.y});
                dc.SelectBrush(old);
            }
        }
        for (int k = 0; k < 2; ++k) {
            if (Q[k] < 1.0) {
                // The line is carried on to 0.5, where a crossbar one symbol size long ends it;
                // the rest up to the node stays open.
                const gfx::Point U = at(P[k], g[k] * 0.5, 0);
                Line(dc, K[k], U);
                Line(dc, at(U, 0, -0.5), at(U, 0, 0.5));
            }
        }
        for (int k = 0; k < 2; ++k) {
            if (N[k] < 1.0) {
                // A stem of 0.6 from the node reaches into a sleeve that is closed at 0.95 and
                // open towards the node at 0.95 - 0.7 = 0.25, so the two overlap without touching.
                Line(dc, P[k], at(P[k], g[k] * 0.6, 0));
                dc.MoveTo(at(K[k], -g[k] * 0.7, -0.4));
                dc.LineTo(at(K[k], 0, -0.4));
                dc.LineTo(at(K[k], 0, 0.4));
                dc.LineTo(at(K[k], -g[k] * 0.7, 0.4));
            }
        }
        // Closes the gap for an end without releases. The comparison is exact, so a factor must be
        // exactly 1 to count as fixed.
        for (int k = 0; k < 2; ++k)
            if (N[k] == 1.0 && Q[k] == 1.0 && M[k] == 1.0)
                Line(dc, P[k], K[k]);
        if (WantsGrips(view)) {
            view.DrawGrip(dc, A);
            view.DrawGrip(dc, B);
        }
        if (ResultDisplayState::ShowDisplacedShape)
            DrawDeflectedShape(view, dc);
    }
    if (beam->HasElasticFoundation()) {
        int n = Globals.GraficsPlaces;
        const double w = beam->GetLength() / n;
        const double f = (document ? document->GetPrintScale() : 1.0) / 100.0;
        // Thins out springs that would crowd on paper. Both tests use the original spacing: 4 m
        // with 20 places gives 0.2 m, and at print scale 100 both 0.5 and 0.25 exceed it, so 20
        // becomes 10 and then 5, drawn as 6 springs.
        if (0.5 * f > w)
            n /= 2;
        if (0.25 * f > w)
            n /= 2;
        // Keeps the division below defined and leaves a spring at both ends.
        n = std::max(n, 1);
        for (int i = 0; i <= n; ++i)
            DrawFoundationSpring(view, dc, t / 2, style, colour, A.PointAtFraction(B, double(i) / n));
    }
}

void DrawBeam::DrawFoundationSpring(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                    gfx::Colour colour, const Pt& world) {
    const VexaBeam* beam = GetBeam();
    if (!beam)
        return;
    view.OnPrepareDC(dc);
    const gfx::Point P = view.WorldToScreen(world);
    const double theta = beam->GetAngle();
    const double u = SupportSymbolSize * view.GetUnitsPerMetreX(dc);
    const double v = SupportSymbolSize * view.GetUnitsPerMetreY(dc);
    const double ct = std::cos(theta), st = std::sin(theta);
    // Here a runs along the element and b away from it, both in symbol sizes; at angle 0 a
    // positive b points down the page.
    auto at = [&](double a, double b) {
        return gfx::Moved(P, a * u * ct + b * u * st, -a * v * st + b * v * ct);
    };
    {
        PenScope pen(dc, penStyle, penWidth, colour);
        if (!pen)
            return;
        Line(dc, at(-0.4, 0.8), at(0.4, 0.8));
        static const double spring[9][2] = {{0, 0},       {0, 0.1},    {0.2, 0.18}, {-0.2, 0.28}, {0.2, 0.4},
                                            {-0.2, 0.52}, {0.2, 0.64}, {0, 0.7},    {0, 0.8}};
        gfx::Point points[9];
        for (int i = 0; i < 9; ++i)
            points[i] = at(spring[i][0], spring[i][1]);
        dc.Polyline(points);
    }
    PenScope hatch(dc, penStyle, 1, colour);
    if (!hatch)
        return;
    // Eight slanting strokes from the plate at 0.8 to 1.0, each ending 0.1 further back than it
    // starts.
    for (int i = 0; i < 8; ++i)
        Line(dc, at(-0.3 + 0.1 * i, 0.8), at(-0.4 + 0.1 * i, 1.0));
}

void DrawBeam::DrawLabel(DrawView& view, gfx::DeviceContext& dc) {
    using namespace StructureDrawSettings;
    if (!document || (!AnnotateElementNames && !AnnotateMaterials && !AnnotateSections))
        return;
    view.OnPrepareDC(dc);
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return;
    // The parts are joined by commas, and the material brings its own space: B1, C25 and R 30 give
    // "B1,C25 ,R 30 ".
    std::wstring text;
    if (AnnotateElementNames)
        text += beam->GetName();
    if (AnnotateMaterials) {
        if (!text.empty())
            text += L",";
        text += beam->GetMaterialName() + L" ";
    }
    if (AnnotateSections) {
        const Section* section = beam->GetSection();
        if (!section)
            return;
        if (!text.empty())
            text += L",";
        text += section->GetSeries() + L" " + section->GetName();
    }
    text += L" ";
    label.CopyAttributes(*this);
    // The text object takes degrees, the element's angle is in radians.
    label.angle = RadToDeg(beam->GetAngle());
    label.insertionPoint = start->GetPosition().Midpoint(end->GetPosition());
    label.text = text;
    label.verticalAlignment = 0;
    label.horizontalAlignment = 1;
    label.Draw(view, dc);
}

void DrawBeam::DrawDeflectedShape(DrawView& view, gfx::DeviceContext& dc) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end) || beam->ResultGlobalX.GetColumnCount() == 0)
        return;
    const FrameModel& model = *ModelOf(*this);
    const int cases = model.GetLoadCaseCount();
    // Counts load cases and combinations without a gap, so it must be shifted before it can serve
    // as a row: with 3 load cases index 3, the first combination, becomes row 5.
    int r = ResultDisplayState::ShownResultIndex;
    // The result rows hold the two envelope rows between the load cases and the combinations.
    if (r >= cases)
        r += 2;
    if (r < 0 || r > cases + model.GetLoadCombinationCount() + 1 || r >= beam->ResultGlobalX.GetRowCount())
        return;
    // The change in length that remains after the imposed part is taken off. A compression-only
    // member that lengthens, or a tension-only one that shortens, is slack and gets no curve.
    const double D = beam->GetDeformedLength(r) - beam->GetImposedAxialDisplacement(r) - beam->GetLength();
    if ((beam->IsCompressionOnly() && D > 0) || (beam->IsTensionOnly() && D < 0))
        return;
    gfx::Colour colour = gfx::RGB(0, 0, 255);
    int width = 1;
    if (dc.IsPrinting() && view.IsPlotBlackAndWhite()) {
        colour = gfx::RGB(0, 0, 0);
        // A quarter of a millimetre on paper, converted to device units.
        width = gfx::ToDeviceUnits(0.00025 * view.GetUnitsPerMetreX(dc));
    }
    PenScope pen(dc, gfx::PS_SOLID, width, colour);
    if (!pen)
        return;
    const double scale = StructureDrawSettings::DeflectionScale;
    const Pt A = start->GetPosition();
    const Matrix& X = beam->ResultGlobalX;
    const Matrix& Z = beam->ResultGlobalZ;
    dc.MoveTo(view.WorldToScreen(Pt(A.x + X.Get(r, 0) * scale, A.y + Z.Get(r, 0) * scale, 0)));
    const double c = GetCosine();
    const double s = GetSine();
    Pt R = A;
    // R walks along the undeformed axis, and the scaled displacement is added for the drawn point
    // alone, so it does not build up. Column 0 belongs to the start and column i + 1 to the end of
    // tile i, so the matrices need one column more than there are tiles.
    for (int i = 0; i < beam->Tiles.GetCount(); ++i) {
        const double length = beam->Tiles.GetAt(i)->Length;
        R = Pt(R.x + length * c, R.y + length * s, 0);
        dc.LineTo(view.WorldToScreen(Pt(R.x + X.Get(r, i + 1) * scale, R.y + Z.Get(r, i + 1) * scale, 0)));
    }
}
