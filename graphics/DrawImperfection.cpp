// DrawImperfection: lookups, the shape points, the sway line, the bow curve, the labels, geometry, the edit
// sheet and the model side of a deletion.
#include "graphics/DrawImperfection.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "element/VexaBeam.h"
#include "graphics/LoadSymbol.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using symbol::Line;
using symbol::PenScope;

namespace {
// Turns one element's imperfection into screen geometry, labels and hit areas, and writes an edit
// back to the model. No pointer to the element or imperfection is kept; methods look both up by
// name and give a neutral answer when something is gone. Draw first recomputes the four world
// points in shape, then paints labels, bow and sway. Hit tests, the invalidate rectangle and the
// label region reuse what the last UpdateShape or Draw left behind, so those have to run first.
// World points get their paper offsets through the print scale, device points through the view's
// units per metre.
constexpr double Tiny = 1e-9;
constexpr double HalfUnit = 0.5 * DrawImperfection::Unit;
constexpr double BowApex = 0.375 * DrawImperfection::Unit;

// Formats in narrow characters and widens them one by one, which holds as long as the format
// strings are plain ASCII. A format with one placeholder may leave b unused, because surplus
// arguments are ignored.
std::wstring Format(const char* format, double a, double b = 0.0) {
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, format, a, b);
    // snprintf returns the length the full text would need, so a result of 400 or more means it
    // was cut. Such a text is dropped and an empty string returned, not a shortened number.
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        return {};
    return std::wstring(buffer, buffer + n);
}

// A device point moved by metres on paper along the world direction (x, y).
gfx::Point MoveOnPaper(gfx::Point d, double metres, double x, double y, double ux, double uy) {
    // World y grows upwards and device y downwards, hence the minus sign. With 4000 units per
    // metre, 0.005 m along (0, 1) moves the point 20 units up the screen.
    return gfx::Moved(d, metres * ux * x, -metres * uy * y);
}
} // namespace

DrawImperfection::DrawImperfection(DrawDocument* doc) : ElementLoadSymbol(doc) {}

// The pointer belongs to the element, so use it at once and do not store it. Null means that the
// element or its imperfection is missing.
Imperfection* DrawImperfection::GetImperfection() const {
    const VexaBeam* beam = GetBeam();
    return beam ? beam->FindImperfection(loadName) : nullptr;
}

// All four outputs are assigned even on failure, so callers may pass uninitialised pointers but
// may use them only after a true result.
bool DrawImperfection::Lookup(VexaBeam*& beam, const Node*& start, const Node*& end,
                              Imperfection*& imperfection) const {
    beam = GetBeam();
    start = beam ? beam->GetStartNode() : nullptr;
    end = beam ? beam->GetEndNode() : nullptr;
    imperfection = beam ? beam->FindImperfection(loadName) : nullptr;
    return start && end && imperfection;
}

// Needs only the element and its two nodes, not the imperfection. Callers combine it with the
// cosine as (-sin, cos), the unit normal on the left of the direction from start to end; 0 from
// both makes every offset vanish.
double DrawImperfection::GetDirectionSin() const {
    const VexaBeam* beam = GetBeam();
    const Node* start = beam ? beam->GetStartNode() : nullptr;
    const Node* end = beam ? beam->GetEndNode() : nullptr;
    return start && end ? start->GetPosition().DirectionSin(end->GetPosition()) : 0.0;
}

double DrawImperfection::GetDirectionCos() const {
    const VexaBeam* beam = GetBeam();
    const Node* start = beam ? beam->GetStartNode() : nullptr;
    const Node* end = beam ? beam->GetEndNode() : nullptr;
    return start && end ? start->GetPosition().DirectionCos(end->GetPosition()) : 0.0;
}

