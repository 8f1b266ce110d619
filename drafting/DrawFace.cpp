// DrawFace: corners and triangles, centroid, nearest edge, transforms, snaps, hit region, drawing through the
// view's face painter and the face's text record.
#include "drafting/DrawFace.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawView.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <istream>
#include <ostream>

DrawFace::DrawFace(const DrawFace& other)
    : DrawObj(other), triangleFlag(other.triangleFlag), corners(other.corners), fillColour(other.fillColour),
      oneMesh(other.oneMesh), flat(other.flat), edgeFlags(other.edgeFlags) {
    UpdateTriangles();
}

DrawFace& DrawFace::operator=(const DrawFace& other) {
    DrawObj::operator=(other);
    triangleFlag = other.triangleFlag;
    corners = other.corners;
    fillColour = other.fillColour;
    oneMesh = other.oneMesh;
    flat = other.flat;
    edgeFlags = other.edgeFlags;
    UpdateTriangles();
    return *this;
}

void DrawFace::SetEdgeFlag(int edge, int value) {
    if (edge >= 0 && edge <= 3)
        edgeFlags[edge] = value;
}

void DrawFace::SetCorner(int i, const Pt& p) {
    if (i >= 0 && i <= 3)
        corners[i] = p;
}

Pt DrawFace::GetCorner(int i) const {
    return (i >= 0 && i <= 3) ? corners[i] : corners[0];
}

void DrawFace::UpdateTriangles() {
    if (triangleFlag)
        corners[3] = corners[2];
    for (int i = 0; i < 3; ++i) {
        if (corners[i + 1].IsEqual(corners[i])) {
            triangleFlag = true;
            for (int j = i + 1; j <= 2; ++j)
                corners[j] = corners[j + 1];
            corners[3] = corners[i + 1];
        }
    }
    triangles[0] = Triangle(corners[0], corners[1], corners[2]);
    triangles[1] = Triangle(corners[2], corners[3], corners[0]);
}

Pt DrawFace::GetCentroid() {
    UpdateTriangles();
    if (triangleFlag)
        return triangles[0].GetCentroid();
    const double a0 = triangles[0].GetArea();
    const double a1 = triangles[1].GetArea();
    const Pt c0 = triangles[0].GetCentroid();
    const Pt c1 = triangles[1].GetCentroid();
    const double total = a0 + a1;
    if (total <= 0)
        return Pt((c0.x + c1.x) / 2, (c0.y + c1.y) / 2, (c0.z + c1.z) / 2);
    return Pt((a0 * c0.x + a1 * c1.x) / total, (a0 * c0.y + a1 * c1.y) / total,
              (a0 * c0.z + a1 * c1.z) / total);
}

bool DrawFace::GetNearestEdge(const Pt& p, Pt& nearest, Pt& other) {
    DrawPolyLine outline(document, corners[0], corners[1]);
    outline.closed = true;
    outline.AddVertex(corners[2]);
    outline.AddVertex(corners[3]);
    return outline.GetNearestSegment(p, nearest, other);
}

double DrawFace::GetMaxX() {
    return std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
}
double DrawFace::GetMaxY() {
    return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}
