// Support: its record in the [SUPPORTS] section of the document file.
#include <istream>
#include <ostream>

#include "sections/ModelRecord.h"
#include "model/Support.h"

using namespace ModelRecord;

void Support::WriteText(std::wostream& out) const {
    out << FileWord(Name, EmptyNodeName) << L"  " << StiffnessX << L"  " << StiffnessZ << L"  " << StiffnessYY
        << L"  " << Angle << L"\r\n";
}

void Support::ReadText(std::wistream& in) {
    ReadWord(in, Name);
    ReadReal(in, StiffnessX);
    ReadReal(in, StiffnessZ);
    ReadReal(in, StiffnessYY);
    if (Model && FileVersion() > 1.2)
        ReadReal(in, Angle);
}
