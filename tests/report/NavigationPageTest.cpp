// The navigation page: the tree data in the script arrays as the settings and the model ask for them, the
// addresses of images and links, its style and its rows. What the script does with them is tested in the
// report browser (tests/browser).
#include "tests/report/ReportTestSupport.h"

#include <vector>

#include "platform/sys/Utf8.h"

namespace {

std::size_t Count(const std::wstring& text, const std::wstring& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

bool Holds(const std::wstring& text, const std::wstring& piece) {
    return text.find(piece) != std::wstring::npos;
}

class NavigationPageTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        ReportSettings& s = model.Report;
        s.Summary = s.System = s.StaticLoads = s.Image = false;
        s.SetLoadCaseResponses(false);
    }
    std::wstring Page() {
        report.BuildNavigationPage();
        return model.Report.NavigationText;
    }
};

TEST_F(NavigationPageTest, WithoutParagraphsTheArraysAreEmptyAndTheBodyHoldsTheProjectLine) {
    model.Report.Summary = model.Report.Image = true;
    const std::wstring page = Page();
    for (const wchar_t* element :
         {L"firstcol[0]", L"secondcol[0]", L"textsource[0]", L"linksource[0]", L"<IMG"})
        EXPECT_FALSE(Holds(page, element)) << element;
    EXPECT_TRUE(
        Holds(page, L"<p>\r\n<b>Cantilever</b><br>\r\n\r\n</p>\r\n</nobr>\r\n</body>\r\n</html>\r\n"));
    EXPECT_EQ(page.rfind(L"\uFEFF<html>\r\n<head>\r\n<meta http-equiv=\"content-type\" content=\"text/html; "
                         L"charset=UNICODE-1-1\">\r\n<title>Velmora Menu</title>\r\n<script "
                         L"language=\"JavaScript\">\r\n",
                         0),
              0u);
}

// Two load cases with reactions and internal forces, and the bill of materials: three paragraphs, seven
// entries, seven rows; the load-case assignments of secondcol share a line.
TEST_F(NavigationPageTest, LoadCaseParagraphsAndTheBillOfMaterials) {
    model.AddLoadCase(std::make_unique<LoadCase>());
    model.GetLoadCase(1)->LoadType = LoadCase::Wind;
    ReportSettings& s = model.Report;
    s.LCase = s.LCaseReac = s.LCaseMom = s.BillOfMaterials = true;
    const std::wstring page = Page();
    EXPECT_TRUE(Holds(page, L"firstcol[0] = 0;\r\nfirstcol[1] = 0;\r\nfirstcol[2] = 0;\r\n\r\n"));
    EXPECT_TRUE(Holds(page, L"\r\nsecondcol[0] = 2;secondcol[1] = 2;\r\n\r\n"));
    EXPECT_FALSE(Holds(page, L"secondcol[2]"));
    const wchar_t* const texts[] = {
        L"textsource[0] = \"T81: LC01\\u003Csub\\u003E T74,k\\u003C/sub\\u003E\";\r\n",
        L"textsource[1] = \"T110\";\r\ntextsource[2] = \"T113\";\r\n",
        L"textsource[3] = \"T81: LC02\\u003Csub\\u003E T77,k\\u003C/sub\\u003E\";\r\n",
        L"textsource[5] = \"T113\";\r\n\r\ntextsource[6] = \"T248\";\r\n",
        L"linksource[0] = \"file:///home/anna/Cantilever.htm#responseLC01\";\r\n",
        L"linksource[2] = \"file:///home/anna/Cantilever.htm#internalLC01\";\r\n",
        L"linksource[4] = \"file:///home/anna/Cantilever.htm#reactionsLC02\";\r\n",
        (L"linksource[5] = \"file:///home/anna/Cantilever.htm#internalLC02\";\r\n\r\nlinksource[6] = "
         L"\"file:///home/anna/Cantilever.htm#billofmaterials\";\r\n"),
    };
    for (const wchar_t* text : texts)
        EXPECT_TRUE(Holds(page, text)) << ToUtf8(text);
    EXPECT_FALSE(Holds(page, L"textsource[7]"));
    EXPECT_EQ(Count(page, L"onClick=OnFirstColumnClicked("), 7u);
    EXPECT_TRUE(Holds(page,
                      L"<IMG WIDTH=19 HEIGHT=16 ALIGN=TOP BORDER=0 onClick=OnFirstColumnClicked(6)>\r\n"
                      L"<IMG WIDTH=19 HEIGHT=16 ALIGN=TOP BORDER=0><a href=\"javascript:LinkingTo(6)\"></a>"
                      L"\r\n<br>\r\n</p>"));
}

