// SteelSectionT: the taper lengths, the eleven parts of the rolled T and the properties summed over them.
#include "sections/SteelSectionT.h"

#include "core/Globals.h"
#include "core/Pi.h"
#include "sections/SectionRecord.h"

#include <algorithm>
#include <cmath>

SteelSectionT::SteelSectionT() {
    Series = L"SST";
    Type = TypeSteelT;
}

SteelSectionT& SteelSectionT::operator=(const SteelSectionT& other) {
    Section::operator=(other);
    tf = other.tf;
    tw = other.tw;
    r1 = other.r1;
    r2 = other.r2;
    r3 = other.r3;
    Extra = other.Extra;
    s1 = other.s1;
    s2 = other.s2;
    return *this;
}

Section* SteelSectionT::Clone() {
    SteelSectionT* copy = new SteelSectionT;
    *copy = *this;
    return copy;
}

double SteelSectionT::GetFlangeTaperDrop() {
    return (b / 4 - r2) * s1;
}

double SteelSectionT::GetFlangeStripThickness() {
    return tf - GetFlangeTaperDrop() - r2;
}

double SteelSectionT::GetStemStripHalfWidth() {
    return tw / 2 - (h / 2 - r3) * s2 - r3;
}

double SteelSectionT::GetStemTaperLength() {
    const double we = GetStemStripHalfWidth(), te = GetFlangeStripThickness();
    return (we * s1 + h - (1 - s1) * (r3 + r1 + r2) - te - b * s1 / 2) / (1 - s1 * s2);
}

double SteelSectionT::GetFlangeTaperLength() {
    return b / 2 - r2 - r1 - GetStemTaperLength() * s2 - r3 - GetStemStripHalfWidth();
}

double SteelSectionT::GetFlangeRootThickness() {
    return GetFlangeStripThickness() + r2 + GetFlangeTaperLength() * s1;
}

double SteelSectionT::GetPartArea(int part) {
    const double te = GetFlangeStripThickness(), we = GetStemStripHalfWidth();
    const double dw = GetStemTaperLength(), Lf = GetFlangeTaperLength();
    switch (part) {
    case 1:
        return b * te;
    case 2:
        return r2 * (b - 2 * r2);
    case 3:
        return r2 * r2 * (Pi13 / 2);
    case 4:
        return Lf * Lf * s1;
    case 5:
        return 2 * r1 * Lf * s1;
    case 6:
        return 2 * (Lf * s1 + r1) * dw * s2;
    case 7:
        return 0.4292037 * r1 * r1;
    case 8:
        return dw * dw * s2;
    case 9:
        return 2 * (we + r3) * (h - te - r2 - r3);
    case 10:
        return 2 * r3 * we;
    case 11:
        return r3 * r3 * (Pi13 / 2);
    default:
        return 0.0;
    }
}

double SteelSectionT::GetPartDepth(int part) {
    const double te = GetFlangeStripThickness(), dw = GetStemTaperLength(), Lf = GetFlangeTaperLength();
    switch (part) {
    case 1:
        return te / 2;
    case 2:
        return te + r2 / 2;
    case 3:
        return te + 0.424413 * r2;
    case 4:
        return te + r2 + Lf * s1 / 3;
    case 5:
        return te + r2 + Lf * s1 / 2;
    case 6:
        return te + r2 + (r1 + Lf * s1) / 2;
    case 7:
        return GetFlangeRootThickness() + 0.223368 * r1;
    case 8:
        return h - r3 - 2 * dw / 3;
    case 9:
        return te + r2 + (h - r3 - r2 - te) / 2;
    case 10:
        return h - r3 / 2;
    case 11:
        return h - 0.575587 * r3;
    default:
        return 0.0;
    }
}

double SteelSectionT::GetPartOwnY(int part) {
    const double te = GetFlangeStripThickness(), we = GetStemStripHalfWidth();
    const double dw = GetStemTaperLength(), Lf = GetFlangeTaperLength();
    switch (part) {
    case 1:
        return b * te * te * te / 12;
    case 2:
        return (b - 2 * r2) * r2 * r2 * r2 / 12;
    case 3:
        return 0.10976 * std::pow(r2, 4);
    case 4:
        return 2 * Lf * std::pow(Lf * s1, 3) / 36;
    case 5:
        return 2 * r1 * std::pow(Lf * s1, 3) / 12;
    case 6:
        return 2 * dw * s2 * std::pow(r1 + Lf * s1, 3) / 12;
    case 7:
        return 0.01509 * std::pow(r1, 4);
    case 8:
        return 2 * dw * s2 * dw * dw * dw / 36;
    case 9:
        return 2 * (we + r3) * std::pow(h - r3 - te - r2, 3) / 12;
    case 10:
        return 2 * we * r3 * r3 * r3 / 12;
    case 11:
        return 0.10976 * std::pow(r3, 4);
    default:
        return 0.0;
    }
}

