// DrawNode: the drawing object of one node of the structural model: a dot at the node's model position with
// grips when selected and, with node names on, a label with the node's name. It keeps the node's name only
// and looks the node up at every use. The document's object search takes it before other objects. Its
// transforms move the node, its edit sets the node's coordinates; deleting it takes the node's load symbols
// and removes the node. Never stored in the document file.
#pragma once

#include "drafting/DrawObj.h"
#include "drafting/DrawTxt.h"
#include "graphics/StructuralObject.h"

class DrawNode : public DrawObj, public StructuralObject {
public:
    // Text style "Nodes"; the creators set the name, layer "Nodes" and attribute index 1.
    explicit DrawNode(DrawDocument* doc = nullptr);

    std::wstring GetName() const override { return name; }
    void SetName(const std::wstring& nodeName) { name = nodeName; }
    // The node of this name in the document's model, or null.
    Node* GetNode() const;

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
    // The node's position when nearer to the cursor than the snap tolerance, else the cursor.
    Pt SnapNode(const Pt& cursor) override;
    Pt SnapEndpoint(const Pt& cursor) override { return SnapNode(cursor); }
    Pt SnapNearest(const Pt& cursor) override { return SnapNode(cursor); }
    void Read(std::wistream&) override {}
    void Write(std::wostream&) override {}

    // The name label: " name " ending at the node, 1 mm on paper above it.
    void DrawLabel(DrawView& view, gfx::DeviceContext& dc);
    const DrawTxt& GetLabel() const { return label; }

    // Deleting the object takes the symbols of the node's loads; the model side removes the node.
    void CollectCompanions(const std::vector<DrawObj*>& drawing,
                           std::vector<DrawObj*>& victims) const override;
    void RemoveFromModel() override;
    std::vector<const Node*> GetTransformedNodes() const override;

private:
    std::wstring name;
    DrawTxt label;
};
