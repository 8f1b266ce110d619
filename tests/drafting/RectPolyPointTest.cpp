// DrawRect, DrawPolyLine and DrawPoint: derived points, transforms, offsets, explode, snaps, open and closed
// outlines, drawing, hit regions and records. Expected values are worked out by hand from each shape.
#include "DraftingFixtures.h"

#include "drafting/DrawLine.h"
#include "drafting/DrawPoint.h"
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

class RectTest : public ::testing::Test, public DraftingTest {
protected:
    DrawRect Rect(double x, double y, double w, double h, double angle) {
        DrawRect r(&doc);
        r.midPt.Set(x, y, 0);
        r.SetWidth(w);
        r.SetHeight(h);
        r.SetAngle(angle);
        return r;
    }
};

TEST_F(RectTest, CornersAndEdgeMidpoints) {
    DrawRect r = Rect(0, 0, 4, 2, 0);
    const double corners[4][2] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    const double mids[4][2] = {{2, 0}, {0, 1}, {-2, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        ExpectPt(r.corners[i], corners[i][0], corners[i][1]);
        ExpectPt(r.edgeMidpoints[i], mids[i][0], mids[i][1]);
    }
    DrawRect turned = Rect(0, 0, 4, 2, 90);
    const double turnedCorners[4][2] = {{1, -2}, {1, 2}, {-1, 2}, {-1, -2}};
    for (int i = 0; i < 4; ++i)
        ExpectPt(turned.corners[i], turnedCorners[i][0], turnedCorners[i][1], 1e-8);
    ExpectPt(r.GetCorner(7), -2, -1);
}

TEST_F(RectTest, AngleIsFoldedOnceBySetterAndOnceMoreByUpdate) {
    const std::pair<double, double> cases[] = {{400, 40}, {-400, -40}, {800, 80}};
    for (const auto& [given, stored] : cases) {
        DrawRect r = Rect(0, 0, 1, 1, given);
        EXPECT_EQ(r.angle, stored) << given;
    }
    DrawRect read(&doc);
    std::wstringstream in(L"0  0  1  1  800  Layer1  0\r\n");
    read.Read(in);
    EXPECT_EQ(read.angle, 440);
}

TEST_F(RectTest, MirrorRotateAndReflect) {
    DrawRect r = Rect(0, 0, 4, 2, 30);
    r.Mirror(Pt(0, 0, 0), Pt(1, 0, 0));
    EXPECT_NEAR(r.angle, -30, 1e-6);
    DrawRect s = Rect(0, 0, 4, 2, 30);
    s.Mirror(Pt(0, 0, 0), Pt(0, 1, 0));
    EXPECT_NEAR(s.angle, 150, 1e-6);
    DrawRect t = Rect(0, 0, 4, 2, 10);
    t.Rotate(Pt(0, 0, 0), -pi / 2);
    EXPECT_NEAR(t.angle, 100, 1e-6);

    // A point reflection is a half turn: centre (1, 0) goes to (-1, 0) and every corner to its reflection.
    DrawRect u = Rect(1, 0, 4, 2, 30);
    const auto before = u.corners;
    u.Reflect(Pt(0, 0, 0));
    ExpectPt(u.midPt, -1, 0);
    EXPECT_NEAR(u.angle, 210, 1e-9);
    for (int i = 0; i < 4; ++i)
        ExpectPt(u.corners[i], -before[i].x, -before[i].y, 1e-9);
}

TEST_F(RectTest, OffsetMovesEveryEdgeByTheDistance) {
    DrawRect r = Rect(0, 0, 4, 2, 0);
    auto outside = r.Offset(1, Pt(5, 0, 0));
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(static_cast<DrawRect*>(outside.get())->width, 6);
    EXPECT_EQ(static_cast<DrawRect*>(outside.get())->height, 4);
    ExpectPt(static_cast<DrawRect*>(outside.get())->corners[0], -3, -2);
    auto inside = r.Offset(0.5, Pt(0.5, 0.2, 0));
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(static_cast<DrawRect*>(inside.get())->width, 3);
    EXPECT_EQ(static_cast<DrawRect*>(inside.get())->height, 1);
    EXPECT_EQ(r.Offset(1.5, Pt(0.5, 0.2, 0)), nullptr);
    // (1.5, 1.5) from the centre is outside: 1.5 is not below half the height.
    auto corner = r.Offset(1, Pt(1.5, 1.5, 0));
    EXPECT_EQ(static_cast<DrawRect*>(corner.get())->width, 6);
}

TEST_F(RectTest, ExplodeGivesTheFourEdges) {
    DrawRect r = Rect(0, 0, 4, 2, 0);
    r.attributeIndex = 1;
    EXPECT_TRUE(r.Explode());
    ASSERT_EQ(doc.objects.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        auto* line = dynamic_cast<DrawLine*>(doc.objects[i].get());
        ASSERT_NE(line, nullptr);
        ExpectPt(line->startPoint, r.corners[i].x, r.corners[i].y);
        ExpectPt(line->endPoint, r.corners[(i + 1) % 4].x, r.corners[(i + 1) % 4].y);
        EXPECT_EQ(line->attributeIndex, 1);
    }
}

TEST_F(RectTest, DistanceAndSnaps) {
    DrawRect r = Rect(0, 0, 4, 2, 0);
    EXPECT_NEAR(r.DistanceTo(Pt(3, 0, 0)), 1, 1e-9);
    EXPECT_NEAR(r.DistanceTo(Pt(0, -1.5, 0)), 0.5, 1e-9);
    ExpectPt(r.SnapPerpendicular(Pt(2.2, 0.5, 0), Pt(2.2, 0.5, 0)), 2, 0.5);
    ExpectPt(r.SnapEndpoint(Pt(2.25, 1.25, 0)), 2, 1);
    ExpectPt(r.SnapMidpoint(Pt(0.25, 1.25, 0)), 0, 1);
    ExpectPt(r.SnapCenter(Pt(0.5, 0, 0)), 0, 0);
    ExpectPt(r.SnapCenter(Pt(0.75, 0, 0)), 0.75, 0);
    ExpectPt(r.SnapNode(Pt(1.9, 0.1, 0)), 2, 0);
}

TEST_F(RectTest, RegionIsTheFourBandsOnly) {
    // Corners in device units: (436, 432), (564, 432), (564, 368), (436, 368).
    DrawRect r = Rect(0, 0, 4, 2, 0);
    auto region = r.CreateSelectionRegion(view, 1);
    EXPECT_FALSE(Hits(region.get(), 0, 0));
    EXPECT_TRUE(Hits(region.get(), 500, 432));
    EXPECT_TRUE(Hits(region.get(), 564, 400));
    EXPECT_FALSE(Hits(region.get(), 500, 400));
}

TEST_F(RectTest, DrawsTheClosedOutlineAndRecord) {
    DrawRect r = Rect(1, 2, 4, 2, 30);
    r.Draw(view, dc);
    EXPECT_EQ(dc.CallsNamed("LineTo").size(), 4u);
    EXPECT_EQ(dc.CallsNamed("LineTo").back().points[1], view.WorldToScreen(r.corners[0]));
    const std::wstring record = WriteRecord(r);
    EXPECT_EQ(record, L"1.000000  2.000000  4.000000  2.000000  30.000000  Layer1  0\r\n");
    DrawRect read(&doc);
    std::wstringstream in(record);
    read.Read(in);
    ExpectPt(read.midPt, 1, 2);
    EXPECT_EQ(read.width, 4);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.angle, 30);
    ExpectPt(read.corners[2], r.corners[2].x, r.corners[2].y, 1e-9);
}

