// Imperfection: the initial sway Inclination (rad) and the initial bow Eccentricity (m, at mid-length) of an
// element for second-order analysis.
#pragma once

#include <string>

#include "element/Load.h"

class Imperfection : public Load {
public:
    explicit Imperfection(ElementModel* model = nullptr) { Model = model; }

    const std::wstring& GetName() const { return Name; }
    void SetName(const std::wstring& name) { Name = name; }
    // The record after the element and load-case names.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    std::wstring Name;
    double Inclination = 0.0;
    double Eccentricity = 0.0;
};
