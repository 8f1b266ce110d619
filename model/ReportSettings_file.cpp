// ReportSettings: the value line of the [PROTOCOL] section of the document file. The line is always written
// whole; the reader takes only the values that the file's version holds, each under its own version test.
#include <algorithm>
#include <istream>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "core/ProgramPaths.h"
#include "core/LanguageText.h"
#include "core/TextStream.h"
#include "model/ReportSettings.h"

namespace {
constexpr int TextLanguageLast = TextLanguageCount - 1;

void WriteFlag(std::wostream& out, bool flag) {
    out << (flag ? 1 : 0) << L"  ";
}

// The values of the settings line, word by word up to the line's end. A value that is missing or no whole
// number of the int range takes the field's default and is noted; the notes make the damage told.
class SettingsLine {
public:
    explicit SettingsLine(std::wistream& in) : in(in) {}
    SettingsLine(const SettingsLine&) = delete;
    SettingsLine& operator=(const SettingsLine&) = delete;

    // A flag is 0 or 1.
    void Flag(const wchar_t* name, bool& field, bool fallback) {
        int value = 0;
        field = Number(name, value, 0, 1) ? value == 1 : fallback;
    }

    // A size within the range of its edit on the report settings sheet; a value outside it is held at its
    // nearer end.
    void Size(const wchar_t* name, int& field, int fallback, int low, int high) {
        int value = 0;
        field = Number(name, value) ? std::clamp(value, low, high) : fallback;
    }

    // A cell alignment is 0 to 3; another number leaves the field as it is.
    void Alignment(const wchar_t* name, int& field, int fallback) {
        int value = 0;
        if (!Number(name, value))
            field = fallback;
        else if (value >= 0 && value <= 3)
            field = value;
    }

    // The next value as a whole number within low..high; false, noted, when it is missing or another word.
    bool Number(const wchar_t* name, int& value, int low = std::numeric_limits<int>::min(),
                int high = std::numeric_limits<int>::max()) {
        std::wstring word;
        if (!NextWord(word)) {
            noted.push_back(std::wstring(name) + L" (missing)");
            return false;
        }
        std::wistringstream number(word);
        number.imbue(std::locale::classic());
        int read = 0;
        if (word.size() <= MaxWord && number >> read && number.eof() && read >= low && read <= high) {
            value = read;
            return true;
        }
        noted.push_back(std::wstring(name) + L" (\"" + word.substr(0, MaxWord) + L"\")");
        return false;
    }

    // The rest of the line is taken from the stream. strict: a file of the current layout, whose line holds
    // exactly the values read, so that a word after them is damage (a value too many shifts the others).
    std::wstring Finish(bool strict) {
        std::wstring word;
        const bool surplus = NextWord(word);
        while (NextWord(word))
            continue;
        if (noted.empty())
            return strict && surplus ? L"section [PROTOCOL] holds more report settings than its line has"
                                     : L"";
        std::wstring list;
        const std::size_t shown = std::min<std::size_t>(noted.size(), 4);
        for (std::size_t i = 0; i < shown; ++i)
            list += (i == 0 ? L"" : i + 1 == noted.size() ? L" and " : L", ") + noted[i];
        if (noted.size() > shown)
            list += L" and " + std::to_wstring(noted.size() - shown) + L" more";
        return noted.size() == 1 ? L"the report setting " + list +
                                       L" of section [PROTOCOL] cannot be read; it takes its default"
                                 : L"the report settings " + list +
                                       L" of section [PROTOCOL] cannot be read; they take their defaults";
    }

private:
    // The longest word kept; a longer one is no number and is shown by its start.
    static constexpr std::size_t MaxWord = 24;

    // The next word of the line; false at the line's end, whose line feed is then taken.
    bool NextWord(std::wstring& word) {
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
            if (std::isspace(c, std::locale::classic())) {
                buffer->sbumpc();
                if (!word.empty())
                    return true;
                continue;
            }
            if (word.size() <= MaxWord)
                word.push_back(c);
            buffer->sbumpc();
        }
        return !word.empty();
    }

    std::wistream& in;
    bool ended = false;
    std::vector<std::wstring> noted;
};

template <class T> using NamedField = std::pair<const wchar_t*, T ReportSettings::*>;

// The flags from System to MDMmat and the text sizes from H4 to TableHeader, in the order of the line.
constexpr NamedField<bool> ResponseFlags[] = {{L"System", &ReportSettings::System},
                                              {L"StaticLoads", &ReportSettings::StaticLoads},
                                              {L"LCase", &ReportSettings::LCase},
                                              {L"LCaseReac", &ReportSettings::LCaseReac},
                                              {L"LCaseMom", &ReportSettings::LCaseMom},
                                              {L"LCaseBdisp", &ReportSettings::LCaseBdisp},
                                              {L"LCaseNdisp", &ReportSettings::LCaseNdisp},
                                              {L"MinMax", &ReportSettings::MinMax},
                                              {L"MinMaxReac", &ReportSettings::MinMaxReac},
                                              {L"MinMaxMom", &ReportSettings::MinMaxMom},
                                              {L"MinMaxBdisp", &ReportSettings::MinMaxBdisp},
                                              {L"MinMaxNdisp", &ReportSettings::MinMaxNdisp},
                                              {L"MinMaxAs", &ReportSettings::MinMaxAs},
                                              {L"MinMaxStress", &ReportSettings::MinMaxStress},
                                              {L"LComb", &ReportSettings::LComb},
                                              {L"LCombReac", &ReportSettings::LCombReac},
                                              {L"LCombMom", &ReportSettings::LCombMom},
                                              {L"LCombBdisp", &ReportSettings::LCombBdisp},
                                              {L"LCombNdisp", &ReportSettings::LCombNdisp},
                                              {L"Reserved1", &ReportSettings::Reserved1},
                                              {L"MDMmat", &ReportSettings::MDMmat}};
