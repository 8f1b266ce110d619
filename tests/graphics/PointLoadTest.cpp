// The point-load symbol: its place beside the element in global or element axes, stacking only with "distr
// offset", the jump symbols and labels, the edit sheet's rounding, and deletion with its element. The view:
// 32 pixels per metre, the origin at device (500, 400), print scale 1:100: one force size (7 mm on paper)
// spans 22.4 device units, 1 mm on paper 0.1 m of the drawing.
#include "tests/graphics/StructureTestSupport.h"

#include "core/Pi.h"
#include "drafting/DraftingSettings.h"
#include "drafting/EditSheet.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawPointLoad.h"
#include "model/FrameModel.h"

#include <cmath>

namespace {

class PointLoadTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        StructureDrawSettings::ForceSize = 0.007;
        StructureDrawSettings::ForceDistance = 0.0;
        StructureDrawSettings::AnnotateForces = false;
        DraftingSettings::ValuePrecision = 2;
    }
    // An element from (0, 0) to (x, z).
    void Element(double x, double z) {
        AddNode(0, 0);
        AddNode(x, z);
        AddBeam(L"N01", L"N02");
    }
    PointLoad* AddLoad(double dist, double Z, bool local = true) {
        auto load = std::make_unique<PointLoad>();
        load->SetLoadCaseName(L"LC01");
        load->dist = dist;
        load->Z = Z;
        load->SetLocal(local);
        return Model().FindBeam(L"FE01")->AddPointLoad(std::move(load));
    }
    bool HasDottedLine(gfx::Point a, gfx::Point b) {
        for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
            if (call.state.pen.GetStyle() == gfx::PS_DOT && call.points[0] == a && call.points[1] == b)
                return true;
        return false;
    }
    std::vector<std::wstring> Texts() {
        std::vector<std::wstring> texts;
        for (const gfx::RecordedCall& call : dc.CallsNamed("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
};

TEST_F(PointLoadTest, GlobalLoadStandsUprightElementLoadTurnsWithALeader) {
    // 30 degrees, Z = -10 kN at 2 m: the place (1.7320508, 1) moved 1.5 mm on paper (0.15 m) to the left
    // normal (-0.5, 0.8660254): (1.6570508, 1.1299038), device (553.03, 363.84) rounded to (553, 364).
    Element(4 * std::cos(Pi13 / 6), 2);
    AddLoad(2, -10, false);
    Rebuild();
    DrawPointLoad* symbol = Find<DrawPointLoad>(L"PL01");
    ASSERT_TRUE(symbol);
    EXPECT_NEAR(symbol->GetPosition().x, 1.6570508, 1e-7);
    EXPECT_NEAR(symbol->GetPosition().y, 1.1299038, 1e-7);
    symbol->Draw(*view, dc);
    EXPECT_EQ(symbol->GetAngle(), 0.0);
    // Upright: the shaft straight up one force size (341.6 cut), the tip at the place.
    EXPECT_TRUE(HasLine(dc, {553, 364}, {553, 341}));
    EXPECT_TRUE(dc.CallsNamed("LineTo").size() > 0);
    for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
        EXPECT_NE(call.state.pen.GetStyle(), gfx::PS_DOT);

    // In element axes: turned by 30 degrees; the shaft to p - dz = (553 - 11.2, 364 - 19.4) cut to (541,
    // 344), and the leader along +dz by the offset, 4.8 units: (555.4, 368.16) cut.
    Model().FindBeam(L"FE01")->FindPointLoad(L"PL01")->SetLocal(true);
    dc.Clear();
    symbol->Draw(*view, dc);
    EXPECT_NEAR(symbol->GetAngle(), Pi13 / 6, 1e-9);
    EXPECT_TRUE(HasLine(dc, {553, 364}, {541, 344}));
    EXPECT_TRUE(HasDottedLine({553, 364}, {555, 368}));
}

TEST_F(PointLoadTest, LoadsOfOneCaseStackOnlyWithDistrOffset) {
    struct Case {
        bool stacked;
        double forceDistance;
        double second; // metres on paper
    } cases[] = {
        {false, 0.0015, 0.0015}, // both at the force dist
        {true, 0.0015, 0.0155},  // one force size pair further
        {true, 0.0, 0.014},
    };
    for (const Case& c : cases) {
        NewModel();
        StructureDrawSettings::OffsetDistributedLoads = c.stacked;
        StructureDrawSettings::ForceDistance = c.forceDistance;
        Element(4, 0);
        AddLoad(2, -1);
        AddLoad(2, -2);
        Rebuild();
        const DrawPointLoad* first = Find<DrawPointLoad>(L"PL01");
        const DrawPointLoad* second = Find<DrawPointLoad>(L"PL02");
        EXPECT_NEAR(first->GetOffset(), c.forceDistance > 0 ? c.forceDistance : 0.0015, 1e-12);
        EXPECT_NEAR(second->GetOffset(), c.second, 1e-12) << c.stacked;
        EXPECT_NEAR(second->GetPosition().y, c.second * 100, 1e-9);
        EXPECT_NEAR(second->GetPosition().x, 2.0, 1e-12);
    }
}

TEST_F(PointLoadTest, JumpsAndTheirLabels) {
    StructureDrawSettings::AnnotateForces = true;
    DraftingSettings::ValuePrecision = 3;
    Element(4, 0);
    // At 2 m, 1.5 mm above the element: device (564, 395.2) rounded to (564, 395).
    struct Case {
        double x, z, yy;
        std::wstring label;
        gfx::Point labelAt;
        int horizontal;
    } cases[] = {
        {0, 0.001, 0, L"dz=0.001 ", {564, 389}, 0},   // 0.3 force sizes up, 6.72 cut to 6
        {-0.002, 0, 0, L"dx=-0.002 ", {564, 391}, 2}, // 0.2 force sizes up, ending there
        {0, 0, 0.003, L"dyy=0.003 ", {564, 373}, 0},  // one force size up, 22.4 cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewModel();
        Element(4, 0);
        PointLoad* load = AddLoad(2, 0);
        load->x = c.x;
        load->z = c.z;
        load->yy = c.yy;
        Rebuild();
        dc.Clear();
        DrawPointLoad* symbol = Find<DrawPointLoad>(L"PL01");
        symbol->Draw(*view, dc);
        EXPECT_EQ(Texts(), std::vector<std::wstring>{c.label});
        const int i = c.x != 0 ? 0 : c.z != 0 ? 1 : 2;
        EXPECT_EQ(view->WorldToScreen(symbol->GetJumpLabel(i).insertionPoint), c.labelAt);
        EXPECT_EQ(symbol->GetJumpLabel(i).horizontalAlignment, c.horizontal);
    }
    // The step of a positive dz: half a size back along x, a quarter up, half forward.
    NewModel();
    Element(4, 0);
    AddLoad(2, 0)->z = 0.001;
    Rebuild();
    dc.Clear();
    Find<DrawPointLoad>(L"PL01")->Draw(*view, dc);
    const std::vector<gfx::RecordedCall> steps = dc.CallsNamed("Polyline");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].points, (std::vector<gfx::Point>{{552, 395}, {564, 395}, {564, 389}, {575, 389}}));
    // The axial gap of a negative dx, in red: 0.3 sizes before the place, then from 0.2 to 0.5 after it.
    NewModel();
    Element(4, 0);
    AddLoad(2, 0)->x = -0.002;
    Rebuild();
    dc.Clear();
    Find<DrawPointLoad>(L"PL01")->Draw(*view, dc);
    EXPECT_TRUE(HasLine(dc, {557, 395}, {564, 395}));
    EXPECT_TRUE(HasLine(dc, {568, 395}, {575, 395}));
    for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
        EXPECT_EQ(call.state.pen.GetColour(), gfx::RGB(255, 0, 0));
}

