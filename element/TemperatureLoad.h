// TemperatureLoad: temperature changes T_top and T_bottom (K) of an element's top and bottom fibres; the mean
// change Tm and the difference dT follow from them.
#pragma once

#include <string>

#include "element/Load.h"

class TemperatureLoad : public Load {
public:
    TemperatureLoad() = default;
    TemperatureLoad(const TemperatureLoad& other);
    TemperatureLoad& operator=(const TemperatureLoad& other);

    const std::wstring& GetName() const { return Name; }
    void SetName(const std::wstring& name) { Name = name; }
    void UpdateDerivedValues();
    // Height of the loaded element's section (m); 0 when the element or its section is not found.
    double GetSectionHeight() const;
    // The record after the element and load-case names.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    std::wstring Name;
    double Tm = 0.0;
    double dT = 0.0;
    double T_top = 0.0;
    double T_bottom = 0.0;
};
