// ReportSettings: the value line of the [PROTOCOL] section of the document file. The line is always written
// whole; the reader takes only the values that the file's version holds, each under its own version test.
#include <istream>
#include <ostream>
#include <utility>

#include "core/ProgramPaths.h"
#include "core/LanguageText.h"
#include "core/SettingsLine.h"
#include "model/ReportSettings.h"

namespace {
constexpr int TextLanguageLast = TextLanguageCount - 1;

void WriteFlag(std::wostream& out, bool flag) {
    out << (flag ? 1 : 0) << L"  ";
}

// A cell alignment is 0 to 3; another number takes the default.
void ReadAlignment(SettingsLine& line, const wchar_t* name, int& field, int fallback) {
    int value = 0;
    field = line.Number(name, value, 0, 3) ? value : fallback;
}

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
    SettingsLine line(in, L"[PROTOCOL]", L"report setting");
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
    line.WholeHeld(L"Precision", Precision, defaults.Precision, MinPrecision, MaxPrecision);
    for (const auto& [name, field] : TextSizes)
        line.WholeHeld(name, this->*field, defaults.*field, MinTextSize, MaxTextSize);
    ReadAlignment(line, L"THPos", THPos, defaults.THPos);
    line.WholeHeld(L"TableData", TableData, defaults.TableData, MinTextSize, MaxTextSize);
    ReadAlignment(line, L"TDPos", TDPos, defaults.TDPos);
    line.WholeHeld(L"BorderSize", BorderSize, defaults.BorderSize, MinBorderSize, MaxBorderSize);
    line.WholeHeld(L"CellSpacing", CellSpacing, defaults.CellSpacing, MinBorderSize, MaxBorderSize);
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
    if (version > 1.72 && line.Number(L"OutputLanguage", language, 0, TextLanguageLast))
        OutputLanguage = language;
    else
        OutputLanguage = GetTextLanguage();
    if (version > 2.06)
        line.WholeHeld(L"ImageWidth", ImageWidth, defaults.ImageWidth, MinImageWidth, MaxImageWidth);
    return line.Finish(version > 2.16);
}
