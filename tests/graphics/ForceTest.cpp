// The force symbol: arrow sense by sign and side, the filled heads, the value labels with their threshold,
// units and display factor, a turned symbol's leader, the hit region and the removal with the result
// graphics. The symbol stands at the world origin, device (500, 400); one force size (7 mm on paper at
// 1:100) spans 22.4 device units.
#include "tests/graphics/StructureTestSupport.h"

#include "core/Globals.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"
#include "drafting/TextStyle.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawForce.h"
#include "model/FrameModel.h"

namespace {

class ForceTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        StructureDrawSettings::AnnotateForces = false;
        StructureDrawSettings::ForceSize = 0.007;
    }
    std::unique_ptr<DrawForce> Symbol(const std::wstring& layer = L"LC01") {
        auto force = std::make_unique<DrawForce>(doc.get());
        force->attributeIndex = 1;
        force->SetLayerName(layer);
        force->SetTextStyleName(L"Reaction");
        return force;
    }
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> texts;
        for (const gfx::RecordedCall& call : dc.CallsNamed("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
    gfx::Point DeviceOf(const Pt& p) { return view->WorldToScreen(p); }
};

TEST_F(ForceTest, ZArrowPointsBySignOnItsSide) {
    struct Case {
        double z;
        bool upper;
        gfx::Point shaftFrom, shaftTo, tip, b1;
        gfx::Colour head;
    } cases[] = {
        // Upper side: the shaft from the position up one force size (377.6 truncated).
        {1, true, {500, 400}, {500, 377}, {500, 377}, {502, 381}, gfx::RGB(0, 0, 255)},
        {-1, true, {500, 400}, {500, 377}, {500, 400}, {502, 395}, gfx::RGB(255, 0, 0)},
        // Lower side (reactions): the shaft below the position.
        {1, false, {500, 422}, {500, 400}, {500, 400}, {502, 404}, gfx::RGB(0, 0, 255)},
        {-1, false, {500, 422}, {500, 400}, {500, 422}, {502, 417}, gfx::RGB(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << (c.upper ? " upper" : " lower"));
        dc.Clear();
        auto force = Symbol();
        force->SetZ(c.z);
        if (!c.upper)
            force->ClearUpperSide();
        force->Draw(*view, dc);
        EXPECT_TRUE(HasLine(dc, c.shaftFrom, c.shaftTo));
        // The head's outline: base point 1 to the tip; its base 0.2 force sizes from the tip.
        EXPECT_TRUE(HasLine(dc, c.b1, c.tip));
        const DrawPolyLine& head = force->GetHead(1);
        ASSERT_EQ(head.GetVertexCount(), 3);
        EXPECT_EQ(DeviceOf(head.vertices[2]), c.tip);
        const std::vector<gfx::RecordedCall> fills = dc.CallsNamed("Polygon");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].state.brush.GetColour(), c.head);
        // The attribute record lent its colour for the head only.
        EXPECT_EQ(doc->GetAttribute(1)->Color, -1);
        EXPECT_EQ(doc->GetAttribute(1)->Thickness, -1);
    }
}

TEST_F(ForceTest, XArrowAlwaysEndsAtThePosition) {
    struct Case {
        double x;
        gfx::Point tail, b1;
    } cases[] = {
        {-1, {522, 400}, {504, 402}}, // shaft to the right, pointing left
        {1, {477, 400}, {495, 402}},  // shaft to the left, pointing right
    };
    for (const Case& c : cases) {
        dc.Clear();
        auto force = Symbol();
        force->SetX(c.x);
        force->Draw(*view, dc);
        EXPECT_TRUE(HasLine(dc, c.tail, {500, 400}));
        EXPECT_TRUE(HasLine(dc, c.b1, {500, 400}));
        EXPECT_EQ(DeviceOf(force->GetSelectionLine(0).endPoint), c.tail);
    }
}

TEST_F(ForceTest, NothingBelowTheTinyValue) {
    StructureDrawSettings::AnnotateForces = true;
    auto force = Symbol();
    force->SetZ(1e-10);
    force->selected = true;
    force->Draw(*view, dc);
    EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(view->grips.size(), 1u); // but its grip
}

TEST_F(ForceTest, LabelsKeepTheirThresholdAndUnits) {
    StructureDrawSettings::AnnotateForces = true;
    struct Case {
        double z;
        bool kN;
        int precision;
        std::vector<std::wstring> texts;
    } cases[] = {
        {0.0004, true, 2, {}}, // below 0.001
        {12.346, true, 2, {L" 12.35 "}},
        {-12.346, true, 2, {L" -12.35 "}},
        {0.0004, false, 2, {L" 0.40 "}}, // N: times 1000
        {12.346, false, 2, {L" 12346.00 "}},
        {12.346, true, 0, {L" 12 "}},
        {12.346, true, 12, {L" 12.346000000 "}}, // a precision beyond one digit counts as 9
    };
    for (const Case& c : cases) {
        dc.Clear();
        Globals.kN = c.kN;
        DraftingSettings::ValuePrecision = c.precision;
        auto force = Symbol();
        force->SetZ(c.z);
        force->Draw(*view, dc);
        EXPECT_EQ(Texts(), c.texts) << c.z << " " << c.kN << " " << c.precision;
    }
    // The z label at the shaft's far end, centred above it.
    auto force = Symbol();
    force->SetZ(5);
    force->SetX(2);
    force->Draw(*view, dc);
    EXPECT_EQ(DeviceOf(force->GetLabel(1).insertionPoint), (gfx::Point{500, 377}));
    EXPECT_EQ(force->GetLabel(1).horizontalAlignment, 1);
    EXPECT_EQ(force->GetLabel(1).verticalAlignment, 3);
    // The x label on the tail's side, 0.6 force sizes away (13.44 truncated), ending there.
    EXPECT_EQ(DeviceOf(force->GetLabel(0).insertionPoint), (gfx::Point{486, 400}));
    EXPECT_EQ(force->GetLabel(0).horizontalAlignment, 2);
    EXPECT_EQ(force->GetLabel(0).perpendicularOffset, 0.001);
}

