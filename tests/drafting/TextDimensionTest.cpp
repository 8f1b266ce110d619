// DrawTxt and DrawLinearDimension: line breaks, drawing and the text box, the record with its line limit, and
// the dimension's definition points, measured text, orientations, end marks, explode and record. Expected
// values are worked out by hand (device units: 32 pixels per metre, 3200 units per metre of paper at 1:100).
#include "DraftingFixtures.h"

#include "drafting/DraftingSettings.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawTxt.h"

#include <gtest/gtest.h>

#include "core/TextStream.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <numbers>
#include <typeinfo>

namespace {

using std::numbers::pi;

void ExpectPt(const Pt& actual, double x, double y, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

class TextTest : public ::testing::Test, public DraftingTest {};

TEST_F(TextTest, EscapesCutTheTextIntoLines) {
    const struct {
        const wchar_t* text;
        std::vector<std::wstring> lines;
    } cases[] = {
        {L"A\\nB", {L"A", L"B"}}, {L"AB\\n", {L"AB"}},    {L"A\\n\\nB", {L"A", L"", L"B"}},
        {L"\\nAB", {L"", L"AB"}}, {L"plain", {L"plain"}},
    };
    for (const auto& c : cases) {
        DrawTxt text(&doc, Pt(0, 0, 0), c.text);
        EXPECT_EQ(text.GetLines(), c.lines) << c.text;
    }
    EXPECT_EQ(EscapeLineBreaks(L"A\r\nB"), L"A\\nB");
    EXPECT_EQ(UnescapeLineBreaks(L"A\\nB"), L"A\r\nB");
}

TEST_F(TextTest, SecondLineStandsOneStepLower) {
    // Step = 1.5 x 0.0025 m x 3200 units per metre = 12 units along the downward normal of a level text.
    DrawTxt text(&doc, Pt(1, 1, 0), L"A\\nB");
    text.horizontalAlignment = 1;
    text.Draw(view, dc);
    const auto outs = dc.CallsNamed("TextOut");
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].text, L"A");
    EXPECT_EQ(outs[1].text, L"B");
    EXPECT_EQ(outs[1].points[0].x, outs[0].points[0].x);
    EXPECT_EQ(outs[1].points[0].y - outs[0].points[0].y, 12);
    EXPECT_EQ(outs[0].state.textAlign, gfx::TA_BOTTOM | gfx::TA_CENTER);
    EXPECT_EQ(outs[0].state.bkMode, gfx::TRANSPARENT);
    EXPECT_EQ(dc.GetTextAlign(), gfx::TA_LEFT | gfx::TA_TOP); // restored
}

TEST_F(TextTest, RotatedTextLeavesTheStyleAsItWas) {
    DrawTxt text(&doc, Pt(0, 0, 0), L"Turned");
    text.angle = 90;
    text.Draw(view, dc);
    const auto outs = dc.CallsNamed("TextOut");
    ASSERT_EQ(outs.size(), 1u);
    EXPECT_EQ(outs[0].state.font.GetLogFont().escapement, 900);
    EXPECT_EQ(doc.textStyles[0].angle, 0);
    EXPECT_EQ(doc.textStyles[0].GetFont()->GetLogFont().escapement, 0);
    text.CreateSelectionRegion(view, 1);
    EXPECT_EQ(doc.textStyles[0].angle, 0);
}

TEST_F(TextTest, TinyTextIsDrawnAsStrokes) {
    view.zoom = 0.5; // the font comes out below 5 units
    DrawTxt text(&doc, Pt(0, 0, 0), L"A\\nB");
    text.Draw(view, dc);
    EXPECT_TRUE(dc.CallsNamed("TextOut").empty());
    auto strokes = dc.CallsNamed("LineTo");
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].state.pen.GetStyle(), gfx::PS_DASHDOT);
    text.selected = true;
    dc.Clear();
    text.Draw(view, dc);
    strokes = dc.CallsNamed("LineTo");
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].state.pen.GetStyle(), gfx::PS_DOT);
    EXPECT_EQ(strokes[0].state.pen.GetColour(), gfx::RGB(255, 0, 0));
}

