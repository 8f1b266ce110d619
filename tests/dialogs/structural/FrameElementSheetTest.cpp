// The frame element sheet on its real pages: each refusal of Apply with its notice, page and an unchanged
// model; the end nodes found or made; the element's values from the pages; the entry continued after Apply.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/BeamPropDlg.h"
#include "dialogs/structural/CDravPropertySheet.h"
#include "dialogs/structural/MaterialDlg.h"
#include "dialogs/structural/SectionDlg.h"
#include "dialogs/structural/StabilityPage.h"
#include "dialogs/structural/VelmoraDrawSetting.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "model/FrameModel.h"
#include "platform/ui/PropertySheet.h"
#include "sections/TimberSectionRect.h"

namespace {

// Runs the modeless frame element sheet against a real model and view. A test types into the pages
// or sends points as the view would, applies, and then reads messages, model and drawing objects.
// Each test starts with an open sheet; tests with several cases close it, make a new model and
// open it again.
class FrameElementSheetTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        // The base comes first, since the sheet is built on the view it provides.
        StructuralDialogTest::SetUp();
        OpenSheet();
    }
    void TearDown() override {
        // The sheet goes before the base is torn down, because it was given a plain pointer to the
        // view.
        sheet.reset();
        StructuralDialogTest::TearDown();
    }
    void OpenSheet() {
        sheet = std::make_unique<CDravPropertySheet>("Frame Elements", nullptr, 0, view.get());
        sheet->Show();
    }
    // Fetched anew on each use, because the page exists only while the window is open and this is
    // null after closing.
    BeamPropDlg* Element() { return sheet->GetElementPage(); }
    // Types the points into the element page and presses its Apply.
    void Enter(const QString& x1, const QString& z1, const QString& x2, const QString& z2) {
        // The element page is brought to the front first, as a test may have left another page
        // active.
        sheet->Window()->SetActivePage(0);
        TypeText(Element(), 1000, x1);
        TypeText(Element(), 1001, z1);
        TypeText(Element(), 1002, x2);
        TypeText(Element(), 1003, z2);
        Click(Element(), 1166);
    }
    // Nodes, elements and drawing objects, to tell an unchanged model.
    std::tuple<int, int, int> Counts() {
        // Only numbers are compared, so a node that was moved or an element that was renamed would
        // not be noticed.
        return {Model().GetNodeCount(), Model().GetBeamCount(), doc->GetObjectCount()};
    }

    std::unique_ptr<CDravPropertySheet> sheet;
};

TEST_F(FrameElementSheetTest, OpeningProposesTheFirstFreeNameAndElevenPoints) {
    ASSERT_TRUE(sheet->IsOpen());
    EXPECT_EQ(sheet->Window()->windowTitle(), "T1");
    EXPECT_EQ(TextOf(Element(), 1176), "FE01");
    EXPECT_EQ(TextOf(Element(), 1200), "11");
    // No click has been made yet, so the next point from the view will be taken as a start.
    EXPECT_FALSE(sheet->IsFirstPointPending());
    // Each page up to 3 must show its own Apply; page 4 is exempt from the check.
    for (int page = 0; page < 5; ++page)
        EXPECT_TRUE(IsShown(sheet->Window()->GetPage(page), 1166) || page == 4) << page;
}

TEST_F(FrameElementSheetTest, ApplyCreatesTheElementItsNodesAndTheirDrawingObjects) {
    Enter("0", "0", "4", "0");
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_EQ(Model().GetBeamCount(), 1);
    const VexaBeam* beam = Model().GetBeam(0);
    EXPECT_EQ(beam->Name, L"FE01");
    EXPECT_EQ(beam->MaterialName, L"S235");
    EXPECT_EQ(beam->SectionSeries, L"SE");
    EXPECT_EQ(beam->SectionName, L"G1");
    EXPECT_EQ(beam->StartNodeName, L"N01");
    EXPECT_EQ(beam->EndNodeName, L"N02");
    // The form asks for points and the model stores the intervals between them: 11 points give 10.
    EXPECT_EQ(beam->no_places, 10);
    EXPECT_DOUBLE_EQ(beam->GetLength(), 4.0);
    // Nodes are drawn before the element that joins them, and each new model item has exactly one
    // drawing object.
    EXPECT_EQ(StructureObjects(), (std::vector<std::wstring>{L"Node N01", L"Node N02", L"Beam FE01"}));
    const auto* symbol = Find<DrawBeam>(L"FE01");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetLayerName(), L"Beams");
    EXPECT_EQ(symbol->attributeIndex, 1);
    EXPECT_EQ(Find<DrawNode>(L"N02")->GetLayerName(), L"Nodes");
    EXPECT_TRUE(doc->IsModified());
    // A new element makes earlier results outdated, so applying has to clear this flag.
    EXPECT_FALSE(Model().ResultsValid);
    // The next element continues from this end under the next free name.
    EXPECT_EQ(TextOf(Element(), 1176), "FE02");
    EXPECT_EQ(TextOf(Element(), 1000), "4");
    EXPECT_EQ(TextOf(Element(), 1001), "0");
    TypeText(Element(), 1002, "4");
    TypeText(Element(), 1003, "3");
    Click(Element(), 1166);
    ASSERT_EQ(Model().GetBeamCount(), 2);
    EXPECT_EQ(Model().GetBeam(1)->StartNodeName, L"N02");
    // The second element starts on N02, which is found again and not doubled, so two elements need
    // only three nodes.
    EXPECT_EQ(Model().GetNodeCount(), 3);
}