class PolyLineTest : public ::testing::Test, public DraftingTest {
protected:
    DrawPolyLine Ell(bool closed) {
        DrawPolyLine p(&doc, Pt(0, 0, 0), Pt(10, 0, 0));
        p.AddVertex(Pt(10, 10, 0));
        p.closed = closed;
        return p;
    }
};

TEST_F(PolyLineTest, VerticesAreNeverRepeated) {
    DrawPolyLine p = Ell(false);
    p.AddVertex(Pt(0, 0, 0));
    p.AddVertex(Pt(10, 10, 0));
    EXPECT_EQ(p.GetVertexCount(), 3);
    ExpectPt(*p.GetVertex(9), 10, 10);
    EXPECT_EQ(p.GetVertex(-1), nullptr);
    DrawPolyLine empty(&doc);
    EXPECT_EQ(empty.GetVertex(0), nullptr);
    empty.AddVertex(Pt(1, 1, 0));
    EXPECT_EQ(empty.GetVertexCount(), 1);
}

TEST_F(PolyLineTest, OpenPolylinesHaveNoClosingChord) {
    // The closing chord from (10, 10) to (0, 0) passes 0.707 from (4, 5); the open L's nearest segment is the
    // first one, whose midpoint (5, 0) lies 5.099 away.
    DrawPolyLine open = Ell(false);
    DrawPolyLine closed = Ell(true);
    EXPECT_NEAR(open.DistanceTo(Pt(4, 5, 0)), std::sqrt(26.0), 1e-9);
    EXPECT_NEAR(closed.DistanceTo(Pt(4, 5, 0)), std::sqrt(0.5), 1e-9);
    ExpectPt(open.SnapMidpoint(Pt(5.1, 5, 0)), 5.1, 5);
    ExpectPt(closed.SnapMidpoint(Pt(5.1, 5, 0)), 5, 5);
    ExpectPt(open.SnapPerpendicular(Pt(5.2, 4.9, 0), Pt(5.2, 4.9, 0)), 5.2, 4.9);
    ExpectPt(closed.SnapPerpendicular(Pt(5.2, 4.9, 0), Pt(5.2, 4.9, 0)), 5.05, 5.05);
    Pt nearest, other;
    ASSERT_TRUE(open.GetNearestSegment(Pt(1, 5, 0), nearest, other));
    ExpectPt(nearest, 0, 0);
    ExpectPt(other, 10, 0);
    ASSERT_TRUE(closed.GetNearestSegment(Pt(1, 5, 0), nearest, other));
    ExpectPt(other, 10, 10);

    auto openRegion = open.CreateSelectionRegion(view, 1);
    auto closedRegion = closed.CreateSelectionRegion(view, 1);
    const gfx::Point onChord = view.WorldToScreen(Pt(5, 5, 0));
    EXPECT_FALSE(Hits(openRegion.get(), onChord.x, onChord.y));
    EXPECT_TRUE(Hits(closedRegion.get(), onChord.x, onChord.y));
    EXPECT_FALSE(Hits(openRegion.get(), 0, 0));
    EXPECT_EQ(open.CreateSelectionRegion(view, 0), nullptr);
}

