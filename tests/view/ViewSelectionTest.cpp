// Selection in the program's view: windows within and crossing by the mouse, the select commands over
// hidden and locked layers, Delete with the model objects that go with a frame element, the choice between
// all and one, Explode, and the copy of the view's picture to the clipboard. Client points follow the
// fixture's transform (InputTestSupport.h): device = (240 + 66.6667 x, 475 - 66.6667 y), client = device less
// the scroll position (133, 66).
#include "InputTestSupport.h"

#include "drafting/DrawDragLine.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawRect.h"
#include "drafting/Layer.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class SelectionTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // (2, 1) to (4, 1): device (373, 408) to (506, 408), with the margin of thickness 1 and grip size 6
        // the selection rectangle (366, 401, 513, 415), at client (233, 335, 380, 349).
        shortLine = AddLine(Pt(2, 1, 0), Pt(4, 1, 0));
    }
    void Window(QPoint a, QPoint b, Qt::KeyboardModifiers keys = {}) {
        Click(a.x(), a.y(), keys);
        Click(b.x(), b.y(), keys);
    }
    CommandRouter& Router() { return program->app->Router(); }

    DrawObj* shortLine = nullptr;
};

TEST_F(SelectionTest, AWindowSelectsWhatLiesWithinOrWhatItCrosses) {
    struct Case {
        const char* name;
        bool crossing;
        QPoint a, b;
        bool selected;
    };
    const Case cases[] = {
        {"within, the rectangle exactly", false, {233, 335}, {380, 349}, true},
        {"within, one pixel out on the left", false, {234, 335}, {380, 349}, false},
        {"within, corners in the other order", false, {380, 349}, {233, 335}, true},
        {"crossing, touching the right edge only", true, {380, 300}, {420, 360}, false},
        {"crossing, one pixel over the edge", true, {379, 300}, {420, 360}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->DeselectAll();
        Router().Execute(c.crossing ? 32939 : 32940);
        ASSERT_TRUE(view->IsWindowSelection());
        EXPECT_EQ(view->IsCrossing(), c.crossing);
        Click(c.a.x(), c.a.y());
        EXPECT_TRUE(view->IsMouseCaptured());
        Move(c.b.x(), c.b.y());
        EXPECT_EQ(view->GetBandOutline(),
                  (gfx::Rect{std::min(c.a.x(), c.b.x()), std::min(c.a.y(), c.b.y()),
                             std::max(c.a.x(), c.b.x()), std::max(c.a.y(), c.b.y())}));
        Click(c.b.x(), c.b.y());
        EXPECT_EQ(Selected(), c.selected ? std::vector<DrawObj*>{shortLine} : std::vector<DrawObj*>{});
        EXPECT_EQ(view->hasSelection, c.selected);
        // The window ends window selection and lets go of the mouse.
        EXPECT_FALSE(view->IsWindowSelection());
        EXPECT_FALSE(view->IsCrossing());
        EXPECT_FALSE(view->IsMouseCaptured());
        EXPECT_TRUE(view->GetBandOutline().IsEmpty());
    }
}

TEST_F(SelectionTest, TheWindowsOutlineIsInvertedOverThePictureAndGoesWithTheWindow) {
    Router().Execute(32940);
    Click(600, 100);
    Move(700, 200);
    QImage shown = Client()->grab().toImage();
    // The outline's four one-pixel strips, white turned black; inside and outside the background.
    EXPECT_EQ(PixelRgb(shown, 650, 100), 0x000000u);
    EXPECT_EQ(PixelRgb(shown, 650, 199), 0x000000u);
    EXPECT_EQ(PixelRgb(shown, 600, 150), 0x000000u);
    EXPECT_EQ(PixelRgb(shown, 699, 150), 0x000000u);
    EXPECT_EQ(PixelRgb(shown, 650, 150), 0xFFFFFFu);
    EXPECT_EQ(PixelRgb(shown, 650, 200), 0xFFFFFFu);
    Click(700, 200);
    shown = Client()->grab().toImage();
    EXPECT_EQ(PixelRgb(shown, 650, 100), 0xFFFFFFu);
}

TEST_F(SelectionTest, ControlKeepsTheSelectionBeforeTheWindow) {
    Click(700, 409); // world (8.9, 0) on the horizontal line
    ASSERT_EQ(Selected(), std::vector<DrawObj*>{horizontal});
    Router().Execute(32940);
    Window({233, 335}, {380, 349}, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<DrawObj*>{horizontal, shortLine}));
    Router().Execute(32940);
    Window({233, 335}, {380, 349});
    EXPECT_EQ(Selected(), std::vector<DrawObj*>{shortLine});
}

