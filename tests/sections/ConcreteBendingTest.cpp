// Bending design of concrete beam sections (ComputeRequiredReinforcement), checked against hand calculations
// with fcd = 0.85·25/1.5 = 14.1667 N/mm² (C25/30) and fyd = 500/1.15 = 434.783 N/mm², Eurocode limits.
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"

#include "ConcreteTestTables.h"
#include "core/DesignTables.h"

#include <cmath>

namespace {

class ConcreteBendingTest : public ConcreteDesignTest {
protected:
    struct Result {
        double bottom, top, x, omega;
    };
    Result Design(ConcreteSection& s, double M, double N, int cls = C25) {
        Result r{};
        r.bottom = s.ComputeRequiredReinforcement(cls, M, N, 0.0, r.top, r.x, r.omega);
        return r;
    }
};

TEST_F(ConcreteBendingTest, NoLoadNeedsNothing) {
    ConcreteSectionRect s = Beam();
    const Result r = Design(s, 0.0, 0.0);
    EXPECT_EQ(r.bottom, 0.0);
    EXPECT_EQ(r.top, 0.0);
    EXPECT_EQ(r.x, 0.0);
}

// M = 150 kNm: mu = 0.150 / 0.860625 = 0.174292 <= mu_lim = (0.688/0.85)·0.45·(1 − 0.416·0.45) = 0.296050;
// omega = 1 − sqrt(1 − 2 mu) = 0.192896; As = omega b d fcd / fyd = 0.368914 MN / 434.783 = 8.4850 cm²
// (the same as M / (fyd z) with z = d (1 − omega/2) = 0.406598 m); x = d omega / 0.807 = 0.107563 m.
TEST_F(ConcreteBendingTest, SinglyReinforcedRectangle) {
    ConcreteSectionRect s = Beam();
    const Result r = Design(s, 150.0, 0.0);
    EXPECT_NEAR(r.bottom, 8.4850, 1e-4);
    EXPECT_EQ(r.top, 0.0);
    EXPECT_NEAR(r.omega, 0.192896, 1e-6);
    EXPECT_NEAR(r.x, 0.107563, 1e-6);
}

// The bending design is closed-form; the bending tables of the design tables file ([BT1a], [BT1a_Rho]) do not
// enter it: missing, too small for any class column, or holding values that would change a table-driven
// design (a 2-row table whose class column 11 would be found at once, a correction factor 2), the result
// stays the hand-calculated 8.4850 cm² of M = 150 kNm above.
TEST_F(ConcreteBendingTest, BendingTablesDoNotEnterTheDesign) {
    Matrix small;
    small.Resize(1, 3);
    Matrix handMade;
    handMade.Resize(2, 14);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 14; ++j)
            handMade[i][j] = 0.001 * (i + 1) * (j + 1);
    Matrix rho;
    rho.Resize(3, 8);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 8; ++j)
            rho[i][j] = 2.0;
    const Matrix* tables[][2] = {{nullptr, nullptr}, {&small, &small}, {&handMade, &rho}};
    for (const auto& pair : tables) {
        DesignTables.TableBT1a = pair[0] ? *pair[0] : Matrix();
        DesignTables.TableBT1aRho = pair[1] ? *pair[1] : Matrix();
        ConcreteSectionRect s = Beam();
        const Result r = Design(s, 150.0, 0.0);
        EXPECT_NEAR(r.bottom, 8.4850, 1e-4);
        EXPECT_NEAR(r.x, 0.107563, 1e-6);
    }
}

// M = −150 kNm: the top layer is in tension with the same d = h − d2 = 0.45; the layers are exchanged.
TEST_F(ConcreteBendingTest, NegativeMomentReinforcesTheTop) {
    ConcreteSectionRect s = Beam();
    const Result r = Design(s, -150.0, 0.0);
    EXPECT_EQ(r.bottom, 0.0);
    EXPECT_NEAR(r.top, 8.4850, 1e-4);
}

// M = 350 kNm: mu = 0.406681 > mu_lim; m = d2/d = 0.111111; dmu = (mu − mu_lim)/(1 − m) = 0.124460;
// omega = 0.807·0.45 + dmu = 0.487610; sigma_s2 = min(fyd, Es·0.0035·(1 − 2m) = 544.4) = fyd;
// As2 = dmu b d fcd / sigma_s2 = 5.4747 cm²; As1 = omega b d fcd / fyd = 21.4488 cm²; x = 0.45 d = 0.2025 m.
TEST_F(ConcreteBendingTest, DoublyReinforcedRectangle) {
    ConcreteSectionRect s = Beam();
    const Result r = Design(s, 350.0, 0.0);
    EXPECT_NEAR(r.bottom, 21.4487, 2e-4);
    EXPECT_NEAR(r.top, 5.4747, 2e-4);
    EXPECT_NEAR(r.x, 0.2025, 1e-9);
    EXPECT_NEAR(r.omega, 0.487610, 1e-6);
}