double SteelSectionT::GetPartOwnZ(int part) {
    const double te = GetFlangeStripThickness(), we = GetStemStripHalfWidth();
    const double dw = GetStemTaperLength(), Lf = GetFlangeTaperLength();
    switch (part) {
    case 1:
        return te * b * b * b / 12;
    case 2:
        return r2 * std::pow(b - 2 * r2, 3) / 12;
    case 3:
        return 0.10976 * std::pow(r2, 4);
    case 4:
        return 2 * 0.02 * Lf * Lf * Lf * Lf / 36;
    case 5:
        return 2 * 0.02 * Lf * r1 * r1 * r1 / 12;
    case 6:
        return 2 * (r1 + Lf * s1) * std::pow(dw * s2, 3) / 12;
    case 7:
        return 0.01509 * std::pow(r1, 4);
    case 8:
        return 2 * dw * std::pow(dw * s2, 3) / 36;
    case 9:
        return (h - r3 - te - r2) * std::pow(2 * (we + r3), 3) / 12;
    case 10:
        return r3 * std::pow(2 * we, 3) / 12;
    case 11:
        return 0.10976 * std::pow(r3, 4);
    default:
        return 0.0;
    }
}

double SteelSectionT::GetPartLeverY(int part) {
    const double we = GetStemStripHalfWidth(), dw = GetStemTaperLength(), Lf = GetFlangeTaperLength();
    switch (part) {
    case 3:
        return b / 2 - 0.575587 * r2;
    case 4:
        return b / 2 - r2 - 2 * Lf / 3;
    case 5:
        return b / 2 - r2 - Lf - r1 / 2;
    case 6:
        return we + r3 + dw * s2 / 2;
    case 7:
        return we + r3 + dw * s2 + 0.223368 * r1;
    case 8:
        return we + r3 + dw * s2 / 3;
    case 11:
        return we + 0.4244 * r3;
    default:
        return 0.0; // parts 1, 2, 9 and 10 lie on the stem's centre line
    }
}

double SteelSectionT::GetPartLeverSz(int part) {
    const double we = GetStemStripHalfWidth(), dw = GetStemTaperLength(), Lf = GetFlangeTaperLength();
    switch (part) {
    case 1:
        return b / 4;
    case 2:
        return (b / 2 - r2) / 2;
    case 3:
        return b / 2 - 0.575587 * r2;
    case 4:
        return b / 2 - r2 - 2 * Lf / 3;
    case 5:
        return b / 2 - Lf - r1 / 2;
    case 6:
        return we + r3 + dw * s2 / 2;
    case 7:
        return b / 2 - r3 - Lf - r1 + 0.223368 * r1;
    case 8:
        return we + r3 + dw * s2 / 3;
    case 9:
        return (we + r3) / 2;
    case 10:
        return we / 2;
    case 11:
        return we + 0.424413 * r3;
    default:
        return 0.0;
    }
}

double SteelSectionT::GetCentroidDepth() {
    double moment = 0.0;
    for (int i = 1; i <= 11; ++i)
        moment += GetPartArea(i) * GetPartDepth(i);
    return moment / GetA();
}

double SteelSectionT::GetYs() {
    return b / 2;
}
double SteelSectionT::GetZs() {
    return GetCentroidDepth();
}

double SteelSectionT::GetA() {
    if (ValuesHeld)
        return A;
    double sum = 0.0;
    for (int i = 1; i <= 11; ++i)
        sum += GetPartArea(i);
    A = sum;
    return A;
}

double SteelSectionT::GetWebAreaRatio() {
    const double avy = GetAvy();
    return std::min(1 - avy / GetA(), 0.5);
}

double SteelSectionT::GetAvy() {
    if (IsEurocode()) {
        Avy = tf * b;
    } else {
        const double a = GetA();
        Avy = a - GetAvz();
    }
    return Avy;
}

double SteelSectionT::GetAvz() {
    Avz = h * tw;
    return Avz;
}

double SteelSectionT::GetIt() {
    const double D = ((tw / 2 + r1) * (tw / 2 + r1) + (r1 + tf) * (r1 + tf) - r1 * r1) / (2 * r1 + tf);
    It = 0.5 * (2 * (tw / tf) * (0.145 + 0.1 * r1 / tf) * std::pow(D, 4) +
                2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + 1.0 / 3.0 * (2 * h - 2 * tf) * tw * tw * tw);
    return It;
}

double SteelSectionT::GetIw() {
    return 0.0;
}

double SteelSectionT::GetIy() {
    if (ValuesHeld)
        return Iy;
    const double zc = GetCentroidDepth();
    double sum = 0.0;
    for (int i = 1; i <= 11; ++i)
        sum += GetPartOwnY(i) + GetPartArea(i) * std::pow(GetPartDepth(i) - zc, 2);
    Iy = sum;
    return Iy;
}

double SteelSectionT::GetIz() {
    if (ValuesHeld)
        return Iz;
    double sum = 0.0;
    for (int i = 1; i <= 11; ++i)
        sum += GetPartOwnZ(i) + GetPartArea(i) * std::pow(GetPartLeverY(i), 2);
    Iz = sum;
    return Iz;
}

