// DrawImperfection: one imperfection of a frame element: the initial sway as a thin line from the start node
// to a point beside the end node, the initial bow as a curve bulging between the nodes, and the labels 1/n
// and L/n = mm. It keeps the element's and the imperfection's names and looks both up at every use; its
// values are never factored by a combination and it has no stacking. Its edit writes the imperfection page
// back; deleting it removes the imperfection from its element. Never stored in the document file.
#pragma once

#include "drafting/DrawTxt.h"
#include "graphics/ElementLoadSymbol.h"

#include <array>

class Imperfection;
class VexaBeam;

class DrawImperfection : public ElementLoadSymbol {
public:
    // The symbol unit: the sway offset at the end node, metres on paper.
    static constexpr double Unit = 0.005;

    // Text style "Loads"; the creators set the names, the layer of the load case and attribute index 1.
    explicit DrawImperfection(DrawDocument* doc = nullptr);

    void SetImperfectionName(const std::wstring& name) { loadName = name; }
    Imperfection* GetImperfection() const;
    // Sine and cosine of the direction from the start node to the end node; 0 for a zero length.
    double GetDirectionSin() const;
    double GetDirectionCos() const;

    // The start, end, sway and bow points (world), the sway and bow one unit and half a unit on paper beside
    // the element to the inclination's side; nothing changes when a lookup fails.
    void UpdateShape(DrawView& view, gfx::DeviceContext& dc);
    const Pt& GetShapePoint(int i) const { return shape[static_cast<std::size_t>(i)]; }

    double GetMaxX() override;
    double GetMaxY() override;
    double GetMinX() override;
    double GetMinY() override;
    Pt GetNearestKeyPoint(const Pt& p) override;
    void EditProperties(DrawView& view) override;
    // The nearest shape point's distance; a symbol whose imperfection is gone is never hit.
    double DistanceTo(const Pt& p) override;
    gfx::Rect GetInvalidateRect(DrawView& view) override;
    // The labels that the last drawing drew; empty before it.
    std::unique_ptr<gfx::Region> CreateSelectionRegion(DrawView& view, int mode) override;
    gfx::Rect GetSelectionRect(DrawView& view) override;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;

    void DrawSway(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);
    void DrawBow(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);
    void DrawLabels(gfx::DeviceContext& dc, DrawView& view);
    const DrawTxt& GetInclinationLabel() const { return inclinationLabel; }
    const DrawTxt& GetEccentricityLabel() const { return eccentricityLabel; }

    void RemoveFromModel() override;

private:
    // The element, its end nodes and the imperfection; false when any is missing.
    bool Lookup(VexaBeam*& beam, const Node*& start, const Node*& end, Imperfection*& imperfection) const;

    std::array<Pt, 4> shape{}; // start, end, sway, bow
    DrawTxt inclinationLabel;
    DrawTxt eccentricityLabel;
    bool inclinationDrawn = false;
    bool eccentricityDrawn = false;
};
