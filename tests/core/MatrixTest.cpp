// Matrix: storage and bounds rules, products, extremes, reading the text form, and Inverse and Solve against
// hand-solved systems and, bit for bit, against the plain loops of their algorithms.
#include "core/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <vector>

namespace {

Matrix FromRows(const std::vector<std::vector<double>>& values) {
    Matrix m(static_cast<int>(values.size()), values.empty() ? 0 : static_cast<int>(values[0].size()));
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.cols; ++j)
            m[i][j] = values[i][j];
    return m;
}

void ExpectElements(const Matrix& m, const std::vector<std::vector<double>>& expected,
                    double tolerance = 0.0) {
    ASSERT_EQ(m.rows, static_cast<int>(expected.size()));
    for (int i = 0; i < m.rows; ++i) {
        ASSERT_EQ(m.cols, static_cast<int>(expected[i].size()));
        for (int j = 0; j < m.cols; ++j)
            EXPECT_NEAR(m[i][j], expected[i][j], tolerance) << "element (" << i << ", " << j << ")";
    }
}

std::wstringstream ClassicStream(const std::wstring& text) {
    std::wstringstream s(text);
    s.imbue(std::locale::classic());
    return s;
}

} // namespace

// ---- The plain loops of the two algorithms, the reference for the optimised code.
// -----------------------------
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("fp-contract=off")
#elif defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif
namespace {

std::vector<double> PlainInverse(const Matrix& m) {
    const int n = m.rows;
    std::vector<double> P(static_cast<std::size_t>(n) * n);
    auto at = [&](int i, int j) -> double& { return P[static_cast<std::size_t>(i) * n + j]; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            at(i, j) = m[i][j];
    for (int s = 0; s < n; ++s) {
        for (int r = 0; r < n; ++r) {
            if (r == s)
                continue;
            at(s, r) = -at(s, r) / at(s, s);
            for (int q = 0; q < n; ++q)
                if (q != s)
                    at(q, r) = at(s, r) * at(q, s) + at(q, r);
        }
        at(s, s) = 1 / at(s, s);
        for (int q = 0; q < n; ++q)
            if (q != s)
                at(q, s) = at(q, s) * at(s, s);
    }
    return P;
}

std::vector<double> PlainSolve(const Matrix& m, const std::vector<double>& b) {
    const int n = m.rows;
    std::vector<double> A(static_cast<std::size_t>(n) * n), c = b;
    auto at = [&](int i, int j) -> double& { return A[static_cast<std::size_t>(i - 1) * n + (j - 1)]; };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            A[static_cast<std::size_t>(i) * n + j] = m[i][j];
    for (int r = n; r >= 2; --r)
        for (int s = 1; s <= r - 1; ++s) {
            c[s - 1] = c[s - 1] - c[r - 1] * at(s, r) / at(r, r);
            for (int j = 1; j <= r - 1; ++j)
                at(s, j) = at(s, j) - at(s, r) * at(r, j) / at(r, r);
        }
    for (int s = 1; s <= n; ++s) {
        for (int j = 1; j <= s - 1; ++j)
            c[s - 1] = c[s - 1] - c[j - 1] * at(s, j);
        c[s - 1] = c[s - 1] / at(s, s);
    }
    return c;
}

} // namespace
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

namespace {

// Equal bit for bit; NaNs count as equal to each other whatever their payload.
bool SameValue(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A random symmetric matrix; entries further than halfBand from the diagonal are +0 (halfBand >= n: dense).
// dominant makes it positive definite by a heavy diagonal; otherwise diagonal entries may be negative.
Matrix RandomSymmetric(int n, int halfBand, bool dominant, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> entry(-1.0, 1.0);
    Matrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n && j - i <= halfBand; ++j) {
            const double v = entry(random);
            m[i][j] = m[j][i] = v;
        }
    if (dominant)
        for (int i = 0; i < n; ++i)
            m[i][i] = 2.0 * (halfBand + 1) + std::abs(m[i][i]);
    return m;
}

std::vector<double> RandomVector(int n, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> entry(-10.0, 10.0);
    std::vector<double> v(n);
    for (double& x : v)
        x = entry(random);
    return v;
}

void ExpectInverseMatchesPlainLoops(const Matrix& m) {
    const std::vector<double> expected = PlainInverse(m);
    const Matrix inverse = m.Inverse();
    ASSERT_EQ(inverse.rows, m.rows);
    ASSERT_EQ(inverse.cols, m.rows);
    int differences = 0;
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.rows; ++j)
            if (!SameValue(inverse[i][j], expected[static_cast<std::size_t>(i) * m.rows + j]) &&
                ++differences < 5)
                ADD_FAILURE() << "Inverse differs at (" << i << ", " << j << "): " << inverse[i][j] << " vs "
                              << expected[static_cast<std::size_t>(i) * m.rows + j];
    EXPECT_EQ(differences, 0);
}

void ExpectSameAsPlainSolve(const Matrix& x, const std::vector<double>& expected, const char* how) {
    ASSERT_EQ(x.rows, static_cast<int>(expected.size())) << how;
    ASSERT_EQ(x.cols, 1) << how;
    int differences = 0;
    for (int i = 0; i < x.rows; ++i)
        if (!SameValue(x[i][0], expected[i]) && ++differences < 5)
            ADD_FAILURE() << how << " differs at " << i << ": " << x[i][0] << " vs " << expected[i];
    EXPECT_EQ(differences, 0) << how;
}

Matrix Column(const std::vector<double>& values) {
    Matrix column(static_cast<int>(values.size()), 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        column[static_cast<int>(i)][0] = values[i];
    return column;
}

// Solve, and one kept elimination used for b and then for a second right-hand side.
void ExpectSolveMatchesPlainLoops(const Matrix& m, const std::vector<double>& b) {
    Matrix x;
    m.Solve(Column(b), x);
    ExpectSameAsPlainSolve(x, PlainSolve(m, b), "Solve");
    const MatrixElimination elimination = m.Eliminate();
    elimination.Solve(Column(b), x);
    ExpectSameAsPlainSolve(x, PlainSolve(m, b), "kept elimination");
    std::vector<double> second = b;
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] = i % 3 == 0 ? b[i] * -0.5 : b[(i + 1) % b.size()];
    elimination.Solve(Column(second), x);
    ExpectSameAsPlainSolve(x, PlainSolve(m, second), "kept elimination, second right-hand side");
}

} // namespace

