// The result and design chapters against hand calculations of small models: the matrix displacement method
// of a cantilever, support reactions with their equilibrium sums, the envelopes over two combinations, a
// steel beam's utilisation and stability lines, a timber column's stability line, a reinforced-concrete
// beam's reinforcement tables, the model-column text, and the link targets of the table sets.
#include "tests/report/ReportTestSupport.h"

#include <clocale>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "core/DesignTables.h"
#include "platform/sys/Utf8.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/SteelSectionI.h"
#include "sections/TimberSectionRect.h"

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

// The contents of the data cells of text, in order, tags inside them kept.
std::vector<std::wstring> DataCells(const std::wstring& text) {
    std::vector<std::wstring> cells;
    for (std::size_t at = text.find(L"<td"); at != std::wstring::npos; at = text.find(L"<td", at + 1)) {
        const std::size_t start = text.find(L'>', at) + 1;
        cells.push_back(text.substr(start, text.find(L"</td>", start) - start));
    }
    return cells;
}

// The number a cell holds (its first one); NaN when it holds none.
double Number(const std::wstring& cell) {
    static const std::regex number(R"(-?\d+\.\d*)");
    const std::string text = ToUtf8(cell);
    std::smatch match;
    return std::regex_search(text, match, number) ? std::stod(match[0]) : std::nan("");
}

// Every number of text, in order.
std::vector<double> NumbersOf(const std::wstring& text) {
    static const std::regex number(R"(-?\d+\.\d*)");
    const std::string bytes = ToUtf8(text);
    std::vector<double> numbers;
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), number); it != std::sregex_iterator();
         ++it)
        numbers.push_back(std::stod((*it)[0]));
    return numbers;
}

// The numbers of the cells of text.
std::vector<double> CellNumbers(const std::wstring& text) {
    std::vector<double> numbers;
    for (const std::wstring& cell : DataCells(text))
        numbers.push_back(Number(cell));
    return numbers;
}

// The number written right after the first place of label in text.
double After(const std::wstring& text, const std::wstring& label) {
    const std::size_t at = text.find(label);
    return at == std::wstring::npos ? std::nan("") : Number(text.substr(at + label.size(), 40));
}

void ExpectNumbers(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "value " << i;
}

class ResultChapterTest : public ReportTest {
protected:
    // A horizontal beam N01 (0, 0) - N02 (L, 0) of section SE R1 (E 2.1e8, Iy 1e-4, A 0.01) in S235, pinned
    // at N01 and on a roller at N02, with a uniform load q (kN/m, downwards negative) in LC01.
    VexaBeam* BuildSimpleBeam(double L, double q) {
        AddSupport(AddNode(L"N01", 0.0, 0.0), -1.0, -1.0, 0.0);
        AddSupport(AddNode(L"N02", L, 0.0), 0.0, -1.0, 0.0);
        Material* steel = AddMaterial(L"S235", Material::TypeSteel, 235.0);
        steel->E = 2.1e8;
        steel->G = 8.1e7;
        Section* section = AddGenericSection(L"SE", L"R1");
        section->h = 0.3;
        section->A = 0.01;
        section->Avz = 0.005;
        section->Iy = 0.0001;
        VexaBeam* beam = AddBeam(L"FE01", L"N01", L"N02", L"SE", L"R1", L"S235");
        AddUniformLoad(*beam, L"LC01", q);
        return beam;
    }
    void AddUniformLoad(VexaBeam& beam, const std::wstring& loadCase, double q) {
        auto load = std::make_unique<DistributedLoad>();
        load->LoadCaseName = loadCase;
        load->distl = beam.GetLength();
        load->lleft = load->lright = q;
        beam.AddDistributedLoad(std::move(load));
    }
    LoadCombination* AddCombination(const std::wstring& name, double factor, double gammaM = 1.0,
                                    double kmod = 1.0) {
        auto combination = std::make_unique<LoadCombination>(&model);
        combination->Name = name;
        combination->gammaM = gammaM;
        combination->kmod = kmod;
        combination->Add(L"LC01", factor);
        return model.AddLoadCombination(std::move(combination));
    }
    bool ReadConcreteTables() {
        GetProgramPaths().SetRCDesignFile(
            FromUtf8(std::string(VELMORA_SOURCE_DIR) + "/resources/section/rconcrt.txt"));
        model.ReadDesignTables();
        GetProgramPaths().SetRCDesignFile(L"");
        return DesignTables.ConcreteClasses.GetColumnCount() >= 9;
    }
};

