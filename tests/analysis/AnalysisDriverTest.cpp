// The analysis driver: determinacy, failures of kinematic and singular frames, elements without properties,
// the element stiffness, equilibrium of every row, and the envelopes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "AnalysisTestSupport.h"
#include "core/Globals.h"
#include "platform/sys/Prompt.h"
#include "tests/support/ProgramSettingsGuard.h"

namespace {
constexpr double L = 4.0;
constexpr double EI = kE * kI;
} // namespace

// Degrees of static indeterminacy by the classical count F + S + 3m - 3k - H.
TEST(Determinacy, ClassicalCounts) {
    TestFrame simple;
    simple.AddNode(L"A", 0, 0);
    simple.AddNode(L"B", L, 0);
    simple.Hold(L"A", -1, -1, 0);
    simple.Hold(L"B", 0, -1, 0);
    simple.AddBeam(L"FE01", L"A", L"B");
    EXPECT_EQ(simple.model.CheckDeterminacy(), 0);
    simple.Hold(L"A", 0, -1, 0);
    EXPECT_EQ(simple.model.CheckDeterminacy(), -1);
    simple.Hold(L"B", 0, 1000.0, 0);
    EXPECT_EQ(simple.model.CheckDeterminacy(), -1);

    // Two elements joined by a hinge between two pins.
    TestFrame hinged;
    hinged.AddNode(L"A", 0, 0);
    hinged.AddNode(L"B", L, 0);
    hinged.AddNode(L"C", 2 * L, 0);
    hinged.Hold(L"A", -1, -1, 0);
    hinged.Hold(L"C", -1, -1, 0);
    hinged.AddBeam(L"FE01", L"A", L"B")->M2 = 0.0;
    hinged.AddBeam(L"FE02", L"B", L"C")->M1 = 0.0;
    EXPECT_EQ(hinged.model.CheckDeterminacy(), 0);
    // A partial fixity counts as connected: one release less, and the rotation of the joint is no longer
    // held.
    hinged.model.GetBeam(1)->M1 = 0.5;
    EXPECT_EQ(hinged.model.CountFixedDofs(), 4);
    EXPECT_EQ(hinged.model.CheckDeterminacy(), 0);
    hinged.model.GetBeam(0)->M2 = 0.5;
    EXPECT_EQ(hinged.model.CheckDeterminacy(), 1);
}

// A frame that the count finds kinematic is not analysed and nothing changes.
TEST(AnalysisFailure, KinematicFrameChangesNothing) {
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    f.Hold(L"A", 0, -1, 0);
    f.Hold(L"B", 0, -1, 0);
    VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
    f.AddLoadCase(L"LC01");
    f.AddNodeLoad(L"B", L"LC01", 0, -10, 0);
    const std::size_t rows = f.model.FindNode(L"B")->Displacements.size();
    EXPECT_FALSE(f.model.Analyse(false));
    EXPECT_FALSE(f.model.ResultsValid);
    EXPECT_EQ(f.model.FindNode(L"B")->Displacements.size(), rows);
    EXPECT_EQ(beam->ResultM.rows, 0);
    EXPECT_EQ(f.model.SystemStiffness.rows, 0);
}

// Mechanisms that pass the count (no restraint along the axis; two coincident nodes; a hinge in line with two
// pins, pushed across the line, whose stiffness keeps a rounding remainder for its zero pivot) fail the
// analysis instead of reporting non-finite or meaningless results, with and without the diagonal check.
TEST(AnalysisFailure, SingularStiffnessFails) {
    for (const bool check : {true, false}) {
        TestFrame axial;
        axial.model.CheckDiagonal = check;
        axial.AddNode(L"A", 0, 0);
        axial.AddNode(L"B", L, 0);
        axial.AddNode(L"C", 2 * L, 0);
        for (const wchar_t* n : {L"A", L"B", L"C"})
            axial.Hold(n, 0, -1, 0);
        axial.AddBeam(L"FE01", L"A", L"B");
        axial.AddBeam(L"FE02", L"B", L"C");
        axial.AddLoadCase(L"LC01");
        axial.AddNodeLoad(L"B", L"LC01", 1, -10, 0);
        ASSERT_GE(axial.model.CheckDeterminacy(), 0);
        EXPECT_FALSE(axial.model.Analyse(false)) << check;
        EXPECT_FALSE(axial.model.ResultsValid);

        TestFrame twin;
        twin.model.CheckDiagonal = check;
        twin.AddNode(L"A", 0, 0);
        twin.AddNode(L"A2", 0, 0.001);
        twin.AddNode(L"B", L, 0);
        twin.Hold(L"A", -1, -1, -1);
        twin.Hold(L"B", -1, -1, -1);
        twin.AddBeam(L"FE01", L"A2", L"B");
        twin.AddLoadCase(L"LC01");
        twin.AddNodeLoad(L"A2", L"LC01", 0, -10, 0);
        ASSERT_GE(twin.model.CheckDeterminacy(), 0);
        EXPECT_FALSE(twin.model.Analyse(false)) << check;

        TestFrame inLine;
        inLine.model.CheckDiagonal = check;
        inLine.AddNode(L"A", 0, 0);
        inLine.AddNode(L"B", 3, 4);
        inLine.AddNode(L"C", 6, 8);
        inLine.Hold(L"A", -1, -1, 0);
        inLine.Hold(L"C", -1, -1, 0);
        inLine.AddBeam(L"FE01", L"A", L"B")->M2 = 0.0;
        inLine.AddBeam(L"FE02", L"B", L"C");
        inLine.AddLoadCase(L"LC01");
        inLine.AddNodeLoad(L"B", L"LC01", -8, 6, 0);
        ASSERT_GE(inLine.model.CheckDeterminacy(), 0);
        EXPECT_FALSE(inLine.model.Analyse(false)) << check;
    }
}

