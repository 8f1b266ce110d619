// The structural input commands through the real view: the frame element sheet and the support dialog open
// from their commands in their tool-window slots and work in the view's user coordinates; the edit sheets
// of a frame element and a support show the structural pages and dialog; the drawing settings sheet holds
// the structural drawing page, whose Apply refills the main frame's scale lists.
#include "ViewTestSupport.h"

#include "dialogs/drafting/CPropSheet.h"
#include "core/Pi.h"
#include "dialogs/drafting/CSettingSheet.h"
#include "dialogs/structural/CDravPropertySheet.h"
#include "drafting/DraftingSettings.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawSupport.h"
#include "model/FrameModel.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

template <class T> T* FindObject(CDravDoc& doc, const std::wstring& name) {
    for (int i = 0; i < doc.GetObjectCount(); ++i)
        if (auto* object = dynamic_cast<T*>(doc.GetObject(i)); object && object->GetName() == name)
            return object;
    return nullptr;
}

// The state the view's update handler gives the command.
CommandUpdate StateOf(const CDravView& view, int id) {
    CommandUpdate update;
    update.id = id;
    view.RunUpdate(update);
    return update;
}

// An element from (0, 0) to (4, 0) in user coordinates, through the view's sheet and its right click.
void EnterElement(DocumentWithView& f) {
    f.view->RunCommand(32834);
    QWidget* page = f.view->GetToolWindow(ToolSlot::FrameElements)->Form();
    for (auto [id, text] : {std::pair{1000, "0"}, {1001, "0"}, {1002, "4"}, {1003, "0"}})
        Type(page, id, text);
    f.view->GetToolWindow(ToolSlot::FrameElements)->Apply();
}

TEST(ViewStructuralCommandsTest, TheFrameElementSheetOpensOnceAndEntersInUserCoordinates) {
    DocumentWithView f;
    auto steel = std::make_unique<Material>();
    steel->Name = L"S235";
    steel->Type = Material::TypeSteel;
    f.doc.model.AddMaterial(std::move(steel));
    auto section = std::make_unique<Section>();
    section->Name = L"G1";
    f.doc.model.AddSection(std::move(section));
    f.view->SetUcs(1, 2, Pi13 / 2);
    // Supports need a frame element first.
    EXPECT_FALSE(StateOf(*f.view, 32835).enabled);
    EXPECT_TRUE(StateOf(*f.view, 32834).enabled);
    EXPECT_FALSE(StateOf(*f.view, 32834).checked);
    EXPECT_TRUE(f.view->RunCommand(32834));
    ToolWindow* window = f.view->GetToolWindow(ToolSlot::FrameElements);
    ASSERT_TRUE(window->IsOpen());
    QWidget* form = window->Form();
    EXPECT_EQ(TemplateNumber(form), 187);
    EXPECT_EQ(form->window()->windowTitle().toStdWString(), f.doc.GetGuiText(1));
    EXPECT_TRUE(StateOf(*f.view, 32834).checked);
    f.view->RunCommand(32834);
    EXPECT_EQ(window->Form(), form);
    EnterElement(f);
    ASSERT_EQ(f.doc.model.GetBeamCount(), 1);
    // User (4, 0) under a UCS turned by 90 degrees at (1, 2) is world (1, 6).
    const Node* end = f.doc.model.FindNode(L"N02");
    EXPECT_NEAR(end->OrgX, 1, 1e-9);
    EXPECT_NEAR(end->OrgZ, 6, 1e-9);
    ASSERT_NE(FindObject<DrawBeam>(f.doc, L"FE01"), nullptr);
    // Closing puts the view's rubber band out of sight.
    f.view->DragLine().SetStartPoint(3, 3);
    QTest::keyClick(form->window(), Qt::Key_Escape);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(f.view->DragLine().startPoint.x, -1000);
    EXPECT_EQ(f.view->DragLine().endPoint.y, -1000);

    // With a frame element the support dialog opens from its command and supports the chosen node.
    EXPECT_TRUE(StateOf(*f.view, 32835).enabled);
    EXPECT_TRUE(f.view->RunCommand(32835));
    EXPECT_TRUE(StateOf(*f.view, 32835).checked);
    ToolWindow* supports = f.view->GetToolWindow(ToolSlot::Support);
    ASSERT_TRUE(supports->IsOpen());
    EXPECT_EQ(TemplateNumber(supports->Form()), 188);
    supports->Apply();
    ASSERT_NE(f.doc.model.FindNode(L"N01")->GetSupport(), nullptr);
    EXPECT_NE(FindObject<DrawSupport>(f.doc, L"N01"), nullptr);
}

TEST(ViewStructuralCommandsTest, EditSheetsOfAnElementAndASupportShowTheStructuralPages) {
    DocumentWithView f;
    FrameModel& model = f.doc.model;
    auto steel = std::make_unique<Material>();
    steel->Name = L"S235";
    steel->Type = Material::TypeSteel;
    model.AddMaterial(std::move(steel));
    auto section = std::make_unique<Section>();
    section->Name = L"G1";
    model.AddSection(std::move(section));
    EnterElement(f);
    f.view->GetToolWindow(ToolSlot::FrameElements)->Form()->window()->close();
    f.view->RunCommand(32835);
    f.view->GetToolWindow(ToolSlot::Support)->Apply();
    ProcessEvents();

    std::vector<int> templates;
    WhenModalWidget(
        "PropertySheet",
        [&templates](QWidget* modal) {
            auto* sheet = dynamic_cast<CPropSheet*>(modal);
            ASSERT_NE(sheet, nullptr);
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                templates.push_back(TemplateNumber(sheet->GetPage(i)));
            Type(sheet->GetPage(0), 1002, "5");
            sheet->PressOK();
        },
        [&] { FindObject<DrawBeam>(f.doc, L"FE01")->EditProperties(*f.view); });
    EXPECT_EQ(templates, (std::vector<int>{187, 202, 203, 340, 210, 209}));
    EXPECT_DOUBLE_EQ(model.FindBeam(L"FE01")->GetLength(), 5.0);

    WhenModalWidget(
        "SupportDlg",
        [](QWidget* dialog) {
            EXPECT_FALSE(Control<QWidget>(dialog, 1202)->isEnabled());
            Click(dialog, 1326); // pinned
            Click(dialog, 1157);
        },
        [&] { FindObject<DrawSupport>(f.doc, L"N01")->EditProperties(*f.view); });
    EXPECT_EQ(model.FindNode(L"N01")->GetSupport()->StiffnessYY, 0.0);
}

TEST(ViewStructuralCommandsTest, TheDrawingSettingsSheetHoldsTheStructuralPageWhichRefillsTheScaleLists) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    CDravView* view = program.app->GetView();
    const double savedScale = DraftingSettings::DiagramScale;
    ASSERT_TRUE(program.app->Router().Execute(32869));
    auto* sheet = dynamic_cast<CSettingSheet*>(view->GetToolWindow(ToolSlot::Settings));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 2);
    QWidget* page = sheet->GetPage(0);
    EXPECT_EQ(TemplateNumber(page), 209);
    sheet->SetActivePage(0);
    EXPECT_TRUE(Control<QWidget>(page, 1166)->isVisibleTo(page));
    Type(page, 1177, "25");
    Click(page, 1166);
    EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 25e-5);
    auto* scales = FindControlAs<QComboBox>(view->GetMainFrame()->ResultBarForm(), 1047);
    ASSERT_NE(scales, nullptr);
    EXPECT_EQ(scales->itemText(0).trimmed(), "25");
    DraftingSettings::DiagramScale = savedScale;
}

} // namespace
