// DrawObj: the root of everything the drawing shows. It holds what every object shares (document, selection,
// attribute index, layer, text-style and dimension-style names, render depth), resolves those references
// through the document at each use, and defines the virtual operations through which the view, the document,
// the edit commands and the file code treat every object alike; each base operation is a harmless default.
// Lengths are drawing metres, angles of operations radians; rectangles are in the view's logical device
// units, regions in client pixels.
#pragma once

#include "core/Pt.h"
#include "drafting/EditSheet.h"
#include "platform/gfx/GfxTypes.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/Region.h"

#include <iosfwd>
#include <memory>
#include <string>

class Attribute;
class DimensionStyle;
class DrawDocument;
class DrawView;
class Layer;
class TextStyle;
namespace gfx {
class DeviceContext;
}

class DrawObj {
public:
    DrawObj() = default;
    explicit DrawObj(DrawDocument* doc) : document(doc) {}
    // Copies document, selection, attribute index and the three names; not the depth key.
    DrawObj(const DrawObj& other);
    DrawObj& operator=(const DrawObj& other);
    virtual ~DrawObj() = default;

    // The same fields as the copy: document, selection, the three names and the attribute index.
    void CopyAttributes(const DrawObj& other);

    const std::wstring& GetLayerName() const { return layerName; }
    void SetLayerName(const std::wstring& name) { layerName = name; }
    void SetAttributeIndex(int index) { attributeIndex = index; }
    void SetTextStyleName(const std::wstring& name) { textStyleName = name; }
    std::wstring GetTextStyleName() const { return textStyleName; }
    void SetDimensionStyleName(const std::wstring& name) { dimensionStyleName = name; }
    std::wstring GetDimensionStyleName() const { return dimensionStyleName; }
    DrawDocument* GetDocument() const { return document; }
    void SetDocument(DrawDocument* doc) { document = doc; }

    // Lookups through the document; null without one.
    DrawView* GetView() const;
    // The layer named by layerName, else the first layer; layerName then takes that layer's name.
    Layer* GetLayer();
    // The style with the object's style name, else the first style; the name is kept.
    TextStyle* GetTextStyle() const;
    DimensionStyle* GetDimensionStyle() const;
    // The object's own attribute record (attribute 0 for an index out of range), null without one.
    Attribute* GetAttribute() const;
    // Thickness class of the object's attribute, possibly -1 (by layer); 0 without document or attribute.
    int GetThickness() const;
    // The view's select distance in drawing units; 0 without document or view.
    double GetSnapTolerance() const;
    double GetDepthKey() const { return depthKey; }
    // Tells that a structural node already lies at the world point p, which an edit would move a node onto:
    // "%s x = %.2f, z = %.2f %s" of GUI text 93, p.x, p.y and GUI text 94, shown with OK.
    void ReportNodeCollision(const Pt& p) const;

    // Extents in drawing units.
    virtual double GetMaxX() { return 0.0; }
    virtual double GetMaxY() { return 0.0; }
    virtual double GetMinX() { return 0.0; }
    virtual double GetMinY() { return 0.0; }
    virtual Pt GetNearestKeyPoint(const Pt& p);
    virtual void EditProperties(DrawView& view);

    // Edit operations change the object in place or return a new object that the caller owns and adds.
    virtual std::unique_ptr<DrawObj> Clone(Pt offset);
    virtual void Move(Pt offset);
    // Turns by minus the angle (radians) about the centre, as Pt::Rotate does.
    virtual void Rotate(Pt centre, double angle);
    virtual void Mirror(Pt a, Pt b);
    virtual void Reflect(Pt centre);
    virtual void Scale(Pt centre, double factor);
    virtual std::unique_ptr<DrawObj> Offset(double distance, const Pt& side);
    virtual std::unique_ptr<DrawObj> Break(const Pt& a, const Pt& b);
    virtual bool Trim(DrawObj* boundary, Pt pick);
    virtual bool Extend(DrawObj* target);
    // Chamfer, Fillet and Explode add the objects they make to the object's document themselves.
    virtual bool Explode();
    virtual bool Chamfer(DrawObj* other, double firstDistance, double secondDistance);
    virtual bool Fillet(DrawObj* other, double radius);
    virtual double DistanceTo(const Pt& p);

