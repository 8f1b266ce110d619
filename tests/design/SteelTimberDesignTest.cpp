// Cross-section design of steel and timber members: stresses, elastic and plastic ratios, the shear
// interaction and the check flag, against hand calculations with published section values.
#include <gtest/gtest.h>

#include "DesignTestSupport.h"

namespace {
// IPE 300 (EN 10365 tables): Wel,y 557.1 cm³, Wpl,y 628.4 cm³, Avz 25.68 cm².
constexpr double kWel = 557.1e-6, kWpl = 628.4e-6, kAvz = 25.68e-4;
const double kFv = 235.0 / std::sqrt(3.0);

// A simply supported IPE 300 of span 6 m under q: M = qL²/8 at midspan, V = qL/2 at the supports.
struct IpeBeam : DesignFrame {
    explicit IpeBeam(double q, bool elastic) : DesignFrame(MakeS235(), MakeIpe300()) {
        Globals.EE = elastic;
        SimpleBeam(6.0);
        LoadCase(L"LC01");
        UniformLoad(L"LC01", q);
        EXPECT_TRUE(model.Analyse(true));
    }
};
} // namespace

TEST(SteelDesign, ElasticAndPlasticRatiosOfIpe300) {
    // q = 10 kN/m: M = 45 kNm, V = 30 kN; row 0 is a load case (gammaM = kmod = 1).
    const double M = 45.0, V = 30.0;
    for (const bool elastic : {true, false}) {
        IpeBeam b(-10.0, elastic);
        const int mid = b.Mid();
        ASSERT_NEAR(std::fabs(b.beam->ResultM[0][mid]), M, 1e-6);
        const double sigma = M / kWel / 1000.0; // 80.78 N/mm²
        EXPECT_TRUE(Near(std::fabs(b.beam->DesignSigmaM2[0][mid]), sigma, 0.01))
            << b.beam->DesignSigmaM2[0][mid];
        EXPECT_NEAR(b.beam->DesignSigmaM1[0][mid], -b.beam->DesignSigmaM2[0][mid], 1e-9);
        // Elastic: the largest shear stress V S / (I tw) with S = Wpl / 2 and Iy = 8356 cm⁴ (15.9 N/mm²);
        // plastic: V / Vpl,Rd with Vpl,Rd = Avz fy / sqrt(3).
        const double tauRatio = elastic ? V * (kWpl / 2.0) / (8356e-8 * 0.0071) / 1000.0 / kFv * 100.0
                                        : V / (kAvz * kFv * 1000.0) * 100.0;
        EXPECT_TRUE(Near(std::fabs(b.beam->DesignRatioTau[0][0]), tauRatio, 0.01))
            << b.beam->DesignRatioTau[0][0];
        if (elastic) {
            // sigma / fy x 100 = 34.4 %.
            EXPECT_TRUE(Near(std::fabs(b.beam->DesignRatioNM2[0][mid]), sigma / 235.0 * 100.0, 0.01));
            EXPECT_NEAR(b.beam->DesignUtilisation[0][mid], std::fabs(b.beam->DesignSigmaNM2[0][mid]), 1e-9);
        } else {
            // M / (Wpl fy) x 100 = 30.5 %; the utilisation is M / Mel = 34.4 %.
            EXPECT_TRUE(Near(std::fabs(b.beam->DesignRatioNM1[0][mid]), M / (kWpl * 235e3) * 100.0, 0.01))
                << b.beam->DesignRatioNM1[0][mid];
            EXPECT_TRUE(Near(std::fabs(b.beam->DesignUtilisation[0][mid]), M / (kWel * 235e3) * 100.0, 0.01));
            EXPECT_EQ(b.beam->DesignClass[0][mid], 1.0); // IPE 300 in S235 bending: class 1
        }
        EXPECT_EQ(b.beam->DesignCheck[0][mid], 1.0);
    }
}

TEST(SteelDesign, OverloadedBeamFailsBothChecks) {
    // q = 40 kN/m: M = 180 kNm > Mpl = 147.7 kNm > Mel = 130.9 kNm.
    for (const bool elastic : {true, false}) {
        IpeBeam b(-40.0, elastic);
        EXPECT_EQ(b.beam->DesignCheck[0][b.Mid()], 0.0) << elastic;
        EXPECT_EQ(b.beam->DesignCheck[0][0], 1.0) << elastic; // M = 0 and V = 120 kN < Vpl at the support
    }
}

