// Snapping of entered points: the grid rounding by remainder and quotient, the grid in a turned user
// coordinate system, snap to grips with and without a grip in reach, object snap at the lines of the
// fixture, the snap commands and the drawing-aid panes. Click points follow the fixture's transform (see
// InputTestSupport.h): world = ((x - 107) / 66.6667, (409 - y) / 66.6667).
#include "InputTestSupport.h"

#include "drafting/DrawLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GridSnapTest, TheRemainderDecidesAndHalfWayGoesAwayFromZero) {
    struct Case {
        double u, spacing, expected;
    };
    // By hand: fmod and the truncated quotient, the remainder rounded to 0 or one step by its size.
    const Case cases[] = {
        {0.27, 0.1, 0.3},                 // 2 steps, remainder 0.07 >= 0.05
        {0.24, 0.1, 0.2},                 // remainder 0.04
        {-0.27, 0.1, -0.3},               // -2 steps, remainder -0.07
        {2.5, 1.0, 3.0},                  // remainder 0.5: away from zero
        {-1.5, 1.0, -2.0},                // remainder -0.5
        {0.49, 1.0, 0.0},                 //
        {3.0e9 + 0.75, 1.0, 3.0e9 + 1.0}, // a quotient far beyond an int
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CDravView::GridSnap(Pt(c.u, 0, 0), Pt(c.spacing, 1, 0)).x, c.expected, 1e-12) << c.u;
        EXPECT_NEAR(CDravView::GridSnap(Pt(0, c.u, 0), Pt(1, c.spacing, 0)).y, c.expected, 1e-12) << c.u;
    }
}

class SnapTest : public InputTest {
protected:
    DravViewSettings& Aids() { return doc->viewSettings; }
    void ExpectPoint(const Pt& p, double x, double y) {
        EXPECT_NEAR(p.x, x, 1e-9);
        EXPECT_NEAR(p.y, y, 1e-9);
    }
};

// (315, 214) is world (3.12, 2.925): no grip of the two lines within 1.414 m (the nearest, the vertical's
// midpoint (0, 2.5), lies 3.15 m off).
const gfx::Point OffGrid{315, 214};

TEST_F(SnapTest, GridSnapRoundsInUserCoordinates) {
    const Pt w = World(OffGrid.x, OffGrid.y);
    ExpectPoint(view->SnapPoint(OffGrid), w.x, w.y); // nothing on
    Aids().snap = 1;
    ExpectPoint(view->SnapPoint(OffGrid), 3.1, 2.9);
    // A UCS at (0.5, 0) turned by 90 degrees: u = (w.y, 0.5 - w.x) = (2.925, -2.62) goes to (3, -3) on a 1 m
    // grid, which is world (0.5 + 3, 3).
    Aids().snapSpacing = Pt(1, 1, 0);
    view->SetUcs(0.5, 0.0, std::acos(-1.0) / 2);
    ExpectPoint(view->SnapPoint(OffGrid), 3.5, 3.0);
    view->SetUcs(0, 0, 0);
    // No spacing in one direction switches every snap off, object snap included.
    Aids().snapSpacing = Pt(0.1, 0.0, 0);
    Aids().gripSnap = 1;
    ExpectPoint(view->SnapPoint(OffGrid), w.x, w.y);
    Aids().snap = Aids().gripSnap = 0;
    view->snapMode = 1;
    const gfx::Point nearEnd{767, 406};
    const Pt end = World(nearEnd.x, nearEnd.y);
    ExpectPoint(view->SnapPoint(nearEnd), end.x, end.y);
}

