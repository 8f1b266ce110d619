// DrawDistributed: one distributed (line) load of a frame element drawn beside the element as a load
// diagram: a trapezoid whose ordinates follow the start and end values, with arrowheads, interior ordinates
// and two value labels, across or along the element in its projection mode (0 element axes, 1 element
// global, 2 system global). It keeps the load's and the element's names and looks both up at every use;
// loads of one case on one element stand side by side. Its edit writes the distributed-load page back into
// the model; deleting it removes the load from its element. Never stored in the document file. Sizes are
// metres on paper; the model-side base line (extents, key points, hit test) stands where the last painting
// drew it, at the print scale. Split: DrawDistributed.cpp (lookups, geometry, edit), DrawDistributed_draw.cpp
// (painting).
#pragma once

#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "graphics/ElementLoadSymbol.h"

#include <span>

class DistributedLoad;
class VexaBeam;

class DrawDistributed : public ElementLoadSymbol {
public:
    // The symbol unit: the largest ordinate and the offset of a lone load, metres on paper.
    static constexpr double Unit = 0.005;

    // Text style "Loads", load name "DL", element name "B", stacking offset one unit.
    explicit DrawDistributed(DrawDocument* doc = nullptr);

    void SetLoadName(const std::wstring& name) { loadName = name; }
    DistributedLoad* GetLoad() const;
    // Metres on paper from the element to the base line, as the last drawing computed it.
    double GetStackingOffset() const { return stackingOffset; }

    double GetMaxX() override;
    double GetMaxY() override;
    double GetMinX() override;
    double GetMinY() override;
    Pt GetNearestKeyPoint(const Pt& p) override;
    void EditProperties(DrawView& view) override;
    // The distance from the base line while the point lies within the loaded length's circle, else from the
    // nearer end; a symbol whose load is gone is never hit.
    double DistanceTo(const Pt& p) override;
    gfx::Rect GetInvalidateRect(DrawView& view) override;
    // The outline of the last painted trapezoid with the two labels; null before a painting that drew them.
    std::unique_ptr<gfx::Region> CreateSelectionRegion(DrawView& view, int mode) override;
    gfx::Rect GetSelectionRect(DrawView& view) override;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;

    // The painters of values across (and of values along in mode 2) and of values along in mode 0.
    void DrawTransverse(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                        gfx::Colour colour);
    void DrawAxial(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);

    void RemoveFromModel() override;

    // The parts of the last painting.
    const DrawPolyLine& GetOutline() const { return outline; }
    const DrawTxt& GetStartLabel() const { return startLabel; }
    const DrawTxt& GetEndLabel() const { return endLabel; }

private:
    // Where a painter draws: origin, start and length along the base direction wb, ordinates normal to wo.
    struct Placement {
        Pt origin;
        double start, length, baseAngle, ordinateAngle;
    };
    // The points of one painting, device units.
    struct Shape;
    // The model-side base line: start and end points at the stacking offset; false when a lookup fails.
    bool BaseLine(Pt& S, Pt& E) const;
    // The element, its end nodes and the load; false when any is missing.
    bool Lookup(VexaBeam*& beam, const Node*& start, const Node*& end, DistributedLoad*& load) const;
    Shape Layout(DrawView& view, gfx::DeviceContext& dc, const Placement& place, double t, double u,
                 std::span<const double> stations);
    void DrawLabels(DrawView& view, gfx::DeviceContext& dc, const Shape& shape, double startValue,
                    double endValue, double degrees);

    double stackingOffset = Unit;
    // The stacking offset in the drawing (m): times the print scale of the last painting, so that the model
    // side meets the drawn symbol; reading the scale here could ask for the extents of a fitted page, which
    // ask this object again. Before the first painting the offset at 1:100.
    double baseOffset = Unit * 100;
    DrawTxt startLabel;
    DrawTxt endLabel;
    DrawPolyLine outline;
    bool painted = false; // outline and labels hold the last drawing's parts
};
