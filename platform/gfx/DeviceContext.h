// The device context through which all drawing code paints, with GDI's model: a selected pen, brush and font,
// text colour, background colour and mode, text alignment, polygon fill mode, current position, a logical
// origin (window and viewport origins, one logical unit = one device unit) and a clip rectangle. This class
// keeps that state and checks the arguments; an implementation (QPainter, recording) only paints and
// measures.
#pragma once

#include "platform/gfx/Brush.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/GfxTypes.h"
#include "platform/gfx/Pen.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gfx {

// Metrics of the selected font in device units, as GetTextMetrics gives them.
struct TextMetrics {
    int tmHeight = 0;          // cell height: ascent + descent
    int tmAscent = 0;          // baseline to the top of the cell
    int tmDescent = 0;         // baseline to the bottom of the cell
    int tmInternalLeading = 0; // cell height less the character (em) height
    int tmExternalLeading = 0; // extra space between lines that the face asks for
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    bool tmItalic = false;
};

class DeviceContext {
public:
    // Everything that SaveDC keeps.
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        Colour textColour = RGB(0, 0, 0);
        Colour bkColour = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        unsigned textAlign = TA_LEFT | TA_TOP;
        int polyFillMode = ALTERNATE;
        Point position;
        Point windowOrg;
        Point viewportOrg;
        std::optional<Rect> clip; // device units; none: the whole surface
    };

    DeviceContext() = default;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    virtual ~DeviceContext() = default;

    // Selection: each returns the object selected before. An object that was not created is not selected (the
    // current one stays and is returned).
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    const Pen& GetPen() const { return state.pen; }
    const Brush& GetBrush() const { return state.brush; }
    const Font& GetFont() const { return state.font; }

    Colour SetTextColor(Colour c);
    Colour GetTextColor() const { return state.textColour; }
    Colour SetBkColor(Colour c);
    Colour GetBkColor() const { return state.bkColour; }
    // TRANSPARENT or OPAQUE; another value is refused and returns 0.
    int SetBkMode(int mode);
    int GetBkMode() const { return state.bkMode; }
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return state.textAlign; }
    // ALTERNATE or WINDING; another value is refused and returns 0.
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return state.polyFillMode; }

    // device = logical - window origin + viewport origin.
    Point SetWindowOrg(Point org);
    Point GetWindowOrg() const { return state.windowOrg; }
    Point SetViewportOrg(Point org);
    Point GetViewportOrg() const { return state.viewportOrg; }
    Point LPtoDP(Point p) const {
        return {ClampToInt((long long)p.x - state.windowOrg.x + state.viewportOrg.x),
                ClampToInt((long long)p.y - state.windowOrg.y + state.viewportOrg.y)};
    }
    Point DPtoLP(Point p) const;
    Rect LPtoDP(const Rect& r) const;
    Rect DPtoLP(const Rect& r) const;

    // Clipping: the clip box is the visible part of the surface in logical units.
    Rect GetClipBox() const;
    void IntersectClipRect(const Rect& logical);
    void RemoveClip();
    bool RectVisible(const Rect& logical) const;
    bool PtVisible(Point logical) const;

    int SaveDC();
    // Restores the state saved by SaveDC with that number (and drops later saves); -1 restores the latest.
    bool RestoreDC(int saved);
    const State& GetState() const { return state; }

    // Lines and shapes (logical units). Lines leave out their last point, as GDI's do; Rectangle and Ellipse
    // leave out the right and bottom edge of their box; closed shapes are filled with the selected brush and
    // outlined with the selected pen.
    Point MoveTo(Point p);
    Point GetCurrentPosition() const { return state.position; }
    bool LineTo(Point p);
    bool Polyline(std::span<const Point> points);
    bool Polygon(std::span<const Point> points);
    bool Rectangle(const Rect& box);
    bool Ellipse(const Rect& box);
    // Counter-clockwise (as seen on the screen) along the ellipse of the box, from the ray through start to
    // the ray through end.
    bool Arc(const Rect& box, Point start, Point end);
    // Cubic Bézier curves: a start point and three points (two controls, the end) per curve.
    bool PolyBezier(std::span<const Point> points);
    // Triangle-mode gradient fill: colours are interpolated between the corners of each triangle.
    bool GradientFill(std::span<const TriVertex> vertices, std::span<const GradientTriangle> triangles);
    // Fills the rectangle with a colour, touching neither pen nor brush.
    bool FillSolidRect(const Rect& box, Colour colour);

    // Text at a reference point placed by the text alignment, turned by the font's escapement, in the text
    // colour, over a cell filled with the background colour when the mode is OPAQUE.
    bool TextOut(Point p, const std::wstring& text);
    // Size of the unturned text in logical units: width of the string, height of the font's cell.
    Size GetTextExtent(const std::wstring& text) const;
    virtual TextMetrics GetTextMetrics() const = 0;

    virtual int GetDeviceCaps(int index) const = 0;
    virtual bool IsPrinting() const = 0;
    // Size in device units of a size in HIMETRIC units (0.01 mm), rounded, from LOGPIXELSX and LOGPIXELSY.
    Size HIMETRICtoDP(Size himetric) const;

    // An off-screen image context of the given size in pixels, white, with this context's resolution; null
    // when a side is below 1 or above MaxImageSide.
    std::unique_ptr<DeviceContext> CreateImageContext(int width, int height) const;
    // Copies the source rectangle (in the image's logical units) of an image context of the same kind to the
    // destination point (logical units of this context).
    bool DrawImage(const DeviceContext& image, const Rect& source, Point destination);
    // An inverted outline of the rectangle over whatever is drawn: drawing the same rectangle again restores
    // the picture.
    bool DrawRubberBand(const Rect& box);

protected:
    // The surface in device units.
    virtual Rect DeviceBounds() const = 0;
    virtual void PaintLine(Point from, Point to) = 0;
    virtual void PaintPolyline(std::span<const Point> points) = 0;
    virtual void PaintPolygon(std::span<const Point> points) = 0;
    virtual void PaintRectangle(const Rect& box) = 0;
    virtual void PaintEllipse(const Rect& box) = 0;
    virtual void PaintArc(const Rect& box, Point start, Point end) = 0;
    virtual void PaintBezier(std::span<const Point> points) = 0;
    virtual void PaintGradient(std::span<const TriVertex> vertices,
                               std::span<const GradientTriangle> triangles) = 0;
    virtual void PaintSolidRect(const Rect& box, Colour colour) = 0;
    virtual void PaintText(Point reference, const std::wstring& text) = 0;
    virtual Size MeasureText(const std::wstring& text) const = 0;
    virtual std::unique_ptr<DeviceContext> MakeImageContext(int width, int height) const = 0;
    virtual bool PaintImage(const DeviceContext& image, const Rect& source, Point destination) = 0;
    virtual void PaintRubberBand(const Rect& box) = 0;

    // The clip rectangle in device units, bounded by the surface.
    Rect DeviceClip() const;

private:
    State state;
    std::vector<State> saved;
};

} // namespace gfx
