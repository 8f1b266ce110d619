// DrawRect: derived points, extents, transforms, offset, explode, hit distance, snaps, drawing, hit region,
// property edit and the [RECTANGLES] record.
#include "drafting/DrawRect.h"

#include "core/TextStream.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawView.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

Pt CornersMidpoint(DrawView& view, double x1, double y1, double x2, double y2) {
    const Pt centre = view.UcsToWorld(Pt((x1 + x2) / 2, (y1 + y2) / 2, 0));
    return Pt(centre.x, centre.y, 0);
}

DrawRect::DrawRect(const DrawRect& other)
    : DrawObj(other), width(other.width), height(other.height), angle(other.angle), midPt(other.midPt) {
    UpdateCorners();
}

DrawRect& DrawRect::operator=(const DrawRect& other) {
    DrawObj::operator=(other);
    width = other.width;
    height = other.height;
    angle = other.angle;
    midPt = other.midPt;
    UpdateCorners();
    return *this;
}

namespace {
double FoldAngle(double a) {
    if (a > 360)
        a -= 360;
    if (a < -360)
        a += 360;
    return a;
}
} // namespace

void DrawRect::SetWidth(double w) {
    width = w;
    UpdateCorners();
}

void DrawRect::SetHeight(double h) {
    height = h;
    UpdateCorners();
}

void DrawRect::SetAngle(double degrees) {
    angle = FoldAngle(degrees);
    UpdateCorners();
}

void DrawRect::UpdateCorners() {
    angle = FoldAngle(angle);
    const double x = midPt.x;
    const double y = midPt.y;
    const double e = width * 0.5;
    const double f = height * 0.5;
    corners = {Pt(x - e, y - f, 0), Pt(x + e, y - f, 0), Pt(x + e, y + f, 0), Pt(x - e, y + f, 0)};
    edgeMidpoints = {Pt(x + e, y, 0), Pt(x, y + f, 0), Pt(x - e, y, 0), Pt(x, y - f, 0)};
    const double turn = -DegToRad(angle);
    for (Pt& p : corners)
        p.Rotate(midPt, turn);
    for (Pt& p : edgeMidpoints)
        p.Rotate(midPt, turn);
}

Pt DrawRect::GetCorner(int index) const {
    return (index >= 0 && index <= 3) ? corners[index] : corners[0];
}

bool DrawRect::GetNearestEdge(const Pt& p, Pt& nearest, Pt& other) {
    DrawPolyLine outline(document, corners[0], corners[1]);
    outline.closed = true;
    outline.AddVertex(corners[2]);
    outline.AddVertex(corners[3]);
    outline.GetNearestSegment(p, nearest, other);
    return true;
}

double DrawRect::GetMaxX() {
    return std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
}

