// The load-case page on its sheet: the list, New with the first free name, the type and comment columns,
// the current load case with its layer and legend, and Delete with everything that belongs to a load case.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "core/Globals.h"
#include "dialogs/structural/CLoadCasePropertySheet.h"
#include "dialogs/structural/LoadCaseDlg.h"
#include "dialogs/structural/LoadCaseRules.h"
#include "element/VexaBeam.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "element/DistributedLoad.h"
#include "model/FrameModel.h"
#include "model/Node.h"
#include "element/PointLoad.h"
#include "platform/ui/PropertySheet.h"

#include <QTreeWidget>

namespace {

// Turns the list into plain strings, one inner vector per top-level row and one string per column,
// so that a test can compare it with a literal. Child items are not read, and an empty list gives
// an empty vector.
std::vector<std::vector<std::wstring>> Rows(const QTreeWidget* list) {
    std::vector<std::vector<std::wstring>> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        std::vector<std::wstring> row;
        for (int c = 0; c < list->columnCount(); ++c)
            row.push_back(list->topLevelItem(r)->text(c).toStdWString());
        rows.push_back(row);
    }
    return rows;
}

class LoadCasePageTest : public StructuralDialogTest {
protected:
    // Leaves a supported beam and no load cases. Cases are removed by name, so the loop takes the
    // name of whichever case stands first on each pass until the count is zero. The nodes come
    // before the beam, which refers to them by name.
    void SetUp() override {
        StructuralDialogTest::SetUp();
        AddNode(0, 0);
        AddNode(4, 0);
        AddBeam(L"N01", L"N02");
        AddSupport(L"N01", -1, -1, -1);
        // A new model has its first load case; the tests make their own.
        while (Model().GetLoadCaseCount() > 0)
            Model().RemoveLoadCase(Model().GetLoadCase(0)->Name);
        // The sheet is built here but not shown. Showing it on a model without cases creates LC01,
        // so a test adds its own cases before it calls Open().
        sheet = std::make_unique<CLoadCasePropertySheet>(QStringLiteral("Load Case"), nullptr, view.get());
    }
    void TearDown() override {
        // The sheet was given the raw view pointer, so it has to go before the base fixture takes
        // its own objects down.
        sheet.reset();
        StructuralDialogTest::TearDown();
    }
    // Adds the case straight to the model, past the page's New button. The model takes ownership
    // and the returned pointer is its own, so it is good only while the case stays in the model.
    LoadCase* AddLoadCase(const std::wstring& name, int type = LoadCase::Permanent) {
        auto loadCase = std::make_unique<LoadCase>(&Model());
        loadCase->Name = name;
        loadCase->LoadType = type;
        return Model().AddLoadCase(std::move(loadCase));
    }
    // The beam FE01 from SetUp must exist, as the result of FindBeam is used unchecked. The load
    // refers to its case by name alone, and at 2.0 it sits in the middle of the beam of length 4.
    // The drawing shows it after Rebuild().
    void AddPointLoad(const std::wstring& name, const std::wstring& loadCase) {
        auto load = std::make_unique<PointLoad>();
        load->Name = name;
        load->LoadCaseName = loadCase;
        load->BeamName = L"FE01";
        load->dist = 2.0;
        Model().FindBeam(L"FE01")->AddPointLoad(std::move(load));
    }
    // The page belongs to the sheet, so the pointer is good until TearDown resets the sheet.
    LoadCaseDlg* Open() {
        sheet->Show();
        return sheet->GetPage();
    }
    std::unique_ptr<CLoadCasePropertySheet> sheet;
};

