// DrawArc and DrawCircle: angle normalisation, extents that follow the arc, offset, break, trim, snaps on the
// full circle, transforms (mirror and reflection turn the angles too), drawing, hit region and records.
// Expected values come from the circle's geometry worked out by hand.
#include "DraftingFixtures.h"

#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <typeinfo>

namespace {

using std::numbers::pi;

void ExpectPt(const Pt& actual, double x, double y, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

class ArcTest : public ::testing::Test, public DraftingTest {
protected:
    DrawArc Arc(double cx, double cy, double r, double a0, double a1) {
        return DrawArc(&doc, Pt(cx, cy, 0), r, a0, a1);
    }
};

TEST_F(ArcTest, NewArcIsTheUnitCircle) {
    DrawArc arc;
    EXPECT_EQ(arc.radius, 1.0);
    EXPECT_EQ(arc.startAngle, 0.0);
    EXPECT_EQ(arc.endAngle, 360.0);
    ExpectPt(arc.keyPoints[4], 0, 1); // 90 degrees
    ExpectPt(arc.keyPoints[1], std::cos(pi / 6), 0.5);
}

TEST_F(ArcTest, AnglesAreFoldedOnceEach) {
    const std::pair<double, double> cases[] = {{-30, 330}, {720, 360}, {-400, -40},
                                               {400, 40},  {0, 0},     {360, 360}};
    for (const auto& [given, stored] : cases) {
        DrawArc arc;
        arc.SetStartAngle(given);
        EXPECT_EQ(arc.startAngle, stored) << given;
    }
}

TEST_F(ArcTest, ExtentsIncludeTheExtremePointsOnTheSpan) {
    const struct {
        double a0, a1, minX, minY, maxX, maxY;
    } cases[] = {
        {0, 360, -2, -2, 2, 2}, // the full circle, not a point
        {0, 180, -2, 0, 2, 2},  // the top of the half circle counts
        {30, 60, 2 * 0.5, 2 * 0.5, 2 * std::cos(pi / 6), 2 * std::sin(pi / 3)},
        {350, 10, 2 * std::cos(DegToRad(10)), -2 * std::sin(DegToRad(10)), 2, 2 * std::sin(DegToRad(10))},
        {100, 260, -2, -2 * std::sin(DegToRad(80)), 2 * std::cos(DegToRad(100)), 2 * std::sin(DegToRad(80))},
    };
    for (const auto& c : cases) {
        DrawArc arc = Arc(0, 0, 2, c.a0, c.a1);
        EXPECT_NEAR(arc.GetMinX(), c.minX, 1e-6) << c.a0;
        EXPECT_NEAR(arc.GetMinY(), c.minY, 1e-6) << c.a0;
        EXPECT_NEAR(arc.GetMaxX(), c.maxX, 1e-6) << c.a0;
        EXPECT_NEAR(arc.GetMaxY(), c.maxY, 1e-6) << c.a0;
    }
}

TEST_F(ArcTest, InvalidateRectCoversTheWholeCircle) {
    // World (-2, -2) and (2, 2) are device (436, 464) and (564, 336); attribute 0 has thickness 1, grip 6.
    DrawArc arc = Arc(0, 0, 2, 10, 20);
    EXPECT_EQ(arc.GetInvalidateRect(view), (gfx::Rect{429, 329, 571, 471}));
}

TEST_F(ArcTest, OffsetOutsideAndInside) {
    DrawArc arc = Arc(0, 0, 2, 0, 90);
    auto outside = arc.Offset(0.5, Pt(3, 0, 0));
    ASSERT_NE(outside, nullptr);
    EXPECT_DOUBLE_EQ(static_cast<DrawArc*>(outside.get())->radius, 2.5);
    auto inside = arc.Offset(0.5, Pt(1, 0, 0));
    EXPECT_DOUBLE_EQ(static_cast<DrawArc*>(inside.get())->radius, 1.5);
    EXPECT_EQ(arc.Offset(3, Pt(1, 0, 0)), nullptr);
    DrawCircle circle(&doc, Pt(0, 0, 0), 2);
    auto ring = circle.Offset(1, Pt(5, 0, 0));
    ASSERT_NE(ring, nullptr);
    const DrawObj& made = *ring;
    EXPECT_EQ(typeid(made), typeid(DrawCircle));
}

TEST_F(ArcTest, BreakSplitsShortensOrOpensTheCircle) {
    DrawArc arc = Arc(0, 0, 1, 0, 90);
    auto split =
        arc.Break(Pt(std::cos(pi / 3), std::sin(pi / 3), 0), Pt(std::cos(pi / 6), std::sin(pi / 6), 0));
    EXPECT_NEAR(arc.startAngle, 0, 1e-6);
    EXPECT_NEAR(arc.endAngle, 30, 1e-6);
    ASSERT_NE(split, nullptr);
    EXPECT_NEAR(static_cast<DrawArc*>(split.get())->startAngle, 60, 1e-6);
    EXPECT_NEAR(static_cast<DrawArc*>(split.get())->endAngle, 90, 1e-6);

    DrawArc full = Arc(0, 0, 1, 0, 360);
    EXPECT_EQ(full.Break(Pt(std::cos(pi / 6), 0.5, 0), Pt(0.5, std::sin(pi / 3), 0)), nullptr);
    EXPECT_NEAR(full.startAngle, 60, 1e-6);
    EXPECT_NEAR(full.endAngle, 30, 1e-6);

    DrawArc shortened = Arc(0, 0, 1, 10, 90);
    EXPECT_EQ(shortened.Break(Pt(std::cos(DegToRad(5)), std::sin(DegToRad(5)), 0),
                              Pt(std::cos(DegToRad(40)), std::sin(DegToRad(40)), 0)),
              nullptr);
    EXPECT_NEAR(shortened.startAngle, 40, 1e-6);
    EXPECT_NEAR(shortened.endAngle, 90, 1e-6);
}

// Break on the arc's own span, counter-clockwise from its start: the part between the two points goes, also
// across 0 degrees; a point off the span cuts the arc back to the end it lies nearer, and two points off the
// span leave the arc as it is. Expected angles follow from the span by hand.
TEST_F(ArcTest, BreakWorksOnTheArcsOwnSpan) {
    struct Case {
        double start, end; // the arc, degrees
        double at1, at2;   // directions of the two points from the centre
        double keptStart, keptEnd;
        bool splits; // a second arc from splitStart to splitEnd is returned
        double splitStart, splitEnd;
        const char* what;
    } cases[] = {
        {300, 60, 330, 30, 300, 330, true, 30, 60, "the piece through 0 degrees goes"},
        {300, 60, 30, 330, 300, 330, true, 30, 60, "the order of the points does not matter"},
        {300, 60, 350, 10, 300, 350, true, 10, 60, "points on both sides of 0 degrees"},
        {300, 60, 0, 45, 300, 0, true, 45, 60, "a point at 0 degrees"},
        {300, 60, 270, 330, 330, 60, false, 0, 0, "270 lies 30 before the start: the start moves"},
        {300, 60, 20, 90, 300, 20, false, 0, 0, "90 lies 30 past the end: the end moves"},
        {300, 60, 100, 200, 300, 60, false, 0, 0, "both points off the span"},
        {0, 90, 60, 30, 0, 30, true, 60, 90, "an arc that does not pass 0 degrees"},
        {10, 90, 5, 40, 40, 90, false, 0, 0, "5 lies 5 before the start"},
        {10, 90, 40, 120, 10, 40, false, 0, 0, "120 lies 30 past the end"},
        {10, 90, 5, 8, 10, 90, false, 0, 0, "both points before the start"},
        {10, 90, 5, 100, 10, 90, false, 0, 0, "the points on either side of the arc"},
        {0, 360, 30, 60, 60, 30, false, 0, 0, "the full circle opens from 60 to 30"},
    };
    const Pt centre(2, 1, 0);
    const double r = 2;
    auto at = [&](double degrees) {
        const double a = degrees * pi / 180;
        return Pt(centre.x + r * std::cos(a), centre.y + r * std::sin(a), 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawArc arc = Arc(centre.x, centre.y, r, c.start, c.end);
        const std::unique_ptr<DrawObj> split = arc.Break(at(c.at1), at(c.at2));
        EXPECT_NEAR(arc.startAngle, c.keptStart, 1e-6);
        EXPECT_NEAR(arc.endAngle, c.keptEnd, 1e-6);
        ExpectPt(arc.startPoint, at(c.keptStart).x, at(c.keptStart).y);
        ASSERT_EQ(split != nullptr, c.splits);
        if (!split)
            continue;
        const auto* second = dynamic_cast<const DrawArc*>(split.get());
        ASSERT_NE(second, nullptr);
        EXPECT_NEAR(second->startAngle, c.splitStart, 1e-6);
        EXPECT_NEAR(second->endAngle, c.splitEnd, 1e-6);
        EXPECT_EQ(second->radius, r);
        ExpectPt(second->GetCenter(), centre.x, centre.y);
    }
}

TEST_F(ArcTest, TrimCutsThePickedEndAtALineOnly) {
    // The line x = 0.5 meets the unit circle at 60 degrees; the pick lies nearer to the start point (1, 0).
    DrawArc arc = Arc(0, 0, 1, 0, 180);
    DrawLine line(&doc, Pt(0.5, -2, 0), Pt(0.5, 2, 0));
    EXPECT_TRUE(arc.Trim(&line, Pt(0.9, 0.3, 0)));
    EXPECT_NEAR(arc.startAngle, 60, 1e-6);
    EXPECT_NEAR(arc.endAngle, 180, 1e-6);

    DrawArc other = Arc(0, 0, 1, 0, 180);
    DrawCircle circle(&doc, Pt(1, 0, 0), 1);
    EXPECT_FALSE(other.Trim(&circle, Pt(0.9, 0.3, 0)));
    DrawArc arcBoundary = Arc(1, 0, 1, 0, 360);
    EXPECT_FALSE(other.Trim(&arcBoundary, Pt(0.9, 0.3, 0)));
    EXPECT_FALSE(other.Trim(nullptr, Pt(0.9, 0.3, 0)));
    EXPECT_EQ(other.startAngle, 0);
}

TEST_F(ArcTest, DistanceIsToTheFullCircle) {
    DrawArc arc = Arc(0, 0, 2, 0, 10);
    EXPECT_EQ(arc.DistanceTo(Pt(0, 0, 0)), 0);
    EXPECT_NEAR(arc.DistanceTo(Pt(-3, 0, 0)), 1, 1e-12);
}

TEST_F(ArcTest, QuadrantSnapWithinOnePointTwoRadii) {
    DrawArc arc = Arc(0, 0, 1, 0, 90);
    ExpectPt(arc.SnapQuadrant(Pt(2.1, 0, 0)), 1, 0);
    ExpectPt(arc.SnapQuadrant(Pt(2.2, 0, 0)), 2.2, 0);
    ExpectPt(arc.SnapQuadrant(Pt(-1.5, 0, 0)), -1, 0); // outside the span: the full circle counts
}

TEST_F(ArcTest, TangentAndPerpendicularSnapsNeedAPendingPoint) {
    DrawArc arc = Arc(0, 0, 1, 0, 90);
    const Pt cursor(0.4, 0.9, 0);
    ExpectPt(arc.SnapTangent(cursor, Pt(2, 0, 0)), 0.4, 0.9);
    view.rubberBand = true;
    // From (2, 0) the tangents touch the unit circle at 60 degrees either side: (0.5, +-0.866).
    ExpectPt(arc.SnapTangent(cursor, Pt(2, 0, 0)), 0.5, std::sqrt(0.75));
    ExpectPt(arc.SnapTangent(Pt(0.4, -0.9, 0), Pt(2, 0, 0)), 0.5, -std::sqrt(0.75));
    ExpectPt(arc.SnapTangent(cursor, Pt(1, 0, 0)), 0.4, 0.9); // reference on the circle
    ExpectPt(arc.SnapPerpendicular(Pt(-0.5, 0.2, 0), Pt(3, 0, 0)), -1, 0);
    ExpectPt(arc.SnapPerpendicular(Pt(0.5, 0.2, 0), Pt(3, 0, 0)), 1, 0);
    ExpectPt(arc.SnapPerpendicular(cursor, Pt(0, 0, 0)), 0.4, 0.9);
    ExpectPt(arc.SnapNearest(Pt(0, 3, 0)), 0, 1);
}

TEST_F(ArcTest, EndAndMidpointSnaps) {
    DrawArc arc = Arc(0, 0, 1, 0, 90);
    ExpectPt(arc.SnapEndpoint(Pt(0.1, 0.9, 0)), 0, 1);
    ExpectPt(arc.SnapEndpoint(Pt(0.9, 0.1, 0)), 1, 0);
    ExpectPt(arc.SnapEndpoint(Pt(0.7, 0.7, 0)), 0.7, 0.7);
    ExpectPt(arc.SnapMidpoint(Pt(0.7, 0.7, 0)), std::sqrt(0.5), std::sqrt(0.5));
    DrawArc throughZero = Arc(0, 0, 1, 270, 90);
    ExpectPt(throughZero.SnapMidpoint(Pt(1.1, 0, 0)), 1, 0);
    ExpectPt(arc.SnapCenter(Pt(0.2, 0.2, 0)), 0, 0);
    ExpectPt(arc.SnapInsertionPoint(Pt(0.6, 0, 0)), 0.6, 0);
}

TEST_F(ArcTest, RotateMirrorAndReflectKeepTheArcOnItsSide) {
    DrawArc arc = Arc(0, 0, 1, 0, 90);
    arc.Rotate(Pt(0, 0, 0), -pi / 2);
    EXPECT_NEAR(arc.startAngle, 90, 1e-6);
    EXPECT_NEAR(arc.endAngle, 180, 1e-6);

    // The first quadrant mirrored about the x axis is the fourth: from 270 through 0.
    DrawArc mirrored = Arc(1, 1, 1, 0, 90);
    mirrored.Mirror(Pt(0, 0, 0), Pt(1, 0, 0));
    ExpectPt(mirrored.center, 1, -1);
    ExpectPt(mirrored.startPoint, 1, -2);
    ExpectPt(mirrored.endPoint, 2, -1);
    // About the line y = x the quarter from 0 to 90 maps onto itself, ends exchanged.
    DrawArc diagonal = Arc(0, 0, 1, 0, 90);
    diagonal.Mirror(Pt(0, 0, 0), Pt(1, 1, 0));
    EXPECT_NEAR(diagonal.startAngle, 0, 1e-6);
    EXPECT_NEAR(diagonal.endAngle, 90, 1e-6);

    DrawArc reflected = Arc(1, 0, 1, 0, 90);
    reflected.Reflect(Pt(0, 0, 0));
    ExpectPt(reflected.center, -1, 0);
    EXPECT_NEAR(reflected.startAngle, 180, 1e-6);
    EXPECT_NEAR(reflected.endAngle, 270, 1e-6);

    DrawArc full = Arc(0, 0, 1, 0, 360);
    full.Mirror(Pt(0, 0, 0), Pt(1, 1, 0));
    EXPECT_EQ(full.startAngle, 0);
    EXPECT_EQ(full.endAngle, 360);
}

TEST_F(ArcTest, HitRegionFollowsTheArc) {
    // Radius 2 about the origin: the 135-degree point is device (454.7, 354.7), the 7.5-degree point
    // (563.5, 391.6), the 180-degree point (436, 400).
    DrawArc upperLeft = Arc(0, 0, 2, 90, 180);
    auto region = upperLeft.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(region.get(), 454, 354));
    EXPECT_FALSE(Hits(region.get(), 563, 391));
    EXPECT_FALSE(Hits(region.get(), 500, 400)); // the centre

    DrawArc throughZero = Arc(0, 0, 2, 350, 10);
    auto small = throughZero.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(small.get(), 563, 400));
    EXPECT_FALSE(Hits(small.get(), 436, 400));

    DrawCircle circle(&doc, Pt(0, 0, 0), 2);
    auto ring = circle.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(ring.get(), 436, 400));
    EXPECT_TRUE(Hits(ring.get(), 563, 391));
}

