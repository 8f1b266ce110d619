// DrawTLoad: one temperature load of a frame element written across the element at a quarter of its length:
// the top fibre's change above, the bottom fibre's below, in kelvin, factored under a load combination. It
// keeps the load's and the element's names and looks both up at every use; it draws no lines. Its edit
// writes the temperature page back; deleting it removes the load from its element. Never stored in the
// document file.
#pragma once

#include "drafting/DrawTxt.h"
#include "graphics/ElementLoadSymbol.h"

class TemperatureLoad;
class VexaBeam;

class DrawTLoad : public ElementLoadSymbol {
public:
    // Text style "Loads"; the creators set the names, the layer of the load case and attribute index 1.
    explicit DrawTLoad(DrawDocument* doc = nullptr);

    void SetLoadName(const std::wstring& name) { loadName = name; }
    TemperatureLoad* GetLoad() const;
    // A quarter of the element from its start node; (0, 0, 0) when a lookup fails.
    Pt GetPosition() const;

    double GetMaxX() override { return GetPosition().x; }
    double GetMaxY() override { return GetPosition().y; }
    double GetMinX() override { return GetPosition().x; }
    double GetMinY() override { return GetPosition().y; }
    Pt GetNearestKeyPoint(const Pt&) override { return GetPosition(); }
    void EditProperties(DrawView& view) override;
    // The position's distance; a symbol whose load is gone is never hit.
    double DistanceTo(const Pt& p) override;
    gfx::Rect GetInvalidateRect(DrawView& view) override;
    // The labels that the last drawing drew; empty before it.
    std::unique_ptr<gfx::Region> CreateSelectionRegion(DrawView& view, int mode) override;
    gfx::Rect GetSelectionRect(DrawView& view) override;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;

    const DrawTxt& GetTopLabel() const { return topLabel; }
    const DrawTxt& GetBottomLabel() const { return bottomLabel; }

    void RemoveFromModel() override;

private:
    DrawTxt topLabel;
    DrawTxt bottomLabel;
    bool drawn = false; // the labels hold the last drawing's texts
};
