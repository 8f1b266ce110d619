// The support symbols chosen by the stiffnesses, their geometry at the node, and the support's edit and
// move. The node lies at the world origin, device (500, 400); one symbol unit (5 mm on paper at 1:100) spans
// 16 device units, local (u, v) at angle 0 lies at (500 + trunc(16 u), 400 + trunc(16 v)).
#include "tests/graphics/StructureTestSupport.h"

#include "drafting/EditSheet.h"
#include "graphics/DrawSupport.h"

namespace {

// One of the eight hatch strokes of each symbol that no other symbol draws, worked out from its table row:
// the first one, or for the rotation symbol the last.
struct Stroke {
    gfx::Point from, to;
};
const Stroke Clamped{{496, 400}, {494, 403}};         // (-0.3, 0) to (-0.4, 0.2)
const Stroke Pinned{{496, 409}, {494, 412}};          // (-0.3, 0.6) to (-0.4, 0.8)
const Stroke RollerOrSpringZ{{496, 412}, {494, 416}}; // (-0.3, 0.8) to (-0.4, 1.0)
const Stroke RollerOrSpringX{{488, 396}, {484, 394}}; // the same turned by -90 degrees: left of the node
const Stroke Rotation{{512, 412}, {511, 416}};        // stroke 7: (0.8, 0.8) to (0.7, 1.0)

bool Drawn(const gfx::RecordingDC& dc, const Stroke& s) {
    return HasLine(dc, s.from, s.to);
}

int HatchStrokes(const gfx::RecordingDC& dc) {
    int n = 0;
    for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
        n += call.state.pen.GetWidth() == 1;
    return n;
}

class SupportTest : public StructureTest {
protected:
    DrawSupport* Supported(double x, double z, double yy, double angle = 0.0) {
        AddNode(0, 0);
        AddSupport(L"N01", x, z, yy, angle);
        Rebuild();
        return Find<DrawSupport>(L"N01");
    }
};

TEST_F(SupportTest, SymbolsFollowTheStiffnesses) {
    struct Case {
        double x, z, yy;
        bool clamped, pinned, zRow, xRow, rotation;
        int triangles, springs;
    } cases[] = {
        {-1, -1, -1, true, false, false, false, false, 0, 0}, // clamped only, no triangle
        {-1, -1, 0, false, true, false, false, false, 1, 0},  // pinned
        {0, -1, 0, false, false, true, false, false, 1, 0},   // roller in z
        {-1, 0, 0, false, false, false, true, false, 1, 0},   // roller in x, turned by -90 degrees
        {-1, 500, 0, false, false, true, true, false, 1, 1},  // roller in x and spring in z
        {500, 0, 0, false, false, false, true, false, 0, 1},  // spring in x
        {0, 0, -1, false, false, false, false, true, 0, 0},   // the rotation symbol alone
        {0, -1, -1, false, false, true, false, true, 1, 0},   // roller in z and rotation
        {-1, 0, -1, false, false, false, true, true, 1, 0},   // roller in x and rotation
        {0, 0, 300, false, false, false, false, true, 0, 0},  // rotational spring
        {0, 0, -2, false, false, false, false, false, 0, 0},  // a rigid rotation needs exactly -1
        {0, 0, 0, false, false, false, false, false, 0, 0},   // only the dot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z << ", " << c.yy);
        NewModel();
        view->arcs.clear();
        DrawSupport* support = Supported(c.x, c.z, c.yy);
        support->Draw(*view, dc);
        EXPECT_EQ(Drawn(dc, Clamped), c.clamped);
        EXPECT_EQ(Drawn(dc, Pinned), c.pinned);
        EXPECT_EQ(Drawn(dc, RollerOrSpringZ), c.zRow);
        EXPECT_EQ(Drawn(dc, RollerOrSpringX), c.xRow);
        EXPECT_EQ(Drawn(dc, Rotation), c.rotation);
        EXPECT_EQ(view->arcs.size(), c.rotation ? 1u : 0u);
        EXPECT_EQ(CountPolylines(dc, 4), c.triangles);
        EXPECT_EQ(CountPolylines(dc, 9), c.springs);
        const int symbols = c.clamped + c.pinned + c.zRow + c.xRow + c.rotation;
        EXPECT_EQ(HatchStrokes(dc), 8 * symbols);
        EXPECT_EQ(dc.CallsNamed("Ellipse").size(), 1u); // the node's dot
    }
}

TEST_F(SupportTest, ClampedSymbolStandsAcrossALoneElementsEnd) {
    struct Case {
        double otherX; // the element's other node
        bool startsHere;
        gfx::Point baseFrom, baseTo;
        Stroke firstStroke;
    } cases[] = {
        // Element (0,0) to (2,0): angle 0 - pi/2: a vertical base line, the hatching on the left.
        {2, true, {500, 394}, {500, 406}, {{500, 396}, {497, 394}}},
        // Element (-2,0) to (0,0): angle 0 + pi/2: the hatching on the right.
        {-2, false, {500, 406}, {500, 394}, {{500, 404}, {503, 406}}},
    };
    for (const Case& c : cases) {
        NewModel();
        AddNode(0, 0);
        AddNode(c.otherX, 0);
        if (c.startsHere)
            AddBeam(L"N01", L"N02");
        else
            AddBeam(L"N02", L"N01");
        AddSupport(L"N01", -1, -1, -1);
        Rebuild();
        Find<DrawSupport>(L"N01")->Draw(*view, dc);
        EXPECT_TRUE(HasLine(dc, c.baseFrom, c.baseTo));
        EXPECT_TRUE(Drawn(dc, c.firstStroke));
        EXPECT_FALSE(Drawn(dc, Clamped));
    }
    NewModel();
    // Two elements at the node: the symbol keeps angle 0.
    AddNode(0, 0);
    AddNode(2, 0);
    AddNode(0, 2);
    AddBeam(L"N01", L"N02");
    AddBeam(L"N01", L"N03");
    AddSupport(L"N01", -1, -1, -1);
    Rebuild();
    Find<DrawSupport>(L"N01")->Draw(*view, dc);
    EXPECT_TRUE(Drawn(dc, Clamped));
}

TEST_F(SupportTest, RotationSymbolTurnsButItsArcStays) {
    struct Case {
        double angle;
        gfx::Point postTop, postFoot;
    } cases[] = {
        {0.0, {506, 406}, {506, 412}},                // post (0.4, 0.4) to (0.4, 0.8)
        {1.5707963267948966, {506, 394}, {512, 394}}, // turned by 90 degrees: (16 v, -16 u)
    };
    for (const Case& c : cases) {
        NewModel();
        Supported(0, 0, 500, c.angle)->Draw(*view, dc);
        EXPECT_TRUE(HasLine(dc, c.postTop, c.postFoot));
        ASSERT_EQ(view->arcs.size(), 1u);
        // Radius: 0.4 units = 6.4 device units, truncated to 6 pixels = 6 / 32 m; centre that far right.
        EXPECT_DOUBLE_EQ(view->arcs[0].radius, 6.0 / 32);
        EXPECT_DOUBLE_EQ(view->arcs[0].centre.x, 6.0 / 32);
        EXPECT_DOUBLE_EQ(view->arcs[0].centre.y, 0.0);
        EXPECT_EQ(view->arcs[0].start, -90);
        EXPECT_EQ(view->arcs[0].end, 180);
    }
}

TEST_F(SupportTest, HitSquareAndSymbolLineFollowTheDrawing) {
    DrawSupport* support = Supported(-1, -1, 0);
    support->Draw(*view, dc);
    // 5 mm on paper at 1:100 is 0.5 m of drawing, centred on the node.
    EXPECT_DOUBLE_EQ(support->GetHitSquare().width, 0.5);
    EXPECT_DOUBLE_EQ(support->GetHitSquare().midPt.x, 0.0);
    // The pinned symbol's line (-0.4, 0.6) to (0.4, 0.6): device (494, 409) to (506, 409).
    EXPECT_EQ(Device(support->GetSymbolLine().startPoint.x, support->GetSymbolLine().startPoint.y),
              (gfx::Point{494, 409}));
    EXPECT_EQ(Device(support->GetSymbolLine().endPoint.x, support->GetSymbolLine().endPoint.y),
              (gfx::Point{506, 409}));
    std::unique_ptr<gfx::Region> region = support->CreateSelectionRegion(*view, 0);
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->Contains({500, 409})); // on the symbol line
    EXPECT_TRUE(region->Contains({508, 392})); // a corner of the hit square, 8 units from the node
    EXPECT_FALSE(region->Contains({0, 0}));
    // Above the node a pick counts one pixel nearer.
    EXPECT_DOUBLE_EQ(support->DistanceTo(Pt(0, 1, 0)), 1.0 - 1.0 / 32);
    EXPECT_DOUBLE_EQ(support->DistanceTo(Pt(0, -1, 0)), 1.0);
}