    virtual gfx::Rect GetInvalidateRect(DrawView& view);
    // Where a click selects the object, in client pixels; null or empty when it cannot be hit.
    virtual std::unique_ptr<gfx::Region> CreateSelectionRegion(DrawView& view, int mode);
    virtual gfx::Rect GetSelectionRect(DrawView& view);
    virtual void Draw(DrawView& view, gfx::DeviceContext& dc);

    virtual bool IsRenderable() { return false; }
    virtual bool AddToRenderList() { return false; }
    virtual void SetDepthKey(Pt eye);

    // Object snaps: a point of the object, or the cursor itself when there is none.
    virtual Pt SnapEndpoint(const Pt& cursor);
    virtual Pt SnapMidpoint(const Pt& cursor);
    virtual Pt SnapCenter(const Pt& cursor);
    virtual Pt SnapNode(const Pt& cursor);
    virtual Pt SnapQuadrant(const Pt& cursor);
    virtual Pt SnapIntersection(const Pt& cursor, DrawObj* other);
    virtual Pt SnapInsertionPoint(const Pt& cursor);
    virtual Pt SnapPerpendicular(const Pt& cursor, const Pt& reference);
    virtual Pt SnapTangent(const Pt& cursor, const Pt& reference);
    virtual Pt SnapNearest(const Pt& cursor);

    // The base part of every record: layer name (an index in files of version 1.01 and older) and attribute
    // index. Nothing without a document.
    virtual void Read(std::wistream& in);
    virtual void Write(std::wostream& out);
    // Whether every real of the record that Write gives reads back from the document file, whose readers
    // refuse one beyond the bound of its records.
    bool RecordKept();

    bool selected = false;
    int attributeIndex = 0;

protected:
    // The node snap shared by most classes: the nearest key point when strictly nearer than the tolerance.
    Pt NodeSnap(const Pt& cursor);
    // candidate unless it lies farther from the cursor than the tolerance (an equal distance is accepted).
    Pt SnapWithin(const Pt& candidate, const Pt& cursor) const;
    // The thickness class of the attribute, the layer's for -1; 0 without a layer.
    int GetEffectiveThickness();
    // The pen of a line-like object: a plain pen when printing PS-compatible, else a geometric user-style pen
    // with the line type's dash pattern; colour from the view unless given.
    gfx::Pen MakeLinePen(DrawView& view, gfx::DeviceContext& dc, const gfx::Colour* colour = nullptr);
    // Grips are drawn for selected objects and in the view's Snap to Grips mode.
    bool WantsGrips(DrawView& view) const;
    // The common properties page from the object's attribute and layer, and back on OK.
    PropertiesPage MakePropertiesPage() const;
    void ApplyPropertiesPage(const PropertiesPage& page);
    // After an OK: modified, the view's pick flag cleared, deselected, the new area redrawn.
    void FinishEdit(DrawView& view);

    DrawDocument* document = nullptr; // not owned
    std::wstring layerName;
    std::wstring textStyleName;
    std::wstring dimensionStyleName;
    double depthKey = 0.0;
};

// Render-list order: true when a lies farther from the eye than b.
bool DrawObjDepthGreater(const DrawObj* a, const DrawObj* b);

// Tells that a node of the structural model already lies at p (x and the model's z): "%s x = %.2f, z = %.2f
// %s" with GUI texts 93 and 94 of the document (empty without one).
void ShowNodeCollision(DrawDocument* document, const Pt& p);

// Widths in metres on paper of the thickness classes 1 to 5; 0.00035 for any other class.
double GetPenWidthForThickness(int thickness);
