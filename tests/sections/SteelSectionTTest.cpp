// Rolled T: worked examples, published table, a T without radii and tapers by hand, fixed values, record.
#include "sections/SteelSectionT.h"

#include "SectionTestSupport.h"
#include "core/Globals.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

SteelSectionT MakeT(double h, double b, double tw, double tf, double r1, double r2, double r3) {
    SteelSectionT s;
    s.h = h;
    s.b = b;
    s.tw = tw;
    s.tf = tf;
    s.r1 = r1;
    s.r2 = r2;
    s.r3 = r3;
    return s;
}

TEST(SteelSectionTTest, WorkedExamples) {
    SteelSectionT t100 = MakeT(0.1, 0.1, 0.011, 0.011, 0.006, 0.003, 0.0015);
    EXPECT_NEAR(t100.GetA() * 1e4, 20.634, 0.0005);
    EXPECT_NEAR(t100.GetCentroidDepth() * 1e3, 27.60, 0.005);
    EXPECT_NEAR(t100.GetIy() * 1e8, 179.29, 0.005);
    EXPECT_NEAR(t100.GetFlangeStripThickness() * 1e3, 7.56, 1e-9);
    EXPECT_NEAR(t100.GetStemStripHalfWidth() * 1e3, 3.03, 1e-9);
    EXPECT_NEAR(t100.GetStemTaperLength() * 1e3, 81.243, 0.0005);
    EXPECT_NEAR(t100.GetFlangeTaperLength() * 1e3, 34.845, 0.0005);
    SteelSectionT t50 = MakeT(0.05, 0.05, 0.006, 0.006, 0.0035, 0.002, 0.001);
    EXPECT_NEAR(t50.GetA() * 1e4, 5.600, 0.0005);
    EXPECT_NEAR(t50.GetCentroidDepth() * 1e3, 14.03, 0.005);
    EXPECT_NEAR(t50.GetIy() * 1e8, 12.12, 0.005);
}

TEST(SteelSectionTTest, PublishedTable) {
    // EN 10055 equal-flange T sections (values as in the ArcelorMittal and Schneider tables): the eleven-part
    // model stays within 2 % of the tabulated area, Iy, Iz and centroid distance e.
    struct Row {
        const char* name;
        double computed, published;
    };
    SteelSectionT t100 = MakeT(0.1, 0.1, 0.011, 0.011, 0.006, 0.003, 0.0015);
    SteelSectionT t50 = MakeT(0.05, 0.05, 0.006, 0.006, 0.0035, 0.002, 0.001);
    const Row rows[] = {
        {"T 100 A", t100.GetA() * 1e4, 20.9},   {"T 100 Iy", t100.GetIy() * 1e8, 179},
        {"T 100 Iz", t100.GetIz() * 1e8, 88.3}, {"T 100 e", t100.GetZs() * 1e2, 2.74},
        {"T 50 A", t50.GetA() * 1e4, 5.66},     {"T 50 Iy", t50.GetIy() * 1e8, 12.1},
        {"T 50 Iz", t50.GetIz() * 1e8, 6.06},   {"T 50 e", t50.GetZs() * 1e2, 1.39},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.computed, r.published, 0.02 * r.published) << r.name;
}

TEST(SteelSectionTTest, PlainTByHand) {
    // No radii and no tapers: flange 120 × 12 and stem 10 × 108 mm.
    SteelSectionT s = MakeT(0.12, 0.12, 0.01, 0.012, 0, 0, 0);
    s.s1 = s.s2 = 0.0;
    const double af = 0.12 * 0.012, aw = 0.01 * 0.108, A = af + aw;
    const double zc = (af * 0.006 + aw * (0.012 + 0.054)) / A;
    const double Iy = 0.12 * std::pow(0.012, 3) / 12 + af * std::pow(zc - 0.006, 2) +
                      0.01 * std::pow(0.108, 3) / 12 + aw * std::pow(0.066 - zc, 2);
    // The flange wedges' own term about the vertical axis is written with the catalogue slope 0.02 itself,
    // so it stays (2 · 0.02 · Lf⁴ / 36, Lf = b/2 - tw/2) even for an untapered flange.
    const double Iz =
        0.012 * std::pow(0.12, 3) / 12 + 0.108 * std::pow(0.01, 3) / 12 + 2 * 0.02 * std::pow(0.055, 4) / 36;
    EXPECT_NEAR(s.GetA(), A, 1e-15);
    EXPECT_NEAR(s.GetCentroidDepth(), zc, 1e-15);
    EXPECT_NEAR(s.GetIy(), Iy, 1e-15);
    EXPECT_NEAR(s.GetIz(), Iz, 1e-15);
    EXPECT_NEAR(s.GetWy(), Iy / (0.12 - zc), 1e-14);
    // Plastic neutral axis: half the area is 1260 mm² < 1440 mm², so in the flange at p = e/b.
    const double p = A / 2 / 0.12;
    EXPECT_NEAR(s.GetWply(), 0.12 * p * p / 2 + 0.12 * std::pow(0.012 - p, 2) / 2 + aw * (0.012 - p + 0.054),
                1e-15);
    // First moment of the part below the centroid (all stem): tw (h - zc)² / 2.
    EXPECT_NEAR(s.GetSy(), 0.01 * std::pow(0.12 - zc, 2) / 2, 1e-15);
    EXPECT_NEAR(s.GetShearStressZ(10), 0.001 * 10 * s.GetSy() / (Iy * 0.01), 1e-9);
    EXPECT_NEAR(s.GetCornerStress(10, 0, 3), -0.001 * 10 * zc / Iy, 1e-9);
}

