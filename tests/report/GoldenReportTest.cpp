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
