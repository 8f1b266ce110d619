// SteelSectionI: properties, stresses, resistances and record of the rolled I and of its upper half.
#include "sections/SteelSectionI.h"

#include "core/Globals.h"
#include "core/Pi.h"
#include "sections/SectionRecord.h"
#include "sections/SteelClassRules.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double tol = 1e-9;
} // namespace

SteelSectionI::SteelSectionI() {
    Series = L"SSI";
    Type = TypeSteelI;
}

SteelSectionI& SteelSectionI::operator=(const SteelSectionI& other) {
    Section::operator=(other);
    tf = other.tf;
    tw = other.tw;
    r = other.r;
    HalfSection = other.HalfSection;
    return *this;
}

Section* SteelSectionI::Clone() {
    SteelSectionI* copy = new SteelSectionI;
    *copy = *this;
    return copy;
}

double SteelSectionI::GetPartArea(int part) {
    switch (part) {
    case 1:
        return b * tf;
    case 2:
        return (h / 2 - tf) * tw;
    case 3:
        return 0.42920367 * r * r;
    default:
        return 0.0;
    }
}

double SteelSectionI::GetCentroidDepth() {
    if (!HalfSection)
        return h / 2;
    const double a1 = GetPartArea(1), a2 = GetPartArea(2), a3 = GetPartArea(3);
    return (a1 * tf / 2 + a2 * (tf + (h / 2 - tf) / 2) + a3 * (tf + 0.223368 * r)) / GetA();
}

double SteelSectionI::GetYs() {
    return b / 2;
}

double SteelSectionI::GetZs() {
    return HalfSection ? GetCentroidDepth() : h / 2;
}

double SteelSectionI::GetA() {
    if (ValuesHeld)
        return A;
    const double whole = 2 * b * tf + (h - 2 * tf) * tw + (4 - Pi13) * r * r;
    A = HalfSection ? whole / 2 : whole;
    return A;
}

double SteelSectionI::GetWebAreaRatio() {
    const double a = GetA();
    double ratio;
    if (Rotated)
        ratio = 2 * b * tf / a;
    else
        ratio = (a - (HalfSection ? 1 : 2) * b * tf) / a;
    return std::min(ratio, 0.5);
}

double SteelSectionI::GetAvy() {
    const double flanges = HalfSection ? b * tf : 2 * b * tf;
    if (IsEurocode()) {
        Avy = flanges;
    } else {
        const double a = GetA();
        Avy = a - GetAvz();
    }
    return Avy;
}

double SteelSectionI::GetAvz() {
    const double a = GetA();
    Avz = HalfSection ? a - b * tf + tf * (tw + 2 * r) / 2 : a - 2 * b * tf + tf * (tw + 2 * r);
    return Avz;
}