TEST_F(SnapTest, SnapToGripsTakesTheNearestGripInReachElseTheGridPoint) {
    Aids().gripSnap = 1;
    Aids().snap = 1;
    // No grip in reach: the grid point, not the raw point.
    ExpectPoint(view->SnapPoint(OffGrid), 3.1, 2.9);
    Aids().snap = 0;
    const Pt w = World(OffGrid.x, OffGrid.y);
    ExpectPoint(view->SnapPoint(OffGrid), w.x, w.y);
    // (740, 369) is world (9.495, 0.6): the end (10, 0) lies 0.78 m off, the midpoint (5, 0) 4.5 m.
    Aids().snap = 1;
    ExpectPoint(view->SnapPoint({740, 369}), 10.0, 0.0);
    // A grip on a hidden layer does not attract.
    Layer hidden(L"Hidden", 0, false);
    doc->AddLayer(hidden);
    horizontal->SetLayerName(L"Hidden");
    ExpectPoint(view->SnapPoint({740, 369}), 9.5, 0.6);
}

TEST_F(SnapTest, ObjectSnapAsksTheObjectUnderTheCursor) {
    struct Case {
        int mode;
        gfx::Point at;
        double x, y; // expected world point; NAN: the cursor itself
    };
    const double cursor = NAN;
    // (767, 406) is world (9.9, 0.045) on the horizontal line near its end; (110, 406) is world (0.045,
    // 0.045) where the lines cross; (440, 406) world (4.995, 0.045) has only the horizontal line; (700, 150)
    // is world (8.9, 3.9), where nothing lies.
    const Case cases[] = {
        {1, {767, 406}, 10.0, 0.0}, {2, {440, 406}, 5.0, 0.0},  {6, {110, 406}, 0.0, 0.0},
        {6, {440, 406}, cursor, 0}, {1, {700, 150}, cursor, 0}, {3, {767, 406}, cursor, 0},
    };
    for (const Case& c : cases) {
        view->snapMode = c.mode;
        const Pt w = World(c.at.x, c.at.y);
        const Pt p = view->SnapPoint(c.at);
        SCOPED_TRACE(c.mode);
        if (std::isnan(c.x))
            ExpectPoint(p, w.x, w.y);
        else
            ExpectPoint(p, c.x, c.y);
    }
}

TEST_F(SnapTest, ASnapThatMovesOneCoordinateOnlyDoesNotCount) {
    Aids().snap = 1;
    Click(OffGrid.x, OffGrid.y);
    ASSERT_TRUE(view->IsSnapped());
    ExpectPoint(view->GetSnappedPoint(), 3.1, 2.9);
    // (400, 409) is world (4.395, 0): on a grid line, so only x moves.
    Click(400, 409);
    EXPECT_FALSE(view->IsSnapped());
    ExpectPoint(view->GetSnappedPoint(), 3.1, 2.9);
    // The mouse moves the snap marker to the snapped point of the cursor.
    Move(OffGrid.x + 20, OffGrid.y);
    EXPECT_TRUE(view->IsSnapped());
    EXPECT_TRUE(view->Magnet().visible);
    ExpectPoint(view->Magnet().point, 3.4, 2.9);
}

