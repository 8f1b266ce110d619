// Matrix: the inverse, the solver and the kept factors, on LAPACK and BLAS (OpenBLAS).
// The rows of a Matrix lie one after the other, which LAPACK's column-major routines read as the transpose:
// the lower triangle of a symmetric matrix is their upper one, and the LU factors are those of the transpose,
// used with the transposed operations. Rows i to i + m of a square matrix read as such are the columns i to
// i + m of the transpose; the inverse is worked out in such blocks of columns, from the identity, each block
// on one of the worker threads and each call into OpenBLAS on the calling thread: the blocks are cut the same
// whatever the number of threads, so the results are the same from run to run.
#include "core/Matrix.h"
#include "core/Matrix_blas.h"

#include <cblas.h>
#include <lapacke.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <type_traits>
#include <vector>

#include "core/WorkerPool.h"

static_assert(std::is_same_v<lapack_int, int>, "the pivots are kept as int");

void UseFixedBlasThreads() {
    static std::once_flag once;
    // OpenBLAS's own threads wait for each other at every step, which a busy machine turns into long stalls;
    // the matrix operations share their work out in independent pieces instead (see above).
    std::call_once(once, [] { openblas_set_num_threads(1); });
}

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Columns of the identity solved together for the inverse.
constexpr int InverseColumns = 128;

std::size_t Index(int i, int j, int ld) {
    return static_cast<std::size_t>(j) * ld + i;
}

// The row-major n x n block of m (n its row count) copied into a contiguous array with n columns.
void CopyBlock(const Matrix& m, int n, double* to) {
    for (int i = 0; i < n; ++i)
        std::copy_n(m[i], n, to + static_cast<std::size_t>(i) * n);
}

// One triangle of the contiguous n x n array copied into the other: a[j][i] := a[i][j] for every i < j when
// fromUpper, else a[i][j] := a[j][i]. In tiles that stay in cache, rows of tiles on the worker threads.
void Mirror(double* a, int n, bool fromUpper) {
    constexpr int T = 64;
    const int tiles = (n + T - 1) / T;
    ForRanges(tiles, 1, static_cast<long long>(n) * n / 2, [&](int t0, int t1) {
        for (int t = t0; t < t1; ++t)
            for (int u = t; u < tiles; ++u)
                for (int i = t * T; i < std::min((t + 1) * T, n); ++i)
                    for (int j = std::max(u * T, i + 1); j < std::min((u + 1) * T, n); ++j) {
                        double& upper = a[static_cast<std::size_t>(i) * n + j];
                        double& lower = a[static_cast<std::size_t>(j) * n + i];
                        if (fromUpper)
                            lower = upper;
                        else
                            upper = lower;
                    }
    });
}

// The extent of the block's entries that are not zero: lower = the largest i - j, upper = the largest j - i,
// at most halfBand each when that is not negative (the caller's bound; the entries beyond it are not read);
// false when an entry is not finite.
bool BandWidths(const Matrix& m, int n, int halfBand, int& lower, int& upper) {
    lower = upper = 0;
    double check = 0.0; // stays 0 while every entry is finite
    for (int i = 0; i < n; ++i) {
        const double* a = m[i];
        int first = halfBand < 0 ? 0 : std::max(0, i - halfBand);
        while (first < i && a[first] == 0.0)
            ++first;
        int last = halfBand < 0 ? n - 1 : std::min(n - 1, i + halfBand);
        while (last > i && a[last] == 0.0)
            --last;
        lower = std::max(lower, i - first);
        upper = std::max(upper, last - i);
        for (int j = first; j <= last; ++j)
            check += a[j] * 0.0;
    }
    return check == 0.0;
}

// A Cholesky pivot that keeps less than this part of its diagonal entry has lost most of its digits to the
// rounding of the entries before it: the factors are passed over for LU factors with partial pivoting, as for
// a matrix that is not positive definite. The matrix need not be singular for that (a stiffness matrix of a
// large stiffness contrast); a singular one gives a zero LU pivot, or a solution that its caller can test.
// The ratio does not change when rows and columns are scaled.
constexpr double LostPivot = 1e-12;

