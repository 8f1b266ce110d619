// DrawLine and DrawDragLine: key points, hit distance, the edit operations, snaps at the tolerance boundary,
// transforms, drawing, hit region and the [LINES] record. Expected values are worked out by hand from the
// geometry of each case.
#include "DraftingFixtures.h"

#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawDragLine.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

void ExpectPt(const Pt& actual, double x, double y, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

class LineTest : public ::testing::Test, public DraftingTest {
protected:
    DrawLine Line(double x1, double y1, double x2, double y2) {
        return DrawLine(&doc, Pt(x1, y1, 0), Pt(x2, y2, 0));
    }
};

TEST_F(LineTest, NearestKeyPointPrefersEndThenMidpointOnTies) {
    DrawLine line = Line(0, 0, 10, 0);
    const struct {
        Pt p;
        double x;
    } cases[] = {
        {Pt(7.5, 0, 0), 10}, // as near to the end as to the midpoint: the end
        {Pt(2.5, 0, 0), 5},  // as near to the start as to the midpoint: the midpoint
        {Pt(1, 3, 0), 0},
        {Pt(6, -1, 0), 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line.GetNearestKeyPoint(c.p).x, c.x) << c.p.x;
}

TEST_F(LineTest, HitDistanceBeyondTheEndsIsToTheKeyPoint) {
    DrawLine line = Line(0, 0, 10, 0);
    EXPECT_NEAR(line.DistanceTo(Pt(4, 3, 0)), 3, 1e-9);  // beside the segment: to the line
    EXPECT_NEAR(line.DistanceTo(Pt(13, 4, 0)), 5, 1e-9); // beyond the end: to (10, 0), a 3-4-5 triangle
    EXPECT_NEAR(line.DistanceTo(Pt(-3, -4, 0)), 5, 1e-9);
}

TEST_F(LineTest, OffsetTowardTheSidePoint) {
    const struct {
        Pt start, end, side;
        bool made;
        double x1, y1, x2, y2;
    } cases[] = {
        {Pt(0, 0, 0), Pt(10, 0, 0), Pt(5, 3, 0), true, 0, 1, 10, 1},
        {Pt(0, 0, 0), Pt(10, 0, 0), Pt(5, -3, 0), true, 0, -1, 10, -1},
        {Pt(0, 0, 0), Pt(10, 0, 0), Pt(20, 0, 0), false, 0, 0, 0, 0},
        // Pointing left (angle pi): the side above is still found.
        {Pt(10, 0, 0), Pt(0, 0, 0), Pt(5, 3, 0), true, 10, 1, 0, 1},
        {Pt(0, 0, 0), Pt(0, -10, 0), Pt(2, -5, 0), true, 1, 0, 1, -10},
    };
    for (const auto& c : cases) {
        DrawLine line(&doc, c.start, c.end);
        auto result = line.Offset(1, c.side);
        ASSERT_EQ(result != nullptr, c.made);
        if (!c.made)
            continue;
        auto* copy = dynamic_cast<DrawLine*>(result.get());
        ASSERT_NE(copy, nullptr);
        ExpectPt(copy->startPoint, c.x1, c.y1);
        ExpectPt(copy->endPoint, c.x2, c.y2);
    }
}

TEST_F(LineTest, BreakRemovesThePartBetweenTheFeet) {
    DrawLine line = Line(0, 0, 10, 0);
    auto split = line.Break(Pt(3, 1, 0), Pt(6, -1, 0));
    ExpectPt(line.startPoint, 0, 0);
    ExpectPt(line.endPoint, 3, 0);
    ASSERT_NE(split, nullptr);
    auto* rest = static_cast<DrawLine*>(split.get());
    ExpectPt(rest->startPoint, 6, 0);
    ExpectPt(rest->endPoint, 10, 0);

    DrawLine other = Line(0, 0, 10, 0);
    EXPECT_EQ(other.Break(Pt(3, 0, 0), Pt(15, 0, 0)), nullptr);
    ExpectPt(other.endPoint, 3, 0);

    DrawLine untouched = Line(0, 0, 10, 0);
    EXPECT_EQ(untouched.Break(Pt(-3, 0, 0), Pt(15, 0, 0)), nullptr);
    ExpectPt(untouched.startPoint, 0, 0);
    ExpectPt(untouched.endPoint, 10, 0);
}

TEST_F(LineTest, TrimAtLinesCirclesRectanglesAndPolylines) {
    DrawLine boundary = Line(5, -1, 5, 1);
    DrawLine a = Line(0, 0, 10, 0);
    EXPECT_TRUE(a.Trim(&boundary, Pt(8, 0, 0)));
    ExpectPt(a.startPoint, 0, 0);
    ExpectPt(a.endPoint, 5, 0);
    DrawLine b = Line(0, 0, 10, 0);
    EXPECT_TRUE(b.Trim(&boundary, Pt(2, 0, 0)));
    ExpectPt(b.startPoint, 5, 0);
    ExpectPt(b.endPoint, 10, 0);

    // The circle about (5, 0) of radius 2 meets the line at 3 and 7; the crossing nearer to the pick is
    // taken.
    DrawCircle circle(&doc, Pt(5, 0, 0), 2);
    DrawLine c = Line(0, 0, 10, 0);
    EXPECT_TRUE(c.Trim(&circle, Pt(8, 0, 0)));
    ExpectPt(c.endPoint, 7, 0);
    DrawCircle far(&doc, Pt(5, 5, 0), 2);
    DrawLine d = Line(0, 0, 10, 0);
    EXPECT_FALSE(d.Trim(&far, Pt(8, 0, 0)));
    ExpectPt(d.endPoint, 10, 0);

    // Rectangle about (5, 0), 2 by 4: the edge x = 6 is the one nearest to the pick.
    DrawRect rect(&doc);
    rect.midPt.Set(5, 0, 0);
    rect.SetWidth(2);
    rect.SetHeight(4);
    DrawLine e = Line(0, 0, 10, 0);
    EXPECT_TRUE(e.Trim(&rect, Pt(6.2, 0.5, 0)));
    ExpectPt(e.endPoint, 6, 0);

    DrawLine parallel = Line(0, 1, 10, 1);
    DrawLine f = Line(0, 0, 10, 0);
    EXPECT_FALSE(f.Trim(&parallel, Pt(8, 0, 0)));
    DrawLine atEnd = Line(10, -1, 10, 1);
    EXPECT_FALSE(f.Trim(&atEnd, Pt(8, 0, 0)));
}

TEST_F(LineTest, ExtendMovesTheTargetEndNearerToTheBoundary) {
    DrawLine boundary = Line(5, -1, 5, 1);
    for (DrawLine target : {Line(0, 0, 3, 0), Line(3, 0, 0, 0)}) {
        EXPECT_TRUE(boundary.Extend(&target));
        ExpectPt(target.startPoint, 0, 0);
        ExpectPt(target.endPoint, 5, 0);
    }
    DrawLine parallel = Line(0, 3, 1, 3);
    DrawLine target = Line(0, 0, 3, 0);
    EXPECT_FALSE(parallel.Extend(&target));
    DrawCircle circle(&doc, Pt(0, 0, 0), 1);
    EXPECT_FALSE(boundary.Extend(&circle));
}

TEST_F(LineTest, ChamferCutsBothLinesAndAddsTheJoin) {
    DrawLine a = Line(0, 0, 10, 0);
    DrawLine b = Line(0, 0, 0, 10);
    a.attributeIndex = 1;
    EXPECT_TRUE(a.Chamfer(&b, 2, 3));
    ExpectPt(a.startPoint, 2, 0);
    ExpectPt(a.endPoint, 10, 0);
    ExpectPt(b.startPoint, 0, 3);
    ExpectPt(b.endPoint, 0, 10);
    ASSERT_EQ(doc.objects.size(), 1u);
    auto* join = dynamic_cast<DrawLine*>(doc.objects[0].get());
    ASSERT_NE(join, nullptr);
    ExpectPt(join->startPoint, 2, 0);
    ExpectPt(join->endPoint, 0, 3);
    EXPECT_EQ(join->attributeIndex, 1);
}

TEST_F(LineTest, FilletWithoutRadiusTrimsToTheCorner) {
    DrawLine a = Line(-5, 0, 5, 0);
    DrawLine b = Line(0, -5, 0, 5);
    EXPECT_TRUE(a.Fillet(&b, 0));
    ExpectPt(a.startPoint, -5, 0);
    ExpectPt(a.endPoint, 0, 0);
    // Both arms of the other line are equally long: its end is cut back and the kept arm turned to start at
    // X.
    ExpectPt(b.startPoint, 0, 0);
    ExpectPt(b.endPoint, 0, -5);
    EXPECT_TRUE(doc.objects.empty());
}

TEST_F(LineTest, FilletAddsTheTangentArc) {
    // The corner at the origin between the +x and +y arms, radius 2: centre (2, 2), tangent points (2, 0) and
    // (0, 2), the arc from 180 to 270 degrees.
    DrawLine a = Line(10, 0, 0, 0);
    DrawLine b = Line(0, 0, 0, 10);
    EXPECT_TRUE(a.Fillet(&b, 2));
    ExpectPt(a.startPoint, 10, 0);
    ExpectPt(a.endPoint, 2, 0, 1e-6);
    ExpectPt(b.startPoint, 0, 2, 1e-6);
    ExpectPt(b.endPoint, 0, 10);
    ASSERT_EQ(doc.objects.size(), 1u);
    auto* arc = dynamic_cast<DrawArc*>(doc.objects[0].get());
    ASSERT_NE(arc, nullptr);
    ExpectPt(arc->center, 2, 2, 1e-6);
    EXPECT_NEAR(arc->radius, 2, 1e-12);
    EXPECT_NEAR(arc->startAngle, 180, 1e-6);
    EXPECT_NEAR(arc->endAngle, 270, 1e-6);
    EXPECT_FALSE(a.Fillet(arc, 1)); // only another line can be filleted
}

TEST_F(LineTest, SnapsAcceptTheToleranceExceptTheNodeSnap) {
    // The tolerance is 0.5 m; a candidate exactly 0.5 m away is taken, except by the node snap.
    DrawLine line = Line(0, 0, 10, 0);
    const Pt atTolerance(10.5, 0, 0);
    ExpectPt(line.SnapEndpoint(atTolerance), 10, 0);
    ExpectPt(line.SnapNode(atTolerance), 10.5, 0);
    ExpectPt(line.SnapNode(Pt(10.25, 0, 0)), 10, 0);
    ExpectPt(line.SnapEndpoint(Pt(10.75, 0, 0)), 10.75, 0);
    ExpectPt(line.SnapMidpoint(Pt(5, 0.5, 0)), 5, 0);
    ExpectPt(line.SnapMidpoint(Pt(5, 0.625, 0)), 5, 0.625);
    ExpectPt(line.SnapInsertionPoint(Pt(0.25, 0.25, 0)), 0, 0);
    ExpectPt(line.SnapPerpendicular(Pt(3, 0.25, 0), Pt(3, 4, 0)), 3, 0);
    ExpectPt(line.SnapPerpendicular(Pt(3, 0.75, 0), Pt(3, 4, 0)), 3, 0.75);
    ExpectPt(line.SnapNearest(Pt(4, 0.375, 0)), 4, 0);
    ExpectPt(line.SnapNearest(Pt(10.25, 0.125, 0)), 10, 0);
    ExpectPt(line.SnapCenter(Pt(5, 0, 0)), 5, 0); // base: the cursor
}

TEST_F(LineTest, IntersectionSnapIgnoresTheTolerance) {
    DrawLine line = Line(0, 0, 1, 0);
    DrawLine far = Line(5, 5, 5, 6);
    ExpectPt(line.SnapIntersection(Pt(0, 0, 0), &far), 5, 0);
    DrawCircle circle(&doc, Pt(5, 0, 0), 2);
    ExpectPt(line.SnapIntersection(Pt(2.5, 1, 0), &circle), 3, 0);
    ExpectPt(line.SnapIntersection(Pt(2.5, 1, 0), &line), 2.5, 1);
    DrawRect rect(&doc);
    ExpectPt(line.SnapIntersection(Pt(2.5, 1, 0), &rect), 2.5, 1);
}

TEST_F(LineTest, TransformsTurnMirrorReflectAndScaleBothEnds) {
    DrawLine line = Line(1, 0, 2, 3);
    line.Rotate(Pt(0, 0, 0), -pi / 2); // a quarter turn counter-clockwise, as the rotate command passes it
    ExpectPt(line.startPoint, 0, 1);
    ExpectPt(line.endPoint, -3, 2);
    line = Line(1, 2, 3, 4);
    line.Mirror(Pt(0, 0, 0), Pt(1, 0, 0));
    ExpectPt(line.startPoint, 1, -2);
    ExpectPt(line.endPoint, 3, -4);
    line = Line(0, 0, 3, 1);
    line.Reflect(Pt(1, 1, 0));
    ExpectPt(line.startPoint, 2, 2);
    ExpectPt(line.endPoint, -1, 1);
    line = Line(2, 3, 1, 1);
    line.Scale(Pt(1, 1, 0), 2);
    ExpectPt(line.startPoint, 3, 5);
    ExpectPt(line.endPoint, 1, 1);
    auto clone = line.Clone(Pt(1, -1, 0));
    ExpectPt(static_cast<DrawLine*>(clone.get())->startPoint, 4, 4);
    ExpectPt(line.startPoint, 3, 5);
}

TEST_F(LineTest, RecordRoundTrip) {
    DrawLine line = Line(1.5, 2, 3, 4);
    line.SetLayerName(L"Beams");
    line.attributeIndex = 1;
    const std::wstring record = WriteRecord(line);
    EXPECT_EQ(record, L"1.500000  2.000000  3.000000  4.000000  Beams  1\r\n");
    DrawLine read(&doc);
    std::wstringstream in(record);
    read.Read(in);
    EXPECT_TRUE(in);
    EXPECT_EQ(read.startPoint.x, 1.5);
    EXPECT_EQ(read.startPoint.y, 2);
    EXPECT_EQ(read.startPoint.z, 0);
    EXPECT_EQ(read.endPoint.x, 3);
    EXPECT_EQ(read.endPoint.y, 4);
    EXPECT_EQ(read.GetLayerName(), L"Beams");
    EXPECT_EQ(read.attributeIndex, 1);
}

TEST_F(LineTest, SelectedLineIsRedDottedOneUnitWideWithThreeGrips) {
    DrawLine line = Line(0, 0, 10, 0);
    line.attributeIndex = 1;
    line.selected = true;
    line.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0], (gfx::Point{500, 400}));
    EXPECT_EQ(lines[0].points[1], (gfx::Point{820, 400}));
    const gfx::Pen& pen = lines[0].state.pen;
    EXPECT_EQ(pen.GetColour(), gfx::RGB(255, 0, 0));
    EXPECT_EQ(pen.GetWidth(), 1);
    EXPECT_TRUE(pen.IsGeometric());
    ASSERT_GE(pen.GetPattern().size(), 2u);
    EXPECT_EQ(pen.GetPattern()[0], 3u); // the view's pattern of the dotted line type
    ASSERT_EQ(view.grips.size(), 3u);
    ExpectPt(view.grips[2], 5, 0);
    EXPECT_EQ(dc.GetPen(), gfx::Pen()); // the previous pen is back
}