TEST_F(FrameElementSheetTest, EachRefusalShowsItsNoticeAndPageAndLeavesTheModel) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString x1, z1, x2, z2;
        int notice;
        int page;
    };
    // Each row breaks one rule and names the notice and the page that must come to the front.
    // Removed items and the taken name are arranged after the sheet has opened, so the check has
    // to be made at Apply and not rely on what the pages showed. In the last row the existing
    // element is renamed X1, so that the name check passes and the reversed node pair is what gets
    // refused.
    const std::vector<Case> cases = {
        {"no model material", [this] { Model().RemoveMaterial(L"S235"); }, "0", "0", "4", "0", 72, 1},
        {"no section", [this] { Model().RemoveSection(L"SE", L"G1"); }, "0", "0", "4", "0", 73, 2},
        {"name taken meanwhile",
         [this] {
             AddNode(9, 9);
             AddNode(9, 8);
             AddBeam(L"N01", L"N02")->Name = L"FE01";
         },
         "0", "0", "4", "0", 75, 0},
        {"steel with a timber section",
         [this] {
             auto timber = std::make_unique<TimberSectionRect>();
             timber->Series = L"TS";
             timber->Name = L"1";
             Model().AddSection(std::move(timber));
             sheet->GetSectionPage()->FillList();
             ChooseEntry(sheet->GetSectionPage(), 1175, L"TS 1");
         },
         "0", "0", "4", "0", 76, 1},
        {"start equals end", nullptr, "2", "1", "2", "1", 77, 0},
        {"both ends on one node", [this] { AddNode(1, 1); }, "1", "1", "1.002", "1.001", 77, 0},
        {"end on the new start node", nullptr, "1", "1", "1.003", "1", 77, 0},
        {"negative coordinate", nullptr, "-1", "0", "3", "0", 78, 0},
        {"negative end between existing nodes",
         [this] {
             AddNode(0, 0);
             AddNode(0, -2);
         },
         "0", "0", "0", "-2", 78, 0},
        {"the same element again, reversed",
         [this] {
             AddNode(0, 0);
             AddNode(4, 0);
             AddBeam(L"N01", L"N02")->Name = L"X1";
         },
         "4", "0", "0", "0", 79, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old sheet is closed before its model is replaced, so it never works with a model
        // that is gone.
        sheet.reset();
        NewModel();
        OpenSheet();
        sheet->Window()->SetActivePage(2); // the pages get their windows
        sheet->Window()->SetActivePage(1);
        if (c.prepare)
            c.prepare();
        // Drops any messages from opening and preparing, so that only those of Apply are compared.
        TakeMessages();
        // Counted after the preparation, which may itself add nodes, elements or sections.
        const auto before = Counts();
        Enter(c.x1, c.z1, c.x2, c.z2);
        EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T" + std::to_wstring(c.notice)});
        // Also covers refusals that come late: where the end falls on a start node not yet in the
        // model, that node must not be left behind.
        EXPECT_EQ(Counts(), before);
        EXPECT_EQ(sheet->Window()->GetActiveIndex(), c.page);
        if (c.notice == 75) {
            EXPECT_EQ(TextOf(Element(), 1176), "FE02"); // the next free name is proposed
        }
    }
}