// The cantilever of length 4 m (EI 21000 kNm², EA 2.1e6 kN) under q = 5 kN/m and a tip load of 10 kN:
// K_red is the end node's block of the element stiffness, D_red the tip deflection PL³/3EI + qL⁴/8EI and
// rotation PL²/2EI + qL³/6EI, F_red the tip load with the fixed-end forces qL/2 and qL²/12, the support
// forces are the reactions 30 kN and 80 kNm, and the element end forces the internal forces V = 30 kN and
// M = -80 kNm at the support.
TEST_F(ResultChapterTest, CantileverMatrixMethodIsTheHandCalculation) {
    BuildCantilever();
    ASSERT_TRUE(model.Analyse(true));
    const std::wstring text = Chapter([](Protocol& p) { p.WriteMatrixDisplacementMethod(); });
    const double EI = 21000.0, EA = 2.1e6, L = 4.0, P = 10.0, q = 5.0;
    const double w = -(P * L * L * L / (3 * EI) + q * L * L * L * L / (8 * EI));
    const double phi = -(P * L * L / (2 * EI) + q * L * L * L / (6 * EI));

    // The DOF table: N01 rigid (-2, -3, -4), N02 free (0, 1, 2).
    const std::wstring dofs = Between(text, L"<th align=center>T204</th>", L"</table>");
    const std::vector<std::wstring> cells = DataCells(dofs);
    ASSERT_EQ(cells.size(), 24u);
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(cells[4 * g + 3], std::to_wstring(g < 3 ? -2 - g : g - 3)) << g;

    const std::wstring reduced = Between(text, L"K<sub>red</sub> * D<sub>n,red</sub>", L"</table>");
    // The data cells: a spacer, the D_red rows (number, value with five decimals), a spacer, the numbering
    // row, then per row its number, K_red and F_red.
    const std::vector<double> n = CellNumbers(reduced);
    ASSERT_EQ(n.size(), 28u);
    ExpectNumbers({n[2], n[4], n[6]}, {0.0, w * 1000, phi * 1000}, 0.000006);
    ExpectNumbers({n[14], n[15], n[16], n[17], n[19], n[20], n[21], n[22], n[24], n[25], n[26], n[27]},
                  {EA / L, 0, 0, 0, 0, 12 * EI / (L * L * L), -6 * EI / (L * L), -P - q * L / 2, 0,
                   -6 * EI / (L * L), 4 * EI / L, q * L * L / 12},
                  0.006);
    EXPECT_TRUE(Holds(reduced, L"<td bgcolor=#C8C8C8 align=right>-17.77778</td>"));
    // The inverse in millionths: L / EA, L³ / 3EI, L² / 2EI, L / EI.
    const std::wstring inverse = Between(text, L"K<sub>red</sub><sup>-1</sup>", L"</table>");
    const std::vector<double> inv = CellNumbers(inverse);
    ASSERT_EQ(inv.size(), 16u); // a spacer and the numbering row, then per row its number and values
    EXPECT_NEAR(inv[5], L / EA * 1e6, 1e-5);
    EXPECT_NEAR(inv[10], L * L * L / (3 * EI) * 1e6, 1e-5);
    EXPECT_NEAR(inv[11], L * L / (2 * EI) * 1e6, 1e-5);
    EXPECT_NEAR(inv[15], L / EI * 1e6, 1e-5);

    // Support forces: F'_sup, the node loads with the fixed-end forces, and F_sup, per rigid DOF.
    const std::wstring support = Between(text, L"F<sub>n,sup</sub> = F'<sub>n,sup</sub>", L"</table>");
    ExpectNumbers(CellNumbers(support),
                  {0, 0, 0, q * L / 2 + P, -q * L / 2, P + q * L, q * L * L / 2 + P * L - q * L * L / 12,
                   -q * L * L / 12, P * L + q * L * L / 2},
                  0.006);
    // The internal forces of the element's ends.
    const std::wstring ends =
        Between(text, L"f<sub>n</sub> = f'<sub>n</sub> + f<sub>n,fixed</sub>", L"</table>");
    EXPECT_NEAR(After(ends, L"V<sub>z,l</sub> = "), P + q * L, 0.006);
    EXPECT_NEAR(After(ends, L"M<sub>yy,l</sub> = "), -(P * L + q * L * L / 2), 0.006);
    EXPECT_NEAR(After(ends, L"N<sub>x,r</sub> = "), 0.0, 0.006);
    EXPECT_NEAR(After(ends, L"V<sub>z,r</sub> = "), P, 0.006);
    EXPECT_NEAR(After(ends, L"M<sub>yy,r</sub> = "), 0.0, 0.006);
    // First order, no shear deformation, no combination: no notice.
    EXPECT_FALSE(Holds(text, L"T178"));
}

