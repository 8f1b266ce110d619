// Matrix: storage, element access, products, extremes and reading the text form.
#include "core/Matrix.h"
#include "core/Matrix_blas.h"

#include <cblas.h>

#include "core/TextStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <new>
#include <utility>
#include <vector>


Matrix::Matrix(int rows_, int cols_) {
    Resize(rows_, cols_);
}

Matrix::Matrix(const Matrix& other) {
    *this = other;
}

Matrix::Matrix(Matrix&& other) noexcept
    : elements(std::move(other.elements)), rows(std::exchange(other.rows, 0)),
      cols(std::exchange(other.cols, 0)) {}

Matrix::~Matrix() {
    Resize(0, 0);
}

Matrix& Matrix::operator=(const Matrix& other) {
    if (this == &other)
        return *this;
    if (other.rows == 0 && other.cols == 0) {
        Resize(0, 0);
        return *this;
    }
    Allocate(other.rows, other.cols, false);
    std::memcpy(elements.get(), other.elements.get(), sizeof(double) * rows * cols);
    return *this;
}

Matrix& Matrix::operator=(Matrix&& other) noexcept {
    if (this != &other) {
        elements = std::move(other.elements);
        rows = std::exchange(other.rows, 0);
        cols = std::exchange(other.cols, 0);
    }
    return *this;
}

void Matrix::FreeStorage::operator()(double* p) const noexcept {
    std::free(p);
}

namespace {
// From this many elements (32 MiB) zeroed storage is taken afresh rather than cleared: the system gives zero
// pages that cost nothing until written, while clearing writes every page; the banded system matrices of a
// large frame are mostly never written.
constexpr std::size_t FreshZeroedElements = std::size_t{1} << 22;
} // namespace

void Matrix::Allocate(int rows_, int cols_, bool zeroed) {
    const std::size_t count = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_);
    const bool same = elements && count == static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (same && !(zeroed && count >= FreshZeroedElements)) {
        if (zeroed)
            std::fill_n(elements.get(), count, 0.0);
    } else {
        elements.reset();
        // One element at least, so that an empty row or column still has storage to point into.
        const std::size_t size = std::max<std::size_t>(count, 1);
        void* storage = zeroed ? std::calloc(size, sizeof(double)) : std::malloc(size * sizeof(double));
        if (!storage)
            throw std::bad_alloc();
        elements.reset(static_cast<double*>(storage));
    }
    rows = rows_;
    cols = cols_;
}

void Matrix::Resize(int rows_, int cols_) {
    if (rows_ < 0 || cols_ < 0 || (rows_ == 0 && cols_ == 0)) {
        elements.reset();
        rows = 0;
        cols = 0;
        return;
    }
    Allocate(rows_, cols_, true);
}

void Matrix::SetZero() {
    if (elements)
        std::fill_n(elements.get(), static_cast<std::size_t>(rows) * cols, 0.0);
}

double Matrix::Get(int i, int j) const {
    if (i < 0 || j < 0 || i >= rows || j >= cols)
        return 0.0;
    return (*this)[i][j];
}

Matrix Matrix::Subtract(const Matrix& other) const {
    Matrix result(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            result[i][j] = (*this)[i][j] - other.Get(i, j);
    return result;
}

Matrix Matrix::Multiply(const Matrix& other) const {
    Matrix result;
    MultiplyInto(other, result);
    return result;
}

namespace {
// From this many multiplications a product pays for the call into BLAS.
constexpr long long BlasProduct = 1 << 14;

// result := a b for the fixed sizes of the element computations, in the loop order of MultiplyInto.
template <int N, int K, int M> void SmallProduct(const double* a, const double* b, double* result) {
    for (int i = 0; i < N; ++i) {
        double r[M] = {};
        for (int k = 0; k < K; ++k)
            for (int j = 0; j < M; ++j)
                r[j] += a[i * K + k] * b[k * M + j];
        for (int j = 0; j < M; ++j)
            result[i * M + j] = r[j];
    }
}
} // namespace

void Matrix::MultiplyInto(const Matrix& other, Matrix& result) const {
    if (cols == other.rows && rows == cols && (rows == 3 || rows == 6) &&
        (other.cols == 1 || other.cols == rows)) {
        result.Allocate(rows, other.cols, false);
        const double *a = (*this)[0], *b = other[0];
        double* r = result[0];
        if (rows == 3)
            other.cols == 1 ? SmallProduct<3, 3, 1>(a, b, r) : SmallProduct<3, 3, 3>(a, b, r);
        else
            other.cols == 1 ? SmallProduct<6, 6, 1>(a, b, r) : SmallProduct<6, 6, 6>(a, b, r);
        return;
    }
    result.Resize(rows, other.cols);
    if (cols != other.rows || rows == 0 || other.cols == 0)
        return;
    if (static_cast<long long>(rows) * cols * other.cols >= BlasProduct) {
        UseFixedBlasThreads();
        cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, rows, other.cols, cols, 1.0, (*this)[0], cols,
                    other[0], other.cols, 0.0, result[0], other.cols);
        return;
    }
    // k in the middle keeps every element's sum in k order while the inner loop runs along rows.
    for (int i = 0; i < rows; ++i) {
        double* r = result[i];
        for (int k = 0; k < cols; ++k) {
            const double a = (*this)[i][k];
            const double* b = other[k];
            for (int j = 0; j < other.cols; ++j)
                r[j] += a * b[j];
        }
    }
}

