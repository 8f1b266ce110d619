// Force: its values on a text stream.
#include "element/Force.h"

#include "sections/ModelRecord.h"

#include <istream>
#include <ostream>

void Force::Read(std::wistream& in) {
    for (double* value : {&X, &Z, &YY})
        ModelRecord::ReadReal(in, *value);
}

void Force::Write(std::wostream& out) const {
    out << X << L"  " << Z << L"  " << YY << L"  ";
}
