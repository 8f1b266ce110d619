// The text of the model's sections: order, headers, legends, counts and the number formats of each section.
#include <sstream>
#include <vector>

#include "tests/modelfile/ModelFileTestSupport.h"
#include "tests/modelfile/SampleModel.h"

namespace {

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(L"\r\n"); end != std::wstring::npos; end = text.find(L"\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The line offset lines after the header line.
std::wstring LineAfter(const std::wstring& text, const std::wstring& header, int offset) {
    const std::vector<std::wstring> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == header && i + offset < lines.size())
            return lines[i + offset];
    return L"<no " + header + L">";
}

class WriteText : public ModelFileTest {};

} // namespace

TEST_F(WriteText, EmptyModelHasAllSectionsInOrderWithCountZero) {
    FrameModel model;
    model.LoadCases.Clear(true);
    model.WriteText();
    const std::wstring& text = model.WriteBuffer;
    EXPECT_EQ(text.substr(0, 17), L"\r\n\r\n\r\n[PROJECT]\r\n");
    EXPECT_EQ(text.substr(text.size() - 6), L"\r\n\r\n\r\n");
    const std::vector<std::pair<std::wstring, int>> sections = {{L"[PROJECT]", 0},
                                                                {L"[PROTOCOL]", 0},
                                                                {L"[GLOBALS]", 0},
                                                                {L"[NODES]", 2},
                                                                {L"[SUPPORTS]", 2},
                                                                {L"[MATERIAL]", 2},
                                                                {L"[SECTIONS]", 13},
                                                                {L"[BEAMS]", 3},
                                                                {L"[LOADCASES]", 4},
                                                                {L"[LOADCOMBINATIONS]", 2},
                                                                {L"[DISTRIBUTED_LOADS]", 2},
                                                                {L"[IMPERFECTIONS]", 2},
                                                                {L"[CONCENTRATED_LOADS]", 2},
                                                                {L"[THERMAL_LOADS]", 2},
                                                                {L"[NODE_LOADS]", 2}};
    std::size_t at = 0;
    for (const auto& [header, countLine] : sections) {
        const std::size_t found = text.find(L"\r\n" + header + L"\r\n", at);
        ASSERT_NE(found, std::wstring::npos) << header;
        EXPECT_GT(found, at) << header << " out of order";
        at = found;
        if (countLine > 0) {
            EXPECT_EQ(LineAfter(text, header, countLine), L"0") << header;
        }
    }
    // Sections follow each other with one empty line between them.
    EXPECT_EQ(LineAfter(text, L"[NODES]", 3), L"");
    EXPECT_EQ(LineAfter(text, L"[NODES]", 4), L"[SUPPORTS]");
}

TEST_F(WriteText, ProjectTextsDefaultAndLegendsAreExact) {
    FrameModel model;
    model.Description = L"Hall with two bays";
    model.WriteText();
    EXPECT_EQ(model.Element, L"DEFAULT");
    const std::wstring& text = model.WriteBuffer;
    EXPECT_EQ(LineAfter(text, L"[PROJECT]", 1), L"Element Description");
    EXPECT_EQ(LineAfter(text, L"[PROJECT]", 2), L"DEFAULT");
    EXPECT_EQ(LineAfter(text, L"[PROJECT]", 3), L"Hall with two bays");
    EXPECT_EQ(
        LineAfter(text, L"[PROTOCOL]", 1),
        L"Protocol System StaticLoads LCase Reac Mom Bdisp Ndisp MinMax  Reac Mom As Stress Bdisp Ndisp");
    EXPECT_EQ(LineAfter(text, L"[GLOBALS]", 2), L" MaxDisp MaxRot CheckDiagonal Eurocode EE RCFixity MinAs");
    EXPECT_EQ(LineAfter(text, L"[NODES]", 1), L"Name         x[m]:       z[m]:");
    EXPECT_EQ(LineAfter(text, L"[SUPPORTS]", 1), L"Node     stiffness x[kN/m]  z[kN/m]  yy[kN] Angle[rad]");
    EXPECT_EQ(LineAfter(text, L"[SECTIONS]", 3), L"1: ");
    EXPECT_EQ(LineAfter(text, L"[SECTIONS]", 12), L"22: ");
    EXPECT_EQ(LineAfter(text, L"[LOADCASES]", 2),
              L"Name  LoadType: 1=PL, 2=VL, 3=AL, 4=WL, 5=OTHER  secondorder=1 Comments");
    EXPECT_EQ(LineAfter(text, L"[THERMAL_LOADS]", 1), L"Beam  loadcase  T_top[K]  T_bottom[K]");
}

