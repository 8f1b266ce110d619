// The structural drawing settings page: nothing applies before a control was touched, then every value does;
// the force unit, the decimals and the diagram scale with what they change in the document.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "core/Globals.h"
#include "dialogs/structural/DrawSettingRules.h"
#include "dialogs/structural/VelmoraDrawSetting.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"
#include "graphics/StructureDrawSettings.h"
#include "model/FrameModel.h"
#include "platform/ui/PropertySheet.h"

namespace {

// Drives the drawing settings page in a modeless sheet and checks what its apply button stores in
// the static settings, in Globals and in the document. The page loads its fields when the sheet
// opens, so a test sets the values it wants shown first, then calls Open, edits fields and calls
// Apply. The static settings outlive a test, so tests assign the ones they rely on. Valid results,
// the modified flag and the count in resets show the side effects on the document. The last test
// needs no form and calls the rule functions directly.
class DrawSettingsPageTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        StructuralDialogTest::SetUp();
        doc->onResultViewReset = [this] { ++resets; };
        // Results start valid and the document unmodified, so a change of either flag can be
        // traced to the page.
        Model().SetResultsValid(true);
        doc->SetModifiedFlag(false);
    }
    void TearDown() override {
        // The scale test installs a callback that refers to a local counter; left in place, it
        // would be called after that counter is gone.
        SetScaleListsRefresher(nullptr);
        StructuralDialogTest::TearDown();
    }
    // The page with an owning sheet of its own, so that its "&Apply" is shown.
    VelmoraDrawSetting* Open() {
        auto* page = new VelmoraDrawSetting;
        page->SetDocument(doc.get());
        // Replaces the sheet of an earlier call, so a test that calls Open repeatedly must work
        // with the page returned last.
        sheet = std::make_unique<PropertySheet>("Settings");
        page->SetOwningSheet(sheet.get());
        sheet->AddPage(page);
        // Modeless, so the call returns at once and the tests work on the page without WhileModal.
        sheet->CreateModeless();
        return page;
    }
    void Apply(VelmoraDrawSetting* page) { Click(page, 1166); }

    std::unique_ptr<PropertySheet> sheet;
    int resets = 0;
};

TEST_F(DrawSettingsPageTest, AnUntouchedPageAppliesNothing) {
    VelmoraDrawSetting* page = Open();
    EXPECT_TRUE(IsShown(page, 1166));
    EXPECT_FALSE(IsShown(page, 1167));
    // Changed after the page has loaded its fields, so page and setting now disagree and an
    // unwanted store would show.
    StructureDrawSettings::HingeSize = 0.005;
    Apply(page); // the page shows 2 mm from its opening, but was not touched
    EXPECT_DOUBLE_EQ(StructureDrawSettings::HingeSize, 0.005);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(Model().ResultsValid);
}

TEST_F(DrawSettingsPageTest, SizesAreShownInMillimetresAndStoredInMetres) {
    StructureDrawSettings::HingeSize = 0.0025;
    StructureDrawSettings::ForceDistance = 0.004;
    VelmoraDrawSetting* page = Open();
    // The field shows whole millimetres: 0.0025 m is 2.5 mm and appears as 2.
    EXPECT_EQ(TextOf(page, 1176), "2");
    EXPECT_EQ(TextOf(page, 1226), "4");
    EXPECT_FALSE(IsShown(page, 1226));
    TypeText(page, 1176, "3");
    TypeText(page, 1225, "9");
    Apply(page);
    EXPECT_DOUBLE_EQ(StructureDrawSettings::HingeSize, 0.003);
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.009);
    // Field 1226 is not shown, yet its value takes part in the apply: the 4 it was loaded with
    // goes back as 0.004.
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceDistance, 0.004);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DrawSettingsPageTest, ASheetOpenedAgainShowsTheSettingsAsTheyAreThen) {
    StructureDrawSettings::HingeSize = 0.002;
    VelmoraDrawSetting* page = Open();
    EXPECT_EQ(TextOf(page, 1176), "2");
    sheet->hide();
    StructureDrawSettings::HingeSize = 0.006;
    // The same sheet and page are opened a second time, so the 6 proves that the fields are loaded
    // at each opening and not just at the first.
    sheet->CreateModeless();
    EXPECT_EQ(TextOf(page, 1176), "6");
}

