// DrawPolyLine: vertices, nearest segment, extents, transforms, offset, explode, hit distance, snaps and the
// [POLYLINES] record.
#include "drafting/DrawPolyLine.h"

#include "core/Pi.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/RecordIO.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace {

// The largest (largest) or smallest value of one coordinate over the vertices; 0 without vertices.
double VertexExtreme(const std::vector<Pt>& vertices, double Pt::*coordinate, bool largest) {
    double v = vertices.empty() ? 0 : vertices[0].*coordinate;
    for (const Pt& p : vertices)
        v = largest ? std::max(v, p.*coordinate) : std::min(v, p.*coordinate);
    return v;
}
} // namespace

DrawPolyLine::DrawPolyLine(DrawDocument* doc, const Pt& first, const Pt& second) : DrawObj(doc) {
    vertices.push_back(first);
    vertices.push_back(second);
}

void DrawPolyLine::AddVertex(const Pt& p) {
    if (!vertices.empty() && (p.IsEqual(vertices.back()) || p.IsEqual(vertices.front())))
        return;
    vertices.push_back(p);
}

Pt* DrawPolyLine::GetVertex(int i) {
    if (vertices.empty() || i < 0)
        return nullptr;
    return &vertices[std::min<std::size_t>(i, vertices.size() - 1)];
}

