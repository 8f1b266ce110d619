// The load sheets in the running program: each opens from its command into its tool-window slot with the
// caption GUI text 14, keeps the other load commands disabled while it is open, and its Apply (the right
// click's) puts the load onto the model; a left click chooses the node or element; the edit sheet of a
// concentrated load shows its page first and the force drawing last.
#include "InputTestSupport.h"
#include "ViewTestSupport.h"

#include "dialogs/drafting/CPropSheet.h"
#include "element/VexaBeam.h"
#include "graphics/DrawPointLoad.h"
#include "model/FrameModel.h"
#include "element/PointLoad.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

CommandUpdate StateOf(const CDravView& view, int id) {
    CommandUpdate update;
    update.id = id;
    view.RunUpdate(update);
    return update;
}

// Two nodes, a support and the element FE01 between them.
void AddFrame(FrameModel& m) {
    for (double x : {0.0, 4.0})
        m.AddNode(std::make_unique<Node>(x, 0.0));
    auto support = std::make_unique<Support>(&m);
    support->Name = m.GetNode(0)->Name;
    support->StiffnessX = support->StiffnessZ = support->StiffnessYY = -1;
    m.GetNode(0)->SetSupport(std::move(support));
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"FE01";
    beam->StartNodeName = m.GetNode(0)->Name;
    beam->EndNodeName = m.GetNode(1)->Name;
    m.AddBeam(std::move(beam));
}

TEST(ViewLoadSheetsTest, EachLoadCommandOpensItsSheetWhoseApplyAddsTheLoad) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    CDravView* view = program.app->GetView();
    CDravDoc* doc = program.app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    AddFrame(doc->model);
    doc->RebuildStructureObjects();
    struct Case {
        int command;
        ToolSlot slot;
        int templateId;
        int field; // a value typed before Apply
    };
    const Case cases[] = {
        {32837, ToolSlot::NodeLoads, 211, 1129},        {32875, ToolSlot::ConcentratedLoads, 220, 1129},
        {32839, ToolSlot::TemperatureLoads, 193, 1134}, {32841, ToolSlot::Imperfections, 194, 1137},
        {32838, ToolSlot::DistributedLoads, 219, 1132},
    };
    const VexaBeam* beam = doc->model.FindBeam(L"FE01");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_TRUE(StateOf(*view, c.command).enabled);
        ASSERT_TRUE(program.app->Router().Execute(c.command));
        ToolWindow* window = view->GetToolWindow(c.slot);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsOpen());
        QWidget* form = window->Form();
        EXPECT_EQ(TemplateNumber(form), c.templateId);
        EXPECT_EQ(form->window()->windowTitle().toStdWString(), doc->GetGuiText(14));
        EXPECT_TRUE(StateOf(*view, c.command).checked);
        for (const Case& other : cases)
            EXPECT_TRUE(other.command == c.command || !StateOf(*view, other.command).enabled)
                << other.command;
        Type(form, c.field, "200");
        if (c.command == 32838)
            Type(form, 1133, "200");
        const int before = doc->GetObjectCount();
        window->Apply();
        EXPECT_EQ(doc->GetObjectCount(), before + 1);
        QTest::keyClick(form->window(), Qt::Key_Escape);
        EXPECT_FALSE(window->IsOpen());
    }
    EXPECT_EQ(doc->model.GetNode(1)->GetNodeLoadCount(), 0);
    EXPECT_EQ(doc->model.GetNode(0)->GetNodeLoadCount(), 1);
    EXPECT_EQ(beam->PointLoads.GetCount(), 1);
    EXPECT_EQ(beam->TemperatureLoads.GetCount(), 1);
    EXPECT_EQ(beam->Imperfections.GetCount(), 1);
    EXPECT_EQ(beam->DistributedLoads.GetCount(), 1);
    EXPECT_DOUBLE_EQ(beam->Imperfections.GetAt(0)->Inclination, 0.005);

    // The edit of the concentrated load: its page without Apply, its element fixed, the drawing page last.
    auto* symbol = dynamic_cast<DrawPointLoad*>([&]() -> DrawObj* {
        for (int i = 0; i < doc->GetObjectCount(); ++i)
            if (dynamic_cast<DrawPointLoad*>(doc->GetObject(i)))
                return doc->GetObject(i);
        return nullptr;
    }());
    ASSERT_NE(symbol, nullptr);
    std::vector<int> templates;
    WhenModalWidget(
        "PropertySheet",
        [&templates](QWidget* modal) {
            auto* sheet = dynamic_cast<CPropSheet*>(modal);
            ASSERT_NE(sheet, nullptr);
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                templates.push_back(TemplateNumber(sheet->GetPage(i)));
            QWidget* page = sheet->GetPage(0);
            EXPECT_FALSE(Control<QWidget>(page, 1157)->isVisibleTo(page));
            EXPECT_FALSE(Control<QWidget>(page, 1237)->isEnabled());
            Type(page, 1129, "-35");
            sheet->PressOK();
        },
        [&] { symbol->EditProperties(*view); });
    ASSERT_GE(templates.size(), 2u);
    EXPECT_EQ(templates.front(), 220);
    EXPECT_EQ(templates.back(), 217);
    EXPECT_DOUBLE_EQ(beam->PointLoads.GetAt(0)->Z, -35.0);
}

// The clicks: the node nearest to the left click, the element picked, the right click applies.
TEST_F(InputTest, TheLoadSheetsTakeTheNodeOrElementClickedAndTheRightClickApplies) {
    // N01 (0, 0), N02 (4, 0), N03 (4, 3); FE01 N01-N02, FE02 N02-N03; N01 supported.
    AddFrame({Pt(0, 0, 0), Pt(4, 0, 0), Pt(4, 3, 0)}, {0});
    ZoomAll();
    CommandRouter& router = program->app->Router();
    router.Execute(32875);
    ToolWindow* point = view->GetToolWindow(ToolSlot::ConcentratedLoads);
    ASSERT_TRUE(point->IsOpen());
    // (374, 309) is world (4.005, 1.5), on FE02.
    Click(374, 309);
    EXPECT_EQ(FindControlAs<QListWidget>(point->Form(), 1237)->currentItem()->text(), "FE02");
    Type(point->Form(), 1129, "-5");
    RightClick(900, 100);
    EXPECT_EQ(doc->model.FindBeam(L"FE02")->PointLoads.GetCount(), 1);
    EXPECT_EQ(doc->model.FindBeam(L"FE01")->PointLoads.GetCount(), 0);
    QTest::keyClick(point->Form()->window(), Qt::Key_Escape);

    router.Execute(32837);
    ToolWindow* node = view->GetToolWindow(ToolSlot::NodeLoads);
    ASSERT_TRUE(node->IsOpen());
    // (374, 209) is world (4.005, 3), next to N03, which has no support.
    Click(374, 209);
    EXPECT_EQ(FindControlAs<QListWidget>(node->Form(), 1202)->currentRow(), 2);
    EXPECT_FALSE(FindControl(node->Form(), 1462)->isEnabled());
    // (114, 396) is world (0.1, 0.2), next to the supported N01.
    Click(114, 396);
    EXPECT_TRUE(FindControl(node->Form(), 1462)->isEnabled());
    Click(374, 209);
    Type(node->Form(), 1007, "8");
    RightClick(900, 100);
    ASSERT_EQ(doc->model.FindNode(L"N03")->GetNodeLoadCount(), 1);
    EXPECT_EQ(doc->model.FindNode(L"N03")->GetNodeLoads()[0].X, 8.0);
    QTest::keyClick(node->Form()->window(), Qt::Key_Escape);
}

} // namespace
