// Matrix: the exchange-step inverse and the elimination solver.
// Both give exactly the values of their plain loops, element by element: every product, quotient and sum is
// formed from the same operands in the same order (this file is built without fused multiply-add). The speed
// comes from leaving out updates that provably change no bit (a zero multiplier or a zero pivot-row entry
// meeting a finite value that is not -0), from working in blocks of pivots that stay in cache, from vector
// arithmetic and from spreading independent rows or columns of one step over a small pool of threads.
#include "core/Matrix.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/WorkerPool.h"

namespace {

// fn(first, last) for the parts of the index range [t0, t1) of a sequence that leaves out [gap, gap +
// gapSize).
template <class Fn> void OutsideGap(int t0, int t1, int gap, int gapSize, Fn fn) {
    if (t0 < gap)
        fn(t0, std::min(t1, gap));
    if (t1 > gap)
        fn(std::max(t0, gap) + gapSize, t1 + gapSize);
}

bool IsNegativeZero(double v) {
    return v == 0.0 && std::signbit(v);
}
bool IsPositiveZero(double v) {
    return v == 0.0 && !std::signbit(v);
}

// Eight doubles from a all +0 (every bit clear).
bool AllPositiveZero8(const double* a) {
    std::uint64_t bits[8];
    std::memcpy(bits, a, sizeof bits);
    std::uint64_t any = 0;
    for (std::uint64_t word : bits)
        any |= word;
    return any == 0;
}

// The first index in [from, to) whose entry is not +0, or to.
int FirstNotPositiveZero(const double* a, int from, int to) {
    int j = from;
    while (j + 8 <= to && AllPositiveZero8(a + j))
        j += 8;
    while (j < to && IsPositiveZero(a[j]))
        ++j;
    return j;
}

// The last index in [from, to) whose entry is not +0, or from - 1.
int LastNotPositiveZero(const double* a, int from, int to) {
    int j = to;
    while (j - 8 >= from && AllPositiveZero8(a + j - 8))
        j -= 8;
    while (j > from && IsPositiveZero(a[j - 1]))
        --j;
    return j - 1;
}

// Values that an added or subtracted zero may change: -0 (may become +0) and NaN (a signalling NaN is
// quieted).
bool ZeroSensitive(double v) {
    return IsNegativeZero(v) || std::isnan(v);
}

typedef double Vec __attribute__((vector_size(32), aligned(8), may_alias));

// Four consecutive doubles at p as one vector (no alignment needed).
Vec* At(double* p) {
    return reinterpret_cast<Vec*>(p);
}
const Vec* At(const double* p) {
    return reinterpret_cast<const Vec*>(p);
}

// a[c] := v[c] x f + a[c] for c in [c0, c1).
__attribute__((target_clones("avx2", "default"))) void
AddScaledRow(double* __restrict a, const double* __restrict v, double f, int c0, int c1) {
    int c = c0;
    const Vec fv = {f, f, f, f};
    for (; c + 4 <= c1; c += 4)
        *At(a + c) = *At(v + c) * fv + *At(a + c);
    for (; c < c1; ++c)
        a[c] = v[c] * f + a[c];
}

// a[c] := v[t][c] x f[t] + a[c] for t = 0 .. count - 1 in turn, c in [c0, c1): the pivot steps of one block
// applied to one row, each element kept in a register across the steps.
__attribute__((target_clones("avx2", "default"))) void
AddScaledRows(double* __restrict a, const double* const* v, const double* f, int count, int c0, int c1) {
    int c = c0;
    for (; c + 32 <= c1; c += 32) {
        Vec a0 = *At(a + c), a1 = *At(a + c + 4), a2 = *At(a + c + 8), a3 = *At(a + c + 12);
        Vec a4 = *At(a + c + 16), a5 = *At(a + c + 20), a6 = *At(a + c + 24), a7 = *At(a + c + 28);
        for (int t = 0; t < count; ++t) {
            const double* vt = v[t] + c;
            const Vec ft = {f[t], f[t], f[t], f[t]};
            a0 = *At(vt) * ft + a0;
            a1 = *At(vt + 4) * ft + a1;
            a2 = *At(vt + 8) * ft + a2;
            a3 = *At(vt + 12) * ft + a3;
            a4 = *At(vt + 16) * ft + a4;
            a5 = *At(vt + 20) * ft + a5;
            a6 = *At(vt + 24) * ft + a6;
            a7 = *At(vt + 28) * ft + a7;
        }
        *At(a + c) = a0;
        *At(a + c + 4) = a1;
        *At(a + c + 8) = a2;
        *At(a + c + 12) = a3;
        *At(a + c + 16) = a4;
        *At(a + c + 20) = a5;
        *At(a + c + 24) = a6;
        *At(a + c + 28) = a7;
    }
    for (; c + 4 <= c1; c += 4) {
        Vec a0 = *At(a + c);
        for (int t = 0; t < count; ++t)
            a0 = *At(v[t] + c) * Vec{f[t], f[t], f[t], f[t]} + a0;
        *At(a + c) = a0;
    }
    for (; c < c1; ++c) {
        double e = a[c];
        for (int t = 0; t < count; ++t)
            e = v[t][c] * f[t] + e;
        a[c] = e;
    }
}

// Columns per chunk of the packed copy of the block's scaled rows: within a chunk the values of every step
// lie next to each other, so that a row taking all of the block's steps reads them as one sequential stream.
constexpr int Chunk = 32;

// AddScaledRows over chunks of Chunk columns from a, taking all count steps, with v packed chunk by chunk as
// count runs of Chunk values.
__attribute__((target_clones("avx2", "default"))) void
AddPackedRows(double* __restrict a, const double* __restrict v, const double* f, int count, int chunks) {
    for (int m = 0; m < chunks; ++m, a += Chunk) {
        Vec a0 = *At(a), a1 = *At(a + 4), a2 = *At(a + 8), a3 = *At(a + 12);
        Vec a4 = *At(a + 16), a5 = *At(a + 20), a6 = *At(a + 24), a7 = *At(a + 28);
        for (int t = 0; t < count; ++t, v += Chunk) {
            const Vec ft = {f[t], f[t], f[t], f[t]};
            a0 = *At(v) * ft + a0;
            a1 = *At(v + 4) * ft + a1;
            a2 = *At(v + 8) * ft + a2;
            a3 = *At(v + 12) * ft + a3;
            a4 = *At(v + 16) * ft + a4;
            a5 = *At(v + 20) * ft + a5;
            a6 = *At(v + 24) * ft + a6;
            a7 = *At(v + 28) * ft + a7;
        }
        *At(a) = a0;
        *At(a + 4) = a1;
        *At(a + 8) = a2;
        *At(a + 12) = a3;
        *At(a + 16) = a4;
        *At(a + 20) = a5;
        *At(a + 24) = a6;
        *At(a + 28) = a7;
    }
}

// a[j] := a[j] - f x p[j] / pivot for j in [0, count); true when every new value is finite.
__attribute__((target_clones("avx2", "default"))) bool
EliminateRow(double* __restrict a, const double* __restrict p, double f, double pivot, int count) {
    int j = 0;
    const int j1 = count;
    const Vec fv = {f, f, f, f}, dv = {pivot, pivot, pivot, pivot};
    Vec check = {0.0, 0.0, 0.0, 0.0};
    for (; j + 4 <= j1; j += 4) {
        const Vec r = *At(a + j) - fv * *At(p + j) / dv;
        *At(a + j) = r;
        check += r * 0.0;
    }
    bool finite = check[0] == 0.0 && check[1] == 0.0 && check[2] == 0.0 && check[3] == 0.0;
    for (; j < j1; ++j) {
        a[j] = a[j] - f * p[j] / pivot;
        finite = finite && std::isfinite(a[j]);
    }
    return finite;
}

// Pivots per block of the inverse: the block's scaled pivot rows (Block x n) stay in cache while every other
// row takes all of the block's steps at once.
constexpr int Block = 64;
// Columns per tile when the block's steps are applied to the other rows.
constexpr int Tile = 512;

} // namespace

