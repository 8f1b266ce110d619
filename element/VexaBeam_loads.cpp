// VexaBeam: the element's own loads: default names, adding, finding and removing, and the corrections of load
// positions (fitting to the member length, snapping distributed-load ends onto each other).
#include <cmath>

#include "element/VexaBeam.h"
#include "core/DefaultNames.h"
#include "element/ElementModel.h"

namespace {
template <class T>
int IndexInLoadCase(const ObjectPtrVector<T>& loads, const std::wstring& name,
                    const std::wstring& loadCaseName) {
    int index = 0;
    for (const T* load : loads) {
        if (load->LoadCaseName != loadCaseName)
            continue;
        if (load->Name == name)
            return index;
        ++index;
    }
    return 0;
}

// Appends to an element's list; a refused load is destroyed and null returned.
template <class T> T* Append(ObjectPtrVector<T>& list, std::unique_ptr<T> load) {
    if (!list.Add(load.get()))
        return nullptr;
    return load.release();
}
} // namespace

std::wstring VexaBeam::NewDistributedLoadName() const {
    return FirstFreeName(L"DL", [this](const std::wstring& n) { return HasDistributedLoad(n); });
}

std::wstring VexaBeam::NewPointLoadName() const {
    return FirstFreeName(L"PL", [this](const std::wstring& n) { return HasPointLoad(n); });
}

std::wstring VexaBeam::NewImperfectionName() const {
    return FirstFreeName(L"IM", [this](const std::wstring& n) { return HasImperfection(n); });
}

std::wstring VexaBeam::NewTemperatureLoadName() const {
    return FirstFreeName(L"TL", [this](const std::wstring& n) { return HasTemperatureLoad(n); });
}

bool VexaBeam::HasLoads() const {
    return DistributedLoads.GetCount() > 0 || PointLoads.GetCount() > 0 || TemperatureLoads.GetCount() > 0 ||
           Imperfections.GetCount() > 0;
}

int VexaBeam::GetDistributedLoadIndex(const std::wstring& name, const std::wstring& loadCaseName) const {
    return IndexInLoadCase(DistributedLoads, name, loadCaseName);
}

int VexaBeam::GetPointLoadIndex(const std::wstring& name, const std::wstring& loadCaseName) const {
    return IndexInLoadCase(PointLoads, name, loadCaseName);
}

PointLoad* VexaBeam::AddPointLoad(std::unique_ptr<PointLoad> load) {
    if (!Model || !load)
        return nullptr;
    load->SetModel(Model);
    load->Name = NewPointLoadName();
    Model->SetResultsValid(false);
    return Append(PointLoads, std::move(load));
}

DistributedLoad* VexaBeam::AddDistributedLoad(std::unique_ptr<DistributedLoad> load) {
    if (!Model || !load)
        return nullptr;
    load->SetModel(Model);
    load->BeamName = Name;
    load->Name = NewDistributedLoadName();
    Model->SetResultsValid(false);
    return Append(DistributedLoads, std::move(load));
}

TemperatureLoad* VexaBeam::AddTemperatureLoad(std::unique_ptr<TemperatureLoad> load) {
    if (!Model || !load)
        return nullptr;
    load->SetModel(Model);
    load->BeamName = Name;
    load->Name = NewTemperatureLoadName();
    Model->SetResultsValid(false);
    return Append(TemperatureLoads, std::move(load));
}

Imperfection* VexaBeam::AddImperfection(std::unique_ptr<Imperfection> load) {
    if (!Model || !load)
        return nullptr;
    load->SetModel(Model);
    load->BeamName = Name;
    Model->SetResultsValid(false);
    return Append(Imperfections, std::move(load));
}

void VexaBeam::RemovePointLoad(const std::wstring& name) {
    PointLoads.RemoveByName(name, true);
}
void VexaBeam::RemoveDistributedLoad(const std::wstring& name) {
    DistributedLoads.RemoveByName(name, true);
}
void VexaBeam::RemoveImperfection(const std::wstring& name) {
    Imperfections.RemoveByName(name, true);
}
void VexaBeam::RemoveTemperatureLoad(const std::wstring& name) {
    TemperatureLoads.RemoveByName(name, true);
}

void VexaBeam::FitLoadsToLength() {
    for (DistributedLoad* load : DistributedLoads)
        load->ClampToBeam();
    for (PointLoad* load : PointLoads)
        load->ClampToBeam();
}

void VexaBeam::SnapLoadPositions() {
    if (!Model)
        return;
    const double snap = Model->GetSnapDistance();
    const int m = DistributedLoads.GetCount();
    for (int i = 0; i < m; ++i) {
        const DistributedLoad* loadI = DistributedLoads.GetAt(i);
        const double si = loadI->distleft;
        const double ei = loadI->distleft + loadI->distl;
        for (int j = i + 1; j < m; ++j) {
            DistributedLoad* loadJ = DistributedLoads.GetAt(j);
            const double sj = loadJ->distleft;
            const double ej = sj + loadJ->distl;
            if (std::fabs(si - sj) < snap)
                loadJ->distleft = si;
            if (std::fabs(ei - ej) < snap)
                loadJ->distl = ei - loadJ->distleft;
            if (std::fabs(si - ej) < snap)
                loadJ->distl = si - loadJ->distleft;
            if (std::fabs(ei - sj) < snap)
                loadJ->distleft = ei;
        }
    }
}
