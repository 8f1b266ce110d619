// The decisions of the result page "Structural Response": which cases its list offers for each result kind,
// when the chosen entry falls back to the first, which display kind a button stands for, how the three
// stress buttons read in each design mode and which buttons the model's sections leave usable. Result kinds
// are the page's radio indexes 0 to 17; display kinds are the document's 0 to 20.
#pragma once

#include <string>
#include <vector>

class FrameModel;
class ReportSettings;

inline constexpr int ResultKindCount = 18;

// The entries of the case list for a result kind: the load cases; for the deformed shape also the
// combinations; for reactions the combinations, "Min", "Max" and the six reaction envelopes; for every other
// kind the combinations, "Min", "Max" and "MinMax".
std::vector<std::wstring> ResultCaseEntries(const FrameModel& model, int kind);

// The case index after a change of kind: 0 when it lies beyond the kind's list (kind 0 beyond the load
// cases, kind 2 beyond cases and combinations, kinds 3 to 17 beyond "MinMax"), or when nothing was chosen;
// the reaction list is the longest and keeps every index.
int ResetResultCaseIndex(int index, int kind, int loadCases, int combinations);

// The display kind of a result kind: the three stress buttons show their ratios with the ratio flag, the
// four reinforcement buttons follow from 17 on.
int DisplayKindOf(int kind, bool ratio);

// The texts of the buttons 1241, 1244 and 1239.
struct StressButtonTexts {
    std::wstring bottom; // 1241 "σ Nx + σ Myy (Bot)"
    std::wstring top;    // 1244 "σ Nx + σ Myy (Top)"
    std::wstring shear;  // 1239 "Shear Stress τ Vz"
};
// Elastic verification (or no ratio) names the stresses, with "/Rd" for their ratios; the plastic ratios
// name the internal forces over the resistances. The words for bottom, top and shear stress are report
// texts 102, 101 and 299.
StressButtonTexts StressButtonTextsFor(bool elasticElastic, bool ratio, const ReportSettings& texts);

// Stresses exist for general, steel and timber sections, reinforcement for reinforced-concrete ones.
struct ResultButtonsAvailable {
    bool stresses = false;
    bool reinforcement = false;
};
ResultButtonsAvailable AvailableResultButtons(const FrameModel& model);
