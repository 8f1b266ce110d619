// The update rules of the view's commands: a table of (command, state) against the enabled and checked state
// the rules give, and the same rules through the program's command router over real selections, picks and
// stand-in tool windows.
#include "InputTestSupport.h"

#include "drafting/DrawTxt.h"
#include "graphics/DrawForce.h"
#include "graphics/DrawNode.h"
#include "view/UpdateRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Turns a tool window's enumerator into its index in the state's open and landed arrays, so a case
// can name the window instead of a position.
constexpr std::size_t Slot(ToolSlot slot) {
    return static_cast<std::size_t>(slot);
}

// A document, nothing in progress, every tool window landed and closed.
ViewCommandState Idle() {
    // Each case starts from this state and changes only what it is about. Because every landed
    // entry is set, a case about a window that has not landed must clear that one entry; because
    // the grid is on, "Rays with the grid" needs to set rays alone.
    ViewCommandState s;
    s.document = true;
    s.landed.fill(true);
    s.grid = true;
    return s;
}

// The state with one tool window open.
ViewCommandState WithOpen(ViewCommandState s, ToolSlot slot, int drawKind = -1) {
    // Both fields have to agree: toolOpen says that some window is open, the array says which one.
    // Move stays enabled and checked with its own window open but is disabled with Copy open, and
    // only the array entry tells these two apart.
    s.toolOpen = true;
    s.open[Slot(slot)] = true;
    // The kind matters for the drawing sheet alone, which several commands share: with kind 1
    // Polyline is enabled and checked while Line is disabled. For other slots the argument is
    // ignored.
    if (slot == ToolSlot::Draw)
        s.drawKind = drawKind;
    return s;
}

// Sets the flag alone; the counts of lines, texts and objects stay as they were. The state is
// passed by value, so the caller's own is not changed.
ViewCommandState Selection(ViewCommandState s = Idle()) {
    s.selection = true;
    return s;
}

// One row of the table. The state is a function, so it is built when the row is run, and lambdas
// with and without captures fit the same field. A false in checked covers both a command that
// cannot be checked and one that is merely unchecked.
struct RuleCase {
    const char* name;
    int command;
    std::function<ViewCommandState()> state;
    bool enabled;
    bool checked;
};

