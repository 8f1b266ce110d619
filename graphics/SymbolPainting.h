// Helpers of the structural symbols' painting: the rectangle around a symbol, the point part of the way
// between two others, and a pen selected for one scope. Device lengths computed in floating point become
// whole device units through gfx::ToDeviceUnits and gfx::Moved (truncated toward zero, saturated).
#pragma once

#include "platform/gfx/DeviceContext.h"

namespace symbol {

// The rectangle of p plus and minus (dx, dy), corners truncated, inflated by margin on every side.
inline gfx::Rect Around(gfx::Point p, double dx, double dy, int margin) {
    using gfx::ToDeviceUnits;
    return gfx::Rect{ToDeviceUnits(p.x - dx), ToDeviceUnits(p.y - dy), ToDeviceUnits(p.x + dx),
                     ToDeviceUnits(p.y + dy)}
        .Normalized()
        .Inflated(margin);
}

// The point a fraction t of the way from a to b.
inline gfx::Point Toward(gfx::Point a, gfx::Point b, double t) {
    return gfx::ToDevicePoint(a.x + t * (double(b.x) - a.x), a.y + t * (double(b.y) - a.y));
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
