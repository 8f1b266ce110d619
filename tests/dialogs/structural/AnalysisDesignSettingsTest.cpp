// The analysis and design settings dialogs on their real forms: the Default buttons, the range checks of
// the data exchange that keep the dialog open, the hidden ψ2 passed through, and the design defaults file
// read and written by the design dialog's own buttons.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "core/Globals.h"
#include "core/ProgramPaths.h"
#include "dialogs/structural/AnalysisSettingsDlg.h"
#include "dialogs/structural/DesignSettings.h"
#include "platform/ui/SpinButton.h"

#include <QToolButton>

#include <filesystem>

namespace {

// Opens the analysis and the design settings dialog on their real forms and checks what passes
// between fields, dialog members, Globals and the defaults file. WhileModal takes two lambdas: the
// first blocks in DoModal, the second drives the form by control numbers while it is open, where 1
// is OK and 2 is Cancel. The members have to be filled before DoModal and hold the accepted values
// after it. The design tests also go through Fill and Store, which carry Globals into the dialog
// and back, and they run on a temporary program folder, because the defaults file is found through
// process-wide paths.
class AnalysisSettingsTest : public StructuralDialogTest {};

TEST_F(AnalysisSettingsTest, DefaultSetsTheDefaultColumnInTheDialogOnly) {
    AnalysisSettingsDlg dialog;
    EXPECT_EQ(TemplateNumber(&dialog), 240);
    // As the opener leaves it: every value away from its default.
    dialog.secondOrder = 1;
    dialog.neglectShear = 0;
    dialog.selfWeight = 1;
    dialog.trussNodes = 0;
    dialog.snapDistance = 0.5f;
    dialog.diagramPoints = 21;
    dialog.maxDisplacement = 2.0f;
    dialog.maxRotation = 0.3f;
    dialog.matrixChecks = 0;
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* form) {
                   // The members set above have reached the controls by now, so the different
                   // values checked after the click on 1028 come from that button.
                   EXPECT_TRUE(IsChecked(form, 1370));
                   EXPECT_EQ(TextOf(form, 1368), "0.5");
                   Click(form, 1028);
                   EXPECT_FALSE(IsChecked(form, 1370));
                   EXPECT_TRUE(IsChecked(form, 1312));
                   EXPECT_FALSE(IsChecked(form, 1358));
                   EXPECT_TRUE(IsChecked(form, 1359));
                   EXPECT_EQ(TextOf(form, 1368), "0.005");
                   EXPECT_EQ(TextOf(form, 1228), "11");
                   EXPECT_EQ(TextOf(form, 1465), "0.1");
                   EXPECT_EQ(TextOf(form, 1466), "0.1");
                   EXPECT_TRUE(IsChecked(form, 1462));
                   Click(form, 1);
               });
    // After OK the members hold what the button put into the fields: 0.5 became 0.005, 21 became
    // 11 and 0 became 1. The float literal matters, since the double 0.005 is a different number
    // and would not compare equal.
    EXPECT_EQ(dialog.snapDistance, 0.005f);
    EXPECT_EQ(dialog.diagramPoints, 11);
    EXPECT_EQ(dialog.neglectShear, 1);
}

// Field 1228 takes whole numbers from 5 to 31 and field 1368 takes values from 0.0001 to 1, the
// ends included. The pairs 4 and 5, 31 and 32, and 0.00009 and 0.0001 pin the bounds from both
// sides.
TEST_F(AnalysisSettingsTest, OutOfRangeValuesKeepTheDialogOpen) {
    struct Case {
        int id;
        const char* text;
        bool accepted;
    } cases[] = {
        {1228, "4", false},       {1228, "32", false},  {1228, "5", true},       {1228, "31", true},
        {1368, "0", false},       {1368, "1.5", false}, {1368, "0.0001", true}, // the bound as typed
        {1368, "0.00009", false}, {1368, "1", true},    {1228, "eleven", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.text);
        AnalysisSettingsDlg dialog;
        // Without this, a row such as 1228 with "5" would be refused because of the other field,
        // and the test would blame the wrong value.
        dialog.snapDistance = 0.005f;
        bool openAfterOk = false;
        const int result = WhileModal([&] { return dialog.DoModal(); },
                                      [&](QWidget* form) {
                                          Type(form, c.id, c.text);
                                          Click(form, 1);
                                          // This has to be read while the lambda runs: once
                                          // WhileModal returns, the form is closed whether the
                                          // value was accepted or not.
                                          openAfterOk = QApplication::activeModalWidget() == form;
                                      });
        EXPECT_EQ(openAfterOk, !c.accepted);
        // A refused form is still open when the lambda ends and is then closed with the result of
        // Cancel, 2.
        EXPECT_EQ(result, c.accepted ? 1 : 2);
        // Taking the messages in every pass also empties them, so a count of 1 belongs to this row
        // alone.
        EXPECT_EQ(TakeMessages().size(), c.accepted ? 0u : 1u);
    }
}

