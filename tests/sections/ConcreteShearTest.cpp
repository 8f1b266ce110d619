// Shear reinforcement by the Eurocode and by DIN, and the minimum longitudinal and shear reinforcement,
// checked against hand calculations: rectangle 0.3 x 0.5 m, d1 = d2 = 0.05 m (d = 0.45 m), C25/30 with tauRd
// = 0.30, fywd = 500/1.15 = 434.783 N/mm², gamma_c = 1.5.
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"

#include "ConcreteTestTables.h"

namespace {

class ConcreteShearTest : public ConcreteDesignTest {
protected:
    static ConcreteSectionRect Slab() { // 1.0 x 0.18 m, d = 0.15 m
        ConcreteSectionRect s;
        s.h = 0.18;
        s.b = 1.0;
        s.d1 = s.d2 = 0.03;
        return s;
    }
    struct Shear {
        double asw, VRd1, VRd2, VRd3, cotTheta;
    };
    static Shear Design(ConcreteSection& s, double V, double N, double Asl, double As2 = 0.0) {
        Shear r{};
        s.UpdateProperties();
        r.asw = s.ComputeShearReinforcement(C25, V, N, Asl, As2, r.VRd1, r.VRd2, r.VRd3, r.cotTheta);
        return r;
    }
};

// Eurocode: rho_l = 10 / (10000·0.3·0.45) = 0.0074074, k = 1.6 − 0.45 = 1.15;
// VRd1 = 0.135·(300·1.15·(1.2 + 40 rho_l)) = 69.69 kN; nu = 0.7 − 25/200 = 0.575;
// VRd2 = 0.5·0.575·16.667·0.3·0.405·1000 = 582.19 kN; asw = (100 − 69.69) / (0.405·434783)·1e4 = 1.7213
// cm²/m.
TEST_F(ConcreteShearTest, EurocodeShearReinforcement) {
    ConcreteSectionRect s = Beam();
    Shear r = Design(s, 100.0, 0.0, 10.0);
    EXPECT_NEAR(r.VRd1, 69.69, 1e-6);
    EXPECT_NEAR(r.VRd2, 582.1875, 1e-6);
    EXPECT_NEAR(r.asw, 1.72135, 1e-4);
    EXPECT_EQ(r.VRd3, 100.0);
    EXPECT_EQ(r.cotTheta, 1.0);
    // A negative shear uses d = h − d2 and the magnitude.
    r = Design(s, -100.0, 0.0, 10.0);
    EXPECT_NEAR(r.asw, 1.72135, 1e-4);
    // V = 0 needs nothing.
    EXPECT_EQ(Design(s, 0.0, 0.0, 10.0).asw, 0.0);
    // Beyond VRd2 the section cannot carry V.
    r = Design(s, 600.0, 0.0, 10.0);
    EXPECT_EQ(r.asw, -1.0);
    EXPECT_EQ(r.VRd3, -1.0);
}

// Eurocode with compression N = −1500 kN, As2 = 5 cm²: VRd1 = 0.135·(516.222 + 0.15·10000) = 272.19 kN;
// sigma = (1.5 − 0.0005·min(434.78, 0.002·200000)) / 0.15 = 8.6667 N/mm², VRd2,red = 1.67·582.19·(1
// − 8.6667/16.667) = 466.68 kN governs; asw = (400 − 272.19) / (0.405·434783)·1e4 = 7.2583 cm²/m. With N =
// −2000 kN, VRd1 = 339.69 kN and VRd2,red = 272.23 kN < V = 350 kN: −1.
TEST_F(ConcreteShearTest, EurocodeCompressionReducesTheStrut) {
    ConcreteSectionRect s = Beam();
    Shear r = Design(s, 400.0, -1500.0, 10.0, 5.0);
    EXPECT_NEAR(r.VRd1, 272.19, 1e-6);
    EXPECT_NEAR(r.VRd2, 466.6815, 1e-4);
    EXPECT_NEAR(r.asw, 7.25835, 1e-4);
    r = Design(s, 350.0, -2000.0, 10.0, 5.0);
    EXPECT_NEAR(r.VRd2, 272.2309, 1e-4);
    EXPECT_EQ(r.asw, -1.0);
}

// DIN: kappa = 1 + sqrt(0.2/0.45) = 1.6667; VRd,ct = 0.1·1.6667·(100·0.0074074·25)^(1/3)·0.135·1000 = 59.53
// kN; cot theta 1.2: VRd,max = 1.2/2.44·0.75·14.1667·0.3·0.405·1000 = 634.89 kN; asw = 100 /
// (1.2·0.405·434783)·1e4 = 4.7325 cm²/m, VRd,sy = 100 kN.
TEST_F(ConcreteShearTest, DinShearReinforcement) {
    Globals.Eurocode = false;
    ConcreteSectionRect s = Beam();
    const Shear r = Design(s, 100.0, 0.0, 10.0);
    EXPECT_NEAR(r.VRd1, 59.53, 0.01);
    EXPECT_NEAR(r.VRd2, 634.887, 1e-3);
    EXPECT_NEAR(r.asw, 4.7325, 1e-4);
    EXPECT_NEAR(r.VRd3, 100.0, 1e-9);
    EXPECT_EQ(r.cotTheta, 1.2);
    EXPECT_EQ(Design(s, 0.0, 0.0, 10.0).asw, 0.0);
}

// DIN with tension N = 800 kN: cot theta = 1; sigma_cd = 5.333 N/mm² makes VRd,ct = (0.441 − 0.64)·135 =
// −26.872 kN, so the reinforcement takes V + 26.872 = 76.872 kN: asw = 76.872 / (0.405·434783)·1e4 = 4.3656
// cm²/m; VRd,max = 1/2·0.75·14.1667·0.3·0.405·1000 = 645.47 kN.
TEST_F(ConcreteShearTest, DinTensionTurnsTheStrutAndAddsToTheShear) {
    Globals.Eurocode = false;
    ConcreteSectionRect s = Beam();
    const Shear r = Design(s, 50.0, 800.0, 10.0);
    EXPECT_EQ(r.cotTheta, 1.0);
    EXPECT_NEAR(r.VRd1, -26.8725, 1e-4);
    EXPECT_NEAR(r.VRd2, 645.46875, 1e-6);
    EXPECT_NEAR(r.asw, 4.36560, 1e-4);
    EXPECT_NEAR(r.VRd3, 76.8725, 1e-4);
}

// The longitudinal ratio is held to 0.02: 100 cm² gives the resistances of rho_l = 0.02, EC
// 0.135·300·1.15·2.0 = 93.15 kN, DIN 0.1·1.6667·(50)^(1/3)·135 = 82.891 kN.
TEST_F(ConcreteShearTest, ReinforcementRatioIsLimited) {
    ConcreteSectionRect s = Beam();
    EXPECT_NEAR(Design(s, 200.0, 0.0, 100.0).VRd1, 93.15, 1e-6);
    Globals.Eurocode = false;
    EXPECT_NEAR(Design(s, 200.0, 0.0, 100.0).VRd1, 82.8907, 1e-4);
}

// A slab thinner than 0.2 m cannot take shear reinforcement: 1.0 x 0.18 m with 5 cm² resists VRd1 = 87.0 kN
// (EC) and VRd,ct = 60.82 kN (DIN); a larger shear gives −1, under the Eurocode only without normal force.
TEST_F(ConcreteShearTest, ThinSlabNeedingShearReinforcement) {
    ConcreteSectionRect s = Slab();
    Shear r = Design(s, 80.0, 0.0, 5.0);
    EXPECT_NEAR(r.VRd1, 87.0, 1e-9);
    EXPECT_EQ(r.asw, 0.0);
    EXPECT_EQ(Design(s, 100.0, 0.0, 5.0).asw, -1.0);
    EXPECT_GT(Design(s, 100.0, 10.0, 5.0).asw, 0.0);
    Globals.Eurocode = false;
    r = Design(s, 100.0, 0.0, 5.0);
    EXPECT_NEAR(r.VRd1, 60.822, 1e-3);
    EXPECT_EQ(r.asw, -1.0);
}

// The T-beam's shear takes the web width bw = 0.3 m with d = 0.55 m: k = max(1.6 − 0.55, 1) = 1.05,
// 40 rho_l = 40·10 / (10000·0.3·0.55) = 40/165, VRd1 = 0.165·300·1.05·(1.2 + 40/165) = 74.97 kN.
TEST_F(ConcreteShearTest, TBeamUsesItsWeb) {
    ConcreteSectionT s = TBeam();
    s.UpdateBendingProperties();
    double VRd1 = 0.0, VRd2 = 0.0, VRd3 = 0.0, cot = 0.0;
    s.ComputeShearReinforcement(C25, 100.0, 0.0, 10.0, 0.0, VRd1, VRd2, VRd3, cot);
    EXPECT_NEAR(VRd1, 0.165 * 300.0 * 1.05 * (1.2 + 40.0 / 165.0), 1e-9);
}

TEST_F(ConcreteShearTest, ShearWithoutConcreteClassFailsCleanly) {
    ConcreteSectionRect s = Beam();
    double VRd1 = 0.0, VRd2 = 0.0, VRd3 = 0.0, cot = 0.0;
    EXPECT_EQ(s.ComputeShearReinforcement(9, 100.0, 0.0, 10.0, 0.0, VRd1, VRd2, VRd3, cot), -1.0);
    DesignTables.ConcreteClasses.Resize(1, 9); // fck row only: no tauRd
    DesignTables.ConcreteClasses[0][C25] = 25.0;
    EXPECT_EQ(s.ComputeShearReinforcement(C25, 100.0, 0.0, 10.0, 0.0, VRd1, VRd2, VRd3, cot), -1.0);
    EXPECT_EQ(s.GetMinShearReinforcement(C25), -1.0); // no minimum ratio either
}

// Minimum reinforcement of a column: max(0.003 A, 0.15 |N| / fyd), half in each layer: N = −1500 kN gives
// 0.15·1.5/434.783 = 5.175 cm² (> 4.5), 2.5875 per layer; N = 0 gives 2.25 per layer, by either code.
TEST_F(ConcreteShearTest, MinimumReinforcementOfAColumn) {
    ConcreteSectionRect s = Beam();
    s.SetColumn(true);
    double top = 0.0;
    EXPECT_NEAR(s.GetMinReinforcement(-1500.0, C25, top), 2.5875, 1e-9);
    EXPECT_NEAR(top, 2.5875, 1e-9);
    EXPECT_NEAR(s.GetMinReinforcement(0.0, C25, top), 2.25, 1e-9);
    Globals.Eurocode = false;
    EXPECT_NEAR(s.GetMinReinforcement(0.0, C25, top), 2.25, 1e-9);
    EXPECT_NEAR(top, 2.25, 1e-9);
}

// Eurocode beam: max(0.0015 bw d, 0.6 bw d / fyk) = max(2.025, 1.62) cm² per layer; the T-beam with bw = 0.3
// and d = 0.55 m gives 2.475 cm².
TEST_F(ConcreteShearTest, MinimumReinforcementOfAEurocodeBeam) {
    ConcreteSectionRect s = Beam();
    double top = 0.0;
    EXPECT_NEAR(s.GetMinReinforcement(0.0, C25, top), 2.025, 1e-9);
    EXPECT_NEAR(top, 2.025, 1e-9);
    ConcreteSectionT t = TBeam();
    EXPECT_NEAR(t.GetMinReinforcement(0.0, C25, top), 2.475, 1e-9);
    EXPECT_NEAR(top, 2.475, 1e-9);
}

// DIN: the cracking moment fctm W at the lever arm 0.9 d, fctm = 0.3·25^(2/3) = 2.56496 N/mm².
// Rectangle: W = 0.0125 m³ each face: 2.56496/500·0.0125/0.405·1e4 = 1.58331 cm² both layers; with N = −300
// kN (−2 N/mm²) 0.56496/500·0.030864·1e4 = 0.348743. T-beam: a = 0.6 − 0.217105 = 0.382895 m, bottom
// = 2.56496/500·(0.0089541/0.382895)/0.495·1e4 = 2.42353, top = bottom·a/zs = 4.27423 cm².
TEST_F(ConcreteShearTest, MinimumReinforcementByDin) {
    Globals.Eurocode = false;
    ConcreteSectionRect s = Beam();
    double top = 0.0;
    EXPECT_NEAR(s.GetMinReinforcement(0.0, C25, top), 1.583311, 1e-6);
    EXPECT_NEAR(top, 1.583311, 1e-6);
    EXPECT_NEAR(s.GetMinReinforcement(-300.0, C25, top), 0.348743, 1e-6);
    EXPECT_EQ(s.GetMinReinforcement(-1000.0, C25, top), 0.0); // negative becomes 0
    EXPECT_EQ(top, 0.0);
    ConcreteSectionT t = TBeam();
    EXPECT_NEAR(t.GetMinReinforcement(0.0, C25, top), 2.423534, 1e-6);
    EXPECT_NEAR(top, 4.274233, 1e-6);
}

// Minimum shear reinforcement bw rho_w,min: Eurocode table 0.0011 → 3.3 cm²/m; DIN 0.048·25^(2/3)/500 →
// 2.46237 cm²/m; a section with bw/h >= 4 needs none.
TEST_F(ConcreteShearTest, MinimumShearReinforcement) {
    ConcreteSectionRect s = Beam();
    EXPECT_NEAR(s.GetMinShearReinforcement(C25), 3.3, 1e-9);
    Globals.Eurocode = false;
    EXPECT_NEAR(s.GetMinShearReinforcement(C25), 2.462365, 1e-6);
    ConcreteSectionRect wide;
    wide.h = 0.25;
    wide.b = 1.0;
    EXPECT_EQ(wide.GetMinShearReinforcement(C25), 0.0);
}

TEST_F(ConcreteShearTest, MinimumsOffWithTheOption) {
    Globals.RC.MinAs = false;
    ConcreteSectionRect s = Beam();
    double top = 1.0;
    EXPECT_EQ(s.GetMinReinforcement(-1500.0, C25, top), 0.0);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(s.GetMinShearReinforcement(C25), 0.0);
}

} // namespace