TEST_F(SupportTest, EditWritesTheSupportBack) {
    DrawSupport* support = Supported(-1, -1, -1);
    support->selected = true;
    doc->SetModifiedFlag(false);
    view->editSheet = [](EditSheet& sheet) {
        EXPECT_EQ(sheet.firstPage, EditSheet::Page::Support);
        EXPECT_EQ(sheet.support->stiffnessYY, -1.0f);
        EXPECT_EQ(sheet.support->nodeIndex, 0);
        EXPECT_EQ(sheet.support->nodes[0], L"N01   x = 0.00   z = 0.00");
        sheet.support->angle = 30;
        sheet.support->stiffnessYY = 0;
        return true;
    };
    support->EditProperties(*view);
    const Support* s = Model().FindNode(L"N01")->GetSupport();
    // A turned support cannot be rigid: -1 becomes a spring of 1e12.
    EXPECT_EQ(s->StiffnessX, 1e12);
    EXPECT_EQ(s->StiffnessZ, 1e12);
    EXPECT_EQ(s->StiffnessYY, 0.0);
    EXPECT_NEAR(s->Angle, 0.5235987756, 1e-10);
    EXPECT_FALSE(support->selected);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(Model().ResultsValid);
}

TEST_F(SupportTest, EditRefusesThreeFreeValuesAndCancelChangesNothing) {
    DrawSupport* support = Supported(-1, 0, -1);
    view->editSheet = [](EditSheet& sheet) {
        sheet.support->stiffnessX = sheet.support->stiffnessYY = 0;
        return true;
    };
    support->EditProperties(*view);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], L"T126");
    view->editSheet = [](EditSheet& sheet) {
        sheet.support->stiffnessX = 7;
        return false;
    };
    support->EditProperties(*view);
    const Support* s = Model().FindNode(L"N01")->GetSupport();
    EXPECT_EQ(s->StiffnessX, -1.0);
    EXPECT_EQ(s->StiffnessYY, -1.0);
}

