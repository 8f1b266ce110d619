// The moment-distribution, load-position and equivalent-moment factors of the stability check, the tension
// rule of lateral-torsional buckling, timber buckling with tipping under both codes, a zero shear resistance
// in the plastic check, and the names under which the drawing and the report read the design tables. Expected
// values from the Eurocode / DIN tables and formulas, evaluated here.
#include <gtest/gtest.h>

#include <initializer_list>
#include <numbers>

#include "DesignTestSupport.h"

namespace {
using std::numbers::pi;
// IPE 300 (EN 10365): A 53.81 cm², Wel,y 557.1 cm³.
constexpr double kA = 53.81e-4, kWel = 557.1e-6;

// A simply supported IPE 300 of span 6 m, or a cantilever fixed at A, with a uniform load q or a point load P
// at midspan in load case LC01, analysed to first order.
struct LoadedBeam : DesignFrame {
    enum Kind { Uniform, Point, Cantilever };
    LoadedBeam(Kind kind, bool eurocode) : DesignFrame(MakeS235(), MakeIpe300()) {
        Globals.Eurocode = eurocode;
        if (kind == Cantilever) {
            Node(L"A", 0, 0, -1, -1, -1);
            Node(L"B", 6.0, 0);
            Beam(L"A", L"B");
        } else {
            SimpleBeam(6.0);
        }
        beam->StabilityReport = true;
        LoadCase(L"LC01");
        if (kind == Point) {
            auto load = std::make_unique<PointLoad>();
            load->BeamName = beam->Name;
            load->LoadCaseName = L"LC01";
            load->dist = 3.0;
            load->Z = 20.0;
            beam->AddPointLoad(std::move(load));
        } else {
            UniformLoad(L"LC01", -10.0);
        }
        EXPECT_TRUE(model.Analyse(true));
    }
};
} // namespace

TEST(MomentFactors, ByLoadAndSupportAndCode) {
    // C1, C2 of a simply supported beam without end moments (ENV 1993-1-1 Annex F, table F.1.2: uniform load
    // 1.132 / 0.459, point load at midspan 1.365 / 0.553, the point-load C1 taken as 1.0 by the program; DIN
    // 18800-2: 1.12 for a uniform load, C2 = 0.5 for a load on the top flange). betaM of DIN 18800-2 table 11
    // with psi = 1 (no end moments) and MQ = dM: 1.8 - 0.7 + (0.7 - 0.5) = 1.3 uniform, 1.1 + 0.3 = 1.4
    // point. A cantilever (one end supported) always has C1 = 1.
    struct Case {
        LoadedBeam::Kind kind;
        bool eurocode;
        double C1, C2, betaM;
    } cases[] = {
        {LoadedBeam::Uniform, true, 1.132, 0.459, 1.3},
        {LoadedBeam::Uniform, false, 1.12, 0.5, 1.3},
        {LoadedBeam::Point, true, 1.0, 0.553, 1.4},
        {LoadedBeam::Point, false, 1.0, 0.5, 1.4},
    };
    for (const Case& c : cases) {
        LoadedBeam b(c.kind, c.eurocode);
        const double span = c.kind == LoadedBeam::Point ? 20.0 * 6.0 / 4.0 : 10.0 * 36.0 / 8.0; // PL/4, qL²/8
        EXPECT_NEAR(std::fabs(b.beam->GetMidspanMoment(0)), span, 1e-6) << c.kind;
        EXPECT_NEAR(b.beam->GetC1(0, true), c.C1, 1e-12) << c.kind << c.eurocode;
        EXPECT_NEAR(b.beam->GetC2(0), c.C2, 1e-12) << c.kind << c.eurocode;
        EXPECT_NEAR(b.beam->GetBetaM(0, true), c.betaM, 1e-9) << c.kind << c.eurocode;
    }
    LoadedBeam cantilever(LoadedBeam::Cantilever, true);
    EXPECT_EQ(cantilever.beam->GetC1(0, true), 1.0);
    // The envelope rows carry no loads of their own.
    EXPECT_FALSE(cantilever.beam->HasDistributedLoadInRow(1));
    EXPECT_TRUE(cantilever.beam->HasDistributedLoadInRow(0));
    EXPECT_FALSE(cantilever.beam->HasPointLoadInRow(0));
}

