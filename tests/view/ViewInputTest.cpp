// The mouse in the program's view: clicks routed to tool windows that stand in for the dialogs (forms with
// their template and control ids), the two-point state, node and element entries, selection clicks with
// their keys, panning and dragging, zoom windows and the dynamic zoom by the mouse, the right click and the
// context menu, the cursor position in the status bar, and the landed drafting windows, frame element sheet
// and support dialog through the mouse. World points of clicks follow the fixture's
// transform: (x - 107, 409 - y) / 66.6667.
#include "InputTestSupport.h"

#include "drafting/DrawLine.h"
#include "drafting/DrawPolyLine.h"
#include "graphics/DrawBeam.h"
#include "model/FrameModel.h"
#include "platform/ui/Forms.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>

#include <cmath>

namespace {

// A click's world point in a field as single precision, with the rounding of the form's text (%.6g).
void ExpectField(const std::map<int, float>& values, int id, double expected) {
    ASSERT_TRUE(values.count(id)) << id;
    EXPECT_NEAR(values.at(id), expected, 2e-5 * std::max(1.0, std::abs(expected))) << "field " << id;
}

struct WindowSpec {
    ToolSlot slot;
    int form;
    std::vector<int> edits;
    int check = 0; // a check box of the form, checked
    bool takesFirstPoint = true;
};

// Where each click went: field, the click whose world (or user) coordinate it holds, 0 for x and 1 for y;
// click -1: the field was not written.
struct FieldSpec {
    std::size_t window;
    int field;
    int click;
    int axis;
};

struct RouteCase {
    const char* name;
    std::vector<WindowSpec> windows;
    std::vector<FieldSpec> fields;
    bool rotatedUcs = false; // origin (1, 0), turned by 90 degrees
};

const QPoint ClickA{307, 209}; // world (3, 3)
const QPoint ClickB{507, 109}; // world (6, 4.5)

TEST_F(InputTest, ClicksGoToTheFirstOpenWindowThatTakesPointsInItsFields) {
    const std::vector<int> fourFields = {1000, 1001, 1002, 1003};
    const std::vector<RouteCase> cases = {
        {"move before copy",
         {{ToolSlot::Copy, 189, fourFields}, {ToolSlot::Move, 135, fourFields}},
         {{1, 1000, 0, 0},
          {1, 1001, 0, 1},
          {1, 1002, 1, 0},
          {1, 1003, 1, 1},
          {0, 1000, -1, 0},
          {0, 1002, -1, 0}}},
        {"mirror through a line",
         {{ToolSlot::Mirror, 191, fourFields}},
         {{0, 1000, 0, 0}, {0, 1001, 0, 1}, {0, 1002, 1, 0}, {0, 1003, 1, 1}}},
        {"point reflection fills the start point at every click",
         {{ToolSlot::Mirror, 191, fourFields, 1462}},
         {{0, 1000, 1, 0}, {0, 1001, 1, 1}, {0, 1002, -1, 0}, {0, 1003, -1, 1}}},
        {"a line takes its start, then its end",
         {{ToolSlot::Draw, 130, fourFields}},
         {{0, 1000, 0, 0}, {0, 1001, 0, 1}, {0, 1002, 1, 0}, {0, 1003, 1, 1}}},
        {"a polyline after its first segment takes every click as its endpoint",
         {{ToolSlot::Draw, 130, fourFields, 0, false}},
         {{0, 1000, -1, 0}, {0, 1002, 1, 0}, {0, 1003, 1, 1}}},
        {"a rectangle by its length and height takes every click as its centre",
         {{ToolSlot::Draw, 273, {1000, 1001, 1002, 1003, 1006, 1007}, 1435}},
         {{0, 1006, 1, 0}, {0, 1007, 1, 1}, {0, 1000, -1, 0}, {0, 1002, -1, 0}}},
        {"a rectangle by its corners",
         {{ToolSlot::Draw, 273, {1000, 1001, 1002, 1003, 1006, 1007}}},
         {{0, 1000, 0, 0}, {0, 1003, 1, 1}, {0, 1006, -1, 0}}},
        {"the dimension's extension line origins",
         {{ToolSlot::Draw, 270, {1423, 1424, 1425, 1426}}},
         {{0, 1423, 0, 0}, {0, 1424, 0, 1}, {0, 1425, 1, 0}, {0, 1426, 1, 1}}},
        {"a one-point window keeps the last click",
         {{ToolSlot::Rotation, 132, {1009, 1010}}},
         {{0, 1009, 1, 0}, {0, 1010, 1, 1}}},
        {"a form the routing does not know takes no point: the next window does",
         {{ToolSlot::Draw, 999, {1000, 1001}}, {ToolSlot::Scale, 134, {1009, 1010}}},
         {{0, 1000, -1, 0}, {1, 1009, 1, 0}}},
        {"user coordinates for the tool windows",
         {{ToolSlot::Move, 135, fourFields}},
         {{0, 1000, 0, 0}, {0, 1001, 0, 1}, {0, 1002, 1, 0}},
         true},
        {"world coordinates for the drawing extents",
         {{ToolSlot::Settings, 208, {1205, 1206}}},
         {{0, 1205, 1, 0}, {0, 1206, 1, 1}},
         true},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        view->secondPoint = false;
        view->SetUcs(c.rotatedUcs ? 1.0 : 0.0, 0.0, c.rotatedUcs ? std::acos(-1.0) / 2 : 0.0);
        std::vector<FakeDialogForm*> forms;
        for (const WindowSpec& w : c.windows) {
            auto* form = new FakeDialogForm(w.form, w.edits, {},
                                            w.check ? std::vector<int>{w.check} : std::vector<int>{});
            if (w.check)
                FindControlAs<QCheckBox>(form, w.check)->setChecked(true);
            Install(w.slot, form)->takesFirstPoint = w.takesFirstPoint;
            forms.push_back(form);
        }
        Click(ClickA.x(), ClickA.y());
        Click(ClickB.x(), ClickB.y());
        const Pt clicks[2] = {World(ClickA.x(), ClickA.y()), World(ClickB.x(), ClickB.y())};
        for (const FieldSpec& f : c.fields) {
            double expected = 0.0;
            if (f.click >= 0) {
                const Pt& w = clicks[f.click];
                // The turned UCS: u = (w.y, 1 - w.x), except for the world fields of the extents page.
                const bool world = c.windows[f.window].slot == ToolSlot::Settings || !c.rotatedUcs;
                const Pt u = world ? w : Pt(w.y, 1.0 - w.x, 0.0);
                expected = f.axis == 0 ? u.x : u.y;
            }
            ExpectField(forms[f.window]->values, f.field, expected);
        }
        // The clicks reached the windows: nothing was selected.
        EXPECT_TRUE(Selected().empty());
        for (const WindowSpec& w : c.windows)
            view->SetToolWindow(w.slot, nullptr);
    }
    view->SetUcs(0, 0, 0);
}

TEST_F(InputTest, TwoPointEntriesDriveTheBandTheCaptureTheFocusAndTheReferencePoint) {
    auto* form = new FakeDialogForm(130, {1000, 1001, 1002, 1003});
    FakeToolWindow* sheet = Install(ToolSlot::Draw, form);
    Click(ClickA.x(), ClickA.y());
    EXPECT_TRUE(view->secondPoint);
    EXPECT_TRUE(view->IsRubberBandOn());
    EXPECT_EQ(view->bandStart, view->WorldToScreen(World(ClickA.x(), ClickA.y())));
    EXPECT_NEAR(view->GetReferencePoint().x, 3.0, 1e-4);
    EXPECT_EQ(sheet->focused, 0);
    // The rubber line runs from the first point to the cursor.
    Move(ClickB.x(), ClickB.y());
    EXPECT_NEAR(view->DragLine().startPoint.x, World(ClickA.x(), ClickA.y()).x, 1e-9);
    EXPECT_NEAR(view->DragLine().endPoint.y, World(ClickB.x(), ClickB.y()).y, 1e-9);
    Click(ClickB.x(), ClickB.y());
    EXPECT_FALSE(view->secondPoint);
    EXPECT_FALSE(view->IsRubberBandOn());
    EXPECT_EQ(view->GetReferencePoint().x, -1.0);
    EXPECT_EQ(sheet->focused, 1);
    view->SetToolWindow(ToolSlot::Draw, nullptr);

    // The dimension holds the mouse from its first point to its second.
    Install(ToolSlot::Draw, new FakeDialogForm(270, {1423, 1424, 1425, 1426}));
    Click(ClickA.x(), ClickA.y());
    EXPECT_TRUE(view->IsMouseCaptured());
    Click(ClickB.x(), ClickB.y());
    EXPECT_FALSE(view->IsMouseCaptured());
}

TEST_F(InputTest, NodeAndElementEntriesTakeTheNearestNodeAndThePickedElement) {
    // N01 (0, 0), N02 (4, 0), N03 (4, 3); FE01 N01-N02, FE02 N02-N03.
    AddFrame({Pt(0, 0, 0), Pt(4, 0, 0), Pt(4, 3, 0)});
    ZoomAll();
    auto* support = new FakeDialogForm(188, {}, {1202});
    FindControlAs<QComboBox>(support, 1202)->addItems({"N01", "N02", "N03"});
    Install(ToolSlot::Support, support);
    struct NodeCase {
        QPoint click;
        int node;
    };
    // (374, 209) is world (4.005, 3), next to N03; (900, 400) is world (11.9, 0.14), nearest N02 at 7.9 m:
    // there is no distance limit; (114, 396) is world (0.1, 0.2).
    for (const NodeCase& c : {NodeCase{{374, 209}, 2}, NodeCase{{900, 400}, 1}, NodeCase{{114, 396}, 0}}) {
        Click(c.click.x(), c.click.y());
        EXPECT_EQ(support->selections[1202], c.node) << c.click.x();
    }
    view->SetToolWindow(ToolSlot::Support, nullptr);

    auto* load = new FakePageForm(220, {}, {1237});
    FindControlAs<QComboBox>(load, 1237)->addItems({"FE01", "FE02"});
    Install(ToolSlot::ConcentratedLoads, load);
    horizontal->selected = true;
    // (374, 309) is world (4.005, 1.5), on FE02; the pick clears the selection afterwards.
    Click(374, 309);
    EXPECT_EQ(load->selections[1237], 1);
    EXPECT_TRUE(Selected().empty());
    // Empty space: no element, the list keeps its entry.
    Click(1000, 100);
    EXPECT_EQ(load->selections[1237], 1);
    // (240, 409) is world (1.995, 0) on FE01 (and on the horizontal line).
    Click(240, 409);
    EXPECT_EQ(load->selections[1237], 0);
}

TEST_F(InputTest, WindowsThatTakeNoPointsLeaveTheClickToTheSelection) {
    FakeToolWindow* chamfer = Install(ToolSlot::Chamfer, nullptr);
    Install(ToolSlot::LoadCases, nullptr);
    Click(307, 409); // world (3, 0) on the horizontal line
    EXPECT_EQ(Selected(), std::vector<DrawObj*>{horizontal});
    // A right click applies the chamfer dialog; the load-case sheet is not in the right click's order.
    RightClick(800, 100);
    EXPECT_EQ(chamfer->applied, 1);
}

TEST_F(InputTest, ClicksOutsideTheWindowDoNothing) {
    auto* form = new FakeDialogForm(135, {1000, 1001, 1002, 1003});
    Install(ToolSlot::Move, form);
    Click(-3, 200);
    Click(200, 505);
    EXPECT_FALSE(view->secondPoint);
    EXPECT_EQ(form->values[1000], 0.0f);
}

TEST_F(InputTest, ControlTogglesAndKeepsTheSelectionControlWithShiftIsAPlainClick) {
    DrawObj* overlap = AddLine(Pt(2, 0, 0), Pt(8, 0, 0));
    struct Step {
        QPoint at;
        Qt::KeyboardModifiers keys;
        std::vector<DrawObj*> selected;
    };
    // (374, 409) is world (4, 0) on both horizontal lines; (107, 209) is world (0, 3) on the vertical one.
    const std::vector<Step> steps = {
        {{374, 409}, Qt::NoModifier, {horizontal, overlap}},
        {{107, 209}, Qt::ControlModifier, {horizontal, vertical, overlap}},
        {{374, 409}, Qt::ControlModifier, {vertical}},
        {{374, 409}, Qt::ControlModifier | Qt::ShiftModifier, {horizontal, overlap}},
        {{107, 209}, Qt::ShiftModifier, {vertical}},
        {{900, 100}, Qt::NoModifier, {}},
    };
    for (const Step& step : steps) {
        Click(step.at.x(), step.at.y(), step.keys);
        EXPECT_EQ(Selected(), step.selected) << step.at.x() << " " << step.keys;
    }
    // A plain click picks the first object, a Ctrl click the second of the pair that chamfer and trim use.
    Click(107, 209);
    Click(307, 409, Qt::ControlModifier);
    EXPECT_EQ(doc->GetPickedFirst(), vertical);
    EXPECT_EQ(doc->GetPickedSecond(), horizontal);
    EXPECT_NEAR(view->pickPoint.x, 3.0, 1e-4);
}

TEST_F(InputTest, TheButtonPansOverNothingAndDragsTheSelectionInDragMode) {
    // Over empty space the drawing follows the mouse: the scroll position moves by the opposite step.
    const Pt before = view->ClientToWorld({400, 100});
    Press(400, 100);
    Move(430, 120);
    Release(430, 120);
    EXPECT_EQ(view->GetScrollPosition(), (gfx::Point{103, 46}));
    const Pt after = view->ClientToWorld({430, 120});
    EXPECT_NEAR(after.x, before.x, 1e-12);
    EXPECT_NEAR(after.y, before.y, 1e-12);
    ZoomAll();

    // In drag mode the press picks the line and the movement carries it by the world step.
    program->app->Router().Execute(32942);
    ASSERT_TRUE(view->IsDragMode());
    doc->model.SetResultsValid(true);
    doc->SetModifiedFlag(false);
    auto* line = static_cast<DrawLine*>(horizontal);
    Press(374, 409);
    Move(406, 393);
    Release(406, 393);
    EXPECT_EQ(view->GetScrollPosition(), (gfx::Point{133, 66}));
    EXPECT_NEAR(line->startPoint.x, 32 / S, 1e-9);
    EXPECT_NEAR(line->startPoint.y, 16 / S, 1e-9);
    EXPECT_NEAR(line->endPoint.x, 10 + 32 / S, 1e-9);
    EXPECT_FALSE(doc->model.ResultsValid);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(view->buttonDown);
    EXPECT_FALSE(view->dragging);
    // Switching drag mode on left window selection.
    program->app->Router().Execute(32940);
    EXPECT_FALSE(view->IsDragMode());
    program->app->Router().Execute(32942);
    EXPECT_FALSE(view->IsWindowSelection());
}

TEST_F(InputTest, AZoomWindowByTheMouseKeepsTheClientAspectAndOneWithoutWidthKeepsTheZoom) {
    const double s0 = view->GetViewMatrix()[0][0];
    // A pending second point of an earlier entry does not turn the first corner into the second.
    view->secondPoint = true;
    view->OnZoomWindow();
    Click(100, 100);
    EXPECT_TRUE(view->IsMouseCaptured());
    // The band follows the cursor at the client's aspect: dy = trunc(200 x 500 / 1200) = 83.
    Move(300, 150);
    EXPECT_EQ(view->GetBandOutline(), (gfx::Rect{100, 100, 300, 183}));
    Click(300, 150);
    // f = 0.7 x min((750 / 83) / 1, (1800 / 200) / 1) = 0.7 x 9 = 6.3; the offset from the raw corner y:
    // (trunc((100 + 133) f), trunc((100 + 66) f)) = (1467, 1045).
    EXPECT_FALSE(view->IsZoomWindow());
    EXPECT_FALSE(view->IsMouseCaptured());
    EXPECT_TRUE(view->GetBandOutline().IsEmpty());
    EXPECT_NEAR(view->GetZoomFactor(), 6.3, 1e-12);
    EXPECT_NEAR(view->GetViewMatrix()[0][0], s0 * 6.3, 1e-9);
    EXPECT_EQ(view->GetScrollOffset(), QPoint(1467, 1045));
    EXPECT_EQ(frame->PaneText(0).toStdWString(), doc->GetGuiText(131));

    ZoomAll();
    view->OnZoomWindow();
    Click(200, 100);
    Click(200, 300);
    EXPECT_FALSE(view->IsZoomWindow());
    EXPECT_FALSE(view->IsMouseCaptured());
    EXPECT_EQ(view->GetZoomFactor(), 1.0);
    EXPECT_EQ(view->GetViewMatrix()[0][0], s0);
    EXPECT_TRUE(std::isfinite(view->ClientToWorld({400, 250}).x));
}

TEST_F(InputTest, TheDynamicZoomMovesAnchorsResizesAndEndsWithTheRightButton) {
    auto* move = new FakeDialogForm(135, {1000, 1001, 1002, 1003});
    FakeToolWindow* window = Install(ToolSlot::Move, move, false);
    view->OnZoomDynamic();
    // The rectangle of half the client hangs at the cursor: corners (-300, -125) and (-900, -375) move by
    // the cursor less the band end.
    Move(100, 100);
    EXPECT_EQ(view->bandStart, (gfx::Point{700, 350}));
    EXPECT_EQ(view->GetBandOutline(), (gfx::Rect{100, 100, 700, 350}));
    Click(100, 100); // anchored at (700, 350)
    EXPECT_TRUE(view->IsMouseCaptured());
    // Resized at the aspect: dy = trunc(400 x 500 / 1200) = 166 above the anchor.
    Move(300, 150);
    EXPECT_EQ(view->GetBandOutline(), (gfx::Rect{300, 184, 700, 350}));
    window->open = true;
    PopupWatcher popups;
    RightClick(300, 150);
    // f = 0.7 x min((750 / 200) / 1, (1800 / 400) / 1) = 2.625, without the aspect: the offset is
    // (trunc((300 + 133) f), trunc((150 + 66) f)) = (1136, 567).
    EXPECT_FALSE(view->IsDynamicZoom());
    EXPECT_FALSE(view->IsMouseCaptured());
    EXPECT_NEAR(view->GetZoomFactor(), 2.625, 1e-12);
    EXPECT_EQ(view->GetScrollOffset(), QPoint(1136, 567));
    EXPECT_EQ(window->applied, 0);
    ProcessEvents();
    EXPECT_EQ(popups.shown, 0);
}

TEST_F(InputTest, TheRightButtonAppliesTheOpenWindowElseOpensTheMenuOfWhatIsUnderIt) {
    auto* copy = new FakeDialogForm(189, {1000, 1001, 1002, 1003});
    FakeToolWindow* copyWindow = Install(ToolSlot::Copy, copy);
    FakeToolWindow* moveWindow = Install(ToolSlot::Move, new FakeDialogForm(135, {1000}));
    {
        PopupWatcher popups;
        RightClick(307, 409);
        ProcessEvents();
        EXPECT_EQ(moveWindow->applied, 1);
        EXPECT_EQ(copyWindow->applied, 0);
        EXPECT_EQ(popups.shown, 0);
        EXPECT_TRUE(Selected().empty());
    }
    view->SetToolWindow(ToolSlot::Move, nullptr);
    view->SetToolWindow(ToolSlot::Copy, nullptr);

    const auto text = [this](int n) { return QString::fromStdWString(doc->GetGuiText(n)); };
    // Empty space: everything is deselected first, then the menu of the structure.
    vertical->selected = true;
    {
        PopupWatcher popups;
        RightClick(900, 100);
        EXPECT_EQ(popups.shown, 1);
        const QStringList expected = {text(211), text(212), text(248), "",       text(52), text(53),
                                      text(54),  text(55),  text(56),  text(57), text(58), "",
                                      text(59),  text(60),  "",        text(61)};
        EXPECT_EQ(popups.items, expected);
        EXPECT_TRUE(Selected().empty());
    }
    // On the line: the edit menu; its Delete runs as a menu command.
    {
        PopupWatcher popups(text(44));
        RightClick(307, 409);
        EXPECT_EQ(popups.shown, 1);
        const QStringList expected = {text(211), text(212), text(248), "", text(42),
                                      text(43),  text(176), text(44),  "", text(45),
                                      text(46),  text(47),  text(48)};
        EXPECT_EQ(popups.items, expected);
    }
    ASSERT_EQ(doc->GetObjectCount(), 1);
    EXPECT_EQ(doc->GetObject(0), vertical);
}

TEST_F(InputTest, ADoubleClickEditsThePickedObject) {
    auto* line = AddObject(std::make_unique<EditedLine>(doc, Pt(1, 2, 0), Pt(5, 2, 0)));
    // (307, 276) is world (3, 1.995) on the line.
    Click(307, 276);
    QTest::mouseDClick(Client(), Qt::LeftButton, {}, QPoint(307, 276));
    Release(307, 276);
    EXPECT_EQ(line->edited, 1);
    // With a tool window open the double click does not edit.
    Install(ToolSlot::Chamfer, nullptr);
    QTest::mouseDClick(Client(), Qt::LeftButton, {}, QPoint(307, 276));
    Release(307, 276);
    EXPECT_EQ(line->edited, 1);
}

TEST_F(InputTest, TheStatusBarShowsTheCursorInUserCoordinates) {
    Move(307, 209);
    EXPECT_EQ(frame->PaneText(6), "x = 3.000");
    EXPECT_EQ(frame->PaneText(7), "z = 3.000");
    view->SetUcs(1.0, 0.5, 0.0);
    Move(507, 109);
    EXPECT_EQ(frame->PaneText(6), "x = 5.000");
    EXPECT_EQ(frame->PaneText(7), "z = 4.000");
    view->SetUcs(0, 0, 0);
}

} // namespace

