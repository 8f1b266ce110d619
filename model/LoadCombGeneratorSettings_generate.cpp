// LoadCombGeneratorSettings: the two generating operations of the default load combinations. A combination
// takes the permanent cases, the accidental case and the variable cases in this order, with the partial and
// combination factors of the design settings, and gammaM and kmod by the model's default material.
#include <set>

#include "core/Globals.h"
#include "model/FrameModel.h"
#include "model/LoadCombGeneratorSettings.h"

namespace {

struct Arguments {
    const std::vector<LoadCase*>& permanent;
    LoadCase* accidentalCase; // null when the combination has none
    bool reduce;
    bool favourable;
};

// gammaM and kmod by the type of the default material; timber's kmod follows the load duration of the cases.
void SetMaterialFactors(const FrameModel& model, LoadCombination& combination,
                        const std::vector<LoadCase*>& variable, bool withAccidental) {
    const Material* material = model.GetDefaultMaterial();
    const int type = material ? material->Type : Material::TypeOther;
    if (type == Material::TypeSteel) {
        combination.gammaM = Globals.Factors.gammaMs;
        combination.kmod = 1.0;
    } else if (type == Material::TypeTimber) {
        combination.gammaM = Globals.Factors.gammaMt;
        bool windOrSnow = false;
        for (const LoadCase* loadCase : variable)
            windOrSnow =
                windOrSnow || loadCase->LoadType == LoadCase::Wind || loadCase->LoadType == LoadCase::Snow;
        if (withAccidental)
            combination.kmod = 1.1;
        else if (variable.empty())
            combination.kmod = Globals.Factors.kmod_G;
        else
            combination.kmod = windOrSnow ? Globals.Factors.kmod_S : Globals.Factors.kmod_Q;
    } else {
        combination.gammaM = 1.0;
        combination.kmod = 1.0;
    }
}

std::unique_ptr<LoadCombination> MakeCombination(FrameModel& model, const Arguments& args,
                                                 const std::vector<LoadCase*>& variable) {
    const DesignFactorSettings& factors = Globals.Factors;
    const bool withAccidental = args.accidentalCase != nullptr;
    auto combination = std::make_unique<LoadCombination>(&model);
    combination->Name = model.MakeLoadCombinationName();
    const double permanentFactor =
        args.favourable || withAccidental ? factors.gammaG_inf : factors.gammaG_sup;
    for (const LoadCase* loadCase : args.permanent)
        combination->Add(loadCase->Name, permanentFactor);
    if (withAccidental)
        combination->Add(args.accidentalCase->Name, factors.A);
    const double variableFactor =
        (withAccidental ? factors.gammaG_inf : factors.Q) * (args.reduce ? factors.psi0 : 1.0);
    for (const LoadCase* loadCase : variable)
        combination->Add(loadCase->Name, variableFactor);
    SetMaterialFactors(model, *combination, variable, withAccidental);
    return combination;
}

// Adds the combination unless the model has an equal one. A combination without any load case is no load
// set at all and is not added either.
void AddUnlessEqual(FrameModel& model, std::unique_ptr<LoadCombination> combination) {
    if (combination->GetCount() > 0 && !model.HasEqualCombination(*combination))
        model.AddLoadCombination(std::move(combination));
}

bool IsFull(const FrameModel& model, const LoadCombGeneratorSettings& settings) {
    return model.GetLoadCombinationCount() >= settings.MaxCombinations;
}

// Depth first over the selections of two or more cases. A selection met a second time has had its own
// selections visited already (or the model became full meanwhile), so it is passed over at once: the
// combinations added are those of the plain recursion, without its factorial number of repeated visits.
void GenerateSelections(FrameModel& model, const LoadCombGeneratorSettings& settings, const Arguments& args,
                        const std::vector<LoadCase*>& variable, std::set<std::vector<LoadCase*>>& visited) {
    if (IsFull(model, settings) || variable.size() < 2 || !visited.insert(variable).second)
        return;
    AddUnlessEqual(model, MakeCombination(model, args, variable));
    const std::size_t n = variable.size();
    if (n < 3)
        return;
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<LoadCase*> fewer;
        fewer.reserve(n - 1);
        for (std::size_t i = 0; i < n; ++i)
            if (i != n - 1 - k)
                fewer.push_back(variable[i]);
        GenerateSelections(model, settings, args, fewer, visited);
    }
}

} // namespace

void LoadCombGeneratorSettings::GenerateSingle(const std::vector<LoadCase*>& permanent,
                                               const std::vector<LoadCase*>& variable,
                                               LoadCase* accidentalCase, bool reduce, bool favourable,
                                               bool accidental) {
    if (!Owner || IsFull(*Owner, *this) || !Owner->GetDefaultMaterial())
        return;
    const Arguments args{permanent, accidental ? accidentalCase : nullptr, reduce, favourable};
    // First without a leading variable case, then with each one.
    for (std::size_t lead = 0; lead <= variable.size(); ++lead) {
        if (IsFull(*Owner, *this))
            return;
        if (lead == 0 && favourable)
            continue;
        std::vector<LoadCase*> leading;
        if (lead > 0)
            leading.push_back(variable[lead - 1]);
        AddUnlessEqual(*Owner, MakeCombination(*Owner, args, leading));
    }
}

void LoadCombGeneratorSettings::Generate(const std::vector<LoadCase*>& permanent,
                                         const std::vector<LoadCase*>& variable, LoadCase* accidentalCase,
                                         bool reduce, bool favourable, bool accidental) {
    if (!Owner)
        return;
    const Arguments args{permanent, accidental ? accidentalCase : nullptr, reduce, favourable};
    std::set<std::vector<LoadCase*>> visited;
    GenerateSelections(*Owner, *this, args, variable, visited);
}
