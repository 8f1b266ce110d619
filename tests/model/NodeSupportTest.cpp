// Nodes, node loads, supports and the envelopes they form, and the model's queries over them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/Globals.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/ProgramSettingsGuard.h"

namespace {
NodeLoad Settlement(const std::wstring& loadCase, double z) {
    NodeLoad load;
    load.LoadCaseName = loadCase;
    load.z = z;
    return load;
}

NodeLoad NodeForce(const std::wstring& loadCase, double X, double Z) {
    NodeLoad load;
    load.LoadCaseName = loadCase;
    load.X = X;
    load.Z = Z;
    return load;
}

// Displacement rows for every result row of the model.
void SizeDisplacements(FrameModel& model, Node& node) {
    while (static_cast<int>(node.Displacements.size()) < model.GetResultRowCount())
        node.AppendDisplacementRow();
}
} // namespace

TEST(Node, RotationHeldWhereEveryElementIsHinged) {
    FrameModel model;
    Node* free = AddTestNode(model, 0, 0);
    EXPECT_EQ(free->GetSupportValue(2), -1.0);
    model.HoldRotation = false;
    EXPECT_EQ(free->GetSupportValue(2), 0.0);
    model.HoldRotation = true;

    AddTestNode(model, 4, 0);
    VexaBeam* beam = AddTestBeam(model, L"N01", L"N02");
    EXPECT_EQ(free->GetSupportValue(2), 0.0); // a rigid connection turns the node
    auto support = std::make_unique<Support>(&model);
    support->StiffnessYY = 0.0;
    free->SetSupport(std::move(support));
    beam->M1 = 0.0;
    EXPECT_EQ(free->GetSupportValue(2), -1.0);
    beam->M1 = 0.5; // partial fixity
    EXPECT_EQ(free->GetSupportValue(2), 0.0);
    beam->M1 = 1.0;
    beam->SetTruss(false);
    beam->SetCompressionOnly(true); // special members count as hinged
    EXPECT_EQ(free->GetSupportValue(2), -1.0);
    free->GetSupport()->StiffnessYY = 300.0;
    EXPECT_EQ(free->GetSupportValue(2), 300.0);
    EXPECT_EQ(free->GetSupportValue(3), 0.0);
    EXPECT_EQ(free->CountBeams(), 1);
    free->GetSupport()->StiffnessX = -1.0;
    free->GetSupport()->StiffnessZ = 1e-10;
    EXPECT_EQ(free->CountSprings(), 1);
}

TEST(Node, OneDisplacementPrescribingLoadPerLoadCase) {
    FrameModel model;
    model.AddLoadCase(std::make_unique<LoadCase>());
    Node* node = AddTestNode(model, 0, 0);
    EXPECT_TRUE(node->AddNodeLoad(Settlement(L"LC01", -0.01)));
    EXPECT_FALSE(node->AddNodeLoad(Settlement(L"LC01", -0.02)));
    EXPECT_TRUE(node->AddNodeLoad(Settlement(L"LC02", -0.02)));
    EXPECT_TRUE(node->AddNodeLoad(NodeForce(L"LC01", 1, 2)));
    EXPECT_EQ(node->NodeLoads.size(), 3u);
    EXPECT_EQ(node->NodeLoads[2].Name, L"NL03");
    EXPECT_EQ(node->GetNodeLoadIndexInLoadCase(L"NL03", L"LC01"), 1);
    EXPECT_EQ(node->GetNodeLoadIndexInLoadCase(L"NL09", L"LC01"), 0);
    node->NodeLoads.clear();
    for (int i = 0; i < 9; ++i)
        node->AddNodeLoad(NodeForce(L"LC01", i, 0));
    EXPECT_EQ(node->NewNodeLoadName(), L"NL10");
    node->RemoveNodeLoad(L"NL05");
    EXPECT_EQ(node->NewNodeLoadName(), L"NL05");
    EXPECT_EQ(node->FindNodeLoad(L"NL05"), nullptr);
}

TEST(Node, TablesOutsideTheirRowsGiveZero) {
    Node node(1.0, 2.0);
    EXPECT_EQ(node.GetDisplacement(0, 3), 0.0);
    EXPECT_EQ(node.GetDisplacement(5, 0), 0.0);
    EXPECT_EQ(node.GetLoadTotal(-1, 0), 0.0);
    node.SetDisplacement(7, 0, 1.0); // ignored
    node.SetLoadTotalX(3, 1.0);
    EXPECT_EQ(node.Displacements.size(), 1u);
    EXPECT_EQ(node.GetPosition().x, 1.0);
    EXPECT_EQ(node.GetPosition().y, 2.0);
}

