// The report settings sheet on its real pages: the graying of the sub-ticks, the Default and Students
// presets, the chapters switched off storing no sub-flags, the range checks of the text format, and the
// report language kept when the list has no entry for it.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "document/CDravDoc.h"
#include "core/LanguageText.h"
#include "dialogs/structural/ReportSettingsPages.h"
#include "model/FrameModel.h"
#include "model/ReportSettings.h"
#include "platform/ui/PropertySheet.h"

namespace {

class ReportSettingsTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        StructuralDialogTest::SetUp();
        savedOutputLanguage = OutputLanguage;
        savedTextLanguage = TextLanguage;
        Report().SetDefaults();
        OutputLanguage = 0;
    }
    void TearDown() override {
        OutputLanguage = savedOutputLanguage;
        TextLanguage = savedTextLanguage;
        StructuralDialogTest::TearDown();
    }
    ReportSettings& Report() { return Model().Report; }
    // Runs the sheet; drive works on it (the pages found by their templates) and ends it.
    bool Run(const std::function<void(PropertySheet*, QWidget* components, QWidget* format)>& drive) {
        return WhileModal([&] { return RunReportSettingsSheet(*doc, nullptr); },
                          [&](QWidget* dialog) {
                              auto* sheet = static_cast<PropertySheet*>(dialog);
                              ASSERT_EQ(sheet->GetPageCount(), 2);
                              QWidget* components = sheet->GetPage(0);
                              QWidget* format = sheet->GetPage(1);
                              EXPECT_EQ(TemplateNumber(components), 226);
                              EXPECT_EQ(TemplateNumber(format), 225);
                              drive(sheet, components, format);
                              if (QApplication::activeModalWidget() == dialog)
                                  sheet->PressCancel();
                          });
    }
    int savedOutputLanguage = 0;
    int savedTextLanguage = 0;
};

constexpr int LoadCaseTicks[] = {1260, 1261, 1262, 1244};
constexpr int EnvelopeTicks[] = {1263, 1264, 1265, 1247, 1269, 1270};

