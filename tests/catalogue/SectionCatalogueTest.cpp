// The steel section library section/section.txt: read by the program's library reader, and the computed
// properties of sample sections of every series checked against the published tables of the product standards
// and the producers' sales programmes.
#include "CatalogueFiles.h"

#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "platform/sys/Prompt.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionHollowSquare.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The library as the program reads it: FrameModel::ReadSectionLibrary on the shipped file, with the messages
// it shows recorded.
struct Library {
    bool read = false;
    std::vector<std::wstring> messages;
    FrameModel model;
    std::map<std::wstring, Section*> byName;
    std::map<std::wstring, int> countBySeries;
};

const Library& TheLibrary() {
    static const std::unique_ptr<Library> library = [] {
        auto lib = std::make_unique<Library>();
        ProgramPaths& paths = GetProgramPaths();
        const std::wstring saved = paths.GetSectionFile();
        paths.SetSectionPath(ResourcePath("section/section.txt"));
        ScriptedPrompt prompt;
        lib->read = lib->model.ReadSectionLibrary();
        lib->messages = prompt.Texts();
        paths.SetSectionPath(saved);
        for (int i = 0; i < lib->model.GetLibrarySectionCount(); ++i) {
            Section* section = lib->model.GetLibrarySection(i);
            ++lib->countBySeries[section->GetSeries()];
            lib->byName[section->GetName()] = section;
        }
        return lib;
    }();
    return *library;
}

Section* Find(const std::wstring& name) {
    auto it = TheLibrary().byName.find(name);
    return it == TheLibrary().byName.end() ? nullptr : it->second;
}

// A published value and the unit of its last digit: the computed value must round to it.
struct Published {
    double value;
    double lastDigit;
};

// Published properties in cm², cm⁴ and cm³; a last digit of 0 marks a value the table does not give.
struct Expected {
    const wchar_t* name;
    Published A, Iy, Iz, Wy, Wply;
    const char* source;
};

// The computed value must round to the published one or, given a relative tolerance, lie within it.
void CheckProperties(const Expected& e, double relativeTolerance = 0.0) {
    SCOPED_TRACE(testing::Message() << e.source);
    Section* s = Find(e.name);
    ASSERT_NE(s, nullptr);
    const auto check = [relativeTolerance](const char* what, double computed, Published p) {
        if (p.lastDigit == 0.0)
            return;
        const double tolerance = std::max(0.5 * p.lastDigit, relativeTolerance * p.value) * (1 + 1e-9);
        EXPECT_NEAR(computed, p.value, tolerance) << what;
    };
    check("A [cm2]", s->GetA() * 1e4, e.A);
    check("Iy [cm4]", s->GetIy() * 1e8, e.Iy);
    check("Iz [cm4]", s->GetIz() * 1e8, e.Iz);
    check("Wy [cm3]", s->GetWy() * 1e6, e.Wy);
    check("Wpl,y [cm3]", s->GetWply() * 1e6, e.Wply);
}

constexpr Published none{0.0, 0.0};

class SectionCatalogue : public testing::Test {
protected:
    ProgramSettingsGuard settings;
};

} // namespace

