// The view's commands on the selection: Edit with the choice of one object, Edit and Edit Properties with
// nothing selected, the alignment of texts, the dimension texts, and Color BYLAYER on the current attribute.
#include "InputTestSupport.h"

#include "core/MessageDlg.h"
#include "drafting/Attribute.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

TEST_F(InputTest, EditOpensTheEditorOfTheOnlyOrTheChosenObject) {
    CommandRouter& router = program->app->Router();
    {
        ScriptedPrompt notice;
        view->hasSelection = true;
        router.Execute(32806);
        ASSERT_EQ(notice.Records().size(), 1u);
        EXPECT_EQ(notice.Records()[0].text, doc->GetGuiText(40));
        EXPECT_EQ(notice.Records()[0].caption, kProductName);
        EXPECT_FALSE(view->hasSelection);
    }
    auto* first = AddObject(std::make_unique<EditedLine>(doc, Pt(1, 1, 0), Pt(2, 1, 0)));
    auto* second = AddObject(std::make_unique<EditedLine>(doc, Pt(1, 2, 0), Pt(2, 2, 0)));
    first->selected = true;
    router.Execute(32806);
    EXPECT_EQ(first->edited, 1);
    second->selected = true;
    int choice = -1;
    view->objectChooser = [&choice] { return choice; };
    router.Execute(32806); // cancelled
    EXPECT_EQ(first->edited + second->edited, 1);
    choice = 1;
    router.Execute(32806);
    EXPECT_EQ(second->edited, 1);
    view->objectChooser = nullptr;
}

// A click at world (6.195, 3), pixel (520, 209), picks the polyline on its segment from (6, 3) to (8, 3);
// "&Edit..." then opens its vertex page at the vertex nearest to that click, (6, 3), the third.
TEST_F(InputTest, ThePolylinePageStartsAtTheVertexNearestThePick) {
    auto made = std::make_unique<DrawPolyLine>(doc, Pt(2, 1, 0), Pt(4, 1, 0));
    made->AddVertex(Pt(6, 3, 0));
    made->AddVertex(Pt(8, 3, 0));
    DrawPolyLine* polyline = AddObject(std::move(made));
    ZoomAll();
    Click(520, 209);
    ASSERT_TRUE(polyline->selected);
    WhileModal([&] { program->app->Router().Execute(32806); },
               [](QWidget* sheet) {
                   auto* vertices = FindControlAs<QListWidget>(sheet, 1406);
                   ASSERT_NE(vertices, nullptr);
                   ASSERT_EQ(vertices->count(), 4);
                   EXPECT_EQ(vertices->currentRow(), 2);
                   EXPECT_EQ(vertices->currentItem()->text().toStdString(), "6.000, 3.000");
                   ::Click(sheet, 2);
               });
}

// "&Edit..." and "Edit &Properties..." with a stale has-selection flag and nothing selected: the notice, the
// flag cleared, and the rules then disable the commands on the selection.
TEST_F(InputTest, NothingSelectedClearsTheSelectionStateOfTheEditCommands) {
    CommandRouter& router = program->app->Router();
    const std::vector<int> onSelection{32806, 32821, 32882, 32807, 32930};
    for (int id : {32806, 32882}) {
        SCOPED_TRACE(id);
        view->hasSelection = true;
        for (int other : onSelection)
            EXPECT_TRUE(router.Update(other).enabled) << other;
        ScriptedPrompt notice;
        router.Execute(id);
        ASSERT_EQ(notice.Records().size(), 1u);
        EXPECT_EQ(notice.Records()[0].text, doc->GetGuiText(40));
        EXPECT_EQ(notice.Records()[0].caption, kProductName);
        EXPECT_FALSE(view->hasSelection);
        for (int other : onSelection)
            EXPECT_FALSE(router.Update(other).enabled) << other;
    }
}

TEST_F(InputTest, TextsAlignOnTheLeftmostAndLowestSelectedText) {
    auto* a = AddObject(std::make_unique<DrawTxt>(doc, Pt(3, 1, 0), L"A"));
    auto* b = AddObject(std::make_unique<DrawTxt>(doc, Pt(5, 2, 0), L"B"));
    auto* c = AddObject(std::make_unique<DrawTxt>(doc, Pt(1, 4, 0), L"C"));
    a->selected = b->selected = true;
    doc->SetModifiedFlag(false);
    // Left: x starts at the drawing's width (10 m) and falls to the smallest selected x, 3.
    program->app->Router().Execute(32937);
    EXPECT_EQ(b->GetInsertionPoint().x, 3.0);
    EXPECT_EQ(b->GetInsertionPoint().y, 2.0);
    EXPECT_EQ(c->GetInsertionPoint().x, 1.0);
    EXPECT_TRUE(doc->IsModified());
    // Bottom: from the drawing's height (5 m) to the smallest selected y, 1.
    program->app->Router().Execute(32938);
    EXPECT_EQ(b->GetInsertionPoint().y, 1.0);
    EXPECT_EQ(a->GetInsertionPoint().y, 1.0);
    EXPECT_EQ(c->GetInsertionPoint().y, 4.0);
}

TEST_F(InputTest, DimensionTextsGoBackToTheLineAndToTheMeasuredValue) {
    auto made = std::make_unique<DrawLinearDimension>(doc);
    made->SetFirstPoint(Pt(1, 1, 0));
    made->SetSecondPoint(Pt(4, 1, 0));
    made->SetDimensionLinePosition(Pt(2, 2, 0));
    DrawLinearDimension* dimension = AddObject(std::move(made));
    const Pt centre = dimension->GetDefaultTextPosition();
    dimension->SetTextPosition(Pt(7, 3, 0));
    dimension->SetText(L"span");
    const std::wstring measured = [&] {
        DrawLinearDimension copy(*dimension);
        copy.SetText(L"");
        return copy.GetDisplayText();
    }();
    ASSERT_NE(dimension->GetDisplayText(), measured);
    dimension->selected = true;
    program->app->Router().Execute(283);
    EXPECT_EQ(dimension->GetTextPosition().x, centre.x);
    EXPECT_EQ(dimension->GetTextPosition().y, centre.y);
    EXPECT_EQ(dimension->GetDisplayText(), L"span");
    program->app->Router().Execute(284);
    EXPECT_EQ(dimension->GetDisplayText(), measured);
}

TEST_F(InputTest, ColorByLayerMakesTheAttributeWithColourMinusOneCurrent) {
    // The new document's attributes: 0 (black, solid, 1, class 1), 1 (all by layer).
    const int count = doc->GetAttributeCount();
    doc->currentAttribute = 0;
    program->app->Router().Execute(32814);
    ASSERT_EQ(doc->GetAttributeCount(), count + 1);
    EXPECT_EQ(doc->currentAttribute, count);
    const Attribute* current = doc->GetAttribute(doc->currentAttribute);
    EXPECT_EQ(current->Color, -1);
    EXPECT_EQ(current->LType, 0);
    EXPECT_EQ(current->Thickness, 1);
    // Once more, from an attribute that is by layer already: the same record, nothing appended.
    program->app->Router().Execute(32814);
    EXPECT_EQ(doc->GetAttributeCount(), count + 1);
    EXPECT_EQ(doc->currentAttribute, count);
    // From the all-by-layer attribute: that attribute itself.
    doc->currentAttribute = 1;
    program->app->Router().Execute(32814);
    EXPECT_EQ(doc->currentAttribute, 1);
    EXPECT_EQ(doc->GetAttributeCount(), count + 1);
}

} // namespace
