// A point or vector of three doubles, the one coordinate type of the drawing and the model, with the plane
// geometry the drafting commands build on. Angles are radians; degenerate input has a fixed answer, nothing
// fails.
#pragma once

#include <iosfwd>

class Pt {
public:
    Pt() = default;
    Pt(double x, double y, double z) : x(x), y(y), z(z) {}
    Pt(const Pt& p) = default;
    virtual ~Pt() = default;

    Pt operator=(const Pt& p);
    Pt& Set(double x, double y, double z);
    void SetSpherical(double r, double a, double b);
    Pt& Assign(const Pt& p);

    Pt operator+=(const Pt& p);
    Pt Translate(const Pt& p);
    Pt operator-=(const Pt& p);
    Pt& Move(const Pt& offset);

    // Turns about c by angle t in one coordinate plane: axis 2 about z, 1 about y, 0 about x; others do
    // nothing.
    void RotateAxis(int axis, Pt c, double t);
    // The same with the argument order (centre, angle, axis).
    void RotateAxis(Pt c, double t, int axis) { RotateAxis(axis, c, t); }
    // Turns in the x-y plane by minus t: clockwise in a y-up frame.
    void Rotate(Pt c, double t);
    void ScaleXYZ(Pt c, double sx, double sy, double sz);
    // Scales x and y about c; z is not scaled.
    void Scale(Pt c, double f);
    // Point reflection through c in x-y; z unchanged.
    void Reflect(Pt c);
    // Reflection across the line through p1 and p2 in x-y; z follows the line's height.
    void Mirror(Pt p1, Pt p2);

    // Each coordinate differs by less than 1e-9.
    bool IsEqual(const Pt& p) const;
    double DistanceTo(const Pt& p) const;
    // Direction of the x-y vector to p in [0, 2 pi); 0 for a zero-length vector.
    double AngleTo(const Pt& p) const;
    // 0 for [0, pi/2), 1 for [pi/2, pi), 2 for [pi, 1.5 pi), otherwise 3.
    static int QuadrantOfAngle(double t);
    Pt Midpoint(const Pt& p) const;
    // The point at distance d toward p (away from p for negative d); this point when p coincides.
    Pt PointAtDistance(const Pt& p, double d) const;
    Pt PointAtFraction(const Pt& p, double t) const;
    double DirectionCos(const Pt& p) const;
    double DirectionSin(const Pt& p) const;
    // dy / dx of the line to p; the largest single-precision value for a vertical line.
    double Slope(const Pt& p) const;
    // y axis intercept of the line through this point and p; 0 for a vertical line.
    double Intercept(const Pt& p) const;
    // Crossing of the infinite lines (this, a2) and (b1, b2) with z 0; this point and found false when
    // parallel.
    Pt LineIntersection(const Pt& a2, const Pt& b1, const Pt& b2, bool& found) const;
    // The same; the two flags have no effect.
    Pt LineIntersection(const Pt& a2, const Pt& b1, const Pt& b2, bool, bool, bool& found) const {
        return LineIntersection(a2, b1, b2, found);
    }
    // The two crossings of the line (this, b) with a circle, the first returned, the second in second;
    // both (-1, -1, 0) when the line misses the circle.
    Pt LineCircleIntersection(const Pt& b, const Pt& centre, double r, Pt& second) const;
    // Foot of the perpendicular from p onto the line through this point and a.
    Pt PerpendicularFoot(const Pt& a, const Pt& p) const;
    // The directions this to a and b to c are parallel or opposite, within 0.001 rad.
    bool IsParallel(const Pt& a, const Pt& b, const Pt& c) const;
    // p lies on the segment from this point to e: same direction within 0.001 rad and inside the bounding
    // box.
    bool IsOnSegment(const Pt& e, const Pt& p) const;

    // x and y, each followed by two blanks, in the stream's number format; z is not written.
    void Write(std::wostream& os) const;
    // x and then y; z keeps its value. On a failed read the point is unchanged and the stream failed.
    void Read(std::wistream& is);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Degrees to radians and back with pi taken as 3.141592654.
double DegToRad(double d);
double RadToDeg(double r);
// Degrees less their whole turns: within a turn either side of 0, with the sign kept; an angle already within
// a turn is returned as it is, one that is no number or infinite gives 0.
double WithinTurn(double degrees);
// v raised to the power 2.0 through the library power function.
double Square(double v);
