// Whole report pages against golden pages written by hand from the rules of each chapter.
#include "tests/report/ReportTestSupport.h"

TEST_F(ReportTest, CantileverReportPageIsTheGoldenPage) {
    BuildCantilever();
    report.BuildReport(false);
    ExpectSameLines(WithLf(model.Report.DocumentText), ReadGolden("cantilever.htm"));
}

TEST_F(ReportTest, TwoBayFrameStaticLoadsChapterIsTheGoldenChapter) {
    BuildTwoBayFrame();
    ExpectSameLines(WithLf(Chapter([](Protocol& p) { p.WriteStaticLoads(); })),
                    ReadGolden("two_bay_static_loads.htm"));
}

// Tables of the result chapters of the analysed cantilever (reactions 30 kN and 80 kNm, tip deflection
// -17.78 mm and rotation -6.35 mrad, weight 314 kg), and the explanatory part of the matrix chapter, whose
// text is the same for every model.
TEST_F(ReportTest, ResultChapterTablesAreTheGoldenFragments) {
    BuildCantilever();
    ASSERT_TRUE(model.Analyse(true));
    ExpectSameLines(WithLf(Chapter([](Protocol& p) { p.WriteReactions(0); })),
                    ReadGolden("cantilever_reactions.htm"));
    ExpectSameLines(WithLf(Chapter([](Protocol& p) { p.WriteNodeDisplacements(0); })),
                    ReadGolden("cantilever_node_displacements.htm"));
    ExpectSameLines(WithLf(Chapter([](Protocol& p) { p.WriteBillOfMaterials(); })),
                    ReadGolden("cantilever_bill_of_materials.htm"));
    model.Report.CarOverMat = true;
    const std::wstring chapter = WithLf(Chapter([](Protocol& p) { p.WriteMatrixDisplacementMethod(); }));
    const std::wstring explanation = ReadGolden("matrix_method_explanation.htm");
    const std::size_t at = chapter.find(L"<h5>T173</h5>");
    ASSERT_NE(at, std::wstring::npos);
    ExpectSameLines(chapter.substr(at, explanation.size()), explanation);
    EXPECT_EQ(chapter.substr(at + explanation.size(), 29), L"<a name=\"mdmelement\"></a><h5>");
}
