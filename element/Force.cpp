// Force: its values on a text stream.
#include "element/Force.h"

#include <istream>
#include <ostream>

void Force::Read(std::wistream& in) {
    in >> X >> Z >> YY;
}

void Force::Write(std::wostream& out) const {
    out << X << L"  " << Z << L"  " << YY << L"  ";
}