TEST_F(LineTest, PrintingPSCompatibleUsesAPlainPen) {
    gfx::RecordingDC::Device printer;
    printer.printing = true;
    gfx::RecordingDC printDC(printer);
    doc.psCompatible = true;
    DrawLine line = Line(0, 0, 1, 0);
    line.attributeIndex = 1;
    line.Draw(view, printDC);
    const auto lines = printDC.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].state.pen.GetColour(), gfx::Colour(255));
    EXPECT_TRUE(lines[0].state.pen.GetPattern().empty());
    EXPECT_TRUE(view.grips.empty());
}

TEST_F(LineTest, NothingIsDrawnWithoutDocument) {
    DrawLine line(nullptr, Pt(0, 0, 0), Pt(1, 0, 0));
    line.Draw(view, dc);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(LineTest, BandRegionReachesTheMarginBeyondBothEnds) {
    // Thickness 3 (0.00035 m at 3200 units per metre is 1.12 units) is below the 6-pixel grip, so the band
    // reaches q = 7 pixels: x from 493 to 827, y from 393 to 407.
    DrawLine line = Line(0, 0, 10, 0);
    line.attributeIndex = 1;
    auto region = line.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(region.get(), 826, 400));
    EXPECT_FALSE(Hits(region.get(), 827, 400));
    EXPECT_TRUE(Hits(region.get(), 493, 400));
    EXPECT_FALSE(Hits(region.get(), 492, 400));
    EXPECT_TRUE(Hits(region.get(), 600, 406));
    EXPECT_FALSE(Hits(region.get(), 600, 407));
    EXPECT_TRUE(Hits(region.get(), 600, 393));
    EXPECT_FALSE(Hits(region.get(), 600, 392));
    view.scroll = {100, 0};
    auto scrolled = line.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(scrolled.get(), 500, 400));
    EXPECT_FALSE(Hits(scrolled.get(), 800, 400));
}