// The reset model's settings in general notation: snap 0.005, NumIt 1, no shear deformation, no self-weight,
// GraficsPlaces 10, kN on, HoldRotation on, both limits 0.1, CheckDiagonal, Eurocode and E-E on, then
// RCFixity and MinAs; the partial factors in fixed notation are the design defaults.
TEST_F(WriteText, GlobalsAndPartialFactorLines) {
    FrameModel model;
    Globals.RC.MinAs = false;
    model.WriteText();
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[GLOBALS]", 3),
              L"0.005  1  0  0  10  1  1  0.1  0.1  1  1  1  1  0");
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[LOADCASES]", 3),
              L"1.350000  1.100000  0.900000  1.500000  1.000000  1.500000  1.500000  1.100000  1.300000  "
              L"0.600000  0.800000  0.900000  0.300000  0  0");
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[LOADCASES]", 5), L"LC01  1  0");
}

// The report settings right after SetDefaults: six flags set, twenty-one clear, Precision 2, five sizes of 8,
// THPos 3, TableData 8, TDPos 3, the two borders 1, the GUI language, PageBreak 0, Tree 1, Image, Sections,
// Debug 0, the report language and the image width 500.
TEST_F(WriteText, ReportSettingsLineOfTheDefaults) {
    FrameModel model;
    SetTextLanguage(2);
    OutputLanguage = 4;
    model.WriteText();
    std::wstring expected;
    for (int i = 0; i < 6; ++i)
        expected += L"1  ";
    for (int i = 0; i < 21; ++i)
        expected += L"0  ";
    expected += L"2  8  8  8  8  8  3  8  3  1  1  2  0  1  0  0  0  4  500";
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[PROTOCOL]", 4), expected);
    OutputLanguage = 0;
}