TEST(Node, LoadTotalsOfLoadCaseAndCombinationRows) {
    FrameModel model;
    model.AddLoadCase(std::make_unique<LoadCase>());
    auto combination = std::make_unique<LoadCombination>();
    combination->Add(L"LC01", 1.5);
    model.AddLoadCombination(std::move(combination));
    Node* node = AddTestNode(model, 0, 0);
    node->AddNodeLoad(NodeForce(L"LC01", 2, -10));
    node->AddNodeLoad(NodeForce(L"LC02", 0, -100)); // not in the combination
    node->AddNodeLoad(NodeForce(L"LC09", 0, -999)); // no such load case
    for (int i = 0; i < 4; ++i)
        node->AppendResultRow();
    for (int row = 0; row < 5; ++row)
        node->ComputeLoadTotals(row);
    EXPECT_EQ(node->GetLoadTotal(0, 1), -10.0);
    EXPECT_EQ(node->GetLoadTotal(1, 1), -100.0);
    EXPECT_EQ(node->GetLoadTotal(2, 1), 0.0);   // envelope rows untouched
    EXPECT_EQ(node->GetLoadTotal(4, 0), 3.0);   // 1.5 x 2
    EXPECT_EQ(node->GetLoadTotal(4, 1), -15.0); // 1.5 x -10
    // A row beyond the last combination has no combination to look up: zero totals, no failure.
    node->AppendResultRow();
    node->SetLoadTotalZ(5, 7.0);
    node->ComputeLoadTotals(5);
    EXPECT_EQ(node->GetLoadTotal(5, 1), 0.0);
}

TEST(Node, SettlementsByRow) {
    FrameModel model;
    model.AddLoadCase(std::make_unique<LoadCase>());
    model.AddLoadCombination(std::make_unique<LoadCombination>());
    Node* node = AddTestNode(model, 0, 0);
    node->AddNodeLoad(Settlement(L"LC02", -0.01));
    EXPECT_FALSE(node->HasSettlementInRow(0, 1));
    EXPECT_TRUE(node->HasSettlementInRow(1, 1));
    EXPECT_FALSE(node->HasSettlementInRow(2, 1)); // envelope rows
    EXPECT_TRUE(node->HasSettlementInRow(4, 1));  // any combination row
    EXPECT_FALSE(node->HasSettlementInRow(5, 1)); // no such combination
    EXPECT_FALSE(node->HasSettlementInRow(1, 0));
    EXPECT_TRUE(model.HasSettlements());
    EXPECT_TRUE(model.HasPrescribedDisplacements());
}

TEST(FrameModelQueries, PrescribedDisplacementsAndSprings) {
    FrameModel model;
    Node* node = AddTestNode(model, 0, 0);
    node->AddNodeLoad(NodeForce(L"LC01", 1, 1));
    EXPECT_FALSE(model.HasSettlements());
    EXPECT_FALSE(model.HasPrescribedDisplacements());
    NodeLoad rotation;
    rotation.LoadCaseName = L"LC01";
    rotation.yy = 0.01;
    rotation.bSettlement = false;
    node->AddNodeLoad(rotation);
    EXPECT_FALSE(model.HasSettlements());
    EXPECT_TRUE(model.HasPrescribedDisplacements());

    auto support = std::make_unique<Support>(&model);
    support->StiffnessX = -1.0;
    support->StiffnessYY = 500.0;
    node->SetSupport(std::move(support));
    EXPECT_EQ(model.CountSpringDofs(), 1);
}

TEST(FrameModelQueries, RowFactorsAndResultNames) {
    FrameModel model;
    model.AddLoadCase(std::make_unique<LoadCase>());
    model.AddLoadCase(std::make_unique<LoadCase>());
    for (const wchar_t* name : {L"LCB01", L"LCB02"}) {
        auto c = std::make_unique<LoadCombination>();
        c->Name = name;
        c->gammaM = 1.1;
        c->kmod = 0.8;
        model.AddLoadCombination(std::move(c));
    }
    for (int row : {0, 2, 3, 4, 7})
        EXPECT_EQ(model.GetGammaM(row), 1.0) << row;
    EXPECT_EQ(model.GetGammaM(5), 1.1);
    EXPECT_EQ(model.GetKmod(6), 0.8);
    EXPECT_EQ(model.GetResultName(3), L"LCB01");
    EXPECT_EQ(model.GetResultName(5), L"Min");
    EXPECT_EQ(model.GetResultName(7), L"MinMax");
    EXPECT_EQ(model.GetResultName(8), L"");
    EXPECT_EQ(model.GetResultName(-1), L"");
    Globals.Eurocode = false;
    EXPECT_EQ(model.DesignCodeLabel(), L"(DIN)");
    Globals.Eurocode = true;
    EXPECT_EQ(model.DesignCodeLabel(), L"(EC2)");
}

