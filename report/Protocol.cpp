// Protocol: construction, default settings and the report texts.
#include "report/Protocol.h"

#include <istream>
#include <limits>

#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "model/FrameModel.h"

Protocol::Protocol() {
    SetDefaults();
}

Protocol::~Protocol() {
    DocumentText.clear();
    ReportTexts.clear();
}

void Protocol::SetDefaults() {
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

void Protocol::SetEnvelopes(bool on) {
    MinMax = on;
    if (!on)
        MinMaxReac = MinMaxMom = MinMaxBdisp = MinMaxNdisp = MinMaxAs = MinMaxStress = false;
}

void Protocol::SetLoadCaseResponses(bool on) {
    LCase = on;
    if (!on)
        LCaseReac = LCaseMom = LCaseBdisp = LCaseNdisp = false;
}

void Protocol::SetCombinationResponses(bool on) {
    LComb = on;
    if (!on)
        LCombReac = LCombMom = LCombBdisp = LCombNdisp = false;
}

bool Protocol::HasNavigationTree() const {
    if (Model) {
        const ProgramPaths& paths = GetProgramPaths();
        if (paths.IsBrowserWord() || paths.IsBrowserOpenOfficeWriter())
            return false;
    }
    return Tree;
}

int Protocol::CountNavigationEntries() const {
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

std::wstring Protocol::GetText(int n) const {
    return LookupText(ReportTexts, n);
}

void Protocol::LoadLanguageFile(std::wistream& in, int language) {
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
