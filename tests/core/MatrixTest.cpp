// Matrix: storage and bounds rules, products, extremes, reading the text form, and the inverse, the solver and
// the kept factors against hand-solved systems, against the plain exchange and elimination loops and by the
// residual of what they give.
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

// ---- References: the plain exchange steps and the plain elimination, and residuals.
// -----------------------------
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

Matrix Column(const std::vector<double>& values) {
    Matrix column(static_cast<int>(values.size()), 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        column[static_cast<int>(i)][0] = values[i];
    return column;
}

// Columns of random right-hand sides.
Matrix RandomColumns(int n, int count, unsigned seed) {
    Matrix b(n, count);
    for (int j = 0; j < count; ++j) {
        const std::vector<double> v = RandomVector(n, seed + j);
        for (int i = 0; i < n; ++i)
            b[i][j] = v[i];
    }
    return b;
}

// The largest |(m x)(i, j) - b(i, j)| relative to the largest |m(i, k) x(k, j)| of its sum.
double Residual(const Matrix& m, const Matrix& x, const Matrix& b) {
    double worst = 0.0;
    for (int j = 0; j < b.cols; ++j)
        for (int i = 0; i < m.rows; ++i) {
            double sum = 0.0, size = 0.0;
            for (int k = 0; k < m.rows; ++k) {
                sum += m[i][k] * x[k][j];
                size = std::max(size, std::abs(m[i][k] * x[k][j]));
            }
            worst = std::max(worst, std::abs(sum - b[i][j]) / std::max(size, 1e-300));
        }
    return worst;
}

Matrix Identity(int n) {
    Matrix e(n, n);
    for (int i = 0; i < n; ++i)
        e[i][i] = 1.0;
    return e;
}

// The largest difference of a and the values in row order, relative to the largest of the values.
double Difference(const Matrix& a, const std::vector<double>& values) {
    double scale = 0.0, worst = 0.0;
    for (double v : values)
        scale = std::max(scale, std::abs(v));
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j)
            worst = std::max(worst, std::abs(a[i][j] - values[static_cast<std::size_t>(i) * a.cols + j]));
    return worst / scale;
}

bool AllNaN(const Matrix& m) {
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.cols; ++j)
            if (!std::isnan(m[i][j]))
                return false;
    return true;
}

bool AllFinite(const Matrix& m) {
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.cols; ++j)
            if (!std::isfinite(m[i][j]))
                return false;
    return true;
}

// Equal bit for bit.
bool SameValue(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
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
    const Matrix spd = FromRows({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}});
    ExpectElements(spd.Inverse(), {{0.75, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 0.75}}, 1e-15);
    Matrix symmetric;
    spd.SymmetricInverseInto(symmetric);
    ExpectElements(symmetric, {{0.75, 0.5, 0.25}, {0.5, 1.0, 0.5}, {0.25, 0.5, 0.75}}, 1e-15);
    // The receiver is not changed, and a wider matrix inverts its left square block.
    const Matrix wide = FromRows({{2, 1, 9}, {7, 4, 9}});
    ExpectElements(wide.Inverse(), {{4, -1}, {-7, 2}}, 1e-12);
    ExpectElements(wide, {{2, 1, 9}, {7, 4, 9}});
    EXPECT_EQ(Matrix().Inverse().rows, 0);
    Matrix result = FromRows({{1, 2}, {3, 4}});
    wide.InverseInto(result);
    ExpectElements(result, {{4, -1}, {-7, 2}}, 1e-12);
}