// An object snap switched on and off again: with no snap on the cursor's coordinates and the rubber line of
// the next entry are the mouse's own points, not the point the last snapped move found, whether the mouse
// moved after the snap went off or not. (767, 406) lies near the end (10, 0) of the horizontal line,
// (307, 209) is world (3, 3) and (507, 109) world (6, 4.5).
TEST_F(SnapTest, WithEverySnapOffTheLastSnappedPointNoLongerHolds) {
    CommandRouter& router = program->app->Router();
    auto* form = new FakeDialogForm(130, {1000, 1001, 1002, 1003});
    Install(ToolSlot::Draw, form);
    const auto snapAtTheEnd = [&] {
        router.Execute(32911);
        Move(767, 406);
        ASSERT_TRUE(view->IsSnapped());
        EXPECT_EQ(frame->PaneText(6), "x = 10.000");
        EXPECT_EQ(frame->PaneText(7), "z = 0.000");
        router.Execute(32911);
        ASSERT_EQ(view->snapMode, 0);
    };
    snapAtTheEnd();
    Move(307, 209);
    EXPECT_FALSE(view->IsSnapped());
    EXPECT_FALSE(view->Magnet().visible);
    EXPECT_EQ(frame->PaneText(6), "x = 3.000");
    EXPECT_EQ(frame->PaneText(7), "z = 3.000");

    snapAtTheEnd();
    Click(307, 209);
    EXPECT_NEAR(form->values[1000], 3.0, 1e-4);
    EXPECT_NEAR(form->values[1001], 3.0, 1e-4);
    Move(507, 109);
    EXPECT_EQ(frame->PaneText(6), "x = 6.000");
    EXPECT_EQ(frame->PaneText(7), "z = 4.500");
    ExpectPoint(view->DragLine().startPoint, World(307, 209).x, World(307, 209).y);
    ExpectPoint(view->DragLine().endPoint, World(507, 109).x, World(507, 109).y);
    // The rubber line, dashed blue, runs from (307, 209) to (507, 109); nothing of it goes toward (767, 406).
    view->viewport()->repaint();
    ProcessEvents();
    const QImage image = view->viewport()->grab().toImage();
    const auto blue = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += PixelRgb(image, x, y) == 0xFF0000u;
        return n;
    };
    EXPECT_GT(blue(307, 109, 507, 209), 40);
    EXPECT_EQ(blue(520, 110, 780, 400), 0);
    view->SetToolWindow(ToolSlot::Draw, nullptr);
}

TEST_F(SnapTest, SnapCommandsExcludeEachOtherAsTheModesDoAndThePanesFollow) {
    CommandRouter& router = program->app->Router();
    const auto pane = [this](int i) { return frame->PaneText(i).toStdWString(); };
    const std::wstring snap = doc->GetGuiText(130);
    router.Execute(32856);
    EXPECT_EQ(Aids().snap, 1);
    EXPECT_EQ(pane(4), snap + L": 0.10/0.10");
    router.Execute(32857);
    EXPECT_EQ(Aids().snap, 1); // Snap and Snap to Grips may be on together
    EXPECT_EQ(Aids().gripSnap, 1);
    router.Execute(32856);
    EXPECT_EQ(pane(4), snap + L": " + doc->GetGuiText(194));
    // An object snap switches both off; choosing it again switches it off.
    router.Execute(32911);
    EXPECT_EQ(view->snapMode, 1);
    EXPECT_EQ(Aids().snap + Aids().gripSnap, 0);
    EXPECT_EQ(pane(4), snap + L": " + doc->GetGuiText(184));
    EXPECT_TRUE(router.Update(32911).checked);
    router.Execute(32926);
    EXPECT_EQ(view->snapMode, 10);
    EXPECT_EQ(pane(4), snap + L": " + doc->GetGuiText(193));
    router.Execute(32926);
    EXPECT_EQ(view->snapMode, 0);
    EXPECT_EQ(pane(4), L"");
    // Snap on ends object snap.
    router.Execute(32913);
    router.Execute(32856);
    EXPECT_EQ(view->snapMode, 0);
    // The grid pane and the grid and ray commands.
    EXPECT_EQ(pane(5), doc->GetGuiText(129) + L": 1.00/1.00");
    router.Execute(32976);
    EXPECT_TRUE(router.Update(32976).checked);
    router.Execute(32855);
    EXPECT_EQ(Aids().grid, 0);
    EXPECT_EQ(pane(5), L"");
    EXPECT_FALSE(router.Update(32976).checked); // rays show only with the grid
    EXPECT_TRUE(router.Update(32976).enabled);
    doc->model.ElapsedSeconds = 2.34;
    view->UpdateStatusPanes();
    EXPECT_EQ(pane(9), L" 2.3 s");
    EXPECT_EQ(pane(2), doc->GetTextStyle(doc->currentTextStyle)->GetName());
}

} // namespace
