// Reinforced-concrete design of members: bending reinforcement along a beam, the model-column design with its
// eccentricities, the combination envelope with its -1 marker and the shift of the tensile force line.
#include <gtest/gtest.h>

#include "DesignTestSupport.h"
#include "core/ProgramPaths.h"
#include "core/DesignTables.h"

namespace {
std::wstring Wide(const char* text) {
    std::string s(text);
    return std::wstring(s.begin(), s.end());
}

std::unique_ptr<Section> Rectangle(double b, double h, bool column) {
    auto s = std::make_unique<ConcreteSectionRect>();
    s->Series = L"CS";
    s->Name = L"01";
    s->b = b;
    s->h = h;
    s->d1 = s->d2 = 0.05;
    s->SetColumn(column);
    s->SetModelColumn(column);
    s->SetSway(false);
    return s;
}

class ConcreteDesign : public ::testing::Test {
protected:
    void SetUp() override {
        FrameModel reader;
        GetProgramPaths().SetRCDesignFile(Wide(VELMORA_SOURCE_DIR) + L"/resources/section/rconcrt.txt");
        reader.ReadDesignTables();
        GetProgramPaths().SetRCDesignFile(L"");
        if (DesignTables.ConcreteClasses.GetColumnCount() < 9 || DesignTables.TableBT1a.GetRowCount() < 1)
            GTEST_SKIP() << "the shipped design tables are not available";
    }
};
} // namespace

// Simply supported beam 300 x 500 mm, C25/30, span 6 m, q = 20 kN/m: M = qL²/8 = 90 kNm at midspan.
TEST_F(ConcreteDesign, BeamReinforcementPeaksAtMidspan) {
    DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.5, false));
    f.SimpleBeam(6.0);
    f.LoadCase(L"LC01");
    f.UniformLoad(L"LC01", -20.0);
    ASSERT_TRUE(f.model.Analyse(true));
    const Matrix& As1 = f.beam->DesignAs1;
    const int mid = f.Mid(), last = As1.cols - 1;
    ASSERT_NEAR(f.beam->ResultM[0][mid], 90.0, 1e-6);
    // Rectangular stress block: fcd = 0.85 x 25 / 1.5, mu = M / (b d² fcd) = 0.105, omega = 1 - sqrt(1 - 2
    // mu), As = omega b d fcd / fyd = 4.87 cm²; the parabola-rectangle tables differ by a few per cent.
    const double fcd = 0.85 * 25.0 / 1.5, fyd = 500.0 / 1.15, d = 0.45;
    const double mu = 0.09 / (0.3 * d * d * fcd);
    const double hand = (1.0 - std::sqrt(1.0 - 2.0 * mu)) * 0.3 * d * fcd / fyd * 1e4;
    EXPECT_TRUE(Near(As1[0][mid], hand, 0.05)) << As1[0][mid] << " vs " << hand;
    // The member passes the midspan forces to the section unchanged.
    double As2 = 0, x = 0, omega = 0;
    auto* s = static_cast<ConcreteSection*>(f.section);
    EXPECT_DOUBLE_EQ(As1[0][mid], s->ComputeRequiredReinforcement(3, 90.0, 0.0, 6.0, As2, x, omega));
    for (int j = 0; j <= last; ++j) {
        EXPECT_LE(As1[0][j], As1[0][mid] + 1e-12) << j;
        EXPECT_NEAR(As1[0][j], As1[0][last - j], 1e-9) << j;
    }
    EXPECT_EQ(As1[0][0], 0.0); // no moment at the support
    // The envelope rows (load-case mode, permanent load x 1.35) carry at least the load-case value.
    EXPECT_GE(As1[2][mid], As1[0][mid]);
    EXPECT_GT(f.beam->DesignAsw[2][0], 0.0);
}

