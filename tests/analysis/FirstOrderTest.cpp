// First-order analysis of beams and frames against closed forms of structural mechanics.
#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"

#include <numbers>

namespace {
using std::numbers::pi;
constexpr double L = 4.0;
constexpr double EI = kE * kI;
constexpr double EA = kE * kA;
constexpr double GAv = kG * kAv;

// A cantilever fixed at A (x = 0), free at B (x = L), one element.
struct Cantilever : TestFrame {
    VexaBeam* beam;
    explicit Cantilever(bool shear) {
        model.CalcWithShearDisp = shear;
        AddNode(L"A", 0, 0);
        AddNode(L"B", L, 0);
        Hold(L"A", -1, -1, -1);
        beam = AddBeam(L"FE01", L"A", L"B");
        AddLoadCase(L"LC01");
    }
};
} // namespace

// Tip load P (downwards): w = -(PL³/3EI + PL/GAv), fixed-end moment PL (hogging), reaction P.
TEST(FirstOrder, CantileverTipLoadWithAndWithoutShear) {
    const double P = 10.0;
    for (const bool shear : {false, true}) {
        Cantilever c(shear);
        c.AddNodeLoad(L"B", L"LC01", 0, -P, 0);
        ASSERT_TRUE(c.model.Analyse(false));
        const double expected = -(P * L * L * L / (3 * EI) + (shear ? P * L / GAv : 0.0));
        EXPECT_TRUE(Near(c.Disp(L"B", 0, 1), expected)) << c.Disp(L"B", 0, 1) << " vs " << expected;
        EXPECT_TRUE(Near(c.Disp(L"B", 0, 2), -P * L * L / (2 * EI))) << c.Disp(L"B", 0, 2);
        EXPECT_TRUE(Near(c.Reaction(L"A", 0, 1), P));
        EXPECT_TRUE(Near(c.Reaction(L"A", 0, 2), P * L)) << c.Reaction(L"A", 0, 2);
        EXPECT_TRUE(Near(c.beam->ResultM[0][0], -P * L)) << c.beam->ResultM[0][0];
        const int last = c.beam->ResultM.cols - 1;
        EXPECT_NEAR(c.beam->ResultM[0][last], 0.0, 1e-9);
        EXPECT_TRUE(Near(c.beam->ResultV[0][0], P));
        // The element's own deflection at its free end is the node's.
        EXPECT_TRUE(Near(c.beam->ResultW[0][last], expected));
    }
}

// Uniform load q: w = qL⁴/8EI + qL²/2GAv, fixed-end moment qL²/2, reaction -qL.
TEST(FirstOrder, CantileverUniformLoadWithAndWithoutShear) {
    const double q = -5.0;
    for (const bool shear : {false, true}) {
        Cantilever c(shear);
        c.AddUniformLoad(c.beam, L"LC01", q);
        ASSERT_TRUE(c.model.Analyse(false));
        const double expected = q * L * L * L * L / (8 * EI) + (shear ? q * L * L / (2 * GAv) : 0.0);
        EXPECT_TRUE(Near(c.Disp(L"B", 0, 1), expected)) << c.Disp(L"B", 0, 1) << " vs " << expected;
        EXPECT_TRUE(Near(c.Reaction(L"A", 0, 1), -q * L));
        EXPECT_TRUE(Near(c.Reaction(L"A", 0, 2), -q * L * L / 2)) << c.Reaction(L"A", 0, 2);
        EXPECT_TRUE(Near(c.beam->ResultM[0][0], q * L * L / 2));
    }
}

// Fixed-fixed: end moments qL²/12, mid-span qL²/24, mid deflection qL⁴/384EI (two elements).
TEST(FirstOrder, FixedFixedBeamUniformLoad) {
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"M", L / 2, 0);
    f.AddNode(L"B", L, 0);
    f.Hold(L"A", -1, -1, -1);
    f.Hold(L"B", -1, -1, -1);
    VexaBeam* b1 = f.AddBeam(L"FE01", L"A", L"M");
    VexaBeam* b2 = f.AddBeam(L"FE02", L"M", L"B");
    f.AddLoadCase(L"LC01");
    const double q = -10.0;
    f.AddUniformLoad(b1, L"LC01", q);
    f.AddUniformLoad(b2, L"LC01", q);
    ASSERT_TRUE(f.model.Analyse(false));
    EXPECT_TRUE(Near(b1->ResultM[0][0], q * L * L / 12)) << b1->ResultM[0][0];
    EXPECT_TRUE(Near(b2->ResultM[0][b2->ResultM.cols - 1], q * L * L / 12));
    EXPECT_TRUE(Near(b1->ResultM[0][b1->ResultM.cols - 1], -q * L * L / 24));
    EXPECT_TRUE(Near(f.Disp(L"M", 0, 1), q * L * L * L * L / (384 * EI)));
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 1), -q * L / 2));
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 2), -q * L * L / 12)) << f.Reaction(L"A", 0, 2);
    EXPECT_TRUE(Near(f.Reaction(L"B", 0, 2), q * L * L / 12));
}

