// TimberSectionRect: closed-form rectangle properties and the Saint-Venant torsion coefficients.
#include "sections/TimberSectionRect.h"

#include "sections/SectionRecord.h"

#include <algorithm>
#include <iterator>

namespace {
struct TorsionRow {
    double n, beta, alpha;
};

// Side ratio n = l/s, β of the torsion constant β s³ l and α of the torsion modulus α s² l.
constexpr TorsionRow kTorsion[] = {
    {1, 0.14, 0.208},  {1.25, 0.171, 0.221}, {1.5, 0.196, 0.231}, {2, 0.229, 0.246},  {3, 0.263, 0.267},
    {4, 0.281, 0.282}, {6, 0.299, 0.299},    {10, 0.313, 0.313},  {20, 0.333, 0.333},
};

// Piecewise-linear in n; each interval closed at its upper end, the first also containing n = 1.
TorsionRow Interpolate(double n) {
    for (std::size_t i = 1; i < std::size(kTorsion); ++i) {
        const TorsionRow& lo = kTorsion[i - 1];
        const TorsionRow& hi = kTorsion[i];
        if (n <= hi.n || i + 1 == std::size(kTorsion)) {
            const double u = (n - lo.n) / (hi.n - lo.n);
            return {n, lo.beta + u * (hi.beta - lo.beta), lo.alpha + u * (hi.alpha - lo.alpha)};
        }
    }
    return kTorsion[0];
}
} // namespace

TimberSectionRect::TimberSectionRect() {
    Series = L"RE";
    Type = TypeTimberRect;
}

TimberSectionRect& TimberSectionRect::operator=(const TimberSectionRect& other) {
    Section::operator=(other);
    return *this;
}

Section* TimberSectionRect::Clone() {
    TimberSectionRect* copy = new TimberSectionRect;
    *copy = *this;
    return copy;
}

double TimberSectionRect::GetSideRatio() const {
    const double s = std::min(h, b), l = std::max(h, b);
    return std::min(l / s, 20.0);
}

double TimberSectionRect::GetYs() {
    return b / 2;
}
double TimberSectionRect::GetZs() {
    return h / 2;
}

double TimberSectionRect::GetA() {
    if (ValuesHeld)
        return A;
    A = h * b;
    return A;
}

double TimberSectionRect::GetAvy() {
    Avy = GetA() / 1.2;
    return Avy;
}

double TimberSectionRect::GetAvz() {
    Avz = GetA() / 1.2;
    return Avz;
}

double TimberSectionRect::GetIt() {
    const double s = std::min(h, b), l = std::max(h, b);
    // A side of zero length has no torsion constant (and no defined side ratio).
    It = s > 0.0 ? Interpolate(GetSideRatio()).beta * s * s * s * l : 0.0;
    return It;
}

double TimberSectionRect::GetTorsionModulus() {
    const double s = std::min(h, b), l = std::max(h, b);
    return s > 0.0 ? Interpolate(GetSideRatio()).alpha * s * s * l : 0.0;
}

double TimberSectionRect::GetIy() {
    if (ValuesHeld)
        return Iy;
    Iy = b * h * h * h / 12;
    return Iy;
}

double TimberSectionRect::GetIz() {
    if (ValuesHeld)
        return Iz;
    Iz = h * b * b * b / 12;
    return Iz;
}

double TimberSectionRect::GetSy() {
    return b * h * h / 8;
}
double TimberSectionRect::GetSz() {
    return h * b * b / 8;
}

double TimberSectionRect::GetCornerStress(double M1, double M2, int corner) {
    zs = h / 2;
    ys = b / 2;
    return BaseCornerStress(M1, M2, corner);
}

double TimberSectionRect::GetShearStressY(double V) {
    return RatioOrZero(0.001 * 1.5 * V, GetA());
}
double TimberSectionRect::GetShearStressZ(double V) {
    return RatioOrZero(0.001 * 1.5 * V, GetA());
}
double TimberSectionRect::GetTorsionStressFlange(double T) {
    return RatioOrZero(0.001 * T, GetTorsionModulus());
}
double TimberSectionRect::GetTorsionStressWeb(double T) {
    return RatioOrZero(0.001 * T, GetTorsionModulus());
}

// Timber is checked by stresses: no resistances and no plastic moduli.
double TimberSectionRect::GetNpl(double) {
    return 0.0;
}
double TimberSectionRect::GetVply(double) {
    return 0.0;
}
double TimberSectionRect::GetVplz(double) {
    return 0.0;
}
double TimberSectionRect::GetWply() {
    return 0.0;
}
double TimberSectionRect::GetMply(double) {
    return 0.0;
}
double TimberSectionRect::GetWplz() {
    return 0.0;
}
double TimberSectionRect::GetMplz(double) {
    return 0.0;
}
double TimberSectionRect::GetMely(double) {
    return 0.0;
}
double TimberSectionRect::GetMelz(double) {
    return 0.0;
}

double TimberSectionRect::GetPerimeter() {
    return 2 * (b + h);
}

void TimberSectionRect::WriteText(std::wostream& os) const {
    WriteHead(os);
    SectionRecord::Write(os, b * 1000.0);
    SectionRecord::EndLine(os);
}

void TimberSectionRect::ReadText(std::wistream& is) {
    ReadHead(is);
    SectionRecord::Read(is, b, 0.001);
}
