// DrawPointLoad: lookups, the refresh from the model, the jump symbols and labels, the edit sheet and the
// model side of a deletion.
#include "graphics/DrawPointLoad.h"

#include "core/Format.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "element/VexaBeam.h"
#include "graphics/LoadSymbol.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <cmath>
#include <cstdio>

using symbol::Line;
using symbol::PenScope;

namespace {
// Below this size a jump counts as zero: DrawJumps and DrawJumpLabels leave it out. EditProperties
// applies the same limit to the forces and the moment as well.
constexpr double Tiny = 1e-9;

// "<name>=%.<precision>f ": a jump in metres or radians, without unit.
std::wstring JumpText(const char* name, double value, int precision) {
    char buffer[400];
    // snprintf returns the length the whole text needs even when it cuts it, so 400 or more means
    // a cut text and gives an empty label. The largest double has 309 digits before the point and
    // still fits at an ordinary precision. JumpText("dz", 0.02, 3) gives "dz=0.020 ".
    const int n = std::snprintf(buffer, sizeof buffer, "%s=%.*f ", name, precision, value);
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        return {};
    return std::wstring(buffer, buffer + n);
}
} // namespace

DrawPointLoad::DrawPointLoad(DrawDocument* doc) : LoadForceSymbol(doc) {}

// Looked up by name at every call, so no pointer into the model is kept between calls. Null
// without a model or element, and GetLoad passes that null on.
VexaBeam* DrawPointLoad::GetBeam() const {
    const FrameModel* model = ModelOf(*this);
    return model ? model->FindBeam(carrierName) : nullptr;
}

PointLoad* DrawPointLoad::GetLoad() const {
    const VexaBeam* beam = GetBeam();
    return beam ? beam->FindPointLoad(loadName) : nullptr;
}

// The place on the axis itself, load->dist along the element from its start node, without the
// sideways offset that UpdateFromModel puts into position.
Pt DrawPointLoad::Anchor() const {
    const VexaBeam* beam = GetBeam();
    const Node* start = beam ? beam->GetStartNode() : nullptr;
    const PointLoad* load = GetLoad();
    if (!start || !load)
        return Pt(0, 0, 0);
    const double a = beam->GetAngle();
    const Pt S = start->GetPosition();
    return Pt(S.x + load->dist * std::cos(a), S.y + load->dist * std::sin(a), 0);
}

// With the element but no load, only the angle is refreshed and the other values stay. The offset
// runs along the element's left normal (-sin a, cos a): for a = 0, start (1, 2), load distance 3
// and d = 0.5, position becomes (4, 2.5). At a quarter turn the same offset points towards
// negative x.
void DrawPointLoad::UpdateFromModel() {
    const VexaBeam* beam = GetBeam();
    const Node* start = beam ? beam->GetStartNode() : nullptr;
    if (!start)
        return;
    const double a = beam->GetAngle();
    angle = a;
    const PointLoad* load = GetLoad();
    if (!load)
        return;
    const Pt S = start->GetPosition();
    // With size 0.01, dist 0.002 and k = 2 the offset is 2 x 0.01 x 2 + 0.002 = 0.042 m on paper,
    // or 4.2 m in the drawing at a print scale of 100.
    const int k = beam->GetPointLoadIndex(loadName, load->LoadCaseName);
    const double size = StructureDrawSettings::ForceSize;
    const double dist = StructureDrawSettings::ForceDistance;
    offset = k > 0 && StructureDrawSettings::OffsetDistributedLoads ? k * size * 2 + dist
                                                                    : (dist > 0 ? dist : 0.0015);
    const double d = offset * document->GetPrintScale();
    const double e = load->dist;
    position = Pt(S.x + e * std::cos(a) - d * std::sin(a), S.y + e * std::sin(a) + d * std::cos(a), 0);
    // The components as stored, in the axes the local flag names.
    x = load->X;
    z = load->Z;
    yy = load->YY;
    // Replaces the element's angle set above. A load in global axes is drawn at 0, while its
    // offset still follows the element's normal.
    angle = load->IsLocal() ? a : 0.0;
}

void DrawPointLoad::Draw(DrawView& view, gfx::DeviceContext& dc) {
    // Refreshed first; a symbol whose load is gone shows nothing, not the values of its last refresh.
    DrawForce::Draw(view, dc);
    if (!GetLoad())
        return;
    DrawJumps(view, dc);
}