TEST_F(TextTest, BoxLiesAboveBelowOrAroundThePoint) {
    // Measure the line as the view's window context does, with the style's font.
    gfx::RecordingDC probe;
    doc.textStyles[0].CreateFont(view, probe);
    probe.SelectFont(*doc.textStyles[0].GetFont());
    const gfx::Size size = probe.GetTextExtent(L"WIDE TEXT");
    const gfx::Point r0 = view.WorldToScreen(Pt(0, 0, 0));
    const int x = r0.x + size.cx / 2;
    const struct {
        int alignment;
        int aboveY, belowY;
        bool above, below;
    } cases[] = {
        {0, r0.y - size.cy / 2, r0.y + size.cy / 2, false, true},
        {2, r0.y - size.cy / 2, r0.y + size.cy / 2, true, false},
        {3, r0.y - size.cy / 2, r0.y + size.cy / 2, true, false},
    };
    for (const auto& c : cases) {
        DrawTxt text(&doc, Pt(0, 0, 0), L"WIDE TEXT");
        text.verticalAlignment = c.alignment;
        auto region = text.CreateSelectionRegion(view, 1);
        EXPECT_EQ(Hits(region.get(), x, c.aboveY), c.above) << c.alignment;
        EXPECT_EQ(Hits(region.get(), x, c.belowY), c.below) << c.alignment;
    }
    DrawTxt centred(&doc, Pt(0, 0, 0), L"WIDE TEXT");
    centred.verticalAlignment = 1;
    auto region = centred.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(region.get(), x, r0.y + size.cy / 3));
    EXPECT_TRUE(Hits(region.get(), x, r0.y - size.cy / 3));
    DrawTxt loose(nullptr, Pt(0, 0, 0), L"x");
    EXPECT_EQ(loose.CreateSelectionRegion(view, 1), nullptr);
    EXPECT_TRUE(loose.GetInvalidateRect(view).IsEmpty());
}

TEST_F(TextTest, TransformsMoveOnlyThePointExceptRotation) {
    DrawTxt text(&doc, Pt(1, 0, 0), L"T");
    text.angle = 30;
    text.Mirror(Pt(0, 0, 0), Pt(0, 1, 0));
    ExpectPt(text.insertionPoint, -1, 0);
    EXPECT_EQ(text.angle, 30);
    text.Reflect(Pt(0, 0, 0));
    ExpectPt(text.insertionPoint, 1, 0);
    EXPECT_EQ(text.angle, 30);
    text.Rotate(Pt(1, 0, 0), pi / 2);
    ExpectPt(text.insertionPoint, 1, 0);
    EXPECT_NEAR(text.angle, -60, 1e-6);
}

TEST_F(TextTest, RecordRoundTripAndVersionOneOhOne) {
    DrawTxt text(&doc, Pt(1, 2, 0), L"A\\nB c");
    text.angle = 30;
    text.SetTextStyleName(L"TextStyle");
    const std::wstring record = WriteRecord(text);
    EXPECT_EQ(record, L"1.000000  2.000000  TextStyle  Layer1  0 30.000000\r\nA\\nB c\r\n");
    DrawTxt read(&doc);
    std::wstringstream in(record + L"next");
    read.Read(in);
    EXPECT_TRUE(in);
    EXPECT_EQ(read.text, L"A\\nB c");
    EXPECT_EQ(read.angle, 30);
    ExpectPt(read.insertionPoint, 1, 2);
    std::wstring rest;
    in >> rest;
    EXPECT_EQ(rest, L"next");

    FileVersionScope version(1.01);
    doc.currentLayer = L"Beams";
    doc.currentAttribute = 2;
    DrawTxt old(&doc);
    old.angle = 45;
    std::wstringstream oldIn(L"3  4\r\nHello world\r\n");
    old.Read(oldIn);
    EXPECT_EQ(old.text, L"Hello world");
    EXPECT_EQ(old.GetLayerName(), L"Beams");
    EXPECT_EQ(old.attributeIndex, 2);
    EXPECT_EQ(old.GetTextStyleName(), L"TextStyle");
    EXPECT_EQ(old.angle, 0);
}

