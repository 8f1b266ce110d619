// The node-load symbol: stacking above the node, the open settlement arrows and their labels, the edit sheet
// with its refusals, and the model side of deleting it. The view: 32 pixels per metre, the origin at device
// (500, 400), print scale 1:100, so one force size (7 mm on paper) spans 22.4 device units and 1 mm on paper
// 10 cm of the drawing.
#include "tests/graphics/StructureTestSupport.h"

#include "core/Globals.h"
#include "drafting/DraftingSettings.h"
#include "drafting/EditSheet.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawNodeLoad.h"
#include "model/FrameModel.h"

namespace {

class NodeLoadTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        StructureDrawSettings::ForceSize = 0.007;
        StructureDrawSettings::ForceDistance = 0.0;
        StructureDrawSettings::AnnotateForces = true;
        DraftingSettings::ValuePrecision = 2;
        AddLoadCase(L"LC02");
        AddNode(0, 0);
    }
    void AddLoadCase(const std::wstring& name) {
        auto loadCase = std::make_unique<LoadCase>();
        loadCase->Name = name;
        Model().AddLoadCase(std::move(loadCase));
    }
    // A load at node N01; its symbol comes with the rebuild.
    NodeLoad* AddLoad(const std::wstring& loadCase, double Z, double z = 0, double yy = 0, double x = 0) {
        NodeLoad load;
        load.SetNodeName(L"N01");
        load.SetLoadCaseName(loadCase);
        load.Z = Z;
        load.z = z;
        load.yy = yy;
        load.x = x;
        Node* node = Model().FindNode(L"N01");
        node->AddNodeLoad(load);
        return &node->GetNodeLoads().back();
    }
    DrawNodeLoad* Symbol(const std::wstring& load) { return Find<DrawNodeLoad>(load); }
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> texts;
        for (const gfx::RecordedCall& call : dc.CallsNamed("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
};

TEST_F(NodeLoadTest, LoadsOfOneCaseStackAboveTheNode) {
    struct Case {
        double forceDistance;
        double offsets[4]; // metres on paper, of NL01 to NL04
    } cases[] = {
        // Force size 7 mm: each further load of a case clears the arrows of the one below, 2 sizes up.
        {0.0015, {0.0015, 0.0155, 0.0015, 0.0295}},
        // Without force dist the first one sits 1.5 mm up, the next ones 2 sizes each above the node.
        {0.0, {0.0015, 0.014, 0.0015, 0.028}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forceDistance);
        NewModel();
        AddLoadCase(L"LC02");
        AddNode(0, 0);
        StructureDrawSettings::ForceDistance = c.forceDistance;
        AddLoad(L"LC01", -1);
        AddLoad(L"LC01", -2);
        AddLoad(L"LC02", -3);
        AddLoad(L"LC01", -4);
        Rebuild();
        const wchar_t* names[] = {L"NL01", L"NL02", L"NL03", L"NL04"};
        for (int i = 0; i < 4; ++i) {
            DrawNodeLoad* symbol = Symbol(names[i]);
            ASSERT_TRUE(symbol);
            EXPECT_NEAR(symbol->GetOffset(), c.offsets[i], 1e-12) << i;
            // The gap on paper is the print scale's hundred times larger in the drawing.
            EXPECT_NEAR(symbol->GetPosition().y, c.offsets[i] * 100, 1e-9) << i;
            EXPECT_EQ(symbol->GetPosition().x, 0.0);
            EXPECT_EQ(symbol->GetZ(), -(i + 1.0));
        }
        EXPECT_EQ(Symbol(L"NL03")->GetLayerName(), L"LC02");
        EXPECT_EQ(Symbol(L"NL04")->GetLayerName(), L"LC01");
    }
}

TEST_F(NodeLoadTest, PureSettlementDrawsOnlyItsOpenArrow) {
    AddLoad(L"LC01", 0, -0.01);
    Rebuild();
    DrawNodeLoad* symbol = Symbol(L"NL01");
    symbol->Draw(*view, dc);
    // The anchor 1.5 mm above the node: 0.15 m, device y 395.2 rounded to 395. The shaft runs up one force
    // size (372.6 cut to 372); a negative value has its tip at the anchor, the head's base 0.2 sizes above it
    // (390.4 cut to 390), 0.1 sizes (2.24) to either side.
    EXPECT_TRUE(HasLine(dc, {500, 395}, {500, 372}));
    EXPECT_TRUE(HasLine(dc, {502, 390}, {500, 395}));
    EXPECT_TRUE(HasLine(dc, {500, 395}, {497, 390}));
    EXPECT_TRUE(dc.CallsNamed("Polygon").empty()); // no filled head: no force arrow
    for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
        EXPECT_EQ(call.state.pen.GetColour(), gfx::RGB(255, 0, 0)) << "a negative value";
    // Only the settlement label, 1.2 force sizes above the anchor (26.88 cut: 368), centred, in mm.
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"z=-10.00 mm"});
    const DrawTxt& label = symbol->GetSettlementLabel(1);
    EXPECT_EQ(view->WorldToScreen(label.insertionPoint), (gfx::Point{500, 368}));
    EXPECT_EQ(label.horizontalAlignment, 1);
    EXPECT_EQ(dc.CallsNamed("TextOut")[0].state.textColour, gfx::RGB(128, 0, 0));
}