TEST_F(SupportTest, EditOnAnotherNodeMovesTheSupport) {
    DrawSupport* support = Supported(-1, -1, -1);
    AddNode(3, 0);
    view->editSheet = [](EditSheet& sheet) {
        sheet.support->nodeIndex = 1;
        sheet.support->stiffnessX = 0;
        return true;
    };
    support->EditProperties(*view);
    EXPECT_EQ(Model().FindNode(L"N01")->GetSupport(), nullptr);
    const Support* moved = Model().FindNode(L"N02")->GetSupport();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Name, L"N02");
    EXPECT_EQ(moved->StiffnessX, 0.0);
    EXPECT_EQ(moved->StiffnessZ, -1.0);
    EXPECT_EQ(support->GetName(), L"N02");
}

// A node has one support and one support object: the edit refuses a node that has one with the support
// dialog's notice (GUI texts 104 and 105 about the node's name and position) and changes nothing.
TEST_F(SupportTest, EditOntoASupportedNodeIsRefused) {
    AddNode(0, 0);
    AddSupport(L"N01", -1, -1, -1);
    AddNode(3, 0);
    AddSupport(L"N02", 0, -1, 0);
    Rebuild();
    DrawSupport* support = Find<DrawSupport>(L"N01");
    ASSERT_TRUE(support && Find<DrawSupport>(L"N02"));
    doc->SetModifiedFlag(false);
    view->editSheet = [](EditSheet& sheet) {
        sheet.support->nodeIndex = 1;
        sheet.support->stiffnessX = 500;
        return true;
    };
    support->EditProperties(*view);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], L"T104 N02  x = 3.00, z = 0.00 T105");
    EXPECT_EQ(support->GetName(), L"N01");
    ASSERT_TRUE(Model().FindNode(L"N01")->GetSupport());
    EXPECT_EQ(Model().FindNode(L"N01")->GetSupport()->StiffnessX, -1.0);
    EXPECT_EQ(Model().FindNode(L"N02")->GetSupport()->StiffnessX, 0.0);
    EXPECT_EQ(Model().FindNode(L"N02")->GetSupport()->StiffnessZ, -1.0);
    EXPECT_EQ(StructureObjects(),
              (std::vector<std::wstring>{L"Node N01", L"Node N02", L"Support N01", L"Support N02"}));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(SupportTest, MovingOntoAnotherNodeIsRefused) {
    DrawSupport* support = Supported(-1, -1, -1);
    AddNode(2, 0);
    support->Move(Pt(2, 0, 0));
    ClearMarks();
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], L"T93 x = 2.00, z = 0.00 T94");
    EXPECT_EQ(Model().FindNode(L"N01")->OrgX, 0.0);
    support->Move(Pt(1, 0.5, 0));
    EXPECT_EQ(Model().FindNode(L"N01")->OrgX, 1.0);
    EXPECT_EQ(Model().FindNode(L"N01")->CurrentZ, 0.5);
    // Moving never turns the support.
    EXPECT_EQ(support->GetAngle(), 0.0);
}

} // namespace