TEST_F(WriteText, RecordLayoutsOfTheSampleModel) {
    FrameModel model;
    BuildSampleModel(model);
    model.WriteText();
    const std::wstring& text = model.WriteBuffer;
    EXPECT_EQ(LineAfter(text, L"[NODES]", 2), L"4");
    EXPECT_EQ(LineAfter(text, L"[NODES]", 5), L"N03  6.250000  4.500000");
    EXPECT_EQ(LineAfter(text, L"[SUPPORTS]", 3), L"N01  -1.000000  -1.000000  -1.000000  0.000000");
    EXPECT_EQ(LineAfter(text, L"[SUPPORTS]", 4), L"N04  0.000000  25000.000000  1200.500000  0.125000");
    // Steel 11 values, timber 16, reinforced concrete 8.
    EXPECT_EQ(LineAfter(text, L"[MATERIAL]", 3),
              L"1  S355  210000000.000000  81000000.000000  355.000000  205.000000  0.000012  0.300000  "
              L"7850.000000  1.000000  1.100000");
    EXPECT_EQ(
        LineAfter(text, L"[MATERIAL]", 4),
        L"3  GL24h  11600000.000000  9400000.000000  720000.000000  600000.000000  24.000000  2.700000  "
        L"16.500000  24.000000  0.100000  0.000005  0.200000  420.000000  1.300000  1.300000");
    EXPECT_EQ(LineAfter(text, L"[MATERIAL]", 5),
              L"2  C30/37  31900000.000000  0.000010  0.200000  2500.000000  1.500000  1.500000");
    // Sections in six significant digits: 53 cm2, 8356 cm4.
    EXPECT_EQ(LineAfter(text, L"[SECTIONS]", 14),
              L"0  SE  01  300  200  150  100  53  31  17  21  8356  604  ");
    EXPECT_EQ(LineAfter(text, L"[SECTIONS]", 15), L"2  IPE  300  300  150  7.1  10.7  15  1  0  ");
    EXPECT_EQ(LineAfter(text, L"[SECTIONS]", 19), L"");
    EXPECT_EQ(LineAfter(text, L"[BEAMS]", 4),
              L"FE01  N01  N02  IPE 300  S355  1.00 0.00 1.00 1.00 1.00 1.00 14");
    EXPECT_EQ(LineAfter(text, L"[BEAMS]", 5), L" 0 0 0 0.000000 0.000000 2.000000 0.700000 0.500000 "
                                              L"12.500000 1 0.500000 1.250000 0.000000 0.000000");
    EXPECT_EQ(LineAfter(text, L"[LOADCASES]", 6), L"self weight and finishes");
    EXPECT_EQ(LineAfter(text, L"[LOADCASES]", 7), L"LC02  5  1");
    EXPECT_EQ(LineAfter(text, L"[LOADCOMBINATIONS]", 3),
              L"LCB01  1  1.100000  1.000000  2 LC01 1.350000 LC02 1.500000");
    EXPECT_EQ(LineAfter(text, L"[LOADCOMBINATIONS]", 4), L"ULS");
    EXPECT_EQ(LineAfter(text, L"[DISTRIBUTED_LOADS]", 2), L"3");
    EXPECT_EQ(LineAfter(text, L"[DISTRIBUTED_LOADS]", 3),
              L"FE02  LC01  0.500000  4.000000  -2.500000  -5.000000  0.250000  0.500000  2");
    EXPECT_EQ(LineAfter(text, L"[IMPERFECTIONS]", 2), L"1");
    EXPECT_EQ(LineAfter(text, L"[IMPERFECTIONS]", 3), L"FE01  LC02  0.005000  0.015000");
    EXPECT_EQ(LineAfter(text, L"[CONCENTRATED_LOADS]", 3),
              L"FE02  LC02  3.125000  1.500000  -12.000000  2.250000  0.001000  -0.002000  0.003000  0");
    EXPECT_EQ(LineAfter(text, L"[THERMAL_LOADS]", 3), L"FE03  LC02  30.000000  -10.000000  ");
    EXPECT_EQ(LineAfter(text, L"[NODE_LOADS]", 3),
              L"N02  LC02  10.000000  -5.000000  1.000000  0.000000  0.000000  0.000000  0");
}

// 1234567 cm4 has more digits than six: the exponent form of the g conversion.
TEST_F(WriteText, SectionValuesHaveSixSignificantDigits) {
    FrameModel model;
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = L"02";
    section->A = 0.00538;
    section->Iy = 0.01234567;
    model.AddSection(std::move(section));
    model.WriteText();
    EXPECT_TRUE(Holds(LineAfter(model.WriteBuffer, L"[SECTIONS]", 14), L"  53.8  0  0  0  1.23457e+06  0  "));
}

TEST_F(WriteText, NamesWithBlanksAndEmptyNamesStaySingleWords) {
    FrameModel model;
    model.AddNode(std::make_unique<Node>(0.0, 0.0))->Name = L"left foot";
    model.AddNode(std::make_unique<Node>(3.0, 0.0))->Name = L"N02";
    auto beam = std::make_unique<VexaBeam>();
    beam->StartNodeName = L"left foot";
    beam->EndNodeName = L"N02";
    beam->MaterialName = L"my steel";
    model.AddBeam(std::move(beam));
    model.GetLoadCase(0)->Name = L"dead\tload";
    model.WriteText();
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[NODES]", 3), L"left_foot  0.000000  0.000000");
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[BEAMS]", 4).substr(0, 45),
              L"FE00  left_foot  N02  null null  my_steel  1.");
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[LOADCASES]", 5), L"dead_load  1  0");
}

// Text lines are kept within what the reader takes: line breaks become blanks, an over-long text is cut.
TEST_F(WriteText, ProjectTextsFitOneLine) {
    FrameModel model;
    model.Element = L"two\r\nlines";
    model.Description = std::wstring(600, L'x');
    model.WriteText();
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[PROJECT]", 2), L"two  lines");
    EXPECT_EQ(LineAfter(model.WriteBuffer, L"[PROJECT]", 3), std::wstring(509, L'x'));
}