TEST_F(SelectionTest, TheSelectCommandsLeaveHiddenAndLockedLayersAlone) {
    AddFrame({Pt(6, 2, 0), Pt(8, 2, 0)});
    DrawObj* beam = nullptr;
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        if (dynamic_cast<DrawBeam*>(doc->GetObject(i)))
            beam = doc->GetObject(i);
    ASSERT_NE(beam, nullptr);
    Layer locked(L"Locked", 0, true);
    locked.locked = true;
    doc->AddLayer(locked);
    doc->AddLayer(Layer(L"Hidden", 0, false));
    shortLine->SetLayerName(L"Locked");
    vertical->SetLayerName(L"Hidden");
    shortLine->selected = true;
    const auto selectedOf = [](std::vector<DrawObj*> objects) {
        std::vector<DrawObj*> list;
        for (DrawObj* object : objects)
            if (object->selected)
                list.push_back(object);
        return list;
    };
    const std::vector<DrawObj*> watched = {horizontal, vertical, shortLine, beam};
    Router().Execute(32822); // Select All
    EXPECT_EQ(selectedOf(watched), (std::vector<DrawObj*>{horizontal, shortLine, beam}));
    EXPECT_TRUE(view->hasSelection);
    Router().Execute(32953); // Invert
    EXPECT_EQ(selectedOf(watched), std::vector<DrawObj*>{shortLine});
    EXPECT_FALSE(view->hasSelection);
    Router().Execute(314); // Select all Frame Elements
    EXPECT_EQ(selectedOf(watched), (std::vector<DrawObj*>{shortLine, beam}));
    EXPECT_TRUE(view->hasSelection);
    Router().Execute(32821); // Deselect All
    EXPECT_TRUE(selectedOf(watched).empty());
    EXPECT_FALSE(view->hasSelection);
}

TEST_F(SelectionTest, DeletingAnElementTakesItsLoneNodeWithItsSupport) {
    // N01 (0, 3), N02 (4, 3), N03 (4, 0.5) with FE01 N01-N02, FE02 N02-N03, N03 supported.
    AddFrame({Pt(0, 3, 0), Pt(4, 3, 0), Pt(4, 0.5, 0)}, {2});
    ASSERT_EQ(StructureObjects(), (std::vector<std::wstring>{L"Beam FE01", L"Beam FE02", L"Node N01",
                                                             L"Node N02", L"Node N03", L"Support N03"}));
    doc->model.SetResultsValid(true);
    // (374, 309) is world (4.005, 1.5) on FE02.
    Click(374, 309);
    ASSERT_EQ(Selected().size(), 1u);
    Router().Execute(32807);
    EXPECT_EQ(StructureObjects(), (std::vector<std::wstring>{L"Beam FE01", L"Node N01", L"Node N02"}));
    EXPECT_FALSE(doc->model.HasNode(L"N03"));
    EXPECT_EQ(doc->model.GetBeamCount(), 1);
    EXPECT_FALSE(doc->model.ResultsValid);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(view->hasSelection);
    EXPECT_EQ(doc->GetObjectCount(), 3 + 3); // the fixture's lines and the short line stay
}

TEST_F(SelectionTest, DeletingEverythingWalksPastObjectsThatWentWithOthers) {
    // The nodes stand before the elements in the list: deleting an element removes objects before it.
    AddFrame({Pt(0, 3, 0), Pt(4, 3, 0), Pt(4, 0.5, 0)}, {0, 2}, false);
    for (const wchar_t* name : {L"N01", L"N02", L"N03"}) {
        auto node = std::make_unique<DrawNode>(doc);
        node->SetName(name);
        AddObject(std::move(node));
    }
    for (const wchar_t* name : {L"FE01", L"FE02"}) {
        auto beam = std::make_unique<DrawBeam>(doc);
        beam->SetName(name);
        AddObject(std::move(beam));
    }
    for (const wchar_t* name : {L"N01", L"N03"}) {
        auto support = std::make_unique<DrawSupport>(doc);
        support->SetName(name);
        AddObject(std::move(support));
    }
    ASSERT_EQ(StructureObjects(),
              (std::vector<std::wstring>{L"Node N01", L"Node N02", L"Node N03", L"Beam FE01", L"Beam FE02",
                                         L"Support N01", L"Support N03"}));
    // Yes: the whole selection, whose elements take the nodes along.
    Router().Execute(32822);
    ScriptedPrompt answers({PromptAnswer::Yes});
    Router().Execute(32807);
    EXPECT_EQ(answers.Records().at(0).text, doc->GetGuiText(39));
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(doc->model.GetNodeCount(), 0);
    EXPECT_EQ(doc->model.GetBeamCount(), 0);
}

