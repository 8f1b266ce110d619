// Tapered-flange I and channel: worked examples, published tables, DIN branches, weak-axis class, records.
#include "sections/SteelSectionU.h"

#include "SectionTestSupport.h"
#include "core/Globals.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class SteelSectionIPNTest : public ::testing::Test {
protected:
    ProgramSettingsGuard settings;
};

template <class S>
S MakeTapered(double h, double b, double tw, double tf, double r, double r2, double slope) {
    S s;
    s.h = h;
    s.b = b;
    s.tw = tw;
    s.tf = tf;
    s.r = r;
    s.r2 = r2;
    s.Slope = slope;
    return s;
}

SteelSectionIPN MakeIPN200() {
    return MakeTapered<SteelSectionIPN>(0.2, 0.09, 0.0075, 0.0113, 0.0075, 0.0045, 0.14);
}
SteelSectionU MakeUPN200() {
    return MakeTapered<SteelSectionU>(0.2, 0.075, 0.0085, 0.0115, 0.0115, 0.006, 0.08);
}
SteelSectionU MakeUPN320() {
    return MakeTapered<SteelSectionU>(0.32, 0.1, 0.014, 0.0175, 0.0175, 0.00875, 0.05);
}

TEST_F(SteelSectionIPNTest, WorkedExampleTaperedI) {
    SteelSectionIPN s = MakeIPN200();
    EXPECT_NEAR(s.GetA() * 1e4, 33.42, 0.005);
    EXPECT_NEAR(s.GetIy() * 1e8, 2136.8, 0.05);
    EXPECT_NEAR(s.GetIz() * 1e8, 116.6, 0.05);
    EXPECT_NEAR(s.GetIt() * 1e8, 13.47, 0.005);
    EXPECT_NEAR(s.GetFlangeStripThickness() * 1e3, 4.28, 1e-9);
    EXPECT_NEAR(s.GetFlangeRootThickness() * 1e3, 12.875, 1e-9);
    EXPECT_EQ(s.GetBucklingCurve(true), 1); // h/b = 2.2, tf below 40 mm
    EXPECT_EQ(s.GetBucklingCurve(false), 2);
}

TEST_F(SteelSectionIPNTest, WorkedExamplesChannel) {
    SteelSectionU s = MakeUPN200();
    EXPECT_NEAR(s.GetA() * 1e4, 32.18, 0.005);
    EXPECT_NEAR(s.GetIy() * 1e8, 1910.5, 0.05);
    EXPECT_NEAR(s.GetIz() * 1e8, 147.8, 0.05);
    EXPECT_NEAR(s.GetCentroidY() * 1e3, 20.15, 0.005);
    EXPECT_NEAR(s.GetIt() * 1e8, 11.88, 0.005);
    SteelSectionU big = MakeUPN320(); // h > 0.3 m: tf measured at the middle of b - tw
    EXPECT_NEAR(big.GetA() * 1e4, 75.77, 0.005);
    EXPECT_NEAR(big.GetIy() * 1e8, 10868, 0.5);
    EXPECT_NEAR(big.GetIz() * 1e8, 596.7, 0.05);
    EXPECT_NEAR(big.GetCentroidY() * 1e3, 25.98, 0.005);
    EXPECT_EQ(big.GetBucklingCurve(true), 3);
    EXPECT_EQ(big.GetBucklingCurve(false), 3);
}