TEST_F(ForceTest, LoadSymbolsShowTheirShareOfACombination) {
    StructureDrawSettings::AnnotateForces = true;
    auto lc02 = std::make_unique<LoadCase>();
    lc02->Name = L"LC02";
    Model().AddLoadCase(std::move(lc02));
    auto withLc02 = std::make_unique<LoadCombination>();
    withLc02->Name = L"CO1";
    withLc02->Add(L"LC02", 1.35);
    Model().AddLoadCombination(std::move(withLc02));
    auto without = std::make_unique<LoadCombination>();
    without->Name = L"CO2";
    without->Add(L"LC01", 1.5);
    Model().AddLoadCombination(std::move(without));
    doc->CreateLoadCaseLayers();
    struct Case {
        int kind, selected;
        std::wstring text;
    } cases[] = {
        {0, 2, L" 13.50 "}, // loads of CO1: 1.35 x 10
        {1, 2, L" 13.50 "}, // reactions of CO1
        {0, 3, L" 10.00 "}, // CO2 holds no LC02: unfactored
        {0, 1, L" 10.00 "}, // the load case itself
        {2, 2, L" 10.00 "}, // the displaced shape
        {0, 4, L" 10.00 "}, // an envelope
    };
    for (const Case& c : cases) {
        dc.Clear();
        Model().SetResultKind(c.kind);
        Model().SetSelectedResult(c.selected);
        auto force = Symbol(L"LC02");
        force->SetZ(10);
        force->Draw(*view, dc);
        EXPECT_EQ(Texts(), std::vector<std::wstring>{c.text}) << c.kind << " " << c.selected;
    }
}

TEST_F(ForceTest, TurnedSymbolHasALeaderAndTurnsItsLabels) {
    StructureDrawSettings::AnnotateForces = true;
    StructureDrawSettings::ForceDistance = 0.01;
    auto force = Symbol();
    force->SetYY(3);
    force->SetAngle(1.5707963267948966);
    force->Draw(*view, dc);
    // The dotted leader runs along +z by the offset: 0.01 m on paper, 32 units, to the right at 90 degrees.
    bool leader = false;
    for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
        leader |= call.state.pen.GetStyle() == gfx::PS_DOT && call.points[0] == gfx::Point{500, 400} &&
                  call.points[1] == gfx::Point{532, 400};
    EXPECT_TRUE(leader);
    // The moment's selection line starts unturned at p + (11.2, 11.2) and ends at the turned head's tip.
    EXPECT_EQ(DeviceOf(force->GetSelectionLine(2).startPoint), (gfx::Point{511, 411}));
    EXPECT_EQ(DeviceOf(force->GetSelectionLine(2).endPoint), (gfx::Point{490, 394}));
    // Degrees by pi = 3.141592654.
    ASSERT_EQ(view->arcs.size(), 1u);
    EXPECT_NEAR(view->arcs[0].start, 40.0, 1e-7);
    EXPECT_NEAR(view->arcs[0].end, 140.0, 1e-7);
    EXPECT_NEAR(force->GetLabel(2).angle, 90.0, 1e-7);
    EXPECT_EQ(doc->FindTextStyle(L"Reaction")->angle, 0.0); // the style's angle is put back
}

TEST_F(ForceTest, RegionHoldsWhatWasDrawnAndNothingBefore) {
    auto force = Symbol();
    force->SetZ(1);
    std::unique_ptr<gfx::Region> region = force->CreateSelectionRegion(*view, 0);
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->IsEmpty());
    EXPECT_FALSE(region->Contains({0, 0}));
    force->Draw(*view, dc);
    region = force->CreateSelectionRegion(*view, 0);
    EXPECT_TRUE(region->Contains({500, 390}));
    EXPECT_FALSE(region->Contains({0, 0}));
    EXPECT_FALSE(region->Contains({560, 390}));
    // The invalidation rectangle: three force sizes each way, plus thickness 2 of the layer and the grip
    // size.
    EXPECT_EQ(force->GetInvalidateRect(*view), (gfx::Rect{424, 324, 575, 475}));
}

// A load symbol: a subclass of the force symbol, not a result.
class LoadSymbol : public DrawForce {
public:
    using DrawForce::DrawForce;
};

TEST_F(ForceTest, ResultGraphicsTakeExactForceSymbols) {
    AddNode(0, 0);
    AddNode(2, 0);
    AddBeam(L"N01", L"N02");
    Rebuild();
    doc->AddObject(Symbol());
    doc->AddObject(std::make_unique<LoadSymbol>(doc.get()));
    doc->AddObject(std::make_unique<DrawGraph>(doc.get()));
    doc->RemoveResultGraphics();
    // The element, its two nodes and the load symbol stay.
    ASSERT_EQ(doc->GetObjectCount(), 4);
    EXPECT_TRUE(dynamic_cast<DrawBeam*>(doc->GetObject(0)));
    EXPECT_TRUE(dynamic_cast<LoadSymbol*>(doc->GetObject(3)));
    EXPECT_EQ(Model().GetBeamCount(), 1);
}

} // namespace