TEST_F(FrameElementSheetTest, ARefusedValueOnAnyPageStopsApply) {
    struct Case {
        int page, control;
        const char* value;
    };
    // One value above its range, one ratio above 20 on another page, and one text that is no
    // number.
    const Case cases[] = {{0, 1200, "40"}, {3, 1488, "25"}, {0, 1000, "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        sheet.reset();
        NewModel();
        OpenSheet();
        TypeText(Element(), 1002, "4");
        sheet->Window()->SetActivePage(c.page);
        // The ratio is disabled until buckling design is on, so this click has to come before
        // typing.
        if (c.page == 3)
            Click(sheet->GetStabilityPage(), 1462);
        TypeText(sheet->Window()->GetPage(c.page), c.control, c.value);
        TakeMessages();
        // Called directly, since the refused value may be on a page other than the element page.
        sheet->OnApply();
        const std::vector<std::wstring> shown = TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        // Searching from the end but only at position 0 tests whether the message begins with
        // these words, whatever range follows.
        EXPECT_EQ(shown[0].rfind(L"Please enter", 0), 0u);
        EXPECT_EQ(Model().GetBeamCount(), 0);
        EXPECT_EQ(Model().GetNodeCount(), 0);
        // The page holding the refused value must be in front, so that the user can correct it.
        EXPECT_EQ(sheet->Window()->GetActiveIndex(), c.page);
    }
}

TEST_F(FrameElementSheetTest, ANodeWithinTheSnapDistanceIsReusedAndMovedOntoThePoint) {
    // This node takes the name N01, so the element's end is N01 although its start point is typed
    // first.
    AddNode(2, 0);
    Enter("0", "0", "2.003", "0.002");
    ASSERT_EQ(Model().GetBeamCount(), 1);
    EXPECT_EQ(Model().GetNodeCount(), 2);
    const Node* end = Model().FindNode(L"N01");
    EXPECT_EQ(Model().GetBeam(0)->EndNodeName, L"N01");
    // The point lies about 0.0036 from the node, and the node takes the typed position. The
    // expected value goes through float because the page's fields are floats; a plain 2.003 would
    // differ in the later digits.
    EXPECT_DOUBLE_EQ(end->OrgX, static_cast<double>(2.003f));
    EXPECT_DOUBLE_EQ(end->OrgZ, static_cast<double>(0.002f));
    // The current position has to follow the original one, or the node would have two different
    // places.
    EXPECT_DOUBLE_EQ(end->CurrentX, end->OrgX);
}

TEST_F(FrameElementSheetTest, PagesGiveReleasesOptionsFoundationStabilityAndOffsets) {
    struct Case {
        const char* modulus;
        double stored;
    };
    // A negative modulus is stored without its sign, and one as tiny as 1e-10 counts as no
    // foundation at all.
    for (const Case& c : {Case{"-200", 200.0}, Case{"1e-10", 0.0}}) {
        SCOPED_TRACE(c.modulus);
        sheet.reset();
        NewModel();
        OpenSheet();
        // The foundation is ticked first, since its modulus field is locked until then.
        Click(Element(), 1360);
        TypeText(Element(), 1467, c.modulus);
        Click(Element(), 1320); // M1 released
        TypeText(Element(), 1200, "21");
        TypeText(Element(), 1417, "1.5"); // not taken: "Additional Results at:" is unchecked
        sheet->Window()->SetActivePage(3);
        Click(sheet->GetStabilityPage(), 1462);
        TypeText(sheet->GetStabilityPage(), 1488, "0.7");
        TypeText(sheet->GetStabilityPage(), 1176, "12");
        Enter("0", "0", "5", "0");
        ASSERT_EQ(Model().GetBeamCount(), 1);
        const VexaBeam* beam = Model().GetBeam(0);
        EXPECT_DOUBLE_EQ(beam->GetFoundationModulus(), c.stored);
        // A release is stored as 0 and a held end as 1, so the ticked M1 gives 0 while M2 and N1
        // stay 1.
        EXPECT_EQ(beam->M1, 0.0);
        EXPECT_EQ(beam->M2, 1.0);
        EXPECT_EQ(beam->N1, 1.0);
        EXPECT_EQ(beam->no_places, 20);
        EXPECT_EQ(beam->Offsets, (std::array<double, 4>{0, 0, 0, 0}));
        // The factor 0.7 has no exact binary form and passes through a float, hence the cast; 12
        // is exact either way.
        EXPECT_DOUBLE_EQ(beam->beta, static_cast<double>(0.7f));
        EXPECT_DOUBLE_EQ(beam->cThetak, 12.0);
        EXPECT_TRUE(beam->StabilityReport);
    }
    // With "Additional Results at:" the four positions in the order 1417, 1421, 1422, 1423.
    Click(Element(), 1418);
    const char* positions[] = {"0.5", "1", "1.5", "2"};
    const int ids[] = {1417, 1421, 1422, 1423};
    for (int i = 0; i < 4; ++i)
        TypeText(Element(), ids[i], positions[i]);
    // The foundation has to go first, because it locks the truss box clicked next.
    Click(Element(), 1360); // no foundation
    Click(Element(), 1359); // a truss element
    // Runs along z = 3, away from the first element, so it is not refused as the same element
    // again.
    Enter("0", "3", "5", "3");
    ASSERT_EQ(Model().GetBeamCount(), 2);
    const VexaBeam* truss = Model().GetBeam(1);
    EXPECT_EQ(truss->Offsets, (std::array<double, 4>{0.5, 1.0, 1.5, 2.0}));
    EXPECT_TRUE(truss->Truss);
    EXPECT_EQ(truss->M1, 0.0);
    // M2 was never clicked; the truss option released it, while the shears stay held.
    EXPECT_EQ(truss->M2, 0.0);
    EXPECT_EQ(truss->Q1, 1.0);
}

TEST_F(FrameElementSheetTest, PolarAndRelativeEndsInTheUserCoordinateSystem) {
    // User coordinates are counted from this origin: a typed (0, 0) becomes the model point (1,
    // 2).
    view->ucsOrigin = Pt(1, 2, 0);
    Click(Element(), 1364);
    // Length 5 at 36.8699 degrees is (4, 3) in user coordinates, and the origin shifts it to (5,
    // 5) in the model.
    Enter("0", "0", "5", "36.8699");
    ASSERT_EQ(Model().GetBeamCount(), 1);
    const Node* end = Model().FindNode(L"N02");
    EXPECT_NEAR(end->OrgX, 1 + 4.0, 1e-5);
    EXPECT_NEAR(end->OrgZ, 2 + 3.0, 1e-5);
    EXPECT_NEAR(Model().FindNode(L"N01")->OrgX, 1.0, 1e-12);
    // The next start is the end in user coordinates.
    EXPECT_NEAR(Element()->x1, 4.0f, 1e-5f);
    // Relative mode: (0, -2) is added to the start (4, 3), giving (4, 1) and so z = 1 + 2 = 3 in
    // the model. The negative number is an offset, and only the resulting point counts.
    Click(Element(), 1363);
    TypeText(Element(), 1002, "0");
    TypeText(Element(), 1003, "-2");
    Click(Element(), 1166);
    ASSERT_EQ(Model().GetBeamCount(), 2);
    EXPECT_NEAR(Model().FindNode(L"N03")->OrgZ, 3.0, 1e-5);
}

TEST_F(FrameElementSheetTest, ClicksInTheViewEnterStartAndEndByTurns) {
    TypeText(Element(), 1200, "9");
    // The first click fills the start and leaves the sheet waiting for the end; the second fills
    // the end and clears that state, so a third would be a start again.
    sheet->EnterPoint(Pt(1.5, 2, 0));
    EXPECT_TRUE(sheet->IsFirstPointPending());
    EXPECT_EQ(TextOf(Element(), 1000), "1.5");
    EXPECT_EQ(TextOf(Element(), 1001), "2");
    sheet->EnterPoint(Pt(6, 2, 0));
    EXPECT_FALSE(sheet->IsFirstPointPending());
    EXPECT_EQ(TextOf(Element(), 1002), "6");
    // Entering a point updates the coordinates without overwriting other fields that still hold
    // unread text.
    EXPECT_EQ(TextOf(Element(), 1200), "9"); // typed, not yet read: kept
    sheet->OnApply();
    ASSERT_EQ(Model().GetBeamCount(), 1);
    EXPECT_DOUBLE_EQ(Model().GetBeam(0)->GetLength(), 4.5);
    // The typed 9 is read only now, on Apply, and stored as 8 intervals.
    EXPECT_EQ(Model().GetBeam(0)->no_places, 8);
}

TEST_F(FrameElementSheetTest, ClosingKeepsTheValuesForTheNextWindow) {
    Enter("0", "0", "4", "0");
    TypeText(Element(), 1200, "7");
    // One click leaves the sheet waiting for an end point, a state that must not outlive the
    // window.
    sheet->EnterPoint(Pt(3, 3, 0));
    sheet->OnClose();
    // Lets pending events of the closing run before the window and its pages are expected to be
    // gone.
    QApplication::processEvents();
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(sheet->GetElementPage(), nullptr);
    sheet->Show();
    // The clicked start of 3 is kept, yet the next click counts as a start again and not as its
    // end.
    EXPECT_FALSE(sheet->IsFirstPointPending());
    EXPECT_EQ(TextOf(Element(), 1000), "3");
    EXPECT_EQ(TextOf(Element(), 1176), "FE02");
    // The 7 was typed but never applied, so the new window shows the last value that was read, 11.
    EXPECT_EQ(TextOf(Element(), 1200), "11");
}

} // namespace
