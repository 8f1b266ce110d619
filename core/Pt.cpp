// Pt: construction, arithmetic, the drafting transforms, measures and constructions, and text I/O.
#include "core/Pt.h"

#include "core/Pi.h"
#include "core/TextStream.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace {

// Multiples of pi are formed from the 13-decimal value, as the geometry has always done.
constexpr double TwoPi13 = 2.0 * Pi13;
// Smallest normal and largest single-precision values: the limits of slopes, direction cosines and crossings.
constexpr double FloatMin = 1.1754943508222875e-38;
constexpr double FloatMax = 3.4028234663852886e38;
constexpr double Tolerance = 1e-9;

// The line from a to b counts as vertical for Slope and Intercept.
bool IsVertical(const Pt& a, const Pt& b) {
    return std::abs(b.x - a.x) <= FloatMin;
}
// The crossings take a line as vertical only below the limit: at exactly FloatMin they use its slope.
bool IsStrictlyVertical(const Pt& a, const Pt& b) {
    return std::abs(b.x - a.x) < FloatMin;
}

double PlaneLength(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

Pt Pt::operator=(const Pt& p) {
    x = p.x;
    y = p.y;
    z = p.z;
    return *this;
}

Pt& Pt::Set(double x_, double y_, double z_) {
    x = x_;
    y = y_;
    z = z_;
    return *this;
}

void Pt::SetSpherical(double r, double a, double b) {
    x = r * std::cos(b) * std::cos(a);
    y = r * std::cos(b) * std::sin(a);
    z = r * std::sin(b);
}

Pt& Pt::Assign(const Pt& p) {
    x = p.x;
    y = p.y;
    z = p.z;
    return *this;
}

Pt Pt::operator+=(const Pt& p) {
    x += p.x;
    y += p.y;
    z += p.z;
    return *this;
}

Pt Pt::Translate(const Pt& p) {
    return *this += p;
}

Pt Pt::operator-=(const Pt& p) {
    x -= p.x;
    y -= p.y;
    z -= p.z;
    return *this;
}

Pt& Pt::Move(const Pt& offset) {
    x += offset.x;
    y += offset.y;
    z += offset.z;
    return *this;
}

void Pt::RotateAxis(int axis, Pt c, double t) {
    const double dx = x - c.x, dy = y - c.y, dz = z - c.z;
    const double ct = std::cos(t), st = std::sin(t);
    switch (axis) {
    case 2:
        x = c.x + ct * dx - st * dy;
        y = c.y + st * dx + ct * dy;
        break;
    case 1:
        x = c.x + ct * dx + st * dz;
        z = c.z - st * dx + ct * dz;
        break;
    case 0:
        y = c.y + ct * dy - st * dz;
        z = c.z + st * dy + ct * dz;
        break;
    default:
        break;
    }
}

void Pt::Rotate(Pt c, double t) {
    RotateAxis(2, c, -t);
}

void Pt::ScaleXYZ(Pt c, double sx, double sy, double sz) {
    x = c.x + (x - c.x) * sx;
    y = c.y + (y - c.y) * sy;
    z = c.z + (z - c.z) * sz;
}

void Pt::Scale(Pt c, double f) {
    ScaleXYZ(c, f, f, 1.0);
}

void Pt::Reflect(Pt c) {
    x = c.x + (c.x - x);
    y = c.y + (c.y - y);
}

void Pt::Mirror(Pt p1, Pt p2) {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y, dz = p2.z - p1.z;
    const Pt o = *this;
    if (std::abs(dx) > Tolerance) {
        // Rotate into the line's frame (origin where the line meets the y axis), negate the offset, rotate
        // back.
        const double m = dy / dx;
        const double b = p1.y - p1.x * m;
        const double len = PlaneLength(dx, dy);
        const double c = dx / len, s = dy / len;
        const double along = o.x * c + o.y * s;
        const double across = -(o.y * c - o.x * s - b * c);
        x = along * c - across * s - b * c * s;
        y = along * s + across * c + b * c * c;
    } else {
        x = 2.0 * p1.x - o.x;
    }
    const Pt q = o.Midpoint(*this);
    double zLine = o.z;
    if (std::abs(dx) > Tolerance)
        zLine = p1.z + (q.x - p1.x) / dx * dz;
    else if (std::abs(dy) > Tolerance)
        zLine = p1.z + (q.y - p1.y) / dy * dz;
    z = zLine + (zLine - o.z);
}

bool Pt::IsEqual(const Pt& p) const {
    return std::abs(x - p.x) < Tolerance && std::abs(y - p.y) < Tolerance && std::abs(z - p.z) < Tolerance;
}

double Pt::DistanceTo(const Pt& p) const {
    const double plane = PlaneLength(p.x - x, p.y - y);
    const double dz = p.z - z;
    return std::sqrt(plane * plane + dz * dz);
}

double Pt::AngleTo(const Pt& p) const {
    const double dx = p.x - x, dy = p.y - y;
    const double len = PlaneLength(dx, dy);
    if (len == 0.0)
        return 0.0;
    // The ratio can leave [-1, 1] by rounding for tiny or huge vectors, where acos would give NaN.
    const double a = std::acos(std::clamp(dx / len, -1.0, 1.0));
    if (dy >= 0.0)
        return a;
    // A vector just below the +x axis rounds to 2 pi, which is the direction 0.
    const double below = TwoPi13 - a;
    return below >= TwoPi13 ? 0.0 : below;
}

int Pt::QuadrantOfAngle(double t) {
    if (t >= 0.0 && t < 0.5 * Pi13)
        return 0;
    if (t >= 0.5 * Pi13 && t < Pi13)
        return 1;
    if (t >= Pi13 && t < 1.5 * Pi13)
        return 2;
    return 3;
}

Pt Pt::Midpoint(const Pt& p) const {
    return Pt(x + (p.x - x) * 0.5, y + (p.y - y) * 0.5, z + (p.z - z) * 0.5);
}

Pt Pt::PointAtDistance(const Pt& p, double d) const {
    const double len = DistanceTo(p);
    if (IsEqual(p) || len < Tolerance)
        return *this;
    return Pt(x + (p.x - x) * d / len, y + (p.y - y) * d / len, z + (p.z - z) * d / len);
}

Pt Pt::PointAtFraction(const Pt& p, double t) const {
    if (IsEqual(p) || DistanceTo(p) < Tolerance)
        return *this;
    return Pt(x + (p.x - x) * t, y + (p.y - y) * t, z + (p.z - z) * t);
}

double Pt::DirectionCos(const Pt& p) const {
    const double dx = p.x - x, len = PlaneLength(dx, p.y - y);
    return len < FloatMin ? 0.0 : dx / len;
}

double Pt::DirectionSin(const Pt& p) const {
    const double dy = p.y - y, len = PlaneLength(p.x - x, dy);
    return len < FloatMin ? 0.0 : dy / len;
}

double Pt::Slope(const Pt& p) const {
    if (IsVertical(*this, p))
        return FloatMax;
    return (p.y - y) / (p.x - x);
}

double Pt::Intercept(const Pt& p) const {
    if (IsVertical(*this, p))
        return 0.0;
    return y - Slope(p) * x;
}

Pt Pt::LineIntersection(const Pt& a2, const Pt& b1, const Pt& b2, bool& found) const {
    found = false;
    const double mA = Slope(a2), mB = b1.Slope(b2);
    if (std::abs(mA - mB) < FloatMin)
        return *this;
    double ix, iy;
    if (IsStrictlyVertical(*this, a2)) {
        ix = x;
        iy = mB * ix + b1.Intercept(b2);
    } else if (IsStrictlyVertical(b1, b2)) {
        ix = b1.x;
        iy = mA * ix + Intercept(a2);
    } else {
        const double iA = Intercept(a2), iB = b1.Intercept(b2);
        ix = (iB - iA) / (mA - mB);
        iy = mA * ix + iA;
    }
    found = true;
    return Pt(ix, iy, 0.0);
}

Pt Pt::LineCircleIntersection(const Pt& b, const Pt& centre, double r, Pt& second) const {
    const Pt a0(x - centre.x, y - centre.y, 0.0), b0(b.x - centre.x, b.y - centre.y, 0.0);
    const Pt none(-1.0, -1.0, 0.0);
    second = none;
    Pt first, other;
    if (IsStrictlyVertical(a0, b0)) {
        const double x0 = a0.x;
        const double disc = r * r - x0 * x0;
        if (disc < 0.0)
            return none;
        const double w = std::sqrt(disc);
        first.Set(x0, w, 0.0);
        other.Set(x0, -w, 0.0);
    } else {
        const double m = a0.Slope(b0), k = a0.Intercept(b0);
        const double n = m * m + 1.0;
        const double disc = r * r * n - k * k;
        if (disc < 0.0)
            return none;
        const double w = std::sqrt(disc);
        first.Set((-m * k + w) / n, (k + m * w) / n, 0.0);
        other.Set((-m * k - w) / n, (k - m * w) / n, 0.0);
    }
    second.Set(other.x + centre.x, other.y + centre.y, 0.0);
    return Pt(first.x + centre.x, first.y + centre.y, 0.0);
}

Pt Pt::PerpendicularFoot(const Pt& a, const Pt& p) const {
    const double t = AngleTo(a) - 0.5 * Pi13;
    const Pt q(p.x + 100.0 * std::cos(t), p.y + 100.0 * std::sin(t), 0.0);
    bool found;
    return LineIntersection(a, p, q, found);
}

bool Pt::IsParallel(const Pt& a, const Pt& b, const Pt& c) const {
    const double d = std::abs(AngleTo(a)) - std::abs(b.AngleTo(c));
    return std::abs(d) < 0.001 || std::abs(std::abs(d) - Pi13) < 0.001 ||
           std::abs(std::abs(d) - TwoPi13) < 0.001;
}

bool Pt::IsOnSegment(const Pt& e, const Pt& p) const {
    if (std::abs(AngleTo(e) - AngleTo(p)) > 0.001)
        return false;
    return std::min(x, e.x) <= p.x && p.x <= std::max(x, e.x) && std::min(y, e.y) <= p.y &&
           p.y <= std::max(y, e.y);
}

void Pt::Write(std::wostream& os) const {
    os << x << L"  " << y << L"  ";
}

void Pt::Read(std::wistream& is) {
    double rx = 0.0, ry = 0.0;
    if (ReadFileReal(is, rx) && ReadFileReal(is, ry)) {
        x = rx;
        y = ry;
    }
}

double DegToRad(double d) {
    return d * 3.141592654 / 180.0;
}

double RadToDeg(double r) {
    return r * 180.0 / 3.141592654;
}

double WithinTurn(double degrees) {
    return std::isfinite(degrees) ? std::fmod(degrees, 360.0) : 0.0;
}

double Square(double v) {
    return std::pow(v, 2.0);
}