TEST(ViewCommandRuleTest, EachCommandFollowsItsRule) {
    const auto zoom = [](ViewCommandState s) {
        s.zoom = true;
        return s;
    };
    // Applies a change to its own copy of the state and returns that copy, so a row can alter a
    // few fields within one expression. The rows hold this lambda and zoom by reference, which is
    // valid because they are run before the test returns.
    const auto with = [](ViewCommandState s, auto change) {
        change(s);
        return s;
    };
    // Rows for one command mostly stand together and differ in as little as possible, so a failing
    // name points at the condition that broke. A new condition in a rule needs a row on each side
    // of it.
    const RuleCase cases[] = {
        {"Save while idle", 57603, [] { return Idle(); }, true, false},
        {"Save with a tool window open", 57603, [] { return WithOpen(Idle(), ToolSlot::Rotation); }, false,
         false},
        {"Save during a zoom window", 57603, [&] { return zoom(Idle()); }, false, false},
        {"Cut never", 57635, [] { return Idle(); }, false, false},
        {"XML export never", 32903, [] { return Idle(); }, false, false},
        {"Line Thickness with a tool window open", 32778, [] { return WithOpen(Idle(), ToolSlot::Move); },
         true, false},
        {"Line Thickness during a zoom", 32778, [&] { return zoom(Idle()); }, false, false},
        {"Line while idle", 130, [] { return Idle(); }, true, false},
        {"Line with its sheet open", 130, [] { return WithOpen(Idle(), ToolSlot::Draw, 0); }, true, true},
        {"Line while the sheet draws a polyline", 130, [] { return WithOpen(Idle(), ToolSlot::Draw, 1); },
         false, false},
        {"Polyline while the sheet draws one", 32899, [] { return WithOpen(Idle(), ToolSlot::Draw, 1); },
         true, true},
        {"Line with another window open", 130, [] { return WithOpen(Idle(), ToolSlot::Move); }, false, false},
        {"Line before the sheet has landed", 130,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.landed[Slot(ToolSlot::Draw)] = false; }); },
         false, false},
        {"Measure with nothing selected", 32858, [] { return Idle(); }, true, false},
        {"Measure with its window open", 32858, [] { return WithOpen(Idle(), ToolSlot::Measure); }, true,
         true},
        {"Move without a selection", 32774, [] { return Idle(); }, false, false},
        {"Move with a selection", 32774, [] { return Selection(); }, true, false},
        {"Move with its window open", 32774, [] { return WithOpen(Selection(), ToolSlot::Move); }, true,
         true},
        {"Move with Copy open", 32774, [] { return WithOpen(Selection(), ToolSlot::Copy); }, false, false},
        {"Move of one load symbol", 32774,
         [&] { return with(Selection(), [](ViewCommandState& s) { s.oneLoadSymbol = true; }); }, false,
         false},
        {"Move of one node", 32774,
         [&] {
             // A single node sets both flags, as the view does for a real one. The selection is
             // the same as in the Copy and Delete rows for one node, yet Move alone accepts it.
             return with(Selection(), [](ViewCommandState& s) { s.oneNodeOrSupport = s.oneNode = true; });
         },
         true, false},
        {"Copy of one node", 32836,
         [&] {
             return with(Selection(), [](ViewCommandState& s) { s.oneNodeOrSupport = s.oneNode = true; });
         },
         false, false},
        {"Array with a selection", 32927, [] { return Selection(); }, true, false},
        {"Move before its window has landed", 32774,
         [&] {
             // The selection by itself would enable Move, so the cleared entry is what disables it
             // here.
             return with(Selection(), [](ViewCommandState& s) { s.landed[Slot(ToolSlot::Move)] = false; });
         },
         false, false},
        {"Chamfer of two picked lines", 32932,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.lines = 2, s.bothPicked = true; }); }, true,
         false},
        {"Chamfer of one line", 32932,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.lines = 1, s.bothPicked = true; }); }, false,
         false},
        {"Chamfer of a polyline without the pair", 32932,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.polyLines = 1; }); }, false, false},
        {"Chamfer of one load symbol", 32932,
         [&] {
             // Everything else a chamfer needs is present, a polyline with the pair picked, so the
             // refusal comes from oneLoadSymbol.
             return with(Idle(),
                         [](ViewCommandState& s) { s.polyLines = 1, s.bothPicked = s.oneLoadSymbol = true; });
         },
         false, false},
        {"Fillet of one load symbol", 32933,
         [&] {
             // The same state as in the chamfer row above with the opposite result: the load
             // symbol bars Chamfer but not Fillet.
             return with(Idle(),
                         [](ViewCommandState& s) { s.polyLines = 1, s.bothPicked = s.oneLoadSymbol = true; });
         },
         true, false},
        {"Fillet with its window open", 32933,
         [&] {
             return WithOpen(with(Idle(), [](ViewCommandState& s) { s.lines = 2, s.bothPicked = true; }),
                             ToolSlot::Fillet);
         },
         true, true},
        {"Extend of the picked pair", 32931,
         [&] { return with(Selection(), [](ViewCommandState& s) { s.bothPicked = true; }); }, true, false},
        {"Trim with a load symbol selected", 32980,
         [&] {
             // oneLoadSymbol is left unset: a load symbol in the selection is enough to disable
             // Trim, even if it is not the sole object.
             return with(Selection(),
                         [](ViewCommandState& s) { s.bothPicked = s.loadSymbolSelected = true; });
         },
         false, false},
        {"Trim with the extend dialog open", 32980,
         [&] {
             // Trim tolerates the Extend window, where the next row shows Move's window disabling
             // it. It stays unchecked although that window is open.
             return WithOpen(with(Selection(), [](ViewCommandState& s) { s.bothPicked = true; }),
                             ToolSlot::Extend);
         },
         true, false},
        {"Trim with Move open", 32980,
         [&] {
             return WithOpen(with(Selection(), [](ViewCommandState& s) { s.bothPicked = true; }),
                             ToolSlot::Move);
         },
         false, false},
        {"Delete with a tool window open", 32807, [] { return WithOpen(Selection(), ToolSlot::Move); }, true,
         false},
        {"Delete of one node", 32807,
         [&] {
             return with(Selection(), [](ViewCommandState& s) { s.oneNodeOrSupport = s.oneNode = true; });
         },
         false, false},
        {"Edit with a tool window open", 32806, [] { return WithOpen(Selection(), ToolSlot::Copy); }, true,
         false},
        {"Explode with a tool window open", 32930, [] { return WithOpen(Selection(), ToolSlot::Copy); },
         false, false},
        {"Edit Properties of an application object", 32882,
         [&] { return with(Selection(), [](ViewCommandState& s) { s.applicationObjectSelected = true; }); },
         false, false},
        {"Select All of an empty drawing", 32822, [] { return Idle(); }, false, false},
        {"Select All", 32822, [&] { return with(Idle(), [](ViewCommandState& s) { s.objects = 1; }); }, true,
         false},
        {"One by one", 32804, [] { return Idle(); }, true, true},
        {"One by one in window selection", 32804,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.windowSelection = true; }); }, true, false},
        {"Crossing mode", 32939, [&] { return with(Idle(), [](ViewCommandState& s) { s.crossing = true; }); },
         true, true},
        {"Drag with a tool window open", 32942,
         [&] {
             // Checked and enabled are independent: the open window disables the command, while
             // the drag mode it stands for still shows as checked.
             return with(WithOpen(Idle(), ToolSlot::Move), [](ViewCommandState& s) { s.dragMode = true; });
         },
         false, true},
        {"Left with one text", 32937, [&] { return with(Idle(), [](ViewCommandState& s) { s.texts = 1; }); },
         false, false},
        {"Left with two texts", 32937, [&] { return with(Idle(), [](ViewCommandState& s) { s.texts = 2; }); },
         true, false},
        {"Centered Text with a dimension", 283,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.dimensions = 1; }); }, true, false},
        {"Endpoint snap on", 32911, [&] { return with(Idle(), [](ViewCommandState& s) { s.snapMode = 1; }); },
         true, true},
        {"Nearest snap while endpoint is on", 32926,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.snapMode = 1; }); }, true, false},
        {"Snap during a zoom", 32856, [&] { return zoom(Idle()); }, false, false},
        {"Grid during a zoom", 32855, [&] { return zoom(Idle()); }, true, true},
        {"Rays without the grid", 32976,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.rays = true, s.grid = false; }); }, true,
         false},
        {"Rays with the grid", 32976,
         [&] { return with(Idle(), [](ViewCommandState& s) { s.rays = true; }); }, true, true},
        {"Drawing before its sheet has landed", 32869,
         [&] {
             // This command depends on the Settings slot in the way Line depends on the Draw slot.
             return with(Idle(), [](ViewCommandState& s) { s.landed[Slot(ToolSlot::Settings)] = false; });
         },
         false, false},
        {"UCS with a tool window open", 32798, [] { return WithOpen(Idle(), ToolSlot::Move); }, true, false},
    };
    for (const RuleCase& c : cases) {
        const std::optional<CommandRule> rule = ViewCommandRule(c.command, c.state());
        // A command without a rule gives an empty optional, which must not be dereferenced below,
        // so the test stops here. The expectations after it let the remaining rows run.
        ASSERT_TRUE(rule) << c.name;
        EXPECT_EQ(rule->enabled, c.enabled) << c.name;
        EXPECT_EQ(rule->checkable && rule->checked, c.checked) << c.name;
    }
    EXPECT_FALSE(ViewCommandRule(32872, Idle())); // the structural commands have rules of their own
}

