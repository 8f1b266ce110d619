// Parallel-flange channel: worked example, published table, plastic modulus about z, shear switch, record.
#include "sections/SteelSectionUPE.h"

#include "SectionTestSupport.h"
#include "core/Globals.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class SteelSectionUPETest : public ::testing::Test {
protected:
    ProgramSettingsGuard settings;
};

SteelSectionUPE MakeUPE(double h, double b, double tw, double tf, double r) {
    SteelSectionUPE s;
    s.h = h;
    s.b = b;
    s.tw = tw;
    s.tf = tf;
    s.r = r;
    return s;
}

SteelSectionUPE MakeUPE200() {
    return MakeUPE(0.2, 0.08, 0.006, 0.011, 0.013);
}

TEST_F(SteelSectionUPETest, WorkedExample) {
    SteelSectionUPE s = MakeUPE200();
    EXPECT_NEAR(s.GetA() * 1e4, 29.01, 0.005);
    EXPECT_NEAR(s.GetIy() * 1e8, 1909.3, 0.05);
    EXPECT_NEAR(s.GetIz() * 1e8, 187.3, 0.05);
    EXPECT_NEAR(s.GetCentroidY() * 1e3, 25.60, 0.005);
    EXPECT_NEAR(s.GetIt() * 1e8, 8.77, 0.005);
    EXPECT_EQ(s.GetBucklingCurve(true), 3);
    EXPECT_EQ(s.GetBucklingCurve(false), 3);
    EXPECT_EQ(s.Series, L"SSUPE");
    EXPECT_EQ(s.Type, 8);
}

TEST_F(SteelSectionUPETest, PublishedTable) {
    // ArcelorMittal "Sections and Merchant Bars", UPE 200 (DIN 1026-2): cm units.
    SteelSectionUPE s = MakeUPE200();
    EXPECT_NEAR(s.GetA() * 1e4, 29.0, 0.06);
    EXPECT_NEAR(s.GetIy() * 1e8, 1910, 3);
    EXPECT_NEAR(s.GetWy() * 1e6, 191, 0.5);
    EXPECT_NEAR(s.GetWply() * 1e6, 220, 0.6);
    EXPECT_NEAR(s.GetIz() * 1e8, 187, 0.6);
}

TEST_F(SteelSectionUPETest, ClosedFormWithoutFillets) {
    // Channel 200 × 80, tw = 6, tf = 11 mm, r = 0, by hand.
    SteelSectionUPE s = MakeUPE(0.2, 0.08, 0.006, 0.011, 0.0);
    const double A = 0.2 * 0.006 + 2 * 0.074 * 0.011;
    const double yc = (0.2 * 0.006 * 0.003 + 2 * 0.074 * 0.011 * (0.006 + 0.037)) / A;
    EXPECT_NEAR(s.GetA(), A, 1e-15);
    EXPECT_NEAR(s.GetCentroidY(), yc, 1e-15);
    // Plastic neutral axis in the flanges (h tw = 1200 mm² < A/2 = 1414 mm²), q = A/(4 tf) from the tips.
    const double q = A / (4 * 0.011);
    const double wplz = 0.011 * q * q + 0.011 * (0.074 - q) * (0.074 - q) + 0.2 * 0.006 * (0.08 - q - 0.003);
    EXPECT_NEAR(s.GetWplz(), wplz, 1e-15);
    // A deep thin-flanged channel: neutral axis in the web, p = A/(2 h) from the back.
    SteelSectionUPE deep = MakeUPE(0.4, 0.05, 0.012, 0.005, 0.0);
    const double A0 = 0.4 * 0.012 + 2 * 0.038 * 0.005, p = A0 / (2 * 0.4);
    ASSERT_GT(0.4 * 0.012, A0 / 2);
    const double wplDeep =
        0.4 * p * p / 2 + 0.4 * (0.012 - p) * (0.012 - p) / 2 + 2 * 0.005 * 0.038 * (0.012 - p + 0.019);
    EXPECT_NEAR(deep.GetWplz(), wplDeep, 1e-15);
    EXPECT_NEAR(deep.GetMplz(235e3), wplDeep * 235e3, 1e-9);
}

