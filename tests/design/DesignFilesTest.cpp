// The design defaults file and the reinforced-concrete design tables file: round trip, the written layout,
// sections searched forward only, and missing, short and malformed content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DesignTestSupport.h"
#include "core/ProgramPaths.h"
#include "core/DesignTables.h"
#include "core/TextStream.h"
#include "platform/sys/Prompt.h"
#include "tests/support/ProgramSettingsGuard.h"

namespace {
namespace fs = std::filesystem;

// A program folder of its own for the duration of a test; the program paths and settings are restored
// afterwards.
class DesignFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("velmora-design-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "design");
        fs::create_directories(folder / "section");
        savedFolder = GetProgramPaths().GetProgramFolder();
        GetProgramPaths().SetProgramFolder(folder.wstring());
        GetProgramPaths().SetRCDesignFile(L"");
    }
    void TearDown() override {
        GetProgramPaths().SetProgramFolder(savedFolder);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    static std::vector<Matrix*> Tables() {
        return {&DesignTables.TableBT1a, &DesignTables.TableBT1aRho, &DesignTables.TableBT1b,
                &DesignTables.TableBT1bRho, &DesignTables.ConcreteClasses};
    }
    void Write(const char* relative, const std::wstring& text) {
        std::wofstream out;
        ASSERT_TRUE(OpenUtf16File(out, (folder / relative).wstring()));
        out << text;
    }
    std::wstring Read(const char* relative) {
        std::wifstream in;
        EXPECT_TRUE(OpenUtf16File(in, (folder / relative).wstring()));
        std::wstringstream s;
        s << in.rdbuf();
        return s.str();
    }

    ProgramSettingsGuard settings;
    FrameModel model;
    fs::path folder;
    std::wstring savedFolder;
};

float Single(double v) {
    return static_cast<float>(v);
}
} // namespace