// Model column 300 x 300 mm, pinned, l0 = 4 m, N = 1000 kN at its top, no moments, braced.
TEST_F(ConcreteDesign, ModelColumnEccentricities) {
    DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.3, true));
    f.PinnedColumn(4.0);
    f.LoadCase(L"LC01");
    f.NodeLoad(L"B", L"LC01", 0, 1000.0, 0);
    ASSERT_TRUE(f.model.Analyse(true));
    const VexaBeam& e = *f.beam;
    ASSERT_NEAR(e.ResultN[0][0], -1000.0, 1e-6);
    // ea = 0.005 x l0 / 2 (1 / (100 sqrt 4) = 0.005); lambda = 4 / (0.3 / sqrt 12) = 46 > 35: K1 = 1;
    // 1/r = 2 (500 / 1.15 / 200000) / (0.9 x 0.25); e2 = 0.1 l0² / r; etot = ea + e2.
    const double ea = 0.01, curvature = 2.0 * (500.0 / 1.15 / 200000.0) / (0.9 * 0.25);
    const double e2 = 0.1 * 16.0 * curvature, etot = ea + e2;
    const double expected[6] = {0.0, 0.0, 0.0, ea, e2, etot};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(e.DesignColumnEccentricity[0][k], expected[k], 1e-9) << k;
    EXPECT_EQ(e.DesignColumnK1[0][0], 1.0);
    EXPECT_NEAR(e.DesignColumnCurvature[0][0], curvature, 1e-12);
    EXPECT_NEAR(e.DesignMSd[0][0], 1000.0 * etot, 1e-6); // 40.9 kNm
    EXPECT_NEAR(e.DesignNSd[0][0], -1000.0, 1e-6);
    // Every place carries at least the reinforcement of the column design, both layers alike.
    double As2 = 0, x = 0, c1 = 0, c2 = 0, s1 = 0, s2 = 0, Nu = 0, Mu = 0, nu = 0, muRel = 0, omega = 0;
    const double As = static_cast<ConcreteSection*>(f.section)->IterateRequiredReinforcement(
        3, 1000.0 * etot, -1000.0, 4.0, As2, x, c1, c2, s1, s2, Nu, Mu, nu, muRel, omega);
    ASSERT_GT(As, 0.0);
    for (int j = 0; j < e.DesignAs1.cols; ++j) {
        EXPECT_GE(e.DesignAs1[0][j], As - 1e-9);
        EXPECT_GE(e.DesignAs2[0][j], As - 1e-9);
    }
}

TEST_F(ConcreteDesign, ModelColumnK1ByCode) {
    // lambda = 30: Eurocode K1 = 30 / 20 - 0.75 = 0.75; DIN K1 = 30 / 10 - 2.5 = 0.5.
    for (const auto& [eurocode, K1] : {std::pair{true, 0.75}, std::pair{false, 0.5}}) {
        DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.3, true));
        Globals.Eurocode = eurocode;
        f.PinnedColumn(4.0);
        f.beam->beta = 30.0 * (0.3 / std::sqrt(12.0)) / 4.0;
        f.LoadCase(L"LC01");
        f.NodeLoad(L"B", L"LC01", 0, 500.0, 0);
        ASSERT_TRUE(f.model.Analyse(true));
        EXPECT_NEAR(f.beam->DesignColumnK1[0][0], K1, 1e-9) << eurocode;
    }
}

// Combination envelope: one combination that cannot be designed at a place marks both envelope rows -1.
TEST_F(ConcreteDesign, CombinationEnvelopeKeepsTheMarker) {
    DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.5, false));
    f.SimpleBeam(6.0);
    f.LoadCase(L"LC01");
    f.Combination(L"LCB01", L"LC01", 1.0);
    f.Combination(L"LCB02", L"LC01", 1.0);
    f.UniformLoad(L"LC01", -20.0);
    ASSERT_TRUE(f.model.Analyse(true));
    Matrix& As1 = f.beam->DesignAs1;
    // Rows: LC01, Min, Max, LCB01, LCB02.
    As1[3][0] = 3.0, As1[4][0] = -1.0;
    As1[3][1] = 5.0, As1[4][1] = 2.0;
    As1[3][2] = -1.0, As1[4][2] = 4.0;
    f.beam->BuildReinforcementEnvelope();
    EXPECT_EQ(As1[1][0], -1.0);
    EXPECT_EQ(As1[2][0], -1.0);
    EXPECT_EQ(As1[1][1], 2.0);
    EXPECT_EQ(As1[2][1], 5.0);
    EXPECT_EQ(As1[1][2], -1.0);
    EXPECT_EQ(As1[2][2], -1.0);
    // The minimum rules never raise the marker.
    f.beam->ApplyPartialFixityReinforcement();
    f.beam->OrderReinforcementEnvelope();
    EXPECT_EQ(As1[1][0], -1.0);
    EXPECT_EQ(As1[2][0], -1.0);
}