TEST_F(TextTest, LongTextsStayWithinTheLineTheReaderTakes) {
    // The reader takes 510 units including the CR: 509 units of text fit, and the following record still
    // reads.
    const struct {
        std::wstring text;
        std::size_t kept; // characters that read back
    } cases[] = {
        {std::wstring(509, L'x'), 509},
        {std::wstring(600, L'y'), 509},
        {std::wstring(508, L'z') + L"\U0001F600", 508}, // the last character needs two units and does not fit
    };
    for (const auto& c : cases) {
        DrawTxt text(&doc, Pt(0, 0, 0), c.text);
        std::wstringstream in(WriteRecord(text) + L"7");
        DrawTxt read(&doc);
        read.Read(in);
        ASSERT_TRUE(in) << c.text.size();
        EXPECT_EQ(read.text, c.text.substr(0, c.kept));
        int next = 0;
        in >> next;
        EXPECT_EQ(next, 7);
    }
    DrawTxt broken(&doc, Pt(0, 0, 0), L"one\r\ntwo");
    EXPECT_EQ(WriteRecord(broken), L"0.000000  0.000000  TextStyle  Layer1  0 0.000000\r\none\\ntwo\r\n");
}

TEST_F(TextTest, EditSheetTurnsLineBreaksIntoEscapes) {
    DrawTxt text(&doc, Pt(1, 1, 0), L"A\\nB");
    view.editSheet = [](EditSheet& sheet) {
        EXPECT_EQ(sheet.text->text, L"A\r\nB");
        sheet.text->text = L"C\r\nD";
        sheet.textProp->textStyleName = L"Missing";
        return true;
    };
    text.EditProperties(view);
    EXPECT_EQ(text.text, L"C\\nD");
    EXPECT_EQ(text.GetTextStyleName(), L"TextStyle");
}

class DimensionTest : public ::testing::Test, public DraftingTest {
protected:
    DrawLinearDimension Make(int orientation, Pt first, Pt second, Pt through, double rotation = 0) {
        DrawLinearDimension d(&doc);
        d.orientation = orientation;
        d.SetFirstPoint(first);
        d.SetSecondPoint(second);
        d.rotationAngle = rotation;
        d.SetDimensionLinePosition(through);
        d.ResetTextPosition();
        return d;
    }
};

TEST_F(DimensionTest, HorizontalDimensionPointsAndText) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 1, 0), Pt(1, 2, 0));
    ExpectPt(d.GetLineStart(), 0, 2);
    ExpectPt(d.GetLineEnd(), 3, 2);
    EXPECT_EQ(d.GetMeasuredLength(), 3);
    ExpectPt(d.GetTextPosition(), 1.5, 2);
    EXPECT_EQ(d.GetDisplayText(), L"3.00");
}

TEST_F(DimensionTest, VerticalPointsAreSortedUpward) {
    DrawLinearDimension d = Make(1, Pt(0, 5, 0), Pt(1, 1, 0), Pt(-1, 0, 0));
    ExpectPt(d.GetFirstPoint(), 1, 1);
    ExpectPt(d.GetSecondPoint(), 0, 5);
    ExpectPt(d.GetLineStart(), -1, 1);
    ExpectPt(d.GetLineEnd(), -1, 5);
    EXPECT_EQ(d.GetMeasuredLength(), 4);
    ExpectPt(d.GetTextPosition(), -1, 3, 1e-9);
}

TEST_F(DimensionTest, AlignedDimensionOnTheRightOffsetsTowardMinusX) {
    // From (0, 0) down to (0, -2) through (-1, -1): the line is x = -1, on the right of the direction.
    DrawLinearDimension d = Make(2, Pt(0, 0, 0), Pt(0, -2, 0), Pt(-1, -1, 0));
    ExpectPt(d.GetLineStart(), -1, 0, 1e-9);
    ExpectPt(d.GetLineEnd(), -1, -2, 1e-9);
    d.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_GE(lines.size(), 3u);
    // The first extension line starts 16 units (0.005 m) from the origin toward -x and ends 4 units
    // (0.0015 m = 4.8, truncated) beyond the dimension line at x = 468.
    EXPECT_EQ(lines[0].points[0], (gfx::Point{484, 400}));
    EXPECT_EQ(lines[0].points[1], (gfx::Point{464, 400}));
}