TEST(SteelStability, TensionReducesTheLateralTorsionalValue) {
    // Same bending in LC01 (no axial force) and LC02 (tension T): the lateral value is Wel (t2 - t1) / MbRd
    // with t2 = M / Wel and t1 = 0.8 T / A, so LC02 / LC01 = (t2 - t1) / t2; a large tension leaves it 0.
    for (const double T : {100.0, 900.0}) {
        DesignFrame f(MakeS235(), MakeIpe300());
        f.SimpleBeam(6.0);
        f.beam->StabilityReport = true;
        f.LoadCase(L"LC01");
        f.LoadCase(L"LC02");
        f.UniformLoad(L"LC01", -10.0);
        f.UniformLoad(L"LC02", -10.0);
        f.NodeLoad(L"B", L"LC02", T, 0, 0);
        ASSERT_TRUE(f.model.Analyse(true));
        ASSERT_NEAR(f.beam->ResultN[1][0], T, 1e-6);
        const double t2 = 45.0 * 0.001 / kWel, t1 = 0.8 * T * 0.001 / kA;
        const double bending = f.beam->DesignLateralBuckling[0][0];
        ASSERT_GT(bending, 0.0);
        const double expected = t2 - t1 > 1e-9 ? bending * (t2 - t1) / t2 : 0.0;
        EXPECT_TRUE(Near(f.beam->DesignLateralBuckling[1][0], expected, 0.01))
            << T << ": " << f.beam->DesignLateralBuckling[1][0] << " vs " << expected;
        EXPECT_EQ(f.beam->DesignBuckling[1][0], 0.0); // no compression
    }
}

TEST(TimberStability, TippingDividesTheBendingTermInDinOnly) {
    // C24 beam-column 100 x 300 mm, span 6 m, q = 3 kN/m (M = 13.5 kNm) and N = -20 kN; row 0 (r = 1).
    const double b = 0.1, h = 0.3, L = 6.0, M = 13.5, N = 20.0;
    const double fm = 24.0, fc = 21.0, E005 = 7400.0, G005 = 460.0, betaC = 0.2;
    for (const bool eurocode : {true, false}) {
        DesignFrame f(MakeC24(), MakeTimberRect(h, b));
        Globals.Eurocode = eurocode;
        f.SimpleBeam(L);
        f.beam->StabilityReport = true;
        f.LoadCase(L"LC01");
        f.UniformLoad(L"LC01", -3.0);
        f.NodeLoad(L"B", L"LC01", -N, 0, 0);
        ASSERT_TRUE(f.model.Analyse(true));
        // EN 1995-1-1 6.3.2 and 6.3.3 with the section's torsion constant.
        auto kc = [&](double i) {
            const double rel = L / i / pi * std::sqrt(fc / E005);
            const double k = 0.5 * (1.0 + betaC * (rel - 0.5) + rel * rel);
            return std::min(1.0, 1.0 / (k + std::sqrt(k * k - rel * rel)));
        };
        const double kcy = kc(h / std::sqrt(12.0)), kcz = kc(b / std::sqrt(12.0));
        const double It = f.section->GetIt(), Iz = h * b * b * b / 12.0, Wy = b * h * h / 6.0;
        const double sigmaCrit = pi * std::sqrt(Iz * It) / Wy * E005 / L * std::sqrt(G005 / E005);
        const double lm = std::sqrt(fm / sigmaCrit);
        const double kcrit = lm <= 0.75 ? 1.0 : lm <= 1.4 ? 1.56 - 0.75 * lm : 1.0 / (lm * lm);
        ASSERT_LT(kcrit, 1.0);
        const double sc = N * 0.001 / (b * h), sm = M * 0.001 / Wy;
        const double bendingTerm = eurocode ? sm / fm : sm / fm / kcrit;
        const double flexural = std::max(sc / fc / kcy + bendingTerm, sc / fc / kcz);
        EXPECT_TRUE(Near(f.beam->DesignBuckling[0][0], flexural, 1e-6))
            << eurocode << ": " << f.beam->DesignBuckling[0][0] << " vs " << flexural;
        EXPECT_TRUE(Near(f.beam->DesignLateralBuckling[0][0], sm / kcrit / fm, 1e-6));
    }
}

