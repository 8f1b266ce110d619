// Member stability: flexural buckling of a pinned steel column and of a timber column, lateral-torsional
// buckling of a simply supported beam, the envelope rows and the text of exceeded checks. Expected values
// from the Eurocode formulas evaluated here with the published IPE 300 properties (EN 10365).
#include <gtest/gtest.h>

#include "DesignTestSupport.h"

#include <numbers>

namespace {
using std::numbers::pi;
// IPE 300: A 53.81 cm², iy 12.46 cm, iz 3.35 cm, Iz 603.8 cm⁴, It 20.12 cm⁴, Iw 125.9 dm⁶, Wpl,y 628.4 cm³.
constexpr double kA = 53.81e-4, kIy = 0.1246, kIz = 0.0335, kIzz = 603.8e-8, kIt = 20.12e-8, kIw = 125.9e-9;
constexpr double kWpl = 628.4e-6;
constexpr double kE = 2.1e8, kG = 8.1e7, kFy = 235.0;

double Chi(double lambda, double alpha) {
    if (lambda <= 0.2)
        return 1.0;
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

// Pinned column of length L under the axial force N (kN, compression) at its top.
struct SteelColumn : DesignFrame {
    SteelColumn(double L, double N) : DesignFrame(MakeS235(), MakeIpe300()) {
        PinnedColumn(L);
        beam->StabilityReport = true;
        LoadCase(L"LC01");
        NodeLoad(L"B", L"LC01", 0, N, 0);
        EXPECT_TRUE(model.Analyse(true));
    }
};

struct SteelBeam : DesignFrame {
    SteelBeam(double L, double q, bool eurocode) : DesignFrame(MakeS235(), MakeIpe300()) {
        Globals.Eurocode = eurocode;
        SimpleBeam(L);
        beam->StabilityReport = true;
        LoadCase(L"LC01");
        UniformLoad(L"LC01", q);
        EXPECT_TRUE(model.Analyse(true));
    }
};
} // namespace

TEST(SteelStability, PinnedColumnFlexuralBuckling) {
    const double L = 5.0, N = 300.0;
    SteelColumn c(L, N);
    ASSERT_LT(c.beam->ResultN[0][0], 0.0);
    // lambda1 = pi sqrt(E / fy) = 93.9; lambda_z = L / iz / lambda1 = 1.589 on curve b, lambda_y = 0.427 on
    // a.
    const double lambda1 = pi * std::sqrt(kE / 1000.0 / kFy);
    const double lz = L / kIz / lambda1, ly = L / kIy / lambda1;
    EXPECT_TRUE(Near(c.beam->GetRelativeSlenderness(false), lz, 0.01))
        << c.beam->GetRelativeSlenderness(false);
    EXPECT_TRUE(Near(c.beam->GetRelativeSlenderness(true), ly, 0.01));
    const double chiZ = Chi(lz, 0.34);
    EXPECT_TRUE(Near(c.beam->GetChi(0, false, false), chiZ, 0.01)) << c.beam->GetChi(0, false, false);
    EXPECT_TRUE(Near(c.beam->GetChi(0, true, false), Chi(ly, 0.21), 0.01));
    // Pure compression: the weak axis governs, N / (chi_z A fy).
    const double expected = N / (chiZ * kA * kFy * 1000.0);
    EXPECT_TRUE(Near(c.beam->DesignBuckling[0][0], expected, 0.015)) << c.beam->DesignBuckling[0][0];
    EXPECT_EQ(c.beam->DesignLateralBuckling[0][0], 0.0); // no moment
}

TEST(SteelStability, RelativeSlendernessLimitsOfChi) {
    // Short column: lambda below 0.2 gives chi = 1.
    SteelColumn c(0.2, 100.0);
    EXPECT_LT(c.beam->GetRelativeSlenderness(false), 0.2);
    EXPECT_EQ(c.beam->GetChi(0, false, false), 1.0);
}

TEST(SteelStability, LateralTorsionalBucklingOfSimplySupportedBeam) {
    const double L = 6.0, q = 10.0;
    struct Code {
        bool eurocode;
        double C1, C2; // the moment-distribution and load-position factors for a uniform load
    } codes[] = {{true, 1.132, 0.459}, {false, 1.12, 0.5}};
    for (const Code& code : codes) {
        SteelBeam b(L, -q, code.eurocode);
        EXPECT_NEAR(b.beam->GetC1(0, true), code.C1, 1e-12);
        EXPECT_NEAR(b.beam->GetC2(0), code.C2, 1e-12);
        // Mcr = C1 pi² E Iz / L² (sqrt(Iw / Iz + L² G It / (pi² E Iz) + (C2 zg)²) - C2 zg), load on the top
        // flange.
        const double zg = 0.15;
        const double Ncr = pi * pi * kE * kIzz / (L * L);
        const double torsion = L * L * kG * kIt / (pi * pi * kE * kIzz);
        const double C2zg = code.C2 * zg;
        const double Mcr = code.C1 * Ncr * (std::sqrt(kIw / kIzz + torsion + C2zg * C2zg) - C2zg);
        EXPECT_TRUE(Near(b.beam->GetMcr(0, true), Mcr, 0.03)) << b.beam->GetMcr(0, true) << " vs " << Mcr;
        if (!code.eurocode)
            continue;
        // chi_LT on curve a (0.21) with lambda_LT = sqrt(Wpl fy / Mcr); no axial force, so kLT = 1.
        const double chiLT = Chi(std::sqrt(kWpl * kFy * 1000.0 / Mcr), 0.21);
        const double M = q * L * L / 8.0;
        EXPECT_TRUE(Near(b.beam->DesignLateralBuckling[0][0], M / (chiLT * kWpl * kFy * 1000.0), 0.03))
            << b.beam->DesignLateralBuckling[0][0];
        EXPECT_EQ(b.beam->DesignBuckling[0][0], 0.0);
        EXPECT_EQ(b.beam->GetUtilisationText(0), L"");
    }
}

TEST(SteelStability, ZeroCriticalMomentFailsWithAFiniteValue) {
    SteelBeam b(6.0, -10.0, true);
    b.beam->betaz = 0.0; // weak-axis buckling length 0: Ncr,z and Mcr are 0
    b.beam->ComputeStabilityChecks();
    EXPECT_EQ(b.beam->GetMcr(0, true), 0.0);
    const double v = b.beam->DesignLateralBuckling[0][0];
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 1.0);
    EXPECT_FALSE(b.beam->GetUtilisationText(0).empty());
}

