// DrawArc: defining values and derived points, extents, key points, transforms, offset, break, trim, hit
// distance, snaps and the [ARCS] record.
#include "drafting/DrawArc.h"

#include "core/Pi.h"
#include "core/TextStream.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <istream>
#include <numbers>
#include <ostream>
#include <typeinfo>
#include <utility>

namespace {
constexpr double TinyFloat = 1.1754944e-38;

// The counter-clockwise turn from one direction to another, 0 up to 360 degrees.
double DegreesFromTo(double from, double to) {
    const double turn = std::fmod(to - from, 360.0);
    return turn < 0 ? turn + 360.0 : turn;
}
} // namespace

DrawArc::DrawArc() {
    UpdatePoints();
}

DrawArc::DrawArc(DrawDocument* doc) : DrawObj(doc) {
    UpdatePoints();
}

DrawArc::DrawArc(DrawDocument* doc, const Pt& centre, double r, double start, double end)
    : DrawObj(doc), center(centre), radius(r), startAngle(start), endAngle(end) {
    UpdatePoints();
}

DrawArc::DrawArc(const DrawArc& other)
    : DrawObj(other), center(other.center), radius(other.radius), startAngle(other.startAngle),
      endAngle(other.endAngle) {
    UpdatePoints();
}

DrawArc& DrawArc::operator=(const DrawArc& other) {
    DrawObj::operator=(other);
    center = other.center;
    radius = other.radius;
    startAngle = other.startAngle;
    endAngle = other.endAngle;
    UpdatePoints();
    return *this;
}

void DrawArc::Set(const Pt& centre, double r, double start, double end) {
    center = centre;
    radius = r;
    startAngle = start;
    endAngle = end;
    UpdatePoints();
}

void DrawArc::SetCenter(double x, double y) {
    center.Set(x, y, 0);
    UpdatePoints();
}

void DrawArc::SetRadius(double r) {
    radius = r;
    UpdatePoints();
}

void DrawArc::SetStartAngle(double degrees) {
    startAngle = degrees;
    UpdatePoints();
}

void DrawArc::SetEndAngle(double degrees) {
    endAngle = degrees;
    UpdatePoints();
}

void DrawArc::NormalizeAngles() {
    for (double* a : {&startAngle, &endAngle}) {
        if (*a < 0)
            *a += 360;
        if (*a > 360)
            *a -= 360;
    }
}

void DrawArc::UpdatePoints() {
    NormalizeAngles();
    // The cosines and sines of the sixteen key directions, worked out once: circles update at every draw.
    static const std::array<std::array<double, 2>, 16> directions = [] {
        const double steps[4] = {0, Pi13 / 6, Pi13 / 4, Pi13 / 3};
        std::array<std::array<double, 2>, 16> d{};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                const double a = i * (Pi13 / 2) + steps[j];
                d[4 * i + j] = {std::cos(a), std::sin(a)};
            }
        }
        return d;
    }();
    for (std::size_t k = 0; k < directions.size(); ++k)
        keyPoints[k] = Pt(center.x + radius * directions[k][0], center.y + radius * directions[k][1], 0);
    const double a0 = DegToRad(startAngle);
    const double a1 = DegToRad(endAngle);
    startPoint = Pt(center.x + radius * std::cos(a0), center.y + radius * std::sin(a0), 0);
    endPoint = Pt(center.x + radius * std::cos(a1), center.y + radius * std::sin(a1), 0);
}

bool DrawArc::SpanContains(double degrees) const {
    if (startAngle == endAngle || IsFullCircle())
        return true;
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360;
    if (startAngle < endAngle)
        return a >= startAngle && a <= endAngle;
    return a >= startAngle || a <= endAngle;
}