// Whether the Cholesky factorisation with LAPACK's result info stands: it succeeded and every pivot
// factor(j)² keeps at least LostPivot of the matrix's own diagonal entry diagonal(j).
template <class Factor, class Diagonal>
bool CholeskyStands(int info, int n, Factor factor, Diagonal diagonal) {
    if (info != 0)
        return false;
    for (int j = 0; j < n; ++j)
        if (factor(j) * factor(j) < LostPivot * diagonal(j))
            return false;
    return true;
}

// Band storage pays when the band (with the fill-in of the LU factors) is a small part of the rows.
bool BandPays(int storedRows, int n) {
    return 4 * storedRows <= n;
}

// The contiguous n x n array of LU factors (dgetrf) replaced by the inverse of what they factor (dgetri).
bool InverseFromLU(double* a, int n, const lapack_int* pivots) {
    double size = 0.0;
    if (LAPACKE_dgetri_work(LAPACK_COL_MAJOR, n, a, n, pivots, &size, -1) != 0)
        return false;
    std::vector<double> scratch(static_cast<std::size_t>(std::max(size, 1.0)));
    return LAPACKE_dgetri_work(LAPACK_COL_MAJOR, n, a, n, pivots, scratch.data(),
                               static_cast<lapack_int>(scratch.size())) == 0;
}

// The inverse of the transposed view of the contiguous n x n array in place by LU factors: the inverse of the
// array read by rows; false when a pivot is zero.
bool InvertByLU(double* a, int n) {
    std::vector<lapack_int> pivots(static_cast<std::size_t>(n));
    return LAPACKE_dgetrf_work(LAPACK_COL_MAJOR, n, n, a, n, pivots.data()) == 0 &&
           InverseFromLU(a, n, pivots.data());
}

// x := b with every element NaN.
void FailedResult(const Matrix& b, Matrix& x) {
    Matrix failed(b.rows, b.cols);
    for (int i = 0; i < failed.rows; ++i)
        std::fill_n(failed[i], failed.cols, NaN);
    x = std::move(failed);
}

// fn(first, count, columns) for the blocks of columns of the identity, the larger ones first, on the worker
// threads; columns is column first of the n x n column-major array a, set to the identity's columns.
template <class Fn> void ForIdentityBlocks(double* a, int n, long long work, Fn fn) {
    const int blocks = (n + InverseColumns - 1) / InverseColumns;
    ForRanges(blocks, 1, work, [&](int b0, int b1) {
        for (int block = b0; block < b1; ++block) {
            const int first = block * InverseColumns, count = std::min(InverseColumns, n - first);
            double* columns = a + Index(0, first, n);
            fn(first, count, columns);
        }
    });
}

} // namespace

Matrix Matrix::Inverse() const {
    Matrix P;
    InverseInto(P);
    return P;
}

void Matrix::InverseInto(Matrix& P) const {
    InvertInto(P, false, -1, nullptr);
}

void Matrix::SymmetricInverseInto(Matrix& P, int halfBand, MatrixFactors* factors) const {
    InvertInto(P, true, halfBand, factors);
}

