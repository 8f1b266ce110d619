// The model's record of its report: defaults, switches, settings line and report texts from language files.
#include <gtest/gtest.h>

#include <sstream>

#include "core/LanguageText.h"
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "model/ReportSettings.h"

TEST(ReportSettings, DefaultSettings) {
    ReportSettings report;
    EXPECT_EQ(report.Model, nullptr);
    EXPECT_TRUE(report.Summary && report.System && report.StaticLoads && report.LCase && report.LCaseReac &&
                report.LCaseMom && report.Tree);
    EXPECT_FALSE(report.MinMax || report.LComb || report.PageBreak || report.Image || report.LCaseNdisp);
    EXPECT_EQ(report.Precision, 2);
    EXPECT_EQ(report.H4, 8);
    EXPECT_EQ(report.BorderSize, 1);
    EXPECT_EQ(report.THPos, 3);
    EXPECT_EQ(report.ImageWidth, 500);
    EXPECT_EQ(report.GetText(0), L"");
    EXPECT_EQ(report.GetText(-1), L"");
}

TEST(ReportSettings, LanguageFilesFillTheTextTable) {
    ReportSettings report;
    std::wistringstream english(L"Node\r\nElement\r\nLoad");
    report.LoadLanguageFile(english, 0);
    ASSERT_EQ(report.GetReportTextCount(), 3);
    std::wistringstream german(L"Knoten\r\nStab\r\nLast\r\nsurplus\r\n");
    report.LoadLanguageFile(german, 1);
    EXPECT_EQ(report.GetReportTextCount(), 3);
    const int saved = GetTextLanguage();
    SetTextLanguage(1);
    EXPECT_EQ(report.GetText(1), L"Stab");
    SetTextLanguage(0);
    EXPECT_EQ(report.GetText(2), L"Load");
    EXPECT_EQ(report.GetText(3), L"");
    SetTextLanguage(saved);

    // An overlong line stands for itself by its first units; the next line is still text 1.
    std::wistringstream longLines(std::wstring(700, L'x') + L"\nsecond\n");
    report.LoadLanguageFile(longLines, 0);
    ASSERT_EQ(report.GetReportTextCount(), 2);
    EXPECT_EQ(report.GetText(1), L"second");
    std::wistringstream ignored(L"x\n");
    report.LoadLanguageFile(ignored, 9);
    EXPECT_EQ(report.GetReportTextCount(), 2);
}

namespace {
// Reads a settings line as a document of the given file version.
void ReadAsVersion(ReportSettings& report, const std::wstring& line, double version) {
    ProgramPaths& paths = GetProgramPaths();
    const double saved = paths.GetFileVersion();
    paths.SetFileVersion(version);
    std::wistringstream in(line);
    report.ReadSettings(in);
    paths.SetFileVersion(saved);
}
} // namespace

TEST(ReportSettings, SettingsLineAfterDefaults) {
    ReportSettings report;
    OutputLanguage = 2;
    std::wostringstream out;
    report.WriteSettings(out);
    std::wstring expected;
    for (int i = 0; i < 6; ++i)
        expected += L"1  ";
    for (int i = 0; i < 21; ++i)
        expected += L"0  ";
    expected += L"2  8  8  8  8  8  3  8  3  1  1  " + std::to_wstring(GetTextLanguage()) +
                L"  0  1  0  0  0  2  500\r\n";
    EXPECT_EQ(out.str(), expected);
    OutputLanguage = 0;
}

TEST(ReportSettings, SettingsReadByFileVersion) {
    FrameModel model;
    ReportSettings& report = model.Report;
    // Version 1.0: no Summary, CarOverMat, BillOfMaterials, GUI language or anything from PageBreak on: 24
    // flags, then the integers.
    std::wstring v10;
    for (int i = 0; i < 24; ++i)
        v10 += L"0 ";
    v10 += L"4 10 10 10 10 10 7 10 1 2 2"; // Precision .. CellSpacing, THPos 7 is no alignment
    OutputLanguage = 3;
    ReadAsVersion(report, v10, 1.0);
    EXPECT_TRUE(report.Summary); // not in the file
    EXPECT_FALSE(report.System);
    EXPECT_TRUE(report.Tree); // not in the file: the default stays
    EXPECT_EQ(report.Precision, 4);
    EXPECT_EQ(report.THPos, 3);
    EXPECT_EQ(report.TDPos, 1);
    EXPECT_EQ(report.CellSpacing, 2);
    EXPECT_EQ(OutputLanguage, GetTextLanguage());

    // Version 1.73: OutputLanguage right after Sections, no Debug.
    report.SetDefaults();
    std::wostringstream written;
    ReportSettings source;
    source.Sections = true;
    source.Debug = true;
    OutputLanguage = 4;
    source.WriteSettings(written);
    std::wstring line = written.str();
    // Drop the Debug value (the 44th) to make the line of a 1.73 file.
    std::wistringstream words(line);
    std::wstring word, v173;
    for (int i = 1; words >> word; ++i)
        if (i != 44)
            v173 += word + L" ";
    OutputLanguage = 0;
    ReadAsVersion(report, v173, 1.73);
    EXPECT_TRUE(report.Sections);
    EXPECT_FALSE(report.Debug);
    EXPECT_EQ(OutputLanguage, 4);
    EXPECT_EQ(report.ImageWidth, 500);

    // A word where a flag belongs: that field takes its default, the later ones are read.
    report.SetDefaults();
    report.StaticLoads = false;
    ReadAsVersion(report, L"0 1 x 0 0", 2.18);
    EXPECT_FALSE(report.Summary);
    EXPECT_TRUE(report.StaticLoads);
    EXPECT_FALSE(report.LCase);
    OutputLanguage = 0;

    ReportSettings orphan; // no model: nothing is read
    ReadAsVersion(orphan, L"0 0 0", 2.18);
    EXPECT_TRUE(orphan.Summary);
}

