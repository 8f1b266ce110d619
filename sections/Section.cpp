// Section: the generic section's stored values, the base rules that the subclasses reuse, and its record.
#include "sections/Section.h"

#include "core/Pi.h"
#include "sections/SectionRecord.h"

#include <algorithm>
#include <cmath>

Section::Section() : Series(L"SE") {}

Section& Section::operator=(const Section& other) {
    if (this != &other) {
        Series = other.Series;
        Name = other.Name;
        h = other.h;
        b = other.b;
        zs = other.zs;
        ys = other.ys;
        A = other.A;
        Avy = other.Avy;
        Avz = other.Avz;
        It = other.It;
        Iy = other.Iy;
        Iz = other.Iz;
        Rotated = other.Rotated;
        Type = other.Type;
    }
    return *this;
}

double Section::GetYs() {
    return ys;
}
double Section::GetZs() {
    return zs;
}
double Section::GetA() {
    return A;
}
double Section::GetWebAreaRatio() {
    return 0.0;
}
double Section::GetAvy() {
    return Avy;
}
double Section::GetAvz() {
    return Avz;
}
double Section::GetIt() {
    return It;
}
double Section::GetIw() {
    return 0.0;
}
double Section::GetIy() {
    return Iy;
}

double Section::GetWy() {
    const double z = GetZs();
    const double e = std::max(z, h - z);
    return e < 1e-9 ? 0.0 : GetIy() / e;
}

double Section::GetIz() {
    return Iz;
}
double Section::GetSy() {
    return 0.0;
}
double Section::GetSz() {
    return 0.0;
}

double Section::GetCornerStress(double M1, double M2, int corner) {
    return BaseCornerStress(M1, M2, corner);
}

double Section::BaseCornerStress(double M1, double M2, int corner) {
    const double My = Rotated ? M2 : M1;
    const double Mz = Rotated ? M1 : M2;
    const double iy = GetIy();
    const double iz = GetIz();
    if (iy == 0.0 || iz == 0.0)
        return 0.0;
    double z = 0.0, y = 0.0;
    switch (corner) {
    case 0:
        z = h - zs;
        y = -ys;
        break;
    case 1:
        z = h - zs;
        y = b - ys;
        break;
    case 2:
        z = -zs;
        y = b - ys;
        break;
    case 3:
        z = -zs;
        y = -ys;
        break;
    default:
        return 0.0;
    }
    return 0.001 * (My * z / iy + Mz * y / iz);
}

double Section::GetShearStressY(double V) {
    const double a = GetAvy();
    return a == 0.0 ? 0.0 : 0.001 * V / a;
}

double Section::GetShearStressZ(double V) {
    const double a = GetAvz();
    return a == 0.0 ? 0.0 : 0.001 * V / a;
}

double Section::GetTorsionStressFlange(double) {
    return 0.0;
}
double Section::GetTorsionStressWeb(double) {
    return 0.0;
}
double Section::GetWebDepth() {
    return 0.0;
}
double Section::GetFlangeSlenderness() {
    return 0.0;
}
double Section::GetWebSlenderness() {
    return 0.0;
}
double Section::GetNpl(double f) {
    return GetA() * f;
}
double Section::GetVply(double f) {
    return GetAvy() * f;
}
double Section::GetVplz(double f) {
    return GetAvz() * f;
}
double Section::GetWply() {
    return 2.0 * GetSy();
}
double Section::GetWplWeb() {
    return 0.0;
}
double Section::GetMply(double f) {
    return GetMely(f);
}
double Section::GetWplz() {
    return 2.0 * GetSz();
}
double Section::GetMplz(double f) {
    return GetMelz(f);
}

double Section::GetMely(double f) {
    const double z = GetZs();
    return f * GetIy() / std::max(z, h - z);
}

double Section::GetMelz(double f) {
    const double y = GetYs();
    return f * GetIz() / std::max(y, b - y);
}

double Section::GetPerimeter() {
    return 0.0;
}
int Section::GetSectionClass(double, double, double, double, double) {
    return 0;
}
int Section::GetBucklingCurve(bool) {
    return 0;
}

Section* Section::Clone() {
    Section* copy = new Section;
    *copy = *this;
    return copy;
}

void Section::WriteHead(std::wostream& os) const {
    SectionRecord::Write(os, Type);
    SectionRecord::Write(os, GetSeries());
    SectionRecord::Write(os, GetName());
    SectionRecord::Write(os, h * 1000.0);
}

void Section::ReadHead(std::wistream& is) {
    SectionRecord::Read(is, Series);
    SectionRecord::Read(is, Name);
    SectionRecord::Read(is, h, 0.001);
}

void Section::WriteText(std::wostream& os) const {
    WriteHead(os);
    for (double mm : {b, zs, ys})
        SectionRecord::Write(os, mm * 1000.0);
    for (double cm2 : {A, Avy, Avz})
        SectionRecord::Write(os, cm2 * 1e4);
    for (double cm4 : {It, Iy, Iz})
        SectionRecord::Write(os, cm4 * 1e8);
    SectionRecord::EndLine(os);
}

void Section::ReadText(std::wistream& is) {
    ReadHead(is);
    for (double* mm : {&b, &zs, &ys})
        SectionRecord::Read(is, *mm, 0.001);
    for (double* cm2 : {&A, &Avy, &Avz})
        SectionRecord::Read(is, *cm2, 1e-4);
    for (double* cm4 : {&It, &Iy, &Iz})
        SectionRecord::Read(is, *cm4, 1e-8);
}

bool Section::operator==(const Section& other) const {
    return Series == other.Series && Name == other.Name && h == other.h && b == other.b && zs == other.zs &&
           ys == other.ys && A == other.A && Avy == other.Avy && Avz == other.Avz && It == other.It &&
           Iy == other.Iy && Iz == other.Iz && Rotated == other.Rotated && Type == other.Type;
}

std::wstring Section::GetName() const {
    return Name.empty() ? L"null" : Name;
}
std::wstring Section::GetSeries() const {
    return Series.empty() ? L"null" : Series;
}

void Section::HoldValues() {
    ValuesHeld = false;
    GetA();
    GetIy();
    GetIz();
    ValuesHeld = true;
}

double Section::GetAxialStress(double N) {
    const double a = GetA();
    return a == 0.0 ? 0.0 : 0.001 * N / a;
}

double Section::GetAvyRatio() {
    return GetAvy() / GetA();
}
double Section::GetAvzRatio() {
    return GetAvz() / GetA();
}

double Section::GetWz() {
    const double y = GetYs();
    return GetIz() / std::max(y, b - y);
}

double Section::GetRadiusY() {
    return std::sqrt(GetIy() / GetA());
}
double Section::GetRadiusZ() {
    return std::sqrt(GetIz() / GetA());
}

double Section::GetWebPlasticRatio() {
    const double divisor = Rotated ? GetWplz() : GetWply();
    if (std::fabs(divisor) < 1e-9)
        return 1.0;
    return std::min(GetWplWeb() / divisor, 1.0);
}

double Section::GetLtbTerm(double L, double E, double G, double cTheta) {
    const double pi2 = Pi13 * Pi13;
    const double iw = GetIw();
    double it = GetIt();
    if (std::fabs(cTheta) > 1e-9)
        it += cTheta * L * L / (pi2 * G);
    const double i = Rotated ? GetIy() : GetIz();
    return std::sqrt((iw + L * L * it * G / (E * pi2)) / i);
}