void Matrix::InvertInto(Matrix& P, bool symmetric, int halfBand, MatrixFactors* factors) const {
    if (factors)
        *factors = MatrixFactors();
    const int n = std::max(rows, 0);
    int lower = 0, upper = 0;
    if (n == 0) {
        P.Resize(0, 0);
        return;
    }
    if (cols < n || !BandWidths(*this, n, halfBand, lower, upper)) {
        P.Allocate(n, n, false);
        std::fill_n(P.elements.get(), static_cast<std::size_t>(n) * n, NaN);
        return;
    }
    if (symmetric ? BandPays(lower + 1, n) : BandPays(2 * upper + lower + 1, n)) {
        MatrixFactors banded(*this, symmetric ? MatrixFactors::Symmetric : MatrixFactors::General, lower,
                             upper);
        banded.InverseInto(P);
        if (factors)
            *factors = std::move(banded);
        return;
    }
    // Dense: factored and inverted in the result's storage.
    UseFixedBlasThreads();
    P.Allocate(n, n, false);
    double* a = P.elements.get();
    CopyBlock(*this, n, a);
    if (symmetric) {
        // The factor's row j lies in row j of the result, left of the diagonal.
        const int info = LAPACKE_dpotrf_work(LAPACK_COL_MAJOR, 'U', n, a, n);
        if (CholeskyStands(
                info, n, [&](int j) { return a[static_cast<std::size_t>(j) * n + j]; },
                [&](int j) { return (*this)[j][j]; }) &&
            LAPACKE_dpotri_work(LAPACK_COL_MAJOR, 'U', n, a, n) == 0) {
            Mirror(a, n, false);
            return;
        }
        // Not positive definite, or a pivot lost: the LU inverse of the whole block.
        CopyBlock(*this, n, a);
    }
    if (!InvertByLU(a, n))
        std::fill_n(a, static_cast<std::size_t>(n) * n, NaN);
}

void Matrix::Solve(const Matrix& b, Matrix& x) const {
    const int n = std::max(rows, 0);
    if (n == 0) {
        x = b;
        return;
    }
    if (cols < n || b.rows < n || b.cols < 1) {
        // No n x n system or no right-hand side of n values: nothing is solved, and the result says so.
        FailedResult(b, x);
        return;
    }
    Matrix column(n, 1), solution;
    for (int i = 0; i < n; ++i)
        column[i][0] = b[i][0];
    MatrixFactors(*this, MatrixFactors::General).Solve(column, solution);
    Matrix worked(b);
    for (int i = 0; i < n; ++i)
        worked[i][0] = solution[i][0];
    x = std::move(worked);
}

MatrixFactors::MatrixFactors(const Matrix& m, Shape shape, int halfBand) {
    n = std::max(m.rows, 0);
    if (n == 0)
        return;
    int lower = 0, upper = 0;
    if (m.cols < n || !BandWidths(m, n, halfBand, lower, upper)) {
        kind = Kind::Singular;
        return;
    }
    Factor(m, shape, lower, upper);
}

MatrixFactors::MatrixFactors(const Matrix& m, Shape shape, int lower, int upper) {
    n = m.rows;
    Factor(m, shape, lower, upper);
}

void MatrixFactors::Factor(const Matrix& m, Shape shape, int lower, int upper) {
    UseFixedBlasThreads();
    if (shape == Symmetric && FactorCholesky(m, lower))
        return;
    FactorLU(m, lower, upper);
}

bool MatrixFactors::FactorCholesky(const Matrix& m, int lower) {
    auto diagonal = [&](int j) { return m[j][j]; };
    bool stands;
    if (BandPays(lower + 1, n)) {
        // Band storage of the lower triangle: row i - j of column j holds (i, j).
        const int ld = lower + 1;
        factors.assign(static_cast<std::size_t>(ld) * n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = std::max(0, i - lower); j <= i; ++j)
                factors[Index(i - j, j, ld)] = m[i][j];
        const int info = LAPACKE_dpbtrf_work(LAPACK_COL_MAJOR, 'L', n, lower, factors.data(), ld);
        stands = CholeskyStands(
            info, n, [&](int j) { return factors[Index(0, j, ld)]; }, diagonal);
        kind = Kind::BandCholesky;
        below = lower;
    } else {
        factors.resize(static_cast<std::size_t>(n) * n);
        CopyBlock(m, n, factors.data());
        // The factor's row j lies in row j, left of the diagonal.
        const int info = LAPACKE_dpotrf_work(LAPACK_COL_MAJOR, 'U', n, factors.data(), n);
        stands = CholeskyStands(
            info, n, [&](int j) { return factors[static_cast<std::size_t>(j) * n + j]; }, diagonal);
        kind = Kind::DenseCholesky;
    }
    return stands;
}

