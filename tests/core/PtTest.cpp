// Pt: the drafting transforms, measures and constructions with hand-derived values, their degenerate cases,
// and reading and writing a point on a wide text stream.
#include "core/Pt.h"

#include "core/Pi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <numbers>
#include <sstream>

namespace {

using std::numbers::pi;
constexpr double FloatMax = 3.4028234663852886e38;

void ExpectPoint(const Pt& p, double x, double y, double z, double tolerance = 1e-12) {
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
    EXPECT_NEAR(p.z, z, tolerance);
}

} // namespace

TEST(PtBasics, ConstructionAssignmentAndArithmetic) {
    Pt p;
    ExpectPoint(p, 0, 0, 0, 0);
    Pt q(1, 2, 3);
    p = q;
    q.x = 9;
    ExpectPoint(p, 1, 2, 3, 0); // a copy, not shared
    ExpectPoint(p.Set(4, 5, 6), 4, 5, 6, 0);
    Pt r;
    r.Assign(p).Move(Pt(1, 1, 1));
    ExpectPoint(r, 5, 6, 7, 0);
    const Pt sum = (r += Pt(1, 2, 3));
    ExpectPoint(sum, 6, 8, 10, 0);
    ExpectPoint(r, 6, 8, 10, 0);
    r -= Pt(6, 8, 10);
    ExpectPoint(r, 0, 0, 0, 0);
    ExpectPoint(r.Translate(Pt(2, 0, 0)), 2, 0, 0, 0);

    // r = 2, a = 90 degrees, b = 30 degrees: (2 cos30 cos90, 2 cos30 sin90, 2 sin30) = (0, sqrt 3, 1).
    Pt s;
    s.SetSpherical(2, pi / 2, pi / 6);
    ExpectPoint(s, 0, std::sqrt(3.0), 1);
}

TEST(PtTransforms, RotateScaleReflect) {
    struct Case {
        int axis;
        double t;
        double x, y, z; // (2, 1, 1) turned about (1, 1, 1): offset (1, 0, 0)
    };
    // A quarter turn moves the offset (1, 0, 0) to the plane's second axis: +y about z, -z about y; about x
    // it stays; axis 5 does nothing.
    const Case cases[] = {{2, pi / 2, 1, 2, 1},
                          {1, pi / 2, 1, 1, 0},
                          {0, pi / 2, 2, 1, 1},
                          {5, pi / 2, 2, 1, 1},
                          {2, pi, 0, 1, 1}};
    for (const Case& c : cases) {
        Pt p(2, 1, 1);
        p.RotateAxis(c.axis, Pt(1, 1, 1), c.t);
        ExpectPoint(p, c.x, c.y, c.z);
    }
    // About x with offset (0, 1, 0): a quarter turn gives (0, 0, 1).
    Pt px(0, 1, 0);
    px.RotateAxis(0, Pt(), pi / 2);
    ExpectPoint(px, 0, 0, 1);
    // The other argument order is the same turn.
    Pt alt(2, 1, 1);
    alt.RotateAxis(Pt(1, 1, 1), pi / 2, 2);
    ExpectPoint(alt, 1, 2, 1);

    // Rotate turns by minus the angle: (1, 0) by +90 degrees ends at (0, -1).
    Pt r(1, 0, 5);
    r.Rotate(Pt(), pi / 2);
    ExpectPoint(r, 0, -1, 5);

    Pt s(1, 1, 1);
    s.Scale(Pt(), 2);
    ExpectPoint(s, 2, 2, 1, 0); // z is not scaled
    Pt sx(3, 3, 3);
    sx.ScaleXYZ(Pt(1, 1, 1), 2, 3, 4);
    ExpectPoint(sx, 5, 7, 9, 0);

    Pt f(3, 4, 7);
    f.Reflect(Pt(1, 1, 0));
    ExpectPoint(f, -1, -2, 7, 0);
}