double SteelSectionT::GetSy() {
    const double zc = GetCentroidDepth();
    const double tr = GetFlangeRootThickness(), dw = GetStemTaperLength(), we = GetStemStripHalfWidth();
    double e, f;
    if (tr + r1 <= zc) {
        e = h - zc - r3;
        f = 0.0;
    } else {
        e = dw;
        f = std::pow(tr + r1 - zc, 2) * dw * s2;
    }
    const double v = h - zc - r3;
    return GetPartArea(11) * (h - zc - 0.575587 * r3) + GetPartArea(10) * (h - zc - r3 / 2) +
           v * v * (2 * we + 2 * r3) / 2 + e * e * s2 * (h - r3 - 2 * e / 3 - zc) + f;
}

double SteelSectionT::GetSz() {
    double sum = 0.0;
    for (int i = 1; i <= 11; ++i)
        sum += GetPartArea(i) / 2 * GetPartLeverSz(i);
    return sum;
}

double SteelSectionT::GetCornerStress(double M1, double M2, int corner) {
    zs = GetCentroidDepth();
    ys = b / 2;
    return BaseCornerStress(M1, M2, corner);
}

double SteelSectionT::GetShearStressY(double V) {
    const double te = GetFlangeStripThickness(), Lf = GetFlangeTaperLength();
    const double S = te * (Lf + r2) * (b / 2 - (Lf + r2) / 2) + r2 * Lf * (b / 2 - r2 - Lf / 2) +
                     GetPartArea(3) / 2 * (b / 2 - 0.575587 * r2) +
                     GetPartArea(4) / 2 * (b / 2 - r2 - 2 * Lf / 3);
    return RatioOrZero(0.001 * V * S, GetIz() * 2 * tf);
}

double SteelSectionT::GetShearStressZ(double V) {
    const double sy = GetSy();
    return RatioOrZero(0.001 * V * sy, GetIy() * tw);
}

double SteelSectionT::GetTorsionStressFlange(double) {
    return 1.0;
}
double SteelSectionT::GetTorsionStressWeb(double) {
    return 1.0;
}

double SteelSectionT::GetWebDepth() {
    return GetStemTaperLength() + r3;
}

double SteelSectionT::GetFlangeSlenderness() {
    return IsEurocode() ? (b / 2) / tf : (GetFlangeTaperLength() + r2) / tf;
}

double SteelSectionT::GetWebSlenderness() {
    return IsEurocode() ? h / tw : GetWebDepth() / tw;
}

double SteelSectionT::GetVplz(double f) {
    if (Rotated)
        return GetVply(f);
    return IsEurocode() ? GetAvz() * f : (h - tf / 2) * tw * f;
}

double SteelSectionT::GetWply() {
    const double d = h - tf;
    const double e = (b * tf + d * tw) / 2;
    if (b * tf > e) {
        const double p = e / b;
        return d * tw * (tf + d / 2 - p) + b * (tf - p) * (tf - p) / 2 + b * p * p / 2;
    }
    const double q = e / tw;
    return b * tf * (h - q - tf / 2) + tw * (d - q) * (d - q) / 2 + tw * q * q / 2;
}

double SteelSectionT::GetWplWeb() {
    return GetWply();
}

double SteelSectionT::GetMply(double f) {
    if (Rotated)
        return GetMplz(f);
    return f * GetWply();
}

double SteelSectionT::GetWplz() {
    return 2 * GetSz();
}

double SteelSectionT::GetMely(double f) {
    const double z = GetZs();
    return f * GetIy() / std::max(z, h - z);
}

double SteelSectionT::GetMelz(double f) {
    const double y = GetYs();
    return f * GetIz() / std::max(y, b - y);
}

double SteelSectionT::GetPerimeter() {
    return b + 2 * tf + 2 * GetFlangeTaperLength() + 2 * GetStemTaperLength() + 2 * GetStemStripHalfWidth() +
           Pi13 * (r1 + r2 + r3);
}

int SteelSectionT::GetSectionClass(double, double, double, double, double) {
    return 4;
}
int SteelSectionT::GetBucklingCurve(bool) {
    return 3;
}

void SteelSectionT::WriteText(std::wostream& os) const {
    WriteHead(os);
    for (double mm : {b, tw, tf, r1, r2, r3, Extra})
        SectionRecord::Write(os, mm * 1000.0);
    SectionRecord::Write(os, s1 * 100.0);
    SectionRecord::Write(os, s2 * 100.0);
    SectionRecord::EndLine(os);
}

void SteelSectionT::ReadText(std::wistream& is) {
    ReadHead(is);
    for (double* mm : {&b, &tw, &tf, &r1, &r2, &r3, &Extra})
        SectionRecord::Read(is, *mm, 0.001);
    SectionRecord::Read(is, s1, 0.01);
    SectionRecord::Read(is, s2, 0.01);
}
