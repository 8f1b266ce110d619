// PointLoad: a concentrated force and moment at distance dist (m) from the start node, with prescribed
// relative translations x, z (m) and rotation yy (rad) at that place. local: X and Z are in element axes,
// else global.
#pragma once

#include <string>

#include "element/Force.h"
#include "element/Load.h"

class PointLoad : public Force, public Load {
public:
    const std::wstring& GetName() const { return Name; }
    void SetName(const std::wstring& name) { Name = name; }
    bool IsLocal() const { return local; }
    void SetLocal(bool elementAxes) { local = elementAxes; }
    // Components in element axes and in global axes; 0 when the element is not found.
    double GetLocalX() const;
    double GetLocalZ() const;
    double GetGlobalX() const;
    double GetGlobalZ() const;
    // Keeps the load at least twice the snap distance from both ends.
    void ClampToBeam();
    // The record after the element and load-case names.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    std::wstring Name;
    double dist = 0.0;
    double x = 0.0;
    double z = 0.0;
    double yy = 0.0;
    bool local = true;
};