TEST_F(ArcTest, DrawPassesTheArcToTheViewWithItsGrips) {
    DrawArc arc = Arc(1, 2, 3, 10, 350);
    arc.attributeIndex = 1;
    arc.Draw(view, dc);
    ASSERT_EQ(view.arcs.size(), 1u);
    EXPECT_EQ(view.arcs[0].radius, 3);
    EXPECT_EQ(view.arcs[0].start, 10);
    EXPECT_EQ(view.arcs[0].end, 350);
    EXPECT_TRUE(view.grips.empty());
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].state.pen.GetColour(), gfx::Colour(255));

    arc.selected = true;
    arc.Draw(view, dc);
    EXPECT_EQ(view.grips.size(), 7u); // centre, four quadrant points, start and end
    EXPECT_EQ(dc.Calls().back().state.pen.GetStyle(),
              gfx::PS_SOLID); // the grip is drawn with the old pen back
}

TEST_F(ArcTest, ArcRecordRoundTrip) {
    DrawArc arc = Arc(1, 2, 3, 10, 350);
    const std::wstring record = WriteRecord(arc);
    EXPECT_EQ(record, L"1.000000  2.000000  3.000000 10.000000 350.000000 Layer1  0\r\n");
    DrawArc read(&doc);
    std::wstringstream in(record);
    read.Read(in);
    EXPECT_EQ(read.center.x, 1);
    EXPECT_EQ(read.center.y, 2);
    EXPECT_EQ(read.radius, 3);
    EXPECT_EQ(read.startAngle, 10);
    EXPECT_EQ(read.endAngle, 350);
    ExpectPt(read.endPoint, 1 + 3 * std::cos(DegToRad(350)), 2 + 3 * std::sin(DegToRad(350)));

    std::wstringstream negative(L"0  0  1 -30 400 Beams  2\r\n");
    read.Read(negative);
    EXPECT_EQ(read.startAngle, 330);
    EXPECT_EQ(read.endAngle, 40);
}