namespace {
// Up to this size the plain exchange steps are the quickest and need no working storage.
constexpr int SmallInverse = 8;

void PlainInverse(Matrix& P) {
    const int n = P.rows;
    for (int s = 0; s < n; ++s) {
        for (int r = 0; r < n; ++r) {
            if (r == s)
                continue;
            P[s][r] = -P[s][r] / P[s][s];
            for (int q = 0; q < n; ++q)
                if (q != s)
                    P[q][r] = P[s][r] * P[q][s] + P[q][r];
        }
        P[s][s] = 1 / P[s][s];
        for (int q = 0; q < n; ++q)
            if (q != s)
                P[q][s] = P[q][s] * P[s][s];
    }
}
} // namespace

Matrix Matrix::Inverse() const {
    Matrix P;
    InverseInto(P);
    return P;
}

void Matrix::InverseInto(Matrix& P) const {
    const int n = std::max(rows, 0);
    if (n == 0) {
        P.Resize(0, 0);
        return;
    }
    P.Allocate(n, n, false);
    if (cols < n) {
        // Not square from the left: there is no n x n block to invert.
        std::fill_n(P.elements.get(), static_cast<std::size_t>(n) * n,
                    std::numeric_limits<double>::quiet_NaN());
        return;
    }
    if (n <= SmallInverse) {
        for (int i = 0; i < n; ++i)
            std::memcpy(P[i], (*this)[i], sizeof(double) * n);
        PlainInverse(P);
        return;
    }
    // Rows that may be left out when their multiplier is zero: no -0 and no NaN anywhere in the row. Rows
    // keep the flag while they take no pivot step, since adding a product to a value that is not -0 never
    // gives -0.
    std::vector<char> clean(n);
    for (int q = 0; q < n; ++q) {
        std::memcpy(P[q], (*this)[q], sizeof(double) * n);
        clean[q] = std::none_of(P[q], P[q] + n, ZeroSensitive);
    }
    std::vector<double> scaledRows(static_cast<std::size_t>(Block) *
                                   n); // pivot row s right after its scaling
    std::vector<double*> scaled(Block);
    std::vector<double> packed(static_cast<std::size_t>(Block) * n); // the same, packed by chunks of columns
    for (int j = 0; j < Block; ++j)
        scaled[j] = scaledRows.data() + static_cast<std::size_t>(j) * n;
    double pivot[Block], reciprocal[Block], stripFactor[Block][Block];
    bool scaledFinite[Block];

    for (int s0 = 0; s0 < n; s0 += Block) {
        const int k = std::min(Block, n - s0), s1 = s0 + k;
        double* strip[Block];
        for (int j = 0; j < k; ++j)
            strip[j] = P[s0 + j];
        auto stripRowsExcept = [&](int j, auto fn) {
            for (int i = 0; i < k; ++i)
                if (i != j)
                    fn(i);
        };

        // 1. The block's pivot rows on the block's columns, step by step as the plain loops do.
        for (int j = 0; j < k; ++j) {
            const int s = s0 + j;
            double* ps = strip[j];
            double* vs = scaled[j];
            pivot[j] = ps[s];
            for (int c = s0; c < s1; ++c)
                if (c != s) {
                    ps[c] = -ps[c] / pivot[j];
                    vs[c] = ps[c];
                }
            stripRowsExcept(j, [&](int i) {
                stripFactor[i][j] = strip[i][s];
                for (int c = s0; c < s1; ++c)
                    if (c != s)
                        strip[i][c] = ps[c] * stripFactor[i][j] + strip[i][c];
            });
            ps[s] = 1 / pivot[j];
            reciprocal[j] = ps[s];
            stripRowsExcept(j, [&](int i) { strip[i][s] = strip[i][s] * reciprocal[j]; });
        }

        // 2. The block's pivot rows on all other columns: column pieces are independent.
        ForRanges(n - k, Tile, static_cast<long long>(k) * k * (n - k), [&](int t0, int t1) {
            OutsideGap(t0, t1, s0, k, [&](int c0, int c1) {
                for (int j = 0; j < k; ++j) {
                    double* ps = strip[j];
                    double* vs = scaled[j];
                    for (int c = c0; c < c1; ++c) {
                        ps[c] = -ps[c] / pivot[j];
                        vs[c] = ps[c];
                    }
                    stripRowsExcept(j, [&](int i) { AddScaledRow(strip[i], vs, stripFactor[i][j], c0, c1); });
                }
            });
        });
        for (int j = 0; j < k; ++j) {
            const double* vs = scaled[j];
            scaledFinite[j] = std::all_of(vs, vs + s0 + j, [](double v) { return std::isfinite(v); }) &&
                              std::all_of(vs + s0 + j + 1, vs + n, [](double v) { return std::isfinite(v); });
            clean[s0 + j] = std::none_of(strip[j], strip[j] + n, ZeroSensitive);
        }

        // The scaled rows again, packed chunk by chunk for the rows that take every step of the block.
        for (auto [r0, r1, offset] : {std::array{0, s0, 0}, std::array{s1, n, s0 / Chunk * Chunk}})
            for (int c = r0; c + Chunk <= r1; c += Chunk)
                for (int j = 0; j < k; ++j)
                    std::memcpy(packed.data() + static_cast<std::size_t>(offset + c - r0) * k + j * Chunk,
                                scaled[j] + c, sizeof(double) * Chunk);

        // 3. Every other row takes the block's steps: first on the block's columns, which give its multiplier
        // of each step, then on the other columns with all of its multipliers at once.
        const long long work = static_cast<long long>(n - k) * k * n;
        ForRanges(n - k, 16, work, [&](int t0, int t1) {
            const int count = t1 - t0;
            std::vector<double*> rowOf(count);
            std::vector<double> factors(static_cast<std::size_t>(count) * Block);
            std::vector<const double*> sources(static_cast<std::size_t>(count) * Block);
            std::vector<int> terms(count);
            int u = 0;
            OutsideGap(t0, t1, s0, k, [&](int q0, int q1) {
                for (int q = q0; q < q1; ++q, ++u) {
                    double* pq = P[q];
                    rowOf[u] = pq;
                    // A zero multiplier changes nothing where the row holds no -0 or NaN and the pivot row is
                    // finite; the block's own columns lose that guarantee once a scaled entry comes out -0.
                    bool blockColumnsClean = clean[q];
                    int m = 0;
                    for (int j = 0; j < k; ++j) {
                        const int s = s0 + j;
                        const double f = pq[s];
                        const bool noEffect = f == 0.0 && scaledFinite[j];
                        if (!(noEffect && blockColumnsClean)) {
                            AddScaledRow(pq, scaled[j], f, s0, s);
                            AddScaledRow(pq, scaled[j], f, s + 1, s1);
                        }
                        pq[s] = f * reciprocal[j];
                        if (ZeroSensitive(pq[s]))
                            blockColumnsClean = false;
                        if (!(noEffect && clean[q])) {
                            factors[u * Block + m] = f;
                            sources[u * Block + m] = scaled[j];
                            ++m;
                        }
                    }
                    terms[u] = m;
                    if (!blockColumnsClean)
                        clean[q] = false;
                }
            });
            // The columns left and right of the block, each in tiles whose packed steps stay in cache.
            auto applyToRange = [&](int r0, int r1, const double* packedRange) {
                const int packedEnd = r0 + (r1 - r0) / Chunk * Chunk;
                for (int c0 = r0; c0 < r1; c0 += Tile) {
                    const int c1 = std::min(c0 + Tile, r1), p1 = std::min(c1, packedEnd);
                    for (int r = 0; r < count; ++r) {
                        if (terms[r] == k) {
                            if (p1 > c0)
                                AddPackedRows(rowOf[r] + c0,
                                              packedRange + static_cast<std::size_t>(c0 - r0) * k,
                                              &factors[r * Block], k, (p1 - c0) / Chunk);
                            AddScaledRows(rowOf[r], &sources[r * Block], &factors[r * Block], k,
                                          std::max(c0, p1), c1);
                        } else if (terms[r] > 0) {
                            AddScaledRows(rowOf[r], &sources[r * Block], &factors[r * Block], terms[r], c0,
                                          c1);
                        }
                    }
                }
            };
            applyToRange(0, s0, packed.data());
            applyToRange(s1, n, packed.data() + static_cast<std::size_t>(s0 / Chunk * Chunk) * k);
        });
    }
}