TEST(MatrixStorage, ConstructionResizeAndBounds) {
    Matrix empty;
    EXPECT_EQ(empty.rows, 0);
    EXPECT_EQ(empty.GetColumnCount(), 0);
    EXPECT_EQ(empty.Get(0, 0), 0.0);

    Matrix m(2, 3);
    EXPECT_EQ(m.GetRowCount(), 2);
    EXPECT_EQ(m.cols, 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(m[i][j], 0.0);
    m[1][2] = 7.5;
    EXPECT_EQ(m.Get(1, 2), 7.5);
    // Outside the bounds in every direction: 0.0.
    for (auto [i, j] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 3}, {5, 5}})
        EXPECT_EQ(m.Get(i, j), 0.0) << i << ", " << j;

    m.Resize(3, 2);
    EXPECT_EQ(m.rows, 3);
    EXPECT_EQ(m.cols, 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(m[i][j], 0.0) << "old contents must not survive a resize";

    m.Resize(-1, 4);
    EXPECT_EQ(m.rows, 0);
    EXPECT_EQ(m.cols, 0);

    Matrix z = FromRows({{1, 2}, {3, 4}});
    z.SetZero();
    ExpectElements(z, {{0, 0}, {0, 0}});
}

TEST(MatrixStorage, CopiesAreDeep) {
    Matrix a = FromRows({{1, 2}, {3, 4}});
    Matrix b(a);
    Matrix c;
    c = a;
    a[0][0] = 99;
    EXPECT_EQ(b[0][0], 1);
    EXPECT_EQ(c[0][0], 1);
    const Matrix& same = c;
    c = same; // self-assignment keeps the elements
    ExpectElements(c, {{1, 2}, {3, 4}});
    Matrix d(5, 5);
    d = b;
    ExpectElements(d, {{1, 2}, {3, 4}});
}

