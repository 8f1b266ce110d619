// DrawNodeLoad: one node load of the model drawn at its node: the forces and the moment as the arrows of
// DrawForce, the prescribed displacements (support settlements) as open arrows and an open moment symbol at
// the same place, each optionally labelled. It keeps the node's and the load's names and takes position and
// values from the model before every drawing; loads of one load case at one node stack above it. Its edit
// opens the node-load sheet; deleting it removes the load from its node. Never stored in the document file.
#pragma once

#include "graphics/LoadForceSymbol.h"

class NodeLoad;

class DrawNodeLoad : public LoadForceSymbol {
public:
    // Text style "Loads"; the creators set the names, the layer of the load case and attribute index 1.
    explicit DrawNodeLoad(DrawDocument* doc = nullptr);

    void SetNodeName(const std::wstring& name) { carrierName = name; }
    // The node of the model and its load; null when a lookup fails.
    Node* GetNode() const;
    NodeLoad* GetLoad() const;
    LoadCarrier GetCarrierKind() const override { return LoadCarrier::Node; }

    // Position, offset and values from the model: the k-th load of its case at the node (from 0) sits
    // k x 2 force sizes + force dist above it, the first one force dist (1.5 mm when that is 0); the gap is
    // metres on paper, times the print scale in the drawing. Nothing changes when a lookup fails.
    void UpdateFromModel() override;

    void EditProperties(DrawView& view) override;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;
    void RemoveFromModel() override;

    // The settlement symbols with open heads, in the pen given; the angle is always 0.
    void DrawSettlementZ(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                         gfx::Colour colour);
    void DrawSettlementX(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                         gfx::Colour colour);
    void DrawSettlementYY(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                          gfx::Colour colour);
    // "x=... mm", "z=... mm", "yy=... mrad" of the prescribed values, factored as the force labels are.
    void DrawSettlementLabels(DrawView& view, gfx::DeviceContext& dc);
    // The settlement labels of the last drawing, 0 x, 1 z, 2 yy.
    const DrawTxt& GetSettlementLabel(int i) const { return settlementLabels[static_cast<std::size_t>(i)]; }

private:
    // The node's position; (0, 0, 0) when node or load is missing.
    Pt Anchor() const override;
    bool HasLoad() const override { return GetLoad() != nullptr; }

    std::array<DrawTxt, 3> settlementLabels;
};