TEST_F(DimensionTest, RotatedDimensionMeasuresTheProjection) {
    // (0, 0) to (4, 3) measured along 0 degrees is 4, along 90 degrees 3.
    DrawLinearDimension level = Make(3, Pt(0, 0, 0), Pt(4, 3, 0), Pt(0, 5, 0), 0);
    EXPECT_NEAR(level.GetMeasuredLength(), 4, 1e-9);
    ExpectPt(level.GetLineStart(), 0, 5, 1e-9);
    ExpectPt(level.GetLineEnd(), 4, 5, 1e-9);
    ExpectPt(level.GetTextPosition(), 2, 5, 1e-9);

    DrawLinearDimension upright = Make(3, Pt(0, 0, 0), Pt(4, 3, 0), Pt(-2, 0, 0), 90);
    EXPECT_NEAR(upright.GetMeasuredLength(), 3, 1e-8);
    ExpectPt(upright.GetLineStart(), -2, 0, 1e-8);
    ExpectPt(upright.GetLineEnd(), -2, 3, 1e-8);
    ExpectPt(upright.GetTextPosition(), -2, 1.5, 1e-8);
    upright.Draw(view, dc);
    // The dimension line runs up x = -2 (device 436) from y = 0 (400) to y = 3 (304), 4 units on beyond both.
    bool found = false;
    for (const auto& call : dc.CallsNamed("LineTo"))
        found = found || (call.points[0] == gfx::Point{436, 404} && call.points[1] == gfx::Point{436, 300});
    EXPECT_TRUE(found);
    const auto texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"3.00");
    EXPECT_EQ(texts[0].state.font.GetLogFont().escapement, 900);
}

TEST_F(DimensionTest, TransformsMakeItAlignedExceptMoveAndScale) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 0, 0), Pt(1, 1, 0));
    DrawLinearDimension moved = d;
    moved.Move(Pt(1, 1, 0));
    moved.Scale(Pt(0, 0, 0), 2);
    EXPECT_EQ(moved.orientation, 0);
    ExpectPt(moved.GetFirstPoint(), 2, 2);
    for (int kind = 0; kind < 3; ++kind) {
        DrawLinearDimension t = d;
        if (kind == 0)
            t.Rotate(Pt(0, 0, 0), 0.3);
        else if (kind == 1)
            t.Mirror(Pt(0, 0, 0), Pt(1, 1, 0));
        else
            t.Reflect(Pt(0, 0, 0));
        EXPECT_EQ(t.orientation, 2) << kind;
    }
    d.SetText(L"see detail");
    d.rotationAngle = 12;
    auto clone = d.Clone(Pt(0, 0, 0));
    auto* c = static_cast<DrawLinearDimension*>(clone.get());
    EXPECT_EQ(c->GetOverrideText(), L"see_detail");
    EXPECT_EQ(c->rotationAngle, 12);
    EXPECT_EQ(c->orientation, 0);
}

TEST_F(DimensionTest, MetreSwitchFormats) {
    const struct {
        double length;
        bool metres;
        const wchar_t* shown;
    } cases[] = {{0.25, true, L"25"},     {0.255, true, L"25.5"},  {1.5, true, L"1.50"},
                 {1.505, true, L"1.505"}, {0.255, false, L"0.26"}, {2.5, true, L"2.50"}};
    for (const auto& c : cases) {
        doc.dimensionStyles[0].AutoUnit = c.metres;
        DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(c.length, 0, 0), Pt(0, 1, 0));
        EXPECT_EQ(d.GetDisplayText(), c.shown) << c.length;
    }
    doc.dimensionStyles.clear();
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0));
    EXPECT_EQ(d.GetDisplayText(), L"");
}