TEST_F(ArcTest, CircleRecordHasNoAngles) {
    DrawCircle circle(&doc, Pt(1, 2, 0), 3);
    const std::wstring record = WriteRecord(circle);
    EXPECT_EQ(record, L"1.000000  2.000000  3.000000 Layer1  0\r\n");
    DrawCircle read(&doc);
    read.startAngle = 45;
    std::wstringstream in(record);
    read.Read(in);
    EXPECT_EQ(read.radius, 3);
    EXPECT_EQ(read.startAngle, 0);
    EXPECT_EQ(read.endAngle, 360);
}

TEST_F(ArcTest, CircleExtentsBreakTrimAndExplode) {
    DrawCircle circle(&doc, Pt(1, 2, 0), 3);
    circle.SetLayerName(L"Beams");
    circle.attributeIndex = 1;
    EXPECT_EQ(circle.GetMinX(), -2);
    EXPECT_EQ(circle.GetMaxX(), 4);
    EXPECT_EQ(circle.GetMinY(), -1);
    EXPECT_EQ(circle.GetMaxY(), 5);
    EXPECT_EQ(circle.Break(Pt(4, 2, 0), Pt(1, 5, 0)), nullptr);
    DrawLine line(&doc, Pt(-10, 2, 0), Pt(10, 2, 0));
    EXPECT_FALSE(circle.Trim(&line, Pt(3, 2, 0)));
    EXPECT_TRUE(circle.Explode());
    ASSERT_EQ(doc.objects.size(), 1u);
    const DrawObj& piece = *doc.objects[0];
    ASSERT_EQ(typeid(piece), typeid(DrawArc));
    auto* arc = static_cast<DrawArc*>(doc.objects[0].get());
    EXPECT_EQ(arc->radius, 3);
    ExpectPt(arc->center, 1, 2);
    EXPECT_EQ(arc->startAngle, 0);
    EXPECT_EQ(arc->endAngle, 360);
    EXPECT_EQ(arc->GetLayerName(), L"Beams");
    EXPECT_EQ(arc->attributeIndex, 1);
}

TEST_F(ArcTest, CircleRotationMovesTheStartPointUntilTheNextRecompute) {
    DrawCircle circle(&doc, Pt(1, 1, 0), 2);
    circle.Rotate(Pt(1, 1, 0), -pi / 2);
    EXPECT_EQ(circle.startAngle, 0);
    EXPECT_EQ(circle.endAngle, 360);
    ExpectPt(circle.startPoint, 1, 3);
    circle.Move(Pt(0, 0, 0));
    ExpectPt(circle.startPoint, 3, 1);
}

} // namespace
