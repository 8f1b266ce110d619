#include "platform/gfx/Pen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gfx {

namespace {

// Turns a dash/gap list (first entry a dash) into alternating runs that start with a dash, with the offset at
// which the original list starts, merging zero-length runs into their neighbours.
DashSequence Normalise(std::vector<double> entries) {
    if (entries.size() % 2 == 1) {
        const std::vector<double> once = entries;
        entries.insert(entries.end(), once.begin(), once.end());
    }
    std::vector<std::pair<bool, double>> runs; // (dash?, length)
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool dash = i % 2 == 0;
        if (entries[i] <= 0.0)
            continue;
        if (!runs.empty() && runs.back().first == dash)
            runs.back().second += entries[i];
        else
            runs.emplace_back(dash, entries[i]);
    }
    double origin = 0.0; // position of the list's start within the runs
    if (runs.size() > 1 && runs.front().first == runs.back().first) {
        origin = runs.back().second;
        runs.front().second += runs.back().second;
        runs.pop_back();
    }
    if (runs.size() < 2)
        return {}; // only dashes or only gaps: continuous
    double total = 0.0;
    for (const auto& r : runs)
        total += r.second;
    if (!runs.front().first) {
        const double gap = runs.front().second;
        runs.erase(runs.begin());
        runs.emplace_back(false, gap);
        origin = std::fmod(origin - gap + total, total);
    }
    DashSequence seq;
    for (const auto& r : runs)
        seq.runs.push_back(r.second);
    seq.offset = origin;
    return seq;
}

} // namespace

bool Pen::CreatePen(int penStyle, int penWidth, Colour c) {
    created = penStyle >= int(PS_SOLID) && penStyle <= int(PS_NULL) && penWidth >= 0;
    style = created ? penStyle : int(PS_SOLID);
    width = created ? penWidth : 0;
    colour = c & 0x00ffffff;
    geometric = width > 1;
    pattern.fill(0);
    patternSize = 0;
    cap = Cap::Round;
    join = Join::Round;
    return created;
}

bool Pen::CreateExtPen(unsigned extStyle, int penWidth, const Brush& brush,
                       std::span<const std::uint32_t> userPattern) {
    const unsigned type = extStyle & PS_TYPE_MASK;
    const int base = int(extStyle & PS_STYLE_MASK);
    const unsigned capBits = extStyle & PS_ENDCAP_MASK;
    const unsigned joinBits = extStyle & PS_JOIN_MASK;
    bool ok = (type == PS_COSMETIC || type == PS_GEOMETRIC) && brush.IsCreated() && penWidth >= 0 &&
              ((base >= int(PS_SOLID) && base <= int(PS_NULL)) || base == int(PS_USERSTYLE)) &&
              (capBits == PS_ENDCAP_ROUND || capBits == PS_ENDCAP_SQUARE || capBits == PS_ENDCAP_FLAT) &&
              (joinBits == PS_JOIN_ROUND || joinBits == PS_JOIN_BEVEL || joinBits == PS_JOIN_MITER);
    if (base == int(PS_USERSTYLE))
        ok = ok && !userPattern.empty() && userPattern.size() <= MaxPatternEntries;
    else
        ok = ok && userPattern.empty();
    if (type == PS_COSMETIC)
        ok = ok && penWidth <= 1 && brush.GetStyle() == BS_SOLID;
    if (!ok) {
        *this = Pen();
        created = false;
        return false;
    }
    created = true;
    geometric = type == PS_GEOMETRIC;
    style = brush.GetStyle() == BS_NULL ? int(PS_NULL) : base;
    width = penWidth;
    colour = brush.GetColour();
    pattern.fill(0);
    std::copy(userPattern.begin(), userPattern.end(), pattern.begin());
    patternSize = userPattern.size();
    cap = capBits == PS_ENDCAP_SQUARE ? Cap::Square : capBits == PS_ENDCAP_FLAT ? Cap::Flat : Cap::Round;
    join = joinBits == PS_JOIN_BEVEL ? Join::Bevel : joinBits == PS_JOIN_MITER ? Join::Miter : Join::Round;
    if (!geometric) {
        cap = Cap::Flat;
        join = Join::Miter;
    }
    return true;
}

Pen Pen::Standard(int penStyle, int penWidth, Colour c) {
    Pen p;
    p.CreatePen(penStyle, penWidth, c);
    return p;
}

Pen Pen::Geometric(int penWidth, Colour c, std::span<const std::uint32_t> userPattern) {
    Pen p;
    p.CreateExtPen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_ROUND | PS_JOIN_ROUND, penWidth, Brush::Solid(c),
                   userPattern);
    return p;
}

unsigned Pen::GetExtStyle() const {
    unsigned bits = unsigned(style) | (geometric ? PS_GEOMETRIC : PS_COSMETIC);
    if (geometric) {
        bits |= cap == Cap::Square ? PS_ENDCAP_SQUARE : cap == Cap::Flat ? PS_ENDCAP_FLAT : PS_ENDCAP_ROUND;
        bits |= join == Join::Bevel ? PS_JOIN_BEVEL : join == Join::Miter ? PS_JOIN_MITER : PS_JOIN_ROUND;
    }
    return bits;
}

DashSequence Pen::Dashes() const {
    if (style == int(PS_USERSTYLE))
        return Normalise(std::vector<double>(pattern.begin(), pattern.begin() + patternSize));
    if (style < int(PS_DASH) || style > int(PS_DASHDOTDOT))
        return {};
    if (width <= 1) {
        static const std::vector<double> thin[4] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
        return Normalise(thin[style - 1]);
    }
    static const std::vector<double> wide[4] = {{3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
    std::vector<double> entries = wide[style - 1];
    for (double& e : entries)
        e *= width;
    return Normalise(entries);
}

} // namespace gfx