TEST_F(LineTest, InvalidateRectGrowsByThicknessAndGrip) {
    DrawLine line = Line(0, 0, 10, 0);
    line.attributeIndex = 1; // thickness 3
    EXPECT_EQ(line.GetInvalidateRect(view), (gfx::Rect{491, 391, 829, 409}));
    line.attributeIndex = 2; // thickness by layer: Layer1's attribute 1, thickness 3
    EXPECT_EQ(line.GetInvalidateRect(view), (gfx::Rect{491, 391, 829, 409}));
    EXPECT_EQ(line.GetSelectionRect(view), line.GetInvalidateRect(view));
}

TEST_F(LineTest, RubberBandIsBlueDashedWhateverTheAttributes) {
    doc.attributes.resize(2);
    DrawDragLine band;
    band.attributeIndex = 2;
    band.selected = true;
    band.SetStartPoint(Pt(0, 0, 0));
    band.SetEndPoint(Pt(1, 0, 0));
    band.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].state.pen.GetStyle(), gfx::PS_DASH);
    EXPECT_EQ(lines[0].state.pen.GetWidth(), 1);
    EXPECT_EQ(lines[0].state.pen.GetColour(), gfx::Colour(0xFF0000));
    EXPECT_TRUE(view.grips.empty());
    // Two attributes only: attribute 2 falls back to attribute 0 (thickness 1) for the margin of 1 + 6.
    EXPECT_EQ(band.GetInvalidateRect(view), (gfx::Rect{493, 393, 539, 407}));
    EXPECT_EQ(WriteRecord(band), L"0.000000  0.000000  1.000000  0.000000  \r\n");
}

TEST_F(LineTest, EditSheetTakesBackPointsLayerAndAttribute) {
    DrawLine line = Line(1, 1, 2, 2);
    line.selected = true;
    view.ucsOrigin = Pt(1, 0, 0);
    view.editSheet = [](EditSheet& sheet) {
        EXPECT_EQ(sheet.line->startX, 0.0f);
        EXPECT_EQ(sheet.line->endY, 2.0f);
        sheet.line->endX = 5;
        sheet.properties->layerName = L"Beams";
        sheet.properties->colour = 255;
        sheet.properties->lineType = 5; // by layer
        sheet.properties->thickness = 3;
        return true;
    };
    line.EditProperties(view);
    ExpectPt(line.endPoint, 6, 2);
    EXPECT_EQ(line.GetLayerName(), L"Beams");
    EXPECT_EQ(doc.attributes[line.attributeIndex], Attribute(255, -1, 1.0, 3));
    EXPECT_FALSE(line.selected);
    EXPECT_TRUE(doc.modified);
    EXPECT_FALSE(view.picked);
}

} // namespace
