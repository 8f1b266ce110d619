// The distributed-load symbol: the trapezoid by the signs of its values, stacking, the projection modes, the
// labels under a combination and in N, the model-side base line at the print scale, the edit sheet and
// deletion. The view: 32 pixels per metre, the origin at device (500, 400), print scale 1:100, so the symbol
// unit (5 mm on paper) spans 16 device units and 0.5 m of the drawing. A 4 m element from the origin along x
// spans device x 500 to 628.
#include "tests/graphics/StructureTestSupport.h"

#include "core/Globals.h"
#include "core/Pi.h"
#include "drafting/DraftingSettings.h"
#include "drafting/EditSheet.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawDistributed.h"
#include "model/FrameModel.h"

#include <cmath>

namespace {

using Points = std::vector<gfx::Point>;

class DistributedLoadTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        DraftingSettings::ValuePrecision = 2;
    }
    void Element(double x, double z) {
        AddNode(0, 0);
        AddNode(x, z);
        AddBeam(L"N01", L"N02");
    }
    // A load over the whole element: across, or along when along is set; mode the projection.
    DistributedLoad* AddLoad(double left, double right, bool along = false, int mode = 0,
                             const std::wstring& loadCase = L"LC01") {
        VexaBeam* beam = Model().FindBeam(L"FE01");
        auto load = std::make_unique<DistributedLoad>();
        load->SetLoadCaseName(loadCase);
        load->distl = beam->GetLength();
        (along ? load->xldleft : load->lleft) = left;
        (along ? load->xldright : load->lright) = right;
        load->Direction = mode;
        return beam->AddDistributedLoad(std::move(load));
    }
    DrawDistributed* Symbol(const std::wstring& name = L"DL01") { return Find<DrawDistributed>(name); }
    DrawDistributed* Drawn(const std::wstring& name = L"DL01") {
        dc.Clear();
        DrawDistributed* symbol = Symbol(name);
        symbol->Draw(*view, dc);
        return symbol;
    }
    Points Outline(const DrawDistributed& symbol) {
        Points points;
        for (const Pt& p : symbol.GetOutline().vertices)
            points.push_back(view->WorldToScreen(p));
        return points;
    }
    // The pen colours of the segments drawn from a to b.
    std::vector<gfx::Colour> PensOf(gfx::Point a, gfx::Point b) {
        std::vector<gfx::Colour> colours;
        for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
            if (call.points[0] == a && call.points[1] == b)
                colours.push_back(call.state.pen.GetColour());
        return colours;
    }
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> texts;
        for (const gfx::RecordedCall& call : dc.CallsNamed("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
    static constexpr gfx::Colour Red = gfx::RGB(255, 0, 0);
};

TEST_F(DistributedLoadTest, TrapezoidBySignsOfItsValues) {
    struct Case {
        const char* what;
        double t, u;
        Points outline;                                          // B0, B1, T1, T0 as far as distinct
        std::vector<std::pair<gfx::Point, gfx::Point>> segments; // among the strokes
        std::vector<std::pair<gfx::Point, gfx::Point>> absent;
        gfx::Point startLabel, endLabel;
    } cases[] = {
        // Uniform: base 5 mm off the element (384), tips 5 mm further (368), heads at the outer corners
        // pointing away, 1 mm long (3.2 cut) and 0.5 mm to either side (1.6 cut); interior ordinates at the
        // fifths (525.6, 551.2, 576.8, 602.4 rounded).
        {"uniform",
         10,
         10,
         {{500, 384}, {628, 384}, {628, 368}, {500, 368}},
         {{{500, 384}, {628, 384}},
          {{628, 384}, {628, 368}},
          {{628, 368}, {500, 368}},
          {{500, 384}, {500, 368}},
          {{629, 371}, {628, 368}},
          {{628, 368}, {627, 371}},
          {{501, 371}, {500, 368}},
          {{526, 384}, {526, 368}},
          {{551, 384}, {551, 368}},
          {{577, 384}, {577, 368}},
          {{602, 384}, {602, 368}}},
         {},
         {500, 368},
         {628, 368}},
        // Wholly negative: the same side, heads at the base corners pointing toward the element.
        {"negative",
         -10,
         -10,
         {{500, 384}, {628, 384}, {628, 368}, {500, 368}},
         {{{629, 381}, {628, 384}},
          {{628, 384}, {627, 381}},
          {{501, 381}, {500, 384}},
          {{526, 384}, {526, 368}}},
         {{{629, 371}, {628, 368}}},
         {500, 368},
         {628, 368}},
        // 10 and -5: the base 2.5 mm further out (376), two triangles meeting at two thirds (585.33), the
        // negative end on the element's side (384); no interior ordinates; the end label at the end base.
        {"change of sign",
         10,
         -5,
         {{500, 376}, {628, 376}, {628, 384}, {500, 360}},
         {{{585, 376}, {500, 376}},
          {{500, 360}, {585, 376}},
          {{585, 376}, {628, 376}},
          {{628, 384}, {585, 376}},
          {{629, 381}, {628, 384}},
          {{501, 363}, {500, 360}}},
         {{{551, 376}, {551, 370}}},
         {500, 360},
         {628, 376}}, // no ordinate at 2/5 (ratio 0.4: 6.4 cut)
        // 0 and 10: a triangle; the repeated start corner leaves the outline, no start head.
        {"triangle",
         0,
         10,
         {{500, 384}, {628, 384}, {628, 368}},
         {{{628, 368}, {500, 384}}, {{629, 371}, {628, 368}}},
         {{{501, 387}, {500, 384}}},
         {500, 384},
         {628, 368}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        Element(4, 0);
        AddLoad(c.t, c.u);
        Rebuild();
        DrawDistributed* symbol = Drawn();
        EXPECT_EQ(Outline(*symbol), c.outline);
        for (const auto& [a, b] : c.segments)
            EXPECT_TRUE(HasLine(dc, a, b)) << a.x << "," << a.y << " - " << b.x << "," << b.y;
        for (const auto& [a, b] : c.absent)
            EXPECT_FALSE(HasLine(dc, a, b)) << a.x << "," << a.y << " - " << b.x << "," << b.y;
        EXPECT_EQ(view->WorldToScreen(symbol->GetStartLabel().insertionPoint), c.startLabel);
        EXPECT_EQ(view->WorldToScreen(symbol->GetEndLabel().insertionPoint), c.endLabel);
        EXPECT_EQ(symbol->GetStartLabel().horizontalAlignment, 0);
        EXPECT_EQ(symbol->GetEndLabel().horizontalAlignment, 2);
        EXPECT_EQ(symbol->GetEndLabel().verticalAlignment, 2);
    }
}

TEST_F(DistributedLoadTest, NegativePartsInRed) {
    Element(4, 0);
    AddLoad(10, -5);
    Rebuild();
    Drawn();
    // The start triangle and its head in the object's colour, the end triangle and its head in red.
    ASSERT_EQ(PensOf({585, 376}, {500, 376}).size(), 1u);
    EXPECT_NE(PensOf({585, 376}, {500, 376})[0], Red);
    EXPECT_EQ(PensOf({585, 376}, {628, 376}), std::vector<gfx::Colour>{Red});
    EXPECT_EQ(PensOf({629, 381}, {628, 384}), std::vector<gfx::Colour>{Red});
    const std::vector<gfx::RecordedCall> texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, L" 10.00 ");
    EXPECT_EQ(texts[1].text, L" -5.00 ");
    EXPECT_EQ(texts[1].state.textColour, gfx::RGB(128, 0, 0));
    EXPECT_NE(texts[0].state.textColour, gfx::RGB(128, 0, 0));
}

TEST_F(DistributedLoadTest, LoadsOfOneCaseStandSideBySide) {
    for (bool stacked : {true, false}) {
        NewModel();
        StructureDrawSettings::OffsetDistributedLoads = stacked;
        Element(4, 0);
        AddLoad(1, 1);
        AddLoad(2, 2);
        AddLoad(3, 3, false, 0, L"LC02");
        AddLoad(4, 4);
        Rebuild();
        // 15 and 30 mm further out with "distr offset"; the other case starts again at 5 mm.
        const double expected[] = {0.005, stacked ? 0.02 : 0.005, 0.005, stacked ? 0.035 : 0.005};
        const wchar_t* names[] = {L"DL01", L"DL02", L"DL03", L"DL04"};
        for (int i = 0; i < 4; ++i) {
            DrawDistributed* symbol = Drawn(names[i]);
            EXPECT_NEAR(symbol->GetStackingOffset(), expected[i], 1e-12) << stacked << " " << i;
            EXPECT_NEAR(symbol->GetMinY(), expected[i] * 100, 1e-9);
        }
    }
}

TEST_F(DistributedLoadTest, ProjectionModes) {
    struct Case {
        const char* what;
        double x, z; // the element's end
        bool along;
        int mode;
        Points outline;
        double labelAngle;
    } cases[] = {
        // Element global on 30 degrees: the base parallel to the element ((3.4641, 2): device (611, 336)),
        // moved vertically; vertical ordinates and level labels.
        {"element global",
         4 * std::cos(Pi13 / 6),
         2,
         false,
         1,
         {{500, 384}, {611, 320}, {611, 304}, {500, 368}},
         0.0},
        // System global across on (0, 0) - (4, 3): over the horizontal projection (4 m) at the higher end's
        // height (3 m: device 304).
        {"system global across", 4, 3, false, 2, {{500, 288}, {628, 288}, {628, 272}, {500, 272}}, 0.0},
        // System global along: over the vertical projection (3 m) left of the leftmost node, horizontal
        // ordinates; the stored +10 acts along global x and is drawn as -10 on the other side of the base.
        {"system global along", 4, 3, true, 2, {{484, 400}, {484, 304}, {468, 304}, {468, 400}}, 90.0},
        // Along in element axes: on the element, like a load across.
        {"element axes along", 4, 0, true, 0, {{500, 384}, {628, 384}, {628, 368}, {500, 368}}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        Element(c.x, c.z);
        AddLoad(10, 10, c.along, c.mode);
        Rebuild();
        DrawDistributed* symbol = Drawn();
        EXPECT_EQ(Outline(*symbol), c.outline);
        EXPECT_NEAR(symbol->GetStartLabel().angle, c.labelAngle, 1e-6);
        EXPECT_EQ(Texts(), (std::vector<std::wstring>{L" 10.00 ", L" 10.00 "}));
    }
    // The heads of the system-global load along point in +x at the base; the colours trade roles, so the
    // stored positive value is drawn in the object's colour.
    NewModel();
    Element(4, 3);
    AddLoad(10, 10, true, 2);
    Rebuild();
    Drawn();
    EXPECT_TRUE(HasLine(dc, {481, 399}, {484, 400}));
    EXPECT_TRUE(HasLine(dc, {484, 400}, {481, 401}));
    for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
        EXPECT_NE(call.state.pen.GetColour(), Red);
    // Along in element axes: two heads on the base line at the thirds (542.67 and 585.33 rounded), pointing
    // to the end node.
    NewModel();
    Element(4, 0);
    AddLoad(10, 10, true, 0);
    Rebuild();
    Drawn();
    EXPECT_TRUE(HasLine(dc, {540, 383}, {543, 384}));
    EXPECT_TRUE(HasLine(dc, {543, 384}, {540, 385}));
    EXPECT_TRUE(HasLine(dc, {582, 383}, {585, 384}));
    EXPECT_FALSE(HasLine(dc, {526, 384}, {526, 368})); // no interior ordinates
}

TEST_F(DistributedLoadTest, LabelsUnderACombinationAndInNewtons) {
    auto lc02 = std::make_unique<LoadCase>();
    lc02->Name = L"LC02";
    Model().AddLoadCase(std::move(lc02));
    auto with = std::make_unique<LoadCombination>();
    with->Name = L"LCB01";
    with->Add(L"LC01", 1.35);
    Model().AddLoadCombination(std::move(with));
    auto without = std::make_unique<LoadCombination>();
    without->Name = L"LCB02";
    without->Add(L"LC02", 1.5);
    Model().AddLoadCombination(std::move(without));
    Element(4, 0);
    AddLoad(10, 10);
    Rebuild();
    struct Case {
        int kind, selected;
        bool kN;
        std::wstring text;
    } cases[] = {
        {0, 2, true, L" 13.50 "},     // LCB01 holds LC01 with 1.35
        {1, 2, true, L" 13.50 "},     // so do its reactions
        {0, 3, true, L" 10.00 "},     // LCB02 holds no LC01
        {5, 2, true, L" 10.00 "},     // moments of LCB01: the plain value
        {0, 0, false, L" 10000.00 "}, // its own load case, in N/m
    };
    for (const Case& c : cases) {
        Model().SetResultKind(c.kind);
        Model().SetSelectedResult(c.selected);
        Globals.kN = c.kN;
        Drawn();
        EXPECT_EQ(Texts(), (std::vector<std::wstring>{c.text, c.text})) << c.kind << " " << c.selected;
    }
}

TEST_F(DistributedLoadTest, BaseLineOfTheModelSideAtThePrintScale) {
    // At 1:50 the symbol unit spans 8 device units, 0.25 m of the drawing: extents, key points and the hit
    // test put the base line where the drawing does.
    doc->pageSettings.SetScale(50);
    Element(4, 0);
    AddLoad(10, 10);
    Rebuild();
    DrawDistributed* symbol = Drawn();
    EXPECT_EQ(Outline(*symbol)[0], (gfx::Point{500, 392}));
    EXPECT_DOUBLE_EQ(symbol->GetMinY(), 0.25);
    EXPECT_DOUBLE_EQ(symbol->GetMaxY(), 0.25);
    EXPECT_DOUBLE_EQ(symbol->GetMaxX(), 4.0);
    EXPECT_NEAR(symbol->DistanceTo(Pt(2, 0.25, 0)), 0.0, 1e-12);
    EXPECT_NEAR(symbol->DistanceTo(Pt(1, 0.45, 0)), 0.2, 1e-12); // across the base line
    EXPECT_NEAR(symbol->DistanceTo(Pt(5, 0.25, 0)), 1.0, 1e-12); // beyond the end: from the end point
    EXPECT_EQ(symbol->GetNearestKeyPoint(Pt(0.5, 0, 0)).y, 0.25);
    EXPECT_EQ(symbol->GetNearestKeyPoint(Pt(0.5, 0, 0)).x, 0.0);
    EXPECT_EQ(symbol->GetNearestKeyPoint(Pt(2, 0, 0)).x, 4.0); // a tie gives the end
    // Rectangles: the base line's device points (500 to 628 at y 392), grip 6; the redraw margin 15 mm on
    // paper (24 units) plus the layer's thickness and the grip.
    EXPECT_EQ(symbol->GetSelectionRect(*view), (gfx::Rect{494, 386, 634, 398}));
    const gfx::Rect redraw = symbol->GetInvalidateRect(*view);
    EXPECT_EQ(redraw.left, 500 - 24 - (redraw.right - 628 - 24));
}

TEST_F(DistributedLoadTest, RegionOnlyOfAPaintedSymbolAndNoneWhenGone) {
    Element(4, 0);
    AddLoad(10, 10);
    Rebuild();
    DrawDistributed* symbol = Symbol();
    EXPECT_FALSE(symbol->CreateSelectionRegion(*view, 1));
    Drawn();
    std::unique_ptr<gfx::Region> region = symbol->CreateSelectionRegion(*view, 1);
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->Contains({628, 376})); // on the end ordinate
    EXPECT_FALSE(region->Contains({560, 300}));
    Model().FindBeam(L"FE01")->RemoveDistributedLoad(L"DL01");
    EXPECT_FALSE(symbol->CreateSelectionRegion(*view, 1));
    EXPECT_EQ(symbol->DistanceTo(Pt(2, 0.5, 0)), NoHitDistance);
    dc.Clear();
    symbol->Draw(*view, dc);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(DistributedLoadTest, SheetRefusesImpossibleProjectionsAndWritesTheLoadBack) {
    // On a vertical element a global load across is refused with GUI text 83; in element axes it is taken.
    Element(0, 4);
    AddLoad(10, 10);
    Rebuild();
    DrawDistributed* symbol = Symbol();
    view->editSheet = [](EditSheet& sheet) {
        sheet.distributedLoad->elementGlobal = true;
        sheet.distributedLoad->left = 7;
        return true;
    };
    symbol->EditProperties(*view);
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"T83"});
    EXPECT_EQ(Model().FindBeam(L"FE01")->FindDistributedLoad(L"DL01")->lleft, 10.0);
    // Both values 0: silently nothing.
    view->editSheet = [](EditSheet& sheet) {
        sheet.distributedLoad->left = sheet.distributedLoad->right = 0;
        return true;
    };
    symbol->EditProperties(*view);
    EXPECT_EQ(Model().FindBeam(L"FE01")->FindDistributedLoad(L"DL01")->lleft, 10.0);
    EXPECT_EQ(prompt.Texts().size(), 1u);

    // Along a horizontal element in system-global directions: refused as well.
    NewModel();
    Element(4, 0);
    AddLoad(5, 5, true);
    Rebuild();
    EditSheet shown;
    view->editSheet = [&](EditSheet& sheet) {
        shown = sheet;
        sheet.distributedLoad->systemGlobal = true;
        return true;
    };
    Symbol()->EditProperties(*view);
    EXPECT_EQ(shown.distributedLoad->direction, 1);
    EXPECT_EQ(shown.distributedLoad->left, 5.0f);
    EXPECT_FALSE(shown.distributedLoad->elementGlobal);
    EXPECT_EQ(prompt.Texts().size(), 2u);
    EXPECT_EQ(Model().FindBeam(L"FE01")->FindDistributedLoad(L"DL01")->Direction, 0);

    // On 60 degrees (8 m long) a load across in element-global directions over 1 m from 1 m of the global
    // x axis covers 2 m from 2 m of the element (cos 60 = 0.5).
    NewModel();
    Element(4, 8 * std::sin(Pi13 / 3));
    AddLoad(10, 10);
    Rebuild();
    view->editSheet = [](EditSheet& sheet) {
        sheet.distributedLoad->elementGlobal = true;
        sheet.distributedLoad->distance = 1;
        sheet.distributedLoad->length = 2;
        sheet.distributedLoad->left = 3;
        sheet.distributedLoad->right = 4;
        sheet.loadCase->currentIndex = 0;
        return true;
    };
    Symbol()->EditProperties(*view);
    const DistributedLoad* load = Model().FindBeam(L"FE01")->FindDistributedLoad(L"DL01");
    EXPECT_NEAR(load->distleft, 2.0, 1e-6);
    EXPECT_NEAR(load->distl, 4.0, 1e-6);
    EXPECT_EQ(load->Direction, DistributedLoad::ElementGlobal);
    EXPECT_EQ(load->lleft, 3.0);
    EXPECT_EQ(load->lright, 4.0);
    EXPECT_FALSE(Model().ResultsValid);
    // Shown again: the projected extent.
    view->editSheet = [&](EditSheet& sheet) {
        shown = sheet;
        return false;
    };
    Symbol()->EditProperties(*view);
    EXPECT_NEAR(shown.distributedLoad->distance, 1.0f, 1e-6);
    EXPECT_NEAR(shown.distributedLoad->length, 2.0f, 1e-6);
    EXPECT_TRUE(shown.distributedLoad->elementGlobal);
}

TEST_F(DistributedLoadTest, DeletingTheSymbolOrItsElementRemovesTheLoad) {
    Element(4, 0);
    AddLoad(1, 1);
    AddLoad(2, 2);
    Rebuild();
    doc->DeleteObjectAt(IndexOf(Symbol(L"DL01")));
    EXPECT_FALSE(Model().FindBeam(L"FE01")->FindDistributedLoad(L"DL01"));
    EXPECT_TRUE(Model().FindBeam(L"FE01")->FindDistributedLoad(L"DL02"));
    doc->DeleteObjectAt(IndexOf(Find<DrawBeam>(L"FE01")));
    EXPECT_FALSE(Symbol(L"DL02"));
}

} // namespace
