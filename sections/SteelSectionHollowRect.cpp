// SteelSectionHollowRect: corner radii, properties, stresses, class and record of rectangular hollow
// sections.
#include "sections/SteelSectionHollowRect.h"

#include "core/Globals.h"
#include "core/Pi.h"
#include "sections/SectionRecord.h"
#include "sections/SteelClassRules.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double tol = 1e-9;
} // namespace

SteelSectionHollowRect::SteelSectionHollowRect() {
    Series = L"SSHR";
    Type = TypeSteelHollowRect;
}

SteelSectionHollowRect& SteelSectionHollowRect::operator=(const SteelSectionHollowRect& other) {
    Section::operator=(other);
    t = other.t;
    ColdFormed = other.ColdFormed;
    return *this;
}

Section* SteelSectionHollowRect::Clone() {
    SteelSectionHollowRect* copy = new SteelSectionHollowRect;
    *copy = *this;
    return copy;
}

double SteelSectionHollowRect::GetOuterRadius() const {
    if (!ColdFormed)
        return 1.5 * t;
    if (t <= 0.006)
        return 2 * t;
    if (t <= 0.01)
        return 2.5 * t;
    return 3 * t;
}

double SteelSectionHollowRect::GetInnerRadius() const {
    if (!ColdFormed || t <= 0.006)
        return t;
    if (t <= 0.01)
        return 1.5 * t;
    return 2 * t;
}

double SteelSectionHollowRect::GetEnclosedArea() {
    SyncDimensions();
    const double ri = GetInnerRadius(), ro = GetOuterRadius();
    const double d = h - 2 * t - 2 * ri, e = b - 2 * t - 2 * ri;
    const double rc = (ri + ro) / 2;
    return (2 * ri + t) * d + (h - t) * e + Pi13 * rc * rc;
}

double SteelSectionHollowRect::SecondMoment(double depth, double width) const {
    const double ri = GetInnerRadius(), ro = GetOuterRadius();
    const double d = depth - 2 * t - 2 * ri, e = width - 2 * t - 2 * ri;
    const double k = 2 * (Pi13 / 8 - 8 / (9 * Pi13));
    const double delta = ColdFormed ? 0.0 : t / 2;
    double I = 2 * t * d * d * d / 12 + 2 * e * t * t * t / 12 + 2 * e * t * std::pow((depth - t) / 2, 2) -
               k * std::pow(ri, 4) - Pi13 * ri * ri * std::pow(d / 2 + 4 * ri / (3 * Pi13), 2) +
               k * std::pow(ro, 4) + Pi13 * ro * ro * std::pow(d / 2 + 4 * ro / (3 * Pi13) + delta, 2);
    if (!ColdFormed)
        I += std::pow(t, 4) / 12 + 4 * t * t * std::pow(d / 2 + t / 4, 2) + 0.5625 * std::pow(t, 4) +
             3 * t * t * std::pow(depth / 2 - 0.75 * t, 2);
    return I;
}

double SteelSectionHollowRect::FirstMoment(double depth, double width) const {
    const double ri = GetInnerRadius(), ro = GetOuterRadius();
    const double d = depth - 2 * t - 2 * ri, e = width - 2 * t - 2 * ri;
    const double f = t * d * d / 4 + t * e * (depth / 2 - t / 2);
    const double g = Pi13 * ro * ro / 2, lo = d / 2 + 4 * ro / (3 * Pi13);
    const double inner = Pi13 * ri * ri / 2 * (d / 2 + 4 * ri / (3 * Pi13));
    if (ColdFormed)
        return f + g * lo - inner;
    return 1.5 * t * t * (depth / 2 - 0.75 * t) + 2 * t * t * (d / 2 + t / 4) + f + g * (lo + t / 2) - inner;
}

double SteelSectionHollowRect::GetYs() {
    SyncDimensions();
    return b / 2;
}

double SteelSectionHollowRect::GetZs() {
    SyncDimensions();
    return h / 2;
}

