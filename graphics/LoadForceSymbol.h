// LoadForceSymbol: the base of the load symbols drawn as force arrows (node loads and concentrated element
// loads): the names of the carrying node or element and of the load, looked up at every use, the text style
// "Loads", the extents at the load's place in the model and the refresh from the model before every use.
#pragma once

#include "graphics/DrawForce.h"

#include <string>

class LoadForceSymbol : public DrawForce {
public:
    void SetLoadName(const std::wstring& name) { loadName = name; }
    std::wstring GetOwnerName() const override { return carrierName; }
    std::wstring GetLoadName() const override { return loadName; }
    std::wstring GetCarrierName() const override { return carrierName; }

    // Position, offset, angle and values from the model; nothing changes when a lookup fails.
    virtual void UpdateFromModel() = 0;

    // The extents are the load's place in the model: the symbol stands off it by millimetres on paper, and
    // extents that followed the print scale would feed a page fitted to the drawing with its own result.
    double GetMaxX() override { return Anchor().x; }
    double GetMaxY() override { return Anchor().y; }
    double GetMinX() override { return Anchor().x; }
    double GetMinY() override { return Anchor().y; }

protected:
    explicit LoadForceSymbol(DrawDocument* doc);

    // The refresh from the model; false when the load is gone.
    bool Refresh() override;
    // The load's place in the model; (0, 0, 0) when a lookup fails.
    virtual Pt Anchor() const = 0;
    virtual bool HasLoad() const = 0;

    std::wstring carrierName;
    std::wstring loadName;
};