// The chapter prints the element matrices of the first load case; the element keeps those of the last row
// analysed, which the combination's gammaM of 1.1 softened to E / 1.1.
TEST_F(ResultChapterTest, MatrixChapterLeavesTheElementsMatricesAsAnalysed) {
    BuildCantilever();
    AddCombination(L"LCB01", 1.0, 1.1);
    ASSERT_TRUE(model.Analyse(true));
    const VexaBeam& beam = *model.GetBeam(0);
    const double softened = 2.1e6 / 4.0 / 1.1;
    ASSERT_NEAR(beam.LocalStiffness[0][0], softened, 1e-6);
    const Matrix local = beam.LocalStiffness, global = beam.GlobalStiffness;
    const std::wstring text = Chapter([](Protocol& p) { p.WriteMatrixDisplacementMethod(); });
    EXPECT_TRUE(Holds(text, L"<tr>\r\n<td align=right>525000.00</td>"));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(beam.LocalStiffness[i][j], local[i][j]) << i << j;
            EXPECT_EQ(beam.GlobalStiffness[i][j], global[i][j]) << i << j;
        }
    // The last combination's gammaM differs from 1: the notice follows the anchor.
    EXPECT_TRUE(Holds(text, L"<a name=\"mdmused\"></a><br><b>T178! </b>"));
}

// The cantilever's reactions, 30 kN and 80 kNm, balance its loads of -30 kN. Turned by 30°, the support's
// rigid components still restrain global x and z and report the global forces beside the angle, and the
// equilibrium rows still balance (the sums do not turn rigid components).
TEST_F(ResultChapterTest, SupportReactionsWithTheirEquilibriumSums) {
    const struct {
        bool kN;
        double angle;
        std::vector<double> node, sums;
    } cases[] = {
        {true, 0.0, {0, 30, 80, 0}, {0, 30, 0, -30}},
        {false, 0.0, {0, 30000, 80000, 0}, {0, 30000, 0, -30000}},
        {true, std::numbers::pi / 6, {0, 30, 80, 30}, {0, 30, 0, -30}},
    };
    for (const auto& c : cases) {
        model.Clear();
        model.Reset();
        LoadNumberedTexts(model.Report, 0, L"T");
        BuildCantilever();
        model.FindNode(L"N01")->GetSupport()->Angle = c.angle;
        Globals.kN = c.kN;
        ASSERT_TRUE(model.Analyse(true));
        const std::wstring text = Chapter([](Protocol& p) { p.WriteReactions(0); });
        ExpectNumbers(CellNumbers(Between(text, L"<b>N01</b>", L"</tr>")), c.node, 0.006);
        const std::wstring sums = Between(text, L"<td align=left>T111</td>", L"</table>");
        const std::vector<double> numbers = CellNumbers(sums);
        ASSERT_EQ(numbers.size(), 10u);
        ExpectNumbers({numbers[1], numbers[2], numbers[6], numbers[7]}, c.sums, 0.006);
        EXPECT_TRUE(Holds(text, c.kN ? L"\r\n[kN]\r\n" : L"\r\n[N]\r\n"));
        EXPECT_TRUE(Holds(text, c.kN ? L"\r\n[kNm]\r\n" : L"\r\n[Nm]\r\n"));
        EXPECT_TRUE(Holds(text, L"<caption align=left><a name=\"reactionsLC01\">&#160;</a></caption>"));
    }
}

