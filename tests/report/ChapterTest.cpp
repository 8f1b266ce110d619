// The chapters of the report page: summary, static loads, structural model with its node and element tables,
// the section tables, the steel section table and the material table. Expected values are worked out by hand
// or taken from published section tables.
#include "tests/report/ReportTestSupport.h"

#include <cmath>
#include <regex>
#include <vector>

#include "platform/sys/Utf8.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionO.h"
#include "sections/SteelSectionT.h"
#include "sections/TimberSectionRect.h"

namespace {

bool Holds(const std::wstring& text, const std::wstring& piece) {
    return text.find(piece) != std::wstring::npos;
}

std::size_t Count(const std::wstring& text, const std::wstring& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::wstring::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// The cells of the table row that starts with the left cell first, each cell's text as written.
std::vector<std::wstring> RowCells(const std::wstring& text, const std::wstring& first) {
    const std::wstring row = Between(text, L"<td align=left>" + first + L"</td>", L"</tr>");
    std::vector<std::wstring> cells;
    for (std::size_t at = row.find(L"<td"); at != std::wstring::npos; at = row.find(L"<td", at + 1)) {
        const std::size_t start = row.find(L'>', at) + 1;
        cells.push_back(row.substr(start, row.find(L"</td>", start) - start));
    }
    return cells;
}

// The numbers of a cell, line by line (tags and line breaks dropped).
std::vector<double> Numbers(const std::wstring& cell) {
    const std::string text = ToUtf8(cell);
    std::vector<double> numbers;
    const std::regex number(R"((?:^|[^\w.;#])(-?\d+(?:\.\d+)?))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stod((*it)[1]));
    return numbers;
}

class ChapterTest : public ReportTest {
protected:
    std::wstring Summary() {
        return Chapter([](Protocol& p) { p.WriteSummary(); });
    }
    std::wstring StaticLoads() {
        return Chapter([](Protocol& p) { p.WriteStaticLoads(); });
    }
    std::wstring StructuralModel() {
        return Chapter([](Protocol& p) { p.WriteStructuralModel(); });
    }
};

TEST_F(ChapterTest, SummaryCountsAndCalculationTime) {
    const struct {
        int nodes;
        double seconds;
        const wchar_t* nodeLine;
        const wchar_t* timeLine;
    } cases[] = {
        {0, 0.0, L"\r\n0 T105, \r\n", L"T234: 0 millisec.\r\n<br>"},
        {1, 0.0004, L"\r\n1 T105, \r\n", L"T234: 0.4 millisec.\r\n<br>"},
        {2, 0.001, L"\r\n2 T227, \r\n", L"T234: 0.001 sec.\r\n<br>"},
        {3, 12.3456789, L"\r\n3 T227, \r\n", L"T234: 12.3457 sec.\r\n<br>"},
    };
    for (const auto& c : cases) {
        while (model.GetNodeCount() < c.nodes)
            AddNode(L"N" + std::to_wstring(model.GetNodeCount()), model.GetNodeCount(), 0.0);
        model.ElapsedSeconds = c.seconds;
        const std::wstring summary = Summary();
        EXPECT_TRUE(Holds(summary, c.nodeLine)) << c.nodes;
        EXPECT_TRUE(Holds(summary, c.timeLine)) << c.seconds;
    }
}

// Two nodes joined by one element with no support: 0 fixed and 6 free degrees of freedom, and a degree of
// static indeterminacy of 0 - 3 = -3 (kinematic), printed as it is.
TEST_F(ChapterTest, SummaryOfAKinematicModelAndTheAnalysisOptions) {
    AddNode(L"A", 0.0, 0.0);
    AddNode(L"B", 3.0, 0.0);
    AddBeam(L"E", L"A", L"B", L"SE", L"1", L"S");
    const std::wstring counts = Summary();
    EXPECT_TRUE(Holds(counts, L"1 T228\r\n, 0 T229, \r\n6 T230, \r\n1 T231, 0 T232. \r\nT233: -3. \r\n"));
    const struct {
        int passes;
        bool shear, selfWeight;
        const wchar_t* options;
    } cases[] = {
        {1, false, false, L"<br>\r\n\r\nT235. \r\nT237. \r\n</td>"},
        {0, false, false, L"<br>\r\n\r\nT235. \r\nT237. \r\n</td>"}, // one pass runs
        {2, true, false, L"<br>\r\n\r\nT236. \r\n\r\n</td>"},
        {5, true, true, L"<br>\r\n\r\nT236. \r\n\r\nT238. \r\n</td>"},
    };
    for (const auto& c : cases) {
        model.NumIt = c.passes;
        model.CalcWithShearDisp = c.shear;
        model.AutoSelfWeight = c.selfWeight;
        EXPECT_TRUE(Holds(Summary(), c.options)) << c.passes;
    }
}

// Forces shown in N: the stored kN values times 1000 under N labels; the cantilever's self-weight is
// 0.01 m² × 7850 kg/m³ × 0.01 = 0.785 kN/m, 3.14 kN over its 4 m.
TEST_F(ChapterTest, StaticLoadsInNewtons) {
    BuildCantilever();
    model.AutoSelfWeight = true;
    Globals.kN = false;
    const std::wstring loads = StaticLoads();
    EXPECT_TRUE(Holds(loads, L"<td align=center>-5000.000</td>\r\n<td align=center>-5000.000</td>"));
    EXPECT_EQ(Count(loads, L"\r\n[N/m]\r\n"), 4u); // the four distributed-load columns
    EXPECT_TRUE(Holds(loads, L"\r\nZ [N/m]\r\n") && Holds(loads, L"\r\nZ [N]\r\n"));
    EXPECT_TRUE(Holds(loads, L"<td align=center>-785.000</td>\r\n<td align=center>-3140.000</td>"));
    EXPECT_TRUE(Holds(loads, L"<td align=center>-10000.000</td>"));
    EXPECT_FALSE(Holds(loads, L"[kN"));
}

TEST_F(ChapterTest, LoadTypesCombinationsAndTheirFormula) {
    const struct {
        int type;
        const wchar_t* cell;
    } types[] = {{0, L"&#160;"}, {1, L"T74"}, {5, L"T373"}, {7, L"T375"}, {8, L"T78"}, {9, L"&#160;"}};
    for (const auto& t : types) {
        model.GetLoadCase(0)->LoadType = t.type;
        EXPECT_TRUE(Holds(StaticLoads(),
                          L"<td align=left>LC01</td>\r\n<td align=center>" + std::wstring(t.cell) + L"</td>"))
            << t.type;
    }
    model.AddLoadCase(std::make_unique<LoadCase>());
    auto combination = std::make_unique<LoadCombination>(&model);
    combination->Name = L"LCB01";
    combination->Add(L"LC01", 1.35);
    combination->Add(L"LC02", 1.5);
    LoadCombination* added = model.AddLoadCombination(std::move(combination));
    EXPECT_TRUE(Holds(StaticLoads(), L"<td align=right>LC01 * 1.350\r\n<br>\r\n+ LC02 * 1.500</td>"));
    // A term without a factor of its own repeats the one before it.
    added->Factors.Clear();
    added->Factors.Add(1.35);
    EXPECT_TRUE(Holds(StaticLoads(), L"<td align=right>LC01 * 1.350\r\n<br>\r\n+ LC02 * 1.350</td>"));
    // Envelopes over the load cases: no combination table.
    Globals.Factors.LCEnvelopes = true;
    EXPECT_FALSE(Holds(StaticLoads(), L"loadcombinations"));
    Globals.Factors.LCEnvelopes = false;
    EXPECT_TRUE(Holds(StaticLoads(), L"<a name=\"loadcombinations\"></a>"));
}

TEST_F(ChapterTest, LoadCasesOnlyGiveTheHeadingAndTheLoadCaseTable) {
    const std::wstring loads = StaticLoads();
    EXPECT_EQ(Count(loads, L"<table"), 1u);
    EXPECT_EQ(
        loads.rfind(L"<a name=\"loads\"><h4>T70 <sub>k</sub>:</h4></a>\r\n\r\n<a name=\"loadcases\"></a>", 0),
        0u);
}

// An empty model: heading, node and element tables with their heading rows, one sections anchor, the
// material table with its heading rows.
TEST_F(ChapterTest, StructuralModelOfAnEmptyModel) {
    const std::wstring chapter = StructuralModel();
    EXPECT_EQ(chapter.rfind(L"<a name=\"system\"><h5>T9:</h5></a>\r\n<a name=\"nodes\"></a>", 0), 0u);
    EXPECT_EQ(Count(chapter, L"<table"), 3u);
    EXPECT_EQ(Count(chapter, L"<tr>"), 6u);
    EXPECT_EQ(Count(chapter, L"<a name=\"sections\"></a>"), 1u);
    EXPECT_FALSE(Holds(chapter, L"<td align=left>"));
}

// Support values as the model holds them, without the force unit: 25000 kN/m stays 25000.000 in N mode; a
// support angle of pi/2 is 90 degrees; a partial connection of 0.5 prints 0.50.
TEST_F(ChapterTest, NodeAndElementTables) {
    Globals.kN = false;
    AddSupport(AddNode(L"A", 0.0, 0.0), -1.0, 25000.0, 0.0, std::acos(0.0));
    AddNode(L"B", 6.0, 1.5);
    VexaBeam* beam = AddBeam(L"E", L"A", L"B", L"SE", L"01", L"S235");
    beam->M2 = 0.5;
    const std::wstring chapter = StructuralModel();
    EXPECT_TRUE(Holds(chapter,
                      L"<td align=left>A</td>\r\n<td align=center>0.000</td>\r\n<td align=center>0.000"
                      L"</td>\r\n<td align=center>-1.000</td>\r\n<td align=center>25000.000</td>\r\n"
                      L"<td align=center>0.000</td>\r\n<td align=center>90.000</td>"));
    EXPECT_TRUE(
        Holds(chapter, L"<td align=left>B</td>\r\n<td align=center>6.000</td>\r\n<td align=center>1.500"));
    // No section of that name: the element shows the names it holds.
    EXPECT_TRUE(Holds(chapter,
                      L"<td align=center>SE</td>\r\n<td align=center>01</td>\r\n<td align=center>S235"
                      L"</td>\r\n<td align=center>1.00</td>\r\n<td align=center>0.50</td>\r\n"
                      L"<td align=center>1.00</td>"));
}

TEST_F(ChapterTest, OptionCellShowsTheFirstMemberOption) {
    AddNode(L"A", 0.0, 0.0);
    AddNode(L"B", 4.0, 0.0);
    const struct {
        bool tension, compression, truss;
        double foundation;
        const wchar_t* cell;
    } cases[] = {
        {true, true, false, 0.0, L"<td align=center>T22</td>\r\n"},
        {false, true, false, 0.0, L"<td align=center>T23</td>\r\n"},
        {false, false, true, 5000.0, L"<td align=center>T249</td>\r\n"},
        {false, false, false, 5000.0,
         L"<td align=center>T308:\r\n<br>\r\n5000.00 [kN/m<sup>3</sup>]</td>\r\n"},
        {false, false, false, 0.0, L"<td align=center>1.00</td>\r\n<td>&#160;</td>"},
    };
    VexaBeam* beam = AddBeam(L"E", L"A", L"B", L"SE", L"01", L"S235");
    for (const auto& c : cases) {
        beam->TensionOnly = c.tension;
        beam->CompressionOnly = c.compression;
        beam->Truss = c.truss;
        beam->FoundationModulus = c.foundation;
        EXPECT_TRUE(Holds(StructuralModel(), std::wstring(c.cell) + L"\r\n</tr>")) << ToUtf8(c.cell);
    }
}

// The section tables in their order, with one "sections" target before them.
TEST_F(ChapterTest, SectionTablesOfEveryKind) {
    auto timber = std::make_unique<TimberSectionRect>();
    timber->h = 0.2;
    timber->b = 0.1;
    AddSection(std::move(timber), L"TS", L"10/20");
    auto slab = std::make_unique<ConcreteSectionRect>();
    slab->h = 0.5;
    slab->b = 0.3;
    slab->d1 = 0.05;
    slab->d2 = 0.04;
    slab->Column = false;
    AddSection(std::move(slab), L"CS", L"30/50");
    auto tee = std::make_unique<ConcreteSectionT>();
    tee->h = 0.6;
    tee->hf = 0.15;
    tee->bw = 0.3;
    tee->beff = 1.2;
    AddSection(std::move(tee), L"CST", L"T1");
    AddGenericSection(L"SE", L"01")->h = 0.3;
    auto ipe = std::make_unique<SteelSectionI>();
    ipe->h = 0.2;
    ipe->b = 0.1;
    AddSection(std::move(ipe), L"IPE", L"200");
    const std::wstring chapter = StructuralModel();
    EXPECT_EQ(Count(chapter, L"<a name=\"sections\"></a>"), 1u);
    const std::size_t tables[] = {chapter.find(L"T24:"), chapter.find(L"T32:"), chapter.find(L"T40:"),
                                  chapter.find(L"T42:"), chapter.find(L"T52:"), chapter.find(L"T59:")};
    for (std::size_t i = 1; i < std::size(tables); ++i)
        EXPECT_LT(tables[i - 1], tables[i]) << i;
    EXPECT_GT(tables[0], chapter.find(L"<a name=\"sections\"></a>"));

    // Timber 10 x 20 cm: A = 200 cm², S = b h² / 8 = 500 cm³, I = b h³ / 12 = 6666.67 cm⁴.
    const auto wood = RowCells(chapter, L"TS");
    ASSERT_EQ(wood.size(), 8u);
    EXPECT_EQ(wood[2], L"20.00");
    EXPECT_EQ(wood[3], L"10.00");
    EXPECT_EQ(wood[4], L"200.00");
    EXPECT_EQ(wood[6], L"500.00");
    EXPECT_EQ(wood[7], L"6666.67");
    // Concrete 30 x 50 cm: A = 1500 cm², S = 9375 cm³, I = 312500 cm⁴, i = 50 / sqrt(12) = 14.43 cm, covers
    // d2 then d1.
    const auto concrete = RowCells(chapter, L"CS");
    ASSERT_EQ(concrete.size(), 12u);
    EXPECT_EQ(concrete[4], L"1500.00");
    EXPECT_EQ(concrete[6], L"9375.00");
    EXPECT_EQ(concrete[7], L"312500.00");
    EXPECT_EQ(concrete[8], L"14.43");
    EXPECT_EQ(concrete[9], L"4.00");
    EXPECT_EQ(concrete[10], L"5.00");
    // T-beam: h, hf, bw, beff; A = 120 × 15 + 30 × 45 = 3150 cm²; centroid (1800 × 7.5 + 1350 × 37.5) / 3150
    // = 20.36 cm below the top.
    const auto beam = RowCells(chapter, L"CST");
    ASSERT_EQ(beam.size(), 13u);
    EXPECT_EQ(std::vector<std::wstring>(beam.begin() + 2, beam.begin() + 7),
              (std::vector<std::wstring>{L"60.00", L"15.00", L"30.00", L"120.00", L"3150.00"}));
    EXPECT_EQ(beam[12], L"20.36");
}

TEST_F(ChapterTest, ConcreteDesignModes) {
    const struct {
        bool column, modelColumn, sway;
        double width; // m, at a height of 0.25 m
        const wchar_t* mode;
    } cases[] = {
        {true, true, true, 0.3, L"T354, T355 (T358)"},
        {true, true, false, 0.3, L"T354, T365T356 (T357)"},
        {true, false, true, 0.3, L"T51 A<sub>s1</sub>=A<sub>s2</sub>"},
        {false, true, true, 1.0, L"T367"},
        {false, true, true, 0.999, L"T50"},
    };
    auto section = std::make_unique<ConcreteSectionRect>();
    ConcreteSectionRect* rect = section.get();
    AddSection(std::move(section), L"CS", L"01");
    rect->h = 0.25;
    for (const auto& c : cases) {
        rect->Column = c.column;
        rect->ModelColumn = c.modelColumn;
        rect->Sway = c.sway;
        rect->b = c.width;
        const auto cells = RowCells(StructuralModel(), L"CS");
        ASSERT_EQ(cells.size(), 12u);
        EXPECT_EQ(cells[11], c.mode);
    }
}

class SteelTableTest : public ChapterTest {
protected:
    // IPE 200: h 200, b 100, tw 5.6, tf 8.5, r 12 mm.
    SteelSectionI* AddIpe200() {
        auto ipe = std::make_unique<SteelSectionI>();
        ipe->h = 0.2;
        ipe->b = 0.1;
        ipe->tw = 0.0056;
        ipe->tf = 0.0085;
        ipe->r = 0.012;
        return static_cast<SteelSectionI*>(AddSection(std::move(ipe), L"IPE", L"200"));
    }
};

// The row of IPE 200 against the published section table (Euronorm 19-57 values as the steel makers'
// tables print them): within 1 %.
TEST_F(SteelTableTest, Ipe200RowMatchesThePublishedTable) {
    AddIpe200();
    const auto cells = RowCells(StructuralModel(), L"IPE");
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells[1], L"200");
    EXPECT_EQ(cells[2], L"200.0\r\n<br>\r\n100.0\r\n<br>\r\n5.6\r\n<br>\r\n8.5");
    EXPECT_EQ(cells[3], L"12.0\r\n<br>\r\n&#160;\r\n<br>\r\n<b>100.0</b>\r\n<br>\r\n50.0");
    const struct {
        int cell;
        std::vector<double> values; // NAN: not compared
    } published[] = {
        {4, {28.48, 0.768, NAN, 14.00}},    // A, surface, Avy, Avz
        {5, {110.3, 22.3, 220.6, 44.61}},   // Sy, Sz, Wpl,y, Wpl,z
        {6, {1943.0, 142.4, 194.3, 28.47}}, // Iy, Iz, Wy, Wz
        {7, {8.26, 2.24}},                  // iy, iz
        {8, {28.4, NAN, 6.98, 12.99}},      // d / tw, flange, It, Iw / 10³
        {10, {1.0, 1.0, 1.0, 159.0}},       // classes, web depth d = 200 - 17 - 24
    };
    for (const auto& p : published) {
        const std::vector<double> numbers = Numbers(cells[p.cell]);
        ASSERT_EQ(numbers.size(), p.values.size()) << ToUtf8(cells[p.cell]);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (!std::isnan(p.values[i])) {
                EXPECT_NEAR(numbers[i], p.values[i], 0.01 * p.values[i])
                    << "cell " << p.cell << " line " << i;
            }
        }
    }
    // Rolled I with h / b = 2: buckling curve a about y, b about z.
    EXPECT_TRUE(Holds(cells[7], L"\r\n<br>\r\na\r\n<br>\r\n"));
    EXPECT_EQ(cells[7].substr(cells[7].size() - 1), L"b");
}

TEST_F(SteelTableTest, BoldMarksFollowTheBendingAxisAndPrecisionTheSetting) {
    SteelSectionI* ipe = AddIpe200();
    auto boldCount = [](const std::wstring& cell) { return Count(cell, L"<b>"); };
    auto cells = RowCells(StructuralModel(), L"IPE");
    // Unrotated: zs; A and Avz; Sy and Wpl,y; Iy and Wy in bold.
    const std::size_t unrotated[] = {1, 2, 2, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(boldCount(cells[3 + i]), unrotated[i]) << i;
    EXPECT_TRUE(Holds(cells[5], L"<b>\r\n<br>\r\n"));
    ipe->Rotated = true;
    cells = RowCells(StructuralModel(), L"IPE");
    EXPECT_TRUE(Holds(cells[3], L"100.0\r\n<br>\r\n<b>50.0</b>"));
    EXPECT_EQ(cells[4].rfind(L"<b>", 0), 0u); // A stays bold
    EXPECT_TRUE(Holds(cells[4], L"<br>\r\n<b>"));

    // Decimals: the surface and the plastic moduli at least 3, the ratios at least 4.
    const struct {
        int precision;
        std::size_t surface, ratio;
    } cases[] = {{2, 3, 4}, {5, 5, 5}};
    for (const auto& c : cases) {
        model.Report.Precision = c.precision;
        cells = RowCells(StructuralModel(), L"IPE");
        const std::wregex decimals(L"<br>\r\n(-?\\d+)\\.(\\d+)");
        std::wsmatch match;
        ASSERT_TRUE(std::regex_search(cells[4], match, decimals));
        EXPECT_EQ(match[2].length(), static_cast<long>(c.surface));
        ASSERT_TRUE(std::regex_search(cells[9], match, std::wregex(L"&#160;(-?\\d+)\\.(\\d+)")));
        EXPECT_EQ(match[2].length(), static_cast<long>(c.ratio));
    }
    // A T cut from the I shows half its height.
    ipe->HalfSection = true;
    EXPECT_EQ(RowCells(StructuralModel(), L"IPE")[2].rfind(L"100.0\r\n", 0), 0u);
}

TEST_F(SteelTableTest, TubeAndTeeRadiusLinesAndTheCodesSymbols) {
    auto tube = std::make_unique<SteelSectionO>();
    tube->h = tube->b = 0.2;
    tube->t = 0.01;
    AddSection(std::move(tube), L"O", L"200x10");
    auto tee = std::make_unique<SteelSectionT>();
    tee->h = tee->b = 0.1;
    tee->tw = tee->tf = 0.011;
    tee->r1 = 0.011;
    tee->r2 = tee->r3 = 0.0055;
    AddSection(std::move(tee), L"T", L"100");
    const std::wstring chapter = StructuralModel();
    const auto o = RowCells(chapter, L"O");
    EXPECT_EQ(o[2], L"200.0\r\n<br>\r\n200.0\r\n<br>\r\n10.0\r\n<br>\r\n10.0");
    EXPECT_EQ(o[3].rfind(L"100.0\r\n<br>\r\n90.0\r\n<br>\r\n<b>100.0</b>", 0), 0u);
    const auto t = RowCells(chapter, L"T");
    EXPECT_EQ(t[3].rfind(L"11.0\r\n<br>\r\n5.5\r\n<br>\r\n5.5\r\n<br>\r\n<b>", 0), 0u);
    EXPECT_EQ(Count(t[3], L"<br>"), 4u);

    EXPECT_TRUE(Holds(chapter, L"h\r\n<br>\r\nb\r\n<br>\r\nt<sub>w</sub>\r\n<br>\r\nt<sub>f</sub>"));
    EXPECT_TRUE(Holds(chapter, L"d/t<sub>w</sub>\r\n<br>\r\nc/t<sub>f</sub>"));
    Globals.Eurocode = false;
    const std::wstring din = StructuralModel();
    EXPECT_TRUE(Holds(din, L"h\r\n<br>\r\nb\r\n<br>\r\ns\r\n<br>\r\nt\r\n<br>\r\n[mm]"));
    EXPECT_TRUE(Holds(din, L"h/s\r\n<br>\r\nb/t\r\n<br>\r\nI<sub>xx</sub>"));
    EXPECT_FALSE(Holds(din, L"t<sub>w</sub>"));
}

// Strengths by material type; epsilon = sqrt(235 / fyk): 1.0000 for S235, 0.8136 for S355. Concrete rows
// take the reinforcement and concrete-class values of the design settings: fyd = 500 / 1.15 = 434.78,
// fcd = 30 × 0.85 / 1.5 = 17.00.
TEST_F(ChapterTest, MaterialStrengthsByType) {
    Globals.RC.fyk = 500.0;
    Globals.RC.gammaSteel = 1.15;
    Globals.RC.gammaConcrete = 1.5;
    Globals.RC.Alpha = 0.85;
    DesignTables.ConcreteClasses.Resize(2, 9);
    const double fck[] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
    const double tau[] = {0.18, 0.22, 0.26, 0.30, 0.34, 0.37, 0.41, 0.44, 0.48};
    for (int i = 0; i < 9; ++i) {
        DesignTables.ConcreteClasses[0][i] = fck[i];
        DesignTables.ConcreteClasses[1][i] = tau[i];
    }
    AddMaterial(L"S235", Material::TypeSteel, 235.0)->AlphaT = 0.000012;
    AddMaterial(L"GL24h", Material::TypeTimber, 24.0)->E = 11600000.0;
    AddMaterial(L"S355", Material::TypeSteel, 355.0);
    AddMaterial(L"C30/37", Material::TypeConcrete, 0.0);
    AddMaterial(L"C12/15", Material::TypeConcrete, 0.0);
    AddMaterial(L"B25", Material::TypeConcrete, 0.0);
    AddMaterial(L"Glass", Material::TypeOther, 0.0);
    const std::wstring chapter = StructuralModel();
    const auto steel = RowCells(chapter, L"S235");
    ASSERT_EQ(steel.size(), 10u);
    EXPECT_EQ(steel[3], L"0.00001200");
    EXPECT_EQ(steel[6], L"235.00");
    EXPECT_EQ(steel[8], L"&#949;=1.0000");
    EXPECT_EQ(steel[9], L"&#160;");
    EXPECT_EQ(RowCells(chapter, L"GL24h")[1], L"11600000.00");
    EXPECT_EQ(RowCells(chapter, L"S355")[8], L"&#949;=0.8136");
    const auto c30 = RowCells(chapter, L"C30/37");
    ASSERT_EQ(c30.size(), 10u);
    EXPECT_EQ(c30[6], L"f<sub>yk</sub>=500.00");
    EXPECT_EQ(c30[7], L"f<sub>yd</sub>=434.78");
    EXPECT_EQ(c30[8], L"f<sub>ck</sub>=30.00; f<sub>cd</sub>=17.00");
    EXPECT_EQ(c30[9], L"\u03C4<sub>rd</sub>=0.34");
    EXPECT_EQ(RowCells(chapter, L"C12/15")[8], L"f<sub>ck</sub>=12.00; f<sub>cd</sub>=6.80");
    // A name that is no concrete class says so instead of showing the first class's values.
    const auto unknown = RowCells(chapter, L"B25");
    ASSERT_EQ(unknown.size(), 10u);
    EXPECT_EQ(unknown[8], L"T399");
    EXPECT_EQ(unknown[9], L"&#160;");
    const auto other = RowCells(chapter, L"Glass");
    ASSERT_EQ(other.size(), 10u);
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(other[i], L"&#160;") << i;
}

} // namespace
