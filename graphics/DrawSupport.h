// DrawSupport: the drawing object of the support of one node: a symbol hung on the node telling for each of
// the node's three degrees of freedom whether it is rigid, elastic or free, turned by the support's angle. It
// keeps the node's name only and looks node and support up at every use. Editing it edits the support,
// moving it moves the node, deleting it removes the support from the model. Never stored in the document
// file. Split: DrawSupport.cpp (lookups, geometry, edits), DrawSupport_draw.cpp (the symbols).
#pragma once

#include "drafting/DrawLine.h"
#include "drafting/DrawObj.h"
#include "drafting/DrawRect.h"
#include "graphics/StructuralObject.h"

class Node;
class DrawDocument;
class Support;

// A node as the support dialog lists it: "name   x = 0.00   z = 0.00" (undisplaced position, m).
std::wstring SupportNodeEntry(const Node& node);
// The notice that a node has a support already: GUI text 104, the node's name and position, GUI text 105.
std::wstring SupportPresentText(DrawDocument& doc, const Node& node);

class DrawSupport : public DrawObj, public StructuralObject {
public:
    // Text style "Supports"; the creators set the node name and the layer "Supports".
    explicit DrawSupport(DrawDocument* doc = nullptr);

    // The supported node's name.
    std::wstring GetName() const override { return name; }
    void SetName(const std::wstring& nodeName) { name = nodeName; }
    Node* GetNode() const;
    // The node's support; null when node or support is missing.
    Support* GetSupport() const;
    // The support's angle in radians; 0 without support.
    double GetAngle() const;

    double GetMaxX() override;
    double GetMaxY() override;
    double GetMinX() override;
    double GetMinY() override;
    Pt GetNearestKeyPoint(const Pt& p) override;
    void EditProperties(DrawView& view) override;
    void Move(Pt offset) override;
    void Rotate(Pt centre, double angle) override;
    void Mirror(Pt a, Pt b) override;
    void Scale(Pt centre, double factor) override;
    double DistanceTo(const Pt& p) override;
    gfx::Rect GetInvalidateRect(DrawView& view) override;
    std::unique_ptr<gfx::Region> CreateSelectionRegion(DrawView& view, int mode) override;
    gfx::Rect GetSelectionRect(DrawView& view) override;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;
    bool IsRenderable() override { return true; }
    // Lists the object itself: its plain symbol is drawn over the shaded faces.
    bool AddToRenderList() override;
    void Read(std::wistream&) override {}
    void Write(std::wostream&) override {}

    // The symbol painters: each looks the node up itself and draws nothing without it.
    void DrawClampedSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style, gfx::Colour colour);
    void DrawPinnedSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style, gfx::Colour colour);
    void DrawRollerZSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style, gfx::Colour colour);
    void DrawRollerXSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style, gfx::Colour colour);
    void DrawSpringZSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style, gfx::Colour colour);
    void DrawSpringXSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style, gfx::Colour colour);
    void DrawRotationSymbol(DrawView& view, gfx::DeviceContext& dc, int width, int style, gfx::Colour colour);

    // The model side of a deletion: the node loses its support.
    void RemoveFromModel() override;
    std::vector<const Node*> GetTransformedNodes() const override;

    // The hit square and the base line of the last symbol, as the last drawing left them.
    const DrawRect& GetHitSquare() const { return hitSquare; }
    const DrawLine& GetSymbolLine() const { return symbolLine; }

private:
    enum class Shape { Clamped, Pinned, Roller, Spring, Rotation };
    // One symbol of the table at angle phi (radians), hung on the node.
    void PaintSymbol(DrawView& view, gfx::DeviceContext& dc, Shape shape, double phi, int width, int style,
                     gfx::Colour colour);

    std::wstring name;
    DrawRect hitSquare;
    DrawLine symbolLine;
    bool drawn = false; // square and line hold a drawing's values
};
