// SettingsLine: the words of one value line, their conversion under the classic locale, and the damage told.
#include "core/SettingsLine.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <utility>

SettingsLine::SettingsLine(std::wistream& in, std::wstring section, std::wstring noun)
    : in(in), section(std::move(section)), noun(std::move(noun)) {}

void SettingsLine::Flag(const wchar_t* name, bool& field, bool fallback) {
    int value = 0;
    field = Number(name, value, 0, 1) ? value == 1 : fallback;
}

void SettingsLine::Whole(const wchar_t* name, int& field, int fallback) {
    int value = 0;
    field = Number(name, value) ? value : fallback;
}

void SettingsLine::WholeHeld(const wchar_t* name, int& field, int fallback, int low, int high) {
    int value = 0;
    field = Number(name, value) ? std::clamp(value, low, high) : fallback;
}

void SettingsLine::Real(const wchar_t* name, double& field, double fallback, FileRealRule rule) {
    const double bound = rule == FileRealRule::Bounded ? MaxFileReal : std::numeric_limits<double>::max();
    double value = 0.0;
    field = Number(name, value, -bound, bound) ? value : fallback;
}

void SettingsLine::RealHeld(const wchar_t* name, double& field, double fallback, double low, double high,
                            double unit) {
    constexpr double Largest = std::numeric_limits<double>::max();
    double value = 0.0;
    field = Number(name, value, -Largest, Largest) ? std::clamp(value / unit, low, high) : fallback;
}

void SettingsLine::Word(const wchar_t* name, std::wstring& field, const std::wstring& fallback) {
    std::wstring word;
    field = Next(name, word) ? word : fallback;
}

bool SettingsLine::Number(const wchar_t* name, int& value, int low, int high) {
    std::wstring word;
    if (!Next(name, word))
        return false;
    int read = 0;
    if (word.size() <= MaxWord && WordAsNumber(word, read) && read >= low && read <= high) {
        value = read;
        return true;
    }
    NoteUnread(name, word);
    return false;
}

bool SettingsLine::Number(const wchar_t* name, double& value, double low, double high) {
    std::wstring word;
    if (!Next(name, word))
        return false;
    double read = 0.0;
    if (word.size() <= MaxWord && WordAsNumber(word, read) && std::isfinite(read) && read >= low &&
        read <= high) {
        value = read;
        return true;
    }
    NoteUnread(name, word);
    return false;
}

bool SettingsLine::Next(const wchar_t* name, std::wstring& word) {
    if (NextWord(word))
        return true;
    NoteMissing(name);
    return false;
}

std::wstring SettingsLine::Finish(bool strict) {
    std::wstring word;
    const bool surplus = NextWord(word);
    while (NextWord(word))
        continue;
    if (noted.empty())
        return strict && surplus ? L"section " + section + L" holds more " + noun + L"s than its line has"
                                 : L"";
    std::wstring list;
    const std::size_t shown = std::min<std::size_t>(noted.size(), 4);
    for (std::size_t i = 0; i < shown; ++i)
        list += (i == 0 ? L"" : i + 1 == noted.size() ? L" and " : L", ") + noted[i];
    if (noted.size() > shown)
        list += L" and " + std::to_wstring(noted.size() - shown) + L" more";
    return noted.size() == 1 ? L"the " + noun + L" " + list + L" of section " + section +
                                   L" cannot be read; it takes its default"
                             : L"the " + noun + L"s " + list + L" of section " + section +
                                   L" cannot be read; they take their defaults";
}

bool SettingsLine::NextWord(std::wstring& word) {
    using Traits = std::wistream::traits_type;
    word.clear();
    std::wstreambuf* buffer = in.rdbuf();
    while (!ended) {
        const Traits::int_type next = buffer->sgetc();
        if (Traits::eq_int_type(next, Traits::eof())) {
            ended = true;
            break;
        }
        const wchar_t c = Traits::to_char_type(next);
        if (c == L'\n') {
            buffer->sbumpc();
            ended = true;
            break;
        }
        buffer->sbumpc();
        if (std::isspace(c, std::locale::classic())) {
            if (!word.empty())
                return true;
            continue;
        }
        word.push_back(c);
    }
    return !word.empty();
}

void SettingsLine::NoteMissing(const wchar_t* name) {
    noted.push_back(std::wstring(name) + L" (missing)");
}

void SettingsLine::NoteUnread(const wchar_t* name, const std::wstring& word) {
    noted.push_back(std::wstring(name) + L" (\"" + word.substr(0, QuotedWordLength) + L"\")");
}