// A concentrated-load symbol as the rules see it: a force with an element that carries it.
class LoadSymbol : public DrawForce {
public:
    using DrawForce::DrawForce;
    // Reports an element as carrier without one being attached, which is enough for the view to
    // count the object as a load symbol.
    LoadCarrier GetCarrierKind() const override { return LoadCarrier::Element; }
};

// The steps build on one another: the selection, the open flag and the dialog left by one step are
// the starting point of the next, so a step cannot be moved or removed alone.
TEST_F(InputTest, TheRouterAsksTheRulesOverTheViewsState) {
    CommandRouter& router = program->app->Router();
    // Asks the router anew on each call, so the same command can be compared before and after a
    // change.
    const auto enabled = [&router](int id) { return router.Update(id).enabled; };
    // Stand-ins for the windows and for the commands that open them.
    Install(ToolSlot::Move, nullptr, false);
    Install(ToolSlot::Copy, nullptr, false);
    // The pointer is kept because the test later opens and closes this window through its flag.
    FakeToolWindow* chamfer = Install(ToolSlot::Chamfer, nullptr, false);
    // An unhandled command is disabled whatever its rule says, so these need a handler before
    // their rules can show. Empty ones will do, since the three are updated here and not executed;
    // a handler already present is kept.
    for (int id : {32774, 32836, 32932})
        if (!router.IsHandled(id))
            frame->OnCommand(id, [] {});
    EXPECT_TRUE(enabled(32822));
    EXPECT_FALSE(enabled(32807));
    // A command that nothing handles yet stays disabled whatever its rule says.
    ASSERT_FALSE(router.IsHandled(57643));
    EXPECT_FALSE(enabled(57643));

    Click(307, 409); // the horizontal line
    EXPECT_TRUE(enabled(32807));
    EXPECT_TRUE(enabled(32774));
    EXPECT_FALSE(enabled(32932)); // one line, no pair
    EXPECT_TRUE(router.Update(32804).checked);
    // Two lines picked, the second with Ctrl: the chamfer pair.
    Click(107, 209, Qt::ControlModifier);
    EXPECT_TRUE(enabled(32932));
    // "&Design..." waits for its dialog as well as for its rule (the program installs its own dialog).
    EXPECT_TRUE(view->structuralDialogs.designSettings);
    // The selection and the windows stay as they are, so the change from enabled to disabled and
    // back comes from the dialog alone.
    view->structuralDialogs.designSettings = nullptr;
    EXPECT_FALSE(enabled(32894));
    view->structuralDialogs.designSettings = [](DesignSettingsValues&) { return false; };
    EXPECT_TRUE(enabled(32894));
    chamfer->open = true;
    EXPECT_FALSE(enabled(57603));
    EXPECT_FALSE(enabled(32894));
    EXPECT_FALSE(enabled(32822));
    EXPECT_TRUE(enabled(32807));
    // Has to be closed before the steps below: with another window open Move would be disabled,
    // and the check on the single node would fail.
    chamfer->open = false;
    view->structuralDialogs.designSettings = nullptr;

    // One node alone: not deleted by Delete, not copied.
    AddFrame({Pt(6, 2, 0), Pt(8, 2, 0)});
    // Clears the two picked lines, so that the node becomes the only selected object.
    view->DeselectAll();
    DrawNode* node = nullptr;
    // Runs on to the last node in the document; which node is taken makes no difference to the
    // rules.
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        if (auto* n = dynamic_cast<DrawNode*>(doc->GetObject(i)))
            node = n;
    ASSERT_NE(node, nullptr);
    node->selected = true;
    // Marking the object directly bypasses the view's picking, so the view's own flag is set by
    // hand. It stays set for the load symbol and the texts below.
    view->hasSelection = true;
    ViewCommandState state = view->GetCommandState();
    EXPECT_TRUE(state.oneNode && state.oneNodeOrSupport && !state.oneLoadSymbol);
    EXPECT_FALSE(enabled(32807));
    EXPECT_FALSE(enabled(32836));
    EXPECT_TRUE(enabled(32774));
    // One load symbol.
    node->selected = false;
    auto* load = AddObject(std::make_unique<LoadSymbol>(doc));
    load->selected = true;
    // The state is a snapshot, so it is fetched again after the selection has changed.
    state = view->GetCommandState();
    EXPECT_TRUE(state.oneLoadSymbol && state.loadSymbolSelected && !state.oneNode);
    EXPECT_FALSE(enabled(32774));
    // Two texts for the alignment.
    load->selected = false;
    // Two is the smallest count that enables the alignment: the table has it disabled for one
    // text.
    for (double y : {1.0, 2.0})
        AddObject(std::make_unique<DrawTxt>(doc, Pt(1, y, 0), L"T"))->selected = true;
    EXPECT_EQ(view->GetCommandState().texts, 2);
    EXPECT_TRUE(enabled(32937));
    // Window selection checks its command and unchecks one by one.
    router.Execute(32940);
    EXPECT_TRUE(router.Update(32940).checked);
    EXPECT_FALSE(router.Update(32804).checked);
    EXPECT_FALSE(enabled(32903));
}

} // namespace
