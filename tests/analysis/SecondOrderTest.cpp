// Second-order analysis of columns against the exact beam-column solutions (stability functions) and the
// amplification 1/(1 - P/Pcr).
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "AnalysisTestSupport.h"

namespace {
using std::numbers::pi;
constexpr double L = 4.0;
constexpr double EI = kE * kI;

// A column along global z from A (x = 0, z = 0) to the top T, lateral load H and compression P at the given
// node; cantilever: A clamped; pinned: A pinned, T on a roller in x.
struct Column : TestFrame {
    VexaBeam* lower;
    explicit Column(bool cantilever, int numIt, double P, double H) {
        model.NumIt = numIt;
        AddNode(L"A", 0, 0);
        AddLoadCase(L"LC01");
        if (cantilever) {
            AddNode(L"T", 0, L);
            Hold(L"A", -1, -1, -1);
            lower = AddBeam(L"FE01", L"A", L"T");
            AddNodeLoad(L"T", L"LC01", H, -P, 0);
        } else {
            AddNode(L"M", 0, L / 2);
            AddNode(L"T", 0, L);
            Hold(L"A", -1, -1, 0);
            Hold(L"T", -1, 0, 0);
            lower = AddBeam(L"FE01", L"A", L"M");
            AddBeam(L"FE02", L"M", L"T");
            AddNodeLoad(L"T", L"LC01", 0, -P, 0);
            AddNodeLoad(L"M", L"LC01", H, 0, 0);
        }
    }
    double Sway() { return Disp(model.GetNodeCount() == 2 ? L"T" : L"M", 0, 0); }
};
} // namespace

// Cantilever column: top sway H (tan mL - mL) / (P m), m = sqrt(P/EI); pinned column with a lateral load at
// mid-height: H (tan u - u) / (2 P m), u = mL/2. The error of the analysis falls with the number of passes
// and reaches the exact value; first order misses the amplification, which 1/(1 - P/Pcr) approximates.
TEST(SecondOrder, ColumnsAgainstExactSolution) {
    const double H = 1.0;
    for (const bool cantilever : {true, false}) {
        const double Pcr = cantilever ? pi * pi * EI / (4 * L * L) : pi * pi * EI / (L * L);
        const double P = 0.4 * Pcr;
        const double m = std::sqrt(P / EI);
        const double exact = cantilever ? H * (std::tan(m * L) - m * L) / (P * m)
                                        : H * (std::tan(m * L / 2) - m * L / 2) / (2 * P * m);
        const double firstOrder = cantilever ? H * L * L * L / (3 * EI) : H * L * L * L / (48 * EI);
        std::vector<double> errors;
        for (const int numIt : {1, 3, 5, 10}) {
            Column c(cantilever, numIt, P, H);
            ASSERT_TRUE(c.model.Analyse(false));
            errors.push_back(std::fabs(c.Sway() - exact) / exact);
            if (numIt == 1) {
                EXPECT_TRUE(Near(c.Sway(), firstOrder));
            }
        }
        for (std::size_t i = 1; i < errors.size(); ++i)
            EXPECT_LE(errors[i], errors[i - 1] + 1e-12);
        EXPECT_GT(errors[0], 0.3);
        EXPECT_LT(errors.back(), 1e-6) << cantilever;
        // The amplification of the first-order sway by 1/(1 - P/Pcr) is close to the exact value.
        EXPECT_NEAR(firstOrder / (1 - P / Pcr) / exact, 1.0, 0.03);
    }
}

// The exact base moment of the cantilever column H tan(mL)/m, and the second-order shear across the deformed
// axis: at the base V = H when the axial force follows the axis.
TEST(SecondOrder, CantileverBaseMoment) {
    const double H = 1.0;
    const double P = 0.3 * pi * pi * EI / (4 * L * L);
    const double m = std::sqrt(P / EI);
    Column c(true, 5, P, H);
    ASSERT_TRUE(c.model.Analyse(false));
    EXPECT_TRUE(Near(std::fabs(c.Reaction(L"A", 0, 2)), H * std::tan(m * L) / m)) << c.Reaction(L"A", 0, 2);
    EXPECT_TRUE(Near(std::fabs(c.lower->ResultM[0][0]), H * std::tan(m * L) / m));
    EXPECT_TRUE(Near(c.lower->ResultN[0][0], -P));
}

// A combination is a full load set: to second order it is not the sum of its factored load cases, but equals
// the same loads analysed as one load case.
TEST(SecondOrder, CombinationIsAnalysedAsFullLoadSet) {
    const double Pcr = pi * pi * EI / (4 * L * L);
    auto build = [&](Column& c, bool split) {
        c.model.FindNode(L"T")->NodeLoads.clear();
        if (split) {
            c.AddLoadCase(L"LC02");
            c.AddNodeLoad(L"T", L"LC01", 0, -0.3 * Pcr, 0);
            c.AddNodeLoad(L"T", L"LC02", 1.0, 0, 0);
            LoadCombination* combination = c.AddCombination(L"LCB01");
            combination->Add(L"LC01", 1.5);
            combination->Add(L"LC02", 1.5);
        } else {
            c.AddNodeLoad(L"T", L"LC01", 1.5, -0.45 * Pcr, 0);
        }
    };
    Column split(true, 5, 0, 0), whole(true, 5, 0, 0);
    build(split, true);
    build(whole, false);
    ASSERT_TRUE(split.model.Analyse(false));
    ASSERT_TRUE(whole.model.Analyse(false));
    const int comb = 4; // two load cases, two envelope rows
    EXPECT_TRUE(Near(split.Disp(L"T", comb, 0), whole.Disp(L"T", 0, 0)));
    const double superposed = 1.5 * (split.Disp(L"T", 0, 0) + split.Disp(L"T", 1, 0));
    EXPECT_GT(std::fabs(split.Disp(L"T", comb, 0) - superposed), 0.1 * std::fabs(superposed));
}
