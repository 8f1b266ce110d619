// CDravDoc: the program's own layers and text styles for the structural model and its results, and the result
// display that switches them on and off and writes the legend, and the development drawing.
//
// Every result case (load case, combination, the envelopes "Min" and "Max") owns a plain layer of its name
// and 21 result layers named prefix + case name. An envelope whose name a load case or combination also
// bears gets its layers under the name with "_" appended (until no case bears it), so that the user's case
// keeps its own layers; cases are told apart by their result index, never by their name.
#include "document/CDravDoc.h"

#include "core/Globals.h"
#include "graphics/ResultDisplayState.h"

#include <algorithm>
#include <array>

namespace {
// In the order in which the layers of one case are created.
constexpr std::array<const wchar_t*, 21> ResultPrefixes = {
    L"Shear",        L"TauS",       L"TauSRatio",     L"Axial",           L"SigmaN",
    L"Moment",       L"RCSteelTop", L"RCSteelBottom", L"RCShearSteel",    L"SigmaMTop",
    L"SigmaMBottom", L"SigmaNMTop", L"SigmaNMBottom", L"SigmaNMTopRatio", L"SigmaNMBottomRatio",
    L"SigmaNMS",     L"Disp",       L"xDisp",         L"GlobDisp",        L"LocPhi",
    L"Reaction"};

// The reaction envelopes that stand for "MinMax" and beyond when reactions are shown.
constexpr std::array<const wchar_t*, 6> ReactionEnvelopes = {L"MinX", L"MinZ", L"MinYY",
                                                             L"MaxX", L"MaxZ", L"MaxYY"};

// The first four characters of the program's result and development layers.
constexpr std::array<const wchar_t*, 13> ResultLayerStarts = {L"Mome", L"Shea", L"Axia", L"Disp", L"xDis",
                                                              L"LocP", L"Glob", L"Reac", L"Sigm", L"TauS",
                                                              L"RCSt", L"RCSh", L"Deve"};
constexpr std::array<const wchar_t*, 3> StructureLayerStarts = {L"Node", L"Supp", L"Beam"};

constexpr int Black = 0;
constexpr int Blue = 0xFF0000;     // red 0, green 0, blue 255 as a Windows RGB value
constexpr int DarkBlue = 0x800000; // blue 128
constexpr int DarkRed = 0x0000C0;  // red 192

bool StartsWithAny(const std::wstring& name, const wchar_t* const* first, const wchar_t* const* last) {
    return std::any_of(first, last, [&](const wchar_t* start) { return name.compare(0, 4, start) == 0; });
}

// The result-layer rule: names of at least four characters that begin with a result prefix or with "LC".
bool IsResultLayerName(const std::wstring& name) {
    return name.size() >= 4 && (StartsWithAny(name, ResultLayerStarts.begin(), ResultLayerStarts.end()) ||
                                name.compare(0, 2, L"LC") == 0);
}

bool IsApplicationName(const std::wstring& name) {
    return IsResultLayerName(name) || (name.size() >= 4 && StartsWithAny(name, StructureLayerStarts.begin(),
                                                                         StructureLayerStarts.end()));
}

Layer ProgramLayer(CDravDoc* doc, const std::wstring& name, int attribute, bool locked) {
    Layer layer(name, attribute, true);
    layer.document = doc;
    layer.locked = locked;
    layer.application = true;
    return layer;
}

TextStyle ProgramTextStyle(const std::wstring& name, int colour) {
    TextStyle style;
    style.name = name;
    style.colour = colour;
    style.application = true;
    return style;
}

// Moves the entries with the application flag behind the others, each group in its own order, and keeps the
// current entry.
template <class Table> void MoveApplicationEntriesLast(Table& table, int& current) {
    const auto* entry = table.GetAt(current);
    const std::wstring currentName = entry ? entry->name : std::wstring();
    std::stable_partition(table.begin(), table.end(), [](const auto& e) { return !e.application; });
    if (entry)
        current = std::max(0, table.IndexOfName(currentName));
}

std::wstring ForceUnit() {
    return Globals.kN ? L" [kN] - " : L" [N] - ";
}
} // namespace