// Propped cantilever, once with a roller support and once with an end release at a pinned node: fixed-end
// moment qL²/8, roller reaction 3qL/8.
TEST(FirstOrder, ProppedCantileverBySupportAndByRelease) {
    const double q = -10.0;
    for (const bool release : {false, true}) {
        TestFrame f;
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"B", L, 0);
        f.Hold(L"A", -1, -1, -1);
        // With the release the end node is clamped against rotation; the hinge frees the element's end.
        f.Hold(L"B", release ? -1 : 0, -1, release ? -1 : 0);
        VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
        if (release)
            beam->M2 = 0.0;
        f.AddLoadCase(L"LC01");
        f.AddUniformLoad(beam, L"LC01", q);
        ASSERT_TRUE(f.model.Analyse(false));
        EXPECT_TRUE(Near(beam->ResultM[0][0], q * L * L / 8)) << release << " " << beam->ResultM[0][0];
        EXPECT_NEAR(beam->ResultM[0][beam->ResultM.cols - 1], 0.0, 1e-9);
        EXPECT_TRUE(Near(f.Reaction(L"B", 0, 1), -3 * q * L / 8));
        EXPECT_TRUE(Near(f.Reaction(L"A", 0, 1), -5 * q * L / 8));
        if (release) {
            EXPECT_NEAR(f.Reaction(L"B", 0, 2), 0.0, 1e-9);
        }
    }
}

// Cantilever on a spring at its tip: w = -P / (k + 3EI/L³), spring reaction -k w.
TEST(FirstOrder, SpringSupportAtTip) {
    const double P = 10.0, k = 2000.0;
    Cantilever c(false);
    c.Hold(L"B", 0, k, 0);
    c.AddNodeLoad(L"B", L"LC01", 0, -P, 0);
    ASSERT_TRUE(c.model.Analyse(false));
    const double w = -P / (k + 3 * EI / (L * L * L));
    EXPECT_TRUE(Near(c.Disp(L"B", 0, 1), w));
    EXPECT_TRUE(Near(c.Reaction(L"B", 0, 1), -k * w));
    EXPECT_TRUE(Near(c.Reaction(L"A", 0, 1) + c.Reaction(L"B", 0, 1), P));
}

// Two equal spans on three supports; the middle one settles by d: M_B = 3EId/L², R_B = -6EId/L³,
// R_A = R_C = 3EId/L³ (three-moment equation).
TEST(FirstOrder, SettlementOfMiddleSupport) {
    const double d = 0.01;
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    f.AddNode(L"C", 2 * L, 0);
    f.Hold(L"A", -1, -1, 0);
    f.Hold(L"B", 0, -1, 0);
    f.Hold(L"C", 0, -1, 0);
    VexaBeam* b1 = f.AddBeam(L"FE01", L"A", L"B");
    f.AddBeam(L"FE02", L"B", L"C");
    f.AddLoadCase(L"LC01");
    f.AddPrescribed(L"B", L"LC01", 0, -d, 0);
    ASSERT_TRUE(f.model.Analyse(false));
    EXPECT_TRUE(Near(f.Disp(L"B", 0, 1), -d));
    EXPECT_TRUE(Near(b1->ResultM[0][b1->ResultM.cols - 1], 3 * EI * d / (L * L)))
        << b1->ResultM[0][b1->ResultM.cols - 1];
    EXPECT_TRUE(Near(b1->ResultW[0][b1->ResultW.cols - 1], -d));
    EXPECT_TRUE(Near(f.Reaction(L"B", 0, 1), -6 * EI * d / (L * L * L))) << f.Reaction(L"B", 0, 1);
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 1), 3 * EI * d / (L * L * L)));
    EXPECT_TRUE(Near(f.Reaction(L"C", 0, 1), 3 * EI * d / (L * L * L)));
    EXPECT_NEAR(f.model.SumReactionsZ(0), 0.0, 1e-9);
}

