// DrawLine: the edit operations that cut, lengthen or join lines: offset, break, trim, extend, chamfer,
// fillet.
#include "drafting/DrawLine.h"

#include "core/Pi.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"

#include <cmath>
#include <typeinfo>

namespace {
constexpr double TinyFloat = 1.1754943508222875e-38;

bool IsExactly(const DrawObj* object, const std::type_info& type) {
    return object && typeid(*object) == type;
}
} // namespace

std::unique_ptr<DrawObj> DrawLine::Offset(double distance, const Pt& side) {
    const double a = startPoint.AngleTo(endPoint);
    const double b = startPoint.AngleTo(side);
    if (std::fabs(b - a) < TinyFloat)
        return nullptr;
    Pt offset(0, 0, 0);
    const double d = distance;
    if (Pt::QuadrantOfAngle(a) <= 1) {
        const double c = endPoint.AngleTo(startPoint);
        if (a < b && b < c)
            offset.Set(-d * std::sin(a), d * std::cos(a), 0);
        else
            offset.Set(d * std::sin(a), -d * std::cos(a), 0);
    } else {
        const double a2 = endPoint.AngleTo(startPoint);
        const double b2 = endPoint.AngleTo(side);
        const double c2 = startPoint.AngleTo(endPoint);
        if (a2 < b2 && b2 < c2)
            offset.Set(-d * std::sin(a2), d * std::cos(a2), 0);
        else
            offset.Set(d * std::sin(a2), -d * std::cos(a2), 0);
    }
    return Clone(offset);
}

std::unique_ptr<DrawObj> DrawLine::Break(const Pt& p1, const Pt& p2) {
    const double a = startPoint.AngleTo(endPoint);
    const Pt normal(10 * std::cos(a + Pi13 / 2), 10 * std::sin(a + Pi13 / 2), 0);
    bool found = false;
    const Pt footA =
        startPoint.LineIntersection(endPoint, p1, Pt(p1.x + normal.x, p1.y + normal.y, 0), found);
    const Pt footB =
        startPoint.LineIntersection(endPoint, p2, Pt(p2.x + normal.x, p2.y + normal.y, 0), found);
    const bool sameDirection = std::fabs(a - footA.AngleTo(footB)) < 0.001;
    const bool onA = startPoint.IsOnSegment(endPoint, footA);
    const bool onB = startPoint.IsOnSegment(endPoint, footB);

    if (onA && onB) {
        auto split = std::make_unique<DrawLine>(*this);
        if (startPoint.DistanceTo(p2) > startPoint.DistanceTo(p1)) {
            split->startPoint = footB;
            endPoint = footA;
        } else {
            split->startPoint = footA;
            endPoint = footB;
        }
        return split;
    }
    if (onA) {
        if (sameDirection)
            endPoint = footA;
        else
            startPoint = footA;
    } else if (onB) {
        if (sameDirection)
            startPoint = footB;
        else
            endPoint = footB;
    }
    return nullptr;
}

bool DrawLine::Trim(DrawObj* boundary, Pt pick) {
    if (!document || !boundary)
        return false;
    Pt x;
    if (IsExactly(boundary, typeid(DrawLine)) || IsExactly(boundary, typeid(DrawPolyLine)) ||
        IsExactly(boundary, typeid(DrawRect))) {
        Pt b1, b2;
        if (IsExactly(boundary, typeid(DrawLine))) {
            b1 = static_cast<DrawLine*>(boundary)->startPoint;
            b2 = static_cast<DrawLine*>(boundary)->endPoint;
        } else if (IsExactly(boundary, typeid(DrawPolyLine))) {
            if (!static_cast<DrawPolyLine*>(boundary)->GetNearestSegment(pick, b1, b2))
                return false;
        } else if (!static_cast<DrawRect*>(boundary)->GetNearestEdge(pick, b1, b2)) {
            return false;
        }
        if (startPoint.IsParallel(endPoint, b1, b2))
            return false;
        bool found = false;
        x = startPoint.LineIntersection(endPoint, b1, b2, found);
        if (!found)
            return false;
    } else if (IsExactly(boundary, typeid(DrawArc)) || IsExactly(boundary, typeid(DrawCircle))) {
        const auto* arc = static_cast<DrawArc*>(boundary);
        Pt q;
        const Pt p = startPoint.LineCircleIntersection(endPoint, arc->center, arc->radius, q);
        const Pt miss(-1, -1, 0);
        if (p.IsEqual(miss) && q.IsEqual(miss))
            return false;
        if (p.IsEqual(pick) || q.IsEqual(pick))
            return false;
        x = q.DistanceTo(pick) < p.DistanceTo(pick) ? q : p;
    } else {
        return false;
    }
    if (x.IsEqual(startPoint) || x.IsEqual(endPoint))
        return false;
    if (startPoint.DistanceTo(pick) > startPoint.DistanceTo(x))
        endPoint = x;
    else
        startPoint = x;
    return true;
}

