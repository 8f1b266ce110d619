// The load-combination dialog's decisions.
#include "dialogs/structural/LoadCombinationRules.h"

#include "document/CDravDoc.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "dialogs/structural/LoadCaseRules.h"
#include "model/FrameModel.h"
#include "sections/Material.h"

#include <cmath>

// Both limits are themselves allowed. The size is tested without the sign, so -1.5 stays -1.5,
// while 0 and -150 both give 1.0.
double EntryFactor(double typed) {
    const double magnitude = std::fabs(typed);
    return magnitude < 0.01 || magnitude > 100.0 ? 1.0 : typed;
}

// Here the sign counts: a negative value is below 0.1 and gives 1.
double CombinationFactor(double typed) {
    return typed < 0.1 || typed > 3.0 ? 1.0 : typed;
}

std::unique_ptr<LoadCombination> MakeNewLoadCombination(FrameModel& model) {
    auto combination = std::make_unique<LoadCombination>(&model);
    combination->Name = model.MakeLoadCombinationName();
    combination->gammaM = 1.0;
    // Without a default material, or with one that is neither steel nor timber, gammaM stays 1.0;
    // kmod is set for timber alone and otherwise keeps its initial value.
    if (const Material* material = model.GetDefaultMaterial()) {
        if (material->Type == Material::TypeSteel) {
            combination->gammaM = Globals.Factors.gammaMs;
        } else if (material->Type == Material::TypeTimber) {
            combination->gammaM = Globals.Factors.gammaMt;
            combination->kmod = Globals.Factors.kmod_G;
        }
    }
    for (int i = 0; i < model.GetLoadCaseCount(); ++i) {
        const LoadCase* loadCase = model.GetLoadCase(i);
        if (loadCase->LoadType == LoadCase::Permanent)
            combination->Add(loadCase->Name, Globals.Factors.gammaG_sup);
    }
    return combination;
}

std::wstring FormatFactor(double value) {
    // Drops the first character of the formatted text, which must not be empty, as substr would
    // then throw.
    return FormatScreenNumber(value, 3).substr(1);
}

std::wstring CombinationEntryLine(const CDravDoc& doc, const std::wstring& loadCase, double factor) {
    const LoadCase* listed = doc.model.FindLoadCase(loadCase);
    // A name the model does not know leaves the type blank. For LC01 at 1.35 the line is "LC01 *
    // 1.350", three blanks and the type.
    const std::wstring type = listed ? LoadCaseTypeText(doc, listed->LoadType) : std::wstring();
    return loadCase + L" * " + FormatFactor(factor) + L"   " + type;
}

std::vector<int> ListedEntries(const LoadCombination& combination, const FrameModel& model) {
    std::vector<int> listed;
    // Entries left out here stay in the combination; they are only not shown.
    for (int i = 0; i < combination.GetCount(); ++i)
        if (model.FindLoadCase(*combination.LoadCaseNames.GetAt(i)))
            listed.push_back(i);
    return listed;
}