// Shear interaction by the plastic rules at one place, the forces set directly: rho = (2 V / Vpl - 1)².
TEST(SteelDesign, ShearReductionOfThePlasticCheck) {
    IpeBeam b(-10.0, false);
    VexaBeam& e = *b.beam;
    const double Vpl = e.GetSection()->GetVplz(kFv * 1000.0);
    ASSERT_TRUE(Near(Vpl, kAvz * kFv * 1000.0, 0.01)); // 348 kN
    struct Case {
        double V, rho, check;
    } cases[] = {
        {0.5 * Vpl, 0.0, 1.0},   // exactly Vpl / 2: no reduction
        {0.75 * Vpl, 0.25, 1.0}, // (1.5 - 1)² = 0.25
        {-1.1 * Vpl, 1.44, 0.0}, // beyond Vpl, negative as well
    };
    for (const Case& c : cases) {
        for (int j = 0; j < e.ResultN.cols; ++j)
            e.ResultN[0][j] = e.ResultM[0][j] = 0.0, e.ResultV[0][j] = c.V;
        e.ComputeSteelTimberDesign();
        EXPECT_NEAR(e.DesignRho[0][0], c.rho, 1e-9) << c.V;
        EXPECT_EQ(e.DesignCheck[0][0], c.check) << c.V;
    }
}

// Timber C24 rectangle 100 x 200 mm, row 0 (r = 1): compression alone and with bending.
TEST(TimberDesign, CompressionAndBendingRatios) {
    DesignFrame f(MakeC24(), MakeTimberRect(0.2, 0.1));
    f.SimpleBeam(3.0);
    f.LoadCase(L"LC01");
    f.UniformLoad(L"LC01", -1.0);
    ASSERT_TRUE(f.model.Analyse(true));
    VexaBeam& e = *f.beam;
    // N = -50 kN: sigma_N = -2.5 N/mm², ratio -sigma_N / fc = 11.9 % on both edges.
    for (int j = 0; j < e.ResultN.cols; ++j)
        e.ResultN[0][j] = -50.0, e.ResultM[0][j] = 0.0, e.ResultV[0][j] = 0.0;
    e.ComputeSteelTimberDesign();
    EXPECT_NEAR(e.DesignRatioNM1[0][0], 2.5 / 21.0 * 100.0, 1e-6);
    EXPECT_NEAR(e.DesignRatioNM2[0][0], 2.5 / 21.0 * 100.0, 1e-6);
    // With M = 2 kNm: sigma_m = M / (b h² / 6) = 3 N/mm²; ratio = sigma_m / fm - (sigma_N / fc)² per edge.
    for (int j = 0; j < e.ResultN.cols; ++j)
        e.ResultM[0][j] = 2.0;
    e.ComputeSteelTimberDesign();
    const double c2 = (2.5 / 21.0) * (2.5 / 21.0) * 100.0;
    const double m1 = e.DesignSigmaM1[0][0], m2 = e.DesignSigmaM2[0][0];
    EXPECT_NEAR(std::fabs(m1), 3.0, 1e-6);
    EXPECT_NEAR(e.DesignRatioNM1[0][0], m1 / 24.0 * 100.0 - c2, 1e-6);
    EXPECT_NEAR(e.DesignRatioNM2[0][0], m2 / 24.0 * 100.0 - c2, 1e-6);
    EXPECT_EQ(e.DesignCheck[0][0], 1.0);
}

// The timber design strengths follow fd = fk kmod / gammaM of the combination.
TEST(TimberDesign, CombinationStrengthsUseKmodOverGammaM) {
    DesignFrame f(MakeC24(), MakeTimberRect(0.2, 0.1));
    f.SimpleBeam(3.0);
    f.LoadCase(L"LC01");
    f.UniformLoad(L"LC01", -4.0);
    LoadCombination* c = f.Combination(L"LCB01", L"LC01", 1.0);
    c->gammaM = 1.3;
    c->kmod = 0.8;
    ASSERT_TRUE(f.model.Analyse(true));
    VexaBeam& e = *f.beam;
    const int row = f.model.GetLoadCaseCount() + 2, mid = f.Mid();
    // M = 4 x 9 / 8 = 4.5 kNm, sigma_m = 6.75 N/mm², fmd = 24 x 0.8 / 1.3 = 14.77 N/mm²: 45.7 %.
    EXPECT_TRUE(Near(std::fabs(e.DesignRatioNM2[row][mid]), 6.75 / (24.0 * 0.8 / 1.3) * 100.0, 1e-6))
        << e.DesignRatioNM2[row][mid];
}