constexpr NamedField<int> TextSizes[] = {{L"H4", &ReportSettings::H4},
                                         {L"H5", &ReportSettings::H5},
                                         {L"Text", &ReportSettings::Text},
                                         {L"Caption", &ReportSettings::Caption},
                                         {L"TableHeader", &ReportSettings::TableHeader}};
} // namespace

std::wostream& ReportSettings::WriteSettings(std::wostream& out) const {
    for (bool flag :
         {Summary,      System,     StaticLoads,  LCase,          LCaseReac,   LCaseMom,       LCaseBdisp,
          LCaseNdisp,   MinMax,     MinMaxReac,   MinMaxMom,      MinMaxBdisp, MinMaxNdisp,    MinMaxAs,
          MinMaxStress, LComb,      LCombReac,    LCombMom,       LCombBdisp,  LCombNdisp,     Reserved1,
          MDMmat,       CarOverMat, BeamMatrices, SpecificPoints, Reserved2,   BillOfMaterials})
        WriteFlag(out, flag);
    for (int value : {Precision, H4, H5, Text, Caption, TableHeader, THPos, TableData, TDPos, BorderSize,
                      CellSpacing, GetTextLanguage()})
        out << value << L"  ";
    for (bool flag : {PageBreak, Tree, Image, Sections, Debug})
        WriteFlag(out, flag);
    out << OutputLanguage << L"  " << ImageWidth << L"\r\n";
    return out;
}

std::wstring ReportSettings::ReadSettings(std::wistream& in) {
    if (!Model)
        return {};
    const double version = GetProgramPaths().GetFileVersion();
    const ReportSettings defaults;
    SettingsLine line(in);
    auto flag = [&](const wchar_t* name, bool ReportSettings::*field) {
        line.Flag(name, this->*field, defaults.*field);
    };
    if (version > 1.01)
        flag(L"Summary", &ReportSettings::Summary);
    for (const auto& [name, field] : ResponseFlags)
        flag(name, field);
    if (version > 1.62)
        flag(L"CarOverMat", &ReportSettings::CarOverMat);
    flag(L"BeamMatrices", &ReportSettings::BeamMatrices);
    flag(L"SpecificPoints", &ReportSettings::SpecificPoints);
    flag(L"Reserved2", &ReportSettings::Reserved2);
    if (version > 1.1)
        flag(L"BillOfMaterials", &ReportSettings::BillOfMaterials);
    line.Size(L"Precision", Precision, defaults.Precision, MinPrecision, MaxPrecision);
    for (const auto& [name, field] : TextSizes)
        line.Size(name, this->*field, defaults.*field, MinTextSize, MaxTextSize);
    line.Alignment(L"THPos", THPos, defaults.THPos);
    line.Size(L"TableData", TableData, defaults.TableData, MinTextSize, MaxTextSize);
    line.Alignment(L"TDPos", TDPos, defaults.TDPos);
    line.Size(L"BorderSize", BorderSize, defaults.BorderSize, MinBorderSize, MaxBorderSize);
    line.Size(L"CellSpacing", CellSpacing, defaults.CellSpacing, MinBorderSize, MaxBorderSize);
    // The GUI language of the writing program: read and dropped.
    if (version > 1.0) {
        int guiLanguage = 0;
        line.Number(L"GUILanguage", guiLanguage);
    }
    if (version > 1.01)
        flag(L"PageBreak", &ReportSettings::PageBreak);
    if (version > 1.2)
        flag(L"Tree", &ReportSettings::Tree);
    if (version > 1.39)
        flag(L"Image", &ReportSettings::Image);
    if (version > 1.51)
        flag(L"Sections", &ReportSettings::Sections);
    if (version > 1.74)
        flag(L"Debug", &ReportSettings::Debug);
    // A language that is no text language would make the report pick a text column that does not exist; the
    // report language's default is the GUI language.
    int language = GetTextLanguage();
    if (version > 1.72 && line.Number(L"OutputLanguage", language) && language >= 0 &&
        language <= TextLanguageLast)
        OutputLanguage = language;
    else
        OutputLanguage = GetTextLanguage();
    if (version > 2.06)
        line.Size(L"ImageWidth", ImageWidth, defaults.ImageWidth, MinImageWidth, MaxImageWidth);
    return line.Finish(version > 2.16);
}