// Rows are exchanged where a pivot is zero: only a singular matrix fails, and then every element says so.
TEST(MatrixInverse, PivotSearchAndSingularMatrices) {
    // (0 1; 1 0) is its own inverse; its first pivot is zero.
    ExpectElements(FromRows({{0, 1}, {1, 0}}).Inverse(), {{0, 1}, {1, 0}});
    // (0 2 0; 1 0 0; 0 0 4): inverse (0 1 0; 0.5 0 0; 0 0 0.25).
    ExpectElements(FromRows({{0, 2, 0}, {1, 0, 0}, {0, 0, 4}}).Inverse(), {{0, 1, 0}, {0.5, 0, 0}, {0, 0, 0.25}});
    // (1 2; 2 4) has rank 1; so has a matrix with a zero row among regular ones.
    Matrix zeroRow = RandomSymmetric(50, 50, true, 31);
    for (int j = 0; j < 50; ++j)
        zeroRow[17][j] = zeroRow[j][17] = 0.0;
    for (const Matrix& singular : {FromRows({{1, 2}, {2, 4}}), zeroRow}) {
        Matrix inverse = singular.Inverse();
        ASSERT_EQ(inverse.rows, singular.rows);
        EXPECT_TRUE(AllNaN(inverse));
        singular.SymmetricInverseInto(inverse);
        EXPECT_TRUE(AllNaN(inverse));
    }
    // Fewer columns than rows: no square block; every element says so instead of reading past the rows.
    const Matrix tall = FromRows({{1, 2}, {3, 4}, {5, 6}}).Inverse();
    ASSERT_EQ(tall.rows, 3);
    EXPECT_TRUE(AllNaN(tall));
    // A non-finite entry gives no finite inverse.
    Matrix infinite = RandomSymmetric(30, 3, true, 32);
    infinite[4][5] = infinite[5][4] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(AllFinite(infinite.Inverse()));
    Matrix symmetricInverse;
    infinite.SymmetricInverseInto(symmetricInverse);
    EXPECT_FALSE(AllFinite(symmetricInverse));
}

// The symmetric inverse reads only the lower triangle while the matrix is positive definite; otherwise (an
// indefinite matrix, a zero first pivot) it is the inverse of the whole matrix.
TEST(MatrixInverse, SymmetricInverse) {
    // (4 2; 2 3) from its lower triangle, whatever the upper one holds: inverse (3 -2; -2 4) / 8.
    Matrix result;
    FromRows({{4, 99}, {2, 3}}).SymmetricInverseInto(result);
    ExpectElements(result, {{0.375, -0.25}, {-0.25, 0.5}}, 1e-15);
    // (1 2; 2 1) is indefinite: inverse (-1 2; 2 -1) / 3.
    FromRows({{1, 2}, {2, 1}}).SymmetricInverseInto(result);
    ExpectElements(result, {{-1.0 / 3, 2.0 / 3}, {2.0 / 3, -1.0 / 3}}, 1e-15);
    FromRows({{0, 1}, {1, 0}}).SymmetricInverseInto(result);
    ExpectElements(result, {{0, 1}, {1, 0}});
    // The upper triangle is filled in: the inverse comes out symmetric bit for bit.
    const Matrix m = RandomSymmetric(300, 300, true, 33);
    m.SymmetricInverseInto(result);
    for (int i = 0; i < 300; ++i)
        for (int j = 0; j < i; ++j)
            ASSERT_TRUE(SameValue(result[i][j], result[j][i])) << i << ", " << j;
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
    // A zero first pivot: (0 1; 1 0) x = (2, 3) gives x = (3, 2).
    FromRows({{0, 1}, {1, 0}}).Solve(FromRows({{2}, {3}}), x);
    ExpectElements(x, {{3}, {2}});
}

TEST(MatrixSolve, SingularAndMismatchedSystemsGiveNoFiniteResult) {
    Matrix x;
    // (1 0 1; 0 1 0; 1 0 1): the first and last rows are equal.
    FromRows({{1, 0, 1}, {0, 1, 0}, {1, 0, 1}}).Solve(FromRows({{2}, {3}, {1}}), x);
    ASSERT_EQ(x.rows, 3);
    EXPECT_TRUE(AllNaN(x));
    FromRows({{4, 1}, {1, 3}}).Solve(FromRows({{1}}), x); // b shorter than the system
    ASSERT_EQ(x.rows, 1);
    EXPECT_TRUE(AllNaN(x));
    FromRows({{4}, {1}}).Solve(FromRows({{1}, {2}}), x); // 2 x 1: not a square system
    ASSERT_EQ(x.rows, 2);
    EXPECT_TRUE(AllNaN(x));
    const MatrixFactors factors(FromRows({{4, 1}, {1, 3}}), MatrixFactors::Symmetric);
    factors.Solve(FromRows({{1}}), x);
    ASSERT_EQ(x.rows, 1);
    EXPECT_TRUE(AllNaN(x));
    // An empty system leaves the right-hand side as it is.
    Matrix().Solve(FromRows({{1}, {2}}), x);
    ExpectElements(x, {{1}, {2}});
}

