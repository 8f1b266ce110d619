// The glossary of resources/translations/glossary.tsv as the translation tests read it: each term with the
// English stems that find it and, per translated language, its translation and the stems of its inflected
// forms; a stem matches where it stands in a lower-cased text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/Utf8.h"

namespace glossary {

inline const char* const kTranslated[] = {"de", "sr", "cn", "it", "es"};

inline std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts;
    std::wstring part;
    std::wistringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// Lower case of the Latin letters the languages use (ASCII, Latin-1, Latin Extended-A), independent of the
// process locale; other characters stay.
inline std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) {
        if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c += 32;
        else if ((c >= 0x100 && c <= 0x137 && c % 2 == 0) || (c >= 0x139 && c <= 0x148 && c % 2 == 1) ||
                 (c >= 0x14A && c <= 0x177 && c % 2 == 0) || (c >= 0x179 && c <= 0x17E && c % 2 == 1))
            c += 1;
    }
    return text;
}

struct Term {
    std::wstring term;
    std::vector<std::wstring> englishStems;
    std::map<std::string, std::wstring> translation;
    std::map<std::string, std::vector<std::wstring>> stems;
};

inline std::vector<Term> Read() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/translations/glossary.tsv");
    std::vector<Term> terms;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto cells = Split(FromUtf8(line), L'\t');
        if (cells.size() != 12) {
            ADD_FAILURE() << "glossary line of " << cells.size() << " columns: " << line;
            continue;
        }
        Term term{cells[0], Split(Lower(cells[1]), L'|'), {}, {}};
        for (std::size_t i = 0; i < std::size(kTranslated); ++i) {
            term.translation[kTranslated[i]] = cells[2 + 2 * i];
            term.stems[kTranslated[i]] = Split(Lower(cells[3 + 2 * i]), L'|');
        }
        terms.push_back(term);
    }
    return terms;
}

// Whether one of the stems stands in the lower-cased text. A stem written "!word" is no stem: where word
// stands, the others are not looked for ("stress|!stressing" finds the stress of "normal stress" but not of
// "prestressing").
inline bool HoldsAny(std::wstring lowered, const std::vector<std::wstring>& stems) {
    for (const std::wstring& stem : stems) {
        if (stem.size() < 2 || stem[0] != L'!')
            continue;
        const std::wstring word = stem.substr(1);
        for (std::size_t at = lowered.find(word); at != std::wstring::npos; at = lowered.find(word, at))
            lowered.replace(at, word.size(), L"\n");
    }
    return std::any_of(stems.begin(), stems.end(), [&](const std::wstring& stem) {
        return !stem.empty() && stem[0] != L'!' && lowered.find(stem) != std::wstring::npos;
    });
}

} // namespace glossary