// An element whose section cannot be found contributes nothing, and the analysis says so.
TEST(AnalysisFailure, ElementWithoutSectionIsLeftOut) {
    ScriptedPrompt prompt;
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    f.AddNode(L"C", 2 * L, 0);
    f.Hold(L"A", -1, -1, -1);
    f.Hold(L"C", -1, -1, -1);
    f.AddBeam(L"FE01", L"A", L"B");
    VexaBeam* orphan = f.AddBeam(L"FE02", L"B", L"C");
    orphan->SetSection(L"SE", L"missing");
    f.AddLoadCase(L"LC01");
    f.AddNodeLoad(L"B", L"LC01", 0, -10, 0);
    ASSERT_TRUE(f.model.Analyse(false));
    EXPECT_TRUE(Near(f.Disp(L"B", 0, 1), -10 * L * L * L / (3 * EI)));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_NE(prompt.Records()[0].text.find(L"FE02"), std::wstring::npos);
}

// The stiffness of a horizontal member: the classical beam matrix, with an end hinge, and with shear.
TEST(ElementStiffness, ClassicalMatrix) {
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
    f.AddLoadCase(L"LC01");
    beam->ComputeGlobalStiffness(0);
    const Matrix& k = beam->LocalStiffness;
    EXPECT_TRUE(Near(k[0][0], kE * kA / L));
    EXPECT_TRUE(Near(k[0][3], -kE * kA / L));
    EXPECT_TRUE(Near(k[1][1], 12 * EI / (L * L * L)));
    EXPECT_TRUE(Near(k[1][4], -12 * EI / (L * L * L)));
    EXPECT_TRUE(Near(k[1][2], 6 * EI / (L * L)));
    EXPECT_TRUE(Near(k[2][4], -6 * EI / (L * L)));
    EXPECT_TRUE(Near(k[2][2], 4 * EI / L));
    EXPECT_TRUE(Near(k[2][5], 2 * EI / L));
    EXPECT_NEAR(k[0][1], 0.0, 1e-9);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_TRUE(Near(k[i][j], k[j][i], 1e-9));
    beam->M2 = 0.0;
    beam->ComputeGlobalStiffness(0);
    EXPECT_TRUE(Near(beam->LocalStiffness[1][1], 3 * EI / (L * L * L)));
    EXPECT_TRUE(Near(beam->LocalStiffness[2][2], 3 * EI / L));
    EXPECT_NEAR(beam->LocalStiffness[5][5], 0.0, 1e-9);
    beam->M2 = 1.0;
    f.model.CalcWithShearDisp = true;
    beam->ComputeGlobalStiffness(0);
    const double phi = 12 * EI / (kG * kAv * L * L);
    EXPECT_TRUE(Near(beam->LocalStiffness[1][1], 12 * EI / (L * L * L * (1 + phi))));
}

