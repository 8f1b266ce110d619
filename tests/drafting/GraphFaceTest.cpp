// DrawGraph, DrawFace, Triangle and RCS: the diagram's outline with sign changes, hatching and labels,
// constant and zero diagrams, its record; face triangles, depth, normals and hit region; the local coordinate
// system. Device units: 32 pixels per metre and 3200 units per metre of paper, so a scale of 0.00125 m per
// unit puts a value of 2 at 8 units from the base line.
#include "DraftingFixtures.h"

#include "drafting/DraftingSettings.h"
#include "drafting/DrawFace.h"
#include "drafting/DrawGraph.h"
#include "drafting/RCS.h"
#include "drafting/Triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>

namespace {

using std::numbers::pi;

class GraphTest : public ::testing::Test, public DraftingTest {
protected:
    GraphTest() {
        DraftingSettings::DrawDiagramAxis = true;
        DraftingSettings::HatchDiagrams = true;
        DraftingSettings::AnnotateDiagramsAtMarkedPoints = true;
        DraftingSettings::AnnotateDiagramsAtAllPoints = false;
        DraftingSettings::ValuePrecision = 2;
    }
    DrawGraph Graph(std::vector<double> d, std::vector<std::vector<double>> v) {
        DrawGraph g(&doc);
        g.startPoint.Set(0, 0, 0);
        g.endPoint.Set(10, 0, 0);
        g.scale = 0.00125;
        g.distances.Resize(1, static_cast<int>(d.size()));
        for (std::size_t j = 0; j < d.size(); ++j)
            g.distances[0][j] = d[j];
        g.values.Resize(static_cast<int>(v.size()), static_cast<int>(d.size()));
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = 0; j < d.size(); ++j)
                g.values[i][j] = v[i][j];
        return g;
    }
};

TEST_F(GraphTest, OutlineChangesPenWhereTheValuesChangeSign) {
    DrawGraph g = Graph({0, 5, 10}, {{2, -2, 2}});
    g.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    const gfx::Colour black = gfx::RGB(0, 0, 0), red = gfx::RGB(255, 0, 0);
    const struct {
        gfx::Point from, to;
        gfx::Colour colour;
    } expected[] = {
        {{820, 400}, {500, 400}, black},                                // axis
        {{500, 400}, {500, 392}, black},                                // up to 2
        {{500, 400}, {500, 392}, black},                                // hatching
        {{500, 392}, {580, 400}, black},                                // down to the crossing at 2.5
        {{580, 400}, {660, 408}, red},                                  // on to -2
        {{660, 400}, {660, 408}, red},   {{660, 408}, {740, 400}, red}, // up to the crossing at 7.5
        {{740, 400}, {820, 392}, black}, {{820, 400}, {820, 392}, black},
        {{820, 392}, {820, 400}, black}, // closing on the base line
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points[0], expected[i].from) << i;
        EXPECT_EQ(lines[i].points[1], expected[i].to) << i;
        EXPECT_EQ(lines[i].state.pen.GetColour(), expected[i].colour) << i;
    }
    const auto labels = dc.CallsNamed("TextOut");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, L" 2.00");
    EXPECT_EQ(labels[1].text, L" -2.00");
    EXPECT_EQ(labels[2].text, L" 2.00");
    // Along a base line drawn left to right the labels are turned and written at 90 degrees.
    EXPECT_EQ(labels[0].state.font.GetLogFont().escapement, 900);
    EXPECT_EQ(labels[0].state.textAlign, gfx::TA_TOP | gfx::TA_LEFT);
    EXPECT_EQ(labels[1].state.textAlign, gfx::TA_BOTTOM | gfx::TA_RIGHT);
    EXPECT_EQ(labels[2].state.textAlign, gfx::TA_BOTTOM | gfx::TA_LEFT);
    EXPECT_EQ(labels[1].points[0], (gfx::Point{660, 408}));
    EXPECT_EQ(doc.textStyles[0].angle, 0);
}