// A simply supported beam of 6 m under 10 kN/m in LC01, combined as 1.35 LC01 and 1.0 LC01: the envelopes
// take the midspan moment qL²/8 = 45 kNm times 1.0 and 1.35, the reactions qL/2 = 30 kN likewise and the
// midspan deflection 5qL⁴/384EI = 8.036 mm likewise.
TEST_F(ResultChapterTest, EnvelopesOverTwoCombinations) {
    BuildSimpleBeam(6.0, -10.0);
    AddCombination(L"LCB01", 1.35);
    AddCombination(L"LCB02", 1.0);
    ASSERT_TRUE(model.Analyse(true));
    model.Report.SetEnvelopes(true);
    model.Report.MinMaxReac = model.Report.MinMaxMom = model.Report.MinMaxBdisp = true;
    const std::wstring text = Chapter([](Protocol& p) { p.WriteEnvelopeResponses(); });
    // Over the combinations the heading names them instead of the partial factors.
    EXPECT_TRUE(Holds(text, L"<p>T109 - T83</p>"));

    // The moment tables: the label stands in the moment column; midspan is place 5 of 10 tiles.
    const std::wstring minimumM = Between(text, L"\r\nMin\r\n<br>\r\nT402", L"</table>");
    const std::wstring maximumM = Between(text, L"\r\nMax\r\n<br>\r\nT402", L"</table>");
    const std::vector<double> minRow =
        CellNumbers(Between(minimumM, L"<td align=center>3.00</td>", L"</tr>"));
    const std::vector<double> maxRow =
        CellNumbers(Between(maximumM, L"<td align=center>3.00</td>", L"</tr>"));
    ExpectNumbers(minRow, {3.0, 0.0, 0.0, 45.0}, 0.006);
    ExpectNumbers(maxRow, {3.0, 0.0, 0.0, 60.75}, 0.006);
    EXPECT_EQ(Count(text, L"name=\"minmaxinternal\""), 1u);

    // Reaction envelopes: each group of three holds the state with the extreme of its own component.
    const std::wstring minimumR = Between(text, L"T110, Min:", L"</table>");
    const std::wstring maximumR = Between(text, L"T110, Max:", L"</table>");
    // The state of the smallest Z (the second group) and of the largest.
    EXPECT_NEAR(CellNumbers(Between(minimumR, L"<b>N02</b>", L"</tr>"))[4], 30.0, 0.006);
    EXPECT_NEAR(CellNumbers(Between(maximumR, L"<b>N02</b>", L"</tr>"))[4], 40.5, 0.006);

    // Element displacements at midspan of the minimum and the maximum envelope row.
    const double w = 5.0 * 10.0 * std::pow(6.0, 4) / (384.0 * 21000.0) * 1000.0;
    const std::wstring minimumD = Between(text, L"T131, T90: FE01 (SE R1; S235), Min: ", L"</table>");
    const std::wstring maximumD = Between(text, L"T131, T90: FE01 (SE R1; S235), Max: ", L"</table>");
    EXPECT_NEAR(CellNumbers(Between(minimumD, L"<td align=center>3.00</td>", L"</tr>"))[2], -1.35 * w, 0.006);
    EXPECT_NEAR(CellNumbers(Between(maximumD, L"<td align=center>3.00</td>", L"</tr>"))[2], -w, 0.006);
    EXPECT_EQ(Count(text, L"name=\"minmaxbeamdisp\""), 1u);

    // Over the load cases the partial factors are listed; gammaG with two blanks before its digits.
    Globals.Factors.LCEnvelopes = true;
    const std::wstring factors = Chapter([](Protocol& p) { p.WriteEnvelopeResponses(); });
    EXPECT_TRUE(
        Holds(factors, L"<p>T109 - T71\r\n: \u03C8<sub>0</sub> = 1 , \u03B3<sub>G</sub> =  1.350\r\n"));
    EXPECT_TRUE(Holds(factors, L", \u03B3<sub>S</sub> = \r\n 1.500"));
}

// Under a decimal-comma numeric locale (what a German, Serbian or Italian GUI sets) the combination's formula
// in its heading and the partial factors of the envelope chapter keep the decimal point of every other cell.
TEST_F(ResultChapterTest, FormulaAndPartialFactorsKeepThePointUnderADecimalCommaLocale) {
    BuildSimpleBeam(6.0, -10.0);
    AddCombination(L"LCB01", 1.35);
    ASSERT_TRUE(model.Analyse(true));
    model.Report.SetCombinationResponses(true);
    Globals.Factors.LCEnvelopes = true;
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const std::wstring heading = Chapter([](Protocol& p) { p.WriteCombinationResponses(); });
    const std::wstring factors = Chapter([](Protocol& p) { p.WriteEnvelopeResponses(); });
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(Holds(heading, L"T108 - LCB01 <sub>d</sub> = LC01 *  1.350</h4>")) << ToUtf8(heading);
    EXPECT_TRUE(Holds(factors, L"\u03B3<sub>G</sub> =  1.350\r\n")) << ToUtf8(factors);
    EXPECT_FALSE(std::regex_search(ToUtf8(heading + factors), std::regex(R"(\d,\d)")));
}

class SteelBeamTest : public ResultChapterTest {
protected:
    // IPE 300 in S235, simply supported over 6 m, 10 kN/m in LC01, the stability check asked for.
    VexaBeam* Build() {
        AddSupport(AddNode(L"A", 0.0, 0.0), -1.0, -1.0, 0.0);
        AddSupport(AddNode(L"B", 6.0, 0.0), 0.0, -1.0, 0.0);
        Material* steel = AddMaterial(L"S235", Material::TypeSteel, 235.0);
        steel->E = 2.1e8;
        steel->G = 8.1e7;
        steel->nue = 0.3;
        steel->fvk = 235.0 / std::sqrt(3.0);
        auto ipe = std::make_unique<SteelSectionI>();
        ipe->h = 0.300;
        ipe->b = 0.150;
        ipe->tw = 0.0071;
        ipe->tf = 0.0107;
        ipe->r = 0.015;
        AddSection(std::move(ipe), L"IPE", L"300");
        VexaBeam* beam = AddBeam(L"FE01", L"A", L"B", L"IPE", L"300", L"S235");
        beam->StabilityReport = true;
        AddUniformLoad(*beam, L"LC01", -10.0);
        return beam;
    }
};

