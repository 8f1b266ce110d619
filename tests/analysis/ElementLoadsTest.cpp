// Element loads, special members, imperfections and the combination material factor in the analysis.
#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"

#include <numbers>

namespace {
using std::numbers::pi;
constexpr double L = 4.0;
constexpr double EI = kE * kI;
constexpr double EA = kE * kA;

// A simply supported single element from A (pin) to B (roller).
struct SimpleBeam : TestFrame {
    VexaBeam* beam;
    SimpleBeam() {
        AddNode(L"A", 0, 0);
        AddNode(L"B", L, 0);
        Hold(L"A", -1, -1, 0);
        Hold(L"B", 0, -1, 0);
        beam = AddBeam(L"FE01", L"A", L"B");
        AddLoadCase(L"LC01");
    }
    // The place nearest to x along the element.
    int PlaceAt(double x) const {
        int best = 0;
        for (int j = 0; j < beam->Places.cols; ++j)
            if (std::fabs(beam->Places[0][j] - x) < std::fabs(beam->Places[0][best] - x))
                best = j;
        return best;
    }
};
} // namespace

// Trapezoidal load q1 .. q2: reactions L(2q1 + q2)/6 and L(q1 + 2q2)/6.
TEST(ElementLoads, TrapezoidalLoadReactions) {
    SimpleBeam s;
    const double q1 = -6.0, q2 = -12.0;
    s.AddUniformLoad(s.beam, L"LC01", q1, q2);
    ASSERT_TRUE(s.model.Analyse(false));
    EXPECT_TRUE(Near(s.Reaction(L"A", 0, 1), -L * (2 * q1 + q2) / 6));
    EXPECT_TRUE(Near(s.Reaction(L"B", 0, 1), -L * (q1 + 2 * q2) / 6));
    EXPECT_NEAR(s.beam->ResultM[0][0], 0.0, 1e-9);
}

// Point load P at a: reactions P b / L and P a / L, moment P a b / L under the load.
TEST(ElementLoads, PointLoadOnSimpleBeam) {
    SimpleBeam s;
    const double P = -9.0, a = 1.0, b = L - a;
    s.AddPointLoad(s.beam, L"LC01", a, 0.0, P);
    ASSERT_TRUE(s.model.Analyse(false));
    EXPECT_TRUE(Near(s.Reaction(L"A", 0, 1), -P * b / L));
    EXPECT_TRUE(Near(s.Reaction(L"B", 0, 1), -P * a / L));
    EXPECT_TRUE(Near(s.beam->ResultM[0][s.PlaceAt(a)], -P * a * b / L)) << s.beam->ResultM[0][s.PlaceAt(a)];
    // The shear jumps by P at the load: left of it -P b / L, right of it P a / L.
    EXPECT_TRUE(Near(s.beam->ResultV[0][0], -P * b / L));
    EXPECT_TRUE(Near(s.beam->ResultV[0][s.beam->ResultV.cols - 1], P * a / L));
}

// Self-weight belongs to the first load case only: a cantilever deflects by qL⁴/8EI with q = -A rho g (g
// taken as 10 m/s²: 0.01 kN per kg).
TEST(ElementLoads, SelfWeightInFirstLoadCaseOnly) {
    TestFrame f;
    f.model.AutoSelfWeight = true;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    f.Hold(L"A", -1, -1, -1);
    f.AddBeam(L"FE01", L"A", L"B");
    f.AddLoadCase(L"LC01");
    f.AddLoadCase(L"LC02");
    f.AddCombination(L"LCB01")->Add(L"LC01", 1.35);
    ASSERT_TRUE(f.model.Analyse(false));
    const double q = -kA * 7850.0 * 0.01;
    EXPECT_TRUE(Near(f.Disp(L"B", 0, 1), q * L * L * L * L / (8 * EI)));
    EXPECT_DOUBLE_EQ(f.Disp(L"B", 1, 1), 0.0);
    EXPECT_TRUE(Near(f.Disp(L"B", 4, 1), 1.35 * q * L * L * L * L / (8 * EI)));
    EXPECT_TRUE(Near(f.model.SumLoadsZ(0), q * L));
    EXPECT_TRUE(Near(f.model.SumLoadsZ(4), 1.35 * q * L));
}

// A combination with gammaM / kmod = 1.1 analyses with E / 1.1: the cantilever deflects 1.1 times more.
TEST(ElementLoads, CombinationMaterialFactor) {
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    f.Hold(L"A", -1, -1, -1);
    f.AddBeam(L"FE01", L"A", L"B");
    f.AddLoadCase(L"LC01");
    f.AddNodeLoad(L"B", L"LC01", 0, -10, 0);
    LoadCombination* c = f.AddCombination(L"LCB01");
    c->Add(L"LC01", 1.0);
    c->gammaM = 1.1;
    ASSERT_TRUE(f.model.Analyse(false));
    EXPECT_TRUE(Near(f.Disp(L"B", 3, 1), 1.1 * f.Disp(L"B", 0, 1)));
    EXPECT_TRUE(Near(f.Disp(L"B", 0, 1), -10 * L * L * L / (3 * EI)));
}