TEST_F(GraphTest, PositiveDownMirrorsTheCurveAndFlipsLabels) {
    DrawGraph g = Graph({0, 5, 10}, {{2, -2, 2}});
    g.positiveUp = false;
    g.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    EXPECT_EQ(lines[1].points[1], (gfx::Point{500, 408}));
    const auto labels = dc.CallsNamed("TextOut");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].state.textAlign, gfx::TA_TOP | gfx::TA_RIGHT);
}

TEST_F(GraphTest, NegativeLabelsUseTheNegativeStyle) {
    doc.textStyles.emplace_back();
    doc.textStyles[1].name = L"Negative";
    doc.textStyles[1].colour = 0x00FF00;
    DrawGraph g = Graph({0, 5, 10}, {{2, -2, 2}});
    g.Draw(view, dc);
    const auto labels = dc.CallsNamed("TextOut");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1].state.textColour, gfx::Colour(0x00FF00));
    EXPECT_EQ(labels[0].state.textColour, gfx::RGB(0, 0, 0));
}

TEST_F(GraphTest, ConstantDiagramGetsOneLabelAtTheMidpoint) {
    // 1.0, 1.2 and 1.1 lie within 1 / (2 + 2) = 0.25 of the first value.
    DrawGraph g = Graph({0, 5, 10}, {{1.0, 1.2, 1.1}});
    EXPECT_TRUE(g.IsConstant());
    const struct {
        const wchar_t* layer;
        unsigned align;
    } cases[] = {{L"LC01", gfx::TA_BOTTOM | gfx::TA_CENTER},
                 {L"LC01_Max", gfx::TA_BOTTOM | gfx::TA_LEFT},
                 {L"LC01_Min", gfx::TA_BOTTOM | gfx::TA_RIGHT},
                 {L"MinMax", gfx::TA_BOTTOM | gfx::TA_RIGHT}};
    for (const auto& c : cases) {
        dc.Clear();
        g.SetLayerName(c.layer);
        g.Draw(view, dc);
        const auto labels = dc.CallsNamed("TextOut");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, L" 1.00");
        EXPECT_EQ(labels[0].points[0], (gfx::Point{660, 400}));
        EXPECT_EQ(labels[0].state.textAlign, c.align) << c.layer;
        EXPECT_EQ(labels[0].state.font.GetLogFont().escapement, 0);
    }
    EXPECT_FALSE(Graph({0, 5, 10}, {{1.0, 1.3, 1.1}}).IsConstant());
}

TEST_F(GraphTest, ZeroDiagramDrawsOnlyItsName) {
    DrawGraph g = Graph({0, 10}, {{0, 1e-10}});
    g.name = L"N [kN]";
    g.Draw(view, dc);
    EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
    const auto texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"N [kN]");
}

TEST_F(GraphTest, SmallValuesGetNoLabel) {
    // Below 0.1^3 = 0.001 with two decimals.
    DrawGraph g = Graph({0, 5, 10}, {{0.0009, -0.0005, 0.5}});
    DraftingSettings::AnnotateDiagramsAtAllPoints = true;
    g.Draw(view, dc);
    const auto labels = dc.CallsNamed("TextOut");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, L" 0.50");
}

TEST_F(GraphTest, RecordKeepsEveryRowAndMarksAUserGraph) {
    DrawGraph g = Graph({0, 5, 10}, {{2, -2, 2}, {1, 0, -1}});
    g.positiveUp = false;
    const std::wstring record = WriteRecord(g);
    EXPECT_EQ(record, L"0.000000  0.000000  10.000000  0.000000  0.001250 0 1 3 0.000000 5.000000 10.000000 "
                      L"2 3 2.000000 -2.000000 2.000000 1.000000 0.000000 -1.000000 Layer1  0\r\n");
    DrawGraph read(&doc);
    std::wstringstream in(record + L"5");
    read.Read(in);
    ASSERT_TRUE(in);
    EXPECT_TRUE(read.userGraph);
    EXPECT_FALSE(read.positiveUp);
    EXPECT_EQ(read.scale, 0.00125);
    ASSERT_EQ(read.values.GetRowCount(), 2);
    EXPECT_EQ(read.values[1][2], -1);
    EXPECT_EQ(read.distances[0][1], 5);
    int next = 0;
    in >> next;
    EXPECT_EQ(next, 5);
}