// LC03 gets a point load, a node load, a distributed load and a combination entry, while PL02 on
// LC02 must survive. Delete is pressed twice: the answer No must leave everything, the answer Yes
// must clear what refers to LC03.
TEST_F(LoadCasePageTest, DeleteTakesTheLoadsEntriesAndResultLayersOfTheCaseAndKeepsItsLayer) {
    AddLoadCase(L"LC01");
    AddLoadCase(L"LC02", LoadCase::Imposed);
    AddLoadCase(L"LC03", LoadCase::Imposed);
    AddPointLoad(L"PL01", L"LC03");
    AddPointLoad(L"PL02", L"LC02");
    NodeLoad nodeLoad;
    nodeLoad.Name = L"NL01";
    nodeLoad.NodeName = L"N02";
    nodeLoad.LoadCaseName = L"LC03";
    nodeLoad.X = 10;
    Model().FindNode(L"N02")->AddNodeLoad(nodeLoad);
    // Has to run after PL01, PL02 and NL01 are added and before DL01: the first three get their
    // drawing objects, and DL01 stays in the beam's list alone.
    Rebuild();
    // A load the drawing does not show: a new LC03 would take it over if it stayed.
    auto unseen = std::make_unique<DistributedLoad>();
    unseen->Name = L"DL01";
    unseen->LoadCaseName = L"LC03";
    unseen->BeamName = L"FE01";
    Model().FindBeam(L"FE01")->AddDistributedLoad(std::move(unseen));
    // LC03 is the middle entry on purpose: once it is gone, LC02 moves from index 2 to index 1,
    // and names and factors must still match.
    auto combination = std::make_unique<LoadCombination>(&Model());
    combination->Name = L"LCB01";
    combination->Add(L"LC01", 1.35);
    combination->Add(L"LC03", 1.5);
    combination->Add(L"LC02", 1.5);
    Model().AddLoadCombination(std::move(combination));
    // Index 2 is LC03. It is made current before the page opens, so the page starts on it and
    // Delete acts on it without a click in the list.
    Model().SetCurrentLoadCase(2);
    // The items and the layer must exist beforehand, otherwise the later checks that they are gone
    // would pass without proving anything.
    ASSERT_NE(Find<DrawPointLoad>(L"PL01"), nullptr);
    ASSERT_NE(Find<DrawNodeLoad>(L"NL01"), nullptr);
    ASSERT_TRUE(doc->HasLayer(L"MomentLC03"));

    LoadCaseDlg* page = Open();
    EXPECT_TRUE(IsEnabled(page, 1033));
    // The answer is planned before the click, because the question is asked while the click is
    // still being handled.
    prompt.Plan(PromptAnswer::No);
    Click(page, 1033);
    EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{L"T85\r\nT86 LC03 T87"}));
    EXPECT_EQ(Model().GetLoadCaseCount(), 3);
    EXPECT_NE(Find<DrawPointLoad>(L"PL01"), nullptr);

    // Both flags are set to the opposite of what the end of the test expects, so the final checks
    // show that the deletion itself changed them.
    doc->SetModifiedFlag(false);
    Model().ResultsValid = true;
    prompt.Plan(PromptAnswer::Yes);
    Click(page, 1033);
    ASSERT_EQ(Model().GetLoadCaseCount(), 2);
    EXPECT_EQ(Model().FindLoadCase(L"LC03"), nullptr);
    EXPECT_EQ(Find<DrawPointLoad>(L"PL01"), nullptr);
    EXPECT_EQ(Find<DrawNodeLoad>(L"NL01"), nullptr);
    EXPECT_NE(Find<DrawPointLoad>(L"PL02"), nullptr);
    const VexaBeam* beam = Model().FindBeam(L"FE01");
    EXPECT_EQ(beam->PointLoads.GetCount(), 1);
    EXPECT_EQ(beam->DistributedLoads.GetCount(), 0);
    EXPECT_TRUE(Model().FindNode(L"N02")->NodeLoads.empty());
    const LoadCombination* kept = Model().FindLoadCombination(L"LCB01");
    ASSERT_EQ(kept->GetCount(), 2);
    EXPECT_EQ(*kept->LoadCaseNames.GetAt(0), L"LC01");
    EXPECT_EQ(*kept->LoadCaseNames.GetAt(1), L"LC02");
    EXPECT_EQ(*kept->Factors.GetAt(1), 1.5);
    EXPECT_FALSE(doc->HasLayer(L"MomentLC03"));
    EXPECT_FALSE(doc->HasLayer(L"ReactionLC03"));
    EXPECT_TRUE(doc->HasLayer(L"LC03"));
    // The current index was 2 and two cases are left, so it falls back to the last one, 1. The
    // model, the page and the name field 1223 must agree on it.
    EXPECT_EQ(Model().GetCurrentLoadCase(), 1);
    EXPECT_EQ(page->currentIndex, 1);
    EXPECT_EQ(TextOf(page, 1223), "LC02");
    EXPECT_EQ(Rows(page->List()).size(), 2u);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(Model().ResultsValid);
}

