// DrawMagnet: the view's snap marker, a blue circle around the snapped point. It belongs to the view: never
// stored, selected or snapped to. The second point and flag are kept for the input code; drawing does not use
// them.
#pragma once

#include "drafting/DrawObj.h"

class DrawMagnet : public DrawObj {
public:
    DrawMagnet() = default;

    // The circle through the square of half-side grip size around the point, when visible.
    void Draw(DrawView& view, gfx::DeviceContext& dc) override;
    gfx::Rect GetInvalidateRect(DrawView& view) override;
    void SetDepthKey(Pt) override {}

    Pt point;
    bool visible = false;
    Pt secondPoint;
    bool secondVisible = false;
};
