// The program's dense matrix of doubles: stiffness matrices, transforms and every result and design table.
// A value class with public counts and row access m[i][j] without bounds checks; the elements are one
// contiguous block in row order. The inverse, the solver and large products are LAPACK's and BLAS's.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/Pt.h"

class MatrixFactors;

class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int cols);
    Matrix(const Matrix& other);
    Matrix(Matrix&& other) noexcept;
    ~Matrix();

    Matrix& operator=(const Matrix& other);
    Matrix& operator=(Matrix&& other) noexcept;

    // Discards the contents; every element of the new size is 0.0. A negative count gives an empty matrix. The
    // storage is kept when the element count stays the same, unless the matrix is very large: new storage
    // comes zeroed from the system, whose pages cost nothing until they are written.
    void Resize(int rows, int cols);
    void SetZero();

    // Row i without a bounds check: the caller keeps 0 <= i < rows and 0 <= j < cols in m[i][j].
    double* operator[](int i) { return elements.get() + static_cast<std::size_t>(i) * cols; }
    const double* operator[](int i) const { return elements.get() + static_cast<std::size_t>(i) * cols; }
    // Element (i, j), 0.0 outside the bounds.
    double Get(int i, int j) const;
    int GetRowCount() const { return rows; }
    int GetColumnCount() const { return cols; }

    Matrix operator-(const Matrix& other) const { return Subtract(other); }
    Matrix operator*(const Matrix& other) const { return Multiply(other); }
    // This minus other, of this matrix's size; other's elements outside its bounds count as 0.
    Matrix Subtract(const Matrix& other) const;
    // rows x other.cols; all zero when cols differs from other.rows. Large products are BLAS's dgemm; the
    // small ones (the element's 3 x 3 and 6 x 6 work) sum every element over k in order.
    Matrix Multiply(const Matrix& other) const;
    Matrix Transpose() const;
    // The same into result, whose storage is kept when its element count fits: for small matrices used over
    // and over. result must be neither this matrix nor other.
    void MultiplyInto(const Matrix& other, Matrix& result) const;
    void TransposeInto(Matrix& result) const;
    // The upper-left 3 x 3 block times (p.x, p.y, p.z); p itself when either count is 2 or less.
    Pt Transform(const Pt& p) const;

    // Inverse of the left n x n block (n the row count) by LU factors with partial pivoting (dgetrf,
    // dgetri). A singular block (a zero pivot), an element that is not finite, or fewer columns than rows
    // give NaN in every element.
    Matrix Inverse() const;
    void InverseInto(Matrix& result) const;
    // The same for a block known to be symmetric, of which only the lower triangle is read: Cholesky factors
    // (dpotrf, dpotri, the upper triangle then filled in) while they stand (see MatrixFactors), else the LU
    // inverse of the whole block. A block whose entries other than zero lie in a narrow band around the
    // diagonal is inverted from its band factors (see MatrixFactors). halfBand, when not negative, is the
    // caller's bound of |i - j| for those entries, which spares the search for the band. factors, when given,
    // receives the factors that a banded block's inverse was worked out from, and is left empty when the
    // inverse was worked out in its own storage.
    void SymmetricInverseInto(Matrix& result, int halfBand = -1, MatrixFactors* factors = nullptr) const;
    // Solves this x = (first column of b) by LU factors with partial pivoting (dgetrf, dgetrs); x receives b
    // with that column replaced by the solution (x may be b itself). A singular block, fewer columns than
    // rows, or b shorter than n or without a column, give x of b's size filled with NaN.
    void Solve(const Matrix& b, Matrix& x) const;

    // Largest or smallest element, from element (0, 0); 0.0 when the matrix is empty.
    double Max() const;
    double Min() const;
    // Over row i; 0.0 when the matrix is empty or i is out of range.
    double RowMax(int i) const;
    double RowMin(int i) const;
    // Over row i, columns first to last inclusive; 0.0 when empty, any index is out of range or last < first.
    double RowMaxInRange(int i, int first, int last) const;
    double RowMinInRange(int i, int first, int last) const;
    // Over column j; 0.0 when the matrix is empty or j is out of range.
    double ColumnMax(int j) const;

    // The row count, the column count, then the elements row by row, all separated by white space. Negative
    // counts, more than MaxReadElements elements or rows, or a stream that ends early leave an empty matrix
    // and a failed stream; the storage is allocated only once every element has been read.
    void Read(std::wistream& is);
    static constexpr long long MaxReadElements = 1LL << 24;

private:
    friend class MatrixFactors;

    void InvertInto(Matrix& result, bool symmetric, int halfBand, MatrixFactors* factors) const;

    // Gives the matrix the counts (not negative, not both 0) with storage of unspecified contents (zero when
    // zeroed is set); the storage of a matrix of as many elements is kept, unless it is very large and to be
    // zeroed.
    void Allocate(int rows, int cols, bool zeroed);

    struct FreeStorage {
        void operator()(double* p) const noexcept;
    };
    std::unique_ptr<double[], FreeStorage> elements;

public:
    int rows = 0;
    int cols = 0;
};

// The factors of the left n x n block of a matrix (n its row count), made once for solving with any number
// of right-hand sides: Cholesky factors of a block known to be symmetric (its lower triangle read) while it
// is positive definite and no Cholesky pivot keeps less than 1e-12 of its diagonal entry, else LU factors
// with partial pivoting of the whole block. A block whose entries other than zero lie in a narrow band around
// the diagonal is factored in LAPACK's band storage (dpbtrf, dgbtrf), which keeps only the band and the
// fill-in of its factors. The matrix is not kept.
class MatrixFactors {
public:
    enum Shape { General, Symmetric };

    MatrixFactors() = default;
    // halfBand, when not negative, is the caller's bound of |i - j| for the entries other than zero.
    MatrixFactors(const Matrix& m, Shape shape, int halfBand = -1);

    // False when a pivot of the LU factors is zero, an entry is not finite, or the matrix has fewer columns
    // than rows.
    bool IsRegular() const { return kind != Kind::Singular; }
    // True when nothing has been factored (also for a matrix without rows).
    bool IsEmpty() const { return kind == Kind::Empty; }
    // x := the solution for every column of b (x may be b); rows of b beyond n are kept as they are. A
    // singular block, or b with fewer than n rows or without a column, give x of b's size filled with NaN.
    void Solve(const Matrix& b, Matrix& x) const;
    // The inverse of the block, n x n; NaN in every element when it is singular. From band Cholesky factors
    // it is worked out in blocks of columns of the identity, whose band solves need a small part of the
    // work of a dense inverse.
    void InverseInto(Matrix& result) const;

private:
    friend class Matrix;

    enum class Kind { Empty, Singular, DenseCholesky, BandCholesky, DenseLU, BandLU };

    // Of the n x n block m with the band widths below and above its diagonal.
    MatrixFactors(const Matrix& m, Shape shape, int lower, int upper);
    void Factor(const Matrix& m, Shape shape, int lower, int upper);
    // False when the Cholesky factors do not stand: the block is not positive definite, or a pivot is lost.
    bool FactorCholesky(const Matrix& m, int lower);
    void FactorLU(const Matrix& m, int lower, int upper);
    // The solution for the m columns of the column-major n x m array c, in place, or for the transpose of
    // the block; LAPACK's result (0 when solved).
    int SolveColumns(double* c, int m, bool transposed) const;
    void InvertBandCholesky(double* result) const;

    Kind kind = Kind::Empty;
    int n = 0;
    int below = 0, above = 0; // band widths of the factored matrix (the transpose for LU factors)
    std::vector<double> factors;
    std::vector<int> pivots;
};
