// The imperfection and temperature-load symbols: the sway line, the bow curve and their labels by the signs
// of inclination and eccentricity, never factored; the region of drawn labels only; the two temperature
// labels at the quarter point, factored under a combination; the edit sheets and deletion. The view: 32
// pixels per metre, the origin at device (500, 400), print scale 1:100, so 5 mm on paper span 16 device units
// and 0.5 m of the drawing. A 6 m element along x spans device x 500 to 692.
#include "tests/graphics/StructureTestSupport.h"

#include "core/Pi.h"
#include "drafting/DraftingSettings.h"
#include "drafting/EditSheet.h"
#include "drafting/TextStyle.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawTLoad.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr gfx::Colour Red = gfx::RGB(255, 0, 0);
constexpr gfx::Colour NegativeText = gfx::RGB(128, 0, 0);

class ElementLoadSymbolTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        DraftingSettings::ValuePrecision = 2;
        auto combination = std::make_unique<LoadCombination>();
        combination->Name = L"LCB01";
        combination->Add(L"LC01", 1.5);
        Model().AddLoadCombination(std::move(combination));
    }
    void Element(double x, double z) {
        AddNode(0, 0);
        AddNode(x, z);
        AddBeam(L"N01", L"N02");
    }
    Imperfection* AddImperfection(double inclination, double eccentricity) {
        auto load = std::make_unique<Imperfection>();
        load->Name = Model().FindBeam(L"FE01")->NewImperfectionName();
        load->SetLoadCaseName(L"LC01");
        load->Inclination = inclination;
        load->Eccentricity = eccentricity;
        return Model().FindBeam(L"FE01")->AddImperfection(std::move(load));
    }
    TemperatureLoad* AddTemperature(double top, double bottom) {
        auto load = std::make_unique<TemperatureLoad>();
        load->SetLoadCaseName(L"LC01");
        load->T_top = top;
        load->T_bottom = bottom;
        load->UpdateDerivedValues();
        return Model().FindBeam(L"FE01")->AddTemperatureLoad(std::move(load));
    }
    // Shows the first combination's loads.
    void ShowCombination() {
        Model().SetResultKind(0);
        Model().SetSelectedResult(Model().GetLoadCaseCount());
    }
    std::vector<gfx::RecordedCall> Texts() { return dc.CallsNamed("TextOut"); }
};

TEST_F(ElementLoadSymbolTest, SwayAndBowBySign) {
    struct Case {
        const char* what;
        double i, e;
        gfx::Point swayPoint, bowPoint; // device
        std::vector<std::pair<gfx::Point, gfx::Point>> lines;
        std::vector<gfx::Point> curve;
        std::vector<std::wstring> texts;
        gfx::Colour colour;
    } cases[] = {
        // 1/200: a thin line from the start node to 5 mm above the end node, closed by a stroke there.
        {"1/200",
         1.0 / 200,
         0,
         {692, 384},
         {596, 392},
         {{{692, 400}, {692, 384}}, {{500, 400}, {692, 384}}},
         {},
         {L" 1/200 "},
         0},
        {"-1/200",
         -1.0 / 200,
         0,
         {692, 416},
         {596, 408},
         {{{692, 400}, {692, 416}}, {{500, 400}, {692, 416}}},
         {},
         {L" -1/200 "},
         Red},
        // L/300 on 6 m (20 mm): the curve's apex 1.875 mm (6 units) beside the middle, both controls 2.5 mm.
        {"L/300",
         0,
         0.02,
         {692, 400},
         {596, 394},
         {{{596, 400}, {596, 394}}},
         {{500, 400}, {596, 392}, {596, 392}, {692, 400}},
         {L" L/300=20mm "},
         0},
        {"-L/300",
         0,
         -0.02,
         {692, 400},
         {596, 406},
         {{{596, 400}, {596, 406}}},
         {{500, 400}, {596, 408}, {596, 408}, {692, 400}},
         {L" -L/300=-20mm "},
         Red},
        // Opposite signs: the bow point stays on the sway line's middle, the curve still bulges below it and
        // ends at the sway point.
        {"opposite",
         1.0 / 200,
         -0.02,
         {692, 384},
         {596, 392},
         {{{596, 392}, {596, 398}}, {{500, 400}, {692, 384}}},
         {{500, 400}, {596, 400}, {596, 400}, {692, 384}},
         {L" 1/200 ", L" -L/300=-20mm "},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        Element(6, 0);
        AddImperfection(c.i, c.e);
        Rebuild();
        DrawImperfection* symbol = Find<DrawImperfection>(L"IM01");
        ASSERT_TRUE(symbol);
        dc.Clear();
        symbol->Draw(*view, dc);
        EXPECT_EQ(view->WorldToScreen(symbol->GetShapePoint(2)), c.swayPoint);
        EXPECT_EQ(view->WorldToScreen(symbol->GetShapePoint(3)), c.bowPoint);
        for (const auto& [a, b] : c.lines)
            EXPECT_TRUE(HasLine(dc, a, b)) << a.x << "," << a.y << " - " << b.x << "," << b.y;
        const std::vector<gfx::RecordedCall> curves = dc.CallsNamed("PolyBezier");
        ASSERT_EQ(curves.size(), c.curve.empty() ? 0u : 1u);
        if (!c.curve.empty()) {
            EXPECT_EQ(curves[0].points, c.curve);
            EXPECT_EQ(curves[0].state.pen.GetColour() == Red, c.e < 0);
        }
        std::vector<std::wstring> texts;
        for (const gfx::RecordedCall& call : Texts())
            texts.push_back(call.text);
        EXPECT_EQ(texts, c.texts);
        if (c.colour == Red) {
            for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
                EXPECT_EQ(call.state.pen.GetColour(), Red);
        }
    }
}

TEST_F(ElementLoadSymbolTest, ImperfectionLabelsStandAndAreNeverFactored) {
    Element(6, 0);
    AddImperfection(-1.0 / 200, 0);
    Rebuild();
    ShowCombination();
    DrawImperfection* symbol = Find<DrawImperfection>(L"IM01");
    symbol->Draw(*view, dc);
    const DrawTxt& label = symbol->GetInclinationLabel();
    EXPECT_EQ(label.text, L" -1/200 ");
    EXPECT_EQ(label.horizontalAlignment, 2);
    EXPECT_EQ(label.verticalAlignment, 0); // hanging below the sway point
    EXPECT_EQ(label.angle, 0.0);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].state.textColour, NegativeText);
    // Grips at the four shape points of a selected symbol (its label, selected with it, adds its own).
    symbol->selected = true;
    symbol->Draw(*view, dc);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(std::find_if(view->grips.begin(), view->grips.end(),
                               [&](const Pt& p) { return p.DistanceTo(symbol->GetShapePoint(i)) < 1e-12; }),
                  view->grips.end())
            << i;
    EXPECT_EQ(view->WorldToScreen(symbol->GetShapePoint(2)), (gfx::Point{692, 416}));
}