int DrawPolyLine::FindNearestVertex(const Pt& p) const {
    int best = -1;
    double bestDistance = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const double d = vertices[i].DistanceTo(p);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

int DrawPolyLine::GetSegmentCount() const {
    const int n = GetVertexCount();
    if (n == 0)
        return 0;
    return closed ? n : n - 1;
}

bool DrawPolyLine::GetNearestSegment(const Pt& pick, Pt& nearest, Pt& other) {
    const int b = FindNearestVertex(pick);
    if (b < 0)
        return false;
    const int n = GetVertexCount();
    nearest = vertices[b];
    if (n == 1) {
        other = nearest;
        return true;
    }
    const bool hasPrevious = closed || b > 0;
    const bool hasNext = closed || b < n - 1;
    const Pt& previous = vertices[(b + n - 1) % n];
    const Pt& next = vertices[(b + 1) % n];
    if (!hasPrevious) {
        other = next;
    } else if (!hasNext) {
        other = previous;
    } else {
        DrawLine toPrevious(document, previous, nearest);
        DrawLine toNext(document, next, nearest);
        other = toNext.DistanceTo(pick) < toPrevious.DistanceTo(pick) ? next : previous;
    }
    return true;
}

double DrawPolyLine::GetMaxX() {
    return VertexExtreme(vertices, &Pt::x, true);
}

double DrawPolyLine::GetMaxY() {
    return VertexExtreme(vertices, &Pt::y, true);
}

double DrawPolyLine::GetMinX() {
    return VertexExtreme(vertices, &Pt::x, false);
}

double DrawPolyLine::GetMinY() {
    return VertexExtreme(vertices, &Pt::y, false);
}

Pt DrawPolyLine::GetNearestKeyPoint(const Pt& p) {
    const int i = FindNearestVertex(p);
    return i < 0 ? Pt(0, 0, 0) : vertices[i];
}

std::unique_ptr<DrawObj> DrawPolyLine::Clone(Pt offset) {
    auto copy = std::make_unique<DrawPolyLine>();
    *copy = *this;
    copy->Move(offset);
    return copy;
}

void DrawPolyLine::Move(Pt offset) {
    for (Pt& p : vertices)
        p.Move(offset);
}

void DrawPolyLine::Rotate(Pt centre, double angle) {
    for (Pt& p : vertices)
        p.Rotate(centre, angle);
}

void DrawPolyLine::Mirror(Pt a, Pt b) {
    for (Pt& p : vertices)
        p.Mirror(a, b);
}

void DrawPolyLine::Reflect(Pt centre) {
    for (Pt& p : vertices)
        p.Reflect(centre);
}

void DrawPolyLine::Scale(Pt centre, double factor) {
    for (Pt& p : vertices)
        p.Scale(centre, factor);
}

std::unique_ptr<DrawObj> DrawPolyLine::Offset(double distance, const Pt& side) {
    const int n = GetVertexCount();
    if (n < 2)
        return nullptr;
    // The side is judged on the segment that starts at the vertex nearest to the side point (for the last
    // vertex of an open polyline, the segment that ends there).
    const int b = FindNearestVertex(side);
    int from = b;
    if (!closed && b == n - 1)
        from = b - 1;
    const Pt& v = vertices[from];
    const Pt& w = vertices[(from + 1) % n];
    // Left of the segment's direction by the sign of the cross product, so that directions near 0 and 2 pi
    // compare correctly.
    const bool left = (w.x - v.x) * (side.y - v.y) - (w.y - v.y) * (side.x - v.x) >= 0;

    std::unique_ptr<DrawObj> result = Clone(Pt(0, 0, 0));
    auto* copy = static_cast<DrawPolyLine*>(result.get());
    for (int i = 0; i < n; ++i) {
        const Pt& p = vertices[i];
        const bool hasPrevious = closed || i > 0;
        const bool hasNext = closed || i < n - 1;
        const double outgoing =
            hasNext ? p.AngleTo(vertices[(i + 1) % n]) : vertices[(i + n - 1) % n].AngleTo(p);
        const double incoming = hasPrevious ? vertices[(i + n - 1) % n].AngleTo(p) : outgoing;
        const double a = incoming - outgoing;
        double c = outgoing + (a + Pi13) / 2;
        if (!left)
            c += Pi13;
        double k = std::cos(a / 2);
        // A turn back on itself has no bisector intersection: keep the plain distance.
        if (std::fabs(a - Pi13) <= 0.00001 || std::fabs(k) < 0.00001)
            k = 1;
        copy->vertices[i] = Pt(p.x + std::cos(c) * distance / k, p.y + std::sin(c) * distance / k, 0);
    }
    return result;
}

bool DrawPolyLine::Explode() {
    if (!document)
        return false;
    for (int i = 0; i < GetSegmentCount(); ++i)
        AddExplodedLine(*document, *this, vertices[i], SegmentEnd(i));
    return true;
}

double DrawPolyLine::DistanceTo(const Pt& p) {
    Pt nearest, other;
    if (!GetNearestSegment(p, nearest, other))
        return 0.0;
    DrawLine segment(document, other, nearest);
    return segment.DistanceTo(p);
}

Pt DrawPolyLine::SnapEndpoint(const Pt& cursor) {
    const int i = FindNearestVertex(cursor);
    return i < 0 ? cursor : SnapWithin(vertices[i], cursor);
}

Pt DrawPolyLine::SnapMidpoint(const Pt& cursor) {
    Pt result = cursor;
    double best = GetSnapTolerance();
    for (int i = 0; i < GetSegmentCount(); ++i) {
        const Pt& p = vertices[i];
        const Pt& q = SegmentEnd(i);
        const double a = p.AngleTo(q);
        const double half = p.DistanceTo(q) / 2;
        const Pt mid(p.x + std::cos(a) * half, p.y + std::sin(a) * half, 0);
        const double d = mid.DistanceTo(cursor);
        if (d < best) {
            best = d;
            result = mid;
        }
    }
    return result;
}

Pt DrawPolyLine::SnapInsertionPoint(const Pt& cursor) {
    return vertices.empty() ? cursor : SnapWithin(vertices[0], cursor);
}

Pt DrawPolyLine::SnapPerpendicular(const Pt& cursor, const Pt& reference) {
    const int segments = GetSegmentCount();
    if (segments == 0)
        return cursor;
    DrawLine best(document, vertices[0], SegmentEnd(0));
    double bestDistance = best.DistanceTo(cursor);
    for (int i = 1; i < segments; ++i) {
        DrawLine segment(document, vertices[i], SegmentEnd(i));
        const double d = segment.DistanceTo(cursor);
        if (d < bestDistance) {
            bestDistance = d;
            best = segment;
        }
    }
    return best.SnapPerpendicular(cursor, reference);
}

void DrawPolyLine::Write(std::wostream& out) {
    out << vertices.size() << L"  ";
    for (const Pt& p : vertices)
        p.Write(out);
    out << Flag(closed) << L" " << Flag(filled) << L" " << Flag(hiddenOutline) << L" " << hatchPattern
        << L" ";
    DrawObj::Write(out);
    out << L"\r\n";
}

void DrawPolyLine::Read(std::wistream& in) {
    if (!document)
        return;
    int count = 0;
    ReadFileInt(in, count, 0);
    vertices.clear();
    for (int i = 0; i < count && in; ++i) {
        Pt p(0, 0, 0);
        p.Read(in);
        if (in)
            vertices.push_back(p);
    }
    if (FileVersionAbove(1.01)) {
        ReadFlag(in, closed);
        ReadFlag(in, filled);
        ReadFlag(in, hiddenOutline);
        ReadFileInt(in, hatchPattern);
    } else {
        closed = true;
        filled = false;
        hiddenOutline = false;
    }
    DrawObj::Read(in);
}

int HatchStyleOf(int hatchPattern) {
    switch (hatchPattern) {
    case 1:
        return gfx::HS_BDIAGONAL;
    case 2:
        return gfx::HS_FDIAGONAL;
    case 3:
        return gfx::HS_CROSS;
    case 4:
        return gfx::HS_DIAGCROSS;
    case 5:
        return gfx::HS_HORIZONTAL;
    case 6:
        return gfx::HS_VERTICAL;
    default:
        return gfx::HS_CROSS;
    }
}
