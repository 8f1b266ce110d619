// ConcreteSection: construction, the section properties shared by the concrete classes, the design values of
// a call and the record helpers.
#include "sections/ConcreteSection.h"

#include "core/ProgramPaths.h"
#include "core/DesignTables.h"
#include "core/Globals.h"
#include "sections/SectionRecord.h"

#include <cmath>

double GetReinforcementFyd() {
    return Globals.RC.fyk / Globals.RC.gammaSteel;
}

ConcreteSection::ConcreteSection() {
    Type = TypeConcreteRect;
}

ConcreteSection& ConcreteSection::operator=(const ConcreteSection& other) {
    if (this != &other) {
        Section::operator=(other);
        d1 = other.d1;
        d2 = other.d2;
        Column = other.Column;
        ModelColumn = other.ModelColumn;
        Sway = other.Sway;
    }
    return *this;
}

double ConcreteSection::GetYs() {
    return b / 2.0;
}
double ConcreteSection::GetZs() {
    return h / 2.0;
}
double ConcreteSection::GetWebAreaRatio() {
    return 0.0;
}
double ConcreteSection::GetIw() {
    return 0.0;
}
double ConcreteSection::GetSy() {
    return 0.0;
}
double ConcreteSection::GetSz() {
    return 0.0;
}
double ConcreteSection::GetWebDepth() {
    return 0.0;
}
double ConcreteSection::GetFlangeSlenderness() {
    return 0.0;
}
double ConcreteSection::GetWebSlenderness() {
    return 0.0;
}
double ConcreteSection::GetWplWeb() {
    return 0.0;
}
double ConcreteSection::GetPerimeter() {
    return 0.0;
}

double ConcreteSection::GetBottomLeverArm() {
    return h / 2.0 - d1;
}
double ConcreteSection::GetTopLeverArm() {
    return h / 2.0 - d2;
}

double ConcreteSection::GetStrainStateForces(int, double, double, double, bool, double& mu, double& nu,
                                             double& N) {
    mu = nu = N = 0.0;
    return 0.0;
}

ConcreteSection::Shape ConcreteSection::GetShape() const {
    Shape s;
    s.web = s.flange = b;
    return s;
}

void ConcreteSection::UpdateProperties() {
    A = GetA();
    Avy = GetAvy();
    Avz = GetAvz();
    It = GetIt();
    Iy = GetIy();
    Iz = GetIz();
    if (Column)
        d2 = d1;
}

void ConcreteSection::UpdateBendingProperties() {
    A = GetA();
    Avz = GetAvz();
    Iy = GetIy();
}

// The T-beam is designed from its bending properties only.
void ConcreteSection::UpdateForDesign() {
    if (Type == TypeConcreteT)
        UpdateBendingProperties();
    else
        UpdateProperties();
}

bool ConcreteSection::GetClassValue(int row, int cls, double& value) {
    const Matrix& table = DesignTables.ConcreteClasses;
    if (row < 0 || row >= table.GetRowCount() || cls < 0 || cls >= table.GetColumnCount())
        return false;
    value = table.Get(row, cls);
    return std::isfinite(value);
}

bool ConcreteSection::GetSteelValues(DesignValues& v) {
    const RCDesignSettings& rc = Globals.RC;
    if (!(rc.fyk > 0.0 && rc.fywk > 0.0 && rc.gammaSteel > 0.0 && rc.Es > 0.0) ||
        !std::isfinite(rc.fyk + rc.fywk + rc.Es))
        return false;
    v.fyd = rc.fyk / rc.gammaSteel;
    v.fywd = rc.fywk / rc.gammaSteel;
    v.Es = rc.Es;
    v.epsYd = v.fyd / rc.Es;
    v.epsCu = -0.0035;
    v.epsC2 = IsEurocode() ? -0.002 : -0.0022;
    v.epsSu = IsEurocode() ? 0.02 : 0.025;
    return true;
}

bool ConcreteSection::GetDesignValues(int cls, DesignValues& v) {
    const RCDesignSettings& rc = Globals.RC;
    if (!GetSteelValues(v) || !GetClassValue(0, cls, v.fck) || !(v.fck > 0.0))
        return false;
    if (!(rc.gammaConcrete > 0.0 && rc.Alpha > 0.0) || !std::isfinite(rc.gammaConcrete + rc.Alpha))
        return false;
    v.fcd = rc.Alpha * v.fck / rc.gammaConcrete;
    return true;
}

double ConcreteSection::GetRelativeAxialForce(int cls, double N) {
    DesignValues v;
    const double area = GetA();
    if (!GetDesignValues(cls, v) || area == 0.0)
        return 0.0;
    return 0.001 * N / (area * v.fcd);
}

double ConcreteSection::GetRelativeMoment(int cls, double M) {
    DesignValues v;
    const double area = GetA();
    if (!GetDesignValues(cls, v) || area == 0.0 || h == 0.0)
        return 0.0;
    return 0.001 * M / (area * h * v.fcd);
}

double ConcreteSection::GetSteelStress(double eps) {
    const double fyd = GetReinforcementFyd();
    return std::clamp(Globals.RC.Es * eps, -std::abs(fyd), std::abs(fyd));
}

void ConcreteSection::WriteConcreteHead(std::wostream& os) const {
    SectionRecord::Write(os, Type);
    SectionRecord::Write(os, GetSeries());
    SectionRecord::Write(os, GetName());
    SectionRecord::Write(os, h * 100.0);
}

void ConcreteSection::ReadConcreteHead(std::wistream& is) {
    SectionRecord::Read(is, Series);
    SectionRecord::Read(is, Name);
    SectionRecord::Read(is, h, 0.01);
}

void ConcreteSection::WriteDesignFlagsText(std::wostream& os) const {
    SectionRecord::WriteFlag(os, Column);
    SectionRecord::WriteFlag(os, ModelColumn);
    SectionRecord::WriteFlag(os, Sway);
    SectionRecord::EndLine(os);
}

void ConcreteSection::ReadDesignFlags(std::wistream& is, double fileVersion) {
    if (VersionAbove(fileVersion, 1.73))
        SectionRecord::ReadFlag(is, ModelColumn);
    if (VersionAbove(fileVersion, 1.76))
        SectionRecord::ReadFlag(is, Sway);
}

void ConcreteSection::ReadDesignFlags(std::wistream& is) {
    ReadDesignFlags(is, GetProgramPaths().GetFileVersion());
}