TEST_F(SelectionTest, DeleteAsksBetweenAllAndOneAndANodeAloneStays) {
    // Nothing selected: the notice, and nothing goes.
    {
        ScriptedPrompt notice;
        view->hasSelection = true;
        Router().Execute(32807);
        ASSERT_EQ(notice.Records().size(), 1u);
        EXPECT_EQ(notice.Records()[0].text, doc->GetGuiText(40));
        EXPECT_EQ(notice.Records()[0].caption, doc->GetGuiText(41));
        EXPECT_FALSE(view->hasSelection);
        EXPECT_EQ(doc->GetObjectCount(), 3);
    }
    // Two selected, No, then the choice cancelled: nothing changes.
    horizontal->selected = vertical->selected = true;
    int asked = 0;
    int choice = -1;
    view->objectChooser = [&] {
        ++asked;
        return choice;
    };
    {
        ScriptedPrompt no({PromptAnswer::No});
        Router().Execute(32807);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(doc->GetObjectCount(), 3);
        EXPECT_EQ(Selected(), (std::vector<DrawObj*>{horizontal, vertical}));
    }
    // No, then the second of the list: only it goes.
    choice = 1;
    {
        ScriptedPrompt no({PromptAnswer::No});
        Router().Execute(32807);
        ASSERT_EQ(doc->GetObjectCount(), 2);
        EXPECT_EQ(doc->GetObject(0), horizontal);
        EXPECT_EQ(doc->GetObject(1), shortLine);
        EXPECT_FALSE(horizontal->selected);
    }
    view->objectChooser = nullptr;

    // A node that still carries an element stays, yet the document counts as changed.
    AddFrame({Pt(6, 2, 0), Pt(8, 2, 0)});
    view->DeselectAll();
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        if (auto* node = dynamic_cast<DrawNode*>(doc->GetObject(i)); node && node->GetName() == L"N01")
            node->selected = true;
    doc->model.SetResultsValid(true);
    doc->SetModifiedFlag(false);
    const int count = doc->GetObjectCount();
    view->OnDelete();
    EXPECT_EQ(doc->GetObjectCount(), count);
    EXPECT_TRUE(doc->model.HasNode(L"N01"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->model.ResultsValid);
}

TEST_F(SelectionTest, ExplodeReplacesWhatCanBeExplodedAndKeepsTheRest) {
    auto rect = std::make_unique<DrawRect>(doc);
    rect->SetWidth(2);
    rect->SetHeight(1);
    DrawRect* box = AddObject(std::move(rect));
    // Nothing that explodes: nothing changes, the selection stays.
    horizontal->selected = true;
    view->hasSelection = true;
    Router().Execute(32930);
    EXPECT_EQ(doc->GetObjectCount(), 4);
    EXPECT_TRUE(horizontal->selected);
    // A rectangle gives its four edges, appended after the objects that were there.
    box->selected = true;
    doc->SetModifiedFlag(false);
    Router().Execute(32930);
    ASSERT_EQ(doc->GetObjectCount(), 3 + 4);
    EXPECT_EQ(doc->GetObject(0), horizontal);
    for (int i = 3; i < 7; ++i) {
        const DrawObj& piece = *doc->GetObject(i);
        EXPECT_EQ(typeid(piece), typeid(DrawLine)) << i;
    }
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SelectionTest, CountsAreByExactClass) {
    horizontal->selected = shortLine->selected = true;
    auto drag = std::make_unique<DrawDragLine>();
    drag->selected = true;
    AddObject(std::move(drag));
    EXPECT_EQ(view->CountSelected(), 3);
    EXPECT_EQ(view->CountSelectedLines(), 2);
    EXPECT_EQ(view->CountSelectedTexts(), 0);
}

TEST_F(SelectionTest, CopyPutsThePictureOfTheViewOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    Router().Execute(57634);
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_EQ(picture.size(), QSize(1200, 500));
    // The horizontal line at client y 409, the short line at y 342, the background elsewhere.
    EXPECT_EQ(PixelRgb(picture, 700, 409), 0x000000u);
    EXPECT_EQ(PixelRgb(picture, 330, 342), 0x000000u);
    EXPECT_EQ(PixelRgb(picture, 700, 200), 0xFFFFFFu);
}

} // namespace