// The published IPE 300 (Wpl,y 628.4 cm³, Av,z 25.68 cm², A 53.81 cm², Iz 603.8 cm⁴, It 20.12 cm⁴, Iw
// 125.9 dm⁶): M = 45 kNm against Mpl,Rd = Wpl fy = 147.7 kNm, V = 30 kN against Vpl,Rd = Av fy / sqrt 3 =
// 348.4 kN; lateral-torsional buckling with C1 = 1.132, C2 = 0.459 and the load on the top flange (zg =
// 15 cm), as the design tests work it out.
TEST_F(SteelBeamTest, UtilisationAndStabilityLinesAreTheHandCase) {
    Globals.EE = false;
    Globals.Eurocode = true;
    VexaBeam* beam = Build();
    ASSERT_TRUE(model.Analyse(true));
    const std::wstring text = Chapter([](Protocol& p) { p.WriteInternalForces(0); });
    Globals.EE = true;

    // Midspan row: M, M / M_yy,Rd; support row: V, V / V_pl,Rd.
    const double Mpl = 628.4e-6 * 235000.0, Vpl = 25.68e-4 * 235000.0 / std::sqrt(3.0);
    const std::vector<double> mid = CellNumbers(Between(text, L"<td align=center>3.00</td>", L"</tr>"));
    ASSERT_EQ(mid.size(), 16u);
    EXPECT_NEAR(mid[8], 45.0, 0.006);
    EXPECT_NEAR(mid[11], 45.0 / Mpl * 100.0, 0.3);
    const std::vector<double> start = CellNumbers(Between(text, L"<td align=center>0.00</td>", L"</tr>"));
    EXPECT_NEAR(std::fabs(start[5]), 30.0, 0.006);
    EXPECT_NEAR(std::fabs(start[6]), 30.0 / Vpl * 100.0, 0.1);
    // The design-parameter row: the resistances with fyd = fyk in a load-case row.
    EXPECT_NEAR(After(text, L"N<sub>pl.Rd</sub> = "), 53.81e-4 * 235000.0, 0.01 * 1264.5);
    EXPECT_NEAR(After(text, L"M<sub>pl.Rd</sub> = "), Mpl, 0.01 * Mpl);
    EXPECT_TRUE(Holds(text, L"<td colspan=16>&#160;\u03B3<sub>M</sub> = 1.00; k<sub>mod</sub> = 1.00; "
                            L"f<sub>yd</sub> = 235.00 MN/m<sup>2</sup>"));

    // Lateral-torsional buckling: Mcr = C1 pi² E Iz / L² (sqrt(Iw/Iz + L² G It / (pi² E Iz) + (C2 zg)²) - C2
    // zg), lambda_LT = sqrt(Wpl fy / Mcr), chi_LT on curve a, Mb,Rd = chi_LT Wpl fy.
    const double pi = std::numbers::pi, E = 2.1e8, G = 8.1e7, L = 6.0, Iz = 603.8e-8, It = 20.12e-8;
    const double Iw = 125.9e-9, C1 = 1.132, C2zg = 0.459 * 0.15;
    const double Mcr = C1 * pi * pi * E * Iz / (L * L) *
                       (std::sqrt(Iw / Iz + L * L * G * It / (pi * pi * E * Iz) + C2zg * C2zg) - C2zg);
    const double lambdaLT = std::sqrt(Mpl / Mcr);
    const double phi = 0.5 * (1.0 + 0.21 * (lambdaLT - 0.2) + lambdaLT * lambdaLT);
    const double chiLT = 1.0 / (phi + std::sqrt(phi * phi - lambdaLT * lambdaLT));
    const std::wstring lateral = Between(text, L"<b>T393:</b>", L"</tr>");
    EXPECT_NEAR(After(lateral, L"C<sub>1</sub>="), C1, 0.0006);
    EXPECT_NEAR(After(lateral, L"C<sub>2</sub>="), 0.459, 0.0006);
    EXPECT_NEAR(After(lateral, L"<sup>-2</sup>) = "), Mcr, 0.03 * Mcr);
    EXPECT_NEAR(After(lateral, L" \u03C7<sub>LT</sub>="), chiLT, 0.02);
    // M / Mb,Rd: the moment, the resistance and the ratio, which is the one the design stored.
    const std::vector<double> check =
        NumbersOf(Between(lateral, L"M<sub>yy.Sd</sub> / M<sub>b.Rd</sub> = ", L" &lt; 1.00 &#10003;"));
    ASSERT_EQ(check.size(), 4u);
    EXPECT_NEAR(check[0], 45.0, 0.006);
    EXPECT_NEAR(check[1], chiLT * Mpl, 0.03 * chiLT * Mpl);
    EXPECT_NEAR(check[2], 45.0 / (chiLT * Mpl), 0.03 * 45.0 / (chiLT * Mpl));
    EXPECT_NEAR(check[2], beam->DesignLateralBuckling[0][0], 0.0006);
    // No compression: no flexural buckling row.
    EXPECT_FALSE(Holds(text, L"<b>T392:</b>"));
}

