// The report settings line of the [PROTOCOL] section: which values a file of each version holds.
#include <sstream>

#include "model/ReportSettings.h"
#include "tests/modelfile/ModelFileTestSupport.h"

namespace {

class ProtocolSettings : public ModelFileTest {
protected:
    void TearDown() override {
        OutputLanguage = 0;
        ModelFileTest::TearDown();
    }
};

// The value line that a file of the version holds: the values of the current line without those the version
// does not have, each different from its default (Summary 0, Tree 0, the other flags 1, sizes 9, alignments
// 2, the report language 3, the image width 800).
std::wstring LineOfVersion(double version) {
    std::wstring line;
    auto add = [&line](const std::wstring& value) { line += value + L"  "; };
    if (version > 1.01)
        add(L"0"); // Summary
    for (int i = 0; i < 21; ++i)
        add(L"1"); // System .. MDMmat
    if (version > 1.62)
        add(L"1"); // CarOverMat
    for (int i = 0; i < 3; ++i)
        add(L"1"); // BeamMatrices, SpecificPoints, Reserved2
    if (version > 1.1)
        add(L"1"); // BillOfMaterials
    for (int i = 0; i < 6; ++i)
        add(L"9"); // Precision .. TableHeader
    add(L"2");     // THPos
    add(L"9");     // TableData
    add(L"2");     // TDPos
    add(L"9");     // BorderSize
    add(L"9");     // CellSpacing
    if (version > 1.0)
        add(L"1"); // GUI language
    if (version > 1.01)
        add(L"1"); // PageBreak
    if (version > 1.2)
        add(L"0"); // Tree
    if (version > 1.39)
        add(L"1"); // Image
    if (version > 1.51)
        add(L"1"); // Sections
    if (version > 1.74)
        add(L"1"); // Debug
    if (version > 1.72)
        add(L"3"); // OutputLanguage
    if (version > 2.06)
        add(L"800"); // ImageWidth
    return line + L"\r\n";
}

} // namespace

TEST_F(ProtocolSettings, VersionRules) {
    struct Case {
        double version;
        bool summary, carOverMat, billOfMaterials, pageBreak, tree, image, sections, debug;
        int outputLanguage, imageWidth;
    };
    SetTextLanguage(2);
    for (const Case& c : {Case{1.0, true, false, false, false, true, false, false, false, 2, 500},
                          Case{1.72, false, true, true, true, false, true, true, false, 2, 500},
                          Case{1.73, false, true, true, true, false, true, true, false, 3, 500},
                          Case{2.06, false, true, true, true, false, true, true, true, 3, 500},
                          Case{2.18, false, true, true, true, false, true, true, true, 3, 800}}) {
        SCOPED_TRACE(c.version);
        GetProgramPaths().SetFileVersion(c.version);
        FrameModel model;
        model.Report.SetDefaults();
        std::wistringstream in(LineOfVersion(c.version) + L"[GLOBALS]");
        model.Report.ReadSettings(in);
        EXPECT_FALSE(in.fail());
        std::wstring next;
        in >> next;
        EXPECT_EQ(next, L"[GLOBALS]");
        const ReportSettings& p = model.Report;
        EXPECT_EQ(p.Summary, c.summary);
        EXPECT_TRUE(p.MDMmat);
        EXPECT_EQ(p.CarOverMat, c.carOverMat);
        EXPECT_EQ(p.BillOfMaterials, c.billOfMaterials);
        EXPECT_EQ(p.CellSpacing, 9);
        EXPECT_EQ(p.THPos, 2);
        EXPECT_EQ(p.PageBreak, c.pageBreak);
        EXPECT_EQ(p.Tree, c.tree);
        EXPECT_EQ(p.Image, c.image);
        EXPECT_EQ(p.Sections, c.sections);
        EXPECT_EQ(p.Debug, c.debug);
        EXPECT_EQ(OutputLanguage, c.outputLanguage);
        EXPECT_EQ(p.ImageWidth, c.imageWidth);
    }
}

// An alignment beyond 0 to 3 and a report language beyond the text languages are not taken.
TEST_F(ProtocolSettings, OutOfRangeValues) {
    SetTextLanguage(1);
    std::wstring line = LineOfVersion(2.18);
    line.replace(line.find(L"  2  9  2  "), 11, L"  7  9  2  ");
    line.replace(line.rfind(L"  3  800"), 8, L"  9  800");
    FrameModel model;
    std::wistringstream in(line);
    model.Report.ReadSettings(in);
    EXPECT_EQ(model.Report.THPos, 3);
    EXPECT_EQ(model.Report.TDPos, 2);
    EXPECT_EQ(OutputLanguage, 1);
}

TEST_F(ProtocolSettings, WrittenLineReadsBack) {
    FrameModel model;
    model.Report.LCombMom = true;
    model.Report.Precision = 4;
    model.Report.TDPos = 0;
    model.Report.Debug = true;
    OutputLanguage = 3;
    std::wostringstream out;
    model.Report.WriteSettings(out);
    OutputLanguage = 0;
    FrameModel copy;
    std::wistringstream in(out.str());
    copy.Report.ReadSettings(in);
    std::wostringstream again;
    copy.Report.WriteSettings(again);
    EXPECT_EQ(again.str(), out.str());
    EXPECT_EQ(OutputLanguage, 3);
}