// Two separate rules are at work. The case at index 0 disables the button, whatever its name. LC01
// at index 1 leaves the button enabled, but the click ends in notice 84 and changes nothing, so no
// answer has to be planned.
TEST_F(LoadCasePageTest, LC01CannotBeDeletedWhereverItStandsNorCanTheFirstCase) {
    AddLoadCase(L"LC02");
    AddLoadCase(L"LC01");
    LoadCaseDlg* page = Open();
    EXPECT_EQ(page->currentIndex, 0);
    EXPECT_FALSE(IsEnabled(page, 1033));
    ClickCell(page->List(), 1, 0);
    EXPECT_EQ(page->currentIndex, 1);
    ASSERT_TRUE(IsEnabled(page, 1033));
    doc->SetModifiedFlag(false);
    Click(page, 1033);
    EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{L"T84"}));
    EXPECT_EQ(Model().GetLoadCaseCount(), 2);
    EXPECT_FALSE(doc->IsModified());
}

// With 1, 2 and 5 taken, the first gap is 3, so the new case is LC03 and not LC06. It is appended
// at index 3, which shows that the order of the cases does not follow their names.
TEST_F(LoadCasePageTest, NewTakesTheFirstFreeNumberAndBecomesCurrentOnItsVisibleLayer) {
    AddLoadCase(L"LC01");
    AddLoadCase(L"LC02");
    AddLoadCase(L"LC05");
    LoadCaseDlg* page = Open();
    Model().ResultsValid = true;
    Click(page, 1032);
    ASSERT_EQ(Model().GetLoadCaseCount(), 4);
    EXPECT_EQ(Model().GetLoadCase(3)->Name, L"LC03");
    EXPECT_EQ(Model().GetLoadCase(3)->LoadType, LoadCase::Permanent);
    EXPECT_EQ(Model().GetCurrentLoadCase(), 3);
    EXPECT_EQ(page->List()->currentItem(), page->List()->topLevelItem(3));
    EXPECT_EQ(TextOf(page, 1223), "LC03");
    EXPECT_TRUE(IsEnabled(page, 1033));
    ASSERT_NE(doc->FindLayer(L"LC03"), nullptr);
    EXPECT_TRUE(doc->FindLayer(L"LC03")->visible);
    EXPECT_TRUE(doc->HasLayer(L"ReactionLC03"));
    EXPECT_FALSE(Model().ResultsValid);
    EXPECT_TRUE(doc->IsModified());
}

// Opening the page is enough to change an empty model. The row shows the name, the text of the
// permanent type (T8) and an empty comment. Button 1157 stays hidden because this sheet sets no
// owner callback.
TEST_F(LoadCasePageTest, AModelWithoutLoadCasesGetsLC01WhenThePageOpens) {
    LoadCaseDlg* page = Open();
    ASSERT_EQ(Model().GetLoadCaseCount(), 1);
    EXPECT_EQ(Model().GetLoadCase(0)->Name, L"LC01");
    EXPECT_EQ(Rows(page->List()), (std::vector<std::vector<std::wstring>>{{L"LC01", L"T8", L""}}));
    EXPECT_FALSE(IsShown(page, 1157));
}

