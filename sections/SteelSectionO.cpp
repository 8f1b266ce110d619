// SteelSectionO: the circular hollow section's closed-form properties, stresses, class and record.
#include "sections/SteelSectionO.h"

#include "core/Globals.h"
#include "core/Pi.h"
#include "sections/SectionRecord.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double tol = 1e-9;
} // namespace

SteelSectionO::SteelSectionO() {
    Series = L"SSO";
    Type = TypeSteelO;
}

SteelSectionO& SteelSectionO::operator=(const SteelSectionO& other) {
    Section::operator=(other);
    t = other.t;
    return *this;
}

Section* SteelSectionO::Clone() {
    SteelSectionO* copy = new SteelSectionO;
    *copy = *this;
    return copy;
}

double SteelSectionO::GetYs() {
    b = h;
    return h / 2;
}

double SteelSectionO::GetZs() {
    return h / 2;
}

double SteelSectionO::GetA() {
    if (ValuesHeld)
        return A;
    const double ro = h / 2, ri = h / 2 - t;
    A = Pi13 * (ro * ro - ri * ri);
    return A;
}

double SteelSectionO::GetWebAreaRatio() {
    const double avy = GetAvy();
    return std::min(1 - avy / GetA(), 0.5);
}

double SteelSectionO::GetAvy() {
    Avy = 2 * GetA() / Pi13;
    return Avy;
}

double SteelSectionO::GetAvz() {
    Avz = GetAvy();
    return Avz;
}

double SteelSectionO::GetIt() {
    It = Pi13 * (std::pow(h, 4) - std::pow(h - 2 * t, 4)) / 32;
    return It;
}

double SteelSectionO::GetIw() {
    return 0.0;
}

double SteelSectionO::GetIy() {
    if (ValuesHeld)
        return Iy;
    Iy = Pi13 * (std::pow(h, 4) - std::pow(h - 2 * t, 4)) / 64;
    return Iy;
}

double SteelSectionO::GetIz() {
    if (ValuesHeld)
        return Iz;
    Iz = GetIy();
    return Iz;
}

double SteelSectionO::GetSy() {
    return 2.0 / 3.0 * (std::pow(h / 2, 3) - std::pow(h / 2 - t, 3));
}

double SteelSectionO::GetSz() {
    return GetSy();
}

double SteelSectionO::GetCornerStress(double M1, double M2, int corner) {
    b = h;
    const double iy = GetIy(), iz = GetIz();
    if (iy == 0.0 || iz == 0.0)
        return 0.0;
    const double bottom = 0.001 * M1 * (h / 2) / iy;
    const double right = 0.001 * M2 * (b / 2) / iz;
    switch (corner) {
    case 0:
        return bottom;
    case 1:
        return right;
    case 2:
        return -bottom;
    case 3:
        return -right;
    default:
        return 0.0;
    }
}

double SteelSectionO::GetShearStressY(double V) {
    const double sz = GetSz();
    return RatioOrZero(0.001 * V * sz, GetIz() * 2 * t);
}

double SteelSectionO::GetShearStressZ(double V) {
    return GetShearStressY(V);
}

double SteelSectionO::GetTorsionStressFlange(double T) {
    const double rm = (h - t) / 2;
    return RatioOrZero(0.001 * T, 2 * t * Pi13 * rm * rm);
}

double SteelSectionO::GetTorsionStressWeb(double T) {
    return GetTorsionStressFlange(T);
}

double SteelSectionO::GetWebDepth() {
    return h;
}
double SteelSectionO::GetFlangeSlenderness() {
    return h / t;
}
double SteelSectionO::GetWebSlenderness() {
    return h / t;
}

double SteelSectionO::GetVply(double f) {
    return GetVplz(f);
}

double SteelSectionO::GetVplz(double f) {
    return IsEurocode() ? GetAvz() * f : 2 * t * (h - t) * f;
}

double SteelSectionO::GetWplWeb() {
    const double rm = (h - t) / 2;
    return 4 * t * rm * rm * (1 - std::cos(1.0));
}

double SteelSectionO::GetMply(double f) {
    if (Rotated)
        return GetMplz(f);
    const double mpl = 2 * GetSy() * f;
    return IsEurocode() ? mpl : std::min(mpl, 1.25 * GetMely(f));
}

double SteelSectionO::GetMplz(double f) {
    const double mpl = 2 * GetSz() * f;
    return IsEurocode() ? mpl : std::min(mpl, 1.25 * GetMelz(f));
}

double SteelSectionO::GetPerimeter() {
    return Pi13 * h;
}

int SteelSectionO::GetSectionClass(double eps, double N, double My, double, double) {
    const double a = GetA(), iy = GetIy(), z = GetZs();
    zs = z;
    if (N / a - My * z / iy > tol && N / a + My * z / iy > tol)
        return 1;
    const double s = h / t - tol, e2 = eps * eps;
    if (s < 50 * e2)
        return 1;
    if (s < 70 * e2)
        return 2;
    if (s < 90 * e2)
        return 3;
    return 4;
}

int SteelSectionO::GetBucklingCurve(bool) {
    return 1;
}

void SteelSectionO::WriteText(std::wostream& os) const {
    WriteHead(os);
    SectionRecord::Write(os, t * 1000.0);
    SectionRecord::EndLine(os);
}

void SteelSectionO::ReadText(std::wistream& is) {
    ReadHead(is);
    SectionRecord::Read(is, t, 0.001);
    b = h;
    zs = ys = h / 2;
}
