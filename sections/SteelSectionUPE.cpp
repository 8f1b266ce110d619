// SteelSectionUPE: the parallel-flange channel from three parts per half section.
#include "sections/SteelSectionUPE.h"

#include "core/Globals.h"
#include "core/Pi.h"

#include <algorithm>
#include <cmath>

SteelSectionUPE::SteelSectionUPE() {
    Series = L"SSUPE";
    Type = TypeSteelUPE;
}

SteelSectionUPE& SteelSectionUPE::operator=(const SteelSectionUPE& other) {
    SteelSectionI::operator=(other);
    return *this;
}

Section* SteelSectionUPE::Clone() {
    SteelSectionUPE* copy = new SteelSectionUPE;
    *copy = *this;
    return copy;
}

double SteelSectionUPE::GetPartArea(int part) {
    switch (part) {
    case 1:
        return b * tf;
    case 2:
        return (h / 2 - tf) * tw;
    case 3:
        return 0.2146018 * r * r;
    default:
        return 0.0;
    }
}

double SteelSectionUPE::GetCentroidY() {
    return 2 * (GetPartArea(1) * b / 2 + GetPartArea(2) * tw / 2 + GetPartArea(3) * (tw + 0.22336794 * r)) /
           GetA();
}

double SteelSectionUPE::GetYs() {
    return GetCentroidY();
}
double SteelSectionUPE::GetZs() {
    return h / 2;
}

double SteelSectionUPE::GetA() {
    if (ValuesHeld)
        return A;
    A = 2 * (GetPartArea(1) + GetPartArea(2) + GetPartArea(3));
    return A;
}

double SteelSectionUPE::GetWebAreaRatio() {
    const double avy = GetAvy();
    return std::min(1 - avy / GetA(), 0.5);
}

double SteelSectionUPE::GetAvy() {
    if (IsEurocode()) {
        Avy = 2 * b * tf;
    } else {
        const double a = GetA();
        Avy = a - GetAvz();
    }
    return Avy;
}

double SteelSectionUPE::GetAvz() {
    Avz = GetA() - 2 * b * tf + tf * (tw + r);
    return Avz;
}

double SteelSectionUPE::GetIt() {
    It = 1.07 * (2 * tf * tf * tf * (b - tw / 2) + tw * tw * tw * (h - tf)) / 3;
    return It;
}

double SteelSectionUPE::GetIw() {
    const double J = (b - tw / 2) * tf * std::pow((h - tf) / 2, 2) + (b - tw / 2) * tf * tf * tf / 12;
    const double Jw = tw * std::pow(h - tf, 3) / 12;
    return std::pow(b - tw / 2, 2) * (J * J + 2 * J * Jw) / (3 * GetIy());
}

double SteelSectionUPE::GetIy() {
    if (ValuesHeld)
        return Iy;
    const double d = h / 2 - tf;
    Iy = 2 * (b * tf * tf * tf / 12 + tw * d * d * d / 12 + 0.0075451 * std::pow(r, 4) +
              GetPartArea(1) * std::pow(h / 2 - tf / 2, 2) + GetPartArea(2) * std::pow(d / 2, 2) +
              GetPartArea(3) * std::pow(d - 0.22336794 * r, 2));
    return Iy;
}

double SteelSectionUPE::GetWy() {
    return Section::GetWy();
}

double SteelSectionUPE::GetIz() {
    if (ValuesHeld)
        return Iz;
    const double yc = GetCentroidY();
    const double d = h / 2 - tf;
    Iz = 2 * (tf * std::pow(b - yc, 3) / 3 + tf * std::pow(yc, 3) / 3 + d * tw * tw * tw / 12 +
              GetPartArea(2) * std::pow(yc - tw / 2, 2) + 0.007545 * std::pow(r, 4) +
              GetPartArea(3) * std::pow(yc - tw - 0.22336794 * r, 2));
    return Iz;
}

double SteelSectionUPE::GetSy() {
    const double d = h / 2 - tf;
    return GetPartArea(1) * (h / 2 - tf / 2) + GetPartArea(2) * d / 2 + GetPartArea(3) * (d - 0.22336794 * r);
}

double SteelSectionUPE::GetSz() {
    const double e = b - GetCentroidY();
    return tf * e * e;
}

double SteelSectionUPE::GetCornerStress(double M1, double M2, int corner) {
    zs = h / 2;
    ys = GetCentroidY();
    return BaseCornerStress(M1, M2, corner);
}

double SteelSectionUPE::GetShearStressY(double V) {
    const double yc = GetCentroidY();
    double S;
    if (tw + r > yc) {
        const double e = b - tw - r;
        S = tf * e * (e + tw + r - yc);
    } else {
        S = GetSz();
    }
    return RatioOrZero(0.001 * V * S, GetIz() * 2 * tf);
}

double SteelSectionUPE::GetShearStressZ(double V) {
    if (Rotated)
        return GetShearStressY(V);
    const double sy = GetSy();
    return RatioOrZero(0.001 * V * sy, GetIy() * tw);
}

double SteelSectionUPE::GetFlangeSlenderness() {
    return IsEurocode() ? b / tf : (b - tw - r) / tf;
}

double SteelSectionUPE::GetVply(double f) {
    return IsEurocode() ? GetAvy() * f : 2 * b * tf * f;
}

double SteelSectionUPE::GetVplz(double f) {
    if (Rotated)
        return GetVply(f);
    return IsEurocode() ? GetAvz() * f : (h - tf) * tw * f;
}

double SteelSectionUPE::GetWply() {
    return 2 * GetSy();
}

double SteelSectionUPE::GetWplWeb() {
    if (Rotated)
        return GetWplz();
    return 2 * ((tw + r) / 2 * tf * (h / 2 - 3 * tf / 4) + GetSy() - b * tf * (h - tf) / 2);
}

double SteelSectionUPE::GetMply(double f) {
    if (Rotated)
        return GetMplz(f);
    return 2 * GetSy() * f;
}

double SteelSectionUPE::GetWplz() {
    const double a0 = h * tw + 2 * (b - tw) * tf;
    if (h * tw > a0 / 2) {
        const double p = a0 / (2 * h);
        return 2 * tf * (b - tw) * (tw + (b - tw) / 2 - p) + h * p * p / 2 + h * (tw - p) * (tw - p) / 2;
    }
    const double q = a0 / (4 * tf);
    return h * tw * (b - q - tw / 2) + tf * (b - tw - q) * (b - tw - q) + tf * q * q;
}

double SteelSectionUPE::GetMplz(double f) {
    return GetWplz() * f;
}

double SteelSectionUPE::GetMely(double f) {
    if (Rotated)
        return GetMelz(f);
    const double z = GetZs();
    return f * GetIy() / std::max(z, h - z);
}

double SteelSectionUPE::GetMelz(double f) {
    const double yc = GetCentroidY();
    return f * GetIz() / std::max(yc, b - yc);
}

double SteelSectionUPE::GetPerimeter() {
    return 4 * b - 2 * tw + 2 * h - 4 * r + Pi13 * r;
}

int SteelSectionUPE::GetSectionClass(double eps, double N, double My, double Mz, double fyd) {
    if (Rotated)
        return GetChannelWeakAxisClass(eps, N, My, Mz);
    return GetIClass(eps, N, My, Mz, fyd);
}

int SteelSectionUPE::GetBucklingCurve(bool) {
    return 3;
}