TEST_F(ElementLoadSymbolTest, ImperfectionRegionHoldsOnlyDrawnLabels) {
    Element(6, 0);
    Imperfection* imperfection = AddImperfection(1.0 / 200, 0.02);
    Rebuild();
    DrawImperfection* symbol = Find<DrawImperfection>(L"IM01");
    EXPECT_TRUE(symbol->CreateSelectionRegion(*view, 1)->IsEmpty()); // nothing drawn yet
    symbol->Draw(*view, dc);
    DrawTxt eccentricityLabel = symbol->GetEccentricityLabel();
    const gfx::Rect box = eccentricityLabel.CreateSelectionRegion(*view, 1)->GetBox();
    const gfx::Point inside{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    EXPECT_TRUE(symbol->CreateSelectionRegion(*view, 1)->Contains(inside));
    // The bow is taken away: its label keeps its text and place but is no longer drawn, nor hit.
    imperfection->Eccentricity = 0;
    symbol->Draw(*view, dc);
    EXPECT_EQ(symbol->GetEccentricityLabel().text, L" L/300=20mm ");
    std::unique_ptr<gfx::Region> region = symbol->CreateSelectionRegion(*view, 1);
    EXPECT_FALSE(region->Contains(inside));
    EXPECT_FALSE(region->IsEmpty()); // the inclination's label
    // Gone: never hit.
    Model().FindBeam(L"FE01")->RemoveImperfection(L"IM01");
    EXPECT_EQ(symbol->DistanceTo(symbol->GetShapePoint(2)), NoHitDistance);
    EXPECT_TRUE(symbol->CreateSelectionRegion(*view, 1)->IsEmpty());
}

TEST_F(ElementLoadSymbolTest, ImperfectionSheet) {
    Element(6, 0);
    AddImperfection(1.0 / 200, 0.02);
    Rebuild();
    DrawImperfection* symbol = Find<DrawImperfection>(L"IM01");
    EditSheet shown;
    view->editSheet = [&](EditSheet& sheet) {
        shown = sheet;
        sheet.imperfection->inclination = 0;
        sheet.imperfection->eccentricity = 0;
        return true;
    };
    symbol->EditProperties(*view);
    ASSERT_TRUE(shown.imperfection && shown.loadCase && shown.forceDrawing);
    EXPECT_NEAR(shown.imperfection->inclination, 200.0f, 1e-3);
    EXPECT_NEAR(shown.imperfection->eccentricity, 300.0f, 1e-3);
    EXPECT_NEAR(shown.imperfection->eccentricityMm, 20.0f, 1e-4);
    // Both 0: unchanged.
    EXPECT_DOUBLE_EQ(Model().FindBeam(L"FE01")->FindImperfection(L"IM01")->Inclination, 1.0 / 200);
    view->editSheet = [](EditSheet& sheet) {
        sheet.imperfection->inclination = 100;
        sheet.imperfection->eccentricity = 0;
        return true;
    };
    symbol->EditProperties(*view);
    const Imperfection* imperfection = Model().FindBeam(L"FE01")->FindImperfection(L"IM01");
    EXPECT_DOUBLE_EQ(imperfection->Inclination, 0.01);
    EXPECT_EQ(imperfection->Eccentricity, 0.0);
    // The shape follows at once: 0.5 m beside the end node.
    EXPECT_NEAR(symbol->GetShapePoint(2).y, 0.5, 1e-12);
    EXPECT_FALSE(Model().ResultsValid);
}

TEST_F(ElementLoadSymbolTest, TemperatureLabelsAtTheQuarterPoint) {
    Element(4, 0);
    AddTemperature(20, -10);
    Rebuild();
    DrawTLoad* symbol = Find<DrawTLoad>(L"TL01");
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->GetPosition().x, 1.0);
    symbol->selected = true;
    symbol->Draw(*view, dc);
    std::vector<gfx::RecordedCall> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, L" 20.00 K");
    EXPECT_EQ(texts[1].text, L" -10.00 K");
    EXPECT_NE(texts[0].state.textColour, NegativeText);
    EXPECT_EQ(symbol->GetTopLabel().verticalAlignment, 2);
    EXPECT_EQ(symbol->GetTopLabel().horizontalAlignment, 1);
    EXPECT_EQ(symbol->GetTopLabel().perpendicularOffset, 0.001);
    EXPECT_EQ(symbol->GetBottomLabel().verticalAlignment, 0);
    EXPECT_EQ(symbol->GetBottomLabel().perpendicularOffset, 0.0);
    EXPECT_EQ(view->WorldToScreen(symbol->GetBottomLabel().insertionPoint), (gfx::Point{532, 400}));
    // The grip at the quarter point (where the labels, selected with the symbol, have theirs).
    ASSERT_FALSE(view->grips.empty());
    for (const Pt& grip : view->grips)
        EXPECT_EQ(view->WorldToScreen(grip), (gfx::Point{532, 400}));
    // Under a combination with 1.5 for the load's case.
    symbol->selected = false;
    ShowCombination();
    dc.Clear();
    symbol->Draw(*view, dc);
    texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, L" 30.00 K");
    EXPECT_EQ(texts[1].text, L" -15.00 K");
    EXPECT_EQ(texts[1].state.textColour, NegativeText);
}

