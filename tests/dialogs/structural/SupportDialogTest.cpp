// The support dialog: modeless with the view, its Apply making supports and their symbols; the presets; the
// angle's spring stiffnesses; modal for the edit of one support.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/SupportDlg.h"
#include "drafting/StructuralPages.h"
#include "graphics/DrawSupport.h"
#include "model/FrameModel.h"

namespace {

// Tests the support dialog over a model with two nodes, N01 at (0, 0) and N02 at (4, 3). The
// fixture builds the dialog but leaves Show to each test, because Show fills the node list and
// some tests change the model first. A test then sets fields, clicks Apply (1157) and looks at the
// node's support, the drawing objects and the notices. In the stiffness fields -1 means rigid and
// 0 free. The last test runs the modal edit instead, which passes its values through a
// SupportPage.
class SupportDialogTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        // The base comes first, as it provides the view that the dialog is given.
        StructuralDialogTest::SetUp();
        AddNode(0, 0);
        AddNode(4, 3);
        dialog = std::make_unique<SupportDlg>(view.get(), nullptr);
    }
    void TearDown() override {
        // The dialog holds the view, so it has to go before the base fixture takes that down.
        dialog.reset();
        StructuralDialogTest::TearDown();
    }
    std::unique_ptr<SupportDlg> dialog;
};

TEST_F(SupportDialogTest, TheDefaultsMakeAFixedSupportWithItsSymbol) {
    // Set before Apply, so that the symbol can be seen to take over the document's current
    // attribute.
    doc->currentAttribute = 2;
    dialog->Show();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(ListEntries(dialog.get(), 1202),
              (std::vector<std::wstring>{L"N01   x = 0.00   z = 0.00", L"N02   x = 4.00   z = 3.00"}));
    EXPECT_TRUE(IsEnabled(dialog.get(), 1202));
    // The first node is chosen on opening, so Apply works here without a selection.
    EXPECT_EQ(dialog->NodeList()->currentRow(), 0);
    Click(dialog.get(), 1157);
    const Support* support = Model().FindNode(L"N01")->GetSupport();
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->Name, L"N01");
    EXPECT_EQ(support->StiffnessX, -1.0);
    EXPECT_EQ(support->StiffnessZ, -1.0);
    EXPECT_EQ(support->StiffnessYY, -1.0);
    EXPECT_EQ(support->Angle, 0.0);
    const auto* symbol = Find<DrawSupport>(L"N01");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetLayerName(), L"Supports");
    EXPECT_EQ(symbol->attributeIndex, 2);
    EXPECT_TRUE(doc->IsModified());
    // A new support changes the structure, so results computed earlier no longer count.
    EXPECT_FALSE(Model().ResultsValid);
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(SupportDialogTest, UnderAnAngleRigidBecomesAStiffSpring) {
    struct Case {
        const char* angle;
        double x, z, radians;
    };
    // With an angle, rigid x and z are stored as a spring of 1e12 instead of -1. The angle 1e-10
    // is too small for that, yet it is still stored. The shortened pi matters: with the full one,
    // 30 degrees would differ by about 1.6e-14, beyond the tolerance of 1e-15.
    const Case cases[] = {
        {"30", 1e12, 1e12, 30 * 3.1415926535897 / 180}, // 0.5235987756
        {"1e-10", -1, -1, static_cast<double>(1e-10f) / 180 * 3.1415926535897},
    };
    dialog->Show();
    // Each case takes a fresh node, because Apply refuses a node that already has a support.
    int node = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ChooseEntry(dialog.get(), 1202, SupportNodeEntry(*Model().GetNode(node)));
        // Free rotation has to stay 0 under an angle; only rigid directions are replaced.
        TypeText(dialog.get(), 1134, "0");
        TypeText(dialog.get(), 1130, c.angle);
        Click(dialog.get(), 1157);
        // The index moves on only after this lookup, so the entry chosen above and the support
        // read here belong to one node.
        const Support* support = Model().GetNode(node++)->GetSupport();
        ASSERT_NE(support, nullptr);
        EXPECT_EQ(support->StiffnessX, c.x);
        EXPECT_EQ(support->StiffnessZ, c.z);
        EXPECT_EQ(support->StiffnessYY, 0.0);
        EXPECT_NEAR(support->Angle, c.radians, 1e-15);
    }
    EXPECT_NEAR(Model().GetNode(0)->GetSupport()->Angle, 0.5235987756, 1e-10);
}

