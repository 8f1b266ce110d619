// LoadCombination: a named list of load cases with a factor each, solved as one full load set with its own
// material partial factor gammaM and modification factor kmod. LoadCaseNames and Factors are parallel.
#pragma once

#include <string>
#include <iosfwd>

#include "core/ObjectVector.h"

class ElementModel;
class LoadCase;

class LoadCombination {
public:
    explicit LoadCombination(ElementModel* model = nullptr);

    void SetModel(ElementModel* model) { Model = model; }
    const std::wstring& GetName() const { return Name; }
    std::wstring GetComment() const { return Comments; }
    // Same factors and the same entries in the same order; name, comment and limit state are not compared.
    bool IsEqual(const LoadCombination& other) const;
    int IndexOf(const std::wstring& name) const;
    LoadCase* FindLoadCase(const std::wstring& name) const;
    // The factor of the first entry of that name; 0 when absent.
    double GetFactor(const std::wstring& name) const;
    // "LC01 *  1.350 + LC02 *  1.500"; empty when the vectors disagree.
    std::wstring GetFormula() const;
    // Appends (name, factor) unless the name is already listed.
    void Add(const std::wstring& name, double factor);
    void Remove(const std::wstring& name);
    void RemoveAt(int i);
    void SetAt(int i, const std::wstring& name, double factor);
    // The name the combination page uses for SetAt.
    void SetFactorAt(int i, const std::wstring& name, double factor) { SetAt(i, name, factor); }
    int GetCount() const { return LoadCaseNames.GetCount(); }
    // The two-line [LOADCOMBINATIONS] record.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    ElementModel* Model = nullptr;
    std::wstring Name;
    std::wstring Comments;
    int LimitState = 0;
    double gammaM = 1.0;
    double kmod = 1.0;
    ObjectVector<std::wstring> LoadCaseNames;
    ObjectVector<double> Factors;

private:
    bool CountsAgree() const { return LoadCaseNames.GetCount() == Factors.GetCount(); }
};