TEST_F(ElementLoadSymbolTest, TemperatureLabelsTurnWithTheElement) {
    Element(4 * std::cos(Pi13 / 6), 2);
    AddTemperature(5, 5);
    Rebuild();
    DrawTLoad* symbol = Find<DrawTLoad>(L"TL01");
    symbol->Draw(*view, dc);
    EXPECT_NEAR(symbol->GetTopLabel().angle, 30.0, 1e-6);
    EXPECT_NEAR(symbol->GetPosition().y, 0.5, 1e-12);
    EXPECT_EQ(doc->FindTextStyle(L"Loads")->angle, 0.0); // put back
}

TEST_F(ElementLoadSymbolTest, TemperatureSheetAndDeletion) {
    Element(4, 0);
    AddTemperature(20, -10);
    Rebuild();
    DrawTLoad* symbol = Find<DrawTLoad>(L"TL01");
    view->editSheet = [](EditSheet& sheet) {
        sheet.temperatureLoad->top = 0;
        sheet.temperatureLoad->bottom = 0;
        return true;
    };
    symbol->EditProperties(*view);
    EXPECT_EQ(Model().FindBeam(L"FE01")->FindTemperatureLoad(L"TL01")->T_top, 20.0);
    view->editSheet = [](EditSheet& sheet) {
        sheet.temperatureLoad->top = 30;
        return true;
    };
    symbol->EditProperties(*view);
    const TemperatureLoad* load = Model().FindBeam(L"FE01")->FindTemperatureLoad(L"TL01");
    EXPECT_EQ(load->T_top, 30.0);
    EXPECT_EQ(load->Tm, 10.0); // (30 - 10) / 2
    EXPECT_EQ(load->dT, 40.0);
    EXPECT_FALSE(Model().ResultsValid);
    doc->DeleteObjectAt(IndexOf(symbol));
    EXPECT_FALSE(Model().FindBeam(L"FE01")->FindTemperatureLoad(L"TL01"));
}

} // namespace