TEST(MatrixArithmetic, ProductsTransposeAndDifference) {
    // Hand-multiplied: row (1 2 3) times columns (7 9 11) and (8 10 12).
    const Matrix a = FromRows({{1, 2, 3}, {4, 5, 6}});
    const Matrix b = FromRows({{7, 8}, {9, 10}, {11, 12}});
    ExpectElements(a * b, {{58, 64}, {139, 154}});
    ExpectElements(a.Multiply(b), {{58, 64}, {139, 154}});
    // Inner sizes differ (3 and 2): the result keeps rows x other.cols and stays zero.
    ExpectElements(a * a, {{0, 0, 0}, {0, 0, 0}});
    ExpectElements(a.Transpose(), {{1, 4}, {2, 5}, {3, 6}});
    ExpectElements(a - FromRows({{1, 1, 1}, {2, 2, 2}}), {{0, 1, 2}, {2, 3, 4}});
    // A smaller operand counts as zero outside its bounds instead of being read past its end.
    ExpectElements(a.Subtract(FromRows({{1}})), {{0, 2, 3}, {4, 5, 6}});
    // Into a result that holds old values of the same size, or of another size.
    for (Matrix result : {FromRows({{-5, 6}, {7, 8}}), FromRows({{1, 2, 3}})}) {
        a.MultiplyInto(b, result);
        ExpectElements(result, {{58, 64}, {139, 154}});
        a.TransposeInto(result);
        ExpectElements(result, {{1, 4}, {2, 5}, {3, 6}});
    }
}

// The products of the sizes the frame element uses (3 x 3 and 6 x 6 by a square or a column) take a path of
// their own; every element is still the sum from 0 over k in order, as the plain loop forms it.
TEST(MatrixArithmetic, ElementSizedProductsAreThePlainSums) {
    for (auto [n, m] : {std::pair{3, 3}, {3, 1}, {6, 6}, {6, 1}, {4, 4}}) {
        const Matrix a = RandomSymmetric(n, n, false, 40u + n);
        Matrix b(n, m);
        const std::vector<double> values = RandomVector(n * m, 41u + m);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j)
                b[i][j] = values[static_cast<std::size_t>(i * m + j)];
        b[0][0] = -0.0;
        Matrix product = FromRows({{9}});
        a.MultiplyInto(b, product);
        ASSERT_EQ(product.rows, n);
        ASSERT_EQ(product.cols, m);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                double sum = 0.0;
                for (int k = 0; k < n; ++k)
                    sum += a[i][k] * b[k][j];
                EXPECT_TRUE(SameValue(product[i][j], sum)) << n << " x " << m << " at " << i << ", " << j;
            }
    }
}

TEST(MatrixArithmetic, TransformUsesTheUpperLeftBlock) {
    const Pt p(1, 2, 3);
    const Pt same = FromRows({{5, 6}, {7, 8}}).Transform(p);
    EXPECT_EQ(same.x, 1);
    EXPECT_EQ(same.y, 2);
    EXPECT_EQ(same.z, 3);
    // (1 2 3 0; 0 1 0 9; 2 0 1 9; 9 9 9 9) on (1, 2, 3): (1 + 4 + 9, 2, 2 + 3); the 9s lie outside the block.
    const Pt t = FromRows({{1, 2, 3, 9}, {0, 1, 0, 9}, {2, 0, 1, 9}, {9, 9, 9, 9}}).Transform(p);
    EXPECT_EQ(t.x, 14);
    EXPECT_EQ(t.y, 2);
    EXPECT_EQ(t.z, 5);
}

TEST(MatrixExtremes, WholeRowsRangesAndColumns) {
    const Matrix m = FromRows({{-3, -1, -2}, {-5, -4, -6}});
    EXPECT_EQ(m.Max(), -1); // least negative, not 0
    EXPECT_EQ(m.Min(), -6);
    EXPECT_EQ(m.RowMax(1), -4);
    EXPECT_EQ(m.RowMin(0), -3);
    EXPECT_EQ(m.ColumnMax(0), -3);
    EXPECT_EQ(m.ColumnMax(2), -2);
    EXPECT_EQ(Matrix().Max(), 0.0);
    EXPECT_EQ(Matrix().Min(), 0.0);

    struct Case {
        int i, first, last;
        double max, min;
    };
    const Case cases[] = {
        {0, 0, 2, -1, -3}, {1, 1, 2, -4, -6}, {0, 2, 2, -2, -2}, // first = last: that element
        {0, 2, 1, 0, 0},                                         // last before first
        {-1, 0, 1, 0, 0},  {2, 0, 1, 0, 0},   {0, -1, 1, 0, 0},  {0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.RowMaxInRange(c.i, c.first, c.last), c.max) << c.i << " " << c.first << " " << c.last;
        EXPECT_EQ(m.RowMinInRange(c.i, c.first, c.last), c.min) << c.i << " " << c.first << " " << c.last;
    }
    for (int bad : {-1, 2})
        EXPECT_EQ(m.RowMax(bad), 0.0);
    for (int bad : {-1, 3})
        EXPECT_EQ(m.ColumnMax(bad), 0.0);
}

