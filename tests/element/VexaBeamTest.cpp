// The frame element: defaults, flags, copies, geometry, self-weight and the queries of a result row.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/element/ElementTestSupport.h"

using std::numbers::pi;

TEST(VexaBeam, DefaultsAndFlags) {
    VexaBeam beam;
    EXPECT_EQ(beam.no_places, 11);
    for (double f : {beam.N1, beam.Q1, beam.M1, beam.N2, beam.Q2, beam.M2})
        EXPECT_EQ(f, 1.0);
    EXPECT_EQ(beam.beta, 1.0);
    EXPECT_EQ(beam.betaz, 1.0);
    EXPECT_EQ(beam.betaLT, 1.0);
    EXPECT_EQ(beam.AxisCos, 1.0);
    EXPECT_EQ(beam.AxisSin, 0.0);
    EXPECT_FALSE(beam.HasLoads());
    EXPECT_EQ(beam.LocalStiffness.rows, 6);
    EXPECT_EQ(beam.FieldTransfer.cols, 6);
    EXPECT_EQ(beam.RowLoadVector.rows, 6);
    EXPECT_EQ(beam.GetMaterial(), nullptr);
    EXPECT_EQ(beam.GetLength(), 0.0);

    beam.SetTruss(true);
    EXPECT_EQ(beam.M1, 0.0);
    EXPECT_EQ(beam.M2, 0.0);
    EXPECT_EQ(beam.Q1, 1.0);
    beam.M1 = 1.0;
    beam.SetTruss(false);
    EXPECT_EQ(beam.M1, 1.0);
    EXPECT_FALSE(beam.IsSpecialMember());
    beam.SetCompressionOnly(true);
    EXPECT_TRUE(beam.IsSpecialMember());
    EXPECT_EQ(beam.M1, 1.0);
    beam.SetCompressionOnly(false);
    EXPECT_TRUE(beam.Truss); // clearing leaves the truss flag
    beam.SetFoundationModulus(-200.0);
    EXPECT_EQ(beam.GetFoundationModulus(), 200.0);
    EXPECT_TRUE(beam.HasElasticFoundation());
}

TEST(VexaBeam, CopiesOwnTheirLoads) {
    OneElementModel m(0, 0, 4, 0);
    m.AddPointLoad(1.0);
    m.AddPointLoad(2.0);
    auto imperfection = std::make_unique<Imperfection>();
    imperfection->Eccentricity = 0.01;
    m.beam->AddImperfection(std::move(imperfection));
    m.beam->Offsets = {0.5, 1.5, 0.0, 0.0};
    m.beam->BuildTiles(0, false);
    {
        VexaBeam copy(*m.beam);
        EXPECT_EQ(copy.PointLoads.GetCount(), 2);
        EXPECT_NE(copy.PointLoads.GetAt(0), m.beam->PointLoads.GetAt(0));
        EXPECT_EQ(copy.Imperfections.GetAt(0)->Eccentricity, 0.01);
        EXPECT_EQ(copy.Offsets[1], 1.5);
        EXPECT_EQ(copy.Tiles.GetCount(), 0);
        VexaBeam assigned;
        assigned = *m.beam;
        EXPECT_EQ(assigned.PointLoads.GetCount(), 2);
        EXPECT_EQ(assigned.Model, &m.model);
    }
    EXPECT_EQ(m.beam->PointLoads.GetAt(1)->dist, 2.0); // the source's loads survive the copies
}

TEST(VexaBeam, SectionLookupNeedsSeriesAndName) {
    OneElementModel m(0, 0, 4, 0);
    EXPECT_NE(m.beam->GetSection(), nullptr);
    m.beam->SetSection(L"TS", L"01");
    EXPECT_EQ(m.beam->GetSection(), nullptr);
    EXPECT_EQ(m.beam->GetSectionName(), L"01");
}

TEST(VexaBeam, LengthAndAngle) {
    const struct {
        double x2, z2, angle;
    } cases[] = {
        {3, 4, 0.927295218},                          // arccos 0.6
        {3, -4, -0.927295218}, {-3, -4, 4.068887872}, // 2 pi - 2.214297436
        {-3, 4, 2.214297436},  {0, 0, 0.0},           // zero length: no division
    };
    for (const auto& c : cases) {
        OneElementModel m(0, 0, c.x2, c.z2);
        EXPECT_NEAR(m.beam->GetLength(), std::hypot(c.x2, c.z2), 1e-12);
        EXPECT_NEAR(m.beam->GetAngle(), c.angle, 1e-9) << c.x2 << "," << c.z2;
    }
}

TEST(VexaBeam, DeformedLengthMovesTheNodes) {
    OneElementModel m(0, 0, 4, 0);
    Node* end = m.model.GetNode(1);
    while (static_cast<int>(end->Displacements.size()) < m.model.GetResultRowCount())
        end->AppendDisplacementRow();
    end->SetDisplacement(0, 0, 0.01);
    EXPECT_DOUBLE_EQ(m.beam->GetDeformedLength(0), 4.01);
    EXPECT_DOUBLE_EQ(end->CurrentX, 4.01);
    EXPECT_DOUBLE_EQ(m.beam->GetDeformedLength(9), 4.0); // no such row: undeformed
}

