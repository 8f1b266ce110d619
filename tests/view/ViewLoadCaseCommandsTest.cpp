// "Load Cases..." and "Load Combinations..." through the real view: the load-case sheet in its tool-window
// slot under GUI text 6, and the modal combination dialog of the view's hook, enabled once the model has
// nodes and supports.
#include "ViewTestSupport.h"

#include "dialogs/structural/LoadCaseDlg.h"
#include "model/FrameModel.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

CommandUpdate StateOf(const CDravView& view, int id) {
    CommandUpdate update;
    update.id = id;
    view.RunUpdate(update);
    return update;
}

void AddSupportedNode(FrameModel& model) {
    Node* node = model.AddNode(std::make_unique<Node>(0.0, 0.0));
    auto support = std::make_unique<Support>(&model);
    support->Name = node->Name;
    support->StiffnessX = support->StiffnessZ = support->StiffnessYY = -1;
    node->SetSupport(std::move(support));
}

TEST(ViewLoadCaseCommandsTest, LoadCasesOpenTheirSheetOnceTheModelHasSupportedNodes) {
    DocumentWithView f;
    EXPECT_FALSE(StateOf(*f.view, 32874).enabled);
    EXPECT_FALSE(StateOf(*f.view, 32884).enabled);
    AddSupportedNode(f.doc.model);
    EXPECT_TRUE(StateOf(*f.view, 32874).enabled);
    EXPECT_FALSE(StateOf(*f.view, 32874).checked);
    EXPECT_TRUE(f.view->RunCommand(32874));
    ToolWindow* window = f.view->GetToolWindow(ToolSlot::LoadCases);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_TRUE(StateOf(*f.view, 32874).checked);
    // The combinations wait while a tool window is open.
    EXPECT_FALSE(StateOf(*f.view, 32884).enabled);
    QWidget* page = window->Form();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TemplateNumber(page), 212);
    EXPECT_EQ(page->window()->windowTitle().toStdWString(), f.doc.GetGuiText(6));
    EXPECT_FALSE(FindControl(page, 1157)->isVisibleTo(page));
    Click(page, 1032);
    ASSERT_EQ(f.doc.model.GetLoadCaseCount(), 2);
    EXPECT_EQ(f.doc.model.GetCurrentLoadCase(), 1);
    page->window()->close();
    EXPECT_FALSE(window->IsOpen());
    // The window is made afresh from the model.
    f.view->RunCommand(32874);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(static_cast<LoadCaseDlg*>(window->Form())->List()->topLevelItemCount(), 2);
    window->Form()->window()->close();
}

TEST(ViewLoadCaseCommandsTest, LoadCombinationsRunTheirDialogFromTheCommand) {
    DocumentWithView f;
    AddSupportedNode(f.doc.model);
    ASSERT_TRUE(StateOf(*f.view, 32884).enabled);
    int shown = 0;
    WhileModal([&] { return f.view->RunCommand(32884); },
               [&shown](QWidget* dialog) {
                   shown = TemplateNumber(dialog);
                   Click(dialog, 1252);
                   Click(dialog, 1);
               });
    EXPECT_EQ(shown, 223);
    ASSERT_EQ(f.doc.model.GetLoadCombinationCount(), 1);
    EXPECT_EQ(f.doc.model.GetLoadCombination(0)->Name, L"LCB01");
    EXPECT_TRUE(f.doc.IsModified());
}

} // namespace
