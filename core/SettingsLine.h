// SettingsLine: the value line of a settings section of a text file (the document's settings, the model's
// globals and report settings), read word by word up to the line's end. A value that is missing or not of its
// kind takes the fallback its reader gives and is noted; the values after it are read all the same, and the
// line's end is never passed, so that a cut line leaves the next line to the section search. Finish tells the
// noted values as damage of the section.
#pragma once

#include "core/TextStream.h"

#include <istream>
#include <limits>
#include <string>
#include <vector>

class SettingsLine {
public:
    // section: the header that the damage names; noun: what the section calls a value ("setting").
    SettingsLine(std::wistream& in, std::wstring section, std::wstring noun = L"setting");
    SettingsLine(const SettingsLine&) = delete;
    SettingsLine& operator=(const SettingsLine&) = delete;

    // A flag is 0 or 1.
    void Flag(const wchar_t* name, bool& field, bool fallback);
    // A whole number of the int range.
    void Whole(const wchar_t* name, int& field, int fallback);
    // A whole number of the int range, held to low..high: a value beyond them takes the nearer end.
    void WholeHeld(const wchar_t* name, int& field, int fallback, int low, int high);
    // A real number that the rule of the section takes.
    void Real(const wchar_t* name, double& field, double fallback, FileRealRule rule);
    // A finite real number, divided by unit, held to low..high.
    void RealHeld(const wchar_t* name, double& field, double fallback, double low, double high,
                  double unit = 1.0);
    // A word, such as a name.
    void Word(const wchar_t* name, std::wstring& field, const std::wstring& fallback);

    // The next value as a whole number within low..high; false, noted, when it is missing, another word or
    // beyond them.
    bool Number(const wchar_t* name, int& value, int low = std::numeric_limits<int>::min(),
                int high = std::numeric_limits<int>::max());
    // The next value as a finite real number within low..high; false, noted, otherwise.
    bool Number(const wchar_t* name, double& value, double low, double high);
    // The next word; false, noted as missing, at the line's end.
    bool Next(const wchar_t* name, std::wstring& word);

    // Takes the rest of the line from the stream and gives the damage: the values noted, or, when strict (a
    // file whose line holds exactly the values read), a word after them, since a value too many shifts the
    // others; empty for an intact line.
    std::wstring Finish(bool strict);

private:
    // The longest word read as a number: a finite real in fixed notation is shorter.
    static constexpr std::size_t MaxWord = 400;

    // The next word of the line; false at the line's end, whose line feed is then taken.
    bool NextWord(std::wstring& word);
    void NoteMissing(const wchar_t* name);
    void NoteUnread(const wchar_t* name, const std::wstring& word);

    std::wistream& in;
    const std::wstring section;
    const std::wstring noun;
    bool ended = false;
    std::vector<std::wstring> noted;
};