TEST(FrameModelQueries, DisplacementLimitsCompareMagnitudes) {
    FrameModel model;
    Node* node = AddTestNode(model, 0, 0);
    SizeDisplacements(model, *node);
    node->SetDisplacement(0, 1, -0.2); // sagging 0.2 m, z upwards
    EXPECT_TRUE(model.ExceedsDisplacementLimits());
    node->SetDisplacement(0, 1, 0.05);
    node->SetDisplacement(0, 2, -0.15);
    EXPECT_TRUE(model.ExceedsDisplacementLimits());
    node->SetDisplacement(0, 2, 0.0);
    node->SetDisplacement(1, 1, -5.0); // an envelope row does not count
    EXPECT_FALSE(model.ExceedsDisplacementLimits());
}

TEST(FrameModelQueries, SpecialMembers) {
    FrameModel model;
    EXPECT_TRUE(model.AllBeamsSpecial());
    AddTestNode(model, 0, 0);
    AddTestNode(model, 1, 0);
    VexaBeam* beam = AddTestBeam(model, L"N01", L"N02");
    EXPECT_FALSE(model.AllBeamsSpecial());
    beam->SetTensionOnly(true);
    EXPECT_EQ(model.CountSpecialMembers(), 1);
    EXPECT_TRUE(model.AllBeamsSpecial());
}

TEST(Node, DisplacementEnvelopes) {
    FrameModel model; // LC01 permanent
    auto imposed = std::make_unique<LoadCase>();
    imposed->LoadType = LoadCase::Imposed;
    model.AddLoadCase(std::move(imposed));
    Node* node = AddTestNode(model, 0, 0);
    SizeDisplacements(model, *node);
    node->SetDisplacement(0, 1, -0.01);
    node->SetDisplacement(1, 1, -0.02);
    node->SetDisplacement(1, 0, 0.004);
    node->SetDisplacement(1, 2, 1e-10);
    // No combination: load-case envelope, no material: d = 1.
    node->UpdateDisplacementEnvelope();
    EXPECT_DOUBLE_EQ(node->GetDisplacement(2, 1), 1.35 * -0.01 + 1.5 * -0.02);
    EXPECT_DOUBLE_EQ(node->GetDisplacement(3, 1), 1.35 * -0.01);
    EXPECT_DOUBLE_EQ(node->GetDisplacement(3, 0), 1.5 * 0.004);
    EXPECT_EQ(node->GetDisplacement(3, 2), 0.0);

    // Timber: d = gammaMt, m = kmod_Q from the imposed case: w = g 1.3 / 0.8.
    auto timber = std::make_unique<Material>();
    timber->Type = Material::TypeTimber;
    model.AddMaterial(std::move(timber));
    node->UpdateDisplacementEnvelope();
    EXPECT_DOUBLE_EQ(node->GetDisplacement(3, 0), 1.5 * 1.3 / 0.8 * 0.004);

    auto combination = std::make_unique<LoadCombination>();
    model.AddLoadCombination(std::move(combination));
    SizeDisplacements(model, *node);
    node->SetDisplacement(4, 1, -0.03);
    node->UpdateDisplacementEnvelope();
    EXPECT_EQ(node->GetDisplacement(2, 1), -0.03);
    EXPECT_EQ(node->GetDisplacement(3, 1), -0.03);
}

TEST(Support, RotationMatrices) {
    Support support;
    support.UpdateRotation();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(support.Rotation[i][j], i == j ? 1.0 : 0.0);
    support.Angle = 0.5;
    support.UpdateRotation();
    EXPECT_EQ(support.Rotation[0][1], std::sin(0.5));
    EXPECT_EQ(support.Rotation[1][0], -std::sin(0.5));
    EXPECT_EQ(support.RotationTransposed[0][1], -std::sin(0.5));
    Support copy(support);
    EXPECT_EQ(copy.Rotation.rows, 3);
    EXPECT_EQ(copy.Rotation[0][0], 0.0); // not copied: UpdateRotation runs before use
}