TEST(VexaBeam, SelfWeight) {
    // A = 0.01 m², rho 7850 kg/m³: -0.785 kN/m; at 30 degrees -0.3925 along and -0.6798 across the axis.
    OneElementModel m(0, 0, std::cos(pi / 6), std::sin(pi / 6));
    EXPECT_EQ(m.beam->GetSelfWeight(), 0.0); // AutoSelfWeight off
    m.model.AutoSelfWeight = true;
    EXPECT_NEAR(m.beam->GetSelfWeight(), -0.785, 1e-12);
    EXPECT_NEAR(m.beam->GetSelfWeightAxial(), -0.3925, 1e-9);
    EXPECT_NEAR(m.beam->GetSelfWeightTransverse(), -0.785 * std::cos(pi / 6), 1e-9);
    m.beam->SetTruss(true);
    EXPECT_EQ(m.beam->GetSelfWeight(), 0.0);
    m.beam->SetTruss(false);
    m.beam->MaterialName = L"missing";
    EXPECT_EQ(m.beam->GetSelfWeight(), 0.0);
}

TEST(VexaBeam, ExtremesOfAResultRow) {
    OneElementModel m(0, 0, 3, 0);
    m.beam->no_places = 3;
    m.beam->BuildTiles(0, false); // places 0, 1, 2, 3
    m.beam->ResultM.Resize(1, 4);
    const double moments[] = {1, 5, 5, 2};
    for (int i = 0; i < 4; ++i)
        m.beam->ResultM[0][i] = moments[i];
    int index = -1;
    double x = -1;
    EXPECT_EQ(m.beam->GetMaxMoment(0, index, x), 5.0);
    EXPECT_EQ(index, 1); // ties keep the first place
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_EQ(m.beam->GetMinMoment(0, index, x), 1.0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(m.beam->GetMaxShear(0, index, x), 0.0); // no such row
    EXPECT_EQ(index, 0);

    m.beam->ResultN.Resize(1, 4);
    for (int i = 0; i < 4; ++i)
        m.beam->ResultN[0][i] = 10.0 + i;
    EXPECT_EQ(m.beam->GetMaxCompression(0), 0.0);
    EXPECT_EQ(m.beam->GetMaxTension(0), 13.0);
    m.beam->ResultN[0][2] = -7.0;
    EXPECT_EQ(m.beam->GetMaxCompression(0), -7.0);
    EXPECT_EQ(m.beam->GetMaxCompression(3), 0.0);
}

TEST(VexaBeam, CleanResultsWithinEveryMatrixSize) {
    VexaBeam beam;
    beam.ResultN.Resize(2, 3);
    beam.ResultN[0][0] = 3e-10;
    beam.ResultN[0][1] = 2e-9;
    beam.ResultM.Resize(1, 1); // smaller than ResultN: cleaned within its own size
    beam.ResultM[0][0] = -5e-10;
    beam.EnvelopeN.Resize(6, 2);
    beam.EnvelopeN[5][1] = 1e-12;
    beam.CleanResults();
    EXPECT_EQ(beam.ResultN[0][0], 0.0);
    EXPECT_EQ(beam.ResultN[0][1], 2e-9);
    EXPECT_EQ(beam.ResultM[0][0], 0.0);
    EXPECT_EQ(beam.EnvelopeN[5][1], 0.0);
}

TEST(VexaBeam, FoundationReactionAndImposedAxialDisplacement) {
    // 10 kN/m² over a 4 m member of a 0.5 m wide section: 10 x 0.5 x 4 = 20 kN.
    OneElementModel m(0, 0, 4, 0);
    m.beam->no_places = 4;
    m.beam->BuildTiles(0, false);
    m.beam->ResultBedding.Resize(1, 5);
    for (int i = 0; i < 5; ++i)
        m.beam->ResultBedding[0][i] = 10.0;
    EXPECT_EQ(m.beam->GetFoundationReaction(0), 0.0); // no foundation
    m.beam->SetFoundationModulus(1000.0);
    EXPECT_DOUBLE_EQ(m.beam->GetFoundationReaction(0), 20.0);
    EXPECT_EQ(m.beam->GetFoundationReaction(1), 0.0);

    m.model.AddLoadCase(std::make_unique<LoadCase>());
    auto combination = std::make_unique<LoadCombination>();
    combination->Add(L"LC02", 2.0);
    m.model.AddLoadCombination(std::move(combination));
    m.AddPointLoad(1.0, L"LC01")->x = 0.001;
    m.AddPointLoad(2.0, L"LC02")->x = 0.003;
    EXPECT_DOUBLE_EQ(m.beam->GetImposedAxialDisplacement(0), 0.001);
    EXPECT_DOUBLE_EQ(m.beam->GetImposedAxialDisplacement(1), 0.003);
    EXPECT_EQ(m.beam->GetImposedAxialDisplacement(2), 0.0); // envelope row
    EXPECT_DOUBLE_EQ(m.beam->GetImposedAxialDisplacement(4), 0.006);
}