// A displacement of 0.01 m prescribed at a free degree of freedom with the diagonal check on; a combination
// with factor 1.5 gives 0.015.
TEST(FirstOrder, PrescribedDisplacementAtFreeDofPassesDiagonalCheck) {
    for (const bool check : {true, false}) {
        Cantilever c(false);
        c.model.CheckDiagonal = check;
        c.AddLoadCase(L"LC02");
        c.AddPrescribed(L"B", L"LC01", 0.01, 0, 0, false);
        LoadCombination* combination = c.AddCombination(L"LCB01");
        combination->Add(L"LC01", 1.5);
        ASSERT_TRUE(c.model.Analyse(false)) << check;
        EXPECT_DOUBLE_EQ(c.Disp(L"B", 0, 0), 0.01);
        EXPECT_DOUBLE_EQ(c.Disp(L"B", 1, 0), 0.0);
        EXPECT_DOUBLE_EQ(c.Disp(L"B", 4, 0), 0.015);
        // Axial force EA u / L.
        EXPECT_TRUE(Near(c.beam->ResultN[0][0], EA * 0.01 / L));
    }
}

// Portal frame, fixed bases, columns and beam of equal length h and stiffness (k = 1), axially stiff,
// horizontal load H at the top left (slope-deflection by hand): base shears H/2, base moments 2Hh/7, vertical
// reactions 3H/7, sway 5Hh³/84EI.
TEST(FirstOrder, PortalFrameUnderHorizontalLoad) {
    const double h = 4.0, H = 10.0;
    TestFrame f(100.0);
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", 0, h);
    f.AddNode(L"C", h, h);
    f.AddNode(L"D", h, 0);
    f.Hold(L"A", -1, -1, -1);
    f.Hold(L"D", -1, -1, -1);
    f.AddBeam(L"FE01", L"A", L"B");
    f.AddBeam(L"FE02", L"B", L"C");
    f.AddBeam(L"FE03", L"C", L"D");
    f.AddLoadCase(L"LC01");
    f.AddNodeLoad(L"B", L"LC01", H, 0, 0);
    ASSERT_TRUE(f.model.Analyse(false));
    const double tol = 1e-6;
    EXPECT_TRUE(Near(f.Disp(L"B", 0, 0), 5 * H * h * h * h / (84 * EI), tol)) << f.Disp(L"B", 0, 0);
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 0), -H / 2, tol));
    EXPECT_TRUE(Near(f.Reaction(L"D", 0, 0), -H / 2, tol));
    EXPECT_TRUE(Near(std::fabs(f.Reaction(L"A", 0, 2)), 2 * H * h / 7, tol)) << f.Reaction(L"A", 0, 2);
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 2), f.Reaction(L"D", 0, 2), tol));
    EXPECT_TRUE(Near(std::fabs(f.Reaction(L"A", 0, 1)), 3 * H / 7, tol)) << f.Reaction(L"A", 0, 1);
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 1), -f.Reaction(L"D", 0, 1), tol));
    EXPECT_NEAR(f.model.SumLoadsX(0) + f.model.SumReactionsX(0), 0.0, 1e-9);
}

// An inclined cantilever (30°) with a vertical tip load: the tip moves by PL³cos²a/3EI + PL sin²a/EA down and
// by P sin a cos a (L³/3EI - L/EA) along x,
// vertically, whichever way the element was drawn.
TEST(FirstOrder, InclinedElementIndependentOfDirection) {
    const double a = pi / 6, P = 10.0;
    const double x = L * std::cos(a), z = L * std::sin(a);
    for (const bool reversed : {false, true}) {
        TestFrame f;
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"B", x, z);
        f.Hold(L"A", -1, -1, -1);
        VexaBeam* beam = reversed ? f.AddBeam(L"FE01", L"B", L"A") : f.AddBeam(L"FE01", L"A", L"B");
        f.AddLoadCase(L"LC01");
        f.AddNodeLoad(L"B", L"LC01", 0, -P, 0);
        ASSERT_TRUE(f.model.Analyse(false));
        const double c = std::cos(a), s = std::sin(a);
        const double w = P * L * L * L * c * c / (3 * EI) + P * L * s * s / EA;
        EXPECT_TRUE(Near(f.Disp(L"B", 0, 1), -w)) << reversed << " " << f.Disp(L"B", 0, 1);
        const double u = P * s * c * (L * L * L / (3 * EI) - L / EA);
        EXPECT_TRUE(Near(f.Disp(L"B", 0, 0), u)) << reversed << " " << f.Disp(L"B", 0, 0);
        EXPECT_TRUE(Near(f.Reaction(L"A", 0, 2), P * x)) << f.Reaction(L"A", 0, 2);
        // The moment at the support is P x; its sign follows the element's own z axis, which turns with it.
        const int at = reversed ? beam->ResultM.cols - 1 : 0;
        EXPECT_TRUE(Near(beam->ResultM[0][at], reversed ? P * x : -P * x)) << beam->ResultM[0][at];
    }
}