// Common start of the jump painters. The frame hangs at position, so it includes the offset from
// the axis, and its scales are one force size in device units, so shapes can be written in
// fractions of a force size. After true the load is not null and GetBeam finds the element, which
// DrawJumpLabels relies on.
bool DrawPointLoad::JumpFrame(DrawView& view, gfx::DeviceContext& dc, const PointLoad*& load, Frame& frame) {
    const VexaBeam* beam = GetBeam();
    load = GetLoad();
    if (!beam || !load)
        return false;
    view.OnPrepareDC(dc);
    const double a = load->IsLocal() ? beam->GetAngle() : 0.0;
    const double size = StructureDrawSettings::ForceSize;
    frame = {view.WorldToScreen(position), size * view.GetUnitsPerMetreX(dc),
             size * view.GetUnitsPerMetreY(dc), std::sin(a), std::cos(a)};
    return true;
}

void DrawPointLoad::DrawJumps(DrawView& view, gfx::DeviceContext& dc) {
    const PointLoad* load = GetLoad();
    if (!load)
        return;
    // Style comes before width here and in PenScope, but the jump painters take width first. Both
    // are int parameters there, so a swap would compile unnoticed.
    const auto [normal, negative, style, width] = ChoosePens(view, dc);
    if (StructureDrawSettings::AnnotateForces)
        DrawJumpLabels(view, dc);
    PenScope pen(dc, style, width, normal);
    if (!pen)
        return;
    // The lower-case x, z and yy are the jumps; the upper-case X, Z and YY are the forces and the
    // moment. The sign chooses the colour.
    if (std::fabs(load->z) >= Tiny)
        DrawJumpZ(view, dc, width, style, load->z > 0 ? normal : negative);
    if (std::fabs(load->x) >= Tiny)
        DrawJumpX(view, dc, width, style, load->x > 0 ? normal : negative);
    if (std::fabs(load->yy) >= Tiny)
        DrawJumpYY(view, dc, width, style, load->yy > 0 ? normal : negative);
}

// The shape is the same for both signs, so only the colour passed in tells them apart.
void DrawPointLoad::DrawJumpX(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                              gfx::Colour colour) {
    const PointLoad* load;
    Frame f;
    if (!JumpFrame(view, dc, load, f))
        return;
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    // An axial gap of 0.2 force sizes after the place.
    Line(dc, f.Along(f.p, -0.3, 0), f.p);
    Line(dc, f.Along(f.p, 0.2, 0), f.Along(f.p, 0.5, 0));
}

// Negative v points up in the frame. A positive jump puts q at v = -0.25 and the line runs from
// the low level through p and q to the high one; the step's height is fixed, whatever the size of
// the jump.
void DrawPointLoad::DrawJumpZ(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                              gfx::Colour colour) {
    const PointLoad* load;
    Frame f;
    if (!JumpFrame(view, dc, load, f))
        return;
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    // A step up the symbol's z axis for a positive jump.
    const gfx::Point q = f.Along(f.p, 0, load->z > 0 ? -0.25 : 0.25);
    const gfx::Point step[] = {f.Along(f.p, -0.5, 0), f.p, q, f.Along(q, 0.5, 0)};
    dc.Polyline(step);
}

// For yy > 0, in force sizes, A is (0, 1), p is (0, 0) and B is (0.5, 1). The stroke at half
// height runs from (0, 0.5) to (0.25, 0.5) and so ends on the arm p - B. A negative jump puts the
// figure on the other side of p.
void DrawPointLoad::DrawJumpYY(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                               gfx::Colour colour) {
    const PointLoad* load;
    Frame f;
    if (!JumpFrame(view, dc, load, f))
        return;
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    // A kink: the arm A - p - B and a short stroke C - D across it.
    const double side = load->yy > 0 ? 1.0 : -1.0;
    const gfx::Point A = f.Along(f.p, 0, side);
    const gfx::Point C = f.Along(f.p, 0, 0.5 * side);
    const gfx::Point kink[] = {A, f.p, f.Along(A, 0.5, 0)};
    dc.Polyline(kink);
    Line(dc, C, f.Along(C, 0.25, 0));
}