TEST_F(DimensionTest, RecordRoundTripAndOlderVersions) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 1, 0), Pt(1, 2, 0));
    d.SetTextStyleName(L"TextStyle");
    d.SetDimensionStyleName(L"DimStyle");
    const std::wstring record = WriteRecord(d);
    EXPECT_EQ(record, L"0  0.000000  0.000000  3.000000  1.000000  0.000000  2.000000  1.500000  2.000000  "
                      L"TextStyle  DimStyle  Layer1  0\r\n\r\n");
    DrawLinearDimension read(&doc);
    std::wstringstream in(record);
    read.Read(in);
    ExpectPt(read.GetLineEnd(), 3, 2);
    ExpectPt(read.GetTextPosition(), 1.5, 2);
    EXPECT_EQ(read.GetOverrideText(), L"");

    DrawLinearDimension rotated = Make(3, Pt(0, 0, 0), Pt(4, 3, 0), Pt(-2, 0, 0), 90);
    rotated.SetText(L"three");
    std::wstringstream rotatedIn(WriteRecord(rotated));
    DrawLinearDimension rotatedRead(&doc);
    rotatedRead.Read(rotatedIn);
    EXPECT_EQ(rotatedRead.rotationAngle, 90);
    ExpectPt(rotatedRead.GetLineEnd(), -2, 3, 1e-6);
    EXPECT_EQ(rotatedRead.GetOverrideText(), L"three");

    std::wstringstream nullIn(L"0  0  0  3  1  0  2  1.5  2  TextStyle  DimStyle  Layer1  0\r\nnull\r\n");
    DrawLinearDimension nullRead(&doc);
    nullRead.SetText(L"x");
    nullRead.Read(nullIn);
    EXPECT_EQ(nullRead.GetOverrideText(), L"");

    FileVersionScope version(1.2);
    std::wstringstream oldIn(L"0  0  0  3  1  0  2  1.5  2  Old_text  TextStyle  DimStyle  Beams  1\r\n9");
    DrawLinearDimension old(&doc);
    old.Read(oldIn);
    EXPECT_EQ(old.GetOverrideText(), L"Old_text");
    EXPECT_EQ(old.GetLayerName(), L"Beams");
    EXPECT_EQ(old.attributeIndex, 1);
    int next = 0;
    oldIn >> next;
    EXPECT_EQ(next, 9);
}

TEST_F(DimensionTest, ExplodeGivesThreeLinesAndAText) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 1, 0), Pt(1, 2, 0));
    d.attributeIndex = 1;
    EXPECT_TRUE(d.Explode());
    ASSERT_EQ(doc.objects.size(), 4u);
    auto* dimLine = dynamic_cast<DrawLine*>(doc.objects[0].get());
    ASSERT_NE(dimLine, nullptr);
    ExpectPt(dimLine->startPoint, 0, 2);
    ExpectPt(dimLine->endPoint, 3, 2);
    ExpectPt(static_cast<DrawLine*>(doc.objects[2].get())->endPoint, 3, 1);
    auto* text = dynamic_cast<DrawTxt*>(doc.objects[3].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, L"3.00");
    ExpectPt(text->insertionPoint, 1.5, 2);
    EXPECT_EQ(text->horizontalAlignment, 0);
    EXPECT_EQ(text->attributeIndex, 1);
}

TEST_F(DimensionTest, HorizontalDrawingWithObliqueTicks) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 1, 0), Pt(1, 2, 0));
    d.Draw(view, dc);
    const auto lines = dc.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 5u); // two extension lines, the dimension line, two ticks
    // Rising from (500, 400): offset 16 units up, ending 4 units beyond the line at y = 336.
    EXPECT_EQ(lines[0].points[0], (gfx::Point{500, 384}));
    EXPECT_EQ(lines[0].points[1], (gfx::Point{500, 332}));
    EXPECT_EQ(lines[2].points[0], (gfx::Point{496, 336}));
    EXPECT_EQ(lines[2].points[1], (gfx::Point{600, 336}));
    // Tick of 0.002 m = 6.4 units: kx = 0.35355 x 6.4 = 2.26: from (S.x + 2, S.y - 2) to (S.x - 2, S.y + 2).
    EXPECT_EQ(lines[3].points[0], (gfx::Point{502, 334}));
    EXPECT_EQ(lines[3].points[1], (gfx::Point{498, 338}));
    const auto texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"3.00");
    EXPECT_EQ(texts[0].state.textAlign, gfx::TA_BOTTOM | gfx::TA_CENTER);
    EXPECT_LT(texts[0].points[0].y, 336); // raised above the line
}

TEST_F(DimensionTest, EndMarkKinds) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 1, 0));
    doc.dimensionStyles[0].TickType = 4;
    d.Draw(view, dc);
    EXPECT_EQ(dc.CallsNamed("Polygon").size(), 2u);
    EXPECT_EQ(doc.attributes[0].Thickness, 1); // restored after the arrowheads
    EXPECT_EQ(dc.CallsNamed("LineTo").size(), 3u + 6u);

    view.arcs.clear();
    doc.dimensionStyles[0].TickType = 5;
    d.Draw(view, dc);
    ASSERT_EQ(view.arcs.size(), 2u);
    EXPECT_EQ(view.arcs[0].vertices, 16);
    EXPECT_EQ(view.GetArcVertices(), 64);

    view.arcs.clear();
    doc.dimensionStyles[0].TickType = 2;
    d.Draw(view, dc);
    ASSERT_EQ(view.arcs.size(), 2u);
    EXPECT_EQ(view.arcs[0].start, 0);
    EXPECT_EQ(view.arcs[0].end, 360);

    dc.Clear();
    doc.dimensionStyles[0].TickType = 6;
    d.Draw(view, dc);
    EXPECT_EQ(dc.CallsNamed("LineTo").size(), 3u + 4u);
    dc.Clear();
    doc.dimensionStyles[0].TickType = 0;
    d.Draw(view, dc);
    EXPECT_EQ(dc.CallsNamed("LineTo").size(), 3u);
}

