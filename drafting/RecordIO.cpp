// Record helpers shared by the drawing objects and tables.
#include "drafting/RecordIO.h"

#include "core/ProgramPaths.h"
#include "core/ObjectVector.h"
#include "core/TextStream.h"

#include <cstdint>
#include <istream>
#include <limits>

std::wstring FitToUtf16Units(const std::wstring& text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t count = 0;
    for (wchar_t c : text) {
        const std::size_t width = static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
        if (units + width > maxUnits)
            break;
        units += width;
        ++count;
    }
    return text.substr(0, count);
}

std::wstring ReadNextLine(std::wistream& in) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
    return ReadLine(in);
}

void ReadAttributeIndex(std::wistream& in, int& index) {
    int value = 0;
    if (!(in >> value))
        return;
    if (value < 0 || value >= ObjectVector<int>::MaxCount) {
        in.setstate(std::ios::failbit);
        return;
    }
    index = value;
}