// A click in column 1 moves the case to its next type. Row 0 is locked, so its click leaves both
// the type and the modified flag alone.
TEST_F(LoadCasePageTest, TheTypeColumnStepsThroughAllEightTypesButNotForTheFirstCase) {
    AddLoadCase(L"LC01");
    AddLoadCase(L"LC02", LoadCase::Imposed);
    LoadCaseDlg* page = Open();
    doc->SetModifiedFlag(false);
    ClickCell(page->List(), 0, 1);
    EXPECT_EQ(Model().GetLoadCase(0)->LoadType, LoadCase::Permanent);
    EXPECT_FALSE(doc->IsModified());
    // Types 3 to 8, then 1 and back to 2, each shown by its GUI text.
    const wchar_t* texts[] = {L"T10", L"T11", L"T235", L"T236", L"T237", L"T5", L"T8", L"T9"};
    const int types[] = {3, 4, 5, 6, 7, 8, 1, 2};
    // Row 1 starts at type 2, so eight clicks go once round and end where they began. The clicks
    // also make row 1 the current case.
    for (int i = 0; i < 8; ++i) {
        ClickCell(page->List(), 1, 1);
        EXPECT_EQ(Model().GetLoadCase(1)->LoadType, types[i]);
        EXPECT_EQ(page->List()->topLevelItem(1)->text(1).toStdWString(), texts[i]);
    }
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Model().GetCurrentLoadCase(), 1);
}

TEST_F(LoadCasePageTest, TheCommentColumnKeepsAtMost127Characters) {
    AddLoadCase(L"LC01");
    LoadCaseDlg* page = Open();
    struct Case {
        int length;
        bool accept;
        int stored;
        std::vector<std::wstring> notices;
    };
    // The order matters, as the rounds work on the same comment: the cancelled round expects the
    // 127 characters left by the round before it.
    const std::vector<Case> cases = {
        {20, true, 20, {}},
        {127, true, 127, {}},
        {130, true, 127, {L"T63"}},
        {5, false, 127, {}}, // Cancel keeps the comment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The letter depends on the length: 20 gives 'u', 127 gives 'x', 130 gives 'a' and 5 gives
        // 'f'.
        const QString typed(c.length, QChar('a' + c.length % 26));
        // The click does not return until the dialog is closed, so the second function works on
        // the dialog while the first is still waiting.
        WhileModal([&] { ClickCell(page->List(), 0, 2); },
                   [&](QWidget* dialog) {
                       EXPECT_EQ(TemplateNumber(dialog), 213);
                       EXPECT_EQ(dialog->windowTitle(), "T12");
                       Type(dialog, 1224, typed);
                       Click(dialog, c.accept ? 1 : 2);
                   });
        EXPECT_EQ(TakeMessages(), c.notices);
        EXPECT_EQ(Model().GetLoadCase(0)->Comments.size(), static_cast<std::size_t>(c.stored));
        EXPECT_EQ(page->List()->topLevelItem(0)->text(2).size(), c.stored);
    }
}

TEST_F(LoadCasePageTest, ARowChangeMakesItsCaseCurrentWithItsLayerAndLegend) {
    AddLoadCase(L"LC01");
    AddLoadCase(L"LC02");
    doc->CreateLoadCaseLayers();
    // LC02 is hidden first, so finding it visible later proves that the row change switched it on.
    doc->HideLayer(L"LC02");
    LoadCaseDlg* page = Open();
    // The unit is a global that outlives the test, so it is put back at the end. The loop uses
    // EXPECT and not ASSERT, because a failed ASSERT would leave the test before that line.
    const bool kN = Globals.kN;
    // The page opens on row 0, so going to row 1 and then back to row 0 changes the row both
    // times. The title ends in "[kN] - LC02" first and in "[N] - LC01" second.
    for (bool unit : {true, false}) {
        Globals.kN = unit;
        ClickCell(page->List(), unit ? 1 : 0, 0);
        const std::wstring name = unit ? L"LC02" : L"LC01";
        EXPECT_EQ(Model().GetCurrentLoadCase(), unit ? 1 : 0);
        EXPECT_TRUE(doc->FindLayer(name)->visible);
        EXPECT_EQ(doc->pageSettings.GetContentTitle(),
                  doc->GetGuiText(143) + (unit ? L" [kN] - " : L" [N] - ") + name);
        // Row 1 goes with true and row 0 with false, so the flag also tells whether Delete is
        // enabled: the first case cannot be deleted.
        EXPECT_EQ(IsEnabled(page, 1033), unit);
    }
    Globals.kN = kN;
}