double DrawRect::GetMaxY() {
    return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

double DrawRect::GetMinX() {
    return std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
}

double DrawRect::GetMinY() {
    return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

Pt DrawRect::GetNearestKeyPoint(const Pt& p) {
    Pt best = midPt;
    double bestDistance = p.DistanceTo(midPt);
    for (const auto* set : {&corners, &edgeMidpoints}) {
        for (const Pt& candidate : *set) {
            const double d = p.DistanceTo(candidate);
            if (d < bestDistance) {
                bestDistance = d;
                best = candidate;
            }
        }
    }
    return best;
}

std::unique_ptr<DrawObj> DrawRect::Clone(Pt offset) {
    auto copy = std::make_unique<DrawRect>();
    *copy = *this;
    copy->Move(offset);
    return copy;
}

void DrawRect::Move(Pt offset) {
    midPt.Move(offset);
    UpdateCorners();
}

void DrawRect::Rotate(Pt centre, double turn) {
    midPt.Rotate(centre, turn);
    SetAngle(angle - RadToDeg(turn));
    UpdateCorners();
}

void DrawRect::Mirror(Pt a, Pt b) {
    midPt.Mirror(a, b);
    const double phi = a.AngleTo(b);
    Rotate(midPt, -2 * (phi - DegToRad(angle)));
}

void DrawRect::Reflect(Pt centre) {
    // A point reflection is a half turn about the centre.
    midPt.Reflect(centre);
    SetAngle(angle + 180);
}

void DrawRect::Scale(Pt centre, double factor) {
    midPt.Scale(centre, factor);
    width *= factor;
    height *= factor;
    UpdateCorners();
}

std::unique_ptr<DrawObj> DrawRect::Offset(double distance, const Pt& side) {
    // Every edge moves by the distance, so width and height change by twice the distance.
    const double dx = std::fabs(midPt.x - side.x);
    const double dy = std::fabs(midPt.y - side.y);
    const bool inside = width / 2 > dx && height / 2 > dy;
    const double change = 2 * distance;
    if (inside && (height < change || width < change))
        return nullptr;
    auto copy = std::make_unique<DrawRect>(*this);
    copy->Move(Pt(0, 0, 0));
    copy->SetHeight(inside ? height - change : height + change);
    copy->SetWidth(inside ? width - change : width + change);
    return copy;
}

bool DrawRect::Explode() {
    if (!document)
        return false;
    for (int i = 0; i < 4; ++i)
        AddExplodedLine(*document, *this, corners[i], corners[(i + 1) % 4]);
    return true;
}

double DrawRect::DistanceTo(const Pt& p) {
    Pt a, b;
    GetNearestEdge(p, a, b);
    DrawLine edge(document, a, b);
    return edge.DistanceTo(p);
}

Pt DrawRect::SnapNearestOf(const std::array<Pt, 4>& candidates, const Pt& cursor) {
    const Pt* best = &candidates[0];
    for (const Pt& candidate : candidates) {
        if (candidate.DistanceTo(cursor) < best->DistanceTo(cursor))
            best = &candidate;
    }
    return SnapWithin(*best, cursor);
}

Pt DrawRect::SnapEndpoint(const Pt& cursor) {
    return SnapNearestOf(corners, cursor);
}
Pt DrawRect::SnapMidpoint(const Pt& cursor) {
    return SnapNearestOf(edgeMidpoints, cursor);
}
Pt DrawRect::SnapCenter(const Pt& cursor) {
    return SnapWithin(midPt, cursor);
}

Pt DrawRect::SnapPerpendicular(const Pt& cursor, const Pt& reference) {
    return SnapPerpendicularToOutline(document, corners, cursor, reference);
}

gfx::Rect DrawRect::GetInvalidateRect(DrawView& view) {
    gfx::Point first = view.WorldToScreen(corners[0]);
    gfx::Rect r{first.x, first.y, first.x, first.y};
    for (int i = 1; i < 4; ++i) {
        const gfx::Point p = view.WorldToScreen(corners[i]);
        r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
    }
    const int w = GetEffectiveThickness() + view.GetGripSize();
    return r.Inflated(w);
}

std::unique_ptr<gfx::Region> DrawRect::CreateSelectionRegion(DrawView& view, int mode) {
    // The union of the four edge bands, and nothing else.
    auto result = std::make_unique<gfx::Region>();
    DrawLine edge;
    edge.CopyAttributes(*this);
    for (int i = 0; i < 4; ++i) {
        edge.SetStartPoint(corners[i]);
        edge.SetEndPoint(corners[(i + 1) % 4]);
        if (auto band = edge.CreateSelectionRegion(view, mode))
            result->Union(*band);
    }
    return result;
}

void DrawRect::Draw(DrawView& view, gfx::DeviceContext& dc) {
    if (!document)
        return;
    const gfx::Pen old = dc.SelectPen(MakeLinePen(view, dc));
    view.OnPrepareDC(dc);
    dc.MoveTo(view.WorldToScreen(corners[0]));
    for (int i = 1; i <= 4; ++i)
        dc.LineTo(view.WorldToScreen(corners[i % 4]));
    if (WantsGrips(view)) {
        view.DrawGrip(dc, midPt);
        for (int k = 0; k < 4; ++k) {
            view.DrawGrip(dc, corners[k]);
            view.DrawGrip(dc, edgeMidpoints[k]);
        }
    }
    dc.SelectPen(old);
}

void DrawRect::EditProperties(DrawView& view) {
    if (!view.GetDocument())
        return;
    EditSheet sheet;
    sheet.properties = MakePropertiesPage();
    const Pt c = view.WorldToUcs(midPt);
    RectPageValues page;
    page.cornerMode = false;
    page.centreX = static_cast<float>(c.x);
    page.centreY = static_cast<float>(c.y);
    page.length = static_cast<float>(width);
    page.height = static_cast<float>(height);
    page.angle = static_cast<float>(angle);
    page.lowerLeftX = static_cast<float>(c.x - width / 2);
    page.lowerLeftY = static_cast<float>(c.y - height / 2);
    page.upperRightX = static_cast<float>(c.x + width / 2);
    page.upperRightY = static_cast<float>(c.y + height / 2);
    sheet.rect = page;
    sheet.firstPage = EditSheet::Page::Rect;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const RectPageValues& r = *sheet.rect;
    if (!r.cornerMode) {
        midPt = view.UcsToWorld(Pt(r.centreX, r.centreY, 0));
        SetWidth(r.length);
        SetHeight(r.height);
    } else {
        SetWidth(std::fabs(r.upperRightX - r.lowerLeftX));
        SetHeight(std::fabs(r.upperRightY - r.lowerLeftY));
        midPt = CornersMidpoint(view, r.lowerLeftX, r.lowerLeftY, r.upperRightX, r.upperRightY);
    }
    SetAngle(r.angle);
    ApplyPropertiesPage(*sheet.properties);
    FinishEdit(view);
}

void DrawRect::Write(std::wostream& out) {
    midPt.Write(out);
    out << width << L"  " << height << L"  " << angle << L"  ";
    DrawObj::Write(out);
    out << L"\r\n";
}

void DrawRect::Read(std::wistream& in) {
    midPt.Read(in);
    for (double* value : {&width, &height, &angle})
        ReadFileReal(in, *value);
    DrawObj::Read(in);
    UpdateCorners();
}