// A combination with gammaM 1.1 and kmod 0.8: the stability check prints the design strength the design
// used, fyk kmod / gammaM = 170.91 N/mm², as the design-parameter row does, not fyk / (gammaM kmod).
TEST_F(SteelBeamTest, StabilityCheckPrintsTheStrengthTheDesignUsed) {
    Build();
    AddCombination(L"LCB01", 1.0, 1.1, 0.8);
    ASSERT_TRUE(model.Analyse(true));
    const int row = model.GetLoadCaseCount() + 2;
    const std::wstring text = Chapter([row](Protocol& p) { p.WriteInternalForces(row); });
    const double fyd = 235.0 * 0.8 / 1.1;
    EXPECT_NEAR(After(text, L"f<sub>yd</sub> = "), fyd, 0.006);
    const std::wstring lateral = Between(text, L"<b>T393:</b>", L"</tr>");
    const std::wstring strength = lateral.substr(lateral.find(L"M<sub>b.Rd</sub> = "));
    EXPECT_NEAR(After(strength.substr(strength.find(L"<sup>-6</sup>*")), L"<sup>-6</sup>*"), fyd, 0.006);
    EXPECT_FALSE(Holds(text, L"267.05")) << "fyk / (gammaM kmod)";
}

// Timber C24 column 100 x 100 mm, pinned, 3 m, 20 kN: lambda = L / (h / sqrt 12) = 103.92, lambda_rel =
// lambda / pi sqrt(fc,0,k / E0,05) = 1.762, kc = 0.289 and sigma_c / (kc fc,0,d) = 2 / (0.289 x 21).
TEST_F(ResultChapterTest, TimberColumnStabilityLineIsTheHandCase) {
    AddSupport(AddNode(L"A", 0.0, 0.0), -1.0, -1.0, 0.0);
    Node* top = AddNode(L"B", 0.0, -3.0);
    AddSupport(top, -1.0, 0.0, 0.0);
    Material* timber = AddMaterial(L"C24", Material::TypeTimber, 24.0);
    timber->E = 1.1e7;
    timber->G = 6.9e5;
    timber->fck = 21.0;
    timber->ftk = 14.5;
    timber->fvk = 4.0;
    timber->E005 = 7.4e6;
    timber->G005 = 4.6e5;
    timber->betaM = 0.2;
    auto square = std::make_unique<TimberSectionRect>();
    square->h = square->b = 0.1;
    AddSection(std::move(square), L"TS", L"01");
    VexaBeam* beam = AddBeam(L"FE01", L"A", L"B", L"TS", L"01", L"C24");
    beam->StabilityReport = true;
    NodeLoad load;
    load.LoadCaseName = L"LC01";
    load.Z = 20.0;
    top->AddNodeLoad(load);
    ASSERT_TRUE(model.Analyse(true));
    const std::wstring text = Chapter([](Protocol& p) { p.WriteInternalForces(0); });

    const double lambda = 3.0 / (0.1 / std::sqrt(12.0));
    const double rel = lambda / std::numbers::pi * std::sqrt(21.0 / 7400.0);
    const double k = 0.5 * (1.0 + 0.2 * (rel - 0.5) + rel * rel);
    const double kc = 1.0 / (k + std::sqrt(k * k - rel * rel));
    const std::wstring flexural = Between(text, L"<b>T392:</b>", L"</tr>");
    ASSERT_FALSE(flexural.empty());
    EXPECT_NEAR(After(flexural, L"cm="), lambda, 0.006);
    EXPECT_NEAR(After(flexural, L"<sub>y,rel</sub>="), rel, 0.0006);
    EXPECT_NEAR(After(flexural, L"<sub>y</sub>="), k, 0.0006);
    EXPECT_NEAR(After(flexural, L"<sub>c,y</sub>="), kc, 0.0006);
    // sigma_c,0,d / (kc fc,0,d): 2.000 / (0.289 * 21.000) = 0.330, the moment term below the threshold.
    const std::wstring line =
        Between(flexural, L"\u03C3<sub>c,0,d</sub>/(k<sub>c,y</sub> * f<sub>c,0,d</sub>) = ", L"&#10003;");
    EXPECT_NEAR(After(line, L" = "), 2.0, 0.0006);
    EXPECT_NEAR(After(line, L")="), 2.0 / (kc * 21.0), 0.0006);
    EXPECT_NEAR(After(line, L")="), beam->DesignBuckling[0][0], 0.0006);
    // No moment: no tipping row, the closing row all the same.
    EXPECT_FALSE(Holds(text, L"<b>T393:</b>"));
    EXPECT_EQ(Count(text, L">T397</td>"), 1u);
}

