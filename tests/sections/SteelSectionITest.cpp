// Rolled I sections: published table values, the half section, the DIN/Eurocode branches, class and curve.
#include "sections/SteelSectionI.h"

#include "core/Globals.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <memory>
#include <sstream>

namespace {

SteelSectionI MakeI(double h, double b, double tw, double tf, double r) {
    SteelSectionI s;
    s.h = h;
    s.b = b;
    s.tw = tw;
    s.tf = tf;
    s.r = r;
    return s;
}

// Each test starts from the default settings and leaves them as it found them.
class SteelSectionITest : public ::testing::Test {
protected:
    ProgramSettingsGuard settings;
};

struct Published {
    const char* name;
    double h, b, tw, tf, r;                      // mm
    double A, Iy, Wely, Wply, Avz, Iz, Wplz, It; // cm², cm⁴, cm³
    double Iw;                                   // cm⁶
};

// ArcelorMittal "Sections and Merchant Bars" tables (EN 10365 dimensions); Avz to EN 1993-1-1 6.2.6(3)a.
const Published kRolledI[] = {
    {"IPE 300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 557.1, 628.4, 25.68, 603.8, 125.2, 20.12, 125.9e3},
    {"HE 300 B", 300, 300, 11, 19, 27, 149.1, 25170, 1678, 1869, 47.43, 8563, 870.1, 185.0, 1688e3},
    {"HE 200 A", 190, 200, 6.5, 10, 18, 53.83, 3692, 388.6, 429.5, 18.08, 1336, 203.8, 20.98, 108.0e3},
};

// Within one unit of the table's last digit (relative 0.1 % for the rounded table values).
void ExpectTable(double computed, double published, const char* what, const char* name) {
    EXPECT_NEAR(computed, published, std::max(0.002 * std::fabs(published), 0.01)) << name << " " << what;
}

TEST_F(SteelSectionITest, PublishedRolledSections) {
    for (const Published& p : kRolledI) {
        SteelSectionI s = MakeI(p.h / 1000, p.b / 1000, p.tw / 1000, p.tf / 1000, p.r / 1000);
        ExpectTable(s.GetA() * 1e4, p.A, "A", p.name);
        ExpectTable(s.GetIy() * 1e8, p.Iy, "Iy", p.name);
        ExpectTable(s.GetWy() * 1e6, p.Wely, "Wely", p.name);
        ExpectTable(s.GetWply() * 1e6, p.Wply, "Wply", p.name);
        ExpectTable(s.GetAvz() * 1e4, p.Avz, "Avz", p.name);
        ExpectTable(s.GetIz() * 1e8, p.Iz, "Iz", p.name);
        ExpectTable(s.GetWplz() * 1e6, p.Wplz, "Wplz", p.name);
        EXPECT_NEAR(s.GetIt() * 1e8, p.It, 0.01 * p.It) << p.name << " It"; // the formula's approximation
        ExpectTable(s.GetIw() * 1e12, p.Iw, "Iw", p.name);
        // The getters store what they return.
        EXPECT_EQ(s.A, s.GetA());
        EXPECT_EQ(s.Iy, s.GetIy());
        EXPECT_EQ(s.Iz, s.GetIz());
        EXPECT_EQ(s.It, s.GetIt());
        EXPECT_EQ(s.Avz, s.GetAvz());
    }
}

TEST_F(SteelSectionITest, WorkedExampleHE300B) {
    SteelSectionI s = MakeI(0.3, 0.3, 0.011, 0.019, 0.027);
    EXPECT_NEAR(s.GetA() * 1e4, 149.08, 0.005);
    EXPECT_NEAR(s.GetAvz() * 1e4, 47.43, 0.005);
    EXPECT_NEAR(s.GetWplz() * 1e6, 870.1, 0.05);
    EXPECT_NEAR(s.GetIt() * 1e8, 185.0, 0.05);
    EXPECT_EQ(s.GetBucklingCurve(true), 2);
    EXPECT_EQ(s.GetBucklingCurve(false), 3);
    // c/t of the web (300 - 38 - 54)/11 = 18.9; flange 150/19 = 7.89 (Eurocode), (150 - 5.5 - 27)/19 = 6.18
    // (DIN).
    EXPECT_NEAR(s.GetWebSlenderness(), 18.909, 0.001);
    EXPECT_NEAR(s.GetFlangeSlenderness(), 7.895, 0.001);
    EXPECT_EQ(s.GetSectionClass(1, -1, 0, 0, 235), 1);
    Globals.Eurocode = false;
    EXPECT_NEAR(s.GetFlangeSlenderness(), 6.184, 0.001);
    EXPECT_EQ(s.GetSectionClass(1, -1, 0, 0, 235), 1);
}

TEST_F(SteelSectionITest, ClosedFormWithoutFillets) {
    // Parallel-axis sums of three rectangles: h = 400, b = 200, tw = 10, tf = 20 mm, r = 0.
    SteelSectionI s = MakeI(0.4, 0.2, 0.01, 0.02, 0.0);
    const double A = 2 * 0.2 * 0.02 + 0.36 * 0.01;
    const double Iy =
        2 * (0.2 * std::pow(0.02, 3) / 12 + 0.2 * 0.02 * 0.19 * 0.19) + 0.01 * std::pow(0.36, 3) / 12;
    const double Iz = 2 * 0.02 * std::pow(0.2, 3) / 12 + 0.36 * std::pow(0.01, 3) / 12;
    const double Sy = 0.2 * 0.02 * 0.19 + 0.01 * 0.18 * 0.09;
    EXPECT_NEAR(s.GetA(), A, 1e-15);
    EXPECT_NEAR(s.GetIy(), Iy, 1e-15);
    EXPECT_NEAR(s.GetIz(), Iz, 1e-15);
    EXPECT_NEAR(s.GetSy(), Sy, 1e-15);
    EXPECT_NEAR(s.GetWply(), 2 * Sy, 1e-15);
    EXPECT_NEAR(s.GetWy(), Iy / 0.2, 1e-14);
    EXPECT_NEAR(s.GetPerimeter(), 2 * 0.4 + 4 * 0.2 - 2 * 0.01, 1e-15);
    // Shear stress at the web centre: V Sy / (Iy tw).
    EXPECT_NEAR(s.GetShearStressZ(100), 0.001 * 100 * Sy / (Iy * 0.01), 1e-9);
    // Bottom fibre under M = 100 kNm: M (h/2) / Iy.
    EXPECT_NEAR(s.GetCornerStress(100, 0, 1), 0.001 * 100 * 0.2 / Iy, 1e-9);
    s.Rotated = true; // M1 now bends about z
    EXPECT_NEAR(s.GetCornerStress(100, 0, 1), 0.001 * 100 * 0.1 / Iz, 1e-9);
}

TEST_F(SteelSectionITest, DesignCodeSwitchesAtCallTime) {
    SteelSectionI s = MakeI(0.3, 0.3, 0.011, 0.019, 0.027);
    const double f = 235e3;
    const double avyEc = s.GetAvy(), vplyEc = s.GetVply(f), vplzEc = s.GetVplz(f);
    const double mplyEc = s.GetMply(f), mplzEc = s.GetMplz(f), flangeEc = s.GetFlangeSlenderness();
    const double a = s.GetA(), iy = s.GetIy(), wply = s.GetWply(), webEc = s.GetWebSlenderness();
    EXPECT_NEAR(avyEc, 2 * 0.3 * 0.019, 1e-15);
    EXPECT_NEAR(mplyEc, 2 * s.GetSy() * f, 1e-9);
    Globals.Eurocode = false;
    EXPECT_NEAR(s.GetAvy(), a - s.GetAvz(), 1e-15);
    EXPECT_NEAR(s.GetVply(f), 2 * 0.3 * 0.019 * f, 1e-9);
    EXPECT_NEAR(s.GetVplz(f), (0.3 - 0.019) * 0.011 * f, 1e-9);
    EXPECT_NEAR(s.GetVply(f), vplyEc, 1e-9); // the Eurocode Avy is 2 b tf as well
    EXPECT_NE(s.GetVplz(f), vplzEc);
    EXPECT_NE(s.GetFlangeSlenderness(), flangeEc);
    // DIN limits the plastic moments to 1.25 times the elastic ones.
    EXPECT_LE(s.GetMply(f), 1.25 * s.GetMely(f) + 1e-9);
    EXPECT_NEAR(s.GetMplz(f), std::min(mplzEc, 1.25 * s.GetMelz(f)), 1e-9);
    EXPECT_LT(s.GetMplz(f), mplzEc); // HE-B about z: 2 Sz > 1.25 Wz
    EXPECT_EQ(s.GetA(), a);
    EXPECT_EQ(s.GetIy(), iy);
    EXPECT_EQ(s.GetWply(), wply);
    EXPECT_EQ(s.GetWebSlenderness(), webEc);
    Globals.Eurocode = true;
    EXPECT_EQ(s.GetMplz(f), mplzEc); // not limited, though larger than 1.25 Mel
    EXPECT_GT(mplzEc, 1.25 * s.GetMelz(f));
}

TEST_F(SteelSectionITest, HalfSection) {
    SteelSectionI whole = MakeI(0.4, 0.2, 0.01, 0.02, 0.0);
    SteelSectionI half = whole;
    half.HalfSection = true;
    EXPECT_NEAR(half.GetA(), whole.GetA() / 2, 1e-15);
    // T of flange 200 × 20 and stem 10 × 180 (r = 0): centroid and second moment by parallel axes.
    const double a1 = 0.2 * 0.02, a2 = 0.18 * 0.01, A = a1 + a2;
    const double zc = (a1 * 0.01 + a2 * 0.11) / A;
    const double Iy = 0.2 * std::pow(0.02, 3) / 12 + a1 * std::pow(zc - 0.01, 2) +
                      0.01 * std::pow(0.18, 3) / 12 + a2 * std::pow(0.11 - zc, 2);
    EXPECT_NEAR(half.GetCentroidDepth(), zc, 1e-15);
    EXPECT_NEAR(half.GetZs(), zc, 1e-15);
    EXPECT_NEAR(half.GetIy(), Iy, 1e-15);
    EXPECT_NEAR(half.GetWy(), Iy / (0.2 - zc), 1e-14);
    // Plastic neutral axis in the flange (4000 mm² > 2900 mm²): p = 14.5 mm below the top.
    const double p = A / 2 / 0.2;
    const double wpl = 0.2 * p * p / 2 + 0.2 * std::pow(0.02 - p, 2) / 2 + a2 * (0.02 - p + 0.09);
    EXPECT_NEAR(half.GetWply(), wpl, 1e-15);
    EXPECT_EQ(half.GetSectionClass(1, -1, 0, 0, 235), 4);
    EXPECT_EQ(half.GetBucklingCurve(true), 3);
    EXPECT_EQ(half.GetBucklingCurve(false), 3);
    EXPECT_EQ(half.GetIw(), 0.0);
    EXPECT_EQ(half.GetTorsionStressFlange(5), 1.0);
    EXPECT_EQ(half.GetTorsionStressWeb(0), 1.0);
    EXPECT_NEAR(half.GetIt(), whole.GetIt() / 2, 1e-18);
    // Top and bottom fibre stresses of the T.
    EXPECT_NEAR(half.GetCornerStress(10, 0, 3), -0.001 * 10 * zc / Iy, 1e-9);
    EXPECT_NEAR(half.GetCornerStress(10, 0, 0), 0.001 * 10 * (0.2 - zc) / Iy, 1e-9);
    EXPECT_NEAR(half.GetPerimeter(), whole.GetPerimeter() / 2 + 0.01, 1e-15);
}

TEST_F(SteelSectionITest, HalfSectionPlasticAxisInWeb) {
    // Flange 100 × 10, half web 20 × 290 mm: half the area (3400 mm²) exceeds the flange, so the plastic axis
    // lies 170 mm above the web's end. By hand: 1000 · 125 + 20 · 120 · 60 + 20 · 170 · 85 mm³ = 5.58e-4 m³.
    SteelSectionI half = MakeI(0.6, 0.1, 0.02, 0.01, 0.0);
    half.HalfSection = true;
    EXPECT_NEAR(half.GetWply(), 5.58e-4, 1e-15);
    EXPECT_NEAR(half.GetMply(235e3), 5.58e-4 * 235e3, 1e-9);
}

TEST_F(SteelSectionITest, BucklingCurveBoundaries) {
    struct Case {
        double h, b, tf;
        int y, z;
    };
    const Case cases[] = {
        {0.6, 0.49, 0.03, 1, 2},    // h/b above 1.2, thin flange
        {0.6, 0.5, 0.03, 2, 3},     // h/b exactly 1.2 counts as up to 1.2
        {0.6, 0.49, 0.04001, 2, 3}, // tf 0.04001 m is from 0.04 + 1e-5 on
        {0.6, 0.49, 0.04, 1, 2},    // just below
        {0.5, 0.5, 0.0999, 2, 3},   {0.5, 0.5, 0.10001, 4, 4},
    };
    for (const Case& c : cases) {
        SteelSectionI s = MakeI(c.h, c.b, 0.01, c.tf, 0.0);
        EXPECT_EQ(s.GetBucklingCurve(true), c.y) << c.h << " " << c.b << " " << c.tf;
        EXPECT_EQ(s.GetBucklingCurve(false), c.z) << c.h << " " << c.b << " " << c.tf;
    }
}

// A welded-like I without fillets: h = 500, tf = 10 mm; c = 480 mm; tw and b from the wanted c/t ratios.
SteelSectionI MakeClassI(double webRatio, double flangeRatio) {
    return MakeI(0.5, 2 * 0.01 * flangeRatio, 0.48 / webRatio, 0.01, 0.0);
}

TEST_F(SteelSectionITest, ClassBranches) {
    // Limits with eps = 1 (EN 1993-1-1 Table 5.2 as the procedure states them).
    struct Case {
        double web, flange, N, My, Mz;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {60, 20, 0, 0, 0, 1, "no force"},
        {60, 20, 100, 0, 0, 1, "pure tension"},
        {60, 20, 1000, 1, 0, 1, "whole section in tension"},
        {30, 8, -100, 0, 0, 1, "compressed web below 33"},
        {35, 8, -100, 0, 0, 2, "compressed web below 38"},
        {40, 8, -100, 0, 0, 3, "compressed web class 3 below 42 (psi = 1)"},
        {45, 8, -100, 0, 0, 4, "compressed web above 42"},
        {70, 8, 0, 100, 0, 1, "bent web below 396/(13*0.5-1) = 72"},
        {80, 8, 0, 100, 0, 2, "bent web below 456/5.5 = 82.9"},
        {120, 8, 0, 100, 0, 3, "bent web class 3 below 124 (psi = -1)"},
        {130, 8, 0, 100, 0, 4, "bent web above 124"},
        {30, 10.5, -100, 0, 0, 2, "flange below 11"},
        {30, 14, -100, 0, 0, 3, "flange below 15 without Mz"},
        {30, 16, -100, 0, 0, 4, "flange above 15"},
        {30, 14, -100, 0, 10, 3, "flange below 23 sqrt(0.425331) = 15.0 with Mz"},
        {30, 15.2, -100, 0, 10, 4, "flange above 15.0 with Mz"},
        {30, 19, 0, 0, 10, 1, "Mz alone: alpha_f = 0.5, flange below 20"},
        {30, 21, 0, 0, 10, 2, "Mz alone: flange below 22"},
    };
    for (const Case& c : cases) {
        SteelSectionI s = MakeClassI(c.web, c.flange);
        EXPECT_EQ(s.GetSectionClass(1.0, c.N, c.My, c.Mz, 235), c.expected) << c.why;
    }
}

TEST_F(SteelSectionITest, RotatedClassBranches) {
    // Bending about the weak axis: the web lies on the neutral axis unless compressed; the flange outstands
    // take the share alpha_f = 0.5 + N / (4 b tf fyd), set to 1 above 0.5.
    struct Case {
        double web, flange, N, Mz;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {60, 19, 0, 10, 1, "no axial force: web class 1, flange below 20"},
        {60, 21, 0, 10, 2, "no axial force: flange below 22"},
        {60, 23, 0, 10, 4, "no axial force: flange above 22"},
        {30, 9, -100, 10, 1, "compression: alpha_f = 1, flange below 10"},
        {30, 12, -100, 10, 3, "compression: flange below 15.0"},
        {40, 9, -100, 10, 3, "compression: web c/t 40 below 42 with psi = 1 for a rotated section"},
        {45, 9, -100, 10, 4, "compression: web c/t above 42"},
        {35, 9, -100, 10, 2, "compression: web below 38"},
    };
    for (const Case& c : cases) {
        SteelSectionI s = MakeClassI(c.web, c.flange);
        s.Rotated = true;
        EXPECT_EQ(s.GetSectionClass(1.0, c.N, 0, c.Mz, 235), c.expected) << c.why;
    }
}

TEST_F(SteelSectionITest, ClassOfFreshlyReadSection) {
    // The class procedure works from the section's own properties, also before any getter has run.
    // IPE 300 under N = -500 kN: alpha = 0.5 + 500 / (2 · 248.6 · 7.1 · 235e-3) > 1, web c/t = 35.0 →
    // class 2.
    std::wistringstream is(L"IPE  IPE300  300  150  7.1  10.7  15");
    is.imbue(std::locale::classic());
    SteelSectionI fresh;
    fresh.ReadText(is);
    ASSERT_EQ(fresh.A, 0.0);
    EXPECT_EQ(fresh.GetSectionClass(1.0, -500, 100, 0, 235), 2);
    SteelSectionI same = MakeI(0.3, 0.15, 0.0071, 0.0107, 0.015);
    same.GetA();
    same.GetIy();
    EXPECT_EQ(same.GetSectionClass(1.0, -500, 100, 0, 235), 2);
}

TEST_F(SteelSectionITest, ClassWithAxialForceAndMoment) {
    // alpha from the compressed web share, psi from the closed-form A and Iy of the section without fillets.
    SteelSectionI s = MakeClassI(80, 8);
    const double tw = 0.006, c = 0.48, b = 0.16, tf = 0.01, h = 0.5;
    const double A = 2 * b * tf + c * tw;
    const double Iy = (b * h * h * h - (b - tw) * c * c * c) / 12;
    const double N = 200, fyd = 235; // compression in kN
    const double alpha = 0.5 + N / (2 * c * tw * fyd * 1000);
    const double limit1 = 396 / (13 * alpha - 1), limit2 = 456 / (13 * alpha - 1);
    ASSERT_GT(80, limit2); // web class 4 before the stress-ratio check
    const double My = 150;
    const double psi = (N / A - My * c / (2 * Iy)) / (N / A + My * c / (2 * Iy));
    ASSERT_GT(psi, -1);
    ASSERT_LT(80, 42 / (0.67 + 0.33 * psi)); // so class 3
    (void)limit1;
    EXPECT_EQ(s.GetSectionClass(1.0, -N, My, 0, fyd), 3);
    EXPECT_EQ(s.GetSectionClass(1.0, -N, My * 0.1, 0, fyd), 4); // less bending: psi nearer 1, limit lower
}

// Held values: the copy a design works with keeps A, Iy and Iz of the dimensions it had, here those of the
// section without fillets (h = 400, b = 200, tw = 10, tf = 20 mm), and gives the class from them.
TEST_F(SteelSectionITest, HeldValues) {
    SteelSectionI s = MakeI(0.4, 0.2, 0.01, 0.02, 0.0);
    const double A = 2 * 0.2 * 0.02 + 0.36 * 0.01;
    const double Iy =
        2 * (0.2 * std::pow(0.02, 3) / 12 + 0.2 * 0.02 * 0.19 * 0.19) + 0.01 * std::pow(0.36, 3) / 12;
    const double Iz = 2 * 0.02 * std::pow(0.2, 3) / 12 + 0.36 * std::pow(0.01, 3) / 12;
    const std::unique_ptr<Section> held(s.Clone());
    held->HoldValues();
    held->h = s.h = 0.5; // the held values stay those of h = 400 mm
    EXPECT_NEAR(held->GetA(), A, 1e-15);
    EXPECT_NEAR(held->GetIy(), Iy, 1e-15);
    EXPECT_NEAR(held->GetIz(), Iz, 1e-15);
    EXPECT_GT(s.GetA(), A + 0.0009); // 100 mm more web of 10 mm
    held->h = s.h = 0.4;
    // Web c/t = 360 / 10 = 36, flange outstand 100 / 20 = 5 (eps = 1): in compression the web is class 2
    // (above 33, not above 38), in bending class 1 (not above 72); no force is class 1.
    const struct {
        double N, M;
        int cls;
    } cases[] = {{0.0, 0.0, 1}, {-500.0, 0.0, 2}, {0.0, 150.0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(held->GetSectionClass(1.0, c.N, c.M, 0, 235), c.cls) << c.N << ", " << c.M;
        EXPECT_EQ(s.GetSectionClass(1.0, c.N, c.M, 0, 235), c.cls) << c.N << ", " << c.M;
    }
}

TEST_F(SteelSectionITest, RecordRoundTripAndClone) {
    SteelSectionI a = MakeI(0.3, 0.15, 0.0071, 0.0107, 0.015);
    a.Series = L"IPE";
    a.Name = L"IPE300";
    a.HalfSection = true;
    a.Rotated = true;
    std::wostringstream os;
    os.imbue(std::locale::classic());
    a.WriteText(os);
    EXPECT_EQ(os.str(), L"2  IPE  IPE300  300  150  7.1  10.7  15  1  1  \r\n");
    std::wistringstream is(os.str());
    is.imbue(std::locale::classic());
    int type = 0;
    is >> type;
    SteelSectionI b;
    b.ReadText(is);
    // ReadText stops before the flags; the catalogue's sections keep both false.
    EXPECT_FALSE(b.HalfSection);
    EXPECT_FALSE(b.Rotated);
    bool half = false, rotated = false;
    is >> half >> rotated;
    EXPECT_TRUE(half && rotated);
    EXPECT_EQ(b.Series, L"IPE");
    EXPECT_EQ(b.Name, L"IPE300");
    for (auto [x, y] : {std::pair{a.h, b.h}, {a.b, b.b}, {a.tw, b.tw}, {a.tf, b.tf}, {a.r, b.r}})
        EXPECT_NEAR(y, x, 1e-12);

    std::unique_ptr<Section> clone(a.Clone());
    auto* copy = dynamic_cast<SteelSectionI*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tf, a.tf);
    EXPECT_EQ(copy->r, a.r);
    EXPECT_TRUE(copy->HalfSection);
    EXPECT_TRUE(copy->Rotated);
    EXPECT_EQ(copy->Type, 2);
    // Sections differing only in a dimension of the subclass compare equal.
    SteelSectionI other = a;
    other.tw = 0.009;
    EXPECT_TRUE(other == a);
}

} // namespace
