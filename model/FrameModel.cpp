// FrameModel: construction, reset, clearing and the project texts.
#include "model/FrameModel.h"

#include <iomanip>

#include "core/ProgramPaths.h"
#include "core/Globals.h"

namespace {
constexpr const wchar_t* ProductName = L"Velmora";
constexpr const wchar_t* MakerName = L"Orvane Software";
} // namespace

FrameModel::FrameModel() {
    OwnerText = MakerName;
    HeaderText << std::fixed << std::setprecision(2) << ProductName << L" R"
               << GetProgramPaths().GetProgramVersion() << L"  " << GetRightsNotice() << L"\r\n";
    Beams.Reserve(256);
    Nodes.Reserve(256);
    LibraryMaterials.Reserve(64);
    LibrarySections.Reserve(2048);
    GeneratorSettings = std::make_unique<LoadCombGeneratorSettings>(this);
    GeneratorSettings->Init();
    Reset();
}

FrameModel::~FrameModel() {
    Clear();
    FreeIndex.reset();
    ConstrainedIndex.reset();
    GeneratorSettings.reset();
}

void FrameModel::Reset() {
    snap = 0.005;
    WriteBuffer.clear();
    XmlBuffer.clear();
    SetResultsValid(false);
    Report.Model = this;
    Report.ClearPages();
    AddLoadCase(std::make_unique<LoadCase>(this));
    FreeIndex.reset();
    ConstrainedIndex.reset();
    DofCount = 0;
    NumIt = 1;
    MaxDisp = 0.1;
    MaxRot = 0.1;
    CheckDiagonal = true;
    CalcWithShearDisp = false;
    AutoSelfWeight = false;
    HoldRotation = true;
    // The program-wide analysis and design settings start afresh; the force units and the concrete settings
    // stay (the document's set-up and the design defaults file set them).
    const ProgramSettings defaults;
    Globals.GraficsPlaces = defaults.GraficsPlaces;
    Globals.Eurocode = defaults.Eurocode;
    Globals.EE = defaults.EE;
    ResetDesignFactors();
    ElapsedSeconds = 0.0;
    CurrentLoadCase = 0;
    ResultKind = 0;
    SelectedResult = 0;
    Element.clear();
    Description.clear();
}

void FrameModel::Clear() {
    Beams.Clear(true);
    Nodes.Clear(true);
    LoadCases.Clear(true);
    LoadCombinations.Clear(true);
    Materials.Clear(true);
    LibraryMaterials.Clear(true);
    Sections.Clear(true);
    LibrarySections.Clear(true);
    WriteBuffer.clear();
    XmlBuffer.clear();
    ResultKind = 0;
    SelectedResult = 0;
    CurrentLoadCase = 0;
    SetResultsValid(false);
}

// "DEFAULT" or nothing stands for the document's file name without folder and extension. Both separators
// count, so that a path written on Windows gives the same name here.
std::wstring FrameModel::GetProjectElement() const {
    if (!Element.empty() && Element != L"DEFAULT")
        return Element;
    std::wstring path = GetProgramPaths().GetDocumentPath();
    if (path.empty())
        return Element;
    if (path.size() > 4)
        path.resize(path.size() - 4);
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring FrameModel::GetRightsNotice() const {
    return L"\u00A9 2001-2026 " + OwnerText;
}

int FrameModel::GetCurrentLoadCase() const {
    return CurrentLoadCase < GetLoadCaseCount() ? CurrentLoadCase : 0;
}

void FrameModel::SetCurrentLoadCase(int i) {
    if (i >= 0 && i < GetLoadCaseCount())
        CurrentLoadCase = i;
    SelectedResult = i;
}