TEST(MatrixRead, FillsInRowOrder) {
    auto s = ClassicStream(L"2  3\r\n1.5  -2  3e2\r\n4  5  6  ");
    Matrix m(7, 7);
    m.Read(s);
    EXPECT_FALSE(s.fail());
    ExpectElements(m, {{1.5, -2, 300}, {4, 5, 6}});

    auto empty = ClassicStream(L"0 0");
    m.Read(empty);
    EXPECT_FALSE(empty.fail());
    EXPECT_EQ(m.rows, 0);
}

TEST(MatrixRead, BadInputFailsCleanly) {
    const wchar_t* inputs[] = {
        L"-2 3 1 2 3 4 5 6",          // negative row count
        L"2 -3 1 2 3 4 5 6",          // negative column count
        L"2 3 1 2 3 4 5",             // one element short
        L"2000000000 2000000000 1 2", // element count far beyond any table
        L"100000 100000 1 2 3",       // 1e10 elements claimed, three present
        L"99999999 0",                // a huge empty table: still a huge row table
        L"9999999999 1 1",            // count beyond 32 bits
        L"2 2 1 x 3 4",               // not a number
        L"",                          // nothing at all
        L"3",                         // no column count
    };
    for (const wchar_t* text : inputs) {
        auto s = ClassicStream(text);
        Matrix m = FromRows({{1, 2}, {3, 4}});
        m.Read(s);
        EXPECT_TRUE(s.fail()) << std::string(text, text + std::wcslen(text));
        EXPECT_EQ(m.rows, 0);
        EXPECT_EQ(m.cols, 0);
    }
}

TEST(MatrixInverse, HandSolvedSystems) {
    // (2 1; 7 4): determinant 1, inverse (4 -1; -7 2).
    ExpectElements(FromRows({{2, 1}, {7, 4}}).Inverse(), {{4, -1}, {-7, 2}}, 1e-12);
    // (2 -1 0; -1 2 -1; 0 -1 2): inverse (3 2 1; 2 4 2; 1 2 3) / 4 by cofactors.
    ExpectElements(FromRows({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}).Inverse(),
                   {{0.75, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 0.75}}, 1e-15);
    // The receiver is not changed, and a wider matrix inverts its left square block.
    const Matrix wide = FromRows({{2, 1, 9}, {7, 4, 9}});
    ExpectElements(wide.Inverse(), {{4, -1}, {-7, 2}}, 1e-12);
    ExpectElements(wide, {{2, 1, 9}, {7, 4, 9}});
    EXPECT_EQ(Matrix().Inverse().rows, 0);
    Matrix result = FromRows({{1, 2}, {3, 4}});
    wide.InverseInto(result);
    ExpectElements(result, {{4, -1}, {-7, 2}}, 1e-12);
}

