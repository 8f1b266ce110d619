// ReportSettings: the value line of the [PROTOCOL] section of the document file. The line is always written
// whole; the reader takes only the values that the file's version holds, each under its own version test.
#include <algorithm>
#include <istream>
#include <ostream>

#include "core/ProgramPaths.h"
#include "core/LanguageText.h"
#include "core/TextStream.h"
#include "model/ReportSettings.h"

namespace {
constexpr int TextLanguageLast = TextLanguageCount - 1;

void WriteFlag(std::wostream& out, bool flag) {
    out << (flag ? 1 : 0) << L"  ";
}

bool ReadNumber(std::wistream& in, int& target) {
    int value = 0;
    if (!(in >> value))
        return false;
    target = value;
    return true;
}

// A size within the range of its edit on the report settings sheet; a value outside it is held at its
// nearer end.
void ReadSize(std::wistream& in, int& target, int low, int high) {
    int value = 0;
    if (ReadNumber(in, value))
        target = std::clamp(value, low, high);
}

// A cell alignment is 0 to 3; another value leaves the field as it is.
void ReadAlignment(std::wistream& in, int& target) {
    int value = 0;
    if (ReadNumber(in, value) && value >= 0 && value <= 3)
        target = value;
}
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

void ReportSettings::ReadSettings(std::wistream& in) {
    if (!Model)
        return;
    const double version = GetProgramPaths().GetFileVersion();
    if (version > 1.01)
        ReadFlag(in, Summary);
    for (bool* flag :
         {&System, &StaticLoads, &LCase,     &LCaseReac,   &LCaseMom,    &LCaseBdisp, &LCaseNdisp,
          &MinMax, &MinMaxReac,  &MinMaxMom, &MinMaxBdisp, &MinMaxNdisp, &MinMaxAs,   &MinMaxStress,
          &LComb,  &LCombReac,   &LCombMom,  &LCombBdisp,  &LCombNdisp,  &Reserved1,  &MDMmat})
        ReadFlag(in, *flag);
    if (version > 1.62)
        ReadFlag(in, CarOverMat);
    for (bool* flag : {&BeamMatrices, &SpecificPoints, &Reserved2})
        ReadFlag(in, *flag);
    if (version > 1.1)
        ReadFlag(in, BillOfMaterials);
    ReadSize(in, Precision, MinPrecision, MaxPrecision);
    for (int* value : {&H4, &H5, &Text, &Caption, &TableHeader})
        ReadSize(in, *value, MinTextSize, MaxTextSize);
    ReadAlignment(in, THPos);
    ReadSize(in, TableData, MinTextSize, MaxTextSize);
    ReadAlignment(in, TDPos);
    ReadSize(in, BorderSize, MinBorderSize, MaxBorderSize);
    ReadSize(in, CellSpacing, MinBorderSize, MaxBorderSize);
    // The GUI language of the writing program: read and dropped.
    if (version > 1.0) {
        int guiLanguage = 0;
        ReadNumber(in, guiLanguage);
    }
    if (version > 1.01)
        ReadFlag(in, PageBreak);
    if (version > 1.2)
        ReadFlag(in, Tree);
    if (version > 1.39)
        ReadFlag(in, Image);
    if (version > 1.51)
        ReadFlag(in, Sections);
    if (version > 1.74)
        ReadFlag(in, Debug);
    // A language that is no text language would make the report pick a text column that does not exist.
    int language = GetTextLanguage();
    if (version <= 1.72)
        OutputLanguage = language;
    else if (ReadNumber(in, language))
        OutputLanguage = language >= 0 && language <= TextLanguageLast ? language : GetTextLanguage();
    if (version > 2.06)
        ReadSize(in, ImageWidth, MinImageWidth, MaxImageWidth);
}