TEST_F(SteelSectionIPNTest, PublishedTables) {
    // ArcelorMittal "Sections and Merchant Bars" (DIN 1025-1 / DIN 1026-1 dimensions), cm units.
    struct Row {
        const char* name;
        double computed, published, relTol;
    };
    SteelSectionIPN ipn = MakeIPN200();
    SteelSectionU u200 = MakeUPN200(), u320 = MakeUPN320();
    const Row rows[] = {
        {"IPN 200 A", ipn.GetA() * 1e4, 33.4, 0.002},
        {"IPN 200 Iy", ipn.GetIy() * 1e8, 2140, 0.003},
        {"IPN 200 Wply", ipn.GetWply() * 1e6, 250, 0.01}, // the part model is 0.6 % low
        {"IPN 200 Iz", ipn.GetIz() * 1e8, 117, 0.005},
        {"IPN 200 It", ipn.GetIt() * 1e8, 13.5, 0.005},
        {"UPN 200 A", u200.GetA() * 1e4, 32.2, 0.002},
        {"UPN 200 Iy", u200.GetIy() * 1e8, 1910, 0.002},
        {"UPN 200 Wply", u200.GetWply() * 1e6, 228, 0.003},
        {"UPN 200 Iz", u200.GetIz() * 1e8, 148, 0.003},
        {"UPN 200 Wz", u200.GetWz() * 1e6, 27.0, 0.003},
        {"UPN 200 Wplz", u200.GetWplz() * 1e6, 51.8, 0.003},
        {"UPN 200 It", u200.GetIt() * 1e8, 11.9, 0.005},
        {"UPN 200 ys", u200.GetCentroidY() * 1e2, 2.01, 0.003},
        {"UPN 320 A", u320.GetA() * 1e4, 75.8, 0.002},
        {"UPN 320 Iy", u320.GetIy() * 1e8, 10870, 0.002},
        {"UPN 320 Wply", u320.GetWply() * 1e6, 826, 0.003},
        {"UPN 320 Iz", u320.GetIz() * 1e8, 597, 0.002},
        {"UPN 320 Wplz", u320.GetWplz() * 1e6, 152, 0.005},
        {"UPN 320 ys", u320.GetCentroidY() * 1e2, 2.60, 0.003},
        {"UPN 320 It", u320.GetIt() * 1e8, 66.7, 0.02}, // the channel formula's factor 1.077 stays 1.7 % low
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.computed, r.published, r.relTol * r.published) << r.name;
}

TEST_F(SteelSectionIPNTest, TorsionFactorAboveHalfMetre) {
    for (double h : {0.5, 0.50001}) {
        SteelSectionIPN ipn = MakeTapered<SteelSectionIPN>(h, 0.185, 0.018, 0.027, 0.018, 0.0108, 0.14);
        SteelSectionI plain;
        static_cast<SteelSectionI&>(plain) = ipn; // the same five dimensions as a parallel-flange I
        const double factor = h > 0.5 ? 1.33 / 1.22 * 0.96 : 1.33 / 1.22;
        EXPECT_NEAR(ipn.GetIt() / plain.GetIt(), factor, 1e-12) << h;
        EXPECT_NEAR(ipn.GetIw() / plain.GetIw(), 0.864, 1e-12);
    }
}

TEST_F(SteelSectionIPNTest, DinMomentLimitOnlyForTaperedI) {
    Globals.Eurocode = false;
    const double f = 235e3;
    SteelSectionIPN ipn = MakeIPN200();
    EXPECT_NEAR(ipn.GetMply(f), std::min(2 * ipn.GetSy() * f, 1.25 * ipn.GetMely(f)), 1e-9);
    SteelSectionU u = MakeUPN200();
    EXPECT_NEAR(u.GetMply(f), 2 * u.GetSy() * f, 1e-9);
    EXPECT_NEAR(u.GetMplz(f), u.GetWplz() * f, 1e-9);
    // DIN flange ratio of the channel: (b - tw - r)/tf; Eurocode b/tf.
    EXPECT_NEAR(u.GetFlangeSlenderness(), (0.075 - 0.0085 - 0.0115) / 0.0115, 1e-12);
    Globals.Eurocode = true;
    EXPECT_NEAR(u.GetFlangeSlenderness(), 0.075 / 0.0115, 1e-12);
    // Shear areas: the DIN Avy is A - Avz; the channel's Avz takes tf (tw + r).
    EXPECT_NEAR(u.GetAvz(), 2 * (u.GetPartArea(5) + u.GetPartArea(7) + u.GetPartArea(8)) + 0.0115 * 0.02,
                1e-15);
    Globals.Eurocode = false;
    EXPECT_NEAR(u.GetAvy(), u.GetA() - u.GetAvz(), 1e-15);
}