// Two bars in line, A - B - C, both ends held, B free along the axis, load P at B along +x. Tension-only
// bars: from the second pass on the compressed bar B-C carries nothing, so B moves P L / EA; with ordinary
// trusses both carry, P L / 2EA.
TEST(SpecialMembers, TensionOnlyBarDropsOut) {
    const double P = 100.0;
    for (const bool tensionOnly : {false, true}) {
        TestFrame f;
        f.model.NumIt = 3;
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"B", L, 0);
        f.AddNode(L"C", 2 * L, 0);
        f.Hold(L"A", -1, -1, -1);
        f.Hold(L"B", 0, -1, 0);
        f.Hold(L"C", -1, -1, -1);
        VexaBeam* ab = f.AddBeam(L"FE01", L"A", L"B");
        VexaBeam* bc = f.AddBeam(L"FE02", L"B", L"C");
        for (VexaBeam* bar : {ab, bc}) {
            bar->SetTruss(true);
            bar->SetTensionOnly(tensionOnly);
        }
        f.AddLoadCase(L"LC01");
        f.AddNodeLoad(L"B", L"LC01", P, 0, 0);
        ASSERT_TRUE(f.model.Analyse(false)) << tensionOnly;
        const double u = tensionOnly ? P * L / EA : P * L / (2 * EA);
        EXPECT_TRUE(Near(f.Disp(L"B", 0, 0), u)) << tensionOnly << " " << f.Disp(L"B", 0, 0);
        EXPECT_TRUE(Near(ab->ResultN[0][0], tensionOnly ? P : P / 2));
        EXPECT_TRUE(Near(bc->ResultN[0][0], tensionOnly ? 0.0 : -P / 2));
        EXPECT_NEAR(f.model.SumLoadsX(0) + f.model.SumReactionsX(0), 0.0, 1e-9);
    }
}

// A truss member keeps only its axial stiffness.
TEST(SpecialMembers, TrussStiffnessIsAxialOnly) {
    SimpleBeam s;
    s.beam->SetTruss(true);
    s.beam->ComputeGlobalStiffness(0);
    const Matrix& k = s.beam->LocalStiffness;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const bool axial = (i == 0 || i == 3) && (j == 0 || j == 3);
            EXPECT_NEAR(k[i][j], axial ? (i == j ? EA / L : -EA / L) : 0.0, 1e-6 * EA / L) << i << j;
        }
}

// A pinned column with a parabolic bow of rise e under compression P: the bow acts as the uniform load
// q = 8 e P / L², so the extra deflection at mid-height is that of a beam-column under q,
// 5qL⁴/384EI x 12 (2 sec u - 2 - u²) / (5 u⁴), u = L/2 sqrt(P/EI); first order adds nothing.
TEST(Imperfections, BowOfPinnedColumn) {
    const double e = 0.01;
    const double P = 0.5 * pi * pi * EI / (L * L);
    for (const int numIt : {1, 4}) {
        TestFrame f;
        f.model.NumIt = numIt;
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"T", 0, L);
        f.Hold(L"A", -1, -1, 0);
        f.Hold(L"T", -1, 0, 0);
        VexaBeam* column = f.AddBeam(L"FE01", L"A", L"T");
        f.AddLoadCase(L"LC01");
        f.AddNodeLoad(L"T", L"LC01", 0, -P, 0);
        auto bow = std::make_unique<Imperfection>();
        bow->BeamName = column->Name;
        bow->LoadCaseName = L"LC01";
        bow->Eccentricity = e;
        column->AddImperfection(std::move(bow));
        ASSERT_TRUE(f.model.Analyse(false));
        int mid = 0;
        for (int j = 0; j < column->Places.cols; ++j)
            if (std::fabs(column->Places[0][j] - L / 2) < 1e-9)
                mid = j;
        ASSERT_GT(mid, 0);
        const double u = L / 2 * std::sqrt(P / EI), q = 8 * e * P / (L * L);
        const double exact =
            5 * q * L * L * L * L / (384 * EI) * 12 * (2 / std::cos(u) - 2 - u * u) / (5 * u * u * u * u);
        if (numIt == 1) {
            EXPECT_NEAR(column->ResultW[0][mid], 0.0, 1e-12);
        } else {
            EXPECT_TRUE(Near(std::fabs(column->ResultW[0][mid]), exact))
                << column->ResultW[0][mid] << " vs " << exact;
        }
    }
}
