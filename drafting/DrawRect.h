// DrawRect: a rectangle given by its centre, width, height and angle (degrees, counter-clockwise about the
// centre). Corners and edge midpoints are derived and recomputed after every change; [RECTANGLES] record.
#pragma once

#include "drafting/DrawObj.h"

#include <array>

class DrawRect : public DrawObj {
public:
    DrawRect() = default;
    explicit DrawRect(DrawDocument* doc) : DrawObj(doc) {}
    DrawRect(const DrawRect& other);
    DrawRect& operator=(const DrawRect& other);

    void SetWidth(double w);
    void SetHeight(double h);
    // Stores the angle folded once into [-360, 360].
    void SetAngle(double degrees);
    void UpdateCorners();
    // Corner 0 to 3; any other index gives corner 0.
    Pt GetCorner(int index) const;
    // The corner nearest to the point and the neighbour whose edge to it lies nearer.
    bool GetNearestEdge(const Pt& p, Pt& nearest, Pt& other);

    double GetMaxX() override;
    double GetMaxY() override;
    double GetMinX() override;
    double GetMinY() override;
    Pt GetNearestKeyPoint(const Pt& p) override;
    void EditProperties(DrawView& view) override;
    std::unique_ptr<DrawObj> Clone(Pt offset) override;
    void Move(Pt offset) override;
    void Rotate(Pt centre, double angle) override;
    void Mirror(Pt a, Pt b) override;
    void Reflect(Pt centre) override;
    void Scale(Pt centre, double factor) override;
    std::unique_ptr<DrawObj> Offset(double distance, const Pt& side) override;
    bool Explode() override;
    double DistanceTo(const Pt& p) override;
    gfx::Rect GetInvalidateRect(DrawView& view) override;
    std::unique_ptr<gfx::Region> CreateSelectionRegion(DrawView& view, int mode) override;
    gfx::Rect GetSelectionRect(DrawView& view) override { return GetInvalidateRect(view); }
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;
    Pt SnapEndpoint(const Pt& cursor) override;
    Pt SnapMidpoint(const Pt& cursor) override;
    Pt SnapCenter(const Pt& cursor) override;
    Pt SnapNode(const Pt& cursor) override { return NodeSnap(cursor); }
    Pt SnapQuadrant(const Pt& cursor) override { return SnapMidpoint(cursor); }
    Pt SnapInsertionPoint(const Pt& cursor) override { return SnapCenter(cursor); }
    Pt SnapPerpendicular(const Pt& cursor, const Pt& reference) override;
    Pt SnapNearest(const Pt& cursor) override { return SnapPerpendicular(cursor, cursor); }
    void Read(std::wistream& in) override;
    void Write(std::wostream& out) override;

    double width = 0.0;  // metres along the rectangle's own x axis
    double height = 0.0; // metres along its own y axis
    double angle = 0.0;  // degrees
    std::array<Pt, 4> corners;
    std::array<Pt, 4> edgeMidpoints; // on the edges corner 1-2, 2-3, 3-0 and 0-1
    Pt midPt{0, 0, 0};

private:
    // Of the candidates, the one nearest to the cursor (the first on ties) unless farther than the tolerance.
    Pt SnapNearestOf(const std::array<Pt, 4>& candidates, const Pt& cursor);
};

// The world point midway between two corners typed in the view's user coordinates: the centre of the
// rectangle they span under any user coordinate system, moved or turned.
Pt CornersMidpoint(DrawView& view, double x1, double y1, double x2, double y2);