double DrawFace::GetMinX() {
    return std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
}
double DrawFace::GetMinY() {
    return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

Pt DrawFace::GetNearestKeyPoint(const Pt& p) {
    const Pt* best = &corners[0];
    for (const Pt& c : corners) {
        if (c.DistanceTo(p) < best->DistanceTo(p))
            best = &c;
    }
    return *best;
}

std::unique_ptr<DrawObj> DrawFace::Clone(Pt offset) {
    auto copy = std::make_unique<DrawFace>(*this);
    copy->Move(offset);
    return copy;
}

void DrawFace::Move(Pt offset) {
    for (Pt& c : corners)
        c.Move(offset);
}

void DrawFace::Rotate(Pt centre, double angle) {
    for (Pt& c : corners)
        c.Rotate(centre, angle);
}

void DrawFace::Mirror(Pt a, Pt b) {
    for (Pt& c : corners)
        c.Mirror(a, b);
}

void DrawFace::Reflect(Pt centre) {
    for (Pt& c : corners)
        c.Reflect(centre);
}

void DrawFace::Scale(Pt centre, double factor) {
    for (Pt& c : corners)
        c.Scale(centre, factor);
}

double DrawFace::DistanceTo(const Pt& p) {
    Pt nearest, other;
    GetNearestEdge(p, nearest, other);
    DrawLine edge(document, other, nearest);
    return edge.DistanceTo(p);
}

void DrawFace::SetDepthKey(Pt eye) {
    depthKey = eye.DistanceTo(GetCentroid());
}

Pt DrawFace::SnapEndpoint(const Pt& cursor) {
    return SnapWithin(GetNearestKeyPoint(cursor), cursor);
}

Pt DrawFace::SnapMidpoint(const Pt& cursor) {
    const Pt* best = nullptr;
    double bestDistance = 0;
    DrawLine edge(document);
    Pt mids[4];
    for (int i = 0; i < 4; ++i) {
        edge.Set(corners[i], corners[(i + 1) % 4], attributeIndex);
        mids[i] = corners[i].Midpoint(corners[(i + 1) % 4]);
        const double d = edge.DistanceTo(cursor);
        if (!best || d < bestDistance) {
            best = &mids[i];
            bestDistance = d;
        }
    }
    return SnapWithin(*best, cursor);
}

Pt DrawFace::SnapCenter(const Pt& cursor) {
    return SnapWithin(corners[0].Midpoint(corners[2]), cursor);
}

Pt DrawFace::SnapPerpendicular(const Pt& cursor, const Pt& reference) {
    return SnapPerpendicularToOutline(document, corners, cursor, reference);
}

std::unique_ptr<gfx::Region> DrawFace::CreateSelectionRegion(DrawView& view, int mode) {
    if (!document)
        return nullptr;
    const int edges[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
    auto result = std::make_unique<gfx::Region>();
    if (document->IsRenderMode()) {
        const gfx::Point scroll = view.GetScrollPosition();
        std::array<gfx::Point, 4> polygon;
        for (int i = 0; i < 4; ++i) {
            const gfx::Point p = view.WorldToScreen(corners[i]);
            polygon[i] = {p.x - scroll.x, p.y - scroll.y};
        }
        *result = gfx::Region::FromPolygon(polygon, gfx::WINDING);
    }
    DrawLine edge;
    edge.CopyAttributes(*this);
    for (const auto& e : edges) {
        edge.SetStartPoint(corners[e[0]]);
        edge.SetEndPoint(corners[e[1]]);
        if (auto band = edge.CreateSelectionRegion(view, mode))
            result->Union(*band);
    }
    return result;
}

gfx::Rect DrawFace::GetInvalidateRect(DrawView& view) {
    std::unique_ptr<gfx::Region> region = CreateSelectionRegion(view, 0);
    if (!region)
        return {0, 0, 0, 0};
    const gfx::Point scroll = view.GetScrollPosition();
    return region->GetBox().Offset(scroll.x, scroll.y).Normalized();
}

void DrawFace::Draw(DrawView& view, gfx::DeviceContext& dc) {
    FaceRenderRequest face;
    face.centroid = GetCentroid();
    face.triangle = triangleFlag;
    face.wholeQuad = oneMesh;
    face.corners = corners;
    face.flatColour = flat;
    face.edges = edgeFlags;
    face.edgePenWidth =
        gfx::ToDeviceUnits(GetPenWidthForThickness(GetThickness()) * view.GetUnitsPerMetreX(dc));
    face.edgeLineType = -1;
    face.edgeLineTypeScale = 1.0;
    face.fillColour = fillColour;
    face.selected = selected;
    view.RenderFace(dc, face);
}

void DrawFace::Write(std::wostream& out) {
    for (const Pt& c : corners)
        c.Write(out);
    DrawObj::Write(out);
    out << L"\r\n";
}

void DrawFace::Read(std::wistream& in) {
    for (Pt& c : corners)
        c.Read(in);
    DrawObj::Read(in);
    UpdateTriangles();
}