TEST(Support, CombinationEnvelopeKeepsTheEarlierExtreme) {
    FrameModel model;
    for (int i = 0; i < 2; ++i)
        model.AddLoadCombination(std::make_unique<LoadCombination>());
    Support support(&model);
    support.Reactions.Resize(model.GetResultRowCount(), 3);
    support.Reactions[3][0] = -10.0;
    support.Reactions[3][1] = 7.0;
    support.Reactions[4][0] = -10.0 - 5e-10; // within 1e-9: the first stays
    support.Reactions[4][1] = 9.0;
    support.UpdateEnvelope();
    EXPECT_EQ(support.ReactionEnvelope[0][0], -10.0);
    EXPECT_EQ(support.Reactions[1][0], -10.0);
    EXPECT_EQ(support.Reactions[2][1], 9.0);
    EXPECT_EQ(support.ReactionEnvelope[4][0], -10.0 - 5e-10); // the whole triple of the maximum of z
    // Too few rows: nothing is read beyond the table.
    Support small(&model);
    small.Reactions.Resize(2, 3);
    small.UpdateEnvelope();
    EXPECT_EQ(small.Reactions[1][0], 0.0);
}

TEST(Support, LoadCaseEnvelopeWithStaticEquilibrium) {
    ProgramSettingsGuard settings;
    FrameModel model; // LC01 permanent
    auto wind = std::make_unique<LoadCase>();
    wind->LoadType = LoadCase::Wind;
    model.AddLoadCase(std::move(wind));
    Support support(&model);
    support.Reactions.Resize(model.GetResultRowCount(), 3);
    support.Reactions[0][1] = -10.0;
    support.Reactions[1][1] = 4.0;
    support.Reactions[1][0] = 1e-10;
    Globals.Factors.StaticEquilibrium = true;
    support.UpdateEnvelope();
    // Permanent: 1.35 x -10 on both sides; wind 1.5 x 4 on the maximum only: -13.5 and -7.5.
    EXPECT_DOUBLE_EQ(support.ReactionEnvelope[1][1], -13.5);
    EXPECT_DOUBLE_EQ(support.ReactionEnvelope[4][1], -13.5 + 6.0);
    EXPECT_DOUBLE_EQ(support.Reactions[2][1], -13.5);
    EXPECT_EQ(support.Reactions[3][0], 0.0); // 1e-10 enters neither side
    // Equilibrium: -10 G_sup = -11 is not below -13.5; -10 G_inf + 6 = -3 is above -7.5 and replaces it.
    EXPECT_DOUBLE_EQ(support.Reactions[3][1], -3.0);
    // Formed again, now without equilibrium: the same sums, not added to the previous ones.
    Globals.Factors.StaticEquilibrium = false;
    support.UpdateEnvelope();
    EXPECT_DOUBLE_EQ(support.ReactionEnvelope[1][1], -13.5);
    EXPECT_DOUBLE_EQ(support.Reactions[2][1], -13.5);
    EXPECT_DOUBLE_EQ(support.Reactions[3][1], -7.5);
}

TEST(Node, CopiesOwnTheirSupport) {
    FrameModel model;
    Node* source = AddTestNode(model, 1.0, 2.0);
    auto support = std::make_unique<Support>(&model);
    support->StiffnessZ = -1.0;
    source->SetSupport(std::move(support));
    source->AddNodeLoad(NodeForce(L"LC01", 1, 2));
    source->AppendResultRow();
    source->CurrentX = 9.0;
    Node copy(*source);
    EXPECT_NE(copy.GetSupport(), source->GetSupport());
    EXPECT_EQ(copy.GetSupport()->StiffnessZ, -1.0);
    EXPECT_EQ(copy.CurrentX, 1.0); // the copy stands at the undeformed position
    EXPECT_EQ(copy.NodeLoads.size(), 1u);
    EXPECT_EQ(copy.LoadTotals.size(), 2u);
    EXPECT_EQ(copy.AppliedLoads.size(), 1u); // not copied
    Node plain;
    copy = plain; // assignment drops the support
    EXPECT_EQ(copy.GetSupport(), nullptr);
    EXPECT_EQ(plain.GetSupportValue(0), 0.0); // no model
}

TEST(Force, WritesAndReadsItsTriple) {
    ::Force force;
    force.X = 1.5;
    force.Z = -2.0;
    force.YY = 3.25;
    std::wostringstream out;
    force.Write(out);
    EXPECT_EQ(out.str(), L"1.5  -2  3.25  ");
    ::Force back;
    std::wistringstream in(out.str());
    back.Read(in);
    EXPECT_EQ(back.Z, -2.0);
    EXPECT_EQ(back.YY, 3.25);
}