TEST_F(SteelSectionUPETest, ShearStressYSwitchesFirstMoment) {
    const double V = 50;
    // Standard radius: tw + r = 19 mm below yc, the first moment is Sz = tf (b - yc)².
    SteelSectionUPE s = MakeUPE200();
    const double yc = s.GetCentroidY(), iz = s.GetIz();
    ASSERT_LT(0.006 + 0.013, yc);
    EXPECT_NEAR(s.GetShearStressY(V), 0.001 * V * 0.011 * std::pow(0.08 - yc, 2) / (iz * 2 * 0.011), 1e-9);
    // A large radius puts tw + r beyond the centroid: S = tf e (e + tw + r - yc), e = b - tw - r.
    SteelSectionUPE big = MakeUPE(0.2, 0.08, 0.006, 0.011, 0.03);
    const double yc2 = big.GetCentroidY(), iz2 = big.GetIz(), e = 0.08 - 0.036;
    ASSERT_GT(0.036, yc2);
    EXPECT_NEAR(big.GetShearStressY(V), 0.001 * V * 0.011 * e * (e + 0.036 - yc2) / (iz2 * 2 * 0.011), 1e-9);
}

TEST_F(SteelSectionUPETest, DinBranches) {
    const double f = 235e3;
    SteelSectionUPE s = MakeUPE200();
    Globals.Eurocode = false;
    EXPECT_NEAR(s.GetMply(f), 2 * s.GetSy() * f, 1e-9); // not limited by 1.25 Mel
    EXPECT_GT(s.GetMply(f), 0.0);
    EXPECT_NEAR(s.GetVply(f), 2 * 0.08 * 0.011 * f, 1e-9);
    EXPECT_NEAR(s.GetVplz(f), (0.2 - 0.011) * 0.006 * f, 1e-9);
    EXPECT_NEAR(s.GetFlangeSlenderness(), (0.08 - 0.006 - 0.013) / 0.011, 1e-12);
    EXPECT_NEAR(s.GetAvy(), s.GetA() - s.GetAvz(), 1e-15);
    Globals.Eurocode = true;
    EXPECT_NEAR(s.GetFlangeSlenderness(), 0.08 / 0.011, 1e-12);
    EXPECT_NEAR(s.GetAvy(), 2 * 0.08 * 0.011, 1e-15);
    EXPECT_NEAR(s.GetVplz(f), s.GetAvz() * f, 1e-9);
}

TEST_F(SteelSectionUPETest, ClassUsesChannelProcedureWhenRotated) {
    SteelSectionUPE s = MakeUPE(0.42, 0.09, 0.01, 0.01, 0.0); // web c/t = 40, flange b/tf = 9
    EXPECT_EQ(s.GetSectionClass(1, 0, 10, 0, 235), 1);        // strong axis: bent web, c/t 40 < 72
    s.Rotated = true;
    EXPECT_EQ(s.GetSectionClass(1, 0, 0, 10, 235), 3); // weak axis: web between 38 and 42
}

TEST_F(SteelSectionUPETest, RecordRoundTrip) {
    SteelSectionUPE s = MakeUPE200();
    s.Name = L"UPE200";
    s.Rotated = true;
    const std::wstring text = WriteRecord(s);
    EXPECT_EQ(text, L"8  SSUPE  UPE200  200  80  6  11  13  0  1  \r\n");
    SteelSectionUPE back;
    int type = 0;
    auto rest = ReadRecord(text, back, type);
    EXPECT_EQ(type, 8);
    EXPECT_FALSE(ReadTrailingFlag(rest)); // half-section flag
    EXPECT_TRUE(ReadTrailingFlag(rest));  // rotated flag
    back.Rotated = true;
    EXPECT_EQ(WriteRecord(back), text);
    std::unique_ptr<Section> clone(s.Clone());
    ASSERT_NE(dynamic_cast<SteelSectionUPE*>(clone.get()), nullptr);
    EXPECT_EQ(WriteRecord(*clone), text);
}

} // namespace