TEST(SteelSectionTTest, PlasticAxisInStem) {
    // Flange 50 × 5, stem 10 × 195 mm: half the area (1100 mm²) exceeds the flange, so the plastic axis lies
    // 110 mm above the stem's tip. By hand: 250 · 87.5 + 10 · 85 · 42.5 + 10 · 110 · 55 mm³ = 1.185e-4 m³.
    SteelSectionT s = MakeT(0.2, 0.05, 0.01, 0.005, 0, 0, 0);
    EXPECT_NEAR(s.GetWply(), 1.185e-4, 1e-15);
    EXPECT_EQ(s.GetWplWeb(), s.GetWply());
    EXPECT_NEAR(s.GetMply(100), 1.185e-2, 1e-15);
}

TEST(SteelSectionTTest, FixedClassCurveAndTorsion) {
    SteelSectionT s = MakeT(0.1, 0.1, 0.011, 0.011, 0.006, 0.003, 0.0015);
    EXPECT_EQ(s.GetSectionClass(1, -1, 0, 0, 235), 4);
    EXPECT_EQ(s.GetSectionClass(1, 100, 0, 0, 235), 4);
    EXPECT_EQ(s.GetBucklingCurve(true), 3);
    EXPECT_EQ(s.GetBucklingCurve(false), 3);
    EXPECT_EQ(s.GetTorsionStressFlange(0), 1.0);
    EXPECT_EQ(s.GetTorsionStressWeb(123), 1.0);
    EXPECT_EQ(s.GetIw(), 0.0);
    EXPECT_EQ(s.Series, L"SST");
    EXPECT_EQ(s.Type, 9);
}

TEST(SteelSectionTTest, DesignCodeBranches) {
    ProgramSettingsGuard settings;
    SteelSectionT s = MakeT(0.1, 0.1, 0.011, 0.011, 0.006, 0.003, 0.0015);
    const double f = 235e3;
    Globals.Eurocode = true;
    EXPECT_NEAR(s.GetAvy(), 0.011 * 0.1, 1e-15);
    EXPECT_NEAR(s.GetVplz(f), 0.1 * 0.011 * f, 1e-9);
    EXPECT_NEAR(s.GetFlangeSlenderness(), 0.05 / 0.011, 1e-12);
    EXPECT_NEAR(s.GetWebSlenderness(), 0.1 / 0.011, 1e-12);
    Globals.Eurocode = false;
    EXPECT_NEAR(s.GetAvy(), s.GetA() - 0.1 * 0.011, 1e-15);
    EXPECT_NEAR(s.GetVplz(f), (0.1 - 0.0055) * 0.011 * f, 1e-9);
    EXPECT_NEAR(s.GetFlangeSlenderness(), (s.GetFlangeTaperLength() + 0.003) / 0.011, 1e-12);
    EXPECT_NEAR(s.GetWebSlenderness(), (s.GetStemTaperLength() + 0.0015) / 0.011, 1e-12);
}

TEST(SteelSectionTTest, RecordRoundTripWithoutFlags) {
    SteelSectionT s = MakeT(0.1, 0.1, 0.011, 0.011, 0.006, 0.003, 0.0015);
    s.Name = L"T100";
    s.Extra = 0.0055;
    s.Rotated = true; // not stored
    const std::wstring text = WriteRecord(s);
    EXPECT_EQ(text, L"9  SST  T100  100  100  11  11  6  3  1.5  5.5  2  2  \r\n");
    SteelSectionT back;
    int type = 0;
    ReadRecord(text, back, type);
    EXPECT_EQ(type, 9);
    EXPECT_FALSE(back.Rotated);
    EXPECT_NEAR(back.s1, 0.02, 1e-15);
    EXPECT_NEAR(back.Extra, 0.0055, 1e-15);
    EXPECT_NEAR(back.GetA(), s.GetA(), 1e-15);
    EXPECT_EQ(WriteRecord(back), text);
    std::unique_ptr<Section> clone(s.Clone());
    auto* copy = dynamic_cast<SteelSectionT*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->r3, s.r3);
    EXPECT_EQ(copy->Extra, s.Extra);
    EXPECT_TRUE(copy->Rotated);
}

} // namespace