void CDravDoc::CreateStandardLayers() {
    // The layers refer to the attribute records 2, 3 and 4; a table that already holds five keeps its own.
    auto addAttribute = [this](int colour, int thickness) {
        if (attributes.GetCount() < 5)
            attributes.Add(Attribute(colour, 0, 1.0, thickness));
    };
    // Each "Create layers" finds what an earlier one made: entries of an existing name stay as they are.
    auto addLayer = [this](const wchar_t* name, int attribute, bool locked) {
        if (!HasLayer(name))
            layers.Add(ProgramLayer(this, name, attribute, locked));
    };
    auto addStyle = [this](TextStyle style) {
        if (!HasTextStyle(style.name))
            textStyles.Add(std::move(style));
    };
    addAttribute(Black, 3);
    addLayer(L"Beams", 2, false);
    addStyle(ProgramTextStyle(L"Beams", -1));
    addAttribute(Black, 2);
    addLayer(L"Supports", 3, false);
    addStyle(ProgramTextStyle(L"Supports", -1));
    addLayer(L"Nodes", 3, false);
    addStyle(ProgramTextStyle(L"Nodes", -1));
    addAttribute(Blue, 2);
    addLayer(L"AutoDim", 3, false);
    for (const wchar_t* name : {L"ReactionMaxX", L"ReactionMaxZ", L"ReactionMaxYY", L"ReactionMinX",
                                L"ReactionMinZ", L"ReactionMinYY", L"Development"})
        addLayer(name, 4, true);
    for (const wchar_t* name : {L"Loads", L"Axial", L"Shear", L"Moment", L"Stress", L"RCSteel",
                                L"RCShearSteel", L"Disp", L"xDisp", L"LocPhi", L"GlobDisp", L"Reaction"})
        addStyle(ProgramTextStyle(name, DarkBlue));
    addStyle(ProgramTextStyle(L"Negative", DarkRed));
    TextStyle development = ProgramTextStyle(L"Development", Black);
    development.height = 0.0035;
    development.width = 0.0012;
    addStyle(development);
    TextStyle small = ProgramTextStyle(L"DevelopmentSmall", -1);
    small.height = 0.0025;
    small.width = 0.0008;
    addStyle(small);
}

void CDravDoc::CreateResultLayersFor(const std::wstring& caseName) {
    if (!HasLayer(caseName))
        layers.Add(ProgramLayer(this, caseName, 4, false));
    for (const wchar_t* prefix : ResultPrefixes) {
        const std::wstring name = prefix + caseName;
        if (!HasLayer(name))
            layers.Add(ProgramLayer(this, name, 4, true));
    }
    SetModifiedFlag(true);
}

void CDravDoc::CreateResultLayers() {
    for (int i = 0; i < model.GetLoadCaseCount(); ++i)
        CreateResultLayersFor(model.GetLoadCase(i)->Name);
    for (int i = 0; i < model.GetLoadCombinationCount(); ++i)
        CreateResultLayersFor(model.GetLoadCombination(i)->Name);
    CreateResultLayersFor(GetEnvelopeLayerCase(false));
    CreateResultLayersFor(GetEnvelopeLayerCase(true));
}

void CDravDoc::DeleteResultLayersFor(const std::wstring& caseName) {
    for (auto prefix = ResultPrefixes.rbegin(); prefix != ResultPrefixes.rend(); ++prefix)
        DeleteLayer(*prefix + caseName);
    SetModifiedFlag(true);
}

void CDravDoc::DeleteResultLayers() {
    for (int i = 0; i < model.GetLoadCaseCount(); ++i)
        DeleteResultLayersFor(model.GetLoadCase(i)->Name);
    for (int i = 0; i < model.GetLoadCombinationCount(); ++i)
        DeleteResultLayersFor(model.GetLoadCombination(i)->Name);
    // The envelopes under their own names and under the names they have while a case bears those.
    for (bool max : {false, true}) {
        DeleteResultLayersFor(max ? L"Max" : L"Min");
        const std::wstring envelope = GetEnvelopeLayerCase(max);
        if (envelope != (max ? L"Max" : L"Min"))
            DeleteResultLayersFor(envelope);
    }
}

void CDravDoc::HideResultLayers() {
    for (Layer& layer : layers)
        if (IsResultLayerName(layer.name))
            layer.visible = false;
    ResultDisplayState::ShowDisplacedShape = false;
}

void CDravDoc::MarkApplicationLayers() {
    for (Layer& layer : layers)
        if (IsApplicationName(layer.name))
            layer.application = true;
    for (TextStyle& style : textStyles)
        if (IsApplicationName(style.name))
            style.application = true;
    // The file keeps only the entries before the first program entry: user entries that stood behind a
    // marked one would be lost with the next save.
    MoveApplicationEntriesLast(layers, currentLayer);
    MoveApplicationEntriesLast(textStyles, currentTextStyle);
}