TEST_F(NodeLoadTest, SettlementArrowsPointBySign) {
    struct Case {
        double x, z, yy;
        std::vector<std::pair<gfx::Point, gfx::Point>> lines;
        std::wstring label;
    } cases[] = {
        // x: the shaft always runs to one force size left of the anchor (477.6 cut); a positive value points
        // at the anchor, base 0.2 sizes back (495.52 cut), a negative one at the left end, base 0.8 back.
        {0.005,
         0,
         0,
         {{{500, 395}, {477, 395}}, {{495, 397}, {500, 395}}, {{500, 395}, {495, 392}}},
         L"x=5.00 mm"},
        {-0.005,
         0,
         0,
         {{{500, 395}, {477, 395}}, {{482, 397}, {477, 395}}, {{477, 395}, {482, 392}}},
         L"x=-5.00 mm"},
        // z positive: the tip at the upper end.
        {0,
         0.002,
         0,
         {{{500, 395}, {500, 372}}, {{502, 376}, {500, 372}}, {{500, 372}, {497, 376}}},
         L"z=2.00 mm"},
        // yy: the open head at +60 degrees: base (0.45, 0.433), tip (0.25, 0.433) force sizes.
        {0, 0, 0.003, {{{510, 385}, {505, 385}}, {{505, 385}, {505, 389}}}, L"yy=3.00 mrad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewModel();
        AddNode(0, 0);
        AddLoad(L"LC01", 0, c.z, c.yy, c.x);
        Rebuild();
        dc.Clear();
        view->arcs.clear();
        Symbol(L"NL01")->Draw(*view, dc);
        for (const auto& [a, b] : c.lines)
            EXPECT_TRUE(HasLine(dc, a, b)) << a.x << "," << a.y << " " << b.x << "," << b.y;
        EXPECT_EQ(Texts(), std::vector<std::wstring>{c.label});
        // The moment's arc: radius half a force size, 100 degrees about the +x side.
        if (c.yy != 0) {
            ASSERT_EQ(view->arcs.size(), 1u);
            EXPECT_EQ(view->arcs[0].start, -50.0);
            EXPECT_EQ(view->arcs[0].end, 50.0);
        }
    }
}

TEST_F(NodeLoadTest, SettlementLabelsFollowTheCombinationShown) {
    auto combination = std::make_unique<LoadCombination>();
    combination->Name = L"LCB01";
    combination->Add(L"LC01", 1.35);
    Model().AddLoadCombination(std::move(combination));
    AddLoad(L"LC01", 10, -0.01);
    Rebuild();
    Model().SetResultKind(0);
    Model().SetSelectedResult(2); // two load cases, then the combination
    Symbol(L"NL01")->Draw(*view, dc);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L" 13.50 ", L"z=-13.50 mm"}));
}

class NodeLoadSheetTest : public NodeLoadTest {
protected:
    void Edit(std::function<void(EditSheet&)> fill) {
        view->editSheet = [fill](EditSheet& sheet) {
            fill(sheet);
            return true;
        };
        Symbol(L"NL01")->EditProperties(*view);
    }
};