TEST_F(PolyLineTest, OffsetOfAnOpenPolylineMovesItsEndsSquare) {
    // Offset 1 to the inside of the L: (0, 1), the inner corner (9, 1) on the bisector, and (9, 10).
    DrawPolyLine open = Ell(false);
    auto result = open.Offset(1, Pt(5, 1, 0));
    ASSERT_NE(result, nullptr);
    auto* copy = static_cast<DrawPolyLine*>(result.get());
    ExpectPt(copy->vertices[0], 0, 1);
    ExpectPt(copy->vertices[1], 9, 1);
    ExpectPt(copy->vertices[2], 9, 10);

    // A closed square offset outward: every corner moves out along its bisector, sqrt(2) away.
    DrawPolyLine square(&doc, Pt(0, 0, 0), Pt(2, 0, 0));
    square.AddVertex(Pt(2, 2, 0));
    square.AddVertex(Pt(0, 2, 0));
    square.closed = true;
    auto grown = square.Offset(1, Pt(1, -1, 0));
    auto* g = static_cast<DrawPolyLine*>(grown.get());
    ExpectPt(g->vertices[0], -1, -1);
    ExpectPt(g->vertices[1], 3, -1);
    ExpectPt(g->vertices[2], 3, 3);
    ExpectPt(g->vertices[3], -1, 3);
}