void Matrix::Solve(const Matrix& b, Matrix& x) const {
    if (!Eliminate().SolveKept(b, x))
        SolveDense(b, x);
}

void MatrixElimination::Solve(const Matrix& b, Matrix& x) const {
    if (!SolveKept(b, x) && source)
        source->SolveDense(b, x);
}

// The extent lo..hi of every row's entries that are not +0 (the diagonal always inside). With every entry
// finite and no -0 anywhere, an update whose multiplier or pivot-row entry is +0 leaves its target as it is,
// and subtraction never makes a -0: the work then stays inside the rows' extents, widened by the fill-in of
// the elimination. Any other matrix is left to SolveDense.
MatrixElimination Matrix::Eliminate() const {
    MatrixElimination e;
    e.source = this;
    const int n = std::max(rows, 0);
    if (n == 0 || cols < n)
        return e;
    std::vector<int>& lo = e.lo;
    std::vector<int>& hi = e.hi;
    lo.resize(n);
    hi.resize(n);
    std::vector<char> ordinary(n);
    ForRanges(n, 64, static_cast<long long>(n) * n / 8, [&](int i0, int i1) {
        for (int i = i0; i < i1; ++i) {
            const double* a = (*this)[i];
            const int first = FirstNotPositiveZero(a, 0, n);
            lo[i] = std::min(first, i);
            hi[i] = first < n ? std::max(LastNotPositiveZero(a, first, n), i) : i;
            bool ok = true;
            for (int j = lo[i]; j <= hi[i] && ok; ++j)
                ok = std::isfinite(a[j]) && !IsNegativeZero(a[j]);
            ordinary[i] = ok;
        }
    });
    if (!std::all_of(ordinary.begin(), ordinary.end(), [](char ok) { return ok != 0; }))
        return e;
    // top[p]: the first row whose extent reaches column p; rows above it hold +0 in column p.
    std::vector<int>& top = e.top;
    top.assign(n, n);
    for (int i = 0, reach = -1; i < n; ++i)
        for (; reach < hi[i]; ++reach)
            top[reach + 1] = i;
    for (int p = 0; p < n; ++p)
        top[p] = std::min(top[p], p);
    // Only each row's extent is stored, its lower end moved left by the fill-in of the elimination.
    for (int p = n - 1; p >= 1; --p)
        for (int i = top[p]; i < p; ++i)
            if (hi[i] >= p)
                lo[i] = std::min(lo[i], lo[p]);
    e.offset.resize(n + 1);
    e.offset[0] = 0;
    for (int i = 0; i < n; ++i)
        e.offset[i + 1] = e.offset[i] + static_cast<std::size_t>(hi[i] - lo[i] + 1);
    e.rowsStore.resize(e.offset[n]);
    for (int i = 0; i < n; ++i)
        std::memcpy(e.rowsStore.data() + e.offset[i], (*this)[i] + lo[i],
                    sizeof(double) * (hi[i] - lo[i] + 1));

    // 1. Elimination from the last row up. A zero pivot or a value that is not finite would need the updates
    // left out here: the elimination is then not kept.
    for (int p = n - 1; p >= 1; --p) {
        const double pivot = *e.At(p, p);
        if (pivot == 0.0) {
            e.Release();
            return e;
        }
        const int firstRow = top[p];
        const int from = lo[p];
        const double* ap = e.At(p, from);
        std::atomic<bool> finite{true};
        ForRanges(p - firstRow, 8, static_cast<long long>(p - firstRow) * (p - from), [&](int r0, int r1) {
            bool ok = true;
            for (int i = firstRow + r0; i < firstRow + r1; ++i) {
                if (hi[i] < p)
                    continue;
                const double f = *e.At(i, p);
                if (f == 0.0)
                    continue;
                ok = EliminateRow(e.At(i, from), ap, f, pivot, p - from) && ok;
            }
            if (!ok)
                finite = false;
        });
        if (!finite) {
            e.Release();
            return e;
        }
    }
    e.kept = true;
    return e;
}