// Kept factors: regular and singular matrices in dense and band storage, symmetric or not, and several
// right-hand sides at once.
TEST(MatrixFactorsTest, RegularAndSingularMatrices) {
    struct Case {
        const char* name;
        Matrix m;
        MatrixFactors::Shape shape;
        bool regular;
    };
    Matrix bandedZeroRow = RandomSymmetric(200, 4, true, 41);
    for (int j = 0; j < 200; ++j)
        bandedZeroRow[120][j] = bandedZeroRow[j][120] = 0.0;
    Matrix bandedZeroPivot = RandomSymmetric(200, 4, true, 42);
    bandedZeroPivot[0][0] = 0.0; // regular, but no Cholesky factors and a zero first pivot
    Matrix unsymmetric = RandomSymmetric(200, 3, true, 43);
    unsymmetric[10][12] += 5.0;
    unsymmetric[150][149] -= 7.0;
    Case cases[] = {
        {"banded positive definite", RandomSymmetric(300, 5, true, 44), MatrixFactors::Symmetric, true},
        {"dense positive definite", RandomSymmetric(120, 200, true, 45), MatrixFactors::Symmetric, true},
        {"banded indefinite", RandomSymmetric(300, 5, false, 46), MatrixFactors::Symmetric, true},
        {"dense indefinite", RandomSymmetric(97, 97, false, 47), MatrixFactors::Symmetric, true},
        {"banded zero pivot", bandedZeroPivot, MatrixFactors::Symmetric, true},
        {"banded unsymmetric", unsymmetric, MatrixFactors::General, true},
        {"dense general", RandomSymmetric(80, 80, false, 48), MatrixFactors::General, true},
        {"banded zero row", bandedZeroRow, MatrixFactors::Symmetric, false},
        {"dense singular", FromRows({{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}), MatrixFactors::General, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MatrixFactors factors(c.m, c.shape);
        EXPECT_EQ(factors.IsRegular(), c.regular);
        const Matrix b = RandomColumns(c.m.rows, 6, 50);
        Matrix x;
        factors.Solve(b, x);
        ASSERT_EQ(x.rows, b.rows);
        ASSERT_EQ(x.cols, 6);
        if (!c.regular) {
            EXPECT_TRUE(AllNaN(x));
            continue;
        }
        EXPECT_LT(Residual(c.m, x, b), 1e-12);
        // Each column as its own system gives the same solution.
        for (int j : {0, 5}) {
            Matrix single(b.rows, 1), y;
            for (int i = 0; i < b.rows; ++i)
                single[i][0] = b[i][j];
            factors.Solve(single, y);
            for (int i = 0; i < b.rows; ++i)
                ASSERT_NEAR(y[i][0], x[i][j], 1e-12 * std::max(1.0, std::abs(x[i][j]))) << i << ", " << j;
        }
    }
}

// A regular symmetric matrix whose Cholesky pivot keeps less than 1e-12 of its diagonal entry (a large
// stiffness contrast) is solved and inverted all the same, dense and in band storage. The block (1 1; 1 1 +
// d) with d = 2^-43 has the pivot d and the inverse (1 + 1/d, -1/d; -1/d, 1/d); with the right-hand side (2,
// 2 + d) the solution is (1, 1). The rest of the banded matrix is the identity.
TEST(MatrixFactorsTest, LostCholeskyPivotOfARegularMatrix) {
    const double d = std::ldexp(1.0, -43);
    for (const int n : {2, 200}) {
        SCOPED_TRACE(n);
        const int k = n == 2 ? 0 : 100;
        Matrix m = Identity(n), b(n, 1);
        m[k][k + 1] = m[k + 1][k] = 1.0;
        m[k + 1][k + 1] = 1.0 + d;
        for (int i = 0; i < n; ++i)
            b[i][0] = 1.0;
        b[k][0] = 2.0;
        b[k + 1][0] = 2.0 + d;
        const MatrixFactors factors(m, MatrixFactors::Symmetric);
        EXPECT_TRUE(factors.IsRegular());
        Matrix x;
        factors.Solve(b, x);
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(x[i][0], 1.0, 1e-6) << i;
        Matrix inverse;
        m.SymmetricInverseInto(inverse);
        ASSERT_EQ(inverse.rows, n);
        EXPECT_NEAR(inverse[k][k], 1.0 + 1.0 / d, 1e-6 / d);
        EXPECT_NEAR(inverse[k][k + 1], -1.0 / d, 1e-6 / d);
        EXPECT_NEAR(inverse[k + 1][k], -1.0 / d, 1e-6 / d);
        EXPECT_NEAR(inverse[k + 1][k + 1], 1.0 / d, 1e-6 / d);
        if (n > 2) {
            EXPECT_NEAR(inverse[0][0], 1.0, 1e-12);
        }
    }
}

// The inverse and the solver against the plain exchange and elimination loops of well-conditioned matrices,
// and by their residuals: banded and dense, small and large (OpenBLAS's threads), positive definite or not.
struct ReferenceCase {
    const char* name;
    int n, halfBand;
    bool dominant;
};

class MatrixAgainstReference : public testing::TestWithParam<ReferenceCase> {
protected:
    Matrix Build() const {
        const ReferenceCase& c = GetParam();
        return RandomSymmetric(c.n, c.halfBand, c.dominant, 1000u + c.n + c.halfBand);
    }
};

TEST_P(MatrixAgainstReference, Inverse) {
    const Matrix m = Build();
    const Matrix inverse = m.Inverse();
    EXPECT_LT(Residual(m, inverse, Identity(m.rows)), 1e-12);
    Matrix symmetric;
    m.SymmetricInverseInto(symmetric);
    EXPECT_LT(Residual(m, symmetric, Identity(m.rows)), 1e-12);
    if (GetParam().dominant) {
        EXPECT_LT(Difference(inverse, PlainInverse(m)), 1e-13);
        EXPECT_LT(Difference(symmetric, PlainInverse(m)), 1e-13);
    }
}

TEST_P(MatrixAgainstReference, Solve) {
    const Matrix m = Build();
    const std::vector<double> b = RandomVector(GetParam().n, 7);
    Matrix x, y;
    m.Solve(Column(b), x);
    EXPECT_LT(Residual(m, x, Column(b)), 1e-12);
    MatrixFactors(m, MatrixFactors::Symmetric).Solve(Column(b), y);
    EXPECT_LT(Residual(m, y, Column(b)), 1e-12);
    if (GetParam().dominant) {
        EXPECT_LT(Difference(x, PlainSolve(m, b)), 1e-13);
        EXPECT_LT(Difference(y, PlainSolve(m, b)), 1e-13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RandomMatrices, MatrixAgainstReference,
    testing::Values(ReferenceCase{"Tiny", 1, 0, true}, ReferenceCase{"Small", 5, 5, false},
                    ReferenceCase{"BandedSpd", 150, 8, true}, ReferenceCase{"DenseSpd", 130, 200, true},
                    ReferenceCase{"DenseIndefinite", 97, 97, false},
                    ReferenceCase{"BandedIndefinite", 200, 5, false},
                    ReferenceCase{"LargeBanded", 400, 32, true}, ReferenceCase{"LargeDense", 350, 350, true}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// Large products go to BLAS: the same sums as the plain loop within rounding, and the same from call to call.
TEST(MatrixArithmetic, LargeProducts) {
    Matrix a(60, 70), b(70, 40);
    const std::vector<double> va = RandomVector(60 * 70, 51), vb = RandomVector(70 * 40, 52);
    for (int i = 0; i < 60; ++i)
        for (int k = 0; k < 70; ++k)
            a[i][k] = va[static_cast<std::size_t>(i * 70 + k)];
    for (int k = 0; k < 70; ++k)
        for (int j = 0; j < 40; ++j)
            b[k][j] = vb[static_cast<std::size_t>(k * 40 + j)];
    const Matrix product = a * b, again = a.Multiply(b);
    ASSERT_EQ(product.rows, 60);
    ASSERT_EQ(product.cols, 40);
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 40; ++j) {
            double sum = 0.0, size = 0.0;
            for (int k = 0; k < 70; ++k) {
                sum += a[i][k] * b[k][j];
                size = std::max(size, std::abs(a[i][k] * b[k][j]));
            }
            EXPECT_NEAR(product[i][j], sum, 1e-13 * size) << i << ", " << j;
            EXPECT_TRUE(SameValue(product[i][j], again[i][j]));
        }
}