bool DrawLine::Extend(DrawObj* target) {
    if (!document || !IsExactly(target, typeid(DrawLine)))
        return false;
    auto* line = static_cast<DrawLine*>(target);
    if (startPoint.IsParallel(endPoint, line->startPoint, line->endPoint))
        return false;
    bool found = false;
    const Pt x = startPoint.LineIntersection(endPoint, line->startPoint, line->endPoint, found);
    if (!found || x.IsEqual(line->startPoint) || x.IsEqual(line->endPoint))
        return false;
    if (line->endPoint.DistanceTo(x) > line->startPoint.DistanceTo(x))
        line->startPoint = line->endPoint;
    line->endPoint = x;
    return true;
}

namespace {
// Cuts the end of the line nearer to the corner x back to distance d from x; gives the new point.
Pt CutBackFromCorner(DrawLine& line, const Pt& x, double d) {
    if (line.endPoint.DistanceTo(x) > line.startPoint.DistanceTo(x)) {
        line.startPoint = x.PointAtDistance(line.endPoint, d);
        return line.startPoint;
    }
    line.endPoint = x.PointAtDistance(line.startPoint, d);
    return line.endPoint;
}
} // namespace

bool DrawLine::Chamfer(DrawObj* other, double firstDistance, double secondDistance) {
    if (!document || !IsExactly(other, typeid(DrawLine)))
        return false;
    auto* line = static_cast<DrawLine*>(other);
    if (startPoint.IsParallel(endPoint, line->startPoint, line->endPoint))
        return false;
    bool found = false;
    const Pt x = startPoint.LineIntersection(endPoint, line->startPoint, line->endPoint, found);
    if (!found)
        return false;
    const Pt c1 = CutBackFromCorner(*this, x, firstDistance);
    const Pt c2 = CutBackFromCorner(*line, x, secondDistance);
    if (!c1.IsEqual(c2)) {
        auto chamfer = std::make_unique<DrawLine>(document, c1, c2);
        chamfer->CopyAttributes(*this);
        document->AddObject(std::move(chamfer));
    }
    return true;
}

bool DrawLine::Fillet(DrawObj* other, double radius) {
    if (!document || !IsExactly(other, typeid(DrawLine)))
        return false;
    auto* line = static_cast<DrawLine*>(other);
    if (startPoint.IsParallel(endPoint, line->startPoint, line->endPoint))
        return false;
    const Pt x = SnapIntersection(line->startPoint, line);

    // The other line runs from the corner away; this line runs toward the corner.
    if (line->endPoint.DistanceTo(x) > line->startPoint.DistanceTo(x)) {
        line->startPoint = x;
    } else {
        line->endPoint = line->startPoint;
        line->startPoint = x;
    }
    if (endPoint.DistanceTo(x) > startPoint.DistanceTo(x)) {
        startPoint = endPoint;
        endPoint = x;
    } else {
        endPoint = x;
    }
    if (radius <= 0.0001)
        return true;

    const double a0 = startPoint.AngleTo(endPoint);
    const double a1 = line->startPoint.AngleTo(line->endPoint);
    double delta = a0 + Pi13 - a1;
    if (delta > 2 * Pi13)
        delta -= 2 * Pi13;
    if (delta > Pi13)
        delta -= 2 * Pi13;
    if (delta < -Pi13)
        delta += 2 * Pi13;
    const double h = delta / 2;
    const double toCentre = radius / std::fabs(std::sin(h));
    const Pt centre(x.x + toCentre * std::cos(a1 + h), x.y + toCentre * std::sin(a1 + h), 0);

    const double t = radius / std::fabs(std::tan(h));
    endPoint = startPoint.PointAtDistance(x, startPoint.DistanceTo(x) - t);
    line->startPoint = line->endPoint.PointAtDistance(x, line->endPoint.DistanceTo(x) - t);

    double start = RadToDeg(centre.AngleTo(endPoint));
    if (std::fabs(start - 360) < 1e-5)
        start = 0;
    double end = RadToDeg(centre.AngleTo(line->startPoint));
    if (std::fabs(end - 360) < 1e-5)
        end = 360;
    if ((start <= end && end - start > 180) || (start > end && start - end <= 180))
        std::swap(start, end);

    auto arc = std::make_unique<DrawArc>();
    arc->CopyAttributes(*this);
    arc->SetRadius(radius);
    arc->SetCenter(centre.x, centre.y);
    arc->SetStartAngle(start);
    arc->SetEndAngle(end);
    document->AddObject(std::move(arc));
    return true;
}