TEST(MatrixInverse, NoPivotSearch) {
    // (0 1; 1 0) is regular, but its first pivot is zero: without pivot search the result is not finite.
    const Matrix inverse = FromRows({{0, 1}, {1, 0}}).Inverse();
    bool anyNonFinite = false;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            anyNonFinite = anyNonFinite || !std::isfinite(inverse[i][j]);
    EXPECT_TRUE(anyNonFinite);
    // Fewer columns than rows: no square block; every element says so instead of reading past the rows.
    const Matrix tall = FromRows({{1, 2}, {3, 4}, {5, 6}}).Inverse();
    ASSERT_EQ(tall.rows, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(std::isnan(tall[i][j]));
}

TEST(MatrixSolve, HandSolvedSystems) {
    // (4 1; 1 3) x = (1, 2): x = (1/11, 7/11) by Cramer's rule.
    const Matrix k = FromRows({{4, 1}, {1, 3}});
    Matrix x;
    k.Solve(FromRows({{1}, {2}}), x);
    ExpectElements(x, {{1.0 / 11}, {7.0 / 11}}, 1e-15);
    // Only the first column of b is worked; x has b's size and the other columns as in b.
    k.Solve(FromRows({{1, 5}, {2, 6}}), x);
    ExpectElements(x, {{1.0 / 11, 5}, {7.0 / 11, 6}}, 1e-15);
    // (2 -1 0; -1 2 -1; 0 -1 2) x = (1, 0, 1): x = (1, 1, 1).
    Matrix y;
    FromRows({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}).Solve(FromRows({{1}, {0}, {1}}), y);
    ExpectElements(y, {{1}, {1}, {1}}, 1e-15);
    // The receiver may be the right-hand side's matrix itself.
    Matrix b = FromRows({{1}, {2}});
    k.Solve(b, b);
    ExpectElements(b, {{1.0 / 11}, {7.0 / 11}}, 1e-15);
}

// A singular system: the first pivot of the substitution is 0, so x0 is infinite, and every later row meets
// it: infinite times a structural zero is NaN in the plain loops (x1 = (3 - inf x 0) / 1).
TEST(MatrixSolve, ZeroPivotOfTheSubstitutionSpreadsAsInThePlainLoops) {
    const Matrix m = FromRows({{1, 0, 1}, {0, 1, 0}, {1, 0, 1}});
    Matrix x;
    m.Solve(FromRows({{2}, {3}, {1}}), x);
    ASSERT_EQ(x.rows, 3);
    EXPECT_EQ(x[0][0], std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(x[1][0]));
    EXPECT_TRUE(std::isnan(x[2][0]));
    ExpectSolveMatchesPlainLoops(m, {2, 3, 1});
}

// Only an elimination whose every step is ordinary is kept; the others solve afresh each time.
TEST(MatrixSolve, EliminationKeptForOrdinaryMatrices) {
    EXPECT_TRUE(RandomSymmetric(60, 4, true, 21).Eliminate().IsKept());
    EXPECT_TRUE(FromRows({{4, 1}, {1, 3}}).Eliminate().IsKept());
    Matrix zeroPivot = RandomSymmetric(60, 4, true, 22);
    zeroPivot[59][59] = 0.0;
    EXPECT_FALSE(zeroPivot.Eliminate().IsKept());
    Matrix nonFinite = RandomSymmetric(60, 4, true, 23);
    nonFinite[5][6] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(nonFinite.Eliminate().IsKept());
    EXPECT_FALSE(FromRows({{4}, {1}}).Eliminate().IsKept());
}

TEST(MatrixSolve, MismatchedSizesGiveNoFiniteResult) {
    Matrix x;
    FromRows({{4, 1}, {1, 3}}).Solve(FromRows({{1}}), x); // b shorter than the system
    ASSERT_EQ(x.rows, 1);
    EXPECT_TRUE(std::isnan(x[0][0]));
    FromRows({{4}, {1}}).Solve(FromRows({{1}, {2}}), x); // 2 x 1: not a square system
    ASSERT_EQ(x.rows, 2);
    EXPECT_TRUE(std::isnan(x[0][0]) && std::isnan(x[1][0]));
    const Matrix k = FromRows({{4, 1}, {1, 3}});
    const MatrixElimination elimination = k.Eliminate();
    elimination.Solve(FromRows({{1}}), x);
    ASSERT_EQ(x.rows, 1);
    EXPECT_TRUE(std::isnan(x[0][0]));
}

// The optimised loops must give every element exactly as the plain loops do. The cases cover the paths the
// optimisation takes: banded (zeros skipped), dense, blocks of pivots with a short last block, threads (n 300
// and more), negative pivots, -0 entries, a zero pivot and non-finite entries.
struct ExactCase {
    const char* name;
    int n, halfBand;
    bool dominant;
};

class MatrixExactness : public testing::TestWithParam<ExactCase> {
protected:
    Matrix Build() const {
        const ExactCase& c = GetParam();
        return RandomSymmetric(c.n, c.halfBand, c.dominant, 1000u + c.n + c.halfBand);
    }
};

TEST_P(MatrixExactness, InverseMatchesPlainLoops) {
    ExpectInverseMatchesPlainLoops(Build());
}

TEST_P(MatrixExactness, SolveMatchesPlainLoops) {
    ExpectSolveMatchesPlainLoops(Build(), RandomVector(GetParam().n, 7));
}

INSTANTIATE_TEST_SUITE_P(
    RandomMatrices, MatrixExactness,
    testing::Values(ExactCase{"Tiny", 1, 0, true}, ExactCase{"Small", 5, 5, false},
                    ExactCase{"BandedSpd", 150, 8, true}, ExactCase{"DenseSpd", 130, 200, true},
                    ExactCase{"DenseIndefinite", 97, 97, false}, ExactCase{"BandedIndefinite", 200, 5, false},
                    ExactCase{"ThreadedBanded", 400, 32, true}, ExactCase{"ThreadedDense", 420, 420, true}),
    [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

TEST(MatrixExactnessSpecial, NegativeZerosZeroPivotsAndNonFiniteEntries) {
    // -0 entries in the band and outside it, where a skipped update could turn them into +0.
    Matrix negativeZeros = RandomSymmetric(140, 6, true, 11);
    for (int i = 0; i < 140; i += 7) {
        negativeZeros[i][(i * 13) % 140] = -0.0;
        negativeZeros[(i * 5) % 140][i] = -0.0;
    }
    for (int i = 0; i < 140; ++i)
        if (negativeZeros[i][i] == 0.0)
            negativeZeros[i][i] = 9;
    ExpectInverseMatchesPlainLoops(negativeZeros);
    std::vector<double> b = RandomVector(140, 3);
    b[4] = -0.0;
    b[100] = 0.0;
    ExpectSolveMatchesPlainLoops(negativeZeros, b);

    // A negative pivot in a banded matrix turns scaled zeros into -0.
    Matrix negativePivot = RandomSymmetric(150, 4, true, 12);
    negativePivot[70][70] = -negativePivot[70][70];
    negativePivot[3][3] = -negativePivot[3][3];
    ExpectInverseMatchesPlainLoops(negativePivot);
    ExpectSolveMatchesPlainLoops(negativePivot, RandomVector(150, 4));

    // A zero first pivot: NaN spreads exactly as in the plain loops.
    Matrix zeroPivot = RandomSymmetric(120, 5, true, 13);
    zeroPivot[0][0] = 0.0;
    zeroPivot[119][119] = 0.0;
    ExpectInverseMatchesPlainLoops(zeroPivot);
    ExpectSolveMatchesPlainLoops(zeroPivot, RandomVector(120, 5));

    // Infinite and NaN entries.
    Matrix nonFinite = RandomSymmetric(100, 5, true, 14);
    nonFinite[10][12] = std::numeric_limits<double>::infinity();
    nonFinite[60][0] = std::numeric_limits<double>::quiet_NaN();
    ExpectInverseMatchesPlainLoops(nonFinite);
    ExpectSolveMatchesPlainLoops(nonFinite, RandomVector(100, 6));

    // Entries so large that products overflow part way.
    Matrix huge = RandomSymmetric(90, 4, false, 15);
    for (int i = 0; i < 90; i += 9)
        huge[i][(i + 2) % 90] = 1e200;
    ExpectInverseMatchesPlainLoops(huge);
    ExpectSolveMatchesPlainLoops(huge, RandomVector(90, 8));
}

// Decoupled blocks: rows that have taken their pivot step hold -0 where the other blocks' columns are, and
// meet exactly zero multipliers there; an indefinite block gives negative scaled entries that flip such
// zeros, and a zero diagonal entry inside a later block stays a zero pivot when its turn comes.
TEST(MatrixExactnessSpecial, DecoupledBlocks) {
    const int blockSize = 45, blocks = 4, n = blockSize * blocks;
    auto build = [&](bool zeroPivots) {
        Matrix m(n, n);
        for (int k = 0; k < blocks; ++k) {
            const Matrix block = RandomSymmetric(blockSize, k == 1 ? 6 : blockSize, k != 2, 20u + k);
            for (int i = 0; i < blockSize; ++i)
                for (int j = 0; j < blockSize; ++j)
                    m[k * blockSize + i][k * blockSize + j] = block[i][j];
        }
        // -0 among the structural zeros of the banded block, on both sides of the diagonal.
        for (int i = 0; i < blockSize; i += 3)
            for (int j = 0; j < blockSize; j += 4)
                if (std::abs(i - j) > 6)
                    m[blockSize + i][blockSize + j] = -0.0;
        if (zeroPivots) {
            m[2 * blockSize][2 * blockSize] = 0.0;         // first pivot of block 2 for the inverse
            m[2 * blockSize - 1][2 * blockSize - 1] = 0.0; // last pivot of block 1 for the solver
        }
        return m;
    };
    for (bool zeroPivots : {false, true}) {
        SCOPED_TRACE(zeroPivots ? "zero pivots" : "regular");
        const Matrix m = build(zeroPivots);
        ExpectInverseMatchesPlainLoops(m);
        ExpectSolveMatchesPlainLoops(m, RandomVector(n, 9));
        // A zero load on blocks 1 and 2: their solution is made of signed zeros, decided by every zero
        // update.
        std::vector<double> b = RandomVector(n, 10);
        for (int i = blockSize; i < 3 * blockSize; ++i)
            b[i] = i % 5 == 0 ? -0.0 : 0.0;
        ExpectSolveMatchesPlainLoops(m, b);
    }
}