double SteelSectionHollowRect::GetA() {
    if (ValuesHeld)
        return A;
    SyncDimensions();
    const double ri = GetInnerRadius(), ro = GetOuterRadius();
    const double d = h - 2 * t - 2 * ri, e = b - 2 * t - 2 * ri;
    A = 2 * t * (d + e) + Pi13 * (ro * ro - ri * ri);
    if (!ColdFormed)
        A += 7 * t * t;
    return A;
}

double SteelSectionHollowRect::GetWebAreaRatio() {
    const double a = GetA();
    const double shear = Rotated ? GetAvz() : GetAvy();
    return std::min((a - shear) / a, 0.5);
}

double SteelSectionHollowRect::GetAvy() {
    const double a = GetA();
    Avy = a * b / (b + h);
    return Avy;
}

double SteelSectionHollowRect::GetAvz() {
    const double a = GetA();
    Avz = a * h / (b + h);
    return Avz;
}

double SteelSectionHollowRect::GetIt() {
    SyncDimensions();
    const double ri = GetInnerRadius();
    const double d = h - 2 * t - 2 * ri, e = b - 2 * t - 2 * ri;
    const double rm = ri + t / 2;
    double p = 2 * e + 2 * d + 2 * Pi13 * rm;
    double Ac = d * (b - t) + 2 * e * rm + Pi13 * rm * rm;
    if (!ColdFormed) {
        Ac = Ac - Pi13 * rm * rm + Pi13 * t * t + 5 * t * t;
        p = p - 2 * Pi13 * rm + 2 * Pi13 * t + 4 * t;
    }
    It = 4 * Ac * Ac * t / p;
    return It;
}

double SteelSectionHollowRect::GetIw() {
    return 0.0;
}

double SteelSectionHollowRect::GetIy() {
    if (ValuesHeld)
        return Iy;
    SyncDimensions();
    Iy = SecondMoment(h, b);
    return Iy;
}

double SteelSectionHollowRect::GetIz() {
    if (ValuesHeld)
        return Iz;
    SyncDimensions();
    Iz = SecondMoment(b, h);
    return Iz;
}

double SteelSectionHollowRect::GetSy() {
    SyncDimensions();
    return FirstMoment(h, b);
}

double SteelSectionHollowRect::GetSz() {
    SyncDimensions();
    return FirstMoment(b, h);
}

double SteelSectionHollowRect::GetCornerStress(double M1, double M2, int corner) {
    SyncDimensions();
    zs = h / 2;
    ys = b / 2;
    return BaseCornerStress(M1, M2, corner);
}

double SteelSectionHollowRect::GetShearStressY(double V) {
    const double sz = GetSz();
    return RatioOrZero(0.001 * V * sz, GetIz() * 2 * t);
}

double SteelSectionHollowRect::GetShearStressZ(double V) {
    if (Rotated)
        return GetShearStressY(V);
    const double sy = GetSy();
    return RatioOrZero(0.001 * V * sy, GetIy() * 2 * t);
}

double SteelSectionHollowRect::GetTorsionStressFlange(double T) {
    return RatioOrZero(0.001 * T, 2 * GetEnclosedArea() * t);
}

double SteelSectionHollowRect::GetTorsionStressWeb(double T) {
    return GetTorsionStressFlange(T);
}

double SteelSectionHollowRect::GetWebDepth() {
    SyncDimensions();
    return (Rotated ? b : h) - 2 * GetOuterRadius();
}

double SteelSectionHollowRect::GetFlangeSlenderness() {
    SyncDimensions();
    return (b - 2 * GetOuterRadius()) / t;
}

double SteelSectionHollowRect::GetWebSlenderness() {
    SyncDimensions();
    return (h - 2 * GetOuterRadius()) / t;
}

double SteelSectionHollowRect::GetVply(double f) {
    return GetAvy() * f;
}

double SteelSectionHollowRect::GetVplz(double f) {
    if (Rotated)
        return GetVply(f);
    return GetAvz() * f;
}