TEST_F(DesignFiles, DefaultsAreWrittenInTheirLayout) {
    model.WriteDesignDefaults();
    const std::wstring text = Read("design/design.txt");
    // The lines the built-in defaults give, as the file layout lists them.
    EXPECT_NE(text.find(L"Design default values\r\n\r\n[LOAD]\r\n"), std::wstring::npos);
    EXPECT_NE(
        text.find(L"\r\n1.350 1.000 1.100 0.900 1.500 1.000 1.500 1.500 1.500 1.500 1.500 0.900 0.700 0.600 "
                  L"0.700 0.600 1.000 0.800 0.500 0.300\r\n"),
        std::wstring::npos);
    EXPECT_NE(text.find(L"\r\n1.100 1.300 0.600 0.800 0.900\r\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"[DESIGN]\r\nE-E, Eurocode, LCEnvelopes, StaticEquilibrium\r\n1 1 0 0\r\n"),
              std::wstring::npos);
    EXPECT_NE(text.find(L"\r\n500.000 500.000 1.150 1.500 0.850 1 1\r\n"), std::wstring::npos);
}

TEST_F(DesignFiles, RoundTripKeepsSinglePrecisionValues) {
    Globals.Factors.gammaG_sup = 1.2345;
    Globals.Factors.psi2 = 0.25;
    Globals.Factors.kmod_S = 0.95;
    Globals.EE = false;
    Globals.Factors.StaticEquilibrium = true;
    Globals.RC.fyk = 420.0;
    Globals.RC.MinAs = false;
    model.WriteDesignDefaults();
    Globals = ProgramSettings(); // fyk 500, MinAs on
    model.ReadDesignDefaults();
    // Three decimals are written: 1.2345 becomes 1.234 or 1.235 (float rounding of the written value).
    EXPECT_NEAR(Globals.Factors.gammaG_sup, 1.2345, 6e-4);
    EXPECT_EQ(Globals.Factors.psi2, Single(0.25));
    EXPECT_EQ(Globals.Factors.kmod_S, Single(0.95));
    EXPECT_EQ(Globals.Factors.gammaG_inf, Single(1.0));
    EXPECT_EQ(Globals.Factors.Q, Single(1.5));
    EXPECT_FALSE(Globals.EE);
    EXPECT_TRUE(Globals.Eurocode);
    EXPECT_TRUE(Globals.Factors.StaticEquilibrium);
    EXPECT_EQ(Globals.RC.fyk, 420.0);
    EXPECT_FALSE(Globals.RC.MinAs);
    // Read, write, read: nothing moves any further.
    const double first = Globals.Factors.gammaG_sup;
    model.WriteDesignDefaults();
    model.ReadDesignDefaults();
    EXPECT_EQ(Globals.Factors.gammaG_sup, first);
}

TEST_F(DesignFiles, SectionsAreSearchedForwardOnly) {
    struct Case {
        const wchar_t* text;
        bool EE, eurocode, lcEnvelopes;
        double gammaG_sup, gammaMs;
    } cases[] = {
        // Only [DESIGN] with 0 0 1 1: DIN, elastic-plastic, load-case envelopes; factors unchanged.
        {L"Design values\r\n[DESIGN]\r\nlegend\r\n0 0 1 1\r\n", false, false, true, 1.35, 1.1},
        // [LOAD] placed last: it is read, and the sections before it are not found behind it.
        {L"Design values\r\n[MATERIAL]\r\nlegend\r\n1.2 1.2 1.2 1.2 1.2\r\n[DESIGN]\r\nlegend\r\n0 0 1 1\r\n"
         L"[LOAD]\r\na\r\nb\r\n2 1 1.1 0.9 1.5 1 1.5 1.5 1.5 1.5 1.5 0.9 0.7 0.6 0.7 0.6 1 0.8 0.5 0.3\r\n",
         true, true, false, 2.0, 1.1},
        // A missing [LOAD] does not hide the sections after it.
        {L"Design\r\n[MATERIAL]\r\nlegend\r\n1.2 1.3 0.6 0.8 0.9\r\n[DESIGN]\r\nlegend\r\n1 0 0 0\r\n", true,
         false, false, 1.35, 1.2},
        // Another first word: ignored.
        {L"Other\r\n[DESIGN]\r\nlegend\r\n0 0 1 1\r\n", true, true, false, 1.35, 1.1},
        // A malformed value ends its section there; the next section is still found.
        {L"Design\r\n[LOAD]\r\na\r\nb\r\n1.7 x 0.5\r\n[MATERIAL]\r\nlegend\r\n1.25 1.3 0.6 0.8 0.9\r\n", true,
         true, false, 1.7, 1.25},
        // A flag other than 0 or 1 stops the flags.
        {L"Design\r\n[DESIGN]\r\nlegend\r\n0 2 1 1\r\n", false, true, false, 1.35, 1.1},
        // Empty file.
        {L"", true, true, false, 1.35, 1.1},
    };
    for (const Case& c : cases) {
        Globals = ProgramSettings();
        Write("design/design.txt", c.text);
        model.ReadDesignDefaults();
        EXPECT_EQ(Globals.EE, c.EE) << c.text;
        EXPECT_EQ(Globals.Eurocode, c.eurocode) << c.text;
        EXPECT_EQ(Globals.Factors.LCEnvelopes, c.lcEnvelopes) << c.text;
        EXPECT_NEAR(Globals.Factors.gammaG_sup, c.gammaG_sup, 1e-6) << c.text;
        EXPECT_NEAR(Globals.Factors.gammaMs, c.gammaMs, 1e-6) << c.text;
        EXPECT_NEAR(Globals.Factors.gammaG_inf, 1.0, 1e-6) << c.text; // never taken from a malformed line
    }
}

TEST_F(DesignFiles, MissingFileIsReportedAndChangesNothing) {
    ScriptedPrompt prompt;
    model.ReadDesignDefaults();
    model.ReadDesignTables();
    EXPECT_EQ(prompt.Records().size(), 2u);
    EXPECT_EQ(Globals.Factors.gammaG_sup, 1.35);
}

namespace {
const wchar_t* const kMaterialTable = L"[MATERIAL]  classes\r\nlegend\r\n3 9\r\n"
                                      L"12 16 20 25 30 35 40 45 50\r\n"
                                      L"0.18 0.22 0.26 0.30 0.34 0.37 0.41 0.44 0.48\r\n"
                                      L"0.0007 0.0009 0.0011 0.0011 0.0013 0.0013 0.0015 0.0015 0.0016\r\n";
} // namespace

TEST_F(DesignFiles, TablesFileGivesClassesAndDesignValues) {
    Write("section/rconcrt.txt",
          std::wstring(L"Eurocode2 tables\r\n[BT1a]\r\nlegend\r\n2 14\r\n") +
              L"1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n" +
              L"[BT1a_Rho]\r\nlegend\r\n1 2\r\n0 1\r\n[BT1b]\r\nlegend\r\n0 0\r\n" +
              L"[BT1b_Rho]\r\nlegend\r\n0 0\r\n" + kMaterialTable +
              L"[DESIGN]\r\nlegend\r\n1.15 500 500 1.5 0.85 0 0 200000\r\n[END]\r\n");
    Globals.RC.Es = 1.0;
    model.ReadDesignTables();
    ASSERT_EQ(DesignTables.ConcreteClasses.GetRowCount(), 3);
    ASSERT_EQ(DesignTables.ConcreteClasses.GetColumnCount(), 9);
    EXPECT_EQ(DesignTables.ConcreteClasses[0][ConcreteClassIndex(L"C30/37")], 30.0);
    EXPECT_EQ(DesignTables.TableBT1a.GetRowCount(), 2);
    EXPECT_EQ(DesignTables.TableBT1aRho.GetColumnCount(), 2);
    EXPECT_EQ(Globals.RC.Es, 200000.0);
    EXPECT_FALSE(model.ResultsValid);
    // The design defaults file read afterwards overrides fyk; Es stays that of the tables file.
    Write("design/design.txt", L"Design\r\n[RCDESIGN]\r\nlegend\r\n420 500 1.15 1.5 0.85 1 1\r\n");
    model.ReadDesignDefaults();
    EXPECT_EQ(Globals.RC.fyk, 420.0);
    EXPECT_EQ(Globals.RC.Es, 200000.0);
}

TEST_F(DesignFiles, ShortOrMalformedTablesStayEmpty) {
    struct Case {
        std::wstring text;
        int classRows; // rows of the concrete-class table after reading
        double Es;     // Es after reading (1 = unchanged)
    } cases[] = {
        // Fewer numbers than the counts say, then the next section: the table stays empty, [DESIGN] is read.
        {L"Eurocode2\r\n[MATERIAL]\r\nlegend\r\n3 9\r\n12 16 20\r\n[DESIGN]\r\nlegend\r\n1.15 500 500 1.5 "
         L"0.85 0 0 "
         L"210000\r\n",
         0, 210000.0},
        // A word inside the table.
        {L"Eurocode2\r\n[MATERIAL]\r\nlegend\r\n1 3\r\n12 abc 20\r\n", 0, 1.0},
        // Counts far beyond the content allocate nothing.
        {L"Eurocode2\r\n[MATERIAL]\r\nlegend\r\n2000000000 2000000000\r\n1 2 3\r\n", 0, 1.0},
        {L"Eurocode2\r\n[MATERIAL]\r\nlegend\r\n-3 9\r\n", 0, 1.0},
        // The file ends inside the counts, or after the tag.
        {L"Eurocode2\r\n[MATERIAL]\r\nlegend\r\n3", 0, 1.0},
        {L"Eurocode2", 0, 1.0},
        // A malformed design value: the values after it are not taken.
        {std::wstring(L"Eurocode2\r\n") + kMaterialTable +
             L"[DESIGN]\r\nlegend\r\n1.15 500 x 1.5 0.85 0 0 210000\r\n",
         3, 1.0},
    };
    for (const Case& c : cases) {
        Globals.RC.Es = 1.0;
        Write("section/rconcrt.txt", c.text);
        model.ReadDesignTables();
        EXPECT_EQ(DesignTables.ConcreteClasses.GetRowCount(), c.classRows) << c.text;
        EXPECT_EQ(Globals.RC.Es, c.Es) << c.text;
    }
    // Another first word leaves the tables as they were.
    Write("section/rconcrt.txt", std::wstring(L"Eurocode2\r\n") + kMaterialTable);
    model.ReadDesignTables();
    Write("section/rconcrt.txt", L"Tables\r\n[MATERIAL]\r\nlegend\r\n0 0\r\n");
    model.ReadDesignTables();
    EXPECT_EQ(DesignTables.ConcreteClasses.GetRowCount(), 3);
}

// With the tables missing the concrete design still runs: no place reads outside a table.
TEST_F(DesignFiles, ConcreteDesignWithoutTables) {
    for (Matrix* m : Tables())
        m->Resize(0, 0);
    auto s = std::make_unique<ConcreteSectionRect>();
    s->Series = L"CS";
    s->Name = L"01";
    s->b = 0.3;
    s->h = 0.5;
    DesignFrame f(MakeConcrete(), std::move(s));
    f.SimpleBeam(6.0);
    f.LoadCase(L"LC01");
    f.UniformLoad(L"LC01", -20.0);
    ASSERT_TRUE(f.model.Analyse(true));
    for (int j = 0; j < f.beam->DesignAs1.cols; ++j)
        EXPECT_TRUE(std::isfinite(f.beam->DesignAs1[0][j]));
}