TEST_F(PolyLineTest, ExplodeHonoursTheClosedFlag) {
    DrawPolyLine open = Ell(false);
    EXPECT_TRUE(open.Explode());
    EXPECT_EQ(doc.objects.size(), 2u);
    doc.objects.clear();
    DrawPolyLine closed = Ell(true);
    closed.Explode();
    ASSERT_EQ(doc.objects.size(), 3u);
    auto* last = static_cast<DrawLine*>(doc.objects[2].get());
    ExpectPt(last->startPoint, 10, 10);
    ExpectPt(last->endPoint, 0, 0);
    doc.objects.clear();
    DrawPolyLine single(&doc);
    single.AddVertex(Pt(1, 1, 0));
    single.Explode();
    EXPECT_TRUE(doc.objects.empty());
    single.closed = true;
    single.Explode();
    ASSERT_EQ(doc.objects.size(), 1u);
    EXPECT_EQ(static_cast<DrawLine*>(doc.objects[0].get())->GetLength(), 0);
}

TEST_F(PolyLineTest, FilledAndHatchedPaintsSolidWithEveryVertex) {
    DrawPolyLine ring(&doc);
    for (int i = 0; i < 200; ++i) {
        const double a = 2 * pi * i / 200;
        ring.AddVertex(Pt(5 * std::cos(a), 5 * std::sin(a), 0));
    }
    ring.closed = true;
    ring.filled = true;
    ring.hatchPattern = 2;
    ring.attributeIndex = 1;
    ring.Draw(view, dc);
    const auto polygons = dc.CallsNamed("Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points.size(), 200u);
    EXPECT_EQ(polygons[0].points[199], view.WorldToScreen(ring.vertices[199]));
    EXPECT_EQ(polygons[0].state.brush.GetStyle(), gfx::BS_SOLID);
    EXPECT_EQ(polygons[0].state.brush.GetColour(), gfx::Colour(255));
    EXPECT_EQ(polygons[0].state.bkMode, gfx::TRANSPARENT);
    // Filled on a white screen: the outline is black; closed: 200 segments.
    const auto lines = dc.CallsNamed("LineTo");
    EXPECT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0].state.pen.GetColour(), gfx::RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBrush(), gfx::Brush());
}

TEST_F(PolyLineTest, HatchStylesAndHiddenOutline) {
    const std::pair<int, int> styles[] = {
        {1, gfx::HS_BDIAGONAL},  {2, gfx::HS_FDIAGONAL}, {3, gfx::HS_CROSS}, {4, gfx::HS_DIAGCROSS},
        {5, gfx::HS_HORIZONTAL}, {6, gfx::HS_VERTICAL},  {9, gfx::HS_CROSS}};
    for (const auto& [pattern, style] : styles)
        EXPECT_EQ(HatchStyleOf(pattern), style);
    DrawPolyLine p = Ell(true);
    p.hatchPattern = 4;
    p.hiddenOutline = true;
    p.Draw(view, dc);
    const auto polygons = dc.CallsNamed("Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].state.brush.GetHatch(), gfx::HS_DIAGCROSS);
    EXPECT_EQ(polygons[0].state.pen.GetColour(), view.background);
    EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
}

TEST_F(PolyLineTest, SingleVertexDrawsAZeroLengthOutline) {
    DrawPolyLine single(&doc);
    single.AddVertex(Pt(1, 1, 0));
    single.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0], lines[0].points[1]);
    auto region = single.CreateSelectionRegion(view, 1);
    const gfx::Point p = view.WorldToScreen(Pt(1, 1, 0));
    EXPECT_TRUE(Hits(region.get(), p.x, p.y));
    DrawPolyLine empty(&doc);
    auto none = empty.CreateSelectionRegion(view, 1);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsEmpty());
}

TEST_F(PolyLineTest, RecordAndVersionOneOhOne) {
    DrawPolyLine p = Ell(true);
    p.hatchPattern = 2;
    const std::wstring record = WriteRecord(p);
    EXPECT_EQ(record,
              L"3  0.000000  0.000000  10.000000  0.000000  10.000000  10.000000  1 0 0 2 Layer1  0\r\n");
    DrawPolyLine read(&doc);
    std::wstringstream in(record);
    read.Read(in);
    ASSERT_EQ(read.GetVertexCount(), 3);
    ExpectPt(read.vertices[2], 10, 10);
    EXPECT_TRUE(read.closed);
    EXPECT_EQ(read.hatchPattern, 2);

    FileVersionScope version(1.01);
    DrawPolyLine old(&doc);
    old.hiddenOutline = true;
    std::wstringstream oldIn(L"2  0  0  1  1  0  3\r\n");
    old.Read(oldIn);
    EXPECT_EQ(old.GetVertexCount(), 2);
    EXPECT_TRUE(old.closed);
    EXPECT_FALSE(old.filled);
    EXPECT_FALSE(old.hiddenOutline);
    EXPECT_EQ(old.hatchPattern, 0);
    EXPECT_EQ(old.attributeIndex, 3);
}