void DrawPointLoad::DrawJumpLabels(DrawView& view, gfx::DeviceContext& dc) {
    const PointLoad* load;
    Frame f;
    if (!document || !JumpFrame(view, dc, load, f))
        return;
    const double factor = LoadDisplayFactor(document->GetModel(), layerName);
    const double degrees = load->IsLocal() ? RadToDeg(GetBeam()->GetAngle()) : 0.0;
    LabelPass pass(*this, view, dc, degrees);
    if (!pass)
        return;
    const int precision = LabelPrecision();
    // Each product is cut to whole device units before it is added.
    const gfx::Point points[3] = {gfx::Moved(f.p, -0.2 * f.ux * f.s, -0.2 * f.uy * f.c),
                                  gfx::Moved(f.p, 0.7 * f.ux * f.s, -0.3 * f.uy * f.c),
                                  gfx::Moved(f.p, -f.ux * f.s, -f.uy * f.c)};
    const double values[3] = {load->x, load->z, load->yy};
    const char* names[3] = {"dx", "dz", "dyy"};
    for (int i = 0; i < 3; ++i) {
        // Tests the stored value, not the factored one, so a small display factor does not hide a
        // label whose symbol is drawn.
        if (std::fabs(values[i]) < Tiny)
            continue;
        const double v = values[i] * factor;
        pass.Draw(jumpLabels[static_cast<std::size_t>(i)], view.ScreenToWorld(points[i]),
                  JumpText(names[i], v, precision), degrees, i == 0 ? 2 : 0, 3, 0.001, v < 0);
    }
}

void DrawPointLoad::EditProperties(DrawView& view) {
    VexaBeam* beam = GetBeam();
    PointLoad* load = GetLoad();
    if (!document || !beam || !load)
        return;
    // The model exists here, since GetBeam above could not have found the element without it.
    FrameModel& model = *ModelOf(*this);
    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::PointLoad;
    PointLoadValues& page = sheet.pointLoad.emplace();
    page.elements = ElementNames(model);
    page.elementName = carrierName;
    page.X = static_cast<float>(load->X);
    page.YY = static_cast<float>(load->YY);
    page.Z = static_cast<float>(load->Z);
    page.x = load->x;
    page.z = load->z;
    page.yy = load->yy;
    page.distance = RoundToHundredths(static_cast<float>(load->dist));
    page.global = !load->IsLocal();
    LoadCasePage& cases = sheet.loadCase.emplace(MakeLoadCasePage(model, load->LoadCaseName));
    ForceDrawingPage& drawing = sheet.forceDrawing.emplace(MakeForceDrawingPage());
    if (!view.RunEditSheet(sheet))
        return;
    // A sheet with nothing left in it is dropped whole before the first write, so its load case
    // and drawing settings are not applied either.
    if (std::fabs(page.X) < Tiny && std::fabs(page.YY) < Tiny && std::fabs(page.Z) < Tiny &&
        std::fabs(page.x) < Tiny && std::fabs(page.yy) < Tiny && std::fabs(page.z) < Tiny)
        return;
    document->UpdateAllViews(this);
    // The element chosen on the page is not applied: the load stays on its element.
    load->X = page.X;
    load->YY = page.YY;
    load->Z = page.Z;
    load->dist = RoundToHundredths(page.distance);
    load->x = page.x;
    load->z = page.z;
    load->yy = page.yy;
    load->SetLocal(!page.global);
    // An empty choice keeps the present case. The layer has to change together with the case,
    // because DrawJumpLabels takes its display factor by layerName.
    const std::wstring loadCase = ChosenLoadCase(model, cases);
    if (!loadCase.empty()) {
        load->LoadCaseName = loadCase;
        layerName = loadCase;
    }
    ApplyForceDrawingPage(drawing, false);
    // Runs after the new distance is stored and before the refresh, so that position is worked out
    // from the fitted distance.
    beam->FitLoadsToLength();
    UpdateFromModel();
    document->SetModifiedFlag();
    document->SetResultsValid(false);
    view.ClearPickFlag();
    selected = false;
    document->ResetResultView();
    document->UpdateAllViews(this);
}

void DrawPointLoad::RemoveFromModel() {
    if (VexaBeam* beam = GetBeam())
        beam->RemovePointLoad(loadName);
}