TEST_F(ConcreteDesign, TensileForceShift) {
    struct Case {
        double b, h, expected; // a slab: a_l = h - d1; a beam with cot theta = 1: 0.9 (h - d1) / 2
    } cases[] = {{1.0, 0.25, 0.20}, {0.3, 0.55, 0.225}};
    for (const Case& c : cases) {
        DesignFrame f(MakeConcrete(), Rectangle(c.b, c.h, false));
        f.SimpleBeam(5.0);
        f.LoadCase(L"LC01");
        f.UniformLoad(L"LC01", -5.0);
        ASSERT_TRUE(f.model.Analyse(true));
        for (int j = 0; j < f.beam->DesignCotTheta.cols; ++j)
            f.beam->DesignCotTheta[0][j] = 1.0;
        f.beam->ComputeTensileForceShift();
        EXPECT_NEAR(f.beam->DesignAl1[0][0], c.expected, 1e-12) << c.b;
    }
}

TEST_F(ConcreteDesign, MissingMaterialIsNotDesignable) {
    DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.5, false));
    f.SimpleBeam(6.0);
    f.LoadCase(L"LC01");
    f.UniformLoad(L"LC01", -20.0);
    ASSERT_TRUE(f.model.Analyse(true));
    f.beam->MaterialName = L"missing";
    f.beam->ComputeConcreteDesign();
    for (const Matrix* m : {&f.beam->DesignAs1, &f.beam->DesignAs2, &f.beam->DesignAsw})
        for (int i = 0; i < m->rows; ++i)
            for (int j = 0; j < m->cols; ++j)
                EXPECT_EQ((*m)[i][j], -1.0);
}

// Slenderness limit of a 300 x 300 mm C25/30 column: nu = N / (A fcd), limit = max(25, min(140, 15 / sqrt
// nu)).
TEST_F(ConcreteDesign, SlendernessLimitOfColumns) {
    const double fcd = 0.85 * 25.0 / 1.5;
    struct Case {
        double N, limit;
    } cases[] = {{0.0, 140.0}, {100.0, 15.0 / std::sqrt(0.1 / (0.09 * fcd))}, {1000.0, 25.0}};
    for (const Case& c : cases) {
        DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.3, false));
        f.PinnedColumn(4.0);
        f.LoadCase(L"LC01");
        if (c.N > 0.0)
            f.NodeLoad(L"B", L"LC01", 0, c.N, 0);
        ASSERT_TRUE(f.model.Analyse(true));
        EXPECT_TRUE(Near(f.beam->GetConcreteSlendernessLimit(0), c.limit, 1e-6))
            << c.N << ": " << f.beam->GetConcreteSlendernessLimit(0) << " vs " << c.limit;
    }
}

// Partial fixity: the end zones of the envelope rows get a quarter of the field reinforcement in both layers
// (with RCFixity), or only the section's minimum reinforcement (without).
TEST_F(ConcreteDesign, PartialFixityReinforcementAtTheEnds) {
    for (const bool fixity : {true, false}) {
        DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.5, false));
        Globals.RC.RCFixity = fixity;
        f.SimpleBeam(6.0);
        f.LoadCase(L"LC01");
        f.UniformLoad(L"LC01", -40.0);
        ASSERT_TRUE(f.model.Analyse(true));
        const VexaBeam& e = *f.beam;
        const int maxRow = 2, mid = f.Mid();
        // The field value of the load-case envelope (permanent x 1.35): 1.35 x 180 kNm at midspan.
        double As2 = 0, x = 0, omega = 0;
        auto* s = static_cast<ConcreteSection*>(f.section);
        const double field = s->ComputeRequiredReinforcement(3, 1.35 * 180.0, 0.0, 6.0, As2, x, omega);
        EXPECT_NEAR(e.DesignAs1[maxRow][mid], field, 1e-9);
        double minTop = 0;
        const double minBottom = s->GetMinReinforcement(e.ResultN[maxRow][0], 3, minTop);
        const double share = fixity ? 0.25 * field : 0.0;
        EXPECT_NEAR(e.DesignAs1[maxRow][0], std::max(minBottom, share), 1e-9) << fixity;
        EXPECT_NEAR(e.DesignAs2[maxRow][0], std::max(minTop, share), 1e-9) << fixity;
    }
}