// Eurocode with fck > 35 limits the compression zone to xi = 0.35: C40/50, M = 500 kNm:
// fcd = 22.667, mu = 0.5 / (0.3·0.2025·22.667) = 0.363108 > mu_lim(0.35) = 0.242046, x = 0.35·0.45.
// Under DIN the limit 0.35 applies only above fck 50, so x = 0.45·0.45.
TEST_F(ConcreteBendingTest, CompressionZoneLimitByCode) {
    ConcreteSectionRect s = Beam();
    EXPECT_NEAR(Design(s, 500.0, 0.0, 6).x, 0.1575, 1e-9);
    Globals.Eurocode = false;
    EXPECT_NEAR(Design(s, 500.0, 0.0, 6).x, 0.2025, 1e-9);
}

// M = 150 kNm with N = −300 kN: Ms = 150 + 300·0.2 = 210 kNm, mu = 0.244009, omega = 0.284470;
// As = (omega b d fcd + N) / fyd = (0.544049 − 0.3) / 434.783 = 5.6131 cm²; x = 0.158627 m.
TEST_F(ConcreteBendingTest, BendingWithCompression) {
    ConcreteSectionRect s = Beam();
    const Result r = Design(s, 150.0, -300.0);
    EXPECT_NEAR(r.bottom, 5.6131, 1e-4);
    EXPECT_EQ(r.top, 0.0);
    EXPECT_NEAR(r.x, 0.158627, 1e-6);
}

// Tension inside the layers: N = 500 kN, M = 50 kNm, e = 0.1 m <= z = 0.2 m; lever rule:
// As1 = N (z2 + e) / (fyd (z1 + z2)) = 500·0.3 / (434.783·0.4) = 8.625 cm², As2 = 500·0.1 / 173.913 = 2.875
// cm². Pure tension (M = 0) with equal covers gives equal halves of N / fyd = 11.5 cm².
TEST_F(ConcreteBendingTest, TensionWithSmallEccentricity) {
    ConcreteSectionRect s = Beam();
    Result r = Design(s, 50.0, 500.0);
    EXPECT_NEAR(r.bottom, 8.625, 1e-9);
    EXPECT_NEAR(r.top, 2.875, 1e-9);
    EXPECT_EQ(r.omega, 0.0);
    r = Design(s, -50.0, 500.0);
    EXPECT_NEAR(r.bottom, 2.875, 1e-9);
    EXPECT_NEAR(r.top, 8.625, 1e-9);
    r = Design(s, 0.0, 500.0);
    EXPECT_NEAR(r.bottom, 5.75, 1e-9);
    EXPECT_NEAR(r.top, 5.75, 1e-9);
}

// A slab 1.0 x 0.2 m (d1 = d2 = 0.03, d = 0.17): M = 150 kNm gives mu = 0.150 / (1·0.0289·14.1667) = 0.366 >
// mu_lim: the compression reinforcement that a slab cannot have becomes −1, x = 0.45 d.
TEST_F(ConcreteBendingTest, SlabCannotTakeCompressionReinforcement) {
    ConcreteSectionRect s;
    s.h = 0.2;
    s.b = 1.0;
    s.d1 = s.d2 = 0.03;
    const Result r = Design(s, 150.0, 0.0);
    EXPECT_EQ(r.top, -1.0);
    EXPECT_GT(r.bottom, 0.0);
    EXPECT_NEAR(r.x, 0.45 * 0.17, 1e-12);
}

// A layer above 4 % of the area (60 cm² for 0.15 m²) cannot be placed: M = 1100 kNm gives mu = 1.278141,
// dmu = (mu − 0.296050)·1.125 = 1.104852, As1 = (0.36315 + dmu)·1.9125 / 434.783 = 64.57 cm² > 60 cm², while
// As2 = dmu·1.9125 / 434.783 = 48.60 cm² stays.
TEST_F(ConcreteBendingTest, MaximumReinforcement) {
    ConcreteSectionRect s = Beam();
    const Result r = Design(s, 1100.0, 0.0);
    EXPECT_EQ(r.bottom, -1.0);
    EXPECT_NEAR(r.top, 48.60, 0.01);
}