// Starting at 30, the first step reaches the upper bound 31 and the second must stay there; from a
// typed 6 the same is checked at the lower bound 5.
TEST_F(AnalysisSettingsTest, TheSpinStepsTheDiagramPointsWithinTheirRange) {
    AnalysisSettingsDlg dialog;
    dialog.snapDistance = 0.005f; // a new dialog's 0 is refused, as the opener never leaves it
    dialog.diagramPoints = 30;
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* form) {
                   auto* spin = Control<SpinButton>(form, 1217);
                   spin->UpButton()->click();
                   EXPECT_EQ(TextOf(form, 1228), "31");
                   spin->UpButton()->click();
                   EXPECT_EQ(TextOf(form, 1228), "31");
                   // The next step has to start from the typed text, not from the 31 that the spin
                   // reached before.
                   Type(form, 1228, "6");
                   spin->DownButton()->click();
                   spin->DownButton()->click();
                   EXPECT_EQ(TextOf(form, 1228), "5");
                   Click(form, 1);
               });
    EXPECT_EQ(dialog.diagramPoints, 5);
}

// The design dialog works on a program folder of its own, whose defaults file the test writes.
class DesignSettingsTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        StructuralDialogTest::SetUp();
        folder = TempPath("design-program");
        // The defaults file is design.txt in this subfolder, which has to exist before
        // WriteDefaults is called.
        std::filesystem::create_directories(folder / "design");
        // Read before the next line replaces it, so that TearDown can put it back.
        savedFolder = GetProgramPaths().GetProgramFolder();
        GetProgramPaths().SetProgramFolder(PathOf(folder));
    }
    void TearDown() override {
        // The program folder outlives the test, so later tests would otherwise work on this
        // temporary one.
        GetProgramPaths().SetProgramFolder(savedFolder);
        StructuralDialogTest::TearDown();
    }
    // Writes the defaults file from settings; the program's settings stay as they were.
    void WriteDefaults(const ProgramSettings& settings) {
        // WriteDesignDefaults has no parameter and writes what Globals holds, so the settings are
        // swapped in for the call and then put back. SetUp must have redirected the program folder
        // first, or the file of the real one would be written.
        const ProgramSettings kept = Globals;
        Globals = settings;
        Model().WriteDesignDefaults();
        Globals = kept;
    }
    std::filesystem::path folder;
    std::wstring savedFolder;
};

TEST_F(DesignSettingsTest, OkKeepsEverySettingHiddenPsi2Included) {
    Globals.Factors.psi2 = 0.45;
    Globals.Factors.gammaG_inf = 0.95;
    Globals.Factors.LCEnvelopes = true;
    Globals.EE = false;
    Globals.Eurocode = false;
    Globals.RC.MinAs = false;
    const ProgramSettings before = Globals;
    DesignSettings dialog;
    dialog.Fill(Globals);
    // An index of 1 stands for the second button of a pair, and the flags map to it differently:
    // LCEnvelopes gives 1 when true, EE and Eurocode give 1 when false.
    EXPECT_EQ(dialog.envelopeIndex, 1);
    EXPECT_EQ(dialog.steelIndex, 1);
    EXPECT_EQ(dialog.codeIndex, 1);
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* form) {
                   EXPECT_EQ(TemplateNumber(form), 332);
                   // isVisibleTo asks about the control relative to the form, so a false result
                   // means the control itself is hidden and does not depend on the form being on
                   // screen.
                   EXPECT_FALSE(FindControl(form, 1430)->isVisibleTo(form));
                   EXPECT_FALSE(FindControl(form, 1476)->isVisibleTo(form));
                   EXPECT_TRUE(IsChecked(form, 1475));
                   EXPECT_TRUE(IsChecked(form, 1473));
                   EXPECT_TRUE(IsChecked(form, 1471));
                   EXPECT_FALSE(IsChecked(form, 1464));
                   EXPECT_EQ(TextOf(form, 1439), "0.95");
                   Click(form, 1);
               });
    // Store turns the indexes back into flags, so index 1 has to come out as LCEnvelopes true but
    // EE and Eurocode false. Fields that were not edited must come back exactly equal to the copy
    // in before.
    dialog.Store(Globals);
    EXPECT_EQ(Globals.Factors.psi2, before.Factors.psi2);
    EXPECT_EQ(Globals.Factors.gammaG_inf, before.Factors.gammaG_inf);
    EXPECT_EQ(Globals.Factors.gammaG_sup, before.Factors.gammaG_sup);
    EXPECT_EQ(Globals.Factors.kmod_S, before.Factors.kmod_S);
    EXPECT_TRUE(Globals.Factors.LCEnvelopes);
    EXPECT_FALSE(Globals.EE);
    EXPECT_FALSE(Globals.Eurocode);
    EXPECT_FALSE(Globals.RC.MinAs);
    EXPECT_TRUE(Globals.RC.RCFixity);
}

