// The drawing of a frame element: the line shortened at released ends with the release symbols, the
// underline, the label, the springs of an elastic foundation and the displaced shape. Element (0, 0) to
// (2, 0) lies at device (500, 400) to (564, 400); the hinge size 2 mm spans 6.4 device units at 1:100, so the
// line ends 0.95 h = 6 units inside each node.
#include "tests/graphics/StructureTestSupport.h"

#include "core/Globals.h"
#include "graphics/DrawBeam.h"
#include "graphics/ResultDisplayState.h"
#include "model/FrameModel.h"

namespace {

class BeamDrawTest : public StructureTest {
protected:
    VexaBeam* Element(double x2 = 2, double z2 = 0) {
        AddNode(0, 0);
        AddNode(x2, z2);
        VexaBeam* beam = AddBeam(L"N01", L"N02");
        Rebuild();
        return beam;
    }
    DrawBeam* Symbol() { return Find<DrawBeam>(L"FE01"); }
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> texts;
        for (const gfx::RecordedCall& call : dc.CallsNamed("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
    bool HasDashedLine(gfx::Point a, gfx::Point b) {
        for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
            if (call.state.pen.GetStyle() == gfx::PS_DASH && call.points[0] == a && call.points[1] == b)
                return true;
        return false;
    }
};

TEST_F(BeamDrawTest, ReleasedEndsLeaveAGapWithTheirSymbol) {
    struct Case {
        const char* what;
        double N1, Q1, M1;
        std::vector<std::pair<gfx::Point, gfx::Point>> startLines;
        bool hinge;
    } cases[] = {
        {"connected", 1, 1, 1, {{{500, 400}, {506, 400}}}, false},
        // A circle of 0.8 h about PA + 0.55 h d, nothing else in the gap.
        {"moment released", 1, 1, 0, {}, true},
        {"partial fixity is drawn as released", 1, 1, 0.5, {}, true},
        // From K1 back to U = PA + 0.5 h d = 503, and a bar of h across at U.
        {"shear released", 1, 0, 1, {{{506, 400}, {503, 400}}, {{503, 397}, {503, 403}}}, false},
        // A stub of 0.6 h from the node and an open bracket 0.4 h either side of K1, 0.7 h long.
        {"axial force released",
         0,
         1,
         1,
         {{{500, 400}, {503, 400}},
          {{502, 398}, {506, 398}},
          {{506, 398}, {506, 402}},
          {{506, 402}, {502, 402}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        VexaBeam* beam = Element();
        beam->N1 = c.N1;
        beam->Q1 = c.Q1;
        beam->M1 = c.M1;
        Symbol()->Draw(*view, dc);
        EXPECT_TRUE(HasLine(dc, {506, 400}, {558, 400}));
        EXPECT_TRUE(HasLine(dc, {564, 400}, {558, 400})); // the connected end closes its gap
        for (const auto& [a, b] : c.startLines)
            EXPECT_TRUE(HasLine(dc, a, b)) << a.x << "," << a.y << " " << b.x << "," << b.y;
        const bool connected = c.N1 == 1 && c.Q1 == 1 && c.M1 == 1;
        EXPECT_EQ(HasLine(dc, {500, 400}, {506, 400}), connected);
        const std::vector<gfx::RecordedCall> ellipses = dc.CallsNamed("Ellipse");
        // The two node dots (pen width 1: half-size 0), and the hinge.
        ASSERT_EQ(ellipses.size(), c.hinge ? 3u : 2u);
        EXPECT_EQ(ellipses[0].rect, (gfx::Rect{500, 400, 500, 400}));
        if (c.hinge) {
            EXPECT_EQ(ellipses[2].rect, (gfx::Rect{501, 398, 505, 402}));
            EXPECT_EQ(ellipses[2].state.brush.GetColour(), view->background); // an open circle
        }
    }
}

TEST_F(BeamDrawTest, EndMomentHingeSitsInsideTheEndNode) {
    Element()->M2 = 0;
    Symbol()->Draw(*view, dc);
    const std::vector<gfx::RecordedCall> ellipses = dc.CallsNamed("Ellipse");
    ASSERT_EQ(ellipses.size(), 3u);
    EXPECT_EQ(ellipses[2].rect, (gfx::Rect{559, 398, 563, 402}));
    EXPECT_TRUE(HasLine(dc, {500, 400}, {506, 400}));
    EXPECT_FALSE(HasLine(dc, {564, 400}, {558, 400}));
}

TEST_F(BeamDrawTest, UnderlineBelowTheElementButNeverUnderATruss) {
    struct Case {
        bool underlined, truss, tensionOnly;
        bool expected;
    } cases[] = {{true, false, false, true},
                 {true, true, false, false},
                 {true, false, true, false},
                 {false, false, false, false}};
    for (const Case& c : cases) {
        NewModel();
        VexaBeam* beam = Element();
        beam->SetTruss(c.truss);
        beam->SetTensionOnly(c.tensionOnly);
        StructureDrawSettings::ElementsUnderlined = c.underlined;
        Symbol()->Draw(*view, dc);
        // Pen width 1, so the offset is its minimum 2, down the page.
        EXPECT_EQ(HasDashedLine({506, 402}, {558, 402}), c.expected);
    }
}

TEST_F(BeamDrawTest, LabelNamesElementMaterialAndSection) {
    struct Case {
        bool elements, materials, sections, sectionExists;
        std::vector<std::wstring> texts;
    } cases[] = {
        {true, false, false, true, {L"FE01 "}},
        {true, false, true, true, {L"FE01,SE G1 "}},
        {true, true, true, true, {L"FE01,S235 ,SE G1 "}},
        {false, true, false, true, {L"S235  "}},
        {true, false, true, false, {}}, // no section: no label
        {false, false, false, true, {}},
    };
    StructureDrawSettings::AnnotateNodeNames = false;
    for (const Case& c : cases) {
        NewModel();
        VexaBeam* beam = Element();
        if (!c.sectionExists)
            beam->SetSection(L"SE", L"missing");
        StructureDrawSettings::AnnotateElementNames = c.elements;
        StructureDrawSettings::AnnotateMaterials = c.materials;
        StructureDrawSettings::AnnotateSections = c.sections;
        Symbol()->Draw(*view, dc);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_TRUE(HasLine(dc, {506, 400}, {558, 400}));
    }
}

TEST_F(BeamDrawTest, LabelLiesAlongTheElementAtItsMiddle) {
    Element(2, 2);
    Symbol()->Draw(*view, dc);
    const DrawTxt& label = Symbol()->GetLabel();
    EXPECT_NEAR(label.angle, 45.0, 1e-6);
    EXPECT_EQ(label.insertionPoint.x, 1.0);
    EXPECT_EQ(label.insertionPoint.y, 1.0);
    EXPECT_EQ(label.verticalAlignment, 0);
    EXPECT_EQ(label.horizontalAlignment, 1);
}

TEST_F(BeamDrawTest, FoundationSpringsThinOutAtSmallScales) {
    struct Case {
        double printScale;
        std::vector<int> springX; // device x of each spring's top
    } cases[] = {
        // 1:100, f = 1, w = 0.1: n = 10 / 2 / 2 = 2, three springs at 0, 0.5 and 1 m.
        {100, {500, 516, 532}},
        // 1:10, f = 0.1: all 10 segments, eleven springs every 0.1 m (3.2 units, rounded by the view).
        {10, {500, 503, 506, 510, 513, 516, 519, 522, 526, 529, 532}},
    };
    Globals.GraficsPlaces = 10;
    for (const Case& c : cases) {
        NewModel();
        doc->pageSettings.SetScale(c.printScale);
        Element(1, 0)->SetFoundationModulus(500);
        Symbol()->Draw(*view, dc);
        std::vector<int> tops;
        for (const gfx::RecordedCall& call : dc.CallsNamed("Polyline"))
            if (call.points.size() == 9 && call.points[0].y == 400)
                tops.push_back(call.points[0].x);
        EXPECT_EQ(tops, c.springX);
    }
}

TEST_F(BeamDrawTest, DisplacedShapeOfTheShownResultRow) {
    VexaBeam* beam = Element();
    ASSERT_EQ(Model().GetLoadCaseCount(), 1); // a new model's LC01
    auto combination = std::make_unique<LoadCombination>();
    combination->Name = L"CO1";
    combination->Add(L"LC01", 1.35);
    Model().AddLoadCombination(std::move(combination));
    auto tile = std::make_unique<TiledVexaBeam>();
    tile->Length = 2;
    beam->Tiles.Add(tile.release());
    // Rows: LC01, Min, Max, CO1; columns: start, end of the one tile.
    beam->ResultGlobalX.Resize(4, 2);
    beam->ResultGlobalZ.Resize(4, 2);
    beam->ResultGlobalZ[0][0] = 0.1;
    beam->ResultGlobalZ[0][1] = 0.1;
    beam->ResultGlobalZ[3][0] = 0.01;
    beam->ResultGlobalZ[3][1] = 0.02;
    ResultDisplayState::ShowDisplacedShape = true;
    StructureDrawSettings::DeflectionScale = 50;
    struct Case {
        int shown;
        bool drawn;
        gfx::Point from, to;
    } cases[] = {
        // Load case row 0: both ends lifted by 0.1 x 50 = 5 m = 160 units.
        {0, true, {500, 240}, {564, 240}},
        // The combination is row 1 + 2 = 3: lifted by 0.5 and 1 m.
        {1, true, {500, 384}, {564, 368}},
        // "Min" and beyond: no displaced shape.
        {2, false, {}, {}},
        {4, false, {}, {}},
    };
    for (const Case& c : cases) {
        dc.Clear();
        ResultDisplayState::ShownResultIndex = c.shown;
        Symbol()->Draw(*view, dc);
        std::vector<gfx::RecordedCall> blue;
        for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
            if (call.state.pen.GetColour() == gfx::RGB(0, 0, 255))
                blue.push_back(call);
        ASSERT_EQ(blue.size(), c.drawn ? 1u : 0u) << c.shown;
        if (c.drawn) {
            EXPECT_EQ(blue[0].points[0], c.from);
            EXPECT_EQ(blue[0].points[1], c.to);
        }
    }
}

TEST_F(BeamDrawTest, SelectedElementShowsGripsAtItsNodes) {
    Element();
    Symbol()->selected = true;
    Symbol()->Draw(*view, dc);
    // The label, selected with its element, adds its own grip.
    auto gripAt = [&](double x) {
        return std::any_of(view->grips.begin(), view->grips.end(),
                           [x](const Pt& p) { return p.x == x && p.y == 0; });
    };
    EXPECT_TRUE(gripAt(0));
    EXPECT_TRUE(gripAt(2));
}

} // namespace
