// DrawForce: a force acting at one point of the frame: an arrow for the x component, one for the z component
// and a curved arrow for the moment, each optionally labelled with its value. Plain DrawForce objects are the
// reaction symbols of a calculation; the node-load and point-load symbols derive from it, refresh position,
// angle and values from their load before drawing and reuse the painters. The symbol keeps its own values,
// follows no transform, is never copied and never stored in the document file. Sizes are metres on paper
// (StructureDrawSettings). Split: DrawForce.cpp (geometry, region), DrawForce_draw.cpp (painting).
#pragma once

#include "drafting/DrawLine.h"
#include "drafting/DrawObj.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "graphics/StructuralObject.h"

#include <array>

class DrawForce : public DrawObj, public StructuralObject {
public:
    // Values 0, angle 0, the offset the force distance, the z arrow on the upper side.
    DrawForce();
    explicit DrawForce(DrawDocument* doc);

    void SetPosition(const Pt& p) { position = p; }
    Pt GetPosition() const { return position; }
    void SetX(double v) { x = v; }
    void SetZ(double v) { z = v; }
    void SetYY(double v) { yy = v; }
    double GetX() const { return x; }
    double GetZ() const { return z; }
    double GetYY() const { return yy; }
    // Radians; turns the whole symbol.
    void SetAngle(double radians) { angle = radians; }
    double GetAngle() const { return angle; }
    // Metres on paper from the model point; the length of the dotted leader of a turned symbol.
    void SetOffset(double metres) { offset = metres; }
    double GetOffset() const { return offset; }
    // The z arrow then lies on the lower side of the position.
    void ClearUpperSide() { upperSide = false; }
    bool IsUpperSide() const { return upperSide; }

    // The carrying node or element and the load of a load symbol; empty for a reaction.
    virtual std::wstring GetOwnerName() const { return {}; }
    virtual std::wstring GetLoadName() const { return {}; }
    std::wstring GetName() const override { return GetLoadName(); }

    double GetMaxX() override { return position.x; }
    double GetMaxY() override { return position.y; }
    double GetMinX() override { return position.x; }
    double GetMinY() override { return position.y; }
    Pt GetNearestKeyPoint(const Pt&) override { return position; }
    // The distance from the position; a symbol whose model object is gone is never hit.
    double DistanceTo(const Pt& p) override;
    gfx::Rect GetInvalidateRect(DrawView& view) override;
    // The union of the parts drawn last: the selection lines of the drawn components and, with force values
    // on, their labels. Empty before the first drawing.
    std::unique_ptr<gfx::Region> CreateSelectionRegion(DrawView& view, int mode) override;
    gfx::Rect GetSelectionRect(DrawView& view) override;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;
    bool IsRenderable() override { return true; }
    bool AddToRenderList() override;
    void SetDepthKey(Pt) override { depthKey = 0.0; }
    void Read(std::wistream&) override {}
    void Write(std::wostream&) override {}

    // The painters, with the pen that Draw chose; each makes a pen of its own from it.
    void DrawZArrow(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);
    void DrawXArrow(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle, gfx::Colour colour);
    void DrawMomentSymbol(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                          gfx::Colour colour);
    void DrawLabels(DrawView& view, gfx::DeviceContext& dc);

    // The parts of the last drawing, component 0 x, 1 z, 2 moment.
    const DrawTxt& GetLabel(int i) const { return labels[static_cast<std::size_t>(i)]; }
    const DrawLine& GetSelectionLine(int i) const { return lines[static_cast<std::size_t>(i)]; }
    const DrawPolyLine& GetHead(int i) const { return heads[static_cast<std::size_t>(i)]; }

protected:
    // Forgets the parts of the last drawing before a new one; the region then holds what is drawn anew.
    void ForgetParts();
    // Takes position and values from the model before a drawing or a hit test; false when the model object
    // is gone, and the symbol is then neither drawn nor hit. A reaction keeps its own values.
    virtual bool Refresh() { return true; }
    // The colours, style and width of the symbol's pens by the view's rules: the normal and the negative
    // colour; any style but solid is drawn 1 unit wide.
    struct Pens {
        gfx::Colour normal, negative;
        int style, width;
    };
    Pens ChoosePens(DrawView& view, gfx::DeviceContext& dc) const;

    // The device frame of the symbol: the position's device point and the two device vectors of one force
    // size, dx = (ux c, -uy s) and dz = (ux s, uy c).
    struct Frame {
        gfx::Point p;
        double ux, uy, s, c;
        gfx::Point Along(gfx::Point from, double a, double b) const; // from + a dx + b dz
    };
    Frame MakeFrame(DrawView& view, gfx::DeviceContext& dc) const;

    Pt position{0, 0, 0};
    double x = 0.0;
    double z = 0.0;
    double yy = 0.0;
    double angle = 0.0;
    double offset = 0.0;
    bool upperSide = true;

private:
    // Fills a head polyline (closed, solid) and draws it in blue, or red for a negative value, in the finest
    // width; false when the symbol's attribute record is missing.
    bool DrawHead(DrawView& view, gfx::DeviceContext& dc, int i, gfx::Point b1, gfx::Point b2, gfx::Point tip,
                  double value);
    void SetLine(DrawView& view, int i, gfx::Point a, gfx::Point b);

    std::array<DrawTxt, 3> labels;
    std::array<DrawLine, 3> lines;
    std::array<bool, 3> lineSet{};
    std::array<bool, 3> labelSet{};
    std::array<DrawPolyLine, 3> heads;
};
