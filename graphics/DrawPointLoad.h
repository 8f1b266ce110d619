// DrawPointLoad: one concentrated load on a frame element drawn at its place along the element: the forces
// and the moment as the arrows of DrawForce, turned with the element when the load is given in element axes,
// and the imposed relative displacements there (jumps dx, dz, dyy) as small jump symbols with optional
// labels. It keeps the element's and the load's names and takes position, angle and values from the model
// before every drawing. Its edit opens the concentrated-load sheet; deleting it removes the load from its
// element. Never stored in the document file.
#pragma once

#include "graphics/LoadForceSymbol.h"

class PointLoad;
class VexaBeam;

class DrawPointLoad : public LoadForceSymbol {
public:
    // Text style "Loads"; the creators set the names, the layer of the load case, the element's angle and
    // attribute index 1.
    explicit DrawPointLoad(DrawDocument* doc = nullptr);

    void SetBeamName(const std::wstring& name) { carrierName = name; }
    VexaBeam* GetBeam() const;
    PointLoad* GetLoad() const;
    LoadCarrier GetCarrierKind() const override { return LoadCarrier::Element; }

    // Position, offset, angle and values from the model: the place on the element axis moved by the offset
    // (metres on paper, times the print scale) to the element's left; loads of one case stack only with
    // "distr offset". A load in element axes turns with the element, one in global axes stands upright.
    void UpdateFromModel() override;

    void EditProperties(DrawView& view) override;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;
    void RemoveFromModel() override;

    // The jump symbols (in the symbol's frame, plain lines in the pen given) with their labels.
    void DrawJumps(DrawView& view, gfx::DeviceContext& dc);
    void DrawJumpX(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);
    void DrawJumpZ(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);
    void DrawJumpYY(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);
    // "dx=... ", "dz=... ", "dyy=... " in metres and radians, factored as the force labels are.
    void DrawJumpLabels(DrawView& view, gfx::DeviceContext& dc);
    // The jump labels of the last drawing, 0 dx, 1 dz, 2 dyy.
    const DrawTxt& GetJumpLabel(int i) const { return jumpLabels[static_cast<std::size_t>(i)]; }

private:
    // The load's place on the element axis; (0, 0, 0) when element, start node or load is missing.
    Pt Anchor() const override;
    bool HasLoad() const override { return GetLoad() != nullptr; }
    // The load and the frame of its jumps; false when the load or the element is missing.
    bool JumpFrame(DrawView& view, gfx::DeviceContext& dc, const PointLoad*& load, Frame& frame);

    std::array<DrawTxt, 3> jumpLabels;
};