// The static loads paragraph lists the tables its chapter writes, in the tree's own order.
TEST_F(NavigationPageTest, StaticLoadsEntriesFollowTheTablesOfTheChapter) {
    model.Report.StaticLoads = true;
    EXPECT_TRUE(Holds(Page(), L"secondcol[0] = 1;\r\n"));
    EXPECT_TRUE(Holds(Page(), L"textsource[0] = \"T70\\u003Csub\\u003E k\\u003C/sub\\u003E\";\r\n"
                              L"textsource[1] = \"T71\";\r\n"));

    BuildTwoBayFrame();
    std::wstring page = Page();
    EXPECT_TRUE(Holds(page, L"secondcol[0] = 7;\r\n"));
    int k = 1;
    for (const wchar_t* anchor : {L"loadcases", L"loadcombinations", L"nodeloads", L"concentratedloads",
                                  L"distributedloads", L"temperatureloads", L"imperfections"}) {
        EXPECT_TRUE(Holds(page, L"linksource[" + std::to_wstring(k++) +
                                    L"] = \"file:///home/anna/Cantilever.htm#" + anchor + L"\";"))
            << ToUtf8(anchor);
    }
    // Envelopes over the load cases leave the combination table out of the chapter, and so out of the tree.
    Globals.Factors.LCEnvelopes = true;
    page = Page();
    EXPECT_TRUE(Holds(page, L"secondcol[0] = 6;\r\n"));
    EXPECT_FALSE(Holds(page, L"#loadcombinations"));
}

TEST_F(NavigationPageTest, ModelCombinationEnvelopeAndMatrixParagraphs) {
    BuildTwoBayFrame();
    ReportSettings& s = model.Report;
    s.System = s.LComb = s.LCombNdisp = s.MinMax = s.MinMaxAs = s.MinMaxStress = s.MDMmat = s.BeamMatrices =
        true;
    const std::wstring page = Page();
    // Model 4, two combinations 1 each, envelopes 2, matrix method 4, beam matrices one per element.
    EXPECT_TRUE(Holds(page,
                      L"\r\nsecondcol[0] = 4;\r\nsecondcol[1] = 1;secondcol[2] = 1;secondcol[3] = 2;\r\n"
                      L"secondcol[4] = 4;\r\nsecondcol[5] = 5;\r\n\r\n"));
    const wchar_t* const entries[] = {
        L"textsource[5] = \"T114: LCB01\\u003Csub\\u003E d\\u003C/sub\\u003E\";",
        L"linksource[5] = \"file:///home/anna/Cantilever.htm#lcombresponseLCB01\";",
        L"linksource[6] = \"file:///home/anna/Cantilever.htm#lcombnodedispLCB01\";",
        L"textsource[9] = \"T135:\\u003Csub\\u003E d\\u003C/sub\\u003E\";",
        L"linksource[10] = \"file:///home/anna/Cantilever.htm#minmaxas\";",
        L"linksource[11] = \"file:///home/anna/Cantilever.htm#minmaxstress\";",
        L"textsource[12] = \"T170\";",
        L"linksource[16] = \"file:///home/anna/Cantilever.htm#mdmelementforces\";",
        L"textsource[17] = \"Beam Matrices\";",
        L"textsource[22] = \"FE05\";\r\n\r\n",
        L"linksource[22] = \"file:///home/anna/Cantilever.htm#comFE05\";\r\n\r\n",
    };
    for (const wchar_t* entry : entries)
        EXPECT_TRUE(Holds(page, entry)) << ToUtf8(entry);
    EXPECT_EQ(Count(page, L"onClick=OnFirstColumnClicked("), 23u);
}

// Images and links are file URLs of their own: "file://" once, the path percent-encoded, slashes kept.
TEST_F(NavigationPageTest, ImagesAndLinksAreFileUrls) {
    GetProgramPaths().SetProgramFolder(L"/opt/vel mora");
    GetProgramPaths().SetDocumentPath(L"/home/anna/Hall #2.vmd");
    model.Report.System = true;
    model.Report.Text = 10;
    const std::wstring page = Page();
    const wchar_t* const images[] = {L"treeclo", L"treeopen", L"treelast", L"vert",
                                     L"dirclo",  L"diropen",  L"empty",    L"tree"};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Holds(page, L"imagesource[" + std::to_wstring(i) + L"] = new Image(); imagesource[" +
                                    std::to_wstring(i) + L"].src = \"file:///opt/vel%20mora/jpg/" +
                                    images[i] + L".jpg\";\r\n"))
            << i;
    EXPECT_TRUE(Holds(page, L"linksource[0] = \"file:///home/anna/Hall%20%232.htm#system\";"));
    EXPECT_FALSE(Holds(page, L"file://file://"));
    EXPECT_TRUE(Holds(page,
                      L"<style type=\"text/css\">\r\np { font-size:10pt; font:Microsoft Sans Serif; "
                      L"font-family:Microsoft Sans Serif; margin-bottom:0pt; }\r\na { font-size:10pt; "
                      L"font:Microsoft Sans Serif; font-family:Microsoft Sans Serif; margin-bottom:0pt; "
                      L"text-decoration:none; }\r\na:hover {color: #000080; background-color: "
                      L"#f0f0f0}\r\n</style>\r\n</head>\r\n<body link=#000000 vlink=#000000 alink=#000000 "
                      L"onLoad=\"Init()\">\r\n<nobr>\r\n<p>\r\n<b>Hall #2</b><br>\r\n"));
}

TEST_F(NavigationPageTest, WrittenInTheReportLanguage) {
    model.Report.System = true;
    OutputLanguage = 1;
    const std::wstring page = Page();
    EXPECT_TRUE(Holds(page, L"textsource[0] = \"D9\";\r\ntextsource[1] = \"D10\";"));
    EXPECT_EQ(GetTextLanguage(), 0);
}

} // namespace
