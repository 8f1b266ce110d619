// Load and its kinds: the element-load records of the [DISTRIBUTED_LOADS], [IMPERFECTIONS],
// [CONCENTRATED_LOADS] and [THERMAL_LOADS] sections. The model writes the element name before each record and
// reads the element and load-case names itself; each load writes from its load-case name on and reads the
// rest.
#include <istream>
#include <ostream>

#include "element/DistributedLoad.h"
#include "element/Imperfection.h"
#include "sections/ModelRecord.h"
#include "element/PointLoad.h"
#include "element/TemperatureLoad.h"

using namespace ModelRecord;

void Load::WriteText(std::wostream& out) const {
    out << FileWord(LoadCaseName, EmptyLoadCaseName) << L"  ";
}

void DistributedLoad::WriteText(std::wostream& out) const {
    Load::WriteText(out);
    out << distleft << L"  " << distl << L"  " << lleft << L"  " << lright << L"  " << xldleft << L"  "
        << xldright << L"  " << Direction << L"\r\n";
}

// Every direction code is read: the intensities and resultants give a meaning to any value.
void DistributedLoad::ReadText(std::wistream& in) {
    for (double* value : {&distleft, &distl, &lleft, &lright, &xldleft, &xldright})
        ReadReal(in, *value);
    if (FileVersion() > 1.2)
        ReadInt(in, Direction);
}

void Imperfection::WriteText(std::wostream& out) const {
    Load::WriteText(out);
    out << Inclination << L"  " << Eccentricity << L"\r\n";
}

void Imperfection::ReadText(std::wistream& in) {
    ReadReal(in, Inclination);
    ReadReal(in, Eccentricity);
}

void PointLoad::WriteText(std::wostream& out) const {
    Load::WriteText(out);
    out << dist << L"  ";
    Force::Write(out);
    out << x << L"  " << z << L"  " << yy << L"  " << (local ? 1 : 0) << L"\r\n";
}

void PointLoad::ReadText(std::wistream& in) {
    ReadReal(in, dist);
    Force::Read(in);
    for (double* value : {&x, &z, &yy})
        ReadReal(in, *value);
    if (FileVersion() > 1.2)
        ReadFlag(in, local);
}

void TemperatureLoad::WriteText(std::wostream& out) const {
    Load::WriteText(out);
    out << T_top << L"  " << T_bottom << L"  \r\n";
}

void TemperatureLoad::ReadText(std::wistream& in) {
    ReadReal(in, T_top);
    ReadReal(in, T_bottom);
    UpdateDerivedValues();
}