TEST_F(PointLoadTest, SheetRoundsTheDistanceAndSixZerosChangeNothing) {
    Element(4, 0);
    PointLoad* load = AddLoad(0.004, -10, false);
    Rebuild();
    DrawPointLoad* symbol = Find<DrawPointLoad>(L"PL01");
    EditSheet shown;
    view->editSheet = [&](EditSheet& sheet) {
        shown = sheet;
        return false;
    };
    symbol->EditProperties(*view);
    ASSERT_TRUE(shown.pointLoad);
    EXPECT_EQ(shown.pointLoad->distance, 0.0f); // 0.004 m rounds to 0 on the page
    EXPECT_TRUE(shown.pointLoad->global);
    EXPECT_EQ(shown.pointLoad->elementName, L"FE01");
    EXPECT_EQ(shown.pointLoad->Z, -10.0f);

    struct Case {
        float typed;
        double stored;
    } cases[] = {{1.234f, 1.23}, {1.235f, 1.24}, {2.999f, 3.0}};
    for (const Case& c : cases) {
        view->editSheet = [&](EditSheet& sheet) {
            sheet.pointLoad->distance = c.typed;
            sheet.pointLoad->global = false;
            return true;
        };
        symbol->EditProperties(*view);
        load = Model().FindBeam(L"FE01")->FindPointLoad(L"PL01");
        EXPECT_NEAR(load->dist, c.stored, 1e-6) << c.typed;
        EXPECT_TRUE(load->IsLocal());
    }
    view->editSheet = [&](EditSheet& sheet) {
        sheet.pointLoad->Z = 0;
        sheet.pointLoad->distance = 0.5f;
        return true;
    };
    symbol->EditProperties(*view);
    EXPECT_NEAR(Model().FindBeam(L"FE01")->FindPointLoad(L"PL01")->dist, 3.0, 1e-6);
    EXPECT_EQ(Model().FindBeam(L"FE01")->FindPointLoad(L"PL01")->Z, -10.0);
}

TEST_F(PointLoadTest, DeletedWithItsElementAndNeverHitWhenGone) {
    Element(4, 0);
    AddLoad(2, -10);
    AddLoad(3, -10);
    Rebuild();
    doc->DeleteObjectAt(IndexOf(Find<DrawPointLoad>(L"PL01")));
    EXPECT_FALSE(Model().FindBeam(L"FE01")->FindPointLoad(L"PL01"));
    EXPECT_TRUE(Model().FindBeam(L"FE01")->FindPointLoad(L"PL02"));
    // The other load is now the first of its case: its hit point is 1.5 mm above the element.
    EXPECT_NEAR(Find<DrawPointLoad>(L"PL02")->DistanceTo(Pt(3, 0.15, 0)), 0.0, 1e-12);
    // The element takes the symbols of its loads, and its nodes, which carry no other element.
    doc->DeleteObjectAt(IndexOf(Find<DrawBeam>(L"FE01")));
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(Model().GetBeamCount(), 0);

    NewModel();
    Element(4, 0);
    AddLoad(2, -10);
    Rebuild();
    DrawPointLoad* symbol = Find<DrawPointLoad>(L"PL01");
    Model().FindBeam(L"FE01")->RemovePointLoad(L"PL01");
    EXPECT_EQ(symbol->DistanceTo(Pt(2, 0.15, 0)), NoHitDistance);
}

} // namespace