TEST_F(SteelSectionIPNTest, ChannelDefaultsAndPartNumbers) {
    SteelSectionU u;
    EXPECT_EQ(u.Slope, 0.14);
    EXPECT_EQ(u.Series, L"SSU");
    EXPECT_EQ(u.Type, 7);
    SteelSectionIPN ipn;
    EXPECT_EQ(ipn.Series, L"SSIPN");
    EXPECT_EQ(ipn.Type, 6);
    SteelSectionU s = MakeUPN200();
    EXPECT_EQ(s.GetPartArea(0), 0.0);
    EXPECT_EQ(s.GetPartArea(9), 0.0);
    // The channel's parts sum to half its area; the centroid lies between the back and the flange tips.
    double half = 0;
    for (int i = 1; i <= 8; ++i)
        half += s.GetPartArea(i);
    EXPECT_NEAR(2 * half, s.GetA(), 1e-15);
    EXPECT_NEAR(s.GetYs(), s.GetCentroidY(), 1e-15);
}

// A channel without radii or taper: h = 0.42, tf = 0.01 m, so the web's c/t is (h - 2 tf)/tw.
SteelSectionU MakeWeakAxisChannel(double webRatio, double b) {
    SteelSectionU s = MakeTapered<SteelSectionU>(0.42, b, 0.4 / webRatio, 0.01, 0.0, 0.0, 0.0);
    s.Rotated = true;
    return s;
}

TEST_F(SteelSectionIPNTest, RotatedChannelClass) {
    // Weak-axis procedure: web limits 33, 38, 42; flange (Eurocode b/tf) limits 10, 11, 23 sqrt(0.425331).
    struct Case {
        double web, b, N, Mz;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {40, 0.09, 0, 0, 1, "no force"},
        {40, 0.09, 50, 0, 1, "pure tension"},
        {30, 0.09, 0, 10, 1, "web below 33, flange below 10"},
        {35, 0.09, 0, 10, 2, "web below 38"},
        {40, 0.09, 0, 10, 3, "web between 38 and 42, flange class 1"},
        {45, 0.09, 0, 10, 4, "web above 42"},
        {30, 0.105, 0, 10, 2, "flange below 11"},
        {30, 0.14, 0, 10, 3, "flange below 15.0 with Mz"},
        {30, 0.14, -100, 0, 3, "flange below 15 without Mz"},
        {30, 0.16, 0, 10, 4, "flange above 15.0"},
    };
    for (const Case& c : cases) {
        SteelSectionU s = MakeWeakAxisChannel(c.web, c.b);
        EXPECT_EQ(s.GetSectionClass(1.0, c.N, 0, c.Mz, 235), c.expected) << c.why;
    }
}

TEST_F(SteelSectionIPNTest, RecordsRoundTrip) {
    SteelSectionIPN ipn = MakeIPN200();
    ipn.Series = L"IPN";
    ipn.Name = L"IPN200";
    ipn.h1 = 0.159;
    ipn.Rotated = true;
    const std::wstring text = WriteRecord(ipn);
    EXPECT_EQ(text, L"6  IPN  IPN200  200  90  7.5  11.3  7.5  4.5  159  14  1  \r\n");
    SteelSectionIPN back;
    int type = 0;
    auto rest = ReadRecord(text, back, type);
    EXPECT_EQ(type, 6);
    EXPECT_FALSE(back.Rotated); // left to the model's reader
    EXPECT_TRUE(ReadTrailingFlag(rest));
    back.Rotated = true;
    EXPECT_EQ(WriteRecord(back), text);
    EXPECT_NEAR(back.Slope, 0.14, 1e-15);
    EXPECT_NEAR(back.h1, 0.159, 1e-15);

    SteelSectionU u = MakeUPN200();
    u.Name = L"UPN200";
    const std::wstring channel = WriteRecord(u);
    EXPECT_EQ(channel, L"7  SSU  UPN200  200  75  8.5  11.5  11.5  6  0  8  0  \r\n");
    SteelSectionU uBack;
    ReadRecord(channel, uBack, type);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(WriteRecord(uBack), channel);
    EXPECT_NEAR(uBack.GetA(), u.GetA(), 1e-15);

    std::unique_ptr<Section> clone(u.Clone());
    auto* copy = dynamic_cast<SteelSectionU*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Slope, u.Slope);
    EXPECT_EQ(copy->r2, u.r2);
    EXPECT_EQ(WriteRecord(*copy), channel);
}

} // namespace
