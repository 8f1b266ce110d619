// Force: a force X, Z (kN) and a moment YY (kNm); the triple that point loads inherit.
#pragma once

#include <iosfwd>

class Force {
public:
    // Three numbers into X, Z, YY, as the model's records read reals.
    void Read(std::wistream& in);
    // Each of the three followed by two blanks.
    void Write(std::wostream& out) const;

    double X = 0.0;
    double Z = 0.0;
    double YY = 0.0;
};