TEST(ReportSettings, ResponseChapterSwitches) {
    ReportSettings report;
    report.MinMaxReac = report.MinMaxStress = true;
    report.SetEnvelopes(true); // on leaves the sub-options as they were
    EXPECT_TRUE(report.MinMax && report.MinMaxReac && report.MinMaxStress);
    report.SetEnvelopes(false);
    EXPECT_FALSE(report.MinMax || report.MinMaxReac || report.MinMaxMom || report.MinMaxBdisp ||
                 report.MinMaxNdisp || report.MinMaxAs || report.MinMaxStress);
    report.SetLoadCaseResponses(false); // LCaseReac and LCaseMom were on by default
    EXPECT_FALSE(report.LCase || report.LCaseReac || report.LCaseMom);
    report.LCombNdisp = true;
    report.SetCombinationResponses(false);
    EXPECT_FALSE(report.LComb || report.LCombNdisp);
    report.Precision = 4;
    EXPECT_EQ(report.GetDecimals(), 4);
}

TEST(ReportSettings, NavigationEntriesAndTree) {
    FrameModel model; // LC01
    model.AddLoadCase(std::make_unique<LoadCase>());
    model.AddLoadCombination(std::make_unique<LoadCombination>());
    ReportSettings& report = model.Report;
    // Defaults: System, StaticLoads and the two load cases; Summary gives no entry.
    EXPECT_EQ(report.CountNavigationEntries(), 4);
    report.MinMax = report.MDMmat = report.BeamMatrices = report.BillOfMaterials = report.LComb = true;
    EXPECT_EQ(report.CountNavigationEntries(), 9);
    report.LCase = false;
    EXPECT_EQ(report.CountNavigationEntries(), 7);
    EXPECT_EQ(ReportSettings().CountNavigationEntries(), 0); // no model

    ProgramPaths& paths = GetProgramPaths();
    paths.SetBrowserPath(L"/opt/office/WINWORD.EXE");
    EXPECT_FALSE(report.HasNavigationTree());
    EXPECT_TRUE(ReportSettings().HasNavigationTree()); // without a model the option alone
    paths.SetBrowserPath(L"/usr/bin/browser");
    EXPECT_TRUE(report.HasNavigationTree());
    report.Tree = false;
    EXPECT_FALSE(report.HasNavigationTree());
    paths.SetBrowserPath(L""); // back to the default viewer
}

// Series names by exact code, with the cold-formed (mode 0) or hot-finished (mode 1) suffix.
TEST(ReportSettings, SeriesNamesByCode) {
    ReportSettings report;
    std::wstring texts;
    for (int n = 0; n < 310; ++n)
        texts += L"T" + std::to_wstring(n) + L"\n";
    std::wistringstream in(texts);
    report.LoadLanguageFile(in, 0);
    const struct {
        const wchar_t* code;
        int mode;
        const wchar_t* name;
    } cases[] = {
        {L"HEB", 2, L"T257"}, {L"HEB", 0, L"T257, T269"}, {L"[]", 1, L"T266, T270"}, {L"XYZ", 0, L", T269"},
        {L"hea", 2, L""},     {L"HP(Am)", 2, L"T306"},    {L"1/2IPEv", -1, L"T264"}, {L"LST", 2, L"T304"},
        {L"BT2", 2, L"T305"}, {L"SE", 2, L"T251"},        {L"CSR", 2, L"T254"},      {L"UAP", 2, L"T260"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(report.GetSeriesName(cases[i].code, cases[i].mode), cases[i].name) << "case " << i;
}
