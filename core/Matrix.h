// The program's dense matrix of doubles: stiffness matrices, transforms and every result and design table.
// A value class with public counts and row access m[i][j] without bounds checks; the elements are one
// contiguous block in row order. Inverse and Solve follow their exchange and elimination steps exactly,
// without pivot search.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/Pt.h"

class MatrixElimination;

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
    // rows x other.cols; all zero when cols differs from other.rows.
    Matrix Multiply(const Matrix& other) const;
    Matrix Transpose() const;
    // The same into result, whose storage is kept when its element count fits: for small matrices used over
    // and over. result must be neither this matrix nor other.
    void MultiplyInto(const Matrix& other, Matrix& result) const;
    void TransposeInto(Matrix& result) const;
    void InverseInto(Matrix& result) const;
    // The upper-left 3 x 3 block times (p.x, p.y, p.z); p itself when either count is 2 or less.
    Pt Transform(const Pt& p) const;

    // Inverse of the square n x n matrix (n the row count) by Gauss-Jordan exchange steps on the diagonal,
    // without pivot search: a zero pivot gives non-finite values. With fewer columns than rows every element
    // is NaN.
    Matrix Inverse() const;
    // Solves this x = (first column of b) by elimination from the last row up and forward substitution,
    // without pivoting or singularity test; x receives the worked right-hand side, of b's size (may be b
    // itself). With fewer columns than rows, or b shorter than n or without a column, x is b's size filled
    // with NaN.
    void Solve(const Matrix& b, Matrix& x) const;
    // The elimination of Solve, made once for solving with several right-hand sides.
    MatrixElimination Eliminate() const;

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
    friend class MatrixElimination;

    // Solve with every update of the plain loops made on the whole square: the way for matrices and
    // right-hand sides whose zero pivots, -0 or non-finite values the kept elimination cannot take.
    void SolveDense(const Matrix& b, Matrix& x) const;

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

// The elimination step of Matrix::Solve made once and kept for any number of right-hand sides: Solve(b, x)
// gives what the matrix's own Solve(b, x) gives, bit for bit, while the matrix it was made from stays
// unchanged (it must outlive the elimination). The extents of the rows' non-zero entries are kept with their
// fill-in; a matrix whose elimination meets a zero pivot, -0 or a value that is not finite keeps nothing and
// is solved afresh for every right-hand side.
class MatrixElimination {
public:
    void Solve(const Matrix& b, Matrix& x) const;
    // Whether the elimination was kept.
    bool IsKept() const { return kept; }

private:
    friend class Matrix;

    // Solve on the kept rows; false (x untouched) when they cannot give Solve's values for this b.
    bool SolveKept(const Matrix& b, Matrix& x) const;
    void Release();
    // Element (i, j) of the worked rows, j inside row i's kept extent.
    double* At(int i, int j) { return rowsStore.data() + offset[i] + (j - lo[i]); }
    const double* At(int i, int j) const { return rowsStore.data() + offset[i] + (j - lo[i]); }

    const Matrix* source = nullptr;
    bool kept = false;
    std::vector<int> lo, hi, top;
    std::vector<std::size_t> offset;
    std::vector<double> rowsStore;
};