TEST_F(NodeLoadSheetTest, PagesShowTheLoadAndOkWritesItBack) {
    NodeLoad* load = AddLoad(L"LC01", -5, 0.002);
    Rebuild();
    EditSheet shown;
    Edit([&](EditSheet& sheet) {
        shown = sheet;
        sheet.nodeLoad->X = 3;
        sheet.nodeLoad->yy = 0.001;
        sheet.loadCase->currentIndex = 1;
        sheet.forceDrawing->forceSizeMm = 9;
    });
    ASSERT_TRUE(shown.nodeLoad && shown.loadCase && shown.forceDrawing);
    EXPECT_EQ(shown.firstPage, EditSheet::Page::NodeLoad);
    EXPECT_EQ(shown.nodeLoad->Z, -5.0f);
    EXPECT_EQ(shown.nodeLoad->z, 0.002);
    EXPECT_TRUE(shown.nodeLoad->settlement);
    EXPECT_EQ(shown.nodeLoad->nodeIndex, 0);
    EXPECT_EQ(shown.forceDrawing->forceSizeMm, 7);
    EXPECT_EQ(shown.loadCase->currentIndex, 0);
    load = Model().FindNode(L"N01")->FindNodeLoad(L"NL01");
    EXPECT_EQ(load->X, 3.0);
    EXPECT_EQ(load->yy, 0.001);
    EXPECT_EQ(load->LoadCaseName, L"LC02");
    EXPECT_EQ(Symbol(L"NL01")->GetLayerName(), L"LC02");
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.009);
    EXPECT_FALSE(Model().ResultsValid);
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(NodeLoadSheetTest, RigidDirectionsAndSixZerosChangeNothing) {
    AddLoad(L"LC01", -5);
    Rebuild();
    // Six zeros: nothing.
    Edit([](EditSheet& sheet) { sheet.nodeLoad->Z = 0; });
    EXPECT_EQ(Model().FindNode(L"N01")->FindNodeLoad(L"NL01")->Z, -5.0);
    // A rotation prescribed where the support is rigid in rotation: GUI text 115, nothing changes.
    AddSupport(L"N01", -1, -1, -1);
    Edit([](EditSheet& sheet) {
        sheet.nodeLoad->yy = 0.002;
        sheet.nodeLoad->Z = -7;
    });
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"T115"});
    EXPECT_EQ(Model().FindNode(L"N01")->FindNodeLoad(L"NL01")->Z, -5.0);
    // A spring in rotation takes it.
    Model().FindNode(L"N01")->GetSupport()->StiffnessYY = 100;
    Edit([](EditSheet& sheet) { sheet.nodeLoad->yy = 0.002; });
    EXPECT_EQ(Model().FindNode(L"N01")->FindNodeLoad(L"NL01")->yy, 0.002);
    EXPECT_EQ(prompt.Texts().size(), 1u);
}

TEST_F(NodeLoadTest, DeletingTheSymbolOrItsNodeRemovesTheLoad) {
    AddLoad(L"LC01", -5);
    AddLoad(L"LC01", -6);
    Rebuild();
    doc->DeleteObjectAt(IndexOf(Symbol(L"NL01")));
    ASSERT_EQ(Model().FindNode(L"N01")->GetNodeLoadCount(), 1);
    EXPECT_EQ(Model().FindNode(L"N01")->GetNodeLoads()[0].Name, L"NL02");
    // The node object takes the symbols of its loads with it.
    doc->DeleteObjectAt(IndexOf(Find<DrawNode>(L"N01")));
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(Model().GetNodeCount(), 0);
}

TEST_F(NodeLoadTest, SymbolWhoseLoadIsGoneIsNeverHit) {
    AddLoad(L"LC01", -5);
    Rebuild();
    DrawNodeLoad* symbol = Symbol(L"NL01");
    EXPECT_NEAR(symbol->DistanceTo(Pt(0, 0.15, 0)), 0.0, 1e-12);
    symbol->Draw(*view, dc);
    EXPECT_FALSE(symbol->CreateSelectionRegion(*view, 1)->IsEmpty());
    Model().FindNode(L"N01")->RemoveNodeLoad(L"NL01");
    EXPECT_EQ(symbol->DistanceTo(symbol->GetPosition()), NoHitDistance);
    dc.Clear();
    symbol->Draw(*view, dc);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_TRUE(symbol->CreateSelectionRegion(*view, 1)->IsEmpty());
}

} // namespace