TEST_F(SectionCatalogue, ReadsEveryRecordUpToTheEndMark) {
    const Library& lib = TheLibrary();
    EXPECT_TRUE(lib.read);
    EXPECT_EQ(lib.messages, std::vector<std::wstring>());
    // The list ends with the end mark, not with the file.
    const std::vector<std::wstring> lines = ReadLines("section/section.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), L"100");
    // Full series: IPE 80-600 (18), HEA/HEB/HEM 100-1000 (24 each), IPN 80-600 (21), UPN 50-400 (18),
    // UPE 80-400 (14), T 30-140 (12).
    const std::map<std::wstring, int> expected = {{L"IPE", 18}, {L"HEA", 24}, {L"HEB", 24}, {L"HEM", 24},
                                                  {L"IPN", 21}, {L"UPN", 18}, {L"UPE", 14}, {L"T", 12}};
    for (const auto& [series, count] : expected)
        EXPECT_EQ(lib.countBySeries.count(series) ? lib.countBySeries.at(series) : 0, count)
            << series.c_str();
    for (const wchar_t* series : {L"CHS", L"SHS", L"CFSHS", L"RHS", L"CFRHS"})
        EXPECT_GT(lib.countBySeries.count(series) ? lib.countBySeries.at(series) : 0, 20);
}

TEST_F(SectionCatalogue, NamesAreUniqueWithinTheLibrary) {
    const Library& lib = TheLibrary();
    int records = 0;
    for (const auto& [series, count] : lib.countBySeries)
        records += count;
    // A duplicate name would have replaced an earlier section in the map.
    EXPECT_EQ(static_cast<int>(lib.byName.size()), records);
    for (const auto& [name, section] : lib.byName) {
        EXPECT_FALSE(section->IsRotated()) << name.c_str();
        EXPECT_GT(section->GetHeight(), 0.0) << name.c_str();
    }
}

TEST_F(SectionCatalogue, HollowSectionsCarryTheirManufacturingRoute) {
    auto* hot = dynamic_cast<SteelSectionHollowSquare*>(Find(L"SHS100x100x5"));
    auto* cold = dynamic_cast<SteelSectionHollowSquare*>(Find(L"CFSHS100x100x5"));
    auto* hotRect = dynamic_cast<SteelSectionHollowRect*>(Find(L"RHS200x100x6.3"));
    auto* coldRect = dynamic_cast<SteelSectionHollowRect*>(Find(L"CFRHS200x100x6.3"));
    ASSERT_TRUE(hot && cold && hotRect && coldRect);
    // The cold-formed flag of the record selects the corner radii and the buckling curve.
    EXPECT_EQ(hot->GetBucklingCurve(true), 1);
    EXPECT_EQ(cold->GetBucklingCurve(true), 2);
    EXPECT_EQ(hotRect->GetBucklingCurve(true), 1);
    EXPECT_EQ(coldRect->GetBucklingCurve(true), 2);
    EXPECT_DOUBLE_EQ(hotRect->GetWidth(), 0.1);
}

TEST_F(SectionCatalogue, RolledIBeamsMatchThePublishedTables) {
    const Expected table[] = {
        {L"IPE80",
         {7.64, 0.01},
         {80.14, 0.01},
         {8.49, 0.01},
         {20.03, 0.01},
         {23.22, 0.01},
         "ArcelorMittal sales programme / EN 10365: IPE 80"},
        {L"IPE200",
         {28.48, 0.01},
         {1943, 1},
         {142.4, 0.1},
         {194.3, 0.1},
         {220.6, 0.1},
         "ArcelorMittal sales programme / EN 10365: IPE 200"},
        {L"IPE300",
         {53.81, 0.01},
         {8356, 1},
         {603.8, 0.1},
         {557.1, 0.1},
         {628.4, 0.1},
         "ArcelorMittal sales programme / EN 10365: IPE 300"},
        {L"IPE600",
         {156.0, 0.1},
         {92080, 10},
         {3387, 1},
         {3069, 1},
         {3512, 1},
         "ArcelorMittal sales programme / EN 10365: IPE 600"},
        {L"HEA100",
         {21.24, 0.01},
         {349.2, 0.1},
         {133.8, 0.1},
         {72.76, 0.01},
         {83.01, 0.01},
         "ArcelorMittal sales programme / EN 10365: HE 100 A"},
        {L"HEA200",
         {53.83, 0.01},
         {3692, 1},
         {1336, 1},
         {388.6, 0.1},
         {429.5, 0.1},
         "ArcelorMittal sales programme / EN 10365: HE 200 A"},
        {L"HEA300",
         {112.5, 0.1},
         {18260, 10},
         {6310, 10},
         {1260, 1},
         {1383, 1},
         "ArcelorMittal sales programme / EN 10365: HE 300 A"},
        {L"HEA1000",
         {346.8, 0.1},
         {553800, 100},
         {14000, 10},
         {11190, 10},
         {12820, 10},
         "ArcelorMittal sales programme / EN 10365: HE 1000 A"},
        {L"HEB100",
         {26.04, 0.01},
         {449.5, 0.1},
         {167.3, 0.1},
         {89.91, 0.01},
         {104.2, 0.1},
         "ArcelorMittal sales programme / EN 10365: HE 100 B"},
        {L"HEB200",
         {78.08, 0.01},
         {5696, 1},
         {2003, 1},
         {569.6, 0.1},
         {642.5, 0.1},
         "ArcelorMittal sales programme / EN 10365: HE 200 B"},
        {L"HEB300",
         {149.1, 0.1},
         {25170, 10},
         {8563, 1},
         {1678, 1},
         {1869, 1},
         "ArcelorMittal sales programme / EN 10365: HE 300 B"},
        {L"HEB600",
         {270.0, 0.1},
         {171000, 100},
         {13530, 10},
         {5701, 1},
         {6425, 1},
         "ArcelorMittal sales programme / EN 10365: HE 600 B"},
        {L"HEM100",
         {53.24, 0.01},
         {1143, 1},
         {399.2, 0.1},
         {190.4, 0.1},
         {235.8, 0.1},
         "ArcelorMittal sales programme / EN 10365: HE 100 M"},
        {L"HEM200",
         {131.3, 0.1},
         {10640, 10},
         {3651, 1},
         {967.4, 0.1},
         {1135, 1},
         "ArcelorMittal sales programme / EN 10365: HE 200 M"},
        {L"HEM300",
         {303.1, 0.1},
         {59200, 100},
         {19400, 100},
         {3482, 1},
         {4078, 1},
         "ArcelorMittal sales programme / EN 10365: HE 300 M"},
    };
    for (const Expected& e : table)
        CheckProperties(e);
}

TEST_F(SectionCatalogue, TaperedFlangeBeamsAndChannelsMatchThePublishedTables) {
    const Expected table[] = {
        {L"IPN100",
         {10.6, 0.1},
         {171, 1},
         {12.2, 0.1},
         {34.2, 0.1},
         {39.8, 0.1},
         "DIN 1025-1 / ArcelorMittal sales programme: IPN 100"},
        {L"IPN200",
         {33.4, 0.1},
         {2140, 10},
         {117, 1},
         {214, 1},
         {250, 1},
         "DIN 1025-1 / ArcelorMittal sales programme: IPN 200"},
        {L"IPN300",
         {69.0, 0.1},
         {9800, 10},
         {451, 1},
         {653, 1},
         {762, 1},
         "DIN 1025-1 / ArcelorMittal sales programme: IPN 300"},
        {L"IPN400",
         {118, 1},
         {29210, 10},
         {1160, 10},
         {1460, 10},
         {1714, 1},
         "DIN 1025-1 / ArcelorMittal sales programme: IPN 400"},
        {L"UPN100",
         {13.5, 0.1},
         {206, 1},
         {29.3, 0.1},
         {41.2, 0.1},
         {49.0, 0.1},
         "DIN 1026-1 / ArcelorMittal sales programme: UPN 100"},
        {L"UPN200",
         {32.2, 0.1},
         {1910, 10},
         {148, 1},
         {191, 1},
         {228, 1},
         "DIN 1026-1 / ArcelorMittal sales programme: UPN 200"},
        {L"UPN300",
         {58.8, 0.1},
         {8030, 10},
         {495, 1},
         {535, 1},
         {632, 1},
         "DIN 1026-1 / ArcelorMittal sales programme: UPN 300"},
        {L"UPN400",
         {91.5, 0.1},
         {20350, 10},
         {846, 1},
         {1020, 10},
         {1240, 10},
         "DIN 1026-1 / ArcelorMittal sales programme: UPN 400"},
        {L"UPE100",
         {12.5, 0.1},
         {207, 1},
         {38.3, 0.1},
         {41.4, 0.1},
         {48.0, 0.1},
         "DIN 1026-2 / ArcelorMittal sales programme: UPE 100"},
        {L"UPE200",
         {29.0, 0.1},
         {1909, 1},
         {187, 1},
         {191, 1},
         {220, 1},
         "DIN 1026-2 / ArcelorMittal sales programme: UPE 200"},
        {L"UPE300",
         {56.6, 0.1},
         {7823, 1},
         {538, 1},
         {522, 1},
         {613, 1},
         "DIN 1026-2 / ArcelorMittal sales programme: UPE 300"},
    };
    // The tabulated values of these series stand up to 0.7 % off the properties of their nominal outline (see
    // the next test, which pins the classes to that outline): a table rounding alone does not cover them.
    for (const Expected& e : table)
        CheckProperties(e, 0.007);
}

// Properties of the nominal outline (straight and sloped faces, root and toe radii as true arcs) found by
// numerically integrating the polygon of the outline with 200 points per arc, independently of the section
// classes' part sums; A in cm², Iy and Iz in cm⁴, ys (channels) and zs (tees) in cm.
TEST_F(SectionCatalogue, TaperedAndTeeSectionsMatchTheirIntegratedNominalOutline) {
    struct Outline {
        const wchar_t* name;
        double A, Iy, Iz, centroid;
    };
    const Outline table[] = {
        {L"IPN200", 33.434, 2137.7, 116.43, 0.0},   {L"IPN400", 117.74, 29173, 1156.0, 0.0},
        {L"UPN200", 32.185, 1910.9, 147.76, 2.015}, {L"UPN400", 91.487, 20353, 851.1, 2.677},
        {L"UPE200", 29.005, 1909.3, 187.3, 2.560},  {L"UPE300", 56.616, 7823.2, 537.65, 2.887},
        {L"T50", 5.6672, 12.075, 6.0083, 1.393},    {L"T140", 39.853, 668.38, 328.86, 3.812},
    };
    for (const Outline& o : table) {
        SCOPED_TRACE(testing::Message() << o.name);
        Section* s = Find(o.name);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->GetA() * 1e4, o.A, 1e-3 * o.A);
        EXPECT_NEAR(s->GetIy() * 1e8, o.Iy, 1e-3 * o.Iy);
        EXPECT_NEAR(s->GetIz() * 1e8, o.Iz, 2e-3 * o.Iz);
        if (o.centroid == 0.0)
            continue;
        const double centroid = s->GetType() == Section::TypeSteelT ? s->GetZs() : s->GetYs();
        EXPECT_NEAR(centroid * 100, o.centroid, 0.005);
    }
}