TEST_F(SupportDialogTest, ASecondApplyOnTheNodeShowsTheNoticeAndKeepsTheSupport) {
    dialog->Show();
    ChooseEntry(dialog.get(), 1202, L"N02   x = 4.00   z = 3.00");
    Click(dialog.get(), 1157);
    TakeMessages();
    // Counted after the first Apply, so a second symbol for the same node would show as a
    // difference.
    const int objects = doc->GetObjectCount();
    // Picks values unlike those of the existing support, where z is rigid: an overwrite would turn
    // its -1 into 0.
    Click(dialog.get(), 1332); // x rigid only
    Click(dialog.get(), 1157);
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T104 N02  x = 4.00, z = 3.00 T105"});
    EXPECT_EQ(Model().FindNode(L"N02")->GetSupport()->StiffnessZ, -1.0);
    EXPECT_EQ(doc->GetObjectCount(), objects);
}

TEST_F(SupportDialogTest, PresetsSetTheThreeStiffnesses) {
    struct Case {
        int button; // covered by picture
        const char *x, *z, *yy;
    };
    // Each preset starts from the fields the previous one left, so it must write all three; x, for
    // instance, goes from 0 to -1 between the first two.
    const Case cases[] = {{1328, "0", "-1", "0"},    // 250: z rigid
                          {1332, "-1", "0", "0"},    // 331: x rigid
                          {1326, "-1", "-1", "0"},   // 248: pinned
                          {1330, "-1", "-1", "-1"}}; // 249: clamped
    dialog->Show();
    // No preset uses this angle, so its survival shows that they leave the field alone.
    TypeText(dialog.get(), 1130, "15");
    for (const Case& c : cases) {
        Click(dialog.get(), c.button);
        EXPECT_EQ(TextOf(dialog.get(), 1007), c.x) << c.button;
        EXPECT_EQ(TextOf(dialog.get(), 1129), c.z) << c.button;
        EXPECT_EQ(TextOf(dialog.get(), 1134), c.yy) << c.button;
        EXPECT_EQ(TextOf(dialog.get(), 1130), "15") << c.button;
    }
}

TEST_F(SupportDialogTest, WithoutANodeApplyDoesNothing) {
    // Both nodes go before Show, so the dialog opens with an empty list and Apply has nothing to
    // work on: no object, and no notice either.
    Model().RemoveNode(L"N01");
    Model().RemoveNode(L"N02");
    dialog->Show();
    EXPECT_TRUE(ListEntries(dialog.get(), 1202).empty());
    const int objects = doc->GetObjectCount();
    Click(dialog.get(), 1157);
    EXPECT_EQ(doc->GetObjectCount(), objects);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(SupportDialogTest, AClickInTheDrawingChoosesTheNearestNode) {
    dialog->Show();
    // About 0.94 from N02 (0.8 and 0.5 away) and about 4.06 from N01. The list opens on N01, so
    // the selection really has to move.
    dialog->SelectNodeNear(Pt(3.2, 2.5, 0));
    EXPECT_EQ(dialog->NodeList()->currentRow(), 1);
    Click(dialog.get(), 1157);
    EXPECT_NE(Model().FindNode(L"N02")->GetSupport(), nullptr);
    EXPECT_EQ(Model().FindNode(L"N01")->GetSupport(), nullptr);
}

TEST_F(SupportDialogTest, CancelClosesTheWindowAndTheNextOpeningListsTheNodesAfresh) {
    dialog->Show();
    TypeText(dialog.get(), 1007, "500");
    Click(dialog.get(), 1157);
    Click(dialog.get(), 2);
    EXPECT_FALSE(dialog->IsOpen());
    // Added while the window is closed, so the third entry can only come from filling the list
    // again on Show.
    AddNode(8, 0);
    dialog->Show();
    EXPECT_EQ(ListEntries(dialog.get(), 1202).size(), 3u);
    EXPECT_EQ(TextOf(dialog.get(), 1007), "500"); // the values stay for the next node
}

TEST_F(SupportDialogTest, TheModalEditHasItsNodeFixedAndApplyIsItsOk) {
    SupportPage page;
    page.nodeIndex = 1;
    page.stiffnessX = 0, page.stiffnessZ = -1, page.stiffnessYY = 0, page.angle = 10;
    bool confirmed = false;
    // The call returns when the form closes; the page goes in as the starting values and holds the
    // edited ones afterwards.
    WhileModal([&] { confirmed = RunSupportEdit(page, doc.get(), nullptr); },
               [](QWidget* d) {
                   EXPECT_EQ(TemplateNumber(d), 188);
                   // The node list is greyed but still shows the row of the page's node, so the
                   // edit cannot move the support to another node.
                   EXPECT_FALSE(IsEnabled(d, 1202));
                   EXPECT_EQ(Control<QListWidget>(d, 1202)->currentRow(), 1);
                   EXPECT_EQ(TextOf(d, 1130), "10");
                   TypeText(d, 1007, "2500");
                   // In the modal form the Apply button also closes the window and makes the call
                   // return true.
                   Click(d, 1157);
               });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(page.stiffnessX, 2500.0f);
    EXPECT_EQ(page.nodeIndex, 1);
    EXPECT_EQ(Model().FindNode(L"N02")->GetSupport(), nullptr); // the edit's caller writes the support
}

} // namespace