// Every row of a frame with element loads, node loads, self-weight, a turned spring support, a settlement and
// combinations is in equilibrium: sum of loads + sum of reactions = 0.
TEST(Equilibrium, EveryRowBalances) {
    TestFrame f;
    f.model.AutoSelfWeight = true;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", 0, 3);
    f.AddNode(L"C", 5, 4);
    f.AddNode(L"D", 5, 0);
    f.Hold(L"A", -1, -1, -1);
    f.Hold(L"D", -1, -1, 0);
    f.Hold(L"C", 2000.0, 0, 0, 0.5);
    f.AddNode(L"E", 8, 4);
    f.Hold(L"E", -1, 3000.0, 0, 0.3);
    f.AddBeam(L"FE04", L"C", L"E");
    VexaBeam* c1 = f.AddBeam(L"FE01", L"A", L"B");
    VexaBeam* rafter = f.AddBeam(L"FE02", L"B", L"C");
    f.AddBeam(L"FE03", L"D", L"C");
    f.AddLoadCase(L"LC01");
    f.AddLoadCase(L"LC02", LoadCase::Imposed);
    f.AddLoadCase(L"LC03", LoadCase::Settlement);
    f.AddUniformLoad(rafter, L"LC01", -8.0, -4.0);
    f.AddPointLoad(c1, L"LC02", 1.5, 3.0, 2.0);
    f.AddNodeLoad(L"B", L"LC02", 5.0, -2.0, 1.0);
    f.AddPrescribed(L"D", L"LC03", 0.0, -0.01, 0.0);
    f.AddPrescribed(L"A", L"LC03", 0.0, 0.0, 0.002);
    LoadCombination* k1 = f.AddCombination(L"LCB01");
    k1->Add(L"LC01", 1.35);
    k1->Add(L"LC02", 1.5);
    LoadCombination* k2 = f.AddCombination(L"LCB02");
    k2->Add(L"LC01", 1.0);
    k2->Add(L"LC03", 1.0);
    ASSERT_TRUE(f.model.Analyse(false));
    for (const int row : {0, 1, 2, 5, 6}) {
        EXPECT_NEAR(f.model.SumLoadsX(row) + f.model.SumReactionsX(row), 0.0, 1e-6) << row;
        EXPECT_NEAR(f.model.SumLoadsZ(row) + f.model.SumReactionsZ(row), 0.0, 1e-6) << row;
    }
    EXPECT_LT(f.model.SumLoadsZ(0), -8.0);
    // First order: a combination equals the factored sum of its load cases.
    EXPECT_TRUE(Near(f.Disp(L"B", 5, 0), 1.35 * f.Disp(L"B", 0, 0) + 1.5 * f.Disp(L"B", 1, 0)));
    EXPECT_DOUBLE_EQ(f.Disp(L"D", 2, 1), -0.01);
}

// Envelopes over the combinations take the extreme rows; over the load cases the factored superposition.
TEST(Envelopes, CombinationAndLoadCaseEnvelopes) {
    ProgramSettingsGuard settings;
    auto build = [](TestFrame& f) {
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"B", L, 0);
        f.Hold(L"A", -1, -1, -1);
        VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
        f.AddLoadCase(L"LC01");
        f.AddLoadCase(L"LC02", LoadCase::Imposed);
        f.AddUniformLoad(beam, L"LC01", -2.0);
        f.AddNodeLoad(L"B", L"LC02", 0, 3.0, 0);
        return beam;
    };
    {
        TestFrame f;
        VexaBeam* beam = build(f);
        f.AddCombination(L"C1")->Add(L"LC01", 1.35);
        LoadCombination* c2 = f.AddCombination(L"C2");
        c2->Add(L"LC01", 1.0);
        c2->Add(L"LC02", 1.5);
        ASSERT_TRUE(f.model.Analyse(false));
        for (int j = 0; j < beam->ResultM.cols; ++j) {
            const double a = beam->ResultM[4][j], b = beam->ResultM[5][j];
            EXPECT_DOUBLE_EQ(beam->ResultM[2][j], std::min(a, b));
            EXPECT_DOUBLE_EQ(beam->ResultM[3][j], std::max(a, b));
            const int low = a <= b ? 4 : 5;
            EXPECT_DOUBLE_EQ(beam->EnvelopeM[2][j], beam->ResultM[low][j]);
            EXPECT_DOUBLE_EQ(beam->EnvelopeM[1][j], beam->ResultV[low][j]);
        }
    }
    {
        TestFrame f;
        VexaBeam* beam = build(f);
        ASSERT_TRUE(f.model.Analyse(false));
        // Fixed end: M(G) = -2 L²/2 = -16, M(Q) = +3 L = +12; minimum 1.35 x -16, maximum that plus 1.5 x 12.
        EXPECT_TRUE(Near(beam->ResultM[0][0], -16.0));
        EXPECT_TRUE(Near(beam->ResultM[1][0], 12.0));
        EXPECT_TRUE(Near(beam->ResultM[2][0], -21.6));
        EXPECT_TRUE(Near(beam->ResultM[3][0], -21.6 + 18.0));
        EXPECT_TRUE(Near(beam->EnvelopeM[5][0], -3.6));
    }
}