TEST(SteelDesign, ZeroShearResistanceFailsWithFiniteValues) {
    // A combination with kmod = 0 leaves no design strength: Vpl,Rd = 0, the plastic check fails everywhere a
    // shear force acts, and no table holds an infinite or undefined value.
    DesignFrame f(MakeS235(), MakeIpe300());
    Globals.EE = false;
    f.SimpleBeam(6.0);
    f.LoadCase(L"LC01");
    f.UniformLoad(L"LC01", -10.0);
    f.Combination(L"LCB01", L"LC01", 1.0)->kmod = 0.0;
    ASSERT_TRUE(f.model.Analyse(true));
    const int row = 3; // LC01, Min, Max, LCB01
    ASSERT_GT(std::fabs(f.beam->ResultV[row][0]), 1.0);
    EXPECT_EQ(f.beam->DesignCheck[row][0], 0.0);
    for (const Matrix* m :
         {&f.beam->DesignRho, &f.beam->DesignMplV, &f.beam->DesignNplV, &f.beam->DesignMRd, &f.beam->DesignN,
          &f.beam->DesignA, &f.beam->DesignRatioNM1, &f.beam->DesignRatioNM2, &f.beam->DesignRatioTau,
          &f.beam->DesignSigmaV, &f.beam->DesignUtilisation})
        for (int j = 0; j < m->cols; ++j)
            EXPECT_TRUE(std::isfinite((*m)[row][j])) << j;
}

TEST(DesignNames, ReportNamesShareTheTablesAlsoInACopy) {
    DesignFrame f(MakeS235(), MakeIpe300());
    f.SimpleBeam(6.0);
    VexaBeam copy(*f.beam);
    VexaBeam assigned;
    assigned = *f.beam;
    for (VexaBeam* e : {f.beam, &copy, &assigned}) {
        EXPECT_EQ(&e->DesignSigmaMTop, &e->DesignSigmaM1);
        EXPECT_EQ(&e->DesignSigmaMBottom, &e->DesignSigmaM2);
        EXPECT_EQ(&e->DesignSigmaTop, &e->DesignSigmaNM1);
        EXPECT_EQ(&e->DesignSigmaNMBottom, &e->DesignSigmaNM2);
        EXPECT_EQ(&e->DesignRatioTop, &e->DesignRatioNM1);
        EXPECT_EQ(&e->DesignSigmaNMBottomRatio, &e->DesignRatioNM2);
        EXPECT_EQ(&e->DesignTauRatio, &e->DesignRatioTau);
        EXPECT_EQ(&e->DesignEquivalentTop, &e->DesignSigmaV);
        EXPECT_EQ(&e->DesignSigmaEqBottom, &e->DesignUtilisation);
        EXPECT_EQ(&e->DesignAslBottom, &e->DesignAs1);
        EXPECT_EQ(&e->DesignAsTop, &e->DesignAs2);
        EXPECT_EQ(&e->DesignAlTop, &e->DesignAl2);
        EXPECT_EQ(&e->DesignCompressionZone, &e->DesignX);
        EXPECT_EQ(&e->DesignEccentricity, &e->DesignColumnEccentricity);
        EXPECT_EQ(&e->DesignK1, &e->DesignColumnK1);
        EXPECT_EQ(&e->DesignCurvature, &e->DesignColumnCurvature);
    }
}
