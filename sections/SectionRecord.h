// Reading and writing the values of a section record: every value followed by two blanks, numbers in the
// stream's current format and read back as whole words; a read that fails leaves its target unchanged (the
// stream stays failed).
#pragma once
#include "core/TextStream.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>

namespace SectionRecord {

template <class T> inline void Write(std::wostream& os, const T& value) {
    os << value << L"  ";
}

inline void WriteFlag(std::wostream& os, bool flag) {
    os << (flag ? 1 : 0) << L"  ";
}

// Ends the record line.
inline void EndLine(std::wostream& os) {
    os << L"\r\n";
}

// Reads a number and stores it multiplied by scale (unit conversion), only when the read succeeds. A stored
// value beyond MaxFileReal in magnitude fails the stream; the rounding of the conversion to the file's unit
// and back, which can carry a value at the bound just past it, is taken back to the bound.
inline bool Read(std::wistream& is, double& target, double scale = 1.0) {
    double value = 0.0;
    if (!(is >> value) || !EndsWord(is))
        return false;
    const double stored = value * scale;
    if (!(std::abs(stored) <= MaxFileReal * (1.0 + 1e-12))) {
        is.setstate(std::ios::failbit);
        return false;
    }
    target = std::clamp(stored, -MaxFileReal, MaxFileReal);
    return true;
}

inline bool Read(std::wistream& is, std::wstring& target) {
    std::wstring word;
    if (!(is >> word))
        return false;
    target = word;
    return true;
}

// A flag written as 0 or 1; any other word fails the stream.
using ::ReadFlag;

} // namespace SectionRecord
