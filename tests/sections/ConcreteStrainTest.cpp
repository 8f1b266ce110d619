// Strain states of the concrete rectangle (classification, forces) and the symmetric column design, checked
// against hand calculations: Eurocode limits eps_cu = −3.5‰, eps_c2 = −2‰, eps_su = 20‰,
// eps_yd = 434.783 / 200000 = 2.1739‰; section 0.3 x 0.5 m, d1 = 0.05 m, d = 0.45 m, C25/30.
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"

#include "ConcreteTestTables.h"

#include <cmath>

namespace {

class ConcreteStrainTest : public ConcreteDesignTest {
protected:
    static ConcreteSectionRect Column() {
        ConcreteSectionRect s = Beam();
        s.SetColumn(true);
        return s;
    }
    struct State {
        int region;
        double epsS, x, epsC, eps2, epsB;
    };
    static State Classify(ConcreteSection& s, double epsS, double epsC, bool steelAtLimit) {
        State r{0, epsS, 0.0, epsC, 0.0, 0.0};
        r.region = s.ClassifyStrainState(r.epsS, r.x, r.epsC, r.eps2, r.epsB, steelAtLimit);
        return r;
    }
    struct Design {
        double As, As2, x, epsBottom, epsTop, epsTension, epsCompression, Nu, Mu, nu, mu, omega;
    };
    static Design Iterate(ConcreteSection& s, double M, double N, double l0 = 0.0) {
        Design d{};
        d.As = s.IterateRequiredReinforcement(C25, M, N, l0, d.As2, d.x, d.epsBottom, d.epsTop, d.epsTension,
                                              d.epsCompression, d.Nu, d.Mu, d.nu, d.mu, d.omega);
        return d;
    }
};

// One case per region, strains by the linear strain plane through the fixed points.
TEST_F(ConcreteStrainTest, ClassificationRegions) {
    ConcreteSectionRect s = Column();
    // Region 2, steel at 20‰, concrete −1‰: x = 0.001·0.45/0.021 = 0.0214286;
    // eps2 = −0.001 + 0.021·0.05/0.45 = 1.3333‰; epsB = −0.001 + 0.021·0.5/0.45 = 22.3333‰.
    State r = Classify(s, 0.0, -0.001, true);
    EXPECT_EQ(r.region, 2);
    EXPECT_EQ(r.epsS, 0.02);
    EXPECT_NEAR(r.x, 0.0214286, 1e-7);
    EXPECT_NEAR(r.eps2, 0.0013333, 1e-7);
    EXPECT_NEAR(r.epsB, 0.0223333, 1e-7);
    // Region 3, steel 10‰: x = 0.0035·0.45/0.0135 = 0.116667; eps2 = −3.5‰·0.066667/0.116667 = −2‰;
    // epsB = −0.0035 + (0.5/0.45)·0.0135 = 11.5‰.
    r = Classify(s, 0.01, 0.0, false);
    EXPECT_EQ(r.region, 3);
    EXPECT_EQ(r.epsC, -0.0035);
    EXPECT_NEAR(r.x, 0.1166667, 1e-7);
    EXPECT_NEAR(r.eps2, -0.002, 1e-9);
    EXPECT_NEAR(r.epsB, 0.0115, 1e-9);
    // Region 4, steel 1‰: x = 0.0035·0.45/0.0045 = 0.35; eps2 = −3.5‰·0.30/0.35 = −3‰; epsB = 1.5‰.
    r = Classify(s, 0.001, 0.0, false);
    EXPECT_EQ(r.region, 4);
    EXPECT_NEAR(r.x, 0.35, 1e-9);
    EXPECT_NEAR(r.eps2, -0.003, 1e-9);
    EXPECT_NEAR(r.epsB, 0.0015, 1e-9);
    // Region 5, steel −0.2‰ (above t = −3.5‰·0.05/0.5 = −0.35‰): x = 0.0035·0.45/0.0033 = 0.477273;
    // epsB = −0.0035 + 1.11111·0.0033 = 0.16667‰.
    r = Classify(s, -0.0002, 0.0, false);
    EXPECT_EQ(r.region, 5);
    EXPECT_NEAR(r.x, 0.4772727, 1e-7);
    EXPECT_NEAR(r.epsB, 0.000166667, 1e-9);
    // Region 6, steel −1‰: pivot c = 0.5·1.5/3.5 = 0.214286 at −2‰; the plane through (c, −2‰) and (d, −1‰)
    // has slope 0.001/0.235714 per m: epsC = −2.909091‰, eps2 = −2.696970‰, epsB = −0.787879‰,
    // neutral axis at x = 0.45·2.909091/1.909091 = 0.685714 m (beyond the section).
    r = Classify(s, -0.001, 0.0, false);
    EXPECT_EQ(r.region, 6);
    EXPECT_NEAR(r.epsC, -0.002909091, 1e-9);
    EXPECT_NEAR(r.eps2, -0.002696970, 1e-9);
    EXPECT_NEAR(r.epsB, -0.000787879, 1e-9);
    EXPECT_NEAR(r.x, 0.6857143, 1e-7);
}

TEST_F(ConcreteStrainTest, ClassificationBoundaries) {
    ConcreteSectionRect s = Column();
    const double epsYd = fyd / 200000.0;
    EXPECT_EQ(Classify(s, 0.02, 0.0, false).region, 3);         // at eps_su
    EXPECT_EQ(Classify(s, epsYd, 0.0, false).region, 3);        // at eps_yd
    EXPECT_EQ(Classify(s, epsYd - 1e-9, 0.0, false).region, 4); // just below
    EXPECT_EQ(Classify(s, 0.0, 0.0, false).region, 4);          // neutral axis at the layer
    EXPECT_EQ(Classify(s, -0.00035, 0.0, false).region, 5);     // t: neutral axis at the far edge, epsB = 0
    EXPECT_NEAR(Classify(s, -0.00035, 0.0, false).epsB, 0.0, 1e-12);
    // Just beyond t the pivot rule takes over, continuous at the concrete's ultimate strain.
    const State r6 = Classify(s, -0.00035 - 1e-9, 0.0, false);
    EXPECT_EQ(r6.region, 6);
    EXPECT_NEAR(r6.epsC, -0.0035, 1e-8);
    // Uniform compression at eps_c2: x = 100 h.
    const State u = Classify(s, -0.002, 0.0, false);
    EXPECT_EQ(u.region, 6);
    EXPECT_NEAR(u.epsC, -0.002, 1e-12);
    EXPECT_DOUBLE_EQ(u.x, 50.0);
    // Concrete strain at its limits with the steel at its limit.
    EXPECT_EQ(Classify(s, 0.0, 0.0, true).region, 2);
    EXPECT_EQ(Classify(s, 0.0, -0.0035, true).region, 2);
}

TEST_F(ConcreteStrainTest, OutsideAllRegions) {
    ConcreteSectionRect s = Column();
    for (double epsS : {0.03, 0.0201, -0.0021}) {
        const State r = Classify(s, epsS, -0.001, false);
        EXPECT_EQ(r.region, 0) << epsS;
        EXPECT_EQ(r.x, 0.0);
        EXPECT_EQ(r.epsC, 0.0);
        EXPECT_EQ(r.eps2, 0.0);
        EXPECT_EQ(r.epsB, 0.0);
    }
    // DIN allows the steel up to 25‰ and the uniform compression down to −2.2‰.
    Globals.Eurocode = false;
    EXPECT_EQ(Classify(s, 0.022, 0.0, false).region, 3);
    EXPECT_EQ(Classify(s, -0.0021, 0.0, false).region, 6);
    EXPECT_EQ(Classify(s, 0.0, 0.0, true).epsS, 0.025);
}

// State eps_s = 2.5‰, eps_c = −3.5‰, As = 20 cm²: x = 0.0035·0.45/0.006 = 0.2625, eps2 = −2.8333‰ (yields);
// Fs1 = fyd·0.001 = 0.434783 MN, Fs2 = −0.434783 MN, Fc = −fcd·0.8x·b = −0.8925 MN at e = 0.25 − 0.4x =
// 0.145; N = −892.5 kN, M = 0.2·0.869565 + 0.8925·0.145 = 303.3255 kNm; nu = −0.8925/2.125 = −0.42, mu =
// 0.3033255/1.0625 = 0.285483.
TEST_F(ConcreteStrainTest, ForcesOfAStrainState) {
    ConcreteSectionRect s = Column();
    s.UpdateProperties();
    double mu = 0.0, nu = 0.0, N = 0.0;
    const double M = s.GetStrainStateForces(C25, 0.002, 0.0025, 0.0, false, mu, nu, N);
    EXPECT_NEAR(M, 303.3255, 1e-3);
    EXPECT_NEAR(N, -892.5, 1e-6);
    EXPECT_NEAR(nu, -0.42, 1e-9);
    EXPECT_NEAR(mu, 0.285483, 1e-6);
    EXPECT_DOUBLE_EQ(s.ComputeStrainStateResistance(C25, 0.002, 0.0025, 0.0, false, mu, nu, N), M);

    // Region 2 with the concrete at −1‰: x = 0.0214286, Fc = −fcd·0.8x·b = −0.0728571 MN,
    // eps2 = +1.3333‰ (sigma 266.667), N = 0.434783 + 0.266667 − 0.072857 = 628.593 kN,
    // M = 0.2·(0.434783 − 0.266667) + 0.072857·(0.25 − 0.4x) = 51.213 kNm.
    const double M2 = s.GetStrainStateForces(C25, 0.002, 0.0, -0.001, true, mu, nu, N);
    EXPECT_NEAR(N, 628.593, 1e-3);
    EXPECT_NEAR(M2, 51.213, 1e-3);

    // Outside all regions: 0, mu 0, nu 1, N 0.
    EXPECT_EQ(s.GetStrainStateForces(C25, 0.002, 0.03, 0.0, false, mu, nu, N), 0.0);
    EXPECT_EQ(mu, 0.0);
    EXPECT_EQ(nu, 1.0);
    EXPECT_EQ(N, 0.0);

    ConcreteSectionT t;
    t.h = 0.6;
    t.bw = 0.3;
    t.beff = 1.0;
    t.hf = 0.15;
    EXPECT_EQ(t.GetStrainStateForces(C25, 0.002, 0.0025, 0.0, false, mu, nu, N), 0.0);
    EXPECT_EQ(nu, 0.0);
}

// Only rectangles are designed as columns, and only up to a slenderness of 140 (i = h / sqrt 12 = 0.144338
// m).
TEST_F(ConcreteStrainTest, ColumnDesignRefusesTBeamsAndSlenderColumns) {
    ConcreteSectionT t;
    t.h = 0.6;
    t.bw = 0.3;
    t.beff = 1.0;
    t.hf = 0.15;
    Design d = Iterate(t, 100.0, -1000.0);
    EXPECT_EQ(d.As, -1.0);
    EXPECT_EQ(d.x, 0.0);
    ConcreteSectionRect s = Column();
    const double i = 0.5 / std::sqrt(12.0);
    EXPECT_EQ(Iterate(s, 100.0, -1000.0, 141.0 * i).As, -1.0);
    EXPECT_GT(Iterate(s, 100.0, -1000.0, 139.0 * i).As, 0.0);
}

// Loads that the concrete carries alone: As,min = max(0.15 |N| / fyd, 0.003 A); per layer half of it, or 0
// when the minimum reinforcement is off. One load per zone (nu = N / 2125 kN, mu = M / 1062.5 kNm):
TEST_F(ConcreteStrainTest, ConcreteOnlyZones) {
    struct Case {
        double M, N, perLayer;
    };
    const Case cases[] = {
        {1.0, -10.0, 2.25},    // |nu| < 0.01, mu < 0.01; 0.003·0.15 m² governs: 2.25 cm² per layer
        {10.0, -1000.0, 2.25}, // −0.7 < nu = −0.4706 < −0.3, mu = 0.0094 < 0.1
        {50.0, -400.0, 2.25},  // −0.3 < nu = −0.1882 < 0, mu = 0.0471 < |nu|/3 = 0.0627
        {50.0, -1700.0,
         2.9325}, // −1 < nu = −0.8 < −0.7, mu = 0.0471 < (1 + nu)/3 = 0.0667; 0.15·1.7/434.783 governs
    };
    for (const Case& c : cases) {
        ConcreteSectionRect s = Column();
        Design d = Iterate(s, c.M, c.N);
        EXPECT_NEAR(d.As, c.perLayer, 1e-4) << c.N;
        EXPECT_NEAR(d.As2, c.perLayer, 1e-4);
        EXPECT_EQ(d.x, 0.0);
        // omega = 2 As fyd / (fcd b h) with As per layer in m².
        EXPECT_NEAR(d.omega, 2.0 * c.perLayer * 1e-4 * fyd / 2.125, 1e-9);
        Globals.RC.MinAs = false;
        EXPECT_EQ(Iterate(s, c.M, c.N).As, 0.0);
        Globals.RC.MinAs = true;
    }
}

// N = 600 kN, M = 10 kNm: e = 0.016667 <= z1 = 0.2; per layer N (e + z1) / (2 z1 fyd) = 1300 / 173.913
// = 7.475 cm².
TEST_F(ConcreteStrainTest, ColumnInTensionWithSmallEccentricity) {
    ConcreteSectionRect s = Column();
    const Design d = Iterate(s, 10.0, 600.0);
    EXPECT_NEAR(d.As, 7.475, 1e-9);
    EXPECT_NEAR(d.As2, 7.475, 1e-9);
    EXPECT_NEAR(d.omega, 0.0002 * 7.475 * fyd / 2.125, 1e-12);
    EXPECT_EQ(d.epsTop, 20.0);
    EXPECT_EQ(d.epsCompression, 20.0);
    EXPECT_EQ(d.Nu, 600.0);
    EXPECT_EQ(d.Mu, 0.0);
}

// N = −3000 kN centric: dN = −3 + fcd b h = −0.875 MN taken by steel at eps_c2: Eurocode −2‰ gives 400 N/mm²,
// As = 21.875 cm² in total, 10.9375 per layer; DIN −2.2‰ reaches fyd, As = 0.875/434.783 = 20.125
// cm², 10.0625 per layer. Beyond the maximum per layer (min(0.04 A, fcd b h / fyd) = 48.875 cm²) the result
// is −1.
TEST_F(ConcreteStrainTest, CentricCompression) {
    ConcreteSectionRect s = Column();
    Design d = Iterate(s, 0.0, -3000.0);
    EXPECT_NEAR(d.As, 10.9375, 1e-9);
    EXPECT_EQ(d.epsTop, -2.0);
    EXPECT_NEAR(d.omega, 21.875e-4 * fyd / 2.125, 1e-9);
    Globals.Eurocode = false;
    d = Iterate(s, 0.0, -3000.0);
    EXPECT_NEAR(d.As, 10.0625, 1e-9);
    EXPECT_NEAR(d.epsBottom, -2.2, 1e-12);
    Globals.Eurocode = true;
    d = Iterate(s, 0.0, -6500.0); // (6.5 − 2.125)/400 = 109.4 cm², 54.7 per layer
    EXPECT_EQ(d.As, -1.0);
    EXPECT_EQ(d.x, 0.0);
}

// Small normal force: N = −100 kN (nu = −0.047), M = 150 kNm: the bending design with Ms = 150 + 100·0.2 =
// 170 kNm, mu = 0.197531, omega = 1 − sqrt(0.604938) = 0.222222, As = (0.222222·1.9125 − 0.1)/434.783 = 7.475
// cm². With M = 20 kNm the bending design needs nothing and the minimum 2.25 cm² applies, x = 0.
TEST_F(ConcreteStrainTest, ColumnWithSmallNormalForce) {
    ConcreteSectionRect s = Column();
    Design d = Iterate(s, 150.0, -100.0);
    EXPECT_NEAR(d.As, 7.475, 1e-4);
    EXPECT_NEAR(d.x, 0.45 * 0.222222 / 0.807, 1e-6);
    d = Iterate(s, 20.0, -100.0);
    EXPECT_NEAR(d.As, 2.25, 1e-9);
    EXPECT_EQ(d.x, 0.0);
}

// The load of the state of ForcesOfAStrainState (N = −892.5 kN, M = 303.3255 kNm) is carried by 20 cm² in
// total: the iteration must find 10 cm² per layer, the state with the concrete at −3.5‰ and the steel
// near 2.5‰.
TEST_F(ConcreteStrainTest, IterationFindsTheStateOfAKnownLoad) {
    ConcreteSectionRect s = Column();
    const Design d = Iterate(s, 303.3255, -892.5);
    EXPECT_NEAR(d.As, 10.0, 0.05);
    EXPECT_EQ(d.As2, d.As);
    EXPECT_NEAR(d.epsTop, -3.5, 1e-9);
    EXPECT_NEAR(d.epsTension, 2.5, 0.02);
    EXPECT_NEAR(d.x, 0.2625, 0.002);
    EXPECT_NEAR(d.nu, -0.42, 0.0005);
    EXPECT_NEAR(d.Nu, -892.5, 0.0005 * 2125.0);
    EXPECT_NEAR(d.Mu / d.Nu, 303.3255 / -892.5, 1e-3);
    EXPECT_NEAR(d.omega, 2.0 * d.As * 1e-4 * fyd / 2.125, 1e-9);
    // The state lies in region 3 under DIN as well (eps_yd <= 2.5‰ <= 25‰): the same reinforcement.
    Globals.Eurocode = false;
    EXPECT_NEAR(Iterate(s, 303.3255, -892.5).As, 10.0, 0.05);
}

// Tension with a large eccentricity, found with the steel at its limit (search over the concrete strain):
// state eps_s = 20‰, eps_c = −3‰, As = 40 cm²: x = 0.003·0.45/0.023 = 0.0586957, eps2 = −0.444‰ (−88.89
// N/mm²), Fc = −fcd·0.8x·b = −0.199565 MN; N = 0.869565 − 0.177778 − 0.199565 = 492.222 kN, M = 0.2·(0.869565
// + 0.177778) + 0.199565·(0.25 − 0.4x) = 254.674 kNm; so 20 cm² per layer.
TEST_F(ConcreteStrainTest, IterationInTensionWithTheSteelAtItsLimit) {
    ConcreteSectionRect s = Column();
    const Design d = Iterate(s, 254.674, 492.222);
    EXPECT_NEAR(d.As, 20.0, 0.05);
    EXPECT_EQ(d.epsTension, 20.0);
    EXPECT_NEAR(d.epsTop, -3.0, 0.01);
    EXPECT_NEAR(d.Nu, 492.222, 0.0005 * 2125.0);
}

// Far beyond the section's capacity the area exceeds the maximum per layer (48.875 cm²).
TEST_F(ConcreteStrainTest, IterationBeyondTheMaximum) {
    ConcreteSectionRect s = Column();
    const Design d = Iterate(s, 900.0, -2500.0);
    EXPECT_EQ(d.As, -1.0);
    EXPECT_EQ(d.x, 0.0);
}

TEST_F(ConcreteStrainTest, ColumnDesignWithoutConcreteClass) {
    ConcreteSectionRect flat = Column();
    flat.h = 0.0;
    EXPECT_EQ(Iterate(flat, 100.0, -500.0).As, -1.0);
    ConcreteSectionRect s = Column();
    DesignTables.ConcreteClasses.Resize(0, 0);
    EXPECT_EQ(Iterate(s, 303.3255, -892.5).As, -1.0);
}

} // namespace
