// The result page's decisions.
#include "dialogs/structural/ResultChoice.h"

#include "model/FrameModel.h"

std::vector<std::wstring> ResultCaseEntries(const FrameModel& model, int kind) {
    std::vector<std::wstring> entries;
    for (int i = 0; i < model.GetLoadCaseCount(); ++i)
        entries.push_back(model.GetLoadCase(i)->GetName());
    if (kind == 0)
        return entries;
    for (int i = 0; i < model.GetLoadCombinationCount(); ++i)
        entries.push_back(model.GetLoadCombination(i)->GetName());
    if (kind == 2)
        return entries;
    entries.insert(entries.end(), {L"Min", L"Max"});
    if (kind == 1)
        entries.insert(entries.end(), {L"MinX", L"MinZ", L"MinYY", L"MaxX", L"MaxZ", L"MaxYY"});
    else
        entries.push_back(L"MinMax");
    return entries;
}

int ResetResultCaseIndex(int index, int kind, int loadCases, int combinations) {
    const int n = loadCases + combinations;
    const bool beyond =
        (kind == 0 && index >= loadCases) || (kind == 2 && index >= n) || (kind >= 3 && index > n + 2);
    return beyond || index < 0 ? 0 : index;
}

int DisplayKindOf(int kind, bool ratio) {
    if (kind >= 11 && kind <= 13)
        return ratio ? kind + 3 : kind;
    if (kind >= 14)
        return kind + 3;
    return kind;
}

StressButtonTexts StressButtonTextsFor(bool elasticElastic, bool ratio, const ReportSettings& texts) {
    if (!elasticElastic && ratio)
        return {L"Nx.Sd / Nx.Rd", L"Myy.Sd / Myy.Rd", L"Vz.Sd / Vpl.Rd"};
    const std::wstring sum = L"\u03C3 Nx + \u03C3 Myy (";
    StressButtonTexts t{sum + texts.GetText(102) + L")", sum + texts.GetText(101) + L")",
                        texts.GetText(299) + L" \u03C4 Vz"};
    if (ratio) {
        t.bottom = L"(" + t.bottom + L")/Rd";
        t.top = L"(" + t.top + L")/Rd";
        t.shear += L"/Rd";
    }
    return t;
}

ResultButtonsAvailable AvailableResultButtons(const FrameModel& model) {
    return {model.CountSteelSections() > 0 || model.CountTimberSections() > 0 ||
                model.CountGenericSections() > 0,
            model.CountConcreteSections() > 0};
}