void CDravDoc::ShowStructureLayers(bool on) {
    for (const wchar_t* name : {L"Beams", L"Nodes", L"Supports", L"AutoDim"}) {
        if (on)
            ShowLayer(name);
        else
            HideLayer(name);
    }
}

void CDravDoc::ShowLayer(const std::wstring& name) {
    if (Layer* layer = layers.FindByName(name))
        layer->visible = true;
}

void CDravDoc::HideLayer(const std::wstring& name) {
    if (Layer* layer = layers.FindByName(name))
        layer->visible = false;
}

std::wstring CDravDoc::GetEnvelopeLayerCase(bool max) const {
    std::wstring name = max ? L"Max" : L"Min";
    while (model.HasLoadCase(name) || model.HasLoadCombination(name))
        name += L'_';
    return name;
}

std::wstring CDravDoc::GetResultLayerCase(int index) const {
    const int cases = model.GetLoadCaseCount();
    const int combinations = model.GetLoadCombinationCount();
    if (index == cases + combinations || index == cases + combinations + 1)
        return GetEnvelopeLayerCase(index == cases + combinations + 1);
    return model.GetResultName(index);
}

std::wstring CDravDoc::GetResultRowLayerCase(int row) const {
    const int cases = model.GetLoadCaseCount();
    if (row >= 0 && row < cases)
        return model.GetLoadCase(row)->Name;
    if (row == cases || row == cases + 1)
        return GetEnvelopeLayerCase(row == cases + 1);
    const LoadCombination* combination = model.GetLoadCombination(row - cases - 2);
    return combination ? combination->Name : std::wstring();
}

std::wstring CDravDoc::GetResultLegend(int kind) const {
    const bool kN = Globals.kN;
    const std::wstring bottom = GetGuiText(136);
    const std::wstring top = GetGuiText(137);
    const std::wstring rc = model.Report.GetText(140) + L" As " + model.DesignCodeLabel() + L" (";
    switch (kind) {
    case 1:
        return GetGuiText(134) + ForceUnit();
    case 2:
        return GetGuiText(135) + L" - ";
    case 3:
        return kN ? L"Nx [kN] - " : L"Nx [N] - ";
    case 4:
        return kN ? L"Vz [kN] - " : L"Vz [N] - ";
    case 5:
        return kN ? L"Myy [kNm] - " : L"Myy [Nm] - ";
    case 6:
        return L"dz [mm] - ";
    case 7:
        return L"dx [mm] - ";
    case 8:
        return L"\u03C3 Nx [N/mm2] - ";
    case 9:
        return L"\u03C3 Myy (" + bottom + L") [N/mm2] - ";
    case 10:
        return L"\u03C3 Myy (" + top + L") [N/mm2] - ";
    case 11:
        return L"\u03C3 Nx + \u03C3 Myy (" + bottom + L") [N/mm2] - ";
    case 12:
        return L"\u03C3 Nx + \u03C3 Myy (" + top + L") [N/mm2] - ";
    case 13:
        return L"\u03C4 Vz [N/mm2] - ";
    case 14:
        return Globals.EE ? L"(\u03C3 Nx + \u03C3 Myy (" + bottom + L")) / Rd [%] - "
                          : L"Nx.Sd / Npl.Rd [%] - ";
    case 15:
        return Globals.EE ? L"(\u03C3 Nx + \u03C3 Myy (" + top + L")) / Rd [%] - "
                          : L"Myy.Sd / Mpl.Rd [%] - ";
    case 16:
        return Globals.EE ? L"\u03C4 Vz / Rd [%] - " : L"Vz.Sd / Vpl.Rd [%] - ";
    case 17:
        return rc + top + L") [cm2] - ";
    case 18:
        return rc + bottom + L") [cm2] - ";
    case 19:
        return rc + bottom + L"+" + top + L") [cm2] - ";
    case 20:
        return model.Report.GetText(140) + L" asw " + model.DesignCodeLabel() + L" [cm2/m] - ";
    default:
        return GetGuiText(143) + ForceUnit();
    }
}

