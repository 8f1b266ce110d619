// The written report files as a browser reads them, checked by tests/report/check_report_html.py with
// html5lib: encoding and line ends, parse errors, whole tables with the column counts of each chapter,
// navigation links that hit exactly one anchor, and hostile names that stay text.
#include "tests/report/ReportTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "platform/sys/Utf8.h"
#include "tests/report/ReportHtmlChecker.h"

namespace {
namespace fs = std::filesystem;

class ReportHtmlTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "velmora-report-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(folder, error);
        ReportTest::TearDown();
    }

    // Builds and writes the report of the model (with its results when they are valid) for a document of that
    // name in the test folder.
    void WriteFor(const std::string& documentName, bool resultsValid = false) {
        document = folder + "/" + documentName;
        GetProgramPaths().SetDocumentPath(FromUtf8(document));
        report.BuildReport(resultsValid);
        ASSERT_TRUE(report.WriteReport());
    }
    std::string File(const char* ending) const { return document.substr(0, document.size() - 3) + ending; }

    std::string folder, document;
};

// The tables of the two-bay frame's page, in page order, with the column count of each chapter's table.
const char* const TwoBayColumns = "1,1,2,7,13,7,10,3,5,9,4,6,10,5,8";

TEST_F(ReportHtmlTest, TwoBayFrameFilesParseWithWholeTablesAndLinksThatHitTheirAnchors) {
    BuildTwoBayFrame();
    model.Report.Image = true;
    model.Report.SetLoadCaseResponses(false); // their anchors come with the result chapters
    WriteFor("Hall 2 #1 \xC5\xBD.vmd");
    for (const char* ending : {"htm", "frm.htm", "mnu.htm"}) {
        const std::string bytes = ReadFileBytes(File(ending));
        ASSERT_GE(bytes.size(), 2u) << ending;
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE")) << ending;
    }
    std::string output;
    EXPECT_TRUE(
        RunReportChecker({"--page", File("htm"), "--columns", TwoBayColumns, "--frameset", File("frm.htm"),
                          "--navigation", File("mnu.htm"), "--report-path", File("htm")},
                         output))
        << output;
}

// Names that are markup, quotes, ampersands, hashes or non-Latin letters are shown as the text they are,
// on the report page and in the navigation tree, and no name becomes a script.
TEST_F(ReportHtmlTest, HostileNamesAreShownAsText) {
    BuildCantilever();
    const std::wstring script = L"<script>alert(1)</script>";
    model.FindNode(L"N02")->Name = script;
    model.GetBeam(0)->EndNodeName = script;
    model.FindNode(script)->GetNodeLoads()[0].NodeName = script;
    model.GetLoadCase(0)->Name = L"A&B \"#1\"";
    model.GetLoadCase(0)->Comments = L"<img src=x onerror=alert(2)>";
    model.GetBeam(0)->DistributedLoads.GetAt(0)->LoadCaseName = L"A&B \"#1\"";
    model.FindNode(script)->GetNodeLoads()[0].LoadCaseName = L"A&B \"#1\"";
    model.GetMaterial(0)->Name = L"\u0421\u0442\u0430\u043B\u044C"; // Сталь
    model.GetBeam(0)->MaterialName = model.GetMaterial(0)->Name;
    model.Element = L"<b>Hall</b> & 'Co'";
    model.Description = L"</p><script>alert(3)</script>";
    model.Report.SetLoadCaseResponses(true);
    WriteFor("x.vmd");
    std::string output;
    std::vector<std::string> arguments = {
        "--page",       File("htm"),     "--columns",     "1,2,7,13,7,10,3,9,8",
        "--navigation", File("mnu.htm"), "--report-path", File("htm")};
    for (const std::wstring& text :
         {script, std::wstring(L"A&B \"#1\""), std::wstring(L"<img src=x onerror=alert(2)>"),
          model.GetMaterial(0)->Name, model.Element, model.Description}) {
        arguments.push_back("--text");
        arguments.push_back(ToUtf8(text));
    }
    for (const std::wstring& text : {model.Element, std::wstring(L"A&B \"#1\"")}) {
        arguments.push_back("--menu-text");
        arguments.push_back(ToUtf8(text));
    }
    // The load case's entries link to its response tables, which the result chapters write.
    for (const char* prefix : {"response", "reactions", "internal"}) {
        arguments.push_back("--unwritten");
        arguments.push_back(prefix + std::string("A&B \"#1\""));
    }
    EXPECT_TRUE(RunReportChecker(arguments, output)) << output;
}