// T-beam, M = 300 kNm on the flange width: d = 0.55, beff d² fcd = 4.285417 MNm, mu = 0.070005,
// omega = 0.072643, x = 0.049509 m < hf: As = omega beff d fcd / fyd = 13.0183 cm².
TEST_F(ConcreteBendingTest, TBeamWithNeutralAxisInTheFlange) {
    ConcreteSectionT s = TBeam();
    const Result r = Design(s, 300.0, 0.0);
    EXPECT_NEAR(r.bottom, 13.0183, 1e-4);
    EXPECT_EQ(r.top, 0.0);
    EXPECT_NEAR(r.x, 0.049509, 1e-6);
}

// T-beam, M = 1000 kNm: on beff x = 0.183828 m > hf = 0.15, so the flange overhangs take
// Ff = fcd hf (beff − bw) = 1.4875 MN (Af = Ff / fyd = 34.2125 cm²) at d − hf/2 = 0.475 m;
// the web takes mu_w = (1.0 − 1.4875·0.475) / (0.3·0.3025·14.1667) = 0.228245, omega = 0.262769,
// x = 0.179086 m; As = 34.2125 + omega bw d fcd / fyd = 48.3396 cm². (A rectangle of width beff gives
// 48.337 cm², as it should with the compression zone only a little deeper than the flange.)
TEST_F(ConcreteBendingTest, TBeamFlangeAndWeb) {
    ConcreteSectionT s = TBeam();
    const Result r = Design(s, 1000.0, 0.0);
    EXPECT_NEAR(r.bottom, 48.3396, 2e-4);
    EXPECT_EQ(r.top, 0.0);
    EXPECT_NEAR(r.x, 0.179086, 1e-6);
}

// Beyond mu_w = 0.5 / alpha the web cannot be designed: M = 1500 kNm gives mu_w = 0.617 > 0.588.
TEST_F(ConcreteBendingTest, TBeamOverloaded) {
    ConcreteSectionT s = TBeam();
    const Result r = Design(s, 1500.0, 0.0);
    EXPECT_EQ(r.bottom, -1.0);
    EXPECT_EQ(r.top, -1.0);
    EXPECT_EQ(r.x, 0.0);
}

// A negative moment compresses the web at the bottom: width bw, no flange share. M = −300 kNm:
// mu = 0.3 / (0.3·0.3025·14.1667) = 0.233350, omega = 0.269725, x = 0.183828 m (deeper than hf, which must
// not matter), As = omega bw d fcd / fyd = 14.5011 cm² in the top layer.
TEST_F(ConcreteBendingTest, TBeamNegativeMomentUsesTheWebOnly) {
    ConcreteSectionT s = TBeam();
    const Result r = Design(s, -300.0, 0.0);
    EXPECT_EQ(r.bottom, 0.0);
    EXPECT_NEAR(r.top, 14.5011, 1e-4);
    EXPECT_NEAR(r.x, 0.183828, 1e-6);
}

// A compression layer deeper than half the effective depth takes no stress by the strain rule
// (Es·0.0035·(1 − 2m) <= 0): a section that needs compression reinforcement then cannot be designed.
TEST_F(ConcreteBendingTest, IneffectiveCompressionLayer) {
    ConcreteSectionRect s = Beam();
    s.d2 = 0.25; // m = 0.25 / 0.45 > 0.5
    const Result r = Design(s, 350.0, 0.0);
    EXPECT_EQ(r.bottom, -1.0);
    EXPECT_EQ(r.top, -1.0);
}

TEST_F(ConcreteBendingTest, MissingConcreteClassFailsCleanly) {
    ConcreteSectionRect s = Beam();
    for (int cls : {-1, 9, 100}) {
        const Result r = Design(s, 150.0, 0.0, cls);
        EXPECT_EQ(r.bottom, -1.0) << cls;
        EXPECT_EQ(r.top, -1.0) << cls;
    }
    DesignTables.ConcreteClasses.Resize(0, 0);
    EXPECT_EQ(Design(s, 150.0, 0.0).bottom, -1.0);
    DesignTables.ConcreteClasses.Resize(1, 2); // fck 0
    EXPECT_EQ(Design(s, 150.0, 0.0, 1).bottom, -1.0);
}

// Relative forces: nu = N / (A fcd), mu = M / (A h fcd) with A = 0.15 m²: N = −1000 kN gives
// −1 / 2.125 = −0.470588; M = 100 kNm gives 0.1 / 1.0625 = 0.094118.
TEST_F(ConcreteBendingTest, RelativeForces) {
    ConcreteSectionRect s = Beam();
    EXPECT_NEAR(s.GetRelativeAxialForce(C25, -1000.0), -0.470588, 1e-6);
    EXPECT_NEAR(s.GetRelativeMoment(C25, 100.0), 0.094118, 1e-6);
    EXPECT_EQ(s.GetRelativeMoment(42, 100.0), 0.0);
    EXPECT_NEAR(GetReinforcementFyd(), 434.7826, 1e-4);
}

} // namespace