double SteelSectionI::GetItOfI() const {
    const double D = ((tw / 2 + r) * (tw / 2 + r) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    return 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + 1.0 / 3.0 * (h - 2 * tf) * tw * tw * tw +
           2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(D, 4);
}

double SteelSectionI::GetIwOfI() const {
    return tf * b * b * b * (h - tf) * (h - tf) / 24;
}

double SteelSectionI::GetIt() {
    It = HalfSection ? GetItOfI() / 2 : GetItOfI();
    return It;
}

double SteelSectionI::GetIw() {
    return HalfSection ? 0.0 : GetIwOfI();
}

double SteelSectionI::GetIy() {
    if (ValuesHeld)
        return Iy;
    if (!HalfSection) {
        const double web = h - 2 * tf;
        Iy = (b * h * h * h - (b - tw) * web * web * web) / 12 + 0.03 * std::pow(r, 4) +
             0.2146 * r * r * std::pow(h - 2 * tf - 0.4468 * r, 2);
        return Iy;
    }
    const double zc = GetCentroidDepth();
    const double d = h / 2 - tf;
    const double a1 = GetPartArea(1), a2 = GetPartArea(2), a3 = GetPartArea(3);
    Iy = b * tf * tf * tf / 12 + tw * d * d * d / 12 + 0.01509 * std::pow(r, 4) +
         a1 * std::pow(zc - tf / 2, 2) + a2 * std::pow(tf + d / 2 - zc, 2) +
         a3 * std::pow(zc - tf - 0.223368 * r, 2);
    return Iy;
}

double SteelSectionI::GetWy() {
    const double z = GetZs();
    const double e = std::max(z, (HalfSection ? h / 2 : h) - z);
    const double iy = GetIy();
    return e < tol ? 0.0 : iy / e;
}

double SteelSectionI::GetIz() {
    if (ValuesHeld)
        return Iz;
    if (!HalfSection) {
        Iz = (2 * tf * b * b * b + (h - 2 * tf) * tw * tw * tw) / 12 + 0.03 * std::pow(r, 4) +
             0.2146 * r * r * std::pow(tw + 0.4468 * r, 2);
        return Iz;
    }
    Iz = tf * b * b * b / 12 + (h / 2 - tf) * tw * tw * tw / 12 + 0.01509 * std::pow(r, 4) +
         GetPartArea(3) * std::pow(tw / 2 + 0.223368 * r, 2);
    return Iz;
}

double SteelSectionI::GetSy() {
    if (!HalfSection)
        return 0.5 * (tw * h * h / 4 + (b - tw) * (h - tf) * tf + (2 - Pi13 / 2) * (h - 2 * tf) * r * r -
                      (10.0 / 3.0 - Pi13) * r * r * r);
    const double zc = GetCentroidDepth();
    return tf <= zc ? tw * (h / 2 - zc) * (h / 2 - zc) / 2 : b * zc * zc / 2;
}

double SteelSectionI::GetSz() {
    if (!HalfSection)
        return 0.5 * (b * b * tf / 2 + (h - 2 * tf) * tw * tw / 4 + (10.0 / 3.0 - Pi13) * r * r * r +
                      (2 - Pi13 / 2) * tw * r * r);
    return tf * (b / 2) * (b / 2) / 2 + (h / 2 - tf) * (tw / 2) * (tw / 2) / 2 +
           GetPartArea(3) / 2 * (tw / 2 + 0.223368 * r);
}

double SteelSectionI::GetCornerStress(double M1, double M2, int corner) {
    if (!HalfSection) {
        zs = h / 2;
        ys = b / 2;
        return BaseCornerStress(M1, M2, corner);
    }
    const double zc = GetCentroidDepth();
    zs = zc;
    ys = b / 2;
    const double iy = GetIy();
    const double iz = GetIz();
    if (iy == 0.0 || iz == 0.0)
        return 0.0;
    const double s1 = M1 * (h / 2 - zc) / iy, s2 = M1 * zc / iy;
    const double t1 = M2 * ys / iz, t2 = M2 * (b - ys) / iz;
    switch (corner) {
    case 0:
        return 0.001 * (s1 - t1);
    case 1:
        return 0.001 * (s1 + t2);
    case 2:
        return 0.001 * (t2 - s2);
    case 3:
        return 0.001 * (-s2 - t1);
    default:
        return 0.0;
    }
}

double SteelSectionI::GetShearStressY(double V) {
    const double e = (b - tw - 2 * r) / 2;
    const double flanges = HalfSection ? tf : 2 * tf;
    const double S = flanges * e * (tw / 2 + r + e / 2);
    return RatioOrZero(0.001 * V * S, GetIz() * flanges);
}

double SteelSectionI::GetShearStressZ(double V) {
    if (Rotated)
        return GetShearStressY(V);
    const double sy = GetSy();
    return RatioOrZero(0.001 * V * sy, GetIy() * tw);
}

double SteelSectionI::GetTorsionStressFlange(double T) {
    return HalfSection ? 1.0 : RatioOrZero(0.001 * T * tf, GetIt());
}

double SteelSectionI::GetTorsionStressWeb(double T) {
    return HalfSection ? 1.0 : RatioOrZero(0.001 * T * tw, GetIt());
}

double SteelSectionI::GetWebDepth() {
    return HalfSection ? h / 2 - tf - r : h - 2 * tf - 2 * r;
}

double SteelSectionI::GetFlangeSlenderness() {
    return IsEurocode() ? (b / 2) / tf : (b / 2 - tw / 2 - r) / tf;
}

double SteelSectionI::GetWebSlenderness() {
    if (!HalfSection)
        return GetWebDepth() / tw;
    return IsEurocode() ? (h / 2) / tw : (h / 2 - tf - r) / tw;
}

double SteelSectionI::GetNpl(double f) {
    return GetA() * f;
}

double SteelSectionI::GetVply(double f) {
    if (IsEurocode())
        return GetAvy() * f;
    return (HalfSection ? 1 : 2) * b * tf * f;
}

double SteelSectionI::GetVplz(double f) {
    if (Rotated)
        return GetVply(f);
    if (IsEurocode())
        return GetAvz() * f;
    const double web = (h - tf) * tw * f;
    return HalfSection ? web / 2 : web;
}

double SteelSectionI::GetWply() {
    if (!HalfSection)
        return 2 * GetSy();
    const double d = h / 2 - tf;
    const double e = (b * tf + d * tw) / 2;
    if (b * tf > e) {
        const double p = e / b;
        return d * tw * (tf + d / 2 - p) + b * (tf - p) * (tf - p) / 2 + b * p * p / 2;
    }
    const double q = e / tw;
    return b * tf * (h / 2 - q - tf / 2) + tw * (d - q) * (d - q) / 2 + tw * q * q / 2;
}

double SteelSectionI::GetWplWeb() {
    if (HalfSection)
        return GetWply();
    if (Rotated)
        return b * b * tf / 2;
    return 2 * (GetSy() - b * tf * (h - tf) / 2 + (tw / 2 + r) * tf * (h / 2 - 3 * tf / 4));
}

double SteelSectionI::GetMply(double f) {
    if (Rotated)
        return GetMplz(f);
    if (HalfSection)
        return f * GetWply();
    const double mpl = 2 * GetSy() * f;
    return IsEurocode() ? mpl : std::min(mpl, 1.25 * GetMely(f));
}

double SteelSectionI::GetWplz() {
    return 2 * GetSz();
}

double SteelSectionI::GetMplz(double f) {
    const double mpl = 2 * GetSz() * f;
    return IsEurocode() ? mpl : std::min(mpl, 1.25 * GetMelz(f));
}

double SteelSectionI::GetMely(double f) {
    if (Rotated)
        return GetMelz(f);
    const double z = GetZs();
    const double depth = HalfSection ? h / 2 : h;
    return f * GetIy() / std::max(z, depth - z);
}

double SteelSectionI::GetMelz(double f) {
    const double y = GetYs();
    return f * GetIz() / std::max(y, b - y);
}

double SteelSectionI::GetPerimeter() {
    const double whole = 4 * (b - 2 * r) + 2 * (h - tw) + 2 * Pi13 * r;
    return HalfSection ? whole / 2 + tw : whole;
}

int SteelSectionI::GetSectionClass(double eps, double N, double My, double Mz, double fyd) {
    return GetIClass(eps, N, My, Mz, fyd);
}

int SteelSectionI::GetIClass(double eps, double N, double My, double Mz, double fyd) {
    if (std::fabs(N) < tol)
        N = 0.0;
    if (HalfSection)
        return 4;
    if (N >= 0 && std::fabs(My) < tol && std::fabs(Mz) < tol)
        return 1; // no force, or pure tension
    ys = GetYs();
    zs = GetZs();
    const double a = GetA(), iy = GetIy(), iz = GetIz();
    const double sigmaN = N / a;
    const double sigmaM = Rotated ? Mz * ys / iz : My * zs / iy;
    if (sigmaN - sigmaM > tol && sigmaN + sigmaM > tol)
        return 1;
    N = -N; // compression positive from here
    const double c = GetWebDepth();

    double alpha;
    if (Rotated)
        alpha = N > tol ? 1 + tol : -1.0;
    else if (std::fabs(My) <= tol)
        alpha = 1 + tol;
    else
        alpha = std::min(std::fabs(N) <= tol ? 0.5 : 0.5 + N / (2 * c * tw * fyd * 1000), 1 + tol);

    const double s = GetWebSlenderness() - tol;
    int web = SteelClassRules::InternalPartClass(s, eps, alpha);
    if (web == 4) {
        const double psi =
            Rotated ? 1.0 : SteelClassRules::WebStressRatio(N / a, std::fabs(My) * c / (2 * iy));
        if (!SteelClassRules::InternalPartIsClass3(s, eps, psi))
            return 4;
        web = 3;
    }

    double alphaF = 1 + tol;
    if (std::fabs(Mz) > tol && (N <= 0 || Rotated)) {
        alphaF = 0.5 + N / (4 * b * tf * fyd * 1000);
        if (alphaF > 0.5)
            alphaF = 1.0;
        else if (alphaF < 0)
            alphaF = 0.0;
    }
    if (alphaF < tol)
        return web;
    const double sf = GetFlangeSlenderness() - tol;
    return std::max(web, SteelClassRules::OutstandFlangeClass(sf, eps, alphaF, std::fabs(Mz) > tol));
}

int SteelSectionI::GetChannelWeakAxisClass(double eps, double N, double My, double Mz) {
    if (std::fabs(N) < tol)
        N = 0.0;
    if (HalfSection)
        return 4;
    if (N >= 0 && std::fabs(My) < tol && std::fabs(Mz) < tol)
        return 1; // no force, or pure tension
    ys = GetYs();
    const double a = GetA(), iz = GetIz();
    if (N / a - Mz * ys / iz > tol && N / a + Mz * (b - ys) / iz > tol)
        return 1;
    const double sw = GetWebSlenderness() - tol;
    const int web = sw < 33 * eps ? 1 : sw < 38 * eps ? 2 : sw < 42 * eps ? 3 : 4;
    if (web == 4)
        return 4;
    const double sf = GetFlangeSlenderness() - tol;
    return std::max(web, SteelClassRules::OutstandFlangeClass(sf, eps, 1 + tol, std::fabs(Mz) > tol));
}

int SteelSectionI::GetBucklingCurve(bool aboutY) {
    if (HalfSection)
        return 3;
    // Flange thickness limits 0.04 m and 0.1 m, each with the tolerance 1e-5 m.
    if (h / b > 1.2) {
        if (tf < 0.04001)
            return aboutY ? 1 : 2;
        return aboutY ? 2 : 3;
    }
    if (tf < 0.10001)
        return aboutY ? 2 : 3;
    return 4;
}

void SteelSectionI::WriteIDimensions(std::wostream& os) const {
    for (double mm : {b, tw, tf, r})
        SectionRecord::Write(os, mm * 1000.0);
}

void SteelSectionI::ReadIDimensions(std::wistream& is) {
    for (double* mm : {&b, &tw, &tf, &r})
        SectionRecord::Read(is, *mm, 0.001);
}

void SteelSectionI::WriteText(std::wostream& os) const {
    WriteHead(os);
    WriteIDimensions(os);
    SectionRecord::WriteFlag(os, HalfSection);
    SectionRecord::WriteFlag(os, Rotated);
    SectionRecord::EndLine(os);
}

void SteelSectionI::ReadText(std::wistream& is) {
    ReadHead(is);
    ReadIDimensions(is);
}