namespace {

// The number a field of a real tool window shows.
double FieldValue(QWidget* form, int id) {
    auto* edit = FindControlAs<QLineEdit>(form, id);
    return edit ? edit->text().toDouble() : NAN;
}

void CloseWindow(ToolWindow* window) {
    QTest::keyClick(window->Form()->window(), Qt::Key_Escape);
    ASSERT_FALSE(window->IsOpen());
}

TEST_F(InputTest, TheDraftingWindowsTakeTheClicksAndTheRightClickApplies) {
    CommandRouter& router = program->app->Router();
    const Pt a = World(ClickA.x(), ClickA.y());
    const Pt b = World(ClickB.x(), ClickB.y());
    // Move: the vertical line picked, its two points clicked, the right click moves it by their difference.
    Click(107, 209);
    ASSERT_EQ(Selected(), std::vector<DrawObj*>{vertical});
    router.Execute(32774);
    ToolWindow* move = view->GetToolWindow(ToolSlot::Move);
    ASSERT_TRUE(move->IsOpen());
    Click(ClickA.x(), ClickA.y());
    Click(ClickB.x(), ClickB.y());
    EXPECT_NEAR(FieldValue(move->Form(), 1000), a.x, 1e-5);
    EXPECT_NEAR(FieldValue(move->Form(), 1003), b.y, 1e-5);
    RightClick(900, 100);
    const auto* line = static_cast<DrawLine*>(vertical);
    EXPECT_NEAR(line->startPoint.x, b.x - a.x, 1e-5);
    EXPECT_NEAR(line->endPoint.y, 5 + b.y - a.y, 1e-5);
    CloseWindow(move);

    // Mirror with "Point reflection" pressed: every click is its start point.
    router.Execute(32800);
    ToolWindow* mirror = view->GetToolWindow(ToolSlot::Mirror);
    FindControlAs<QAbstractButton>(mirror->Form(), 1462)->click();
    Click(ClickA.x(), ClickA.y());
    Click(ClickB.x(), ClickB.y());
    EXPECT_NEAR(FieldValue(mirror->Form(), 1000), b.x, 1e-5);
    CloseWindow(mirror);

    // The extents page of the drawing settings takes the world point, whatever the UCS.
    view->SetUcs(1, 1, 0);
    router.Execute(32869);
    ToolWindow* settings = view->GetToolWindow(ToolSlot::Settings);
    Click(ClickB.x(), ClickB.y());
    EXPECT_NEAR(FieldValue(settings->Form(), 1205), b.x, 1e-5);
    EXPECT_NEAR(FieldValue(settings->Form(), 1206), b.y, 1e-5);
    CloseWindow(settings);
    view->SetUcs(0, 0, 0);
}

TEST_F(InputTest, TheFrameElementSheetAndTheSupportDialogTakeTheClicks) {
    CommandRouter& router = program->app->Router();
    FrameModel& model = doc->model;
    AddSteelAndSection();
    // The element: its two ends clicked, the right click enters it from (3, 3) to (6, 4.5).
    router.Execute(32834);
    ToolWindow* sheet = view->GetToolWindow(ToolSlot::FrameElements);
    ASSERT_TRUE(sheet->IsOpen());
    Click(ClickA.x(), ClickA.y());
    Click(ClickB.x(), ClickB.y());
    EXPECT_NEAR(FieldValue(sheet->Form(), 1000), 3, 1e-5);
    EXPECT_NEAR(FieldValue(sheet->Form(), 1003), 4.5, 1e-5);
    RightClick(900, 100);
    ASSERT_EQ(model.GetBeamCount(), 1);
    const Node* end = model.FindNode(L"N02");
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(end->OrgX, 6, 1e-5);
    EXPECT_NEAR(end->OrgZ, 4.5, 1e-5);
    CloseWindow(sheet);

    // The support: (500, 120) is world (5.895, 4.335), next to N02; the right click supports it.
    router.Execute(32835);
    ToolWindow* support = view->GetToolWindow(ToolSlot::Support);
    ASSERT_TRUE(support->IsOpen());
    Click(500, 120);
    EXPECT_EQ(FindControlAs<QListWidget>(support->Form(), 1202)->currentRow(), 1);
    RightClick(900, 100);
    EXPECT_NE(model.FindNode(L"N02")->GetSupport(), nullptr);
    EXPECT_EQ(model.FindNode(L"N01")->GetSupport(), nullptr);
    CloseWindow(support);
}

TEST_F(InputTest, APolylineTakesEveryClickAfterItsFirstSegmentAsItsNextVertex) {
    program->app->Router().Execute(32899);
    ToolWindow* sheet = view->GetToolWindow(ToolSlot::Draw);
    ASSERT_TRUE(sheet->IsOpen());
    EXPECT_EQ(sheet->DrawKind(), 1);
    EXPECT_TRUE(program->app->Router().Update(32899).checked);
    EXPECT_FALSE(program->app->Router().Update(130).enabled);
    const QPoint c{607, 409}; // world (7.5, 0)
    Click(ClickA.x(), ClickA.y());
    Click(ClickB.x(), ClickB.y());
    RightClick(900, 100);
    EXPECT_FALSE(sheet->TakesFirstPoint());
    Click(c.x(), c.y());
    RightClick(900, 100);
    auto* polyline = dynamic_cast<DrawPolyLine*>(doc->GetObject(doc->GetObjectCount() - 1));
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->GetVertexCount(), 3);
    const Pt expected[] = {World(ClickA.x(), ClickA.y()), World(ClickB.x(), ClickB.y()), World(c.x(), c.y())};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(polyline->GetVertex(i)->x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(polyline->GetVertex(i)->y, expected[i].y, 1e-5) << i;
    }
}

} // namespace
