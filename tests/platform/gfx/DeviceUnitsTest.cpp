// Device units from doubles: truncation toward zero inside the int range, the ends of the range beyond it,
// 0 for not a number; a point moved by such lengths, and a rectangle grown by a margin, saturate instead of
// wrapping.
#include "platform/gfx/GfxTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using gfx::Moved;
using gfx::Point;
using gfx::Rect;
using gfx::ToDeviceUnits;

constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

TEST(DeviceUnits, TruncateInsideAndSaturateOutsideTheIntRange) {
    struct Case {
        double v;
        int expected;
    } const cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {2147483646.5, 2147483646},
        {2147483647.0, Max},
        {2147483648.0, Max},
        {6.7e12, Max},
        {-2147483648.0, Min},
        {-2147483649.5, Min},
        {-1e308, Min},
        {INFINITY, Max},
        {-INFINITY, Min},
        {NAN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToDeviceUnits(c.v), c.expected) << c.v;
}

TEST(DeviceUnits, MovedPointsSaturate) {
    EXPECT_EQ(Moved({10, 20}, 3.7, -4.2), (Point{13, 16}));
    // An offset of -6.7e12 counts as the int minimum, added to 342; 1.4e13 counts as the maximum, and the sum
    // with 240 stays at it instead of wrapping.
    EXPECT_EQ(Moved({240, 342}, 0, -6.7e12), (Point{240, Min + 342}));
    EXPECT_EQ(Moved({240, 208}, 1.4e13, 0), (Point{Max, 208}));
    EXPECT_EQ(Moved({Max - 1, Min + 1}, 5, -5), (Point{Max, Min}));
    EXPECT_EQ(Moved({-5, 5}, NAN, NAN), (Point{-5, 5}));
}

TEST(DeviceUnits, InflatedRectanglesSaturate) {
    EXPECT_EQ((Rect{10, 20, 30, 40}.Inflated(5)), (Rect{5, 15, 35, 45}));
    EXPECT_EQ((Rect{10, 20, 30, 40}.Inflated(-3)), (Rect{13, 23, 27, 37}));
    // A box already at the ends of the int range stays there.
    EXPECT_EQ((Rect{Min + 3, -7, 8, Max - 2}.Inflated(12)), (Rect{Min, -19, 20, Max}));
}

} // namespace