// An element whose material cannot be found is never shown as passing.
TEST(SteelDesign, MissingMaterialFailsTheCheck) {
    IpeBeam b(-10.0, true);
    b.beam->MaterialName = L"missing";
    b.beam->ComputeSteelTimberDesign();
    for (int i = 0; i < b.beam->DesignCheck.rows; ++i)
        for (int j = 0; j < b.beam->DesignCheck.cols; ++j)
            EXPECT_EQ(b.beam->DesignCheck[i][j], 0.0);
}

// A timber truss member is judged by its axial stress ratio also with the plastic steel design selected.
TEST(TimberDesign, TrussMemberFlagFollowsItsRatio) {
    DesignFrame f(MakeC24(), MakeTimberRect(0.1, 0.1));
    Globals.EE = false;
    f.Node(L"A", 0, 0, -1, -1, -1);
    f.Node(L"B", 3, 0, 0, -1, -1);
    f.Beam(L"A", L"B")->SetTruss(true);
    f.LoadCase(L"LC01");
    // N = 200 kN tension: sigma = 20 N/mm² > ft,0,k = 14.5 N/mm² (138 %); 100 kN: 69 %.
    for (const auto& [N, check] : {std::pair{200.0, 0.0}, std::pair{100.0, 1.0}}) {
        f.model.FindNode(L"B")->NodeLoads.clear();
        f.NodeLoad(L"B", L"LC01", N, 0, 0);
        ASSERT_TRUE(f.model.Analyse(true));
        ASSERT_NEAR(f.beam->ResultN[0][0], N, 1e-6);
        EXPECT_NEAR(f.beam->DesignRatioNM2[0][0], N / 0.01 / 1000.0 / 14.5 * 100.0, 1e-6);
        EXPECT_EQ(f.beam->DesignCheck[0][0], check) << N;
        EXPECT_EQ(f.beam->DesignCheck[0][1], check) << N;
    }
}

// A steel truss member checked plastically: only the axial stress ratio is stored, the flag is that of the
// plastic check (|N| <= Npl,Rd = A fy), and the elongation N L / (E A) replaces ResultU. IPE 300: A 53.81
// cm².
TEST(SteelDesign, PlasticTrussMemberKeepsThePlasticFlag) {
    const double A = 53.81e-4, L = 6.0;
    DesignFrame f(MakeS235(), MakeIpe300());
    Globals.EE = false;
    f.Node(L"A", 0, 0, -1, -1, -1);
    f.Node(L"B", L, 0, 0, -1, -1);
    f.Beam(L"A", L"B")->SetTruss(true);
    f.LoadCase(L"LC01");
    // 500 kN: sigma = 92.9 N/mm² (39.5 %); 1500 kN > Npl = 1264.5 kN: 118.6 % and the plastic check fails.
    for (const auto& [N, check] : {std::pair{500.0, 1.0}, std::pair{1500.0, 0.0}}) {
        f.model.FindNode(L"B")->NodeLoads.clear();
        f.NodeLoad(L"B", L"LC01", N, 0, 0);
        ASSERT_TRUE(f.model.Analyse(true));
        ASSERT_NEAR(f.beam->ResultN[0][0], N, 1e-6);
        const double ratio = N / A * 0.001 / 235.0 * 100.0;
        for (int j = 0; j < 2; ++j) {
            EXPECT_TRUE(Near(f.beam->DesignRatioNM2[0][j], ratio, 0.01)) << f.beam->DesignRatioNM2[0][j];
            EXPECT_EQ(f.beam->DesignRatioNM1[0][j], 0.0);
            EXPECT_EQ(f.beam->DesignCheck[0][j], check) << N;
            EXPECT_TRUE(Near(f.beam->ResultU[0][j], N * L / (2.1e8 * A), 0.01)) << f.beam->ResultU[0][j];
            EXPECT_EQ(f.beam->ResultW[0][j], 0.0);
        }
    }
}
