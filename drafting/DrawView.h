// DrawView: what the drawing objects need of the drawing view — coordinate transforms, pens and colours by
// the view's rules, line-type patterns, grips, arcs and shaded faces, units per metre of paper and the view
// state that objects read. The program's view implements it; tests use a stand-in. Drawing units are metres;
// device points are in the logical units of a device context prepared by the view.
#pragma once

#include "core/Pt.h"
#include "platform/gfx/DeviceContext.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class DrawDocument;
class TextStyle;
class EditSheet;

// One shaded face as the view's face painter takes it.
struct FaceRenderRequest {
    bool triangle = false;  // three corners instead of four
    bool wholeQuad = false; // the face shades as one unit
    std::array<Pt, 4> corners;
    Pt centroid;
    bool flatColour = false;
    std::array<int, 4> edges{}; // per-edge integers of the face (not used)
    int edgePenWidth = 0;       // device units
    int edgeLineType = -1;
    double edgeLineTypeScale = 1.0;
    gfx::Colour fillColour = 0;
    bool selected = false;
    bool extra = false;
};

using LineTypePattern = std::array<std::uint32_t, 12>;

class DrawView {
public:
    virtual ~DrawView() = default;

    virtual DrawDocument* GetDocument() = 0;

    // World point to device point (each coordinate clamped to +-65536) and back.
    virtual gfx::Point WorldToScreen(const Pt& world) = 0;
    virtual Pt ScreenToWorld(gfx::Point device) = 0;
    // Client pixel to world: adds the scroll position, then inverts the view transform.
    virtual Pt ClientToWorld(gfx::Point client) = 0;
    virtual Pt WorldToUcs(const Pt& world) = 0;
    virtual Pt UcsToWorld(const Pt& ucs) = 0;
    // The world length spanned by n pixels (n truncated): |x| of ClientToWorld(n, 0) less ClientToWorld(0,
    // 0).
    double PixelsToMetres(double n);
    // The device units of a window device context that m metres on paper span: m times GetUnitsPerMetreX.
    double MetresToPixels(double m);

    // Device units per metre of paper.
    virtual double GetUnitsPerMetreX(gfx::DeviceContext& dc) = 0;
    virtual double GetUnitsPerMetreY(gfx::DeviceContext& dc) = 0;

    // Pen colour, style and width of an object by attribute and layer: red, dotted and 1 unit when selected
    // on screen; -1 fields taken from the layer; background and black-and-white printing rules applied.
    virtual gfx::Colour GetDrawColor(gfx::DeviceContext& dc, int attributeIndex,
                                     const std::wstring& layerName, bool selected, bool colourWanted) = 0;
    virtual int GetPenStyle(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                            bool selected) = 0;
    virtual int GetPenWidth(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                            bool selected) = 0;
    // Makes the style's font first, then the text colour by the view's rules.
    virtual gfx::Colour GetTextColor(gfx::DeviceContext& dc, TextStyle* style, int attributeIndex,
                                     const std::wstring& layerName, bool selected, bool normal) = 0;
    // The dash pattern of a line type in device units, times the document's line-type scale.
    virtual void GetLineTypePattern(gfx::DeviceContext& dc, int lineType, LineTypePattern& pattern) = 0;

    virtual void DrawGrip(gfx::DeviceContext& dc, const Pt& world) = 0;
    // Arc with the selected pen, angles in degrees; an end below the start is taken plus 360.
    virtual void DrawArc(gfx::DeviceContext& dc, const Pt& centre, double radius, double startAngle,
                         double endAngle) = 0;
    virtual void RenderFace(gfx::DeviceContext& dc, const FaceRenderRequest& face) = 0;
    // The view's preparation of a device context for drawing, without print information.
    virtual void OnPrepareDC(gfx::DeviceContext& dc) = 0;
    // A device context of the view's window, for measuring.
    virtual std::unique_ptr<gfx::DeviceContext> CreateWindowDC() = 0;

    // Shows a modal edit sheet; true when the user confirmed it with OK.
    virtual bool RunEditSheet(EditSheet& sheet) = 0;

    virtual double GetSelectDistance() = 0; // pixels, 16 by default
    virtual int GetGripSize() = 0;          // pixels, 1 to 10
    virtual bool IsSnapToGrips() = 0;
    virtual int GetSnapMode() = 0; // 0 none, 1 to 10
    virtual bool IsPlotBlackAndWhite() = 0;
    virtual gfx::Colour GetBackgroundColor() = 0;
    virtual gfx::Point GetScrollPosition() = 0;
    // A first point has been entered and a second is pending.
    virtual bool IsRubberBandOn() = 0;
    virtual void ClearPickFlag() = 0;
    // The world point of the last click that selected objects.
    virtual Pt GetPickPoint() = 0;
    virtual int CountSelected() = 0;
    virtual double GetPointSize() = 0; // metres on paper, 0.002 by default
    // Segments per full circle of DrawArc ("Circle Vertices").
    virtual int GetArcVertices() = 0;
    virtual void SetArcVertices(int n) = 0;

    // The projection of the view: 1 plane, 4 isometric.
    virtual int GetProjectionMode() { return 1; }
    // The document's set-up of a new or opened document: the development display off, the plane projection.
    virtual void ResetDocumentDisplay() {}
    // Zoom All and Zoom Previous, around the picture of the drawing for the report.
    virtual void ZoomAll() {}
    virtual void ZoomPrevious() {}
};
