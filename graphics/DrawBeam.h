// DrawBeam: the drawing object of one frame element of the structural model. It keeps the element's name
// only and answers everything (extents, snaps, hit distance, rectangles, region, drawing, 3-D faces) from the
// element and the model positions of its two end nodes, looked up at every use; a missing element or node
// gives a neutral answer. Its transforms move the end nodes, its copy makes a new element with its nodes, its
// edit writes the element sheet back into the model. Never stored in the document file: the document
// rebuilds one per element after reading. Split by concern: DrawBeam.cpp (lookups, geometry, deletion),
// DrawBeam_edit.cpp (transforms, copy, edit sheet), DrawBeam_draw.cpp (symbols and labels),
// DrawBeam_render.cpp (3-D faces).
#pragma once

#include "drafting/DrawFace.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawObj.h"
#include "drafting/DrawTxt.h"
#include "graphics/StructuralObject.h"

#include <array>

class Node;
class VexaBeam;
struct ElementPage;

// Whether a material of the type code (0 other, 1 steel, 2 concrete, 3 timber) may carry a section of the
// type code (0 general, 2 to 9 steel, 10 to 19 timber, 20 to 29 concrete).
bool MaterialFitsSection(int materialType, int sectionType);

// Writes the values of the element page into the element: result points, the four offsets (0 without
// additional results), the releases (a checked box gives the factor 0) and the member options.
void WriteElementPage(const ElementPage& page, VexaBeam& beam);

class DrawBeam : public DrawObj, public StructuralObject {
public:
    // Text style "Beams"; the creators set the name, layer "Beams" and attribute index 1.
    explicit DrawBeam(DrawDocument* doc = nullptr);

    std::wstring GetName() const override { return name; }
    void SetName(const std::wstring& elementName) { name = elementName; }
    // The element of this name in the document's model, or null.
    VexaBeam* GetBeam() const;
    // (z of end - z of start) / L and (x of end - x of start) / L; 0 when a lookup fails or L is 0.
    double GetSine() const;
    double GetCosine() const;

    double GetMaxX() override;
    double GetMaxY() override;
    double GetMinX() override;
    double GetMinY() override;
    // The nearer end-node position; the end node unless the start node is strictly nearer.
    Pt GetNearestKeyPoint(const Pt& p) override;
    void EditProperties(DrawView& view) override;
    std::unique_ptr<DrawObj> Clone(Pt offset) override;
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
    bool AddToRenderList() override;
    void SetDepthKey(Pt) override {}
    // The nearer end-node position, the start node at equal distances: an element offers no point along it.
    Pt SnapNode(const Pt& cursor) override;
    Pt SnapEndpoint(const Pt& cursor) override { return SnapNode(cursor); }
    Pt SnapNearest(const Pt& cursor) override { return SnapNode(cursor); }
    void Read(std::wistream&) override {}
    void Write(std::wostream&) override {}

    void DrawLabel(DrawView& view, gfx::DeviceContext& dc);
    void DrawDeflectedShape(DrawView& view, gfx::DeviceContext& dc);
    void DrawFoundationSpring(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                              gfx::Colour colour, const Pt& world);

    // Deleting the object takes the node and support objects of end nodes that carry no other element and
    // the symbols of the element's loads; the model side removes the element.
    void CollectCompanions(const std::vector<DrawObj*>& drawing,
                           std::vector<DrawObj*>& victims) const override;
    void RemoveFromModel() override;
    std::vector<const Node*> GetTransformedNodes() const override;

    // The label as the last drawing placed it, the faces and the axis line of the last render pass.
    const DrawTxt& GetLabel() const { return label; }
    const DrawFace& GetFace(int i) const { return faces[static_cast<std::size_t>(i)]; }
    const DrawLine& GetAxisLine() const { return axisLine; }

private:
    // The element and its end nodes; false when any is missing.
    bool Lookup(VexaBeam*& beam, Node*& start, Node*& end) const;
    // The transforms share the moved-mark protocol of the end nodes.
    void TransformEnds(const std::function<void(Pt&)>& op, bool clampLoads);
    // The release symbols of one end: P the node's device point, K the line's end, d the device direction
    // along the element away from this end, n the normal.
    void DrawEndSymbols(gfx::DeviceContext& dc, bool start, gfx::Point P, gfx::Point K, double dx, double dy,
                        double nx, double ny);

    std::wstring name;
    DrawTxt label;
    std::array<DrawFace, 4> endFaces; // kept with the object; not listed
    std::array<DrawFace, 18> faces;   // the faces of the section swept along the element
    std::array<Pt, 25> outline;       // the section rings at the start (0 to 11) and the end (12 to 23)
    DrawLine axisLine;                // listed with the faces; the render list only borrows it
};