// Works in world coordinates, so these points serve hit testing and labels, while DrawSway and
// DrawBow compute the same places again in device units. After a failed lookup the old points
// stay.
void DrawImperfection::UpdateShape(DrawView&, gfx::DeviceContext&) {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    if (!Lookup(beam, start, end, imperfection))
        return;
    // Paper metres times the print scale give world metres: at a scale of 100 the 5 mm unit
    // becomes 0.5 m beside the element.
    const double A = Unit * document->GetPrintScale();
    const double nx = -GetDirectionSin(), ny = GetDirectionCos();
    const double i = imperfection->Inclination, e = imperfection->Eccentricity;
    const Pt P = start->GetPosition(), Q = end->GetPosition();
    const Pt M = P.PointAtFraction(Q, 0.5);
    // k counts symbol units along the left normal, so a negative k lands on the right. For an
    // element running left to right the normal is (0, 1) and a positive k lies above it.
    auto beside = [&](const Pt& p, double k) { return Pt(p.x + k * A * nx, p.y + k * A * ny, 0); };
    shape[0] = P;
    shape[1] = Q;
    if (i > 0) {
        shape[2] = beside(Q, 1);
        shape[3] = beside(M, 0.5);
    } else if (i < 0) {
        shape[2] = beside(Q, -1);
        shape[3] = beside(M, -0.5);
    } else {
        // Without sway the sway point falls on the end node, and the bow point is measured from
        // the element's own axis.
        shape[2] = Q;
        shape[3] = beside(M, e > 0 ? 0.375 : -0.375);
    }
    // With sway and bow to one side the bow point stands beyond the sway line's midpoint.
    if (e > 0 && i > 0)
        shape[3] = beside(shape[3], 0.375);
    else if (e < 0 && i < 0)
        shape[3] = beside(shape[3], -0.375);
}

void DrawImperfection::Draw(DrawView& view, gfx::DeviceContext& dc) {
    // Cleared before any early return, so a painting that draws no label also leaves none to be
    // picked in CreateSelectionRegion.
    inclinationDrawn = eccentricityDrawn = false;
    UpdateShape(view, dc);
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    if (!Lookup(beam, start, end, imperfection))
        return;
    const gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    int width = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    // Simple GDI pens show dashes and dots only at width 1, so a broken style gives up its
    // thickness.
    if (style != gfx::PS_SOLID)
        width = 1;
    DrawLabels(dc, view);
    if (imperfection->Eccentricity != 0)
        DrawBow(view, dc, width, style, colour);
    if (imperfection->Inclination != 0)
        DrawSway(view, dc, width, style, colour);
    // Grips come last and so lie over the lines. They use the world points that UpdateShape has
    // just set.
    if (WantsGrips(view))
        for (const Pt& p : shape)
            view.DrawGrip(dc, p);
}

// Draws a thick stroke from the end node to the offset tip and a thin line from the start node to
// that tip. The offset has a fixed size on paper: the inclination gives the side, not the
// distance.
void DrawImperfection::DrawSway(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                gfx::Colour colour) {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    if (!Lookup(beam, start, end, imperfection))
        return;
    view.OnPrepareDC(dc);
    const double i = imperfection->Inclination;
    const double ux = view.GetUnitsPerMetreX(dc), uy = view.GetUnitsPerMetreY(dc);
    const double side = i > 0 ? 1.0 : -1.0;
    const gfx::Point D = view.WorldToScreen(end->GetPosition());
    const gfx::Point T = MoveOnPaper(D, side * Unit, -GetDirectionSin(), GetDirectionCos(), ux, uy);
    // The colour passed in is the one for positive values; a negative inclination fetches the
    // other one, and both strokes use it.
    if (i < 0)
        colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, false);
    {
        // The inner block ends the thick pen's scope before the thin pen is made, so the two
        // scopes do not overlap.
        PenScope pen(dc, penStyle, penWidth, colour);
        if (pen)
            Line(dc, D, T);
    }
    PenScope thin(dc, penStyle, 1, colour);
    if (thin)
        Line(dc, view.WorldToScreen(start->GetPosition()), T);
}

// Builds the bow on top of the sway line, so that both symbols meet at the same end point. As with
// the sway, only the signs of the two values matter, not their amounts.
void DrawImperfection::DrawBow(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                               gfx::Colour colour) {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    if (!Lookup(beam, start, end, imperfection))
        return;
    view.OnPrepareDC(dc);
    const double i = imperfection->Inclination, e = imperfection->Eccentricity;
    const double ux = view.GetUnitsPerMetreX(dc), uy = view.GetUnitsPerMetreY(dc);
    const double nx = -GetDirectionSin(), ny = GetDirectionCos();
    // Zero is a case of its own here: without sway the curve starts and ends at the nodes, and W
    // is the element's midpoint.
    const double sway = i > 0 ? 1.0 : i < 0 ? -1.0 : 0.0;
    const double bow = e > 0 ? 1.0 : e < 0 ? -1.0 : 0.0;
    const Pt P = start->GetPosition(), Q = end->GetPosition();
    // W: the sway line's midpoint; the curve's apex C1 lies 0.375 units beside it.
    const gfx::Point W =
        MoveOnPaper(view.WorldToScreen(P.PointAtFraction(Q, 0.5)), sway * HalfUnit, nx, ny, ux, uy);
    const gfx::Point C1 = MoveOnPaper(W, bow * BowApex, nx, ny, ux, uy);
    const gfx::Point C2 = MoveOnPaper(W, bow * HalfUnit, nx, ny, ux, uy);
    if (e < 0)
        colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, false);
    {
        PenScope pen(dc, penStyle, penWidth, colour);
        if (pen)
            Line(dc, W, C1);
    }
    PenScope thin(dc, penStyle, 1, colour);
    if (!thin)
        return;
    // The ends are the start node and the sway tip, whose midpoint is W. The repeated C2 makes the
    // curve symmetrical and puts its middle at W/4 + 3/4 * C2, which is C1.
    const gfx::Point curve[] = {view.WorldToScreen(P), C2, C2,
                                MoveOnPaper(view.WorldToScreen(Q), sway * Unit, nx, ny, ux, uy)};
    dc.PolyBezier(curve);
}