TEST_F(GraphTest, RedrawRectangleStaysOnTheDevice) {
    DrawGraph g = Graph({0, 10}, {{1, 1}});
    g.scale = 1e9;
    EXPECT_EQ(g.GetInvalidateRect(view), (gfx::Rect{-7, -7, 8, 8}));
    // Values up to 1 give m = 100: r = 100 x 0.00125 = 0.125 m on paper, 400 units, more than 0.2 x 0.5; the
    // end (0.5, 0) is device (516, 400).
    g.scale = 0.00125;
    g.endPoint.Set(0.5, 0, 0);
    EXPECT_EQ(g.GetInvalidateRect(view),
              (gfx::Rect{500 - 400 - 7, 400 - 400 - 7, 516 + 400 + 7, 400 + 400 + 7}));
    // A long base line: at least 0.2 x 10 = 2 m, 6400 units.
    g.endPoint.Set(10, 0, 0);
    EXPECT_EQ(g.GetInvalidateRect(view).left, 500 - 6400 - 7);
}

TEST_F(GraphTest, GeometryAndRenderList) {
    DrawGraph g = Graph({0, 10}, {{1, 1}});
    EXPECT_EQ(g.GetLength(), 10);
    EXPECT_EQ(g.DistanceTo(Pt(9, 1, 0)), std::sqrt(2.0));
    EXPECT_EQ(g.GetNearestKeyPoint(Pt(4, 0, 0)).x, 0);
    EXPECT_TRUE(g.AddToRenderList());
    EXPECT_EQ(doc.renderList.size(), 1u);
    g.SetDepthKey(Pt(5, 5, 5));
    EXPECT_EQ(g.GetDepthKey(), 0);
    DrawGraph loose;
    EXPECT_FALSE(loose.AddToRenderList());
    g.Reflect(Pt(0, 0, 0));
    EXPECT_EQ(g.endPoint.x, 10);
    auto copy = g.Clone(Pt(1, 0, 0));
    EXPECT_EQ(static_cast<DrawGraph*>(copy.get())->endPoint.x, 11);
}

TEST_F(GraphTest, EditSheetReplacesThePoints) {
    DrawGraph g = Graph({0, 10}, {{1, 1}});
    view.editSheet = [](EditSheet& sheet) {
        EXPECT_EQ(sheet.graph->points.size(), 2u);
        sheet.graph->points = {{0, 3}, {4, -1}, {10, 2}};
        sheet.graph->annotation = 2;
        return true;
    };
    g.EditProperties(view);
    EXPECT_EQ(g.values.GetColumnCount(), 3);
    EXPECT_EQ(g.values[0][1], -1);
    EXPECT_EQ(g.distances[0][1], 4);
    EXPECT_FALSE(DraftingSettings::AnnotateDiagramsAtMarkedPoints);
    EXPECT_FALSE(DraftingSettings::AnnotateDiagramsAtAllPoints);
    EXPECT_FALSE(doc.resultsValid);
}

class FaceTest : public ::testing::Test, public DraftingTest {
protected:
    DrawFace Face(Pt a, Pt b, Pt c, Pt d) {
        DrawFace f;
        f.SetDocument(&doc);
        f.SetCorner(0, a);
        f.SetCorner(1, b);
        f.SetCorner(2, c);
        f.SetCorner(3, d);
        f.UpdateTriangles();
        return f;
    }
};

