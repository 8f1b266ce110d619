// SteelSectionU: the eight parts of the tapered-flange channel, its centroid, moduli and weak-axis class.
#include "sections/SteelSectionU.h"

#include "core/Globals.h"
#include "core/Pi.h"

#include <algorithm>
#include <cmath>

SteelSectionU::SteelSectionU() {
    Series = L"SSU";
    Type = TypeSteelU;
}

SteelSectionU& SteelSectionU::operator=(const SteelSectionU& other) {
    SteelSectionIPN::operator=(other);
    return *this;
}

Section* SteelSectionU::Clone() {
    SteelSectionU* copy = new SteelSectionU;
    *copy = *this;
    return copy;
}

double SteelSectionU::GetMeasuredWidth() const {
    return h > 0.3 ? b - tw : b;
}

double SteelSectionU::GetFlangeLength() const {
    return b - tw - r - r2;
}

double SteelSectionU::GetFlangeTaperDrop() {
    return Slope * (GetMeasuredWidth() / 2 - r2);
}

double SteelSectionU::GetFlangeRootThickness() {
    if (h > 0.3)
        return tf + Slope * ((b - tw) / 2 - r);
    return tf + Slope * (b / 2 - r - tw);
}

SteelSectionIPN::Part SteelSectionU::GetChannelPart(int part) {
    const double te = GetFlangeStripThickness(), tr = GetFlangeRootThickness(), m = GetFlangeLength();
    const double wedge = tr - r2 - te;
    const double web = h / 2 - tr - r;
    switch (part) {
    case 1:
        return {b * te, h / 2 - te / 2, b * te * te * te / 12, b / 2, te * b * b * b / 12, 0};
    case 2: {
        const double w = tw + r, t = tr - te;
        return {t * w, h / 2 - te - t / 2, w * t * t * t / 12, w / 2, t * w * w * w / 12, 0};
    }
    case 3:
        return {r2 * m, h / 2 - te - r2 / 2, m * r2 * r2 * r2 / 12, tw + r + m / 2, r2 * m * m * m / 12, 0};
    case 4:
        return {wedge * m / 2,  h / 2 - te - r2 - wedge / 3, m * wedge * wedge * wedge / 36,
                tw + r + m / 3, wedge * m * m * m / 36,      0};
    case 5:
        return {r * tw, h / 2 - tr - r / 2, tw * r * r * r / 12, tw / 2, r * tw * tw * tw / 12, 0};
    case 6:
        return {Pi13 * r2 * r2 / 4, h / 2 - te - 0.4244 * r2,  0.05488 * std::pow(r2, 4),
                b - 0.575587 * r2,  0.05488 * std::pow(r2, 4), 0};
    case 7:
        return {r * r - Pi13 * r * r / 4, h / 2 - tr - 0.223368 * r, 0.007545 * std::pow(r, 4),
                tw + 0.223368 * r,        0.007545 * std::pow(r, 4), 0};
    case 8:
        return {tw * web, web / 2, tw * web * web * web / 12, tw / 2, web * tw * tw * tw / 12, 0};
    default:
        return {0, 0, 0, 0, 0, 0};
    }
}

double SteelSectionU::GetPartArea(int part) {
    return GetChannelPart(part).area;
}

double SteelSectionU::GetCentroidY() {
    const double m = GetFlangeLength();
    const double moment = GetPartArea(1) * b / 2 + GetPartArea(2) * (tw + r) / 2 +
                          GetPartArea(3) * (tw + r + m / 2) + GetPartArea(4) * (tw + r + m / 3) +
                          GetPartArea(5) * tw / 2 + GetPartArea(6) * (b - 0.5756 * r2) +
                          GetPartArea(7) * (tw + 0.223368 * r) + GetPartArea(8) * tw / 2;
    return 2 * moment / GetA();
}

double SteelSectionU::GetYs() {
    return GetCentroidY();
}

double SteelSectionU::GetAvz() {
    Avz = 2 * (GetPartArea(5) + GetPartArea(7) + GetPartArea(8)) + tf * (tw + r);
    return Avz;
}

double SteelSectionU::GetIt() {
    It = 1.077 * (2 * tf * tf * tf * (b - tw / 2) + tw * tw * tw * (h - tf)) / 3;
    return It;
}

