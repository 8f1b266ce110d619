// Hollow sections: corner radii, numerical integration of cold-formed tubes, published tables, the square's
// width, Bredt torsion, class branches and records.
#include "sections/SteelSectionHollowSquare.h"
#include "sections/SteelSectionO.h"

#include "SectionTestSupport.h"
#include "core/Globals.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <typeinfo>

namespace {

using std::numbers::pi;

class SteelSectionHollowTest : public ::testing::Test {
protected:
    ProgramSettingsGuard settings;
};

SteelSectionHollowRect MakeRect(double h, double b, double t, bool coldFormed) {
    SteelSectionHollowRect s;
    s.h = h;
    s.b = b;
    s.t = t;
    s.ColdFormed = coldFormed;
    return s;
}

// Inside a rectangle H × B with corner radius R, centred at the origin.
bool InsideRounded(double y, double z, double H, double B, double R) {
    y = std::fabs(y);
    z = std::fabs(z);
    if (y > B / 2 || z > H / 2)
        return false;
    const double cy = B / 2 - R, cz = H / 2 - R;
    if (y <= cy || z <= cz)
        return true;
    return (y - cy) * (y - cy) + (z - cz) * (z - cz) <= R * R;
}

struct Integrated {
    double A = 0, Iy = 0, Iz = 0, Sy = 0;
};

// Midpoint sums over one quarter of the tube wall (doubly symmetric), cells of 0.025 mm.
Integrated IntegrateTube(double h, double b, double t, double ro, double ri) {
    const double cell = 2.5e-5, dA = cell * cell;
    Integrated q;
    for (double z = cell / 2; z < h / 2; z += cell)
        for (double y = cell / 2; y < b / 2; y += cell) {
            if (!InsideRounded(y, z, h, b, ro) || InsideRounded(y, z, h - 2 * t, b - 2 * t, ri))
                continue;
            q.A += dA;
            q.Iy += z * z * dA;
            q.Iz += y * y * dA;
            q.Sy += z * dA;
        }
    return {4 * q.A, 4 * q.Iy, 4 * q.Iz, 2 * q.Sy};
}

TEST_F(SteelSectionHollowTest, CornerRadii) {
    struct Case {
        double t;
        bool cold;
        double ro, ri;
    };
    const Case cases[] = {
        {0.0063, false, 1.5, 1.0}, {0.012, false, 1.5, 1.0},  {0.004, true, 2.0, 1.0},
        {0.006, true, 2.0, 1.0},   {0.00601, true, 2.5, 1.5}, {0.01, true, 2.5, 1.5},
        {0.01001, true, 3.0, 2.0},
    };
    for (const Case& c : cases) {
        SteelSectionHollowRect s = MakeRect(0.2, 0.1, c.t, c.cold);
        EXPECT_DOUBLE_EQ(s.GetOuterRadius(), c.ro * c.t) << c.t << " " << c.cold;
        EXPECT_DOUBLE_EQ(s.GetInnerRadius(), c.ri * c.t) << c.t << " " << c.cold;
    }
}

TEST_F(SteelSectionHollowTest, WorkedExamplesRectangle) {
    SteelSectionHollowRect hot = MakeRect(0.2, 0.1, 0.0063, false);
    EXPECT_NEAR(hot.GetA() * 1e4, 35.79, 0.005);
    EXPECT_NEAR(hot.GetIy() * 1e8, 1828.9, 0.05);
    EXPECT_NEAR(hot.GetIz() * 1e8, 612.5, 0.05);
    EXPECT_NEAR(hot.GetIt() * 1e8, 1466.4, 0.05);
    EXPECT_EQ(hot.GetBucklingCurve(true), 1);
    SteelSectionHollowRect cold = MakeRect(0.2, 0.1, 0.0063, true);
    EXPECT_NEAR(cold.GetA() * 1e4, 34.85, 0.005);
    EXPECT_NEAR(cold.GetIy() * 1e8, 1739.2, 0.05);
    EXPECT_NEAR(cold.GetIz() * 1e8, 591.1, 0.05);
    EXPECT_NEAR(cold.GetIt() * 1e8, 1478.2, 0.05);
    EXPECT_EQ(cold.GetBucklingCurve(false), 2);
}

TEST_F(SteelSectionHollowTest, ColdFormedTubesAgainstNumericalIntegration) {
    // Cold-formed corners are concentric (ro = ri + t), so the closed forms are exact for that geometry.
    struct Case {
        double h, b, t;
    };
    for (const Case& c : {Case{0.2, 0.1, 0.0063}, Case{0.12, 0.08, 0.005}, Case{0.15, 0.15, 0.012}}) {
        SteelSectionHollowRect s = MakeRect(c.h, c.b, c.t, true);
        const Integrated q = IntegrateTube(c.h, c.b, c.t, s.GetOuterRadius(), s.GetInnerRadius());
        EXPECT_NEAR(s.GetA(), q.A, 2e-4 * q.A) << c.h << "x" << c.b << "x" << c.t;
        EXPECT_NEAR(s.GetIy(), q.Iy, 2e-4 * q.Iy);
        EXPECT_NEAR(s.GetIz(), q.Iz, 2e-4 * q.Iz);
        EXPECT_NEAR(s.GetSy(), q.Sy, 2e-4 * q.Sy);
        EXPECT_NEAR(s.GetWply(), 2 * q.Sy, 4e-4 * q.Sy);
        // Area enclosed by the mid-line, a rounded rectangle with radius ri + t/2.
        const double rm = s.GetInnerRadius() + c.t / 2;
        EXPECT_NEAR(s.GetEnclosedArea(), (c.h - c.t) * (c.b - c.t) - (4 - pi) * rm * rm, 1e-12);
        // Bredt: T / (2 Am t).
        EXPECT_NEAR(s.GetTorsionStressFlange(10), 0.001 * 10 / (2 * s.GetEnclosedArea() * c.t), 1e-9);
    }
}

TEST_F(SteelSectionHollowTest, PublishedTables) {
    // EN 10210-2 hot-finished hollow sections (values as in the Tata Steel "Celsius" tables), cm units.
    struct Row {
        const char* name;
        double computed, published, tol;
    };
    SteelSectionHollowRect rhs = MakeRect(0.2, 0.1, 0.0063, false);
    SteelSectionHollowSquare shs;
    shs.h = 0.1;
    shs.t = 0.005;
    shs.ColdFormed = false;
    SteelSectionO chs;
    chs.h = 0.1683;
    chs.t = 0.008;
    const Row rows[] = {
        {"RHS 200x100x6.3 A", rhs.GetA() * 1e4, 35.8, 0.06},
        {"RHS Iy", rhs.GetIy() * 1e8, 1829, 1},
        {"RHS Iz", rhs.GetIz() * 1e8, 613, 1},
        {"RHS Wply", rhs.GetWply() * 1e6, 228, 0.6},
        {"RHS Wplz", rhs.GetWplz() * 1e6, 140, 0.6},
        {"RHS Wy", rhs.GetWy() * 1e6, 183, 0.6},
        {"SHS 100x100x5 A", shs.GetA() * 1e4, 18.7, 0.06},
        {"SHS I", shs.GetIy() * 1e8, 279, 0.6},
        {"SHS Wpl", shs.GetWply() * 1e6, 66.4, 0.06},
        {"CHS 168.3x8 A", chs.GetA() * 1e4, 40.3, 0.06},
        {"CHS I", chs.GetIy() * 1e8, 1297, 0.6},
        {"CHS Wel", chs.GetWy() * 1e6, 154, 0.6},
        {"CHS Wpl", chs.GetWply() * 1e6, 206, 0.6},
        {"CHS It", chs.GetIt() * 1e8, 2595, 1},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.computed, r.published, r.tol) << r.name;
}

TEST_F(SteelSectionHollowTest, SquareKeepsWidthEqualToHeight) {
    SteelSectionHollowSquare s;
    s.h = 0.1;
    s.b = 0.3; // set otherwise
    s.t = 0.005;
    s.ColdFormed = false;
    EXPECT_NEAR(s.GetA() * 1e4, 18.73, 0.005);
    EXPECT_EQ(s.b, s.h);
    s.b = 0.3;
    EXPECT_NEAR(s.GetIy() * 1e8, 279.43, 0.005);
    EXPECT_EQ(s.b, s.h);
    s.b = 0.3;
    EXPECT_NEAR(s.GetIz(), s.GetIy(), 1e-18);
    EXPECT_NEAR(s.GetAvz(), s.GetAvy(), 1e-18);
    s.b = 0.3;
    s.GetCornerStress(1, 0, 0);
    EXPECT_EQ(s.b, s.h);
    EXPECT_EQ(s.ys, s.h / 2);
    SteelSectionHollowRect rect = MakeRect(0.2, 0.1, 0.006, true);
    SteelSectionHollowSquare fromRect;
    static_cast<SteelSectionHollowRect&>(fromRect) = rect;
    EXPECT_EQ(fromRect.b, 0.2);
    EXPECT_EQ(s.Series, L"SSHS");
    EXPECT_EQ(s.Type, 4);
}

TEST_F(SteelSectionHollowTest, CircularSection) {
    SteelSectionO s;
    s.h = 0.1683;
    s.t = 0.008;
    EXPECT_NEAR(s.GetA() * 1e4, 40.29, 0.005);
    EXPECT_NEAR(s.GetIy() * 1e8, 1297.3, 0.05);
    EXPECT_NEAR(s.GetIz() * 1e8, 1297.3, 0.05);
    EXPECT_NEAR(s.GetIt() * 1e8, 2594.5, 0.05);
    EXPECT_EQ(s.GetYs(), s.h / 2);
    EXPECT_EQ(s.b, s.h);
    EXPECT_EQ(s.GetBucklingCurve(true), 1);
    // Thin-walled closed section: T / (2 t π rm²), rm the mid-line radius.
    const double rm = (0.1683 - 0.008) / 2;
    EXPECT_NEAR(s.GetTorsionStressFlange(5), 0.001 * 5 / (2 * 0.008 * pi * rm * rm), 1e-6);
    // Corner 0 is the bottom fibre, 2 the top one; corners 1 and 3 the sides under M2.
    const double iy = s.GetIy();
    EXPECT_NEAR(s.GetCornerStress(10, 0, 0), 0.001 * 10 * 0.08415 / iy, 1e-9);
    EXPECT_NEAR(s.GetCornerStress(10, 0, 2), -0.001 * 10 * 0.08415 / iy, 1e-9);
    EXPECT_NEAR(s.GetCornerStress(0, 10, 3), -0.001 * 10 * 0.08415 / iy, 1e-9);
    Globals.Eurocode = false;
    EXPECT_NEAR(s.GetVplz(1000), 2 * 0.008 * (0.1683 - 0.008) * 1000, 1e-12);
    EXPECT_LE(s.GetMply(235e3), 1.25 * s.GetMely(235e3) + 1e-9);
    Globals.Eurocode = true;
    EXPECT_NEAR(s.GetVply(1000), 2 * s.GetA() / pi * 1000, 1e-6);
}

TEST_F(SteelSectionHollowTest, CircularClass) {
    // Limits d/t ≤ 50 ε², 70 ε², 90 ε² (EN 1993-1-1 Table 5.2, sheet 3; the tolerance makes them inclusive).
    const double eps355 = std::sqrt(235.0 / 355.0);
    struct Case {
        double ratio, eps;
        int expected;
    };
    const Case cases[] = {{21.0, 1, 1}, {50, 1, 1},   {50.1, 1, 2},    {70, 1, 2},     {70.1, 1, 3},
                          {90, 1, 3},   {90.1, 1, 4}, {34, eps355, 2}, {32, eps355, 1}};
    for (const Case& c : cases) {
        SteelSectionO s;
        s.h = 0.2;
        s.t = 0.2 / c.ratio;
        EXPECT_EQ(s.GetSectionClass(c.eps, -100, 0, 0, 235), c.expected) << c.ratio << " " << c.eps;
    }
    SteelSectionO s;
    s.h = 0.2;
    s.t = 0.002;
    EXPECT_EQ(s.GetSectionClass(1, 100, 1e-3, 0, 235), 1); // whole section in tension
}

// A cold-formed tube with t = 5 mm (ro = 10 mm) and the wanted c/t of its sides.
SteelSectionHollowRect MakeClassTube(double webRatio, double flangeRatio) {
    const double t = 0.005;
    return MakeRect(webRatio * t + 0.02, flangeRatio * t + 0.02, t, true);
}

TEST_F(SteelSectionHollowTest, RectangleClassBranches) {
    struct Case {
        double web, flange, N, My, Mz;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {60, 60, 100, 0, 0, 1, "pure tension"},
        {30, 20, -100, 0, 0, 1, "compressed web below 33"},
        {35, 20, -100, 0, 0, 2, "compressed web below 38"},
        {40, 20, -100, 0, 0, 3, "compressed web below 42 (psi = 1)"},
        {45, 20, -100, 0, 0, 4, "compressed web above 42"},
        {30, 40, -100, 0, 0, 1, "uniform flange below 42"},
        {30, 43, -100, 0, 0, 4, "uniform flange above 42"},
        {70, 20, 0, 10, 0, 1, "bent web below 72"},
        {80, 20, 0, 10, 0, 2, "bent web below 82.9"},
        {120, 20, 0, 10, 0, 3, "bent web below 124 (psi = -1)"},
        {130, 20, 0, 10, 0, 4, "bent web above 124"},
        {20, 35, 0, 0, 10, 2, "flange under Mz below 38"},
        {20, 40, 0, 0, 10, 3, "flange under Mz below 42"},
        {20, 45, 0, 0, 10, 4, "flange under Mz above 42"},
    };
    for (const Case& c : cases) {
        SteelSectionHollowRect s = MakeClassTube(c.web, c.flange);
        EXPECT_EQ(s.GetSectionClass(1.0, c.N, c.My, c.Mz, 235), c.expected) << c.why;
    }
    // Rotated: the web ratio is read from the width, the flange ratio from the height.
    SteelSectionHollowRect r = MakeClassTube(20, 35);
    r.Rotated = true;
    EXPECT_EQ(r.GetSectionClass(1.0, -100, 0, 0, 235), 2);
}

TEST_F(SteelSectionHollowTest, Records) {
    SteelSectionHollowRect rect = MakeRect(0.2, 0.1, 0.0063, true);
    rect.Name = L"RHS200x100x6.3";
    const std::wstring text = WriteRecord(rect);
    EXPECT_EQ(text, L"5  SSHR  RHS200x100x6.3  200  100  6.3  1  0  \r\n");
    SteelSectionHollowRect rectBack;
    rectBack.ColdFormed = false;
    int type = 0;
    auto rest = ReadRecord(text, rectBack, type);
    EXPECT_EQ(type, 5);
    EXPECT_TRUE(rectBack.ColdFormed); // read by the class itself
    EXPECT_FALSE(ReadTrailingFlag(rest));
    EXPECT_EQ(WriteRecord(rectBack), text);

    SteelSectionHollowSquare sq;
    sq.h = 0.1;
    sq.t = 0.005;
    sq.ColdFormed = false;
    sq.Name = L"SHS100x5";
    const std::wstring square = WriteRecord(sq);
    EXPECT_EQ(square, L"4  SSHS  SHS100x5  100  5  0  \r\n");
    SteelSectionHollowSquare sqBack;
    ReadRecord(square, sqBack, type);
    EXPECT_EQ(sqBack.b, 0.1);
    EXPECT_FALSE(sqBack.ColdFormed);
    EXPECT_EQ(WriteRecord(sqBack), square);

    SteelSectionO o;
    o.h = 0.1683;
    o.t = 0.008;
    o.Name = L"CHS168";
    const std::wstring circle = WriteRecord(o);
    EXPECT_EQ(circle, L"3  SSO  CHS168  168.3  8  \r\n");
    SteelSectionO oBack;
    ReadRecord(circle, oBack, type);
    EXPECT_NEAR(oBack.b, 0.1683, 1e-15);
    EXPECT_NEAR(oBack.zs, 0.1683 / 2, 1e-15);
    EXPECT_NEAR(oBack.ys, 0.1683 / 2, 1e-15);
    EXPECT_NEAR(oBack.t, 0.008, 1e-15);

    for (Section* s : {static_cast<Section*>(&rect), static_cast<Section*>(&sq), static_cast<Section*>(&o)}) {
        std::unique_ptr<Section> clone(s->Clone());
        const Section &copy = *clone, &original = *s;
        EXPECT_EQ(typeid(copy), typeid(original));
        EXPECT_EQ(WriteRecord(*clone), WriteRecord(*s));
    }
}

} // namespace
