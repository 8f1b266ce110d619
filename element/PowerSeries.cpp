// The power series of the beam solutions, summed until the next term no longer changes the sum.
#include "element/PowerSeries.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
// A sum whose terms turn non-finite (a zero stiffness in a, a huge argument) never meets the stopping test;
// no convergent series of the beam solutions needs this many terms.
constexpr int MaxTerms = 2000;
} // namespace

int Factorial(int n) {
    if (n < 1 || n > 12)
        return 0;
    int f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

double PowerOverFactorial(double x, int n) {
    if (x < 0.0)
        return 0.0;
    if (n == 0)
        return 1.0;
    const int f = Factorial(n);
    return f == 0 ? 0.0 : std::pow(x, n) / f;
}

double PowerSeriesSum(double a, double x, int n) {
    double t = PowerOverFactorial(x, n);
    double s = t;
    int k = n;
    for (int terms = 0; terms < MaxTerms; ++terms) {
        k += 2;
        t = t * a * x * x / k / (k - 1);
        s += t;
        if (std::fabs(s) * 1e-12 >= std::fabs(t) || !std::isfinite(s))
            break;
    }
    return s;
}

namespace {
double SumSeries2(double a, double b, double x, int n) {
    double t = PowerOverFactorial(x, n);
    double s = t;
    double p = 0.0;
    double previous = t;
    int k = n;
    for (int terms = 0; terms < MaxTerms; ++terms) {
        k += 2;
        const double q = x * x / k / (k - 1);
        const double pOld = p;
        p = t * q;
        t = a * p + b * pOld * q;
        s += t;
        if (std::fabs(s) * 1e-12 >= std::fabs(t) + previous || !std::isfinite(s))
            break;
        previous = std::fabs(t);
    }
    return s;
}

// The last sums asked for, by their exact arguments. The same sums recur all the time (every tile of an equal
// length, every pass and every row of a first-order analysis), and a sum costs a power and a loop.
struct SeriesMemo {
    static constexpr int Size = 256;
    std::uint64_t a[Size], b[Size], x[Size];
    int n[Size];
    double sum[Size];
    bool used[Size];
};

std::uint64_t Bits(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
} // namespace

double PowerSeriesSum2(double a, double b, double x, int n) {
    thread_local SeriesMemo memo{};
    const std::uint64_t ka = Bits(a), kb = Bits(b), kx = Bits(x);
    std::uint64_t h = ka * 0x9E3779B97F4A7C15ULL;
    h = (h ^ (h >> 29) ^ kb) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 31) ^ kx) * 0x94D049BB133111EBULL;
    h ^= static_cast<std::uint64_t>(n) * 0x2545F4914F6CDD1DULL;
    const int i = static_cast<int>((h ^ (h >> 32)) & (SeriesMemo::Size - 1));
    if (memo.used[i] && memo.a[i] == ka && memo.b[i] == kb && memo.x[i] == kx && memo.n[i] == n)
        return memo.sum[i];
    const double sum = SumSeries2(a, b, x, n);
    memo.a[i] = ka;
    memo.b[i] = kb;
    memo.x[i] = kx;
    memo.n[i] = n;
    memo.sum[i] = sum;
    memo.used[i] = true;
    return sum;
}
