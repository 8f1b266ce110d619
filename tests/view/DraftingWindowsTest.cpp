// The drafting dialogs in the running program: the draw commands open the drawing sheet in the view's
// tool-window slot, its entry page takes typed values and the slot's Apply makes the object; the view's edit
// sheets show the drafting pages, the graph dialog and "Edit Properties...".
#include "ViewTestSupport.h"

#include "dialogs/drafting/CadPropertySheet.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPolyLine.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PropertySheet.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

template <class T> T* LastObject(CDravDoc& doc) {
    const int n = doc.GetObjectCount();
    return n > 0 ? dynamic_cast<T*>(doc.GetObject(n - 1)) : nullptr;
}

void SetText(QWidget* form, int id, const QString& text) {
    auto* edit = FindControlAs<QLineEdit>(form, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

// "&Line...": the sheet opens on the line page with its caption; while it is open "Polyline..." changes
// nothing; the slot's Apply (the right click) makes the line from the typed points; closing it lets the next
// draw command open it for its kind.
TEST(DraftingWindowsTest, DrawCommandsOpenTheDrawingSheet) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    CDravView* view = program.app->GetView();
    CDravDoc* doc = program.app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    ToolWindow* draw = view->GetToolWindow(ToolSlot::Draw);
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(draw->IsOpen());
    EXPECT_EQ(draw->Form(), nullptr);
    EXPECT_TRUE(program.app->Router().Update(130).enabled);
    program.app->Router().Execute(130);
    ASSERT_TRUE(draw->IsOpen());
    QWidget* page = draw->Form();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TemplateNumber(page), 130);
    EXPECT_EQ(page->window()->windowTitle().toStdWString(), doc->GetGuiText(49));
    EXPECT_TRUE(view->IsToolWindowOpen());

    program.app->Router().Execute(32899);
    EXPECT_FALSE(FindControl(page, 1411)->isVisibleTo(page)); // still the line kind

    const int before = doc->GetObjectCount();
    SetText(page, 1000, "1");
    SetText(page, 1001, "2");
    SetText(page, 1002, "4");
    SetText(page, 1003, "6");
    draw->Apply();
    ASSERT_EQ(doc->GetObjectCount(), before + 1);
    auto* line = LastObject<DrawLine>(*doc);
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->endPoint.x, 4);
    EXPECT_DOUBLE_EQ(line->endPoint.y, 6);

    page->window()->close();
    EXPECT_FALSE(draw->IsOpen());
    EXPECT_FALSE(view->rubberBand);
    program.app->Router().Execute(32899);
    ASSERT_TRUE(draw->IsOpen());
    EXPECT_TRUE(FindControl(draw->Form(), 1411)->isVisibleTo(draw->Form()));
    draw->Form()->window()->close();
}

// The text kind's grid holds the special characters the application read at start-up.
TEST(DraftingWindowsTest, TheTextPageShowsTheApplicationsSpecialCharacters) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    ASSERT_GT(program.app->GetSpecialCharacterCount(), 0);
    program.app->Router().Execute(32828);
    ToolWindow* draw = program.app->GetView()->GetToolWindow(ToolSlot::Draw);
    ASSERT_TRUE(draw->IsOpen());
    auto* grid = FindControlAs<QTableWidget>(draw->Form(), 1495);
    ASSERT_NE(grid, nullptr);
    const int count = program.app->GetSpecialCharacterCount();
    EXPECT_EQ(grid->rowCount(), (count + 12) / 13);
    EXPECT_EQ(grid->item(0, 0)->text().toStdWString(), program.app->GetSpecialCharacter(0));
    draw->Form()->window()->close();
}

// A line's edit through the real view: the common page and the line page, opening on the line page; OK
// takes the typed end point.
TEST(DraftingWindowsTest, TheViewsEditSheetShowsTheDraftingPages) {
    DocumentWithView f;
    auto made = std::make_unique<DrawLine>(&f.doc, Pt(0, 0, 0), Pt(3, 2, 0));
    made->SetLayerName(f.doc.GetLayer(0)->GetName());
    DrawLine* line = made.get();
    f.doc.AddObject(std::move(made));
    std::vector<QString> titles;
    QString shown;
    WhenModalWidget(
        "PropertySheet",
        [&](QWidget* w) {
            auto* sheet = static_cast<PropertySheet*>(w);
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                titles.push_back(sheet->GetPage(i)->windowTitle());
            shown = sheet->GetActivePage()->windowTitle();
            SetText(sheet->GetActivePage(), 1002, "5");
            sheet->PressOK();
        },
        [&] { line->EditProperties(*f.view); });
    EXPECT_EQ(titles, (std::vector<QString>{"Properties", "Line"}));
    EXPECT_EQ(shown, "Line");
    EXPECT_DOUBLE_EQ(line->endPoint.x, 5);
    EXPECT_TRUE(f.doc.IsModified());
}

// A graph's edit runs the graph dialog; "Edit Properties..." runs the common page over the selection.
TEST(DraftingWindowsTest, GraphEditAndEditPropertiesRunTheirDialogs) {
    DocumentWithView f;
    auto made = std::make_unique<DrawGraph>(&f.doc);
    made->userGraph = true;
    made->endPoint = Pt(6, 0, 0);
    made->SetLayerName(f.doc.GetLayer(0)->GetName());
    DrawGraph* graph = made.get();
    f.doc.AddObject(std::move(made));
    int graphTemplate = 0;
    WhenModalWidget(
        "QDialog",
        [&](QWidget* w) {
            graphTemplate = TemplateNumber(w);
            SetText(w, 1002, "8");
            FindControlAs<QPushButton>(w, 1)->click();
        },
        [&] { graph->EditProperties(*f.view); });
    EXPECT_EQ(graphTemplate, 195);
    EXPECT_DOUBLE_EQ(graph->endPoint.x, 8);

    graph->selected = true;
    int pageTemplate = 0;
    EXPECT_TRUE(WhenModalWidget(
        "PropertySheet",
        [&](QWidget* w) {
            auto* sheet = static_cast<PropertySheet*>(w);
            pageTemplate = TemplateNumber(sheet->GetPage(0));
            sheet->PressOK();
        },
        [&] { return f.view->RunCommand(32882); }));
    EXPECT_EQ(pageTemplate, 158);
    EXPECT_FALSE(graph->selected);
}

} // namespace