void CDravDoc::ShowResult(int index, int kind) {
    // The layer prefix of every result kind; kind 19 shows the top and the bottom reinforcement together.
    static constexpr std::array<const wchar_t*, 21> KindPrefixes = {L"",
                                                                    L"Reaction",
                                                                    L"GlobDisp",
                                                                    L"Axial",
                                                                    L"Shear",
                                                                    L"Moment",
                                                                    L"Disp",
                                                                    L"xDisp",
                                                                    L"SigmaN",
                                                                    L"SigmaMBottom",
                                                                    L"SigmaMTop",
                                                                    L"SigmaNMBottom",
                                                                    L"SigmaNMTop",
                                                                    L"TauS",
                                                                    L"SigmaNMBottomRatio",
                                                                    L"SigmaNMTopRatio",
                                                                    L"TauSRatio",
                                                                    L"RCSteelTop",
                                                                    L"RCSteelBottom",
                                                                    L"RCSteel",
                                                                    L"RCShearSteel"};
    // A kind the model stored outside the list shows the model.
    if (kind < 0 || kind >= static_cast<int>(KindPrefixes.size()))
        kind = 0;
    const int cases = model.GetLoadCaseCount();
    const int combinations = model.GetLoadCombinationCount();
    const int last = kind == 0 || kind == 2 ? cases + combinations - 1
                     : kind == 1            ? cases + combinations + 7
                                            : cases + combinations + 2;
    if (index < 0 || index > last)
        index = 0;

    const bool reactionEnvelope = kind == 1 && index >= cases + combinations + 2;
    const bool bothEnvelopes = kind != 1 && index == cases + combinations + 2;
    const std::wstring caseName =
        reactionEnvelope ? ReactionEnvelopes[static_cast<std::size_t>(index - cases - combinations - 2)]
                         : model.GetResultName(index);
    const std::wstring layerCase = reactionEnvelope ? caseName : GetResultLayerCase(index);

    ResultDisplayState::ShownResultIndex = index;
    ResultDisplayState::ShowDisplacedShape = kind == 2;
    if (kind == 0)
        ShowLayer(L"AutoDim");
    else
        HideLayer(L"AutoDim");
    if (kind <= 1) {
        // The loads of the case; a combination's loads are those of its load cases.
        ShowLayer(layerCase);
        if (index >= cases && index < cases + combinations)
            for (const std::wstring& name : model.GetLoadCombination(index - cases)->LoadCaseNames)
                ShowLayer(name);
    }
    auto showCase = [&](const std::wstring& prefix) {
        if (bothEnvelopes) {
            ShowLayer(prefix + GetEnvelopeLayerCase(false));
            ShowLayer(prefix + GetEnvelopeLayerCase(true));
        } else {
            ShowLayer(prefix + layerCase);
        }
    };
    if (kind == 19) {
        showCase(L"RCSteelTop");
        showCase(L"RCSteelBottom");
    } else {
        showCase(KindPrefixes[static_cast<std::size_t>(kind)]);
    }
    pageSettings.SetContentTitle(GetResultLegend(kind) + caseName);
}

void CDravDoc::ShowDevelopmentLayers() {
    ShowStructureLayers(false);
    if (const LoadCase* current = model.GetLoadCase(model.GetCurrentLoadCase()))
        HideLayer(current->Name);
    HideResultLayers();
    ShowLayer(L"Development");
    pageSettings.SetContentTitle(GetGuiText(201) + L" - " + developmentSettings.loadCase);
}

void CDravDoc::BuildDevelopment() {
    for (int i = GetObjectCount() - 1; i >= 0; --i)
        if (GetObject(i)->GetLayerName() == L"Development")
            DeleteObjectAt(i);
    for (std::unique_ptr<DrawObj>& object :
         ::BuildDevelopment(*this, model, developmentSettings.GetRequest()))
        AddObject(std::move(object));
}

void CDravDoc::ResetResultView() {
    if (!GetFirstView())
        return;
    const int selected = model.GetSelectedResult();
    model.SetResultKind(0);
    ShowStructureLayers(true);
    HideResultLayers();
    ShowResult(selected, 0);
    SetModifiedFlag(true);
    // The layers are those of the selected case; the legend names the first load case.
    const LoadCase* first = model.GetLoadCase(0);
    pageSettings.SetContentTitle(GetGuiText(143) + ForceUnit() + (first ? first->Name : std::wstring()));
    if (onResultViewReset)
        onResultViewReset();
    UpdateAllViews(nullptr);
}

void CDravDoc::CreateLoadCaseLayers() {
    for (int i = 0; i < model.GetLoadCaseCount(); ++i)
        CreateResultLayersFor(model.GetLoadCase(i)->Name);
}