void MatrixFactors::FactorLU(const Matrix& m, int lower, int upper) {
    pivots.resize(static_cast<std::size_t>(n));
    // The factors are those of the transpose, whose band is the other way round.
    below = upper;
    above = lower;
    const int ld = 2 * below + above + 1;
    if (BandPays(ld, n)) {
        // Band storage with room for the fill-in: row below + above + r - c of column c holds (r, c).
        factors.assign(static_cast<std::size_t>(ld) * n, 0.0);
        for (int c = 0; c < n; ++c)
            for (int r = std::max(0, c - lower); r <= std::min(n - 1, c + upper); ++r)
                factors[Index(below + above + r - c, c, ld)] = m[c][r];
        kind = LAPACKE_dgbtrf_work(LAPACK_COL_MAJOR, n, n, below, above, factors.data(), ld, pivots.data()) == 0
                   ? Kind::BandLU
                   : Kind::Singular;
        return;
    }
    factors.resize(static_cast<std::size_t>(n) * n);
    CopyBlock(m, n, factors.data());
    kind = LAPACKE_dgetrf_work(LAPACK_COL_MAJOR, n, n, factors.data(), n, pivots.data()) == 0 ? Kind::DenseLU
                                                                                             : Kind::Singular;
}

void MatrixFactors::Solve(const Matrix& b, Matrix& x) const {
    if (n == 0) {
        x = b;
        return;
    }
    if (kind == Kind::Singular || b.rows < n || b.cols < 1) {
        FailedResult(b, x);
        return;
    }
    // The right-hand sides column by column, as LAPACK takes them.
    const int m = b.cols;
    std::vector<double> c(static_cast<std::size_t>(n) * m);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            c[Index(i, j, n)] = b[i][j];
    if (SolveColumns(c.data(), m, false) != 0) {
        FailedResult(b, x);
        return;
    }
    Matrix solution(b.rows, m);
    for (int i = 0; i < b.rows; ++i)
        for (int j = 0; j < m; ++j)
            solution[i][j] = i < n ? c[Index(i, j, n)] : b[i][j];
    x = std::move(solution);
}

int MatrixFactors::SolveColumns(double* c, int m, bool transposed) const {
    const double* f = factors.data();
    // The LU factors are those of the transpose.
    const char lu = transposed ? 'N' : 'T';
    switch (kind) {
    case Kind::DenseCholesky:
        return LAPACKE_dpotrs_work(LAPACK_COL_MAJOR, 'U', n, m, f, n, c, n);
    case Kind::BandCholesky:
        return LAPACKE_dpbtrs_work(LAPACK_COL_MAJOR, 'L', n, below, m, f, below + 1, c, n);
    case Kind::DenseLU:
        return LAPACKE_dgetrs_work(LAPACK_COL_MAJOR, lu, n, m, f, n, pivots.data(), c, n);
    case Kind::BandLU:
        return LAPACKE_dgbtrs_work(LAPACK_COL_MAJOR, lu, n, below, above, m, f, 2 * below + above + 1,
                                   pivots.data(), c, n);
    case Kind::Empty:
    case Kind::Singular:
        break;
    }
    return -1;
}

