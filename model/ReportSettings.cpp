// ReportSettings: construction, default settings, the chapter switches and the report texts.
#include "model/ReportSettings.h"

#include <array>
#include <istream>
#include <limits>
#include <utility>

#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "model/FrameModel.h"

ReportSettings::ReportSettings() {
    SetDefaults();
}

ReportSettings::~ReportSettings() {
    DocumentText.clear();
    ReportTexts.clear();
}

void ReportSettings::SetDefaults() {
    Summary = System = StaticLoads = LCase = LCaseReac = LCaseMom = Tree = true;
    MinMax = MinMaxReac = MinMaxMom = MinMaxBdisp = MinMaxNdisp = MinMaxAs = MinMaxStress = false;
    LCaseBdisp = LCaseNdisp = false;
    LComb = LCombReac = LCombMom = LCombBdisp = LCombNdisp = false;
    Reserved1 = MDMmat = CarOverMat = BeamMatrices = Reserved2 = SpecificPoints = BillOfMaterials = false;
    PageBreak = Image = Sections = Debug = false;
    Precision = 2;
    TableHeader = TableData = Caption = H4 = H5 = Text = 8;
    BorderSize = CellSpacing = 1;
    THPos = TDPos = 3;
    ImageWidth = 500;
}

void ReportSettings::SetEnvelopes(bool on) {
    MinMax = on;
    if (!on)
        MinMaxReac = MinMaxMom = MinMaxBdisp = MinMaxNdisp = MinMaxAs = MinMaxStress = false;
}

void ReportSettings::SetLoadCaseResponses(bool on) {
    LCase = on;
    if (!on)
        LCaseReac = LCaseMom = LCaseBdisp = LCaseNdisp = false;
}

void ReportSettings::SetCombinationResponses(bool on) {
    LComb = on;
    if (!on)
        LCombReac = LCombMom = LCombBdisp = LCombNdisp = false;
}

bool ReportSettings::HasNavigationTree() const {
    if (Model) {
        const ProgramPaths& paths = GetProgramPaths();
        if (paths.IsBrowserWord() || paths.IsBrowserOpenOfficeWriter())
            return false;
    }
    return Tree;
}

int ReportSettings::CountNavigationEntries() const {
    if (!Model)
        return 0;
    int count = 0;
    for (const bool chapter : {System, StaticLoads, MinMax, MDMmat, BeamMatrices, BillOfMaterials})
        count += chapter;
    if (LCase)
        count += Model->GetLoadCaseCount();
    if (LComb)
        count += Model->GetLoadCombinationCount();
    return count;
}

void ReportSettings::ClearPages() {
    DocumentText.clear();
    FramesetText.clear();
    NavigationText.clear();
}

std::wstring ReportSettings::GetText(int n) const {
    return LookupText(ReportTexts, n);
}

namespace {
// Section series codes and the report text that names each series.
const std::array<std::pair<const wchar_t*, int>, 49> SeriesTexts = {{
    {L"SE", 251},      {L"TS", 252},     {L"CST", 253},    {L"CSR", 254},     {L"IPE", 255},
    {L"IPEa", 255},    {L"IPEo", 255},   {L"IPEv", 255},   {L"IPN", 256},     {L"HEA", 257},
    {L"HEB", 257},     {L"HEM", 257},    {L"HEAA", 257},   {L"HL", 257},      {L"HD", 258},
    {L"HP", 259},      {L"HP(Am)", 306}, {L"UPE", 260},    {L"UAP", 260},     {L"UPN", 261},
    {L"U", 262},       {L"T", 263},      {L"1/2IPE", 264}, {L"1/2IPEa", 264}, {L"1/2IPEo", 264},
    {L"1/2IPEv", 264}, {L"1/2HEA", 265}, {L"1/2HEB", 265}, {L"1/2HEM", 265},  {L"1/2HEAA", 265},
    {L"1/2HL", 265},   {L"[]", 266},     {L"[r]", 267},    {L"O", 268},       {L"UB", 271},
    {L"J", 272},       {L"UC", 273},     {L"UBP", 274},    {L"PFC", 275},     {L"CH", 276},
    {L"1/2UB", 277},   {L"BT", 278},     {L"W", 279},      {L"S", 280},       {L"C", 281},
    {L"MC", 282},      {L"H", 283},      {L"LST", 304},    {L"BT2", 305},
}};
} // namespace

std::wstring ReportSettings::GetSeriesName(const std::wstring& code, int mode) const {
    std::wstring name;
    for (const auto& [series, text] : SeriesTexts)
        if (code == series) {
            name = GetText(text);
            break;
        }
    if (mode == 0)
        name += L", " + GetText(269);
    else if (mode == 1)
        name += L", " + GetText(270);
    return name;
}

void ReportSettings::LoadLanguageFile(std::wistream& in, int language) {
    if (language < 0 || language >= TextLanguageCount)
        return;
    if (language == 0)
        ReportTexts.clear();
    std::size_t index = 0;
    for (;;) {
        std::wstring line = ReadLine(in);
        const bool overlong = in.fail() && !in.eof() && !in.bad();
        if (in.fail() && !overlong)
            break;
        if (overlong) {
            // The first units of an overlong line stand for it; reading goes on with the next line.
            in.clear();
            in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
        }
        if (language == 0) {
            ReportTexts.emplace_back();
            ReportTexts.back().SetText(line, 0);
        } else if (index < ReportTexts.size()) {
            ReportTexts[index].SetText(line, language);
        }
        ++index;
        if (in.eof())
            break;
    }
}