TEST_F(SectionCatalogue, RolledTeesMatchThePublishedTables) {
    const Expected table[] = {
        {L"T30", {2.26, 0.01}, {1.72, 0.01}, {0.87, 0.01}, none, none, "EN 10055 / DIN 1024: T 30"},
        {L"T50", {5.66, 0.01}, {12.1, 0.1}, {6.06, 0.01}, none, none, "EN 10055 / DIN 1024: T 50"},
        {L"T100", {20.9, 0.1}, {179, 1}, {88.3, 0.1}, none, none, "EN 10055 / DIN 1024: T 100"},
        {L"T140", {39.9, 0.1}, {660, 1}, {330, 1}, none, none, "EN 10055 / DIN 1024: T 140"},
    };
    // The tabulated second moments of the tees stand up to 1.3 % off their nominal outline (T 140: 660 cm⁴
    // published, 668.4 cm⁴ integrated; see the outline test).
    for (const Expected& e : table)
        CheckProperties(e, 0.013);
    // Centroid of the T below the top of the flange, published as e.
    EXPECT_NEAR(Find(L"T50")->GetZs() * 100, 1.39, 0.005) << "EN 10055: T 50 e = 1.39 cm";
    EXPECT_NEAR(Find(L"T100")->GetZs() * 100, 2.74, 0.005) << "EN 10055: T 100 e = 2.74 cm";
}