double SteelSectionU::GetIw() {
    const double J = (b - tw) * tf * std::pow((h - tf) / 2, 2) + (b - tw) * tf * tf * tf / 12;
    const double Jw = tw * std::pow(h - tf, 3) / 12;
    return std::pow(b - tw / 2, 2) * (J * J + 2 * J * Jw) / (3 * GetIy());
}

double SteelSectionU::GetIy() {
    if (ValuesHeld)
        return Iy;
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const Part p = GetChannelPart(i);
        sum += p.ownH + p.area * p.d * p.d;
    }
    Iy = 2 * sum;
    return Iy;
}

double SteelSectionU::GetWy() {
    return Section::GetWy();
}

double SteelSectionU::GetIz() {
    if (ValuesHeld)
        return Iz;
    const double yc = GetCentroidY();
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const Part p = GetChannelPart(i);
        sum += p.ownV + p.area * (p.y - yc) * (p.y - yc);
    }
    Iz = 2 * sum;
    return Iz;
}

double SteelSectionU::GetSy() {
    const double te = GetFlangeStripThickness(), tr = GetFlangeRootThickness();
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const Part p = GetChannelPart(i);
        double d = p.d;
        if (i == 6)
            d = h / 2 - te - 0.424413 * r2;
        else if (i == 4)
            d = h / 2 - tr + 2.0 / 3.0 * (tr - te - r2);
        sum += p.area * d;
    }
    return sum;
}

double SteelSectionU::GetSz() {
    const double yc = GetCentroidY(), te = GetFlangeStripThickness(), tr = GetFlangeRootThickness();
    const double e = b - yc;
    return 2 * (te * e * e / 2 + r2 * (e - r2) * (e - r2) / 2 +
                (e - r2) * (e - r2) * (tr - te - r2 - Slope * (yc - tw - r)) / 6 +
                GetPartArea(6) * (e - 0.575587 * r2));
}

double SteelSectionU::GetCornerStress(double M1, double M2, int corner) {
    zs = h / 2;
    ys = GetCentroidY();
    return BaseCornerStress(M1, M2, corner);
}

double SteelSectionU::GetShearStressY(double V) {
    const double sz = GetSz();
    return RatioOrZero(0.001 * V * sz, GetIz() * 2 * tf);
}

double SteelSectionU::GetFlangeSlenderness() {
    return IsEurocode() ? b / tf : (b - tw - r) / tf;
}

double SteelSectionU::GetWplWeb() {
    if (Rotated)
        return GetWplz();
    const double tr = GetFlangeRootThickness();
    return 2 * (tf / 2 * (r + tw) * (h / 2 - tr + tf / 4) + GetPartArea(5) * (h / 2 - tr - r / 2) +
                GetPartArea(7) * (h / 2 - tr - 0.223368 * r) + GetPartArea(8) * (h / 2 - tr - r) / 2);
}

double SteelSectionU::GetMply(double f) {
    if (Rotated)
        return GetMplz(f);
    return 2 * GetSy() * f;
}

double SteelSectionU::GetWplz() {
    const double a = GetA(), te = GetFlangeStripThickness();
    if (tw * h > a / 2) {
        const double p = a / (2 * h);
        const double c = b - tw - r2;
        return h * p * p / 2 + h * (tw - p) * (tw - p) / 2 + 2 * (b - tw) * te * ((b - tw) / 2 + tw - p) +
               2 * c * r2 * (c / 2 + tw - p) + Slope * (b - p - r2) * c * (c / 3 + tw - p) +
               Pi13 * r2 * r2 / 2 * (b - p - 0.5755868 * r2);
    }
    const double p = a / (4 * tf);
    return 0.9 * (tf * p * p + tf * (b - tw - p) * (b - tw - p) + tw * h * (b - p - tw / 2));
}

double SteelSectionU::GetMplz(double f) {
    return GetWplz() * f;
}

double SteelSectionU::GetPerimeter() {
    const double tr = GetFlangeRootThickness(), te = GetFlangeStripThickness();
    return 2 * (h / 2 + (h / 2 - tr - r) + (b - r - r2 - tw) + te + b + Pi13 * r2 / 2 + Pi13 * r / 2);
}

int SteelSectionU::GetSectionClass(double eps, double N, double My, double Mz, double fyd) {
    if (Rotated)
        return GetChannelWeakAxisClass(eps, N, My, Mz);
    return GetIClass(eps, N, My, Mz, fyd);
}

int SteelSectionU::GetBucklingCurve(bool) {
    return 3;
}