// Field 1426 takes 0.1 to 3 with both ends included, and 1438 takes 0 and 1 but not 1.01. The
// other rows try one value each in 1434, 1435 and 1440.
TEST_F(DesignSettingsTest, FactorsOutOfRangeAreRefused) {
    struct Case {
        int id;
        const char* text;
        bool accepted;
    } cases[] = {
        {1426, "0.05", false}, {1426, "3.5", false}, {1426, "0.1", true},   {1426, "3", true},
        {1438, "0", true},     {1438, "1", true},    {1438, "1.01", false}, {1435, "0.05", false},
        {1434, "3.5", false},  {1440, "2.5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.text);
        DesignSettings dialog;
        dialog.Fill(Globals);
        bool open = false;
        WhileModal([&] { return dialog.DoModal(); },
                   [&](QWidget* form) {
                       Type(form, c.id, c.text);
                       Click(form, 1);
                       open = QApplication::activeModalWidget() == form;
                   });
        EXPECT_EQ(open, !c.accepted);
        EXPECT_EQ(TakeMessages().size(), c.accepted ? 0u : 1u);
    }
}

TEST_F(DesignSettingsTest, DefaultReadsTheFileAtOnceAndChoosesTheLoadCases) {
    ProgramSettings file;
    file.Factors.gammaG_sup = 1.25;
    file.Factors.psi2 = 0.2;
    file.EE = false;
    file.Factors.LCEnvelopes = false;
    WriteDefaults(file);
    // Differs from the 1.25 in the file, so the text of field 1426 tells which of the two the
    // dialog shows.
    Globals.Factors.gammaG_sup = 1.4;
    DesignSettings dialog;
    // The file buttons work only with a document set.
    dialog.document = doc.get();
    dialog.Fill(Globals);
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* form) {
                   EXPECT_TRUE(IsChecked(form, 1474));
                   EXPECT_EQ(TextOf(form, 1426), "1.4");
                   Click(form, 1398);
                   EXPECT_EQ(TextOf(form, 1426), "1.25");
                   EXPECT_TRUE(IsChecked(form, 1475)); // whatever the file holds
                   EXPECT_TRUE(IsChecked(form, 1473));
                   Click(form, 2);
               });
    // Cancelled: the settings are those of the file, not those before the dialog.
    EXPECT_EQ(Globals.Factors.gammaG_sup, 1.25f);
    // Values read from the file arrive in single precision, hence 0.2f and not the double 0.2
    // assigned above.
    EXPECT_EQ(Globals.Factors.psi2, 0.2f);
    EXPECT_FALSE(Globals.EE);
    // The form had chosen 1475, but that choice stayed in the dialog: Globals keeps the false from
    // the file.
    EXPECT_FALSE(Globals.Factors.LCEnvelopes);
}

TEST_F(DesignSettingsTest, SaveAsDefaultWritesTheFieldsToTheFile) {
    WriteDefaults(ProgramSettings());
    DesignSettings dialog;
    dialog.document = doc.get();
    dialog.Fill(Globals);
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* form) {
                   Type(form, 1427, "1.45");
                   Click(form, 1472 + 1); // elastic-plastic
                   Click(form, 1399);
                   // A refused field saves nothing.
                   Type(form, 1431, "9");
                   Click(form, 1399);
                   Click(form, 2);
               });
    // Two clicks on 1399 give one message: the first save is silent, the second is refused because
    // of the 9.
    EXPECT_EQ(TakeMessages().size(), 1u);
    // Saving also stores the fields in Globals, and the later Cancel does not take that back.
    EXPECT_EQ(Globals.Factors.Q, 1.45f);
    EXPECT_FALSE(Globals.EE);
    // The file holds what was saved: read back into fresh settings.
    Globals = ProgramSettings();
    Model().ReadDesignDefaults();
    EXPECT_EQ(Globals.Factors.Q, 1.45f);
    EXPECT_EQ(Globals.Factors.W, 1.5f);
    EXPECT_FALSE(Globals.EE);
}

TEST_F(DesignSettingsTest, WithoutADocumentTheFileButtonsDoNothing) {
    WriteDefaults(ProgramSettings());
    const auto bytes = ReadBytes(folder / "design" / "design.txt");
    // Differs from the file, so a read would change field 1427 and a write would change the bytes
    // compared at the end.
    Globals.Factors.Q = 1.7;
    DesignSettings dialog;
    dialog.Fill(Globals);
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* form) {
                   Click(form, 1398);
                   EXPECT_EQ(TextOf(form, 1427), "1.7");
                   Click(form, 1399);
                   Click(form, 2);
               });
    // Compared with the double 1.7: a trip through the file or a field would have left the single
    // precision value, which is not equal.
    EXPECT_EQ(Globals.Factors.Q, 1.7);
    EXPECT_EQ(ReadBytes(folder / "design" / "design.txt"), bytes);
}

} // namespace