// A turned support with rigid components restrains global x and z: its reactions are the global forces
// K u - F, and the equilibrium sums hold.
TEST(Equilibrium, TurnedRigidSupport) {
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    f.Hold(L"A", -1, -1, 0, 0.4);
    f.Hold(L"B", 0, -1, 0);
    VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
    f.AddLoadCase(L"LC01");
    f.AddUniformLoad(beam, L"LC01", -10.0);
    f.AddNodeLoad(L"B", L"LC01", 4.0, 0, 0);
    ASSERT_TRUE(f.model.Analyse(false));
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 0), -4.0));
    EXPECT_TRUE(Near(f.Reaction(L"A", 0, 1), 20.0));
    EXPECT_NEAR(f.model.SumLoadsX(0) + f.model.SumReactionsX(0), 0.0, 1e-9);
    EXPECT_NEAR(f.model.SumLoadsZ(0) + f.model.SumReactionsZ(0), 0.0, 1e-9);
}

// A 4 m beam A-B under 10 kN/m down and 4 kN along x at B, with a support turned by 30°. Statics with
// s = sin 30°, c = cos 30°: a spring along the turned z axis (-s, c) carries S = 20 / c = 40 / sqrt 3, one
// along the turned x axis (c, s) S = 20 / s = 40; a rigid component restrains its global direction and
// reports its global force; a spring reports its force along its own axis. The sums turn the springs back
// and balance the loads (4, -40).
TEST(Equilibrium, TurnedSupportsReportRigidForcesGloballyAndSpringsInTheirAxes) {
    const double a = std::numbers::pi / 6, s = 0.5, c = std::sqrt(3.0) / 2, k = 1000.0;
    const double S = 40.0 / std::sqrt(3.0);
    const struct {
        const char* what;
        double A[4], B[4]; // x, z, yy stiffness and angle
        double reactionA[2], reactionB[2];
    } cases[] = {
        {"A rigid in x and z, turned", {-1, -1, 0, a}, {0, -1, 0, 0}, {-4, 20}, {0, 20}},
        {"B spring along turned z", {-1, -1, 0, 0}, {0, k, 0, a}, {s * S - 4, 20}, {0, S}},
        {"B rigid x and spring along turned z", {0, -1, 0, 0}, {-1, k, 0, a}, {0, 20}, {s * S - 4, S}},
        {"B spring along turned x", {-1, -1, 0, 0}, {k, 0, 0, a}, {-4 - c * 40, 20}, {40, 0}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        TestFrame f;
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"B", L, 0);
        f.Hold(L"A", t.A[0], t.A[1], t.A[2], t.A[3]);
        f.Hold(L"B", t.B[0], t.B[1], t.B[2], t.B[3]);
        VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
        f.AddUniformLoad(beam, L"LC01", -10.0);
        f.AddNodeLoad(L"B", L"LC01", 4.0, 0, 0);
        ASSERT_TRUE(f.model.Analyse(false));
        for (int j = 0; j < 2; ++j) {
            EXPECT_TRUE(Near(f.Reaction(L"A", 0, j), t.reactionA[j])) << j << ": " << f.Reaction(L"A", 0, j);
            EXPECT_TRUE(Near(f.Reaction(L"B", 0, j), t.reactionB[j])) << j << ": " << f.Reaction(L"B", 0, j);
        }
        EXPECT_TRUE(Near(f.model.SumLoadsX(0), 4.0));
        EXPECT_TRUE(Near(f.model.SumLoadsZ(0), -40.0));
        EXPECT_TRUE(Near(f.model.SumReactionsX(0), -4.0)) << f.model.SumReactionsX(0);
        EXPECT_TRUE(Near(f.model.SumReactionsZ(0), 40.0)) << f.model.SumReactionsZ(0);
    }
}

