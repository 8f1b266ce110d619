// The report driver, the report language around a build, the three report files, and the head, tail,
// picture and frameset pieces that frame every report.
#include "tests/report/ReportTestSupport.h"

#include <filesystem>
#include <vector>

#include <stdlib.h>

#include "platform/sys/Prompt.h"
#include "platform/sys/Utf8.h"
#include "report/HtmlFragments.h"

namespace {
namespace fs = std::filesystem;

// The positions of the pieces in text, in the order given; npos for a missing one.
std::vector<std::size_t> Positions(const std::wstring& text, std::initializer_list<std::wstring> pieces) {
    std::vector<std::size_t> positions;
    std::size_t from = 0;
    for (const std::wstring& piece : pieces) {
        from = from == std::wstring::npos ? from : text.find(piece, from);
        positions.push_back(from);
    }
    return positions;
}

bool InOrder(const std::wstring& text, std::initializer_list<std::wstring> pieces) {
    for (const std::size_t at : Positions(text, pieces))
        if (at == std::wstring::npos)
            return false;
    return true;
}

std::size_t Count(const std::wstring& text, const std::wstring& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

void SwitchAllChaptersOff(ReportSettings& s) {
    s.Summary = s.System = s.StaticLoads = s.Image = s.Sections = s.Debug = false;
    s.SetLoadCaseResponses(false);
    s.SetCombinationResponses(false);
    s.SetEnvelopes(false);
    s.MDMmat = s.BeamMatrices = s.BillOfMaterials = false;
}

// The fragments' texts that byte-exact output depends on.
TEST(HtmlFragments, LineEndsStandWhereTheChaptersRelyOnThem) {
    const struct {
        const std::wstring& fragment;
        const wchar_t* text;
    } cases[] = {
        {HtmlNewLine, L"\r\n"},
        {FieldSeparator, L"  "},
        {HtmlSpace, L" "},
        {HtmlCell, L"<td>"},
        {HtmlCellLeft, L"<td align=left>"},
        {HtmlCellEnd, L"</td>\r\n"},
        {HtmlHeadCellCenter, L"\r\n<th align=center>\r\n"},
        {HtmlHeadCellEnd, L"\r\n</th>\r\n"},
        {HtmlEmptyCell, L"<td>&#160;</td>"},
        {HtmlRule, L"\r\n<hr>\r\n"},
        {HtmlLessEqual, L"&#8804;"},
        {HtmlCheckMark, L"&#10003;"},
        {HtmlHeavyBallotX, L"&#10008;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fragment, c.text);
}

// Text language 0 is the GUI's here; the report is written in the report language and the GUI gets its
// language back. A report language that is no text language keeps the GUI's.
TEST_F(ReportTest, ReportLanguageStandsInWhileTheReportIsBuilt) {
    const struct {
        int outputLanguage;
        const wchar_t* heading;
    } cases[] = {{1, L"D9:"}, {0, L"T9:"}, {7, L"T9:"}, {-1, L"T9:"}, {5, L":"}};
    for (const auto& c : cases) {
        OutputLanguage = c.outputLanguage;
        report.BuildReport(false);
        EXPECT_NE(model.Report.DocumentText.find(std::wstring(L"<h5>") + c.heading + L"</h5>"),
                  std::wstring::npos)
            << c.outputLanguage;
        EXPECT_EQ(GetTextLanguage(), 0);
        EXPECT_EQ(model.Report.GetText(9), L"T9");
    }
    OutputLanguage = 1;
    {
        const ReportLanguageScope scope;
        EXPECT_EQ(GetTextLanguage(), 1);
    }
    EXPECT_EQ(GetTextLanguage(), 0);
}

TEST_F(ReportTest, DriverWritesTheChaptersInItsOrderWithARuleAfterEach) {
    ReportSettings& s = model.Report;
    SwitchAllChaptersOff(s);
    report.BuildReport(true);
    const std::wstring headAndTail = s.DocumentText;
    EXPECT_EQ(Count(headAndTail, L"<hr>"), 0u);
    EXPECT_TRUE(
        InOrder(headAndTail, {L"\uFEFF<html>", L"<h5>T1: Cantilever</h5>", L"<a name=\"bottom\"></a>"}));
    EXPECT_EQ(headAndTail.rfind(L"</html>\r\n"), headAndTail.size() - 9);

    // The picture comes before the summary; without results nothing of the result chapters.
    s.Image = s.Summary = true;
    s.MinMax = s.LCase = true;
    report.BuildReport(false);
    EXPECT_TRUE(
        InOrder(s.DocumentText, {L"<img SRC=", HtmlRule, L"T7 T8", HtmlRule, L"<a name=\"bottom\">"}));
    EXPECT_EQ(Count(s.DocumentText, L"<hr>"), 2u);

    // With results the envelope chapter gets its rule; the load-case chapter writes its own, one after the
    // section of each load case (the model has one).
    SwitchAllChaptersOff(s);
    s.LCase = s.MinMax = true;
    report.BuildReport(true);
    EXPECT_EQ(Count(s.DocumentText, L"<hr>"), 2u);
    s.MDMmat = s.BeamMatrices = s.BillOfMaterials = true;
    report.BuildReport(true);
    EXPECT_EQ(Count(s.DocumentText, L"<hr>"), 5u);
    report.BuildReport(false);
    EXPECT_EQ(s.DocumentText, headAndTail);

    // The settings' order does not matter: model before loads.
    SwitchAllChaptersOff(s);
    s.StaticLoads = s.System = true;
    report.BuildReport(false);
    EXPECT_TRUE(InOrder(s.DocumentText, {L"<a name=\"system\">", HtmlRule, L"<a name=\"loads\">", HtmlRule}));
}

class ReportFilesTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "velmora-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        GetProgramPaths().SetDocumentPath(FromUtf8(folder + "/Frame.vmd"));
        BuildCantilever();
        report.BuildReport(false);
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(folder, error);
        ReportTest::TearDown();
    }
    std::string folder;
};

TEST_F(ReportFilesTest, ThreeUtf16FilesWithByteOrderMarkBesideTheDocument) {
    ASSERT_TRUE(report.WriteReport());
    const ReportSettings& s = model.Report;
    const struct {
        const char* file;
        const std::wstring& text;
        const wchar_t* start;
    } cases[] = {
        {"/Frame.htm", s.DocumentText, L"\uFEFF<html>\r\n<head>\r\n"},
        {"/Frame.frm.htm", s.FramesetText, L"\uFEFF<html>\r\n<head>\r\n"},
        {"/Frame.mnu.htm", s.NavigationText, L"\uFEFF<html>\r\n<head>\r\n"},
    };
    for (const auto& c : cases) {
        const std::string bytes = ReadFileBytes(folder + c.file);
        ASSERT_GT(bytes.size(), 2u) << c.file;
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE")) << c.file;
        EXPECT_EQ(DecodeUtf16(bytes), c.text) << c.file;
        EXPECT_EQ(c.text.rfind(c.start, 0), 0u) << c.file;
    }
}

// A file that cannot be created stops the writing there with the message naming it; earlier files stay.
TEST_F(ReportFilesTest, AFailedFileSaysWhichAndStops) {
    const struct {
        const char* blocked;
        std::vector<const char*> written;
        std::vector<const char*> absent;
    } cases[] = {
        {"/Frame.htm", {}, {"/Frame.frm.htm", "/Frame.mnu.htm"}},
        {"/Frame.frm.htm", {"/Frame.htm"}, {"/Frame.mnu.htm"}},
        {"/Frame.mnu.htm", {"/Frame.htm", "/Frame.frm.htm"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        for (const char* file : {"/Frame.htm", "/Frame.frm.htm", "/Frame.mnu.htm"})
            fs::remove_all(folder + file);
        fs::create_directory(folder + c.blocked); // a folder where the file belongs
        ScriptedPrompt prompt;
        EXPECT_FALSE(report.WriteReport());
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_NE(prompt.Records()[0].text.find(FromUtf8(folder + c.blocked)), std::wstring::npos);
        for (const char* file : c.written)
            EXPECT_TRUE(fs::is_regular_file(folder + file)) << file;
        for (const char* file : c.absent)
            EXPECT_FALSE(fs::exists(folder + file)) << file;
    }
}

TEST_F(ReportTest, FramesetPageShowsTheMenuAndTheReportByTheirFileUrls) {
    GetProgramPaths().SetDocumentPath(L"/home/anna/Hall #2.vmd");
    report.BuildFramesetPage();
    EXPECT_EQ(
        model.Report.FramesetText,
        L"\uFEFF<html>\r\n<head>\r\n<meta http-equiv=\"content-type\" content=\"text/html; "
        L"charset=UNICODE-1-1\">\r\n<title>Velmora</title>\r\n</head>\r\n<frameset cols=\"25%,75%\">\r\n"
        L"<frame src=\"file:///home/anna/Hall%20%232.mnu.htm\" name=\"menu\" scrolling=yes>\r\n"
        L"<frame src=\"file:///home/anna/Hall%20%232.htm\" name=\"doc\">\r\n"
        L"<noframes><body>Your browser does not know 'frames'.Try this:<a "
        L"href=\"file:///home/anna/Hall%20%232.htm\">/home/anna/Hall #2.htm</a></body></noframes>\r\n"
        L"</frameset></html>\r\n");
}

// The style sheet follows the text-format settings; a word-processor viewer gets no borders.
TEST_F(ReportTest, StyleSheetFollowsTheTextFormat) {
    const struct {
        const char* what;
        int border, spacing, thPos, tdPos;
        bool pageBreak;
        const wchar_t* browser;
        std::vector<std::wstring> rules;
    } cases[] = {
        {"defaults",
         1,
         1,
         3,
         3,
         false,
         L"",
         {L"table { width:100%; border-style:solid; border-width:1; padding:1; border-color:#646464; }",
          L"th { border-style:solid; border-width:1; padding:1; border-color:#646464; }",
          L"h4 {font-size:8pt; font-weight:bold;"}},
        {"no border",
         0,
         2,
         3,
         3,
         false,
         L"",
         {L"border-width:0; padding:1; border-color:#FFFFFF; }",
          L"td { border-style:solid; border-width:2; padding:1; border-color:#FFFFFF; }"}},
        {"no cell border",
         1,
         0,
         1,
         2,
         true,
         L"",
         {L"th { border-style:solid; border-width:0; padding:1; border-color:#646464; text-align:center; }",
          L"td { border-style:solid; border-width:0; padding:1; border-color:#646464; text-align:right; }",
          L"h4 {page-break-before:always; font-size:8pt;"}},
        {"word viewer",
         1,
         1,
         0,
         3,
         false,
         L"/opt/office/WINWORD.EXE",
         {L"table { width:100%; border-style:solid; border-width:0; padding:1; border-color:#646464; }",
          L"th { border-style:solid; border-width:0; padding:1; border-color:#646464; text-align:left; }"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportSettings& s = model.Report;
        s.BorderSize = c.border;
        s.CellSpacing = c.spacing;
        s.THPos = c.thPos;
        s.TDPos = c.tdPos;
        s.PageBreak = c.pageBreak;
        GetProgramPaths().SetBrowserPath(c.browser);
        const std::wstring head = Chapter([](Protocol& p) { p.WriteHead(); });
        for (const std::wstring& rule : c.rules)
            EXPECT_NE(head.find(rule), std::wstring::npos) << ToUtf8(rule);
    }
}

// The project line names the project, or the document when it has none; a description of "DEFAULT" is no
// description, an empty one an empty paragraph.
TEST_F(ReportTest, ProjectLineAndDescription) {
    const struct {
        const wchar_t* element;
        const wchar_t* description;
        const wchar_t* end;
    } cases[] = {
        {L"", L"", L"<h5>T1: Cantilever</h5><p>\r\n</p>\r\n"},
        {L"DEFAULT", L"DEFAULT", L"<h5>T1: Cantilever</h5>"},
        {L"Hall 2", L"Axis B & C", L"<h5>T1: Hall 2</h5><p>\r\nAxis B &amp; C</p>\r\n"},
    };
    for (const auto& c : cases) {
        model.Element = c.element;
        model.Description = c.description;
        const std::wstring head = Chapter([](Protocol& p) { p.WriteHead(); });
        const std::wstring end = c.end;
        EXPECT_EQ(head.substr(head.size() - end.size()), end);
    }
}

TEST_F(ReportTest, PictureChapterAndTail) {
    const struct {
        const wchar_t* browser;
        const wchar_t* source;
    } cases[] = {
        {L"", L"file:///home/anna/Cantilever.1.jpg"},
        {L"/opt/office/winword.exe", L"file:///home/anna/Cantilever.1.jpg"},
        {L"/opt/office/program/swriter.exe", L"/home/anna/Cantilever.1.jpg"},
    };
    model.Report.ImageWidth = 640;
    for (const auto& c : cases) {
        GetProgramPaths().SetBrowserPath(c.browser);
        EXPECT_EQ(Chapter([](Protocol& p) { p.WriteImage(); }),
                  std::wstring(L"\r\n<table cellspacing=0>\r\n<tr>\r\n<td align=center><img SRC=\"") +
                      c.source + L"\" width=\"640\"></td>\r\n\r\n</tr>\r\n\r\n</table>\r\n");
    }
    EXPECT_EQ(Chapter([](Protocol& p) { p.WriteTail(); }),
              L"<a name=\"bottom\"></a>\r\n</body>\r\n</html>\r\n");
}

} // namespace