Matrix Matrix::Transpose() const {
    Matrix result;
    TransposeInto(result);
    return result;
}

void Matrix::TransposeInto(Matrix& result) const {
    result.Resize(cols, rows);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            result[j][i] = (*this)[i][j];
}

Pt Matrix::Transform(const Pt& p) const {
    if (rows <= 2 || cols <= 2)
        return p;
    const Matrix& m = *this;
    Pt result = p;
    result.x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z;
    result.y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z;
    result.z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z;
    return result;
}

namespace {

// The extreme of row[first..last] under better(candidate, current), from row[first].
template <class Better> double RowExtreme(const double* row, int first, int last, Better better) {
    double best = row[first];
    for (int j = first + 1; j <= last; ++j)
        if (better(row[j], best))
            best = row[j];
    return best;
}

template <class Better> double MatrixExtreme(const Matrix& m, Better better) {
    if (m.rows <= 0 || m.cols <= 0)
        return 0.0;
    double best = m[0][0];
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.cols; ++j)
            if (better(m[i][j], best))
                best = m[i][j];
    return best;
}

bool Greater(double a, double b) {
    return a > b;
}
bool Less(double a, double b) {
    return a < b;
}

} // namespace

double Matrix::Max() const {
    return MatrixExtreme(*this, Greater);
}

double Matrix::Min() const {
    return MatrixExtreme(*this, Less);
}

double Matrix::RowMax(int i) const {
    return RowMaxInRange(i, 0, cols - 1);
}

double Matrix::RowMin(int i) const {
    return RowMinInRange(i, 0, cols - 1);
}

double Matrix::RowMaxInRange(int i, int first, int last) const {
    if (rows <= 0 || cols <= 0 || i < 0 || i >= rows || first < 0 || first >= cols || last < 0 ||
        last >= cols || last < first)
        return 0.0;
    return RowExtreme((*this)[i], first, last, Greater);
}

double Matrix::RowMinInRange(int i, int first, int last) const {
    if (rows <= 0 || cols <= 0 || i < 0 || i >= rows || first < 0 || first >= cols || last < 0 ||
        last >= cols || last < first)
        return 0.0;
    return RowExtreme((*this)[i], first, last, Less);
}

double Matrix::ColumnMax(int j) const {
    if (rows <= 0 || cols <= 0 || j < 0 || j >= cols)
        return 0.0;
    double best = (*this)[0][j];
    for (int i = 1; i < rows; ++i)
        if ((*this)[i][j] > best)
            best = (*this)[i][j];
    return best;
}

void Matrix::Read(std::wistream& is) {
    Resize(0, 0);
    int r = 0, c = 0;
    if (!ReadFileInt(is, r) || !ReadFileInt(is, c))
        return;
    const long long count = static_cast<long long>(r) * c;
    if (r < 0 || c < 0 || r > MaxReadElements || c > MaxReadElements || count > MaxReadElements) {
        is.setstate(std::ios::failbit);
        return;
    }
    // Grown as the numbers arrive, so that a count larger than the stream's content allocates nothing big.
    std::vector<double> values;
    for (long long k = 0; k < count; ++k) {
        double v = 0.0;
        if (!ReadFileReal(is, v))
            return;
        values.push_back(v);
    }
    Resize(r, c);
    std::copy(values.begin(), values.end(), elements.get());
}