TEST(SteelStability, SwitchedOffOrBracedMembersGetNoValues) {
    SteelBeam b(6.0, -10.0, true);
    b.beam->StabilityReport = false;
    b.beam->ComputeStabilityChecks();
    EXPECT_EQ(b.beam->DesignBuckling[0][0], 0.0);
    EXPECT_EQ(b.beam->DesignLateralBuckling[0][0], 0.0);
    EXPECT_EQ(b.beam->GetUtilisationText(0), L"");
    // betaz = 1.2: C1 = 1 whatever the moment diagram.
    b.beam->betaz = 1.2;
    EXPECT_EQ(b.beam->GetC1(0, true), 1.0);
}

TEST(SteelStability, EnvelopeRowsTakeTheLargestCombination) {
    DesignFrame f(MakeS235(), MakeIpe300());
    f.PinnedColumn(5.0);
    f.beam->StabilityReport = true;
    f.LoadCase(L"LC01");
    f.NodeLoad(L"B", L"LC01", 0, 100.0, 0);
    f.Combination(L"LCB01", L"LC01", 1.35);
    f.Combination(L"LCB02", L"LC01", 2.0);
    Globals.Factors.LCEnvelopes = true;
    ASSERT_TRUE(f.model.Analyse(true));
    const Matrix& b = f.beam->DesignBuckling;
    // Rows: LC01, Min, Max, LCB01, LCB02. Buckling grows linearly with N: LCB02 = 2 x LC01.
    EXPECT_TRUE(Near(b[4][0], 2.0 * b[0][0], 1e-9));
    EXPECT_EQ(b[1][0], b[4][0]);
    EXPECT_EQ(b[2][0], b[4][0]);
}

TEST(SteelStability, TextNamesBothExceededChecks) {
    SteelBeam b(6.0, -10.0, true);
    b.beam->DesignBuckling[0][0] = 1.01;
    b.beam->DesignLateralBuckling[0][0] = 1.04;
    const ReportSettings& p = b.model.Report;
    EXPECT_EQ(b.beam->GetUtilisationText(0), p.GetText(392) + L"  101%; " + p.GetText(393) + L"  104%");
}

namespace {
// Timber C24 column 100 x 100 mm, pinned, length L, compression N.
struct TimberColumn : DesignFrame {
    TimberColumn(double L, double N) : DesignFrame(MakeC24(), Square()) {
        PinnedColumn(L);
        beam->StabilityReport = true;
        LoadCase(L"LC01");
        NodeLoad(L"B", L"LC01", 0, N, 0);
        EXPECT_TRUE(model.Analyse(true));
    }
    static std::unique_ptr<Section> Square() { return MakeTimberRect(0.1, 0.1); }
};

// kc = 1 / (k + sqrt(k² - lambda_rel²)), k = 0.5 (1 + beta_c (lambda_rel - 0.5) + lambda_rel²), at most 1.
double TimberKc(double L) {
    const double lambda = L / (0.1 / std::sqrt(12.0));
    const double rel = lambda / pi * std::sqrt(21.0 / 7400.0);
    const double k = 0.5 * (1.0 + 0.2 * (rel - 0.5) + rel * rel);
    return std::min(1.0, 1.0 / (k + std::sqrt(k * k - rel * rel)));
}
} // namespace

TEST(TimberStability, ColumnBucklingAndCappedKc) {
    const double N = 20.0;
    struct Case {
        double L;
        double kc; // 3 m: 0.289; 0.3 m: 1.07 by the formula, capped at 1
    } cases[] = {{3.0, TimberKc(3.0)}, {0.3, 1.0}};
    for (const Case& c : cases) {
        TimberColumn t(c.L, N);
        EXPECT_NEAR(t.beam->GetTimberBucklingFactor(true, false), c.kc, 1e-6) << c.L;
        // sigma_c = N / A = 2 N/mm²; value = sigma_c / (fc,0,k kc) with r = 1 in a load-case row.
        EXPECT_NEAR(t.beam->DesignBuckling[0][0], 2.0 / 21.0 / c.kc, 1e-6) << c.L;
    }
    EXPECT_NEAR(TimberKc(3.0), 0.289, 0.001);
}
