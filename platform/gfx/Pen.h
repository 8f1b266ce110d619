// A GDI pen description, cosmetic or geometric, with the standard styles (solid, dash, dot, dash-dot,
// dash-dot-dot, null) or a user dash pattern of up to 12 entries in device units. A value, selected into a
// device context by copy; the default is GDI's stock black pen. Dashes() turns any pen into one on/off
// sequence in device units, which every device context draws alike.
#pragma once

#include "platform/gfx/Brush.h"
#include "platform/gfx/GfxTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace gfx {

// The dash sequence of a pen in device units: runs alternate on, off, on, ... starting with an on run; offset
// is where in the sequence a line starts. No runs means a continuous line.
struct DashSequence {
    std::vector<double> runs;
    double offset = 0.0;
};

class Pen {
public:
    enum class Cap { Round, Square, Flat };
    enum class Join { Round, Bevel, Miter };

    // Largest number of entries of a user dash pattern.
    static constexpr std::size_t MaxPatternEntries = 12;

    Pen() = default;

    // CreatePen: style PS_SOLID to PS_NULL; a width of 0 or 1 gives a cosmetic pen, a wider one a geometric
    // pen with round ends and joins. Fails (the pen is not created) for another style or a negative width.
    bool CreatePen(int style, int width, Colour colour);

    // ExtCreatePen: type (PS_COSMETIC or PS_GEOMETRIC), style, end cap and join or-ed together. A cosmetic
    // pen is at most 1 unit wide and takes a solid brush; a geometric pen takes the colour of any brush (a
    // null brush draws nothing). PS_USERSTYLE needs 1 to 12 pattern entries (dash, gap, dash, ... in device
    // units); the other styles take none.
    bool CreateExtPen(unsigned style, int width, const Brush& brush,
                      std::span<const std::uint32_t> pattern = {});

    static Pen Standard(int style, int width, Colour colour);
    // A geometric user-style pen with round ends and joins, as the drafting objects make them.
    static Pen Geometric(int width, Colour colour, std::span<const std::uint32_t> pattern);

    bool IsCreated() const { return created; }
    bool IsGeometric() const { return geometric; }
    // The style number PS_SOLID to PS_NULL or PS_USERSTYLE.
    int GetStyle() const { return style; }
    // The style bits as ExtCreatePen takes them (type, style, cap and join).
    unsigned GetExtStyle() const;
    int GetWidth() const { return width; }
    // The width that is drawn: a pen of width 0 draws 1 device unit wide.
    int GetDeviceWidth() const { return width < 1 ? 1 : width; }
    Colour GetColour() const { return colour; }
    std::vector<std::uint32_t> GetPattern() const { return {pattern.begin(), pattern.begin() + patternSize}; }
    Cap GetCap() const { return cap; }
    Join GetJoin() const { return join; }
    // True when the pen leaves no mark (PS_NULL or a null brush).
    bool IsNull() const { return style == PS_NULL; }

    // The on/off sequence of this pen. The standard styles follow GDI: a pen up to 1 unit wide dashes 18/6,
    // dots 3/3, dash-dots 9/6/3/6 and dash-dot-dots 9/3/3/3/3/3 units; a wider one 3/1, 1/1, 3/1/1/1 and
    // 3/1/1/1/1/1 pen widths. A user pattern of odd length repeats with dashes and gaps swapped, as GDI draws
    // it; zero entries join their neighbours, and a pattern without any dash or without any gap draws a
    // continuous line.
    DashSequence Dashes() const;

    friend bool operator==(const Pen&, const Pen&) = default;

private:
    bool geometric = false;
    int style = PS_SOLID;
    int width = 0;
    Colour colour = 0;
    // Held in place (the unused entries 0): drawing code copies pens for every object it draws.
    std::array<std::uint32_t, MaxPatternEntries> pattern{};
    std::size_t patternSize = 0;
    Cap cap = Cap::Round;
    Join join = Join::Round;
    bool created = true;
};

} // namespace gfx