// Reinforced-concrete beam 300 x 500 mm (d = 45 cm) in C25/30 over 6 m under 20 kN/m: M = 90 kNm at
// midspan needs As = omega b d fcd / fyd = 4.87 cm² by the rectangular stress block; the envelope table
// gives As,max = 0.04 Ac = 60 cm² and the slenderness limits l / d = 13.33 and l² / d = 80.
TEST_F(ResultChapterTest, ConcreteBeamRequiredReinforcement) {
    if (!ReadConcreteTables())
        GTEST_SKIP() << "the shipped design tables are not available";
    Globals.Eurocode = true;
    AddSupport(AddNode(L"A", 0.0, 0.0), -1.0, -1.0, 0.0);
    AddSupport(AddNode(L"B", 6.0, 0.0), 0.0, -1.0, 0.0);
    Material* concrete = AddMaterial(L"C25/30", Material::TypeConcrete, 0.0);
    concrete->E = 3.1e7;
    concrete->nue = 0.2;
    auto rectangle = std::make_unique<ConcreteSectionRect>();
    rectangle->b = 0.3;
    rectangle->h = 0.5;
    rectangle->d1 = rectangle->d2 = 0.05;
    AddSection(std::move(rectangle), L"CS", L"01");
    VexaBeam* beam = AddBeam(L"FE01", L"A", L"B", L"CS", L"01", L"C25/30");
    AddUniformLoad(*beam, L"LC01", -20.0);
    ASSERT_TRUE(model.Analyse(true));

    const double fcd = 0.85 * 25.0 / 1.5, fyd = 500.0 / 1.15, d = 0.45;
    const double mu = 0.09 / (0.3 * d * d * fcd);
    const double hand = (1.0 - std::sqrt(1.0 - 2.0 * mu)) * 0.3 * d * fcd / fyd * 1e4;
    const std::wstring forces = Chapter([](Protocol& p) { p.WriteInternalForces(0); });
    const std::vector<double> mid = CellNumbers(Between(forces, L"<td align=center>3.00</td>", L"</tr>"));
    ASSERT_EQ(mid.size(), 15u);
    EXPECT_NEAR(mid[3], 90.0, 0.006);
    EXPECT_NEAR(mid[4], hand, 0.05 * hand);
    EXPECT_TRUE(Holds(forces, L">T403 (EC2)\r\n<br>\r\nT362\r\n</th>"));

    for (const bool minimum : {true, false}) {
        Globals.RC.MinAs = minimum;
        const std::wstring text = Chapter([](Protocol& p) { p.WriteReinforcementEnvelope(); });
        const std::vector<double> row = CellNumbers(Between(text, L"<td align=center>3.00</td>", L"</tr>"));
        ASSERT_EQ(row.size(), 6u);
        EXPECT_GE(row[1], mid[4] - 0.006);
        EXPECT_TRUE(Holds(text, L"T324: A<sub>sl,max</sub> = A<sub>c</sub>*0.04 = 60.00 cm<sup>2</sup>; "));
        EXPECT_TRUE(Holds(text, L"l<sub>i</sub> / d = 6.00 / 0.45 = 13.33 &lt; 35"));
        EXPECT_TRUE(Holds(text, L"; l<sub>i</sub><sup>2</sup> / d = 36.00 / 0.45 = 80.00 &lt; 150"));
        EXPECT_EQ(Count(text, L"T360; "), minimum ? 0u : 3u);
        EXPECT_EQ(Count(text, L"name=\"minmaxas\""), 1u);
    }
    Globals.RC.MinAs = true;
}