// A settlement at a free degree of freedom without support stiffness reports K u - F there; the same
// displacement imposed without the settlement flag reports nothing.
TEST(Equilibrium, SettlementReactionAtFreeDof) {
    for (const bool settlement : {true, false}) {
        TestFrame f;
        f.AddNode(L"A", 0, 0);
        f.AddNode(L"B", L, 0);
        f.Hold(L"A", -1, -1, -1);
        f.Hold(L"B", 0, -1, 0);
        f.AddBeam(L"FE01", L"A", L"B");
        f.AddLoadCase(L"LC01");
        f.AddPrescribed(L"B", L"LC01", 0.001, 0, 0, settlement);
        ASSERT_TRUE(f.model.Analyse(false));
        const double force = kE * kA / L * 0.001; // EA u / L pulls the bar
        EXPECT_TRUE(Near(f.Reaction(L"B", 0, 0), settlement ? force : 0.0)) << settlement;
        EXPECT_TRUE(Near(f.Reaction(L"A", 0, 0), -force));
    }
}

// The stress envelope over the combinations takes the extreme rows of each governing stress and the
// accompanying stresses from the internal forces of those rows.
TEST(Envelopes, StressEnvelopeTakesGoverningRows) {
    TestFrame f;
    f.AddNode(L"A", 0, 0);
    f.AddNode(L"B", L, 0);
    f.Hold(L"A", -1, -1, -1);
    VexaBeam* beam = f.AddBeam(L"FE01", L"A", L"B");
    f.AddLoadCase(L"LC01");
    f.AddNodeLoad(L"B", L"LC01", 5.0, -3.0, 0);
    for (const double factor : {1.0, -2.0, 0.5})
        f.AddCombination(L"C" + std::to_wstring(f.model.GetLoadCombinationCount()))->Add(L"LC01", factor);
    ASSERT_TRUE(f.model.Analyse(false));
    const int c0 = 3;
    Section* section = beam->GetSection();
    for (int j = 0; j < beam->ResultN.cols; ++j) {
        for (int r = 0; r < 3; ++r)
            beam->DesignSigmaN[c0 + r][j] = section->GetAxialStress(beam->ResultN[c0 + r][j]);
    }
    beam->BuildStressEnvelopes();
    for (int j = 0; j < beam->ResultN.cols; ++j) {
        // Factors 1, -2 and 0.5 of one load case: the minimum normal stress is that of -2, the maximum of 1.
        EXPECT_DOUBLE_EQ(beam->EnvelopeSigmaN[0][j], beam->DesignSigmaN[c0 + 1][j]);
        EXPECT_DOUBLE_EQ(beam->EnvelopeSigmaN[3][j], beam->DesignSigmaN[c0][j]);
        EXPECT_DOUBLE_EQ(beam->EnvelopeSigmaN[1][j], section->GetShearStressZ(beam->ResultV[c0 + 1][j]));
        EXPECT_DOUBLE_EQ(beam->EnvelopeSigmaN[5][j], section->GetCornerStress(beam->ResultM[c0][j], 0.0, 0));
    }
}

// ElapsedSeconds is the wall time of the analysis: it lies within the time the call took even while other
// threads of the process keep processors busy, whose time a process clock would count as well.
TEST(AnalysisTime, ElapsedSecondsIsWallTime) {
    TestFrame f;
    auto name = [](int i, int j) { return L"N" + std::to_wstring(i) + L"_" + std::to_wstring(j); };
    for (int j = 0; j <= 8; ++j)
        for (int i = 0; i <= 4; ++i) {
            f.AddNode(name(i, j), 6.0 * i, 3.5 * j);
            if (j == 0)
                f.Hold(name(i, j), -1, -1, -1);
        }
    f.AddLoadCase(L"LC01");
    int count = 0;
    for (int j = 1; j <= 8; ++j)
        for (int i = 0; i <= 4; ++i) {
            f.AddBeam(L"C" + std::to_wstring(++count), name(i, j - 1), name(i, j));
            if (i < 4)
                f.AddUniformLoad(f.AddBeam(L"B" + std::to_wstring(count), name(i, j), name(i + 1, j)),
                                 L"LC01", -10);
        }
    f.model.NumIt = 3;

    std::atomic<bool> stop{false};
    std::atomic<int> spinning{0};
    std::vector<std::thread> busy;
    for (int t = 0; t < 4; ++t)
        busy.emplace_back([&] {
            ++spinning;
            while (!stop)
                std::this_thread::yield();
        });
    while (spinning < 4)
        std::this_thread::yield();
    const auto started = std::chrono::steady_clock::now();
    const bool analysed = f.model.Analyse(false);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    stop = true;
    for (std::thread& t : busy)
        t.join();
    ASSERT_TRUE(analysed);
    EXPECT_GE(f.model.ElapsedSeconds, 0.0);
    EXPECT_LE(f.model.ElapsedSeconds, wall + 1e-9);
}