void DrawArc::GetExtents(double& minX, double& minY, double& maxX, double& maxY) const {
    minX = std::min(startPoint.x, endPoint.x);
    maxX = std::max(startPoint.x, endPoint.x);
    minY = std::min(startPoint.y, endPoint.y);
    maxY = std::max(startPoint.y, endPoint.y);
    for (int q = 0; q < 4; ++q) {
        if (!SpanContains(90.0 * q))
            continue;
        const Pt& p = keyPoints[4 * q];
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
}

double DrawArc::GetMaxX() {
    double minX, minY, maxX, maxY;
    GetExtents(minX, minY, maxX, maxY);
    return maxX;
}

double DrawArc::GetMaxY() {
    double minX, minY, maxX, maxY;
    GetExtents(minX, minY, maxX, maxY);
    return maxY;
}

double DrawArc::GetMinX() {
    double minX, minY, maxX, maxY;
    GetExtents(minX, minY, maxX, maxY);
    return minX;
}

double DrawArc::GetMinY() {
    double minX, minY, maxX, maxY;
    GetExtents(minX, minY, maxX, maxY);
    return minY;
}

Pt DrawArc::GetNearestKeyPoint(const Pt& p) {
    Pt best = center;
    double bestDistance = p.DistanceTo(center);
    auto consider = [&](const Pt& candidate) {
        const double d = p.DistanceTo(candidate);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    };
    for (const Pt& k : keyPoints)
        consider(k);
    consider(startPoint);
    consider(endPoint);
    return best;
}

std::unique_ptr<DrawObj> DrawArc::Clone(Pt offset) {
    auto copy = std::make_unique<DrawArc>();
    *copy = *this;
    copy->Move(offset);
    return copy;
}

void DrawArc::Move(Pt offset) {
    center.Move(offset);
    UpdatePoints();
}

void DrawArc::Rotate(Pt centre, double angle) {
    center.Rotate(centre, angle);
    startAngle -= RadToDeg(angle);
    endAngle -= RadToDeg(angle);
    UpdatePoints();
}

void DrawArc::Mirror(Pt a, Pt b) {
    center.Mirror(a, b);
    // A mirror reverses the sense of rotation: the arc from s to e becomes the arc from 2 phi - e to 2 phi -
    // s.
    if (!IsFullCircle()) {
        // The line's direction in exact degrees, so that axis-parallel and diagonal mirrors give whole
        // angles.
        const double twoPhi = 2 * std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
        const double start = twoPhi - endAngle;
        const double end = twoPhi - startAngle;
        startAngle = start;
        endAngle = end;
    }
    UpdatePoints();
}

void DrawArc::Reflect(Pt centre) {
    center.Reflect(centre);
    if (!IsFullCircle()) {
        startAngle += 180;
        endAngle += 180;
    }
    UpdatePoints();
}

void DrawArc::Scale(Pt centre, double factor) {
    center.Scale(centre, factor);
    radius *= factor;
    UpdatePoints();
}

std::unique_ptr<DrawObj> DrawArc::Offset(double distance, const Pt& side) {
    const double q = center.DistanceTo(side);
    double newRadius = radius + distance;
    if (q < radius) {
        if (radius < distance)
            return nullptr;
        newRadius = radius - distance;
    }
    std::unique_ptr<DrawObj> copy = Clone(Pt(0, 0, 0));
    static_cast<DrawArc*>(copy.get())->SetRadius(newRadius);
    return copy;
}

std::unique_ptr<DrawObj> DrawArc::Break(const Pt& p1, const Pt& p2) {
    double first = RadToDeg(center.AngleTo(p1));
    double second = RadToDeg(center.AngleTo(p2));
    std::unique_ptr<DrawObj> split;
    if (IsFullCircle()) {
        startAngle = std::max(first, second);
        endAngle = std::min(first, second);
        UpdatePoints();
        return split;
    }
    // Positions along the arc's own span, counted counter-clockwise from its start, so that an arc through
    // 0 degrees is cut like any other; first is the point nearer the start.
    const double span = DegreesFromTo(startAngle, endAngle);
    double atFirst = DegreesFromTo(startAngle, first);
    double atSecond = DegreesFromTo(startAngle, second);
    if (atSecond < atFirst) {
        std::swap(first, second);
        std::swap(atFirst, atSecond);
    }
    if (atSecond <= span) {
        if (atFirst > 0 && atSecond < span) {
            auto arc = std::make_unique<DrawArc>();
            arc->DrawObj::operator=(*this);
            arc->Set(center, radius, second, endAngle);
            endAngle = first;
            split = std::move(arc);
        } else if (atFirst == 0) {
            startAngle = second;
        } else {
            endAngle = first;
        }
    } else if (atFirst <= span) {
        // The second point lies off the span: it cuts the arc back to the end it lies nearer.
        if (360 - atSecond <= atSecond - span)
            startAngle = first;
        else
            endAngle = first;
    }
    // Both points off the span: nothing of the arc lies between them, and the arc keeps its length.
    UpdatePoints();
    return split;
}

bool DrawArc::Trim(DrawObj* boundary, Pt pick) {
    if (!boundary)
        return false;
    const Pt x = SnapIntersection(pick, boundary);
    if (x.IsEqual(pick))
        return false;
    const double c = RadToDeg(center.AngleTo(x));
    if (pick.DistanceTo(endPoint) < pick.DistanceTo(startPoint))
        endAngle = c;
    else
        startAngle = c;
    UpdatePoints();
    return true;
}

double DrawArc::DistanceTo(const Pt& p) {
    const double d = center.DistanceTo(p);
    return std::min(std::fabs(d - radius), d);
}

Pt DrawArc::SnapEndpoint(const Pt& cursor) {
    double best = GetSnapTolerance();
    Pt result = cursor;
    const double ds = startPoint.DistanceTo(cursor);
    if (ds < best) {
        best = ds;
        result = startPoint;
    }
    if (endPoint.DistanceTo(cursor) < best)
        result = endPoint;
    return result;
}

Pt DrawArc::SnapMidpoint(const Pt& cursor) {
    // An arc through 0 degrees has its middle half a turn beyond the mean of the stored angles.
    const double end = endAngle < startAngle ? endAngle + 360 : endAngle;
    const double a0 = DegToRad(startAngle);
    const double m = a0 + (DegToRad(end) - a0) / 2;
    const Pt mid(center.x + radius * std::cos(m), center.y + radius * std::sin(m), 0);
    return mid.DistanceTo(cursor) < GetSnapTolerance() ? mid : cursor;
}

Pt DrawArc::SnapCenter(const Pt& cursor) {
    return SnapWithin(center, cursor);
}

Pt DrawArc::SnapQuadrant(const Pt& cursor) {
    double best = 1.2 * radius;
    Pt result = cursor;
    for (const Pt& k : keyPoints) {
        const double d = k.DistanceTo(cursor);
        if (d < best) {
            best = d;
            result = k;
        }
    }
    return result;
}

Pt DrawArc::SnapIntersection(const Pt& cursor, DrawObj* other) {
    if (other && other != this && typeid(*other) == typeid(DrawLine))
        return static_cast<DrawLine*>(other)->SnapIntersection(cursor, this);
    return cursor;
}

bool DrawArc::ReferenceSnapsActive() const {
    DrawView* view = GetView();
    return view && view->IsRubberBandOn();
}

Pt DrawArc::SnapPerpendicular(const Pt& cursor, const Pt& reference) {
    if (!ReferenceSnapsActive())
        return cursor;
    if (center.DistanceTo(reference) < TinyFloat)
        return cursor;
    const double e = center.AngleTo(reference);
    const Pt q(center.x + radius * std::cos(e), center.y + radius * std::sin(e), 0);
    const Pt p(center.x - radius * std::cos(e), center.y - radius * std::sin(e), 0);
    return p.DistanceTo(cursor) < q.DistanceTo(cursor) ? p : q;
}

Pt DrawArc::SnapTangent(const Pt& cursor, const Pt& reference) {
    if (!ReferenceSnapsActive())
        return cursor;
    const double d = center.DistanceTo(reference);
    if (d < radius + 1e-9)
        return cursor;
    const double vx = reference.x - center.x;
    const double vy = reference.y - center.y;
    double phi = std::acos(std::clamp(vx / d, -1.0, 1.0));
    if (vy < 0)
        phi = -phi;
    const double a = radius * radius / d;
    const double h = std::sqrt(std::max(0.0, radius * radius - a * a));
    auto turned = [&](double px, double py) {
        return Pt(center.x + px * std::cos(phi) - py * std::sin(phi),
                  center.y + px * std::sin(phi) + py * std::cos(phi), 0);
    };
    const Pt upper = turned(a, h);
    const Pt lower = turned(a, -h);
    return lower.DistanceTo(cursor) < upper.DistanceTo(cursor) ? lower : upper;
}

void DrawArc::Write(std::wostream& out) {
    center.Write(out);
    out << radius << L" " << startAngle << L" " << endAngle << L" ";
    DrawObj::Write(out);
    out << L"\r\n";
}

void DrawArc::Read(std::wistream& in) {
    center.Read(in);
    for (double* value : {&radius, &startAngle, &endAngle})
        ReadFileReal(in, *value);
    DrawObj::Read(in);
    UpdatePoints();
}