// Temperature on a member clamped at both ends: uniform change gives N = -EA aT dT; a difference between the
// fibres gives the constant restraint moment EI aT dT / h and no deflection.
TEST(FirstOrder, TemperatureRestraintForces) {
    const double alpha = 1.2e-5;
    struct Case {
        double top, bottom;
    };
    for (const Case t : {Case{30, 30}, Case{-10, 10}}) {
        TestFrame f;
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"B", L, 0);
        f.Hold(L"A", -1, -1, -1);
        f.Hold(L"B", -1, -1, -1);
        VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
        f.AddLoadCase(L"LC01");
        f.AddTemperature(beam, L"LC01", t.top, t.bottom);
        ASSERT_TRUE(f.model.Analyse(false));
        const double mean = (t.top + t.bottom) / 2, diff = t.bottom - t.top;
        for (int j = 0; j < beam->ResultN.cols; ++j) {
            EXPECT_TRUE(Near(beam->ResultN[0][j], -EA * alpha * mean)) << beam->ResultN[0][j];
            EXPECT_TRUE(Near(std::fabs(beam->ResultM[0][j]), EI * alpha * std::fabs(diff) / kH))
                << beam->ResultM[0][j];
            EXPECT_NEAR(beam->ResultW[0][j], 0.0, 1e-9);
        }
        EXPECT_TRUE(Near(f.Reaction(L"A", 0, 0), EA * alpha * mean));
    }
}

// Simply supported beam on an elastic foundation under a uniform load (Hetényi): with l the characteristic
// (k / 4EI)^(1/4), w(L/2) = q/k (1 - 2 cosh(lL/2) cos(lL/2) / (cosh lL + cos lL)) and
// M(L/2) = -q/l² sinh(lL/2) sin(lL/2) / (cosh lL + cos lL).
TEST(FirstOrder, BeamOnElasticFoundationHetenyi) {
    const double span = 8.0, q = -20.0, c = 10500.0, b = 0.5;
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"M", span / 2, 0);
    f.AddNode(L"B", span, 0);
    f.Hold(L"A", -1, -1, 0);
    f.Hold(L"B", 0, -1, 0);
    VexaBeam* b1 = f.AddBeam(L"FE01", L"A", L"M");
    VexaBeam* b2 = f.AddBeam(L"FE02", L"M", L"B");
    b1->SetFoundationModulus(c);
    b2->SetFoundationModulus(c);
    f.AddLoadCase(L"LC01");
    f.AddUniformLoad(b1, L"LC01", q);
    f.AddUniformLoad(b2, L"LC01", q);
    ASSERT_TRUE(f.model.Analyse(false));
    const double k = c * b, l = std::pow(k / (4 * EI), 0.25), D = std::cosh(l * span) + std::cos(l * span);
    const double w = q / k * (1 - 2 * std::cosh(l * span / 2) * std::cos(l * span / 2) / D);
    const double M = -q / (l * l) * std::sinh(l * span / 2) * std::sin(l * span / 2) / D;
    EXPECT_TRUE(Near(f.Disp(L"M", 0, 1), w)) << f.Disp(L"M", 0, 1) << " vs " << w;
    EXPECT_TRUE(Near(b1->ResultM[0][b1->ResultM.cols - 1], M))
        << b1->ResultM[0][b1->ResultM.cols - 1] << " vs " << M;
    // The bedding pressure at mid-span is -c w.
    EXPECT_TRUE(Near(b1->ResultBedding[0][b1->ResultBedding.cols - 1], -c * w));
}