void MatrixElimination::Release() {
    kept = false;
    lo.clear();
    hi.clear();
    top.clear();
    offset.clear();
    rowsStore.clear();
}

bool MatrixElimination::SolveKept(const Matrix& b, Matrix& x) const {
    const int n = static_cast<int>(lo.size());
    if (!kept || b.rows < n || b.cols < 1)
        return false;
    std::vector<double> c(n);
    for (int i = 0; i < n; ++i) {
        c[i] = b[i][0];
        if (!std::isfinite(c[i]) || IsNegativeZero(c[i]))
            return false;
    }
    // 1. The right-hand side's part of the elimination: the eliminated entries and the pivots are those of
    // the step that used them, since no later step changes them.
    for (int p = n - 1; p >= 1; --p) {
        const double pivot = *At(p, p), cp = c[p];
        for (int i = top[p]; i < p; ++i) {
            if (hi[i] < p)
                continue;
            c[i] = c[i] - cp * *At(i, p) / pivot;
            if (!std::isfinite(c[i]))
                return false;
        }
    }
    // 2. Forward substitution, each row's terms subtracted one by one in column order. Terms left of a row's
    // extent are +0 times a finite value and change nothing.
    for (int s = 0; s < n; ++s) {
        const double* a = At(s, lo[s]);
        double v = c[s];
        for (int j = lo[s]; j < s; ++j)
            v = v - c[j] * a[j - lo[s]];
        c[s] = v / a[s - lo[s]];
        if (!std::isfinite(c[s]))
            return false;
    }
    Matrix worked(b);
    for (int i = 0; i < n; ++i)
        worked[i][0] = c[i];
    x = std::move(worked);
    return true;
}

