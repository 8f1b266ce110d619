// Helpers of the structural symbols' painting: device offsets truncated toward zero, and a pen selected for
// one scope.
#pragma once

#include "platform/gfx/DeviceContext.h"

namespace symbol {

inline int Trunc(double v) {
    return static_cast<int>(v);
}

// p moved by an offset computed in floating point and truncated to whole device units.
inline gfx::Point Shift(gfx::Point p, double dx, double dy) {
    return {p.x + Trunc(dx), p.y + Trunc(dy)};
}

// The rectangle of p plus and minus (dx, dy), corners truncated, inflated by margin on every side.
inline gfx::Rect Around(gfx::Point p, double dx, double dy, int margin) {
    const gfx::Rect r =
        gfx::Rect{Trunc(p.x - dx), Trunc(p.y - dy), Trunc(p.x + dx), Trunc(p.y + dy)}.Normalized();
    return {r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
}

inline void Line(gfx::DeviceContext& dc, gfx::Point a, gfx::Point b) {
    dc.MoveTo(a);
    dc.LineTo(b);
}

// A pen of style, width and colour, selected while the scope lasts; nothing is selected when it cannot be
// created.
class PenScope {
public:
    PenScope(gfx::DeviceContext& dc, int style, int width, gfx::Colour colour) : dc(dc) {
        gfx::Pen pen;
        created = pen.CreatePen(style, width, colour);
        if (created)
            previous = dc.SelectPen(pen);
    }
    ~PenScope() {
        if (created)
            dc.SelectPen(previous);
    }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;
    explicit operator bool() const { return created; }

private:
    gfx::DeviceContext& dc;
    gfx::Pen previous;
    bool created = false;
};

} // namespace symbol
