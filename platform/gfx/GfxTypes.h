// Plain value types and GDI constants of the device-context layer: colours, points, sizes, rectangles and the
// numbers (pen styles, hatch styles, alignment flags, device capabilities) that drawing code passes as GDI
// does.
#pragma once

#include <algorithm>
#include <cstdint>

namespace gfx {

// Coordinate arithmetic saturates at the int range, so that extreme coordinates stay defined.
constexpr int ClampToInt(long long v) {
    return int(std::clamp<long long>(v, -2147483647LL - 1, 2147483647LL));
}

// A length or coordinate in device units as an int: truncated toward zero and saturated at the int range;
// not a number gives 0.
constexpr int ToDeviceUnits(double v) {
    if (v != v)
        return 0;
    return int(std::clamp(v, -2147483648.0, 2147483647.0));
}

// A Windows RGB value 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b) {
    return Colour(r & 0xff) | (Colour(g & 0xff) << 8) | (Colour(b & 0xff) << 16);
}
constexpr int GetRValue(Colour c) {
    return int(c & 0xff);
}
constexpr int GetGValue(Colour c) {
    return int((c >> 8) & 0xff);
}
constexpr int GetBValue(Colour c) {
    return int((c >> 16) & 0xff);
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The device point of (x, y), each coordinate as ToDeviceUnits gives it.
constexpr Point ToDevicePoint(double x, double y) {
    return {ToDeviceUnits(x), ToDeviceUnits(y)};
}

// p moved by (dx, dy) device units, each truncated, the sums saturated.
constexpr Point Moved(Point p, double dx, double dy) {
    return {ClampToInt((long long)p.x + ToDeviceUnits(dx)), ClampToInt((long long)p.y + ToDeviceUnits(dy))};
}

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A GDI rectangle: the right and bottom edges lie outside it, so (0, 0, 10, 10) covers pixels 0 to 9.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return ClampToInt((long long)right - left); }
    int Height() const { return ClampToInt((long long)bottom - top); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    Rect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // The common part; empty (all zero) when the two do not overlap.
    Rect Intersected(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        return r.IsEmpty() ? Rect{} : r;
    }
    bool Intersects(const Rect& o) const { return !Intersected(o).IsEmpty(); }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect United(const Rect& o) const {
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    // Grown by dx to the left and right and by dy up and down (shrunk for a negative value), the edges
    // saturated.
    Rect Inflated(int dx, int dy) const {
        return {ClampToInt((long long)left - dx), ClampToInt((long long)top - dy),
                ClampToInt((long long)right + dx), ClampToInt((long long)bottom + dy)};
    }
    // Grown by d on every side.
    Rect Inflated(int d) const { return Inflated(d, d); }
    Rect Offset(int dx, int dy) const {
        return {ClampToInt((long long)left + dx), ClampToInt((long long)top + dy),
                ClampToInt((long long)right + dx), ClampToInt((long long)bottom + dy)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Pen styles (the low bits), pen types, end caps and joins of ExtCreatePen.
enum : unsigned {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_USERSTYLE = 7,
    PS_STYLE_MASK = 0x0000000F,
    PS_ENDCAP_ROUND = 0x00000000,
    PS_ENDCAP_SQUARE = 0x00000100,
    PS_ENDCAP_FLAT = 0x00000200,
    PS_ENDCAP_MASK = 0x00000F00,
    PS_JOIN_ROUND = 0x00000000,
    PS_JOIN_BEVEL = 0x00001000,
    PS_JOIN_MITER = 0x00002000,
    PS_JOIN_MASK = 0x0000F000,
    PS_COSMETIC = 0x00000000,
    PS_GEOMETRIC = 0x00010000,
    PS_TYPE_MASK = 0x000F0000,
};

// Brush styles and hatch styles.
enum : int { BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2 };
enum : int {
    HS_HORIZONTAL = 0,
    HS_VERTICAL = 1,
    HS_FDIAGONAL = 2,
    HS_BDIAGONAL = 3,
    HS_CROSS = 4,
    HS_DIAGCROSS = 5
};

// Text alignment flags: one horizontal and one vertical choice are or-ed together.
enum : unsigned {
    TA_NOUPDATECP = 0,
    TA_UPDATECP = 1,
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
constexpr unsigned TA_HORIZONTAL_MASK = TA_LEFT | TA_RIGHT | TA_CENTER;
constexpr unsigned TA_VERTICAL_MASK = TA_TOP | TA_BOTTOM | TA_BASELINE;

// Background modes and polygon fill modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { ALTERNATE = 1, WINDING = 2 };

// Font weights.
enum : int { FW_DONTCARE = 0, FW_THIN = 100, FW_NORMAL = 400, FW_BOLD = 700, FW_HEAVY = 900 };

// Indexes of GetDeviceCaps.
enum : int {
    HORZSIZE = 4, // width of the surface in millimetres
    VERTSIZE = 6, // height of the surface in millimetres
    HORZRES = 8,  // width of the surface in pixels
    VERTRES = 10, // height of the surface in pixels
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    PHYSICALWIDTH = 110, // printers: width of the whole sheet in device units, else 0
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112, // printers: distance of the printable area from the sheet's left edge, else 0
    PHYSICALOFFSETY = 113,
};

// A corner of a gradient triangle: device point and 16-bit colour channels (the high byte is the 8-bit
// value).
struct TriVertex {
    int x = 0;
    int y = 0;
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::uint16_t alpha = 0;
};

// Three indexes into the vertex array of a gradient fill.
struct GradientTriangle {
    std::uint32_t vertex1 = 0;
    std::uint32_t vertex2 = 0;
    std::uint32_t vertex3 = 0;
};

// Largest side of an off-screen image context, in pixels.
constexpr int MaxImageSide = 5000;

} // namespace gfx
