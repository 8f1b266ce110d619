#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "core/Format.h"
#include "tests/support/ProgramSettingsGuard.h"

namespace {

TEST(Format, UnitLabels) {
    EXPECT_EQ(ForceUnitLabel(true), L"[kN]");
    EXPECT_EQ(ForceUnitLabel(false), L"[N]");
    EXPECT_EQ(MomentUnitLabel(true), L"[kNm]");
    EXPECT_EQ(MomentUnitLabel(false), L"[Nm]");
    EXPECT_EQ(LineLoadUnitLabel(true), L"[kN/m]");
    EXPECT_EQ(LineLoadUnitLabel(false), L"[N/m]");
}

TEST(Format, UnitLabelsFollowTheProgramSettingByDefault) {
    ProgramSettingsGuard settings;
    Globals.kN = false;
    EXPECT_EQ(ForceUnitLabel(), L"[N]");
    Globals.kN = true;
    EXPECT_EQ(MomentUnitLabel(), L"[kNm]");
}

TEST(Format, FormatNumberWritesALeadingBlankAndRoundsToTheDecimals) {
    struct Case {
        double value;
        int decimals;
        const wchar_t* expected;
    };
    // Expected values by hand: fixed notation rounded to the decimals, a blank in front.
    const Case cases[] = {
        {3.14159, 2, L" 3.14"},
        {12.0, 0, L" 12"},
        {-2.5, 1, L" -2.5"},
        {0.0, 3, L" 0.000"},
        {1.0 / 3.0, 9, L" 0.333333333"},
        {2.6, 0, L" 3"},
        {1234567.891, 1, L" 1234567.9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}

TEST(Format, FormatNumberHoldsDecimalsToOneDigit) {
    EXPECT_EQ(FormatNumber(1.5, 12), FormatNumber(1.5, 9));
    EXPECT_EQ(FormatNumber(1.5, -3), FormatNumber(1.5, 0));
}

TEST(Format, FormatNumberOfTheLargestMagnitudesIsComplete) {
    // 1e308 has 309 integer digits: blank + 309 digits + point + 9 decimals = 320 characters.
    const std::wstring big = FormatNumber(1e308, 9);
    EXPECT_EQ(big.size(), 320u);
    EXPECT_EQ(big.substr(0, 3), L" 10");
    EXPECT_EQ(FormatNumber(-1e308, 9).size(), 321u);
}

// The report and the files take FormatNumber under a decimal-comma locale as under the C locale; only the
// screen's numbers take the locale's separator.
TEST(Format, FormatNumberKeepsThePointUnderADecimalCommaLocale) {
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "German locale not installed";
    const std::wstring report = FormatNumber(1.35, 3), negative = FormatNumber(-2.5, 1);
    const std::wstring screen = FormatScreenNumber(1.35, 3);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(report, L" 1.350");
    EXPECT_EQ(negative, L" -2.5");
    EXPECT_EQ(screen, L" 1,350");
    EXPECT_EQ(FormatScreenNumber(1.35, 3), L" 1.350");
}

TEST(Format, RoundToHundredthsDecidesByTheThirdDecimal) {
    struct Case {
        float value;
        float expected;
    };
    // By hand from the single-precision input: truncate to hundredths, add 0.01 when the (truncated) third
    // decimal is 5 or more. 0.005f is 0.0049999999, below the 0.005 threshold; 0.29f is 0.28999999, whose
    // truncation 0.28 gets the 0.01 back from its third decimal 9.
    const Case cases[] = {
        {0.0049f, 0.0f},
        {0.005f, 0.0f},
        {0.006f, 0.01f},
        {1.2349f, 1.23f},
        {1.235f, 1.24f},
        {1.237f, 1.24f},
        {0.29f, 0.29f},
        {2.5f, 2.5f},
        {99.999f, 100.0f},
        {-0.0049f, 0.0f},
        // Negative values round like their magnitude.
        {-1.237f, -1.24f},
        {-1.2349f, -1.23f},
        {-0.006f, -0.01f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoundToHundredths(c.value), c.expected) << c.value;
}

TEST(Format, RoundToHundredthsLeavesWholeAndNonFiniteValues) {
    // Every float from 2^23 on is whole; values beyond the 64-bit range of x * 1000 must not overflow.
    EXPECT_EQ(RoundToHundredths(16777216.0f), 16777216.0f);
    EXPECT_EQ(RoundToHundredths(3.0e38f), 3.0e38f);
    EXPECT_EQ(RoundToHundredths(-3.0e38f), -3.0e38f);
    EXPECT_TRUE(std::isinf(RoundToHundredths(INFINITY)));
    EXPECT_TRUE(std::isnan(RoundToHundredths(NAN)));
}

TEST(Format, ColorTextNamesRedGreenBlueFromTheLowByte) {
    // Each part is FormatNumber(c, 0) with its leading blank.
    EXPECT_EQ(ColorText(0x000080FF), L"RGB  255. 128. 0");
    EXPECT_EQ(ColorText(0x00FF0000), L"RGB  0. 0. 255");
    EXPECT_EQ(ColorText(0x00123456), L"RGB  86. 52. 18"); // 0x56, 0x34, 0x12
}

TEST(Format, BackslashesToSlashes) {
    EXPECT_EQ(BackslashesToSlashes(L"C:\\data\\frame.vmd"), L"C:/data/frame.vmd");
    EXPECT_EQ(BackslashesToSlashes(L"/home/user/frame.vmd"), L"/home/user/frame.vmd");
    EXPECT_EQ(BackslashesToSlashes(L""), L"");
}

} // namespace