TEST_F(FaceTest, RepeatedCornersMakeATriangle) {
    const Pt A(0, 0, 0), B(1, 0, 0), C(1, 1, 0);
    DrawFace f = Face(A, A, B, C);
    EXPECT_TRUE(f.IsTriangle());
    EXPECT_TRUE(f.GetCorner(1).IsEqual(B));
    EXPECT_TRUE(f.GetCorner(2).IsEqual(C));
    EXPECT_TRUE(f.GetCorner(3).IsEqual(B));
    DrawFace g = Face(A, B, C, C);
    EXPECT_TRUE(g.IsTriangle());
    EXPECT_TRUE(g.GetCorner(2).IsEqual(C));
    DrawFace h = Face(A, B, C, A);
    EXPECT_FALSE(h.IsTriangle());
    EXPECT_TRUE(h.GetCorner(9).IsEqual(A));
}

TEST_F(FaceTest, DepthIsTheDistanceToTheCentroid) {
    DrawFace f = Face(Pt(0, 0, 0), Pt(2, 0, 0), Pt(2, 2, 0), Pt(0, 2, 0));
    f.SetDepthKey(Pt(1, 1, 10));
    EXPECT_NEAR(f.GetDepthKey(), 10, 1e-12);
    // An L-shaped quad: triangles of area 2 (centroid (4/3, 2/3)) and 1 (centroid (1/3, 4/3)).
    DrawFace l = Face(Pt(0, 0, 0), Pt(2, 0, 0), Pt(1, 2, 0), Pt(0, 2, 0));
    const Pt c = l.GetCentroid();
    EXPECT_NEAR(c.x, (2 * 1.0 + 1 * 1.0 / 3) / 3, 1e-12);
    EXPECT_NEAR(c.y, (2 * 2.0 / 3 + 1 * 4.0 / 3) / 3, 1e-12);
}

TEST_F(FaceTest, ClickInsideHitsOnlyInTheShadedView) {
    DrawFace f = Face(Pt(0, 0, 0), Pt(4, 0, 0), Pt(4, 4, 0), Pt(0, 4, 0));
    const gfx::Point inside = view.WorldToScreen(Pt(2, 2, 0));
    auto plain = f.CreateSelectionRegion(view, 1);
    EXPECT_FALSE(Hits(plain.get(), inside.x, inside.y));
    const gfx::Point edge = view.WorldToScreen(Pt(2, 0, 0));
    EXPECT_TRUE(Hits(plain.get(), edge.x, edge.y));
    doc.renderMode = true;
    auto shaded = f.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(shaded.get(), inside.x, inside.y));
}

TEST_F(FaceTest, DrawHandsTheFaceToThePainter) {
    DrawFace f = Face(Pt(0, 0, 0), Pt(4, 0, 0), Pt(4, 4, 0), Pt(0, 4, 0));
    f.attributeIndex = 1; // thickness 3: 0.00035 m x 3200 = 1.12 units
    f.SetFillColor(0x123456);
    f.Draw(view, dc);
    ASSERT_EQ(view.faces.size(), 1u);
    EXPECT_EQ(view.faces[0].edgePenWidth, 1);
    EXPECT_EQ(view.faces[0].fillColour, gfx::Colour(0x123456));
    EXPECT_EQ(view.faces[0].edgeLineType, -1);
    EXPECT_NEAR(view.faces[0].centroid.x, 2, 1e-12);
    EXPECT_FALSE(view.faces[0].triangle);
}

TEST_F(FaceTest, SnapsAndDistance) {
    DrawFace f = Face(Pt(0, 0, 0), Pt(4, 0, 0), Pt(4, 4, 0), Pt(0, 4, 0));
    EXPECT_NEAR(f.DistanceTo(Pt(2, -1, 0)), 1, 1e-12);
    const Pt mid = f.SnapMidpoint(Pt(2, 0.25, 0));
    EXPECT_NEAR(mid.x, 2, 1e-12);
    EXPECT_NEAR(mid.y, 0, 1e-12);
    const Pt centre = f.SnapCenter(Pt(2.25, 2, 0));
    EXPECT_NEAR(centre.x, 2, 1e-12);
    const Pt foot = f.SnapPerpendicular(Pt(3.8, 1, 0), Pt(3.8, 1, 0));
    EXPECT_NEAR(foot.x, 4, 1e-12);
    EXPECT_NEAR(foot.y, 1, 1e-12);
}