// The model column 300 x 300 mm, pinned, 4 m, 1000 kN (braced): the curvature 1/r = 2 eps_yd / (0.9 d)
// with eps_yd = 500 / 1.15 / 200000 and d = 25 cm is 0.0193 1/m, written as 0.000193 1/cm.
TEST_F(ResultChapterTest, ModelColumnTextGivesTheCurvaturePerCentimetre) {
    if (!ReadConcreteTables())
        GTEST_SKIP() << "the shipped design tables are not available";
    AddSupport(AddNode(L"A", 0.0, 0.0), -1.0, -1.0, 0.0);
    Node* top = AddNode(L"B", 0.0, -4.0);
    AddSupport(top, -1.0, 0.0, 0.0);
    Material* concrete = AddMaterial(L"C25/30", Material::TypeConcrete, 0.0);
    concrete->E = 3.1e7;
    concrete->nue = 0.2;
    auto column = std::make_unique<ConcreteSectionRect>();
    column->b = column->h = 0.3;
    column->d1 = column->d2 = 0.05;
    column->SetColumn(true);
    column->SetModelColumn(true);
    AddSection(std::move(column), L"CS", L"01");
    VexaBeam* beam = AddBeam(L"FE01", L"A", L"B", L"CS", L"01", L"C25/30");
    beam->StabilityReport = true;
    NodeLoad load;
    load.LoadCaseName = L"LC01";
    load.Z = 1000.0;
    top->AddNodeLoad(load);
    ASSERT_TRUE(model.Analyse(true));
    const std::wstring text = Chapter([](Protocol& p) { p.WriteInternalForces(0); });
    const double curvature = 2.0 * (500.0 / 1.15 / 200000.0) / (0.9 * 0.25);
    EXPECT_NEAR(After(text, L"(0.9*d) = "), curvature / 100.0, 5e-7);
    EXPECT_TRUE(Holds(text, L"(0.9*d) = 0.000193 1/cm"));
    // lambda = 400 cm / 8.66 cm = 46.19 > the limit: the second-order verdict; l0 = 4 m.
    EXPECT_TRUE(Holds(text, L"L<sub>0</sub> = \u03B2<sub>y</sub> * L = 1.00 * 4.00 = 4.00 m; "));
    EXPECT_NEAR(After(text, L" cm = "), 4.0 / (0.3 / std::sqrt(12.0)), 0.006);
    EXPECT_TRUE(Holds(text, L"<td align=left colspan=15>T349: "));
}

// Each table set has one target, also when the element that would carry it is left out: a truss member
// first in the list, or no element of the kind at all.
TEST_F(ResultChapterTest, EveryTableSetHasOneTarget) {
    if (!BuildDesignedFrame())
        GTEST_SKIP() << "the shipped design tables are not available, or the analysis failed";
    const int nLC = model.GetLoadCaseCount();
    const struct {
        const wchar_t* anchor;
        void (*write)(Protocol&, int);
        int row;
    } sets[] = {
        {L"internalLC01", [](Protocol& p, int r) { p.WriteInternalForces(r); }, 0},
        {L"internalLC01", [](Protocol& p, int r) { p.WriteInternalForcesAtSpecificPoints(r); }, 0},
        {L"lcombinternalLCB01", [](Protocol& p, int r) { p.WriteInternalForces(r); }, nLC + 2},
        {L"beamdispLC02", [](Protocol& p, int r) { p.WriteBeamDisplacements(r); }, 1},
        {L"beamdispLC02", [](Protocol& p, int r) { p.WriteBeamDisplacementsAtSpecificPoints(r); }, 1},
        {L"minmaxbeamdisp", [](Protocol& p, int r) { p.WriteBeamDisplacements(r); }, nLC},
        {L"minmaxinternal", [](Protocol& p, int) { p.WriteInternalForceEnvelope(true); }, 0},
        {L"minmaxstress", [](Protocol& p, int) { p.WriteStressEnvelope(); }, 0},
        {L"minmaxas", [](Protocol& p, int) { p.WriteReinforcementEnvelope(); }, 0},
        {L"reactionsLC01",
         [](Protocol& p, int r) {
             p.WriteReactions(r);
             p.WriteFoundations(r);
         },
         0},
    };
    for (const bool firstIsTruss : {false, true}) {
        model.GetBeam(0)->Truss = firstIsTruss;
        for (const bool elasticElastic : {true, false}) {
            Globals.EE = elasticElastic;
            for (const auto& set : sets) {
                const std::wstring text = Chapter([&](Protocol& p) { set.write(p, set.row); });
                EXPECT_EQ(Count(text, L"name=\"" + std::wstring(set.anchor) + L"\""), 1u)
                    << ToUtf8(set.anchor) << " truss first " << firstIsTruss << " EE " << elasticElastic;
                EXPECT_EQ(Count(text, L"<a name="), 1u) << ToUtf8(set.anchor);
            }
        }
    }
    Globals.EE = true;
    // The maximum envelope row and pass have no target.
    EXPECT_EQ(Count(Chapter([&](Protocol& p) { p.WriteBeamDisplacements(nLC + 1); }), L"<a name="), 0u);
    EXPECT_EQ(Count(Chapter([](Protocol& p) { p.WriteInternalForceEnvelope(false); }), L"<a name="), 0u);
    // Without elements of a kind the target stands alone.
    model.GetBeam(3)->SetSection(L"IPE", L"300");
    model.GetBeam(5)->SetSection(L"IPE", L"300");
    const std::wstring none = Chapter([](Protocol& p) { p.WriteReinforcementEnvelope(); });
    EXPECT_EQ(none, L"\r\n<a name=\"minmaxas\"></a>\r\n");
}
} // namespace