TEST_F(DimensionTest, TextPositionOneHangsTheTextBelowTheLine) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 1, 0));
    doc.dimensionStyles[0].TxtPos = 1;
    d.Draw(view, dc);
    const auto texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].state.textAlign, gfx::TA_TOP | gfx::TA_CENTER);
    EXPECT_GT(texts[0].points[0].y, 368); // below the line at device y 368
}

TEST_F(DimensionTest, NotDrawnForEqualPointsOrWithoutStyle) {
    DrawLinearDimension same = Make(0, Pt(1, 1, 0), Pt(1, 1, 0), Pt(0, 2, 0));
    same.Draw(view, dc);
    EXPECT_TRUE(dc.Calls().empty());
    doc.dimensionStyles.clear();
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 1, 0));
    d.Draw(view, dc);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(DimensionTest, RegionIsTheLineBandAndTheLastDrawnText) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 1, 0));
    const gfx::Point mid = view.WorldToScreen(Pt(1.5, 1, 0));
    auto before = d.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(before.get(), mid.x, mid.y));
    EXPECT_FALSE(Hits(before.get(), 0, 0));
    EXPECT_FALSE(Hits(before.get(), mid.x, mid.y - 20));
    d.Draw(view, dc);
    auto after = d.CreateSelectionRegion(view, 1);
    EXPECT_TRUE(Hits(after.get(), mid.x, mid.y - 10)); // inside the text box above the line
}

TEST_F(DimensionTest, SnapsOnKeyPointsAndLines) {
    DrawLinearDimension d = Make(0, Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 1, 0));
    ExpectPt(d.SnapMidpoint(Pt(1.5, 1.25, 0)), 1.5, 1);
    ExpectPt(d.SnapEndpoint(Pt(3.25, 1, 0)), 3, 1);
    ExpectPt(d.SnapNearest(Pt(3.25, 1, 0)), 3.25, 1);
    ExpectPt(d.SnapNearestOnLines(Pt(2, 1.25, 0), Pt(2, 1.25, 0)), 2, 1);
    ExpectPt(d.SnapNearestOnLines(Pt(3.25, 0.5, 0), Pt(3.25, 0.5, 0)), 3, 0.5);
    ExpectPt(d.SnapInsertionPoint(Pt(1.5, 1.5, 0)), 1.5, 1);
}

} // namespace

namespace {

class Utf16FileTest : public ::testing::Test, public DraftingTest {};

TEST_F(Utf16FileTest, TextAndDimensionRecordsReadBackFromAFile) {
    const std::wstring path =
        (std::filesystem::temp_directory_path() / "drafting_records_test.vmd").wstring();
    DrawTxt text(&doc, Pt(1, 2, 0), std::wstring(508, L'a') + L"\U0001F600");
    DrawLinearDimension d(&doc);
    d.SetFirstPoint(Pt(0, 0, 0));
    d.SetSecondPoint(Pt(2, 0, 0));
    d.SetDimensionLinePosition(Pt(0, 1, 0));
    d.ResetTextPosition();
    d.SetText(L"\U0001F600 ok");
    {
        std::wofstream out;
        ASSERT_TRUE(OpenUtf16File(out, path));
        out << std::fixed << std::setprecision(6);
        text.Write(out);
        d.Write(out);
    }
    std::wifstream in;
    ASSERT_TRUE(OpenUtf16File(in, path));
    DrawTxt readText(&doc);
    readText.Read(in);
    DrawLinearDimension readDim(&doc);
    readDim.Read(in);
    EXPECT_TRUE(in);
    EXPECT_EQ(readText.text, std::wstring(508, L'a'));
    EXPECT_EQ(readDim.GetOverrideText(), L"\U0001F600_ok");
    in.close();
    std::filesystem::remove(std::filesystem::path(path));
}

} // namespace