TEST_F(FaceTest, RecordKeepsCornersAndZ) {
    DrawFace f = Face(Pt(0, 0, 5), Pt(4, 0, 5), Pt(4, 4, 5), Pt(0, 4, 5));
    f.SetLayerName(L"Beams");
    const std::wstring record = WriteRecord(f);
    EXPECT_EQ(
        record,
        L"0.000000  0.000000  4.000000  0.000000  4.000000  4.000000  0.000000  4.000000  Beams  0\r\n");
    DrawFace read = Face(Pt(0, 0, 7), Pt(1, 0, 7), Pt(1, 1, 7), Pt(0, 1, 7));
    std::wstringstream in(record);
    read.Read(in);
    EXPECT_EQ(read.GetCorner(2).x, 4);
    EXPECT_EQ(read.GetCorner(2).z, 7); // z is not stored
    EXPECT_EQ(read.GetLayerName(), L"Beams");
}

TEST(TriangleTest, AreaAnglesAndNormals) {
    EXPECT_NEAR(Triangle(Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 4, 0)).GetArea(), 6, 1e-12);
    const Triangle equilateral(Pt(0, 0, 0), Pt(1, 0, 0), Pt(0.5, std::sqrt(0.75), 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(equilateral.GetAngle(i), pi / 3, 1e-9);
    EXPECT_EQ(equilateral.GetAngle(3), 0);
    const Triangle degenerate(Pt(0, 0, 0), Pt(0, 0, 0), Pt(0, 0, 0));
    EXPECT_EQ(degenerate.GetAngle(0), 0);

    // Each normal is the normalised cross product (v1 - v0) x (v2 - v0).
    const struct {
        Triangle t;
        double x, y, z;
    } cases[] = {
        {Triangle(Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0)), 0, 0, 1},
        {Triangle(Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, -1, 0)), 0, 0, -1},
        {Triangle(Pt(0, 0, 0), Pt(0, 0, 1), Pt(1, 0, 0)), 0, 1, 0},
        {Triangle(Pt(1, 1, 1), Pt(2, 1, 1), Pt(1, 1, 2)), 0, -1, 0},
    };
    for (const auto& c : cases) {
        const Pt n = c.t.GetNormal();
        EXPECT_NEAR(n.x, c.x, 1e-9);
        EXPECT_NEAR(n.y, c.y, 1e-9);
        EXPECT_NEAR(n.z, c.z, 1e-9);
    }
}

TEST(RCSTest, TransformsAndRecord) {
    RCS rcs;
    rcs.Set(Pt(10, 0, 0), 0, 0, 0);
    const Pt moved = rcs.ToGlobal(Pt(1, 2, 3));
    EXPECT_NEAR(moved.x, 11, 1e-12);
    EXPECT_NEAR(moved.y, 2, 1e-12);
    EXPECT_NEAR(moved.z, 3, 1e-12);
    rcs.Set(Pt(0, 0, 0), 0, 0, pi / 2);
    const Pt turned = rcs.ToGlobal(Pt(1, 0, 0));
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);

    std::wostringstream out;
    out << std::fixed << std::setprecision(6);
    rcs.Write(out);
    EXPECT_EQ(out.str(), L"null  0.000000  0.000000  0.000000  0.000000  1.570796\r\n");
    RCS read;
    read.name = L"x";
    std::wstringstream in(out.str());
    read.Read(in);
    EXPECT_EQ(read.name, L"");
    EXPECT_NEAR(read.angle3, 1.570796, 1e-12);
    EXPECT_NEAR(read.GetTransform()[1][0], std::sin(1.570796), 1e-12);
}

} // namespace