TEST(PtTransforms, Mirror) {
    struct Case {
        Pt p, a, b;
        double x, y, z;
    };
    const Case cases[] = {
        {{5, 1, 0}, {2, 0, 0}, {2, 5, 0}, -1, 1, 0},  // vertical line x = 2: x' = 4 - 5
        {{1, 0, 0}, {0, 0, 0}, {1, 1, 0}, 0, 1, 0},   // y = x swaps the coordinates
        {{3, 5, 0}, {0, 1, 0}, {4, 1, 0}, 3, -3, 0},  // horizontal y = 1: y' = 2 - 5
        {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, 2, 2, 0},   // x + y = 2: the origin goes to (2, 2)
        {{1, 0, 0}, {0, 0, 0}, {2, 2, 2}, 0, 1, 1},   // a rising line: z mirrored about the line's height 0.5
        {{3, 1, 4}, {5, 0, 0}, {5, 0, 0}, 7, 1, 4},   // coincident points: as vertical, z kept
        {{1, 5, 0}, {0, 0, 0}, {0, 2, 4}, -1, 5, 20}, // vertical in x-y, z along y: height at y 5 is 10
    };
    for (const Case& c : cases) {
        Pt p = c.p;
        p.Mirror(c.a, c.b);
        ExpectPoint(p, c.x, c.y, c.z);
    }
}

TEST(PtMeasures, EqualityDistanceAndAngles) {
    const Pt o(0, 0, 0);
    EXPECT_TRUE(o.IsEqual(Pt(0.9e-9, -0.9e-9, 0.5e-9)));
    EXPECT_FALSE(Pt(0.5, 0, 0).IsEqual(Pt(0.5 + 1.0000001e-9, 0, 0)));
    EXPECT_FALSE(Pt(0, 0, 0).IsEqual(Pt(0, 0, 1e-9))); // exactly 1e-9 apart: not equal (strict)

    EXPECT_DOUBLE_EQ(Pt(1, 2, 3).DistanceTo(Pt(4, 6, 15)), 13); // 3-4-5 in plane, then 5-12-13

    struct Angle {
        Pt to;
        double expected; // from the origin
    };
    const Angle angles[] = {
        {{0, 0, 0}, 0},
        {{1, 0, 0}, 0},
        {{0, 1, 0}, pi / 2},
        {{-1, 0, 0}, pi},
        {{0, -1, 0}, 2 * Pi13 - pi / 2}, // 2 pi of 13 decimals minus acos 0
        {{1, -1, 0}, 2 * Pi13 - pi / 4},
        {{1, -1e-20, 0}, 0}, // just below the axis rounds to 2 pi, which is 0
    };
    for (const Angle& a : angles)
        EXPECT_NEAR(o.AngleTo(a.to), a.expected, 1e-15) << a.to.x << ", " << a.to.y;
    EXPECT_LT(o.AngleTo(Pt(1, -1e-300, 0)), 2 * Pi13);

    struct Quadrant {
        double t;
        int q;
    };
    const Quadrant quadrants[] = {{0, 0},          {0.5 * Pi13, 1}, {1.5707, 0}, {Pi13, 2}, {3.1415, 1},
                                  {1.5 * Pi13, 3}, {4.712, 2},      {-0.1, 3},   {7, 3}};
    for (const Quadrant& q : quadrants)
        EXPECT_EQ(Pt::QuadrantOfAngle(q.t), q.q) << q.t;

    EXPECT_NEAR(o.DirectionCos(Pt(3, 4, 0)), 0.6, 1e-15);
    EXPECT_NEAR(o.DirectionSin(Pt(3, 4, 0)), 0.8, 1e-15);
    EXPECT_EQ(o.DirectionCos(Pt(1e-39, 0, 0)), 0.0);
    EXPECT_EQ(o.DirectionSin(Pt(0, 1e-39, 0)), 0.0);
}

TEST(PtMeasures, SlopeAndIntercept) {
    EXPECT_DOUBLE_EQ(Pt(1, 1, 0).Slope(Pt(3, 5, 0)), 2);
    EXPECT_DOUBLE_EQ(Pt(1, 1, 0).Intercept(Pt(3, 5, 0)), -1); // y = 2x - 1
    EXPECT_EQ(Pt(2, 0, 0).Slope(Pt(2, 7, 0)), FloatMax);
    EXPECT_EQ(Pt(2, 0, 0).Intercept(Pt(2, 7, 0)), 0.0);
}