TEST_F(PolyLineTest, CorruptVertexCountStopsAtTheEndOfTheStream) {
    DrawPolyLine read(&doc);
    std::wstringstream in(L"2000000000  0  0  1  1\r\n");
    read.Read(in);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(read.GetVertexCount(), 2);
}

class PointTest : public ::testing::Test, public DraftingTest {};

TEST_F(PointTest, MarkerSizeAndRedrawArea) {
    // 50 pixels per metre at 1:100 is 5000 units per metre: the 0.002 m X spans 5 units each side.
    view.zoom = 50;
    DrawPoint point(&doc, 0, 0, 1);
    point.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], (gfx::Point{495, 395}));
    EXPECT_EQ(lines[0].points[1], (gfx::Point{505, 405}));
    EXPECT_EQ(lines[1].points[0], (gfx::Point{495, 405}));
    EXPECT_EQ(point.GetInvalidateRect(view), (gfx::Rect{490, 390, 510, 410}));
    EXPECT_EQ(point.GetSelectionRect(view), (gfx::Rect{494, 394, 506, 406}));
}

TEST_F(PointTest, InvisibleMarkerIsStillHit) {
    DrawPoint point(&doc, 1, 1, 0);
    point.markerStyle = 1;
    point.selected = true;
    point.Draw(view, dc);
    EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
    EXPECT_EQ(view.grips.size(), 1u);
    auto region = point.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(region.get(), 532, 368));
}

TEST_F(PointTest, SnapAtExactlyTheToleranceReturnsTheCursor) {
    DrawPoint point(&doc, 1, 1, 0);
    ExpectPt(point.SnapNode(Pt(1.5, 1, 0)), 1.5, 1);
    ExpectPt(point.SnapNode(Pt(1.25, 1, 0)), 1, 1);
    EXPECT_EQ(point.DistanceTo(Pt(4, 5, 9)), 5);
    ExpectPt(point.GetNearestKeyPoint(Pt(100, 100, 0)), 1, 1);
}

TEST_F(PointTest, RecordAndVersionOne) {
    DrawPoint point(&doc, 1, 2, 1);
    point.markerStyle = 2;
    EXPECT_EQ(WriteRecord(point), L"1.000000  2.000000  2  Layer1  1\r\n");
    DrawPoint read(&doc);
    std::wstringstream in(WriteRecord(point));
    read.Read(in);
    EXPECT_EQ(read.x, 1);
    EXPECT_EQ(read.y, 2);
    EXPECT_EQ(read.markerStyle, 2);
    EXPECT_EQ(read.attributeIndex, 1);

    FileVersionScope version(1.0);
    DrawPoint old(&doc);
    std::wstringstream oldIn(L"3  4  1  2\r\n");
    old.Read(oldIn);
    EXPECT_EQ(old.markerStyle, 3);
    EXPECT_EQ(old.GetLayerName(), L"Beams");
    EXPECT_EQ(old.attributeIndex, 2);
}

TEST_F(PointTest, TransformsAndClone) {
    DrawPoint point(&doc, 1, 0, 0);
    point.Rotate(Pt(0, 0, 0), -pi / 2);
    EXPECT_NEAR(point.x, 0, 1e-9);
    EXPECT_NEAR(point.y, 1, 1e-9);
    point.Mirror(Pt(0, 0, 0), Pt(1, 0, 0));
    EXPECT_NEAR(point.y, -1, 1e-9);
    point.Reflect(Pt(1, 1, 0));
    EXPECT_NEAR(point.x, 2, 1e-9);
    EXPECT_NEAR(point.y, 3, 1e-9);
    point.Scale(Pt(0, 0, 0), 2);
    EXPECT_NEAR(point.x, 4, 1e-9);
    auto copy = point.Clone(Pt(1, 1, 0));
    EXPECT_NEAR(static_cast<DrawPoint*>(copy.get())->x, 5, 1e-9);
}

} // namespace