void Matrix::SolveDense(const Matrix& b, Matrix& x) const {
    const int n = std::max(rows, 0);
    if (n == 0) {
        x = b;
        return;
    }
    if (cols < n || b.rows < n || b.cols < 1) {
        // No n x n system or no right-hand side of n values: nothing is solved, and the result says so.
        Matrix failed(b.rows, b.cols);
        if (failed.elements)
            std::fill_n(failed.elements.get(), static_cast<std::size_t>(b.rows) * b.cols,
                        std::numeric_limits<double>::quiet_NaN());
        x = std::move(failed);
        return;
    }
    std::vector<double> c(n);
    for (int i = 0; i < n; ++i)
        c[i] = b[i][0];
    Matrix A(n, n);
    for (int i = 0; i < n; ++i)
        std::memcpy(A[i], (*this)[i], sizeof(double) * n);

    // 1. Elimination from the last row up, every update made.
    for (int p = n - 1; p >= 1; --p) {
        const double pivot = A[p][p], cp = c[p];
        const double* ap = A[p];
        ForRanges(p, 8, static_cast<long long>(p) * p, [&](int r0, int r1) {
            for (int i = r0; i < r1; ++i) {
                const double f = A[i][p];
                c[i] = c[i] - cp * f / pivot;
                EliminateRow(A[i], ap, f, pivot, p);
            }
        });
    }

    // 2. Forward substitution, each row's terms subtracted one by one in column order.
    for (int s = 0; s < n; ++s) {
        const double* a = A[s];
        double v = c[s];
        for (int j = 0; j < s; ++j)
            v = v - c[j] * a[j];
        c[s] = v / a[s];
    }

    Matrix worked(b);
    for (int i = 0; i < n; ++i)
        worked[i][0] = c[i];
    x = std::move(worked);
}