TEST(PtConstructions, PointsAlongALine) {
    const Pt a(1, 1, 1), b(4, 5, 13); // 3-4-5 in plane, 5-12-13 overall
    ExpectPoint(a.Midpoint(b), 2.5, 3, 7);
    ExpectPoint(a.PointAtDistance(b, 6.5), 2.5, 3, 7);
    ExpectPoint(a.PointAtDistance(b, -13), -2, -3, -11);
    ExpectPoint(a.PointAtDistance(a, 5), 1, 1, 1, 0);
    ExpectPoint(a.PointAtDistance(Pt(1, 1, 1 + 5e-10), 5), 1, 1, 1, 0);
    ExpectPoint(a.PointAtFraction(b, 0.25), 1.75, 2, 4);
    ExpectPoint(a.PointAtFraction(a, 0.25), 1, 1, 1, 0);
}

TEST(PtConstructions, LineIntersection) {
    bool found = true;
    // Vertical x = 2 (z 5) and horizontal y = 3: (2, 3, 0).
    ExpectPoint(Pt(2, 0, 5).LineIntersection(Pt(2, 9, 5), Pt(0, 3, 7), Pt(1, 3, 7), found), 2, 3, 0);
    EXPECT_TRUE(found);
    ExpectPoint(Pt(0, 3, 0).LineIntersection(Pt(1, 3, 0), Pt(-4, 0, 0), Pt(-4, 1, 0), found), -4, 3, 0);
    EXPECT_TRUE(found);
    // y = x and y = -x + 4 cross at (2, 2).
    ExpectPoint(Pt(0, 0, 0).LineIntersection(Pt(1, 1, 0), Pt(0, 4, 0), Pt(4, 0, 0), found), 2, 2, 0);
    EXPECT_TRUE(found);
    // Parallel and two vertical lines: this point, found false.
    ExpectPoint(Pt(0, 0, 3).LineIntersection(Pt(1, 1, 0), Pt(0, 1, 0), Pt(2, 3, 0), found), 0, 0, 3, 0);
    EXPECT_FALSE(found);
    found = true;
    ExpectPoint(Pt(1, 0, 0).LineIntersection(Pt(1, 5, 0), Pt(3, 0, 0), Pt(3, 1, 0), true, false, found), 1, 0,
                0, 0);
    EXPECT_FALSE(found);
}

TEST(PtConstructions, CrossingsTakeALineAsVerticalOnlyBelowTheSmallestNormalFloat) {
    // dx exactly 1.1754943508222875e-38: Slope says vertical (3.4028234663852886e38, intercept 0), but the
    // crossings use that slope. With the horizontal y = 3: x = (3 - 0) / (3.4028234663852886e38 - 0), y = 3.
    const double floatMin = std::numeric_limits<float>::min(), floatMax = std::numeric_limits<float>::max();
    bool found = false;
    const Pt crossing = Pt(0, 0, 0).LineIntersection(Pt(floatMin, 1, 0), Pt(0, 3, 0), Pt(1, 3, 0), found);
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(crossing.x, 3.0 / floatMax);
    EXPECT_DOUBLE_EQ(crossing.y, 3.0);
    // The unit circle: m = 3.4028234663852886e38, k = 0, n = m^2 + 1, w = sqrt(n): x = +-m / n = +-1 / m, y =
    // +-1.
    Pt second;
    const Pt first = Pt(0, 0, 0).LineCircleIntersection(Pt(floatMin, 1, 0), Pt(0, 0, 0), 1.0, second);
    EXPECT_DOUBLE_EQ(first.x, 1.0 / floatMax);
    EXPECT_DOUBLE_EQ(first.y, 1.0);
    EXPECT_DOUBLE_EQ(second.x, -1.0 / floatMax);
    EXPECT_DOUBLE_EQ(second.y, -1.0);
}