// Model column 300 x 300 mm, pinned, l = 4 m, N = 500 kN and an end moment of 20 kNm at the top, so that the
// first-order moment runs linearly from 0 to 20 kNm: e01 = 0, e02 = 20 / 500 = 0.04 m. Braced:
// e0 = max(|0.6 e02 + 0.4 e01|, |0.4 e02|) = 0.024 m; unbraced (sway): e0 = max |M| / N = 0.04 m. Without the
// model-column flag the column is designed place by place and gets no eccentricities.
TEST_F(ConcreteDesign, ModelColumnFirstOrderEccentricity) {
    struct Case {
        bool modelColumn, sway;
        double e0;
    } cases[] = {{true, false, 0.024}, {true, true, 0.04}, {false, false, 0.0}};
    for (const Case& c : cases) {
        auto s = Rectangle(0.3, 0.3, true);
        auto* rect = static_cast<ConcreteSection*>(s.get());
        rect->SetModelColumn(c.modelColumn);
        rect->SetSway(c.sway);
        DesignFrame f(MakeConcrete(), std::move(s));
        f.PinnedColumn(4.0);
        f.LoadCase(L"LC01");
        f.NodeLoad(L"B", L"LC01", 0, 500.0, 20.0);
        ASSERT_TRUE(f.model.Analyse(true));
        const VexaBeam& e = *f.beam;
        const int last = e.ResultM.cols - 1;
        ASSERT_NEAR(std::fabs(e.ResultM[0][last]), 20.0, 1e-6);
        ASSERT_NEAR(e.ResultM[0][0], 0.0, 1e-6);
        EXPECT_NEAR(e.DesignColumnEccentricity[0][0], c.e0, 1e-9) << c.modelColumn << c.sway;
        EXPECT_NEAR(std::fabs(e.DesignColumnEccentricity[0][2]), c.modelColumn ? 0.04 : 0.0, 1e-9);
        EXPECT_NEAR(e.DesignColumnEccentricity[0][1], 0.0, 1e-9);
        EXPECT_GT(e.DesignAs1[0][last], 0.0);
        EXPECT_EQ(e.DesignAs1[0][last], e.DesignAs2[0][last]); // column design: As1 = As2
    }
}

// The shear design takes the longitudinal reinforcement of the maximum envelope row, the tension layer chosen
// by the sign of M; a layer that could not be designed (-1) adds nothing to the shear resistance.
TEST_F(ConcreteDesign, ShearDesignTakesTheEnvelopeReinforcement) {
    DesignFrame f(MakeConcrete(), Rectangle(0.3, 0.5, false));
    f.SimpleBeam(6.0);
    f.LoadCase(L"LC01");
    f.UniformLoad(L"LC01", -60.0);
    ASSERT_TRUE(f.model.Analyse(true));
    VexaBeam& e = *f.beam;
    auto* s = static_cast<ConcreteSection*>(f.section);
    const int maxRow = 2, j = 1;
    ASSERT_GE(e.ResultM[0][j], 0.0); // sagging: layer 1 is the tension layer
    for (const double As1 : {6.0, -1.0}) {
        e.DesignAs1[maxRow][j] = As1;
        e.DesignAs2[maxRow][j] = 2.0;
        e.ComputeConcreteShearDesign();
        double VRd1 = 0, VRd2 = 0, VRd3 = 0, cot = 0;
        const double expected = s->ComputeShearReinforcement(3, e.ResultV[0][j], e.ResultN[0][j],
                                                             std::max(As1, 0.0), 2.0, VRd1, VRd2, VRd3, cot);
        EXPECT_DOUBLE_EQ(e.DesignAsw[0][j], expected) << As1;
        EXPECT_DOUBLE_EQ(e.DesignVRd1[0][j], VRd1) << As1;
    }
}