double SteelSectionHollowRect::GetWplWeb() {
    const double c = GetWebDepth(), w = c / 2;
    const double ro = GetOuterRadius(), ri = GetInnerRadius();
    return Pi13 * ro * ro / 2 * (w + 0.2357 * ro) + c * w * t - Pi13 * ri * ri / 2 * (w + 0.2357 * ri);
}

double SteelSectionHollowRect::GetMply(double f) {
    if (Rotated)
        return GetMplz(f);
    const double mpl = 2 * GetSy() * f;
    return IsEurocode() ? mpl : std::min(mpl, 1.25 * GetMely(f));
}

double SteelSectionHollowRect::GetMplz(double f) {
    const double mpl = 2 * GetSz() * f;
    return IsEurocode() ? mpl : std::min(mpl, 1.25 * GetMelz(f));
}

double SteelSectionHollowRect::GetMely(double f) {
    if (Rotated)
        return GetMelz(f);
    const double z = GetZs();
    return f * GetIy() / std::max(z, h - z);
}

double SteelSectionHollowRect::GetPerimeter() {
    SyncDimensions();
    const double ro = GetOuterRadius();
    return 2 * ((b - 2 * ro) + (h - 2 * ro) + Pi13 * ro);
}

int SteelSectionHollowRect::GetSectionClass(double eps, double N, double My, double Mz, double fyd) {
    ys = GetYs();
    zs = GetZs();
    const double a = GetA(), iy = GetIy(), iz = GetIz();
    const double sigmaM = Rotated ? Mz * ys / iz : My * zs / iy;
    if (N / a - sigmaM > tol && N / a + sigmaM > tol)
        return 1;
    N = -N; // compression positive from here
    const double c = GetWebDepth();

    double alpha = 1 + tol;
    if (std::fabs(My) > tol)
        alpha = std::min(0.5 + N / (4 * c * t * fyd * 1000), 1 + tol);
    if (std::fabs(sigmaM) < tol)
        alpha = 1 + tol;
    if (alpha < tol)
        return 1;

    const double s = (Rotated ? GetFlangeSlenderness() : GetWebSlenderness()) - tol;
    int web = SteelClassRules::InternalPartClass(s, eps, alpha);
    if (web == 4) {
        const double bending = std::fabs(My) * c / (2 * (Rotated ? iz : iy));
        if (!SteelClassRules::InternalPartIsClass3(s, eps, SteelClassRules::WebStressRatio(N / a, bending)))
            return 4;
        web = 3;
    }

    const double sf = (Rotated ? GetWebSlenderness() : GetFlangeSlenderness()) - tol;
    double alphaF = 1 + tol;
    if (std::fabs(Mz) > tol)
        alphaF = std::min(0.5 + N / (4 * c * t * fyd * 1000), 1 + tol);
    if (alphaF < tol)
        return web;
    int flange;
    if (alphaF >= 1)
        flange = sf < 42 * eps ? 1 : 4;
    else
        flange = sf < 33 * eps ? 1 : sf < 38 * eps ? 2 : sf < 42 * eps ? 3 : 4;
    return std::max(web, flange);
}

int SteelSectionHollowRect::GetBucklingCurve(bool) {
    return ColdFormed ? 2 : 1;
}

void SteelSectionHollowRect::WriteText(std::wostream& os) const {
    WriteHead(os);
    SectionRecord::Write(os, b * 1000.0);
    SectionRecord::Write(os, t * 1000.0);
    SectionRecord::WriteFlag(os, ColdFormed);
    SectionRecord::WriteFlag(os, Rotated);
    SectionRecord::EndLine(os);
}

void SteelSectionHollowRect::ReadText(std::wistream& is) {
    ReadHead(is);
    SectionRecord::Read(is, b, 0.001);
    SectionRecord::Read(is, t, 0.001);
    SectionRecord::ReadFlag(is, ColdFormed);
}