TEST(PtConstructions, LineCircleIntersection) {
    struct Case {
        Pt a, b, centre;
        double r;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        // y = 1 through a circle of radius 5 about (0, 1): x = +-5.
        {{-10, 1, 0}, {10, 1, 0}, {0, 1, 0}, 5, 5, 1, -5, 1},
        // Vertical x = 3 about (0, 0), r 5: y = +-4.
        {{3, -9, 0}, {3, 9, 0}, {0, 0, 0}, 5, 3, 4, 3, -4},
        // y = x about (1, 1), r sqrt 2: shifted m 1, k 0, w = sqrt(2 * 2) = 2, n 2: (1, 1) +- (1, 1).
        {{0, 0, 0}, {3, 3, 0}, {1, 1, 0}, std::sqrt(2.0), 2, 2, 0, 0},
        // Tangent y = 2 to the circle r 2 about the origin: (0, 2) twice.
        {{-1, 2, 0}, {1, 2, 0}, {0, 0, 0}, 2, 0, 2, 0, 2},
        // Radius 0 about a point on the line: that point twice.
        {{0, 1, 0}, {4, 1, 0}, {2, 1, 0}, 0, 2, 1, 2, 1},
        // Misses: (-1, -1, 0) twice, also for a vertical line.
        {{-10, 9, 0}, {10, 9, 0}, {0, 0, 0}, 5, -1, -1, -1, -1},
        {{7, -1, 0}, {7, 1, 0}, {0, 0, 0}, 5, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        Pt second(8, 8, 8);
        const Pt first = c.a.LineCircleIntersection(c.b, c.centre, c.r, second);
        ExpectPoint(first, c.x1, c.y1, 0, 1e-12);
        ExpectPoint(second, c.x2, c.y2, 0, 1e-12);
    }
}

TEST(PtConstructions, PerpendicularFootParallelAndOnSegment) {
    // Foot of (3, 4) on the x axis and on y = x.
    ExpectPoint(Pt(0, 0, 0).PerpendicularFoot(Pt(10, 0, 0), Pt(3, 4, 0)), 3, 0, 0, 1e-9);
    ExpectPoint(Pt(0, 0, 0).PerpendicularFoot(Pt(1, 1, 0), Pt(0, 2, 0)), 1, 1, 0, 1e-9);

    const Pt o(0, 0, 0);
    struct Parallel {
        Pt a, b, c;
        bool parallel;
    };
    const Parallel parallels[] = {
        {{1, 1, 0}, {5, 5, 0}, {7, 7, 0}, true},  // same direction
        {{1, 1, 0}, {7, 7, 0}, {5, 5, 0}, true},  // opposite: difference pi
        {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, false}, // perpendicular
        {{1, 0.0005, 0},
         {0, 0, 0},
         {1, -std::tan(2 * Pi13 - 6.2830), 0},
         true}, // 0.0005 and 6.2830: near 2 pi
        {{1, 0.01, 0}, {0, 0, 0}, {1, 0, 0}, false},
    };
    for (const Parallel& p : parallels)
        EXPECT_EQ(o.IsParallel(p.a, p.b, p.c), p.parallel) << p.a.y << " " << p.c.y;

    const Pt s(0, 0, 0), e(4, 2, 0);
    EXPECT_TRUE(s.IsOnSegment(e, Pt(2, 1, 0)));
    EXPECT_TRUE(s.IsOnSegment(e, e));
    EXPECT_FALSE(s.IsOnSegment(e, Pt(6, 3, 0)));   // on the line, beyond the end
    EXPECT_FALSE(s.IsOnSegment(e, Pt(2, 1.1, 0))); // off the line
    // The start point itself: its direction counts as 0, so only a segment along angle 0 contains it.
    EXPECT_FALSE(s.IsOnSegment(e, s));
    EXPECT_TRUE(s.IsOnSegment(Pt(4, 0, 0), s));
}

TEST(PtFreeHelpers, DegreesAndSquares) {
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.141592654);
    EXPECT_DOUBLE_EQ(RadToDeg(3.141592654), 180);
    EXPECT_DOUBLE_EQ(DegToRad(90), 3.141592654 / 2);
    EXPECT_EQ(Square(-3), 9);
    EXPECT_EQ(Square(0.5), 0.25);
}

TEST(PtText, WriteThenReadKeepsZ) {
    std::wstringstream s;
    s.imbue(std::locale::classic());
    s.precision(17);
    Pt(1.25, -3.0000000000000004, 7).Write(s);
    EXPECT_EQ(s.str(), L"1.25  -3.0000000000000004  ");
    Pt back(0, 0, 9);
    back.Read(s);
    EXPECT_FALSE(s.fail());
    ExpectPoint(back, 1.25, -3.0000000000000004, 9, 0);
}

TEST(PtText, FailedReadLeavesThePoint) {
    for (const wchar_t* text : {L"1.5 abc", L"", L"2"}) {
        std::wstringstream s(text);
        s.imbue(std::locale::classic());
        Pt p(4, 5, 6);
        p.Read(s);
        EXPECT_TRUE(s.fail());
        ExpectPoint(p, 4, 5, 6, 0);
    }
}
