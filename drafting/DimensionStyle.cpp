// DimensionStyle record in the [DIMENSIONSTYLES] section.
#include "drafting/DimensionStyle.h"

#include "drafting/RecordIO.h"

#include <istream>
#include <ostream>

void DimensionStyle::Write(std::wostream& out) const {
    out << FileWord(Name, L"_") << L"  " << Scale << L"  " << TickSize << L"  " << TickType << L"  "
        << DimLineExt << L"  " << ExtLineExt << L"  " << ExtLineOffset << L"  " << TxtVertPos << L"  "
        << AutoTextScale << L"  " << AutoTextDec << L"  " << TxtPos << L"  " << (AutoUnit ? 1 : 0);
}

void DimensionStyle::Read(std::wistream& in) {
    in >> Name;
    for (double* value : {&Scale, &TickSize})
        ReadFileReal(in, *value);
    ReadFileInt(in, TickType);
    for (double* value : {&DimLineExt, &ExtLineExt, &ExtLineOffset, &TxtVertPos, &AutoTextScale})
        ReadFileReal(in, *value);
    ReadFileInt(in, AutoTextDec);
    ReadFileInt(in, TxtPos);
    ReadFlag(in, AutoUnit);
}
