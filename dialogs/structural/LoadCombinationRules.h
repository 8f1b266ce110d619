// The decisions of the load-combination dialog as plain functions: the entry factor and the gammaM and kmod
// rules, a new combination with the defaults of the model's material, the text of an entry line and which
// entries the dialog lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CDravDoc;
class FrameModel;
class LoadCombination;

// An entry factor as stored: a magnitude below 0.01 or above 100 gives 1.0, anything else (negative values
// too) stays as typed.
double EntryFactor(double typed);
// gammaM and kmod as stored: a value below 0.1 or above 3.0 gives 1.
double CombinationFactor(double typed);

// "&New": a combination of the model's first free name with gammaM 1.0 and kmod 1.0, under a steel default
// material gammaM = gammaMs, under a timber one gammaM = gammaMt and kmod = kmod_G; every permanent load
// case, in model order, at the factor gammaG_sup. Not yet added to the model.
std::unique_ptr<LoadCombination> MakeNewLoadCombination(FrameModel& model);

// "%.3f" under the C locale's separator.
std::wstring FormatFactor(double value);
// An entry line: the load case's name, " * ", the factor with three decimals, three blanks, the type text of
// the load case's type.
std::wstring CombinationEntryLine(const CDravDoc& doc, const std::wstring& loadCase, double factor);

// The positions in the combination of the entries the dialog lists, in list order: those whose load case the
// model has. Line i of the list is the entry at position i of this.
std::vector<int> ListedEntries(const LoadCombination& combination, const FrameModel& model);