// Places the texts at shape[2] and shape[3], so UpdateShape has to come first, as it does in Draw.
// Each flag is set only after its label was drawn.
void DrawImperfection::DrawLabels(gfx::DeviceContext& dc, DrawView& view) {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    if (!document || !Lookup(beam, start, end, imperfection))
        return;
    LabelPass pass(*this, view, dc);
    if (!pass)
        return;
    const double i = imperfection->Inclination, e = imperfection->Eccentricity;
    // The threshold also protects the division. An inclination of 0.005 gives 1/200 and one of
    // -0.005 gives -1/200: the minus sign is in the format, so the number itself is kept positive.
    if (std::fabs(i) > Tiny) {
        const std::wstring text = 1 / i > 0 ? Format(" 1/%.0f ", 1 / i) : Format(" -1/%.0f ", -1 / i);
        pass.Draw(inclinationLabel, shape[2], text, 0.0, 2, i > 0 ? 2 : 0, 0.0, i < 0);
        inclinationDrawn = true;
    }
    if (std::fabs(e) > Tiny) {
        // The eccentricity is in metres, so a length of 6 m with 0.02 gives L/300=20mm.
        const double L = beam->GetLength();
        // A negative bow reads as the equation -L/n = -x mm.
        const std::wstring text = L / e > 0 ? Format(" L/%.0f=%.0fmm ", L / e, e * 1000)
                                            : Format(" -L/%.0f=%.0fmm ", -L / e, e * 1000);
        // The sway decides the vertical alignment when there is one, since it shifts the bow point
        // to its side; the bow's own sign counts only without it.
        const int vertical = i > 0 ? 2 : i < 0 ? 0 : (e > 0 ? 2 : 0);
        pass.Draw(eccentricityLabel, shape[3], text, 0.0, 2, vertical, 0.0, e < 0);
        eccentricityDrawn = true;
    }
}

// The four limits cover the two end nodes, not the offset sway and bow points. The drawing's y is
// the model's Z, so the Y limits read OrgZ.
double DrawImperfection::GetMaxX() {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    return Lookup(beam, start, end, imperfection) ? std::max(start->OrgX, end->OrgX) : 0.0;
}
double DrawImperfection::GetMinX() {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    return Lookup(beam, start, end, imperfection) ? std::min(start->OrgX, end->OrgX) : 0.0;
}
double DrawImperfection::GetMaxY() {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    return Lookup(beam, start, end, imperfection) ? std::max(start->OrgZ, end->OrgZ) : 0.0;
}
double DrawImperfection::GetMinY() {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    return Lookup(beam, start, end, imperfection) ? std::min(start->OrgZ, end->OrgZ) : 0.0;
}

// On a tie the earlier point wins, because the comparison is strict. This happens without sway,
// when the end and sway points coincide.
Pt DrawImperfection::GetNearestKeyPoint(const Pt& p) {
    const Pt* nearest = &shape[0];
    for (const Pt& q : shape)
        if (p.DistanceTo(q) < p.DistanceTo(*nearest))
            nearest = &q;
    return *nearest;
}

double DrawImperfection::DistanceTo(const Pt& p) {
    // The shape points outlive a deleted imperfection, so the model is asked first.
    if (!GetImperfection())
        return NoHitDistance;
    return p.DistanceTo(GetNearestKeyPoint(p));
}

gfx::Rect DrawImperfection::GetSelectionRect(DrawView& view) {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    if (!Lookup(beam, start, end, imperfection))
        return {};
    const gfx::Point a = view.WorldToScreen(start->GetPosition()), b = view.WorldToScreen(end->GetPosition());
    // The end node may lie left of or above the start node. The corners are put in order first, so
    // that the inflation grows the rectangle on all sides.
    const gfx::Rect r = gfx::Rect{a.x, a.y, b.x, b.y}.Normalized();
    const int g = view.GetGripSize();
    return r.Inflated(g);
}

