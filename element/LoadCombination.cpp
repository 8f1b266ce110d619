// LoadCombination: entries, factors and the formula text.
#include "element/LoadCombination.h"

#include "core/Format.h"
#include "element/ElementModel.h"
#include "element/LoadCase.h"

namespace {
// The value container has no removal by index; rebuilding keeps every other entry in order.
template <class T> void EraseEntry(ObjectVector<T>& vector, int i) {
    ObjectVector<T> kept;
    kept.Reserve(vector.GetCount());
    for (int j = 0; j < vector.GetCount(); ++j)
        if (j != i)
            kept.Add(*vector.GetAt(j));
    vector = std::move(kept);
}
} // namespace

LoadCombination::LoadCombination(ElementModel*) {}

bool LoadCombination::IsEqual(const LoadCombination& other) const {
    if (gammaM != other.gammaM || kmod != other.kmod)
        return false;
    if (LoadCaseNames.GetCount() != other.LoadCaseNames.GetCount() ||
        Factors.GetCount() != other.Factors.GetCount())
        return false;
    for (int i = 0; i < LoadCaseNames.GetCount(); ++i)
        if (*LoadCaseNames.GetAt(i) != *other.LoadCaseNames.GetAt(i))
            return false;
    for (int i = 0; i < Factors.GetCount(); ++i)
        if (*Factors.GetAt(i) != *other.Factors.GetAt(i))
            return false;
    return true;
}

int LoadCombination::IndexOf(const std::wstring& name) const {
    return LoadCaseNames.IndexOfName(name);
}

LoadCase* LoadCombination::FindLoadCase(const std::wstring& name) const {
    return Model ? Model->FindLoadCase(name) : nullptr;
}

double LoadCombination::GetFactor(const std::wstring& name) const {
    const double* factor = Factors.GetAt(IndexOf(name));
    return factor ? *factor : 0.0;
}

std::wstring LoadCombination::GetFormula() const {
    if (!CountsAgree())
        return {};
    std::wstring formula;
    for (int i = 0; i < LoadCaseNames.GetCount(); ++i) {
        if (i > 0)
            formula += L" + ";
        formula += *LoadCaseNames.GetAt(i) + L" * " + FormatNumber(*Factors.GetAt(i), 3);
    }
    return formula;
}

void LoadCombination::Add(const std::wstring& name, double factor) {
    if (IndexOf(name) != -1)
        return;
    LoadCaseNames.Add(name);
    Factors.Add(factor);
}

void LoadCombination::Remove(const std::wstring& name) {
    if (!CountsAgree())
        return;
    for (int i = LoadCaseNames.GetCount() - 1; i >= 0; --i)
        if (*LoadCaseNames.GetAt(i) == name)
            RemoveAt(IndexOf(name));
}

void LoadCombination::RemoveAt(int i) {
    if (!CountsAgree() || !LoadCaseNames.IsValidIndex(i))
        return;
    EraseEntry(LoadCaseNames, i);
    EraseEntry(Factors, i);
}

void LoadCombination::SetAt(int i, const std::wstring& name, double factor) {
    if (!CountsAgree() || !LoadCaseNames.IsValidIndex(i))
        return;
    *LoadCaseNames.GetAt(i) = name;
    *Factors.GetAt(i) = factor;
}