TEST_F(DrawSettingsPageTest, EveryControlMarksThePageChanged) {
    struct Case {
        int control;
        std::function<bool()> applied;
    };
    // Each row pairs a control with a check that its setting is now the opposite of the value
    // assigned at the start of the pass.
    const Case cases[] = {
        {1462, [] { return !StructureDrawSettings::OffsetDistributedLoads; }},
        {1289, [] { return DraftingSettings::AnnotateDiagramsAtAllPoints; }},
        {1290, [] { return !DraftingSettings::AnnotateDiagramsAtMarkedPoints; }},
        {1485, [] { return !DraftingSettings::HatchDiagrams; }},
        {1215, [] { return StructureDrawSettings::AnnotateMaterials; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // An apply stores every value of the page, so all five settings are put back in each pass;
        // otherwise a row would start from what the row before it left.
        StructureDrawSettings::OffsetDistributedLoads = true;
        DraftingSettings::AnnotateDiagramsAtMarkedPoints = true;
        DraftingSettings::AnnotateDiagramsAtAllPoints = false;
        DraftingSettings::HatchDiagrams = true;
        StructureDrawSettings::AnnotateMaterials = false;
        VelmoraDrawSetting* page = Open();
        Click(page, c.control);
        EXPECT_TRUE(page->IsModified());
        Apply(page);
        EXPECT_TRUE(c.applied());
    }
}

TEST_F(DrawSettingsPageTest, TheForceUnitClearsTheResultsOnlyWhenItChanges) {
    Globals.kN = true;
    VelmoraDrawSetting* page = Open();
    EXPECT_FALSE(IsChecked(page, 1463));
    Click(page, 1463);
    Apply(page);
    EXPECT_FALSE(Globals.kN);
    EXPECT_FALSE(Model().ResultsValid);
    EXPECT_EQ(resets, 1);
    // Made valid again so that the second apply, with the unit already at N, can be seen to leave
    // the results alone.
    Model().SetResultsValid(true);
    Apply(page); // still "N, Nm": no change of unit
    EXPECT_TRUE(Model().ResultsValid);
    EXPECT_EQ(resets, 1);
}

TEST_F(DrawSettingsPageTest, DecimalPlacesClearTheResultsAndAreRangeChecked) {
    DraftingSettings::ValuePrecision = 2;
    VelmoraDrawSetting* page = Open();
    TypeText(page, 1273, "3");
    Apply(page);
    EXPECT_EQ(DraftingSettings::ValuePrecision, 3);
    EXPECT_FALSE(Model().ResultsValid);
    Model().SetResultsValid(true);
    // Drops what has been collected so far, so that the comparison below sees just the refusal of
    // 12.
    TakeMessages();
    TypeText(page, 1273, "12");
    Apply(page);
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"Please enter a whole number between 0 and 9."});
    EXPECT_EQ(DraftingSettings::ValuePrecision, 3);
    // The refused apply stops before it changes anything: the precision stays at 3 and the results
    // stay valid.
    EXPECT_TRUE(Model().ResultsValid);
}

// The force size takes 1 to 100 mm here as on the force page, the range in which a document file keeps it.
TEST_F(DrawSettingsPageTest, TheForceSizeIsRangeChecked) {
    StructureDrawSettings::ForceSize = 0.007;
    VelmoraDrawSetting* page = Open();
    // The two values lie directly outside the range, one at each end.
    for (const char* refused : {"0", "101"}) {
        TakeMessages();
        TypeText(page, 1225, refused);
        Apply(page);
        EXPECT_EQ(TakeMessages(),
                  std::vector<std::wstring>{L"Please enter a whole number between 1 and 100."})
            << refused;
        EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.007);
    }
    // The upper bound itself is accepted, and 100 mm are stored as 0.1 m.
    TypeText(page, 1225, "100");
    Apply(page);
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.1);
}

TEST_F(DrawSettingsPageTest, TheDiagramScaleRescalesTheDiagramsAndRefillsTheScaleLists) {
    int refills = 0;
    SetScaleListsRefresher([&refills] { ++refills; });
    DraftingSettings::DiagramScale = 5e-5; // 5 mm per 100 units
    auto graph = std::make_unique<DrawGraph>(doc.get());
    graph->SetScale(5e-5);
    // Ownership moves to the document in the next line; the raw pointer is kept to read the scale
    // afterwards.
    DrawGraph* diagram = graph.get();
    doc->AddObject(std::move(graph));
    VelmoraDrawSetting* page = Open();
    EXPECT_EQ(TextOf(page, 1177), "5");
    TypeText(page, 1177, "10");
    Apply(page);
    // 10 mm per 100 units is 0.01 / 100 = 1e-4, twice the old scale, and the diagram in the
    // document has to follow.
    EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 1e-4);
    EXPECT_DOUBLE_EQ(diagram->GetScale(), 1e-4);
    EXPECT_EQ(refills, 1);
    // A deflection scale that is not positive is ignored.
    StructureDrawSettings::DeflectionScale = 50;
    TakeMessages();
    TypeText(page, 1178, "0");
    Apply(page);
    EXPECT_EQ(TakeMessages().size(), 1u); // below the field's range
    EXPECT_DOUBLE_EQ(StructureDrawSettings::DeflectionScale, 50);
}

TEST(DrawSettingRules, WithoutADocumentOnlyTheSettingsAreStored) {
    // Starts from the current settings, so an apply can change just the two values altered below.
    DrawSettingValues v = DrawSettingValuesFromSettings();
    // Keeps ElementsUnderlined for the comparisons and for putting it back at the end.
    const bool hinge = StructureDrawSettings::ElementsUnderlined;
    v.underlined = !hinge;
    v.deflectionScale = -1;
    const double deflection = StructureDrawSettings::DeflectionScale;
    // With false as the second argument nothing is stored, although underlined differs from the
    // setting.
    EXPECT_FALSE(ApplyDrawSettings(v, false, nullptr).applied);
    EXPECT_EQ(StructureDrawSettings::ElementsUnderlined, hinge);
    EXPECT_TRUE(ApplyDrawSettings(v, true, nullptr).applied);
    EXPECT_EQ(StructureDrawSettings::ElementsUnderlined, !hinge);
    // The -1 is skipped without failing the apply: the other values are stored and the old
    // deflection scale stays.
    EXPECT_EQ(StructureDrawSettings::DeflectionScale, deflection);
    // There is no fixture here to restore the static setting for later tests.
    StructureDrawSettings::ElementsUnderlined = hinge;
}

} // namespace