gfx::Rect DrawImperfection::GetInvalidateRect(DrawView& view) {
    VexaBeam* beam;
    const Node *start, *end;
    Imperfection* imperfection;
    std::unique_ptr<gfx::DeviceContext> dc = view.CreateWindowDC();
    if (!dc || !document || !Lookup(beam, start, end, imperfection))
        return {};
    const gfx::Point a = view.WorldToScreen(shape[0]), b = view.WorldToScreen(shape[2]);
    const gfx::Rect r = gfx::Rect{a.x, a.y, b.x, b.y}.Normalized();
    // The rectangle spans only the start and sway points, so the margin has to take in the end
    // node, the bow and the labels. Three units are 15 mm on paper, to which line thickness and
    // grip size are added.
    const int m = gfx::ToDeviceUnits(3 * Unit * view.GetUnitsPerMetreX(*dc)) + GetEffectiveThickness() +
                  view.GetGripSize();
    return r.Inflated(m);
}

std::unique_ptr<gfx::Region> DrawImperfection::CreateSelectionRegion(DrawView& view, int mode) {
    // Only labels drawn by the last painting: a label whose value has become 0 is no longer there.
    auto region = std::make_unique<gfx::Region>();
    // The result is never null: a missing imperfection or undrawn labels give an empty region. The
    // lines of the symbol are not part of it.
    if (!GetImperfection())
        return region;
    const std::pair<DrawTxt*, bool> labels[] = {{&inclinationLabel, inclinationDrawn},
                                                {&eccentricityLabel, eccentricityDrawn}};
    for (const auto& [label, drawn] : labels)
        if (drawn)
            if (std::unique_ptr<gfx::Region> part = label->CreateSelectionRegion(view, mode))
                region->Union(*part);
    return region;
}

// The page shows the values as the n of 1/n and L/n, so they are inverted on the way in and again
// on the way out. Nothing in the model changes before the sheet is accepted.
void DrawImperfection::EditProperties(DrawView& view) {
    VexaBeam* beam = GetBeam();
    Imperfection* imperfection = GetImperfection();
    if (!document || !beam || !imperfection)
        return;
    FrameModel& model = *ModelOf(*this);
    const double L = beam->GetLength();
    const double i = imperfection->Inclination, e = imperfection->Eccentricity;
    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::Imperfection;
    ImperfectionValues& page = sheet.imperfection.emplace();
    page.elements = ElementNames(model);
    page.elementName = beamName;
    // Zero stands for none in both directions, which avoids a division by zero.
    page.inclination = i == 0 ? 0.0f : static_cast<float>(1 / i);
    page.eccentricity = e == 0 ? 0.0f : static_cast<float>(L / e);
    page.eccentricityMm = static_cast<float>(e * 1000);
    LoadCasePage& cases = sheet.loadCase.emplace(MakeLoadCasePage(model, imperfection->LoadCaseName));
    ForceDrawingPage& drawing = sheet.forceDrawing.emplace(MakeForceDrawingPage());
    if (!view.RunEditSheet(sheet))
        return;
    // With both values at zero no symbol would remain to draw or pick, so such an edit is dropped
    // and the old values stay.
    if (std::fabs(page.inclination) < Tiny && std::fabs(page.eccentricity) < Tiny)
        return;
    document->UpdateAllViews(this);
    // Only the ratio is read back, not the millimetre field. With L = 6 m, changing 300 to 400
    // turns 0.02 m into 0.015 m.
    imperfection->Eccentricity = page.eccentricity == 0 ? 0.0 : L / page.eccentricity;
    imperfection->Inclination = page.inclination == 0 ? 0.0 : 1.0 / page.inclination;
    const std::wstring loadCase = ChosenLoadCase(model, cases);
    if (!loadCase.empty()) {
        imperfection->LoadCaseName = loadCase;
        // The layer carries the load case's name, so the two have to change together; an empty
        // choice keeps both.
        layerName = loadCase;
    }
    ApplyForceDrawingPage(drawing, true);
    document->SetModifiedFlag();
    document->SetResultsValid(false);
    selected = false;
    view.ClearPickFlag();
    // GetInvalidateRect reads the stored points, so they are recomputed before the views are told
    // again.
    if (std::unique_ptr<gfx::DeviceContext> dc = view.CreateWindowDC())
        UpdateShape(view, *dc);
    document->ResetResultView();
    document->UpdateAllViews(this);
}

void DrawImperfection::RemoveFromModel() {
    // Removes by name, and does nothing if the element has already gone.
    if (VexaBeam* beam = GetBeam())
        beam->RemoveImperfection(loadName);
}
