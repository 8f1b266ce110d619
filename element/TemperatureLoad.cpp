// TemperatureLoad: derived values and the section height.
#include "element/TemperatureLoad.h"

#include "element/ElementModel.h"
#include "sections/Section.h"
#include "element/VexaBeam.h"

TemperatureLoad::TemperatureLoad(const TemperatureLoad& other)
    : Load(other), Name(other.Name), Tm(other.Tm), dT(other.dT), T_top(other.T_top),
      T_bottom(other.T_bottom) {
    UpdateDerivedValues();
}

TemperatureLoad& TemperatureLoad::operator=(const TemperatureLoad& other) {
    Load::operator=(other);
    Name = other.Name;
    T_top = other.T_top;
    T_bottom = other.T_bottom;
    UpdateDerivedValues();
    return *this;
}

void TemperatureLoad::UpdateDerivedValues() {
    Tm = (T_top + T_bottom) / 2.0;
    dT = T_top - T_bottom;
}

double TemperatureLoad::GetSectionHeight() const {
    const VexaBeam* beam = GetBeam();
    const Section* section = beam ? beam->GetSection() : nullptr;
    return section ? section->h : 0.0;
}
