// SteelSectionIPN: the eight parts of the tapered-flange I and the properties summed over them.
#include "sections/SteelSectionIPN.h"

#include "core/Globals.h"
#include "core/Pi.h"
#include "sections/SectionRecord.h"

#include <algorithm>
#include <cmath>

SteelSectionIPN::SteelSectionIPN() {
    Series = L"SSIPN";
    Type = TypeSteelIPN;
}

SteelSectionIPN& SteelSectionIPN::operator=(const SteelSectionIPN& other) {
    SteelSectionI::operator=(other);
    r2 = other.r2;
    h1 = other.h1;
    Slope = other.Slope;
    return *this;
}

Section* SteelSectionIPN::Clone() {
    SteelSectionIPN* copy = new SteelSectionIPN;
    *copy = *this;
    return copy;
}

double SteelSectionIPN::GetFlangeTaperDrop() {
    return Slope * (b / 4 - r2);
}

double SteelSectionIPN::GetFlangeStripThickness() {
    return tf - GetFlangeTaperDrop() - r2;
}

double SteelSectionIPN::GetFlangeRootThickness() {
    return tf + Slope * (b / 4 - tw / 2 - r);
}

double SteelSectionIPN::GetTaperLength() {
    return b / 2 - r2 - r - tw / 2;
}

SteelSectionIPN::Part SteelSectionIPN::GetPart(int part) {
    const double te = GetFlangeStripThickness(), tr = GetFlangeRootThickness(), L = GetTaperLength();
    const double wedge = tr - r2 - te; // height of the tapered wedges
    const double web = h / 2 - tr - r; // rest of the half web
    switch (part) {
    case 1:
        return {b * te, h / 2 - te / 2, b * te * te * te / 12, 0, te * b * b * b / 12, b / 4};
    case 2: {
        const double w = tw + 2 * r, t = tr - te;
        return {t * w, h / 2 - te - t / 2, w * t * t * t / 12, 0, t * w * w * w / 12, (2 * r + tw) / 4};
    }
    case 3:
        return {r2 * (b - 2 * r2 - tw - 2 * r), h / 2 - te - r2 / 2,
                2 * L * r2 * r2 * r2 / 12,      tw / 2 + r + L / 2,
                2 * r2 * L * L * L / 12,        tw / 2 + r + L / 2};
    case 4:
        return {wedge * L,
                h / 2 - tr + 2.0 / 3.0 * (tr - te - r2),
                2 * L * wedge * wedge * wedge / 36,
                tw / 2 + r + L / 3,
                2 * wedge * L * L * L / 36,
                tw / 2 + r + L / 3};
    case 5:
        return {r * tw, h / 2 - tr - r / 2, tw * r * r * r / 12, 0, r * tw * tw * tw / 12, tw / 4};
    case 6:
        return {Pi13 * r2 * r2 / 2,       h / 2 - te - 4 * r2 / (3 * Pi13), 0.10976 * std::pow(r2, 4),
                b / 2 - 0.575586818 * r2, 2 * 0.05488 * std::pow(r2, 4),    b / 2 - 0.575586818 * r2};
    case 7:
        return {2 * (r * r - Pi13 * r * r / 4),    h / 2 - tr - 0.22336794 * r,
                2 * 0.0075451155 * std::pow(r, 4), tw / 2 + 0.22336794 * r,
                2 * 0.0075451155 * std::pow(r, 4), tw / 2 + 0.22336794 * r};
    case 8:
        return {tw * web, web / 2, tw * web * web * web / 12, 0, web * tw * tw * tw / 12, tw / 4};
    default:
        return {0, 0, 0, 0, 0, 0};
    }
}

double SteelSectionIPN::GetPartArea(int part) {
    return GetPart(part).area;
}

double SteelSectionIPN::GetA() {
    if (ValuesHeld)
        return A;
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i)
        sum += GetPartArea(i);
    A = 2 * sum;
    return A;
}