TEST_F(SectionCatalogue, HollowSectionsMatchThePublishedTables) {
    const Expected table[] = {
        {L"CHS168.3x8", {40.3, 0.1}, {1297, 1}, {1297, 1}, {154, 1}, {206, 1}, "EN 10210-2: CHS 168.3 x 8.0"},
        {L"CHS114.3x5",
         {17.2, 0.1},
         {257, 1},
         {257, 1},
         {45.0, 0.1},
         {59.8, 0.1},
         "EN 10210-2: CHS 114.3 x 5.0"},
        {L"SHS100x100x5",
         {18.7, 0.1},
         {279, 1},
         {279, 1},
         {55.9, 0.1},
         {66.4, 0.1},
         "EN 10210-2: SHS 100 x 100 x 5.0 hot-finished"},
        {L"SHS200x200x10",
         {74.9, 0.1},
         {4471, 1},
         {4471, 1},
         {447, 1},
         {531, 1},
         "EN 10210-2: SHS 200 x 200 x 10.0 hot-finished"},
        {L"RHS200x100x6.3",
         {35.8, 0.1},
         {1829, 1},
         {613, 1},
         {183, 1},
         {228, 1},
         "EN 10210-2: RHS 200 x 100 x 6.3 hot-finished"},
        {L"CFSHS100x100x5",
         {18.4, 0.1},
         {271, 1},
         {271, 1},
         {54.2, 0.1},
         {64.6, 0.1},
         "EN 10219-2: SHS 100 x 100 x 5.0 cold-formed"},
        {L"CFRHS50x30x4",
         {5.35, 0.01},
         {15.25, 0.01},
         {6.69, 0.01},
         {6.10, 0.01},
         {8.05, 0.01},
         "EN 10219-2 sectional properties (ro = 2 t for t <= 6 mm): RHS 50 x 30 x 4.0 cold-formed"},
        {L"CFRHS60x40x4",
         {6.95, 0.01},
         {30.99, 0.01},
         none,
         {10.33, 0.01},
         {13.16, 0.01},
         "EN 10219-2 sectional properties (ro = 2 t for t <= 6 mm): RHS 60 x 40 x 4.0 cold-formed"},
    };
    for (const Expected& e : table)
        CheckProperties(e);
}