TEST_F(LoadCasePageTest, AnEditedLabelRenamesNothing) {
    AddLoadCase(L"LC01");
    AddLoadCase(L"LC02");
    LoadCaseDlg* page = Open();
    // Setting the item's text stands in for an edit in the list. The page must put the model's
    // name back at once.
    page->List()->topLevelItem(1)->setText(0, "new name");
    EXPECT_EQ(Model().GetLoadCase(1)->Name, L"LC02");
    EXPECT_EQ(page->List()->topLevelItem(1)->text(0), "LC02");
}

TEST_F(LoadCasePageTest, ApplyShowsAndRunsTheOwnerSheetsApplyOnly) {
    AddLoadCase(L"LC01");
    PropertySheet owner(QStringLiteral("Loads"));
    auto* page = new LoadCaseDlg;
    page->SetDocument(doc.get());
    int applied = 0;
    // The callback is what makes button 1157 appear. It is set before the sheet is created, and
    // the click must run it exactly once.
    page->SetOwnerApply([&applied] { ++applied; });
    owner.AddPage(page);
    owner.CreateModeless();
    ASSERT_TRUE(IsShown(page, 1157));
    Click(page, 1157);
    EXPECT_EQ(applied, 1);
    owner.hide();
    // The fixture's own sheet has no such callback, so the same page type hides the button there.
    Open();
    EXPECT_FALSE(IsShown(sheet->GetPage(), 1157));
}

TEST_F(LoadCasePageTest, InAnEditSheetItOpensOnTheLoadsCaseAndGivesBackTheChosenOne) {
    AddLoadCase(L"LC01");
    AddLoadCase(L"LC02");
    AddLoadCase(L"LC03");
    LoadCasePage values{{L"LC01", L"LC02", L"LC03"}, 2};
    PropertySheet edit(QStringLiteral("Edit"));
    auto* page = new LoadCaseDlg;
    page->SetDocument(doc.get());
    // The page keeps hold of values and writes the result back into it on OK, so values must
    // outlive the sheet. Edit() comes before CreateModeless() so that the page opens on index 2.
    page->Edit(values);
    edit.AddPage(page);
    edit.CreateModeless();
    EXPECT_EQ(page->currentIndex, 2);
    EXPECT_EQ(TextOf(page, 1223), "LC03");
    Click(page, 1032);
    EXPECT_EQ(page->currentIndex, 3);
    // New has moved the selection to LC04 at index 3. Going back to row 1 shows that OK returns
    // the row chosen last, together with the list that now includes LC04.
    ClickCell(page->List(), 1, 0);
    ASSERT_TRUE(edit.PressOK());
    EXPECT_EQ(values.currentIndex, 1);
    EXPECT_EQ(values.loadCases, (std::vector<std::wstring>{L"LC01", L"LC02", L"LC03", L"LC04"}));
}

TEST(LoadCaseRulesTest, TypeTextsAndComments) {
    // Valid types run from 1 to 8. The values 0 and 9 on either side give text number 0, and the
    // text numbers do not follow the order of the types, as type 8 has text 5.
    const std::pair<int, int> texts[] = {{0, 0},   {1, 8},   {2, 9},   {3, 10}, {4, 11},
                                         {5, 235}, {6, 236}, {7, 237}, {8, 5},  {9, 0}};
    for (auto [type, text] : texts)
        EXPECT_EQ(LoadCaseTypeTextNumber(type), text) << type;
    EXPECT_EQ(NextLoadCaseType(8), 1);
    // A type past the end also goes to 1, just as 8 does, so a value out of range finds its way
    // back into the cycle.
    EXPECT_EQ(NextLoadCaseType(9), 1);
    EXPECT_EQ(NextLoadCaseType(7), 8);
    EXPECT_EQ(LoadCaseDeletionNotice(L"LC01"), 84);
    // The whole name is compared: LC010 begins with LC01 but gets 0, which means no notice.
    EXPECT_EQ(LoadCaseDeletionNotice(L"LC010"), 0);
}

} // namespace