// A load case named "minmax" keeps its response target apart from the envelope chapter's: no anchor is
// written twice, and each link hits its one anchor.
TEST_F(ReportHtmlTest, LoadCaseNamedLikeTheEnvelopesKeepsItsOwnTarget) {
    BuildCantilever();
    model.GetLoadCase(0)->Name = L"minmax";
    model.GetBeam(0)->DistributedLoads.GetAt(0)->LoadCaseName = L"minmax";
    model.FindNode(L"N02")->GetNodeLoads()[0].LoadCaseName = L"minmax";
    SwitchAllChaptersOn();
    ASSERT_TRUE(model.Analyse(false));
    WriteFor("Envelopes.vmd", true);
    std::string output;
    EXPECT_TRUE(RunReportChecker({"--page", File("htm"), "--uniform-rows", "--navigation", File("mnu.htm"),
                                  "--report-path", File("htm")},
                                 output))
        << output;
}

// The designed frame with every chapter on, in each way the result chapters can be written: stress checks or
// plastic steel tables, all or specific element points, forces in kN or N, envelopes over the combinations
// or over the load cases, names that are markup. Every table is whole, every row fills its table's columns,
// no anchor is written twice, and every link of the navigation page hits its one anchor.
TEST_F(ReportHtmlTest, DesignedFrameWithEveryChapterParsesWithWholeTablesAndOneTargetPerLink) {
    const struct {
        bool elasticElastic, specificPoints, kN, loadCaseEnvelopes, hostileNames;
    } cases[] = {
        {true, false, true, false, false},
        {false, false, false, false, false},
        {false, true, true, true, false},
        {true, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "EE " << c.elasticElastic << ", specific points " << c.specificPoints << ", kN "
                     << c.kN << ", envelopes over load cases " << c.loadCaseEnvelopes << ", hostile names "
                     << c.hostileNames);
        model.Clear();
        model.Reset();
        LoadNumberedTexts(model.Report, 0, L"T");
        Globals.EE = c.elasticElastic;
        Globals.kN = c.kN;
        Globals.Factors.LCEnvelopes = Globals.Factors.StaticEquilibrium = c.loadCaseEnvelopes;
        if (!BuildDesignedFrame())
            GTEST_SKIP() << "the shipped design tables are not available, or the analysis failed";
        if (c.hostileNames) {
            model.GetLoadCase(1)->Name = L"Q&\"1\"";
            model.GetLoadCombination(0)->Name = L"<i>ULS</i>";
            model.GetBeam(1)->Name = L"<b>beam</b>";
        }
        SwitchAllChaptersOn();
        model.Report.SpecificPoints = c.specificPoints;
        document = folder + "/Designed.vmd";
        GetProgramPaths().SetDocumentPath(FromUtf8(document));
        report.BuildReport(true);
        ASSERT_TRUE(report.WriteReport());
        std::string output;
        std::vector<std::string> arguments = {"--page",       File("htm"),     "--uniform-rows",
                                              "--navigation", File("mnu.htm"), "--report-path",
                                              File("htm")};
        if (c.hostileNames)
            for (const char* text : {"<i>ULS</i>", "<b>beam</b>", "Q&\"1\""}) {
                arguments.push_back("--text");
                arguments.push_back(text);
            }
        EXPECT_TRUE(RunReportChecker(arguments, output)) << output;
    }
}
} // namespace
