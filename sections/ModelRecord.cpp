// ModelRecord: the value readers and writers shared by the model's records.
#include "sections/ModelRecord.h"

#include <istream>
#include <limits>
#include <locale>

#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"
#include "sections/Section.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionHollowSquare.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionIPN.h"
#include "sections/SteelSectionO.h"
#include "sections/SteelSectionT.h"
#include "sections/SteelSectionU.h"
#include "sections/SteelSectionUPE.h"
#include "sections/TimberSectionRect.h"

namespace ModelRecord {

double FileVersion() {
    return GetProgramPaths().GetFileVersion();
}

bool ReadWord(std::wistream& in, std::wstring& target) {
    std::wstring word;
    if (!(in >> word))
        return false;
    target = std::move(word);
    return true;
}

bool ReadReal(std::wistream& in, double& target) {
    return ReadFileReal(in, target);
}

bool ReadInt(std::wistream& in, int& target) {
    return ReadFileInt(in, target);
}

bool ReadTextLine(std::wistream& in, std::wstring& target) {
    if (!in)
        return false;
    std::wstring line = ReadLineCut(in);
    if (in.fail())
        return false;
    target = std::move(line);
    return true;
}

void EndRecordLine(std::wistream& in) {
    ::EndRecordLine(in, FileVersion() > 2.16);
}

void SkipLine(std::wistream& in) {
    if (in)
        in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
}

bool AtEnd(std::wistream& in) {
    if (!in)
        return false;
    in >> std::ws;
    if (in.eof()) {
        in.clear(in.rdstate() & ~std::ios::eofbit & ~std::ios::failbit);
        return true;
    }
    return false;
}

std::wstring ReadTag(std::wistream& in, std::size_t maxUnits) {
    std::wstring tag;
    if (!in)
        return tag;
    in >> std::ws;
    while (tag.size() <= maxUnits) {
        const std::wistream::int_type next = in.peek();
        if (std::wistream::traits_type::eq_int_type(next, std::wistream::traits_type::eof()))
            break;
        const wchar_t c = std::wistream::traits_type::to_char_type(next);
        if (std::isspace(c, std::locale::classic()))
            break;
        tag.push_back(c);
        in.get();
    }
    return tag;
}

std::unique_ptr<Section> NewSectionOfType(int type) {
    switch (type) {
    case Section::TypeGeneric:
        return std::make_unique<Section>();
    case Section::TypeSteelI:
        return std::make_unique<SteelSectionI>();
    case Section::TypeSteelO:
        return std::make_unique<SteelSectionO>();
    case Section::TypeSteelHollowSquare:
        return std::make_unique<SteelSectionHollowSquare>();
    case Section::TypeSteelHollowRect:
        return std::make_unique<SteelSectionHollowRect>();
    case Section::TypeSteelIPN:
        return std::make_unique<SteelSectionIPN>();
    case Section::TypeSteelU:
        return std::make_unique<SteelSectionU>();
    case Section::TypeSteelUPE:
        return std::make_unique<SteelSectionUPE>();
    case Section::TypeSteelT:
        return std::make_unique<SteelSectionT>();
    case Section::TypeTimberRect:
        return std::make_unique<TimberSectionRect>();
    case Section::TypeConcreteRect:
        return std::make_unique<ConcreteSectionRect>();
    case Section::TypeConcreteT:
        return std::make_unique<ConcreteSectionT>();
    default:
        return nullptr;
    }
}

} // namespace ModelRecord