void MatrixFactors::InverseInto(Matrix& P) const {
    if (n == 0) {
        P.Resize(0, 0);
        return;
    }
    P.Allocate(n, n, false);
    double* a = P.elements.get();
    const long long work = static_cast<long long>(n) * n * std::max(below + above + 1, 1);
    switch (kind) {
    case Kind::DenseCholesky:
        std::copy(factors.begin(), factors.end(), a);
        if (LAPACKE_dpotri_work(LAPACK_COL_MAJOR, 'U', n, a, n) != 0)
            break;
        Mirror(a, n, false);
        return;
    case Kind::DenseLU:
        // The inverse of the transpose, read by rows: the inverse.
        std::copy(factors.begin(), factors.end(), a);
        if (!InverseFromLU(a, n, pivots.data()))
            break;
        return;
    case Kind::BandCholesky:
        InvertBandCholesky(a);
        return;
    case Kind::BandLU:
        // Every block of columns of the identity solved with the transpose: its inverse read by rows is the
        // inverse.
        ForIdentityBlocks(a, n, work, [&](int first, int count, double* columns) {
            std::fill_n(columns, static_cast<std::size_t>(count) * n, 0.0);
            for (int c = 0; c < count; ++c)
                columns[Index(first + c, c, n)] = 1.0;
            SolveColumns(columns, count, true);
        });
        return;
    case Kind::Empty:
    case Kind::Singular:
        break;
    }
    std::fill_n(a, static_cast<std::size_t>(n) * n, NaN);
}

// The inverse X of L L^T from the band factor L: for each block of columns of the identity, L Z = E and then
// L^T X = Z, block row by block row. With blocks of rows at least as high as the band, L is block
// bidiagonal: a lower triangle on the diagonal and the corner of the band below it. Only the rows from the
// block's own block row on are worked (X is symmetric), which leaves the upper triangle of the row-major
// result; the lower one is copied from it.
void MatrixFactors::InvertBandCholesky(double* a) const {
    const int h = std::max(below, 32); // rows per block row
    const int rowBlocks = (n + h - 1) / h;
    auto height = [&](int k) { return std::min(h, n - k * h); };
    // Dense copies of the blocks of L: diagonal block k, and the block of rows k + 1 and columns k.
    std::vector<double> diagonal(static_cast<std::size_t>(h) * h * rowBlocks, 0.0);
    std::vector<double> corner(static_cast<std::size_t>(h) * h * rowBlocks, 0.0);
    const double* f = factors.data();
    const int ld = below + 1;
    for (int j = 0; j < n; ++j) {
        const int k = j / h;
        for (int i = j; i <= std::min(n - 1, j + below); ++i) {
            const double v = f[Index(i - j, j, ld)];
            if (i / h == k)
                diagonal[static_cast<std::size_t>(k) * h * h + Index(i - k * h, j - k * h, h)] = v;
            else
                corner[static_cast<std::size_t>(k) * h * h + Index(i - (k + 1) * h, j - k * h, h)] = v;
        }
    }
    auto D = [&](int k) { return diagonal.data() + static_cast<std::size_t>(k) * h * h; };
    auto C = [&](int k) { return corner.data() + static_cast<std::size_t>(k) * h * h; };

    const long long work = 3LL * h * n * n;
    ForIdentityBlocks(a, n, work, [&](int first, int count, double* x) {
        const int k0 = first / h, r0 = k0 * h;
        for (int c = 0; c < count; ++c) {
            std::fill(x + Index(r0, c, n), x + Index(n, c, n), 0.0);
            x[Index(first + c, c, n)] = 1.0;
        }
        for (int k = k0; k < rowBlocks; ++k) {
            double* xk = x + k * h;
            if (k > k0)
                cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, height(k), count, h, -1.0, C(k - 1), h,
                            xk - h, n, 1.0, xk, n);
            cblas_dtrsm(CblasColMajor, CblasLeft, CblasLower, CblasNoTrans, CblasNonUnit, height(k), count, 1.0,
                        D(k), h, xk, n);
        }
        for (int k = rowBlocks - 1; k >= k0; --k) {
            double* xk = x + k * h;
            if (k + 1 < rowBlocks)
                cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, h, count, height(k + 1), -1.0, C(k), h,
                            xk + h, n, 1.0, xk, n);
            cblas_dtrsm(CblasColMajor, CblasLeft, CblasLower, CblasTrans, CblasNonUnit, height(k), count, 1.0,
                        D(k), h, xk, n);
        }
    });
    Mirror(a, n, true);
}