TEST_F(ReportSettingsTest, TheSubTicksFollowTheirMainTick) {
    Report().SetLoadCaseResponses(false);
    Report().SetEnvelopes(true);
    Report().MinMaxStress = Report().MinMaxAs = Report().MinMaxReac = true;
    const bool ok = Run([](PropertySheet* sheet, QWidget* page, QWidget*) {
        for (int id : LoadCaseTicks)
            EXPECT_FALSE(IsEnabled(page, id)) << id;
        // Ticking Load Cases enables its sub-ticks without ticking them.
        Click(page, 1241);
        for (int id : LoadCaseTicks) {
            EXPECT_TRUE(IsEnabled(page, id)) << id;
            EXPECT_FALSE(IsChecked(page, id)) << id;
        }
        EXPECT_TRUE(IsChecked(page, 1269));
        // Clearing Envelopes clears and grays all six, stresses and reinforcement included.
        Click(page, 1243);
        for (int id : EnvelopeTicks) {
            EXPECT_FALSE(IsEnabled(page, id)) << id;
            EXPECT_FALSE(IsChecked(page, id)) << id;
        }
        Click(page, 1262);
        EXPECT_TRUE(sheet->PressOK());
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Report().LCase);
    EXPECT_TRUE(Report().LCaseBdisp);
    EXPECT_FALSE(Report().LCaseReac);
    EXPECT_FALSE(Report().MinMax);
    for (bool flag : {Report().MinMaxReac, Report().MinMaxMom, Report().MinMaxBdisp, Report().MinMaxNdisp,
                      Report().MinMaxStress, Report().MinMaxAs})
        EXPECT_FALSE(flag);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ReportSettingsTest, AChapterSwitchedOffStoresNoSubFlagsWhateverItsTicksShow) {
    // Grayed but ticked: a combination chapter off with its sub-flags left set in the settings.
    Report().LComb = false;
    Report().LCombReac = Report().LCombNdisp = true;
    Run([](PropertySheet* sheet, QWidget* page, QWidget*) {
        EXPECT_TRUE(IsChecked(page, 1266));
        EXPECT_FALSE(IsEnabled(page, 1266));
        EXPECT_TRUE(sheet->PressOK());
    });
    EXPECT_FALSE(Report().LComb);
    EXPECT_FALSE(Report().LCombReac);
    EXPECT_FALSE(Report().LCombNdisp);
}

TEST_F(ReportSettingsTest, ThePresets) {
    struct Case {
        int button;
        bool students;
    } cases[] = {{1028, false}, {1271, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Report().SetDefaults();
        Report().SetCombinationResponses(true);
        Report().LCombMom = true;
        Report().BillOfMaterials = Report().Image = Report().MDMmat = true;
        Report().LCaseBdisp = true;
        Report().SpecificPoints = true;
        TextLanguage = 2;
        OutputLanguage = 4;
        Run([&](PropertySheet* sheet, QWidget* page, QWidget*) {
            EXPECT_EQ(SelectedRow(page, 1479), 4);
            Click(page, c.button);
            for (int id : {1250, 1240, 1249, 1241, 1260, 1261})
                EXPECT_TRUE(IsChecked(page, id)) << id;
            EXPECT_EQ(IsChecked(page, 1262), c.students);
            EXPECT_EQ(IsChecked(page, 1244), c.students);
            EXPECT_EQ(IsChecked(page, 1246), c.students);
            for (int id : {1242, 1266, 1267, 1268, 1248, 1243, 1251, 1252})
                EXPECT_FALSE(IsChecked(page, id)) << id;
            for (int id : {1266, 1263})
                EXPECT_FALSE(IsEnabled(page, id)) << id;
            EXPECT_TRUE(IsChecked(page, 1360)); // the points are left alone
            // Default selects the GUI language's entry, Students leaves the list alone.
            EXPECT_EQ(SelectedRow(page, 1479), c.students ? 4 : 2);
            EXPECT_TRUE(sheet->PressOK());
        });
        EXPECT_EQ(Report().MDMmat, c.students);
        EXPECT_FALSE(Report().LComb);
        EXPECT_FALSE(Report().LCombMom);
        EXPECT_FALSE(Report().BillOfMaterials);
        EXPECT_TRUE(Report().SpecificPoints);
        EXPECT_EQ(OutputLanguage, c.students ? 4 : 2);
    }
}

TEST_F(ReportSettingsTest, ASpanishGuiKeepsTheReportLanguage) {
    // The document set-up under a Spanish GUI leaves the report language 5, which the list does not offer.
    TextLanguage = 5;
    OutputLanguage = 5;
    Run([](PropertySheet* sheet, QWidget* page, QWidget*) {
        EXPECT_EQ(ListEntries(page, 1479).size(), 5u);
        EXPECT_EQ(SelectedRow(page, 1479), -1);
        Click(page, 1028); // Default: the GUI language has no entry either
        EXPECT_EQ(SelectedRow(page, 1479), -1);
        EXPECT_TRUE(sheet->PressOK());
    });
    EXPECT_EQ(OutputLanguage, 5);
}

TEST_F(ReportSettingsTest, TextFormatRangesAndDefault) {
    struct Case {
        int id;
        const char* text;
        bool accepted;
    } cases[] = {
        {1112, "5", false},  {1112, "6", true}, {1177, "37", false}, {1181, "36", true},
        {1182, "11", false}, {1183, "0", true}, {1176, "10", false}, {1176, "9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.text);
        Report().SetDefaults();
        const bool ok = Run([&](PropertySheet* sheet, QWidget*, QWidget* format) {
            sheet->SetActivePage(1);
            Type(format, c.id, c.text);
            EXPECT_EQ(sheet->PressOK(), c.accepted);
        });
        EXPECT_EQ(ok, c.accepted);
        EXPECT_EQ(TakeMessages().size(), c.accepted ? 0u : 1u);
    }
    EXPECT_EQ(Report().Precision, 9);
    // Default ticks Page Breaks although the defaults leave it clear; the image width is not typed.
    Report().PageBreak = false;
    Report().ImageWidth = 800;
    Report().THPos = 0;
    Report().H4 = 20;
    Run([](PropertySheet* sheet, QWidget*, QWidget* format) {
        sheet->SetActivePage(1);
        EXPECT_FALSE(IsEnabled(format, 1486));
        EXPECT_EQ(TextOf(format, 1486), "800");
        Click(format, 1028);
        EXPECT_TRUE(IsChecked(format, 1453));
        EXPECT_TRUE(IsChecked(format, 1293));
        EXPECT_EQ(TextOf(format, 1177), "8");
        EXPECT_EQ(TextOf(format, 1486), "500");
        EXPECT_TRUE(sheet->PressOK());
    });
    EXPECT_TRUE(Report().PageBreak);
    EXPECT_EQ(Report().ImageWidth, 500);
    EXPECT_EQ(Report().THPos, 3);
    EXPECT_EQ(Report().H4, 8);
}

TEST_F(ReportSettingsTest, CancelChangesNothing) {
    Report().MDMmat = false;
    doc->SetModifiedFlag(false);
    const bool ok = Run([](PropertySheet* sheet, QWidget* page, QWidget*) {
        Click(page, 1271);
        sheet->PressCancel();
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(Report().MDMmat);
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