double SteelSectionIPN::GetWebAreaRatio() {
    const double avy = GetAvy();
    return std::min(1 - avy / GetA(), 0.5);
}

double SteelSectionIPN::GetAvy() {
    if (IsEurocode()) {
        Avy = 2 * (GetPartArea(1) + GetPartArea(2) + GetPartArea(3) + GetPartArea(4) + GetPartArea(6));
    } else {
        const double a = GetA();
        Avy = a - GetAvz();
    }
    return Avy;
}

double SteelSectionIPN::GetAvz() {
    Avz = 2 * (GetPartArea(5) + GetPartArea(7) + GetPartArea(8)) + tf * (tw + 2 * r);
    return Avz;
}

double SteelSectionIPN::GetIt() {
    It = GetItOfI() * 1.33 / 1.22;
    if (h > 0.5)
        It *= 0.96;
    return It;
}

double SteelSectionIPN::GetIw() {
    return GetIwOfI() * 0.864;
}

double SteelSectionIPN::GetIy() {
    if (ValuesHeld)
        return Iy;
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const Part p = GetPart(i);
        sum += p.ownH + p.area * p.d * p.d;
    }
    Iy = 2 * sum;
    return Iy;
}

double SteelSectionIPN::GetIz() {
    if (ValuesHeld)
        return Iz;
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const Part p = GetPart(i);
        sum += p.ownV + p.area * p.y * p.y;
    }
    Iz = 2 * sum;
    return Iz;
}

double SteelSectionIPN::GetSy() {
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const Part p = GetPart(i);
        sum += p.area * p.d;
    }
    return sum;
}

double SteelSectionIPN::GetSz() {
    double sum = 0.0;
    for (int i = 1; i <= 8; ++i) {
        const Part p = GetPart(i);
        sum += p.area * p.szLever;
    }
    return sum;
}

double SteelSectionIPN::GetShearStressY(double V) {
    const double te = GetFlangeStripThickness();
    const double B = b / 2 - tw / 2 - r;
    const double S = te * B * (B / 2 + tw / 2 + r) + GetPartArea(3) / 2 * ((B - r2) / 2 + tw / 2 + r) +
                     GetPartArea(4) / 2 * ((B - r2) / 3 + tw / 2 + r) +
                     GetPartArea(6) / 2 * (b / 2 - 0.5756 * r2);
    return RatioOrZero(0.001 * V * 2 * S, GetIz() * 2 * tf);
}

double SteelSectionIPN::GetWebDepth() {
    return h - 2 * GetFlangeRootThickness() - 2 * r;
}

double SteelSectionIPN::GetWplWeb() {
    if (Rotated)
        return tf * b * b / 2;
    const double tr = GetFlangeRootThickness();
    return 2 * (tf / 2 * (2 * r + tw) * (h / 2 - tr + tf / 4) + GetPartArea(5) * (h / 2 - tr - r / 2) +
                GetPartArea(7) * (h / 2 - tr - 0.22336794 * r) + GetPartArea(8) * (h / 2 - tr - r) / 2);
}

double SteelSectionIPN::GetPerimeter() {
    const double tr = GetFlangeRootThickness(), te = GetFlangeStripThickness();
    return 2 * (2 * (h / 2 - tr - r) + (b - 2 * r - 2 * r2 - tw) + b + 2 * te + Pi13 * r2 + Pi13 * r);
}

void SteelSectionIPN::WriteText(std::wostream& os) const {
    WriteHead(os);
    WriteIDimensions(os);
    SectionRecord::Write(os, r2 * 1000.0);
    SectionRecord::Write(os, h1 * 1000.0);
    SectionRecord::Write(os, Slope * 100.0);
    SectionRecord::WriteFlag(os, Rotated);
    SectionRecord::EndLine(os);
}

void SteelSectionIPN::ReadText(std::wistream& is) {
    ReadHead(is);
    ReadIDimensions(is);
    SectionRecord::Read(is, r2, 0.001);
    SectionRecord::Read(is, h1, 0.001);
    SectionRecord::Read(is, Slope, 0.01);
}
