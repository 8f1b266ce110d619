// The generic section: stored values, base rules, type tests and its record; the type codes and records of
// every class; the program paths.
#include "sections/Section.h"

#include "core/Pi.h"
#include "core/ProgramPaths.h"
#include "sections/SteelSectionHollowSquare.h"
#include "sections/SteelSectionO.h"
#include "sections/SteelSectionT.h"
#include "sections/SteelSectionU.h"
#include "sections/SteelSectionUPE.h"
#include "sections/TimberSectionRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <locale>
#include <memory>
#include <sstream>
#include <typeinfo>
#include <vector>

namespace {

Section MakeGeneric() {
    Section s;
    s.Series = L"SE";
    s.Name = L"G1";
    s.h = 0.3;
    s.b = 0.2;
    s.zs = 0.1;
    s.ys = 0.08;
    s.A = 0.01;
    s.Avy = 0.004;
    s.Avz = 0.005;
    s.It = 2e-6;
    s.Iy = 3e-4;
    s.Iz = 5e-5;
    return s;
}

std::wstring Record(const Section& s) {
    std::wostringstream os;
    os.imbue(std::locale::classic());
    s.WriteText(os);
    return os.str();
}

TEST(SectionTest, NewGenericSectionHasDefaults) {
    Section s;
    EXPECT_EQ(s.Series, L"SE");
    EXPECT_EQ(s.Name, L"");
    EXPECT_EQ(s.GetName(), L"null");
    EXPECT_EQ(s.Type, 0);
    EXPECT_FALSE(s.Rotated);
    for (double v : {s.h, s.b, s.zs, s.ys, s.A, s.Avy, s.Avz, s.It, s.Iy, s.Iz})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Record(s), L"0  SE  null  0  0  0  0  0  0  0  0  0  0  \r\n");
    s.Series.clear();
    EXPECT_EQ(s.GetSeries(), L"null");
}

TEST(SectionTest, TypeTests) {
    struct Case {
        int type;
        bool steel, stress, concrete, timber;
    };
    const Case cases[] = {
        {0, false, true, false, false},   {1, false, false, false, false}, {2, true, true, false, false},
        {9, true, true, false, false},    {10, false, true, false, true},  {11, false, false, false, false},
        {20, false, false, true, false},  {21, false, false, true, false}, {22, false, false, true, false},
        {23, false, false, false, false},
    };
    for (const Case& c : cases) {
        Section s;
        s.Type = c.type;
        EXPECT_EQ(s.IsSteel(), c.steel) << c.type;
        EXPECT_EQ(s.IsStressDesignType(), c.stress) << c.type;
        EXPECT_EQ(s.IsConcrete(), c.concrete) << c.type;
        EXPECT_EQ(s.IsTimber(), c.timber) << c.type;
    }
}

TEST(SectionTest, ModulusAndElasticMoment) {
    // Hand calculation: Wy = 3e-4 / max(0.1, 0.2) = 1.5e-3 m³; Mel = 235e3 kN/m² · 1.5e-3 = 352.5 kNm.
    Section s = MakeGeneric();
    EXPECT_DOUBLE_EQ(s.GetWy(), 1.5e-3);
    EXPECT_DOUBLE_EQ(s.GetMely(235e3), 352.5);
    EXPECT_DOUBLE_EQ(s.GetMply(235e3), 352.5); // the generic section gives its elastic moment
    // Wz = 5e-5 / max(0.08, 0.12).
    EXPECT_DOUBLE_EQ(s.GetWz(), 5e-5 / 0.12);
    EXPECT_DOUBLE_EQ(s.GetMelz(235e3), 235e3 * 5e-5 / 0.12);
    s.zs = 0.0;
    s.h = 0.0;
    EXPECT_EQ(s.GetWy(), 0.0); // no lever arm
}

TEST(SectionTest, CornerStresses) {
    Section s = MakeGeneric();
    const double M = 10.0; // kNm
    // Hand calculation: 0.001 M z / Iy with z = -zs at the top, h - zs at the bottom.
    EXPECT_DOUBLE_EQ(s.GetCornerStress(M, 0, 3), -0.001 * M * 0.1 / 3e-4);
    EXPECT_DOUBLE_EQ(s.GetCornerStress(M, 0, 0), 0.001 * M * 0.2 / 3e-4);
    EXPECT_DOUBLE_EQ(s.GetCornerStress(0, M, 1), 0.001 * M * 0.12 / 5e-5);
    EXPECT_DOUBLE_EQ(s.GetCornerStress(0, M, 2), 0.001 * M * 0.12 / 5e-5);
    EXPECT_EQ(s.GetCornerStress(M, M, 4), 0.0);
    s.Rotated = true; // M1 becomes the moment about z
    EXPECT_DOUBLE_EQ(s.GetCornerStress(M, 0, 3), -0.001 * M * 0.08 / 5e-5);
    s.Rotated = false;
    s.Iz = 0.0;
    EXPECT_EQ(s.GetCornerStress(M, 0, 0), 0.0);
}

TEST(SectionTest, StressesAndResistances) {
    Section s = MakeGeneric();
    EXPECT_DOUBLE_EQ(s.GetAxialStress(100), 0.001 * 100 / 0.01);
    EXPECT_DOUBLE_EQ(s.GetShearStressY(40), 0.001 * 40 / 0.004);
    EXPECT_DOUBLE_EQ(s.GetShearStressZ(50), 0.001 * 50 / 0.005);
    EXPECT_DOUBLE_EQ(s.GetNpl(1000), 10.0);
    EXPECT_DOUBLE_EQ(s.GetVply(1000), 4.0);
    EXPECT_DOUBLE_EQ(s.GetVplz(1000), 5.0);
    EXPECT_DOUBLE_EQ(s.GetAvyRatio(), 0.4);
    EXPECT_DOUBLE_EQ(s.GetAvzRatio(), 0.5);
    EXPECT_DOUBLE_EQ(s.GetRadiusY(), std::sqrt(3e-4 / 0.01));
    EXPECT_DOUBLE_EQ(s.GetRadiusZ(), std::sqrt(5e-5 / 0.01));
    EXPECT_EQ(s.GetWebPlasticRatio(), 1.0); // no plastic modulus
    EXPECT_EQ(s.GetSectionClass(1, -1, 0, 0, 235), 0);
    EXPECT_EQ(s.GetBucklingCurve(true), 0);
    Section empty;
    EXPECT_EQ(empty.GetAxialStress(100), 0.0);
    EXPECT_EQ(empty.GetShearStressY(100), 0.0);
    EXPECT_EQ(empty.GetShearStressZ(100), 0.0);
}

TEST(SectionTest, LtbTerm) {
    Section s = MakeGeneric();
    const double L = 4.0, E = 210e6, G = 81e6;
    // sqrt((Iw + L² It G / (E π²)) / Iz) with Iw = 0.
    const double plain = std::sqrt(L * L * 2e-6 * G / (E * Pi13 * Pi13) / 5e-5);
    EXPECT_NEAR(s.GetLtbTerm(L, E, G, 0.0), plain, 1e-12);
    EXPECT_NEAR(s.GetLtbTerm(L, E, G, 1e-9), plain, 1e-12);
    const double cTheta = 50.0;
    const double it = 2e-6 + cTheta * L * L / (Pi13 * Pi13 * G);
    EXPECT_NEAR(s.GetLtbTerm(L, E, G, cTheta), std::sqrt(L * L * it * G / (E * Pi13 * Pi13) / 5e-5), 1e-12);
    s.Rotated = true; // divides by Iy
    EXPECT_NEAR(s.GetLtbTerm(L, E, G, 0.0), std::sqrt(L * L * 2e-6 * G / (E * Pi13 * Pi13) / 3e-4), 1e-12);
}

TEST(SectionTest, EqualityCopyAndClone) {
    Section a = MakeGeneric();
    Section b = a;
    EXPECT_TRUE(a == b);
    b.Name = L"g1";
    EXPECT_FALSE(a == b);
    b = a;
    b.Rotated = true;
    EXPECT_FALSE(a == b);
    std::unique_ptr<Section> clone(a.Clone());
    EXPECT_TRUE(*clone == a);
    clone->Iy = 1.0;
    EXPECT_EQ(a.Iy, 3e-4);
}

TEST(SectionTest, RecordRoundTrip) {
    Section a = MakeGeneric();
    const std::wstring text = Record(a);
    // Units of the record: mm, cm², cm⁴.
    EXPECT_EQ(text, L"0  SE  G1  300  200  100  80  100  40  50  200  30000  5000  \r\n");
    std::wistringstream is(text);
    is.imbue(std::locale::classic());
    int type = -1;
    is >> type;
    EXPECT_EQ(type, 0);
    Section b;
    b.ReadText(is);
    EXPECT_FALSE(is.fail());
    EXPECT_EQ(b.GetName(), L"G1");
    for (auto [x, y] : {std::pair{a.h, b.h},
                        {a.b, b.b},
                        {a.zs, b.zs},
                        {a.ys, b.ys},
                        {a.A, b.A},
                        {a.Avy, b.Avy},
                        {a.Avz, b.Avz},
                        {a.It, b.It},
                        {a.Iy, b.Iy},
                        {a.Iz, b.Iz}})
        EXPECT_NEAR(y, x, 1e-12 + 1e-9 * std::fabs(x));
}

TEST(SectionTest, ShortRecordLeavesRemainingFields) {
    std::wistringstream is(L"SE  G2  300  200");
    is.imbue(std::locale::classic());
    Section s;
    s.zs = 0.123;
    s.Iz = 7.0;
    s.ReadText(is);
    EXPECT_TRUE(is.fail());
    EXPECT_DOUBLE_EQ(s.h, 0.3);
    EXPECT_DOUBLE_EQ(s.b, 0.2);
    EXPECT_EQ(s.zs, 0.123);
    EXPECT_EQ(s.Iz, 7.0);
}

} // namespace

// The program paths that the section and model records rely on.
namespace {

TEST(ProgramPathsTest, DefaultFilesUnderProgramFolder) {
    ProgramPaths paths;
    paths.SetProgramFolder(L"/opt/velmora");
    EXPECT_EQ(paths.GetProgramFolder(), L"/opt/velmora/");
    EXPECT_EQ(paths.GetMaterialFile(), L"/opt/velmora/material/material.txt");
    EXPECT_EQ(paths.GetSectionFile(), L"/opt/velmora/section/section.txt");
    EXPECT_EQ(paths.GetRCDesignFile(), L"/opt/velmora/section/rconcrt.txt");
    EXPECT_EQ(paths.GetDesignFile(), L"/opt/velmora/design/design.txt");
    paths.SetProgramFolder(L"/opt/velmora/");
    EXPECT_EQ(paths.GetProgramFolder(), L"/opt/velmora/");
    const wchar_t* suffixes[] = {L".en", L".de", L".sr", L".cn", L".it", L".es", L".en", L".en"};
    const int languages[] = {0, 1, 2, 3, 4, 5, 6, -1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(paths.GetReportLanguageFile(languages[i]),
                  std::wstring(L"/opt/velmora/language/language") + suffixes[i] + L".txt");
}

TEST(ProgramPathsTest, ConfiguredPathsAndVersions) {
    ProgramPaths paths;
    paths.SetProgramFolder(L"/opt/velmora");
    paths.SetMaterialPath(L"/data/mat.txt");
    paths.SetSectionPath(L"/data/sec.txt");
    paths.SetRCDesignFile(L"/data/rc.txt");
    EXPECT_EQ(paths.GetMaterialFile(), L"/data/mat.txt");
    EXPECT_EQ(paths.GetSectionFile(), L"/data/sec.txt");
    EXPECT_EQ(paths.GetRCDesignFile(), L"/data/rc.txt");
    paths.SetMaterialPath(L"");
    EXPECT_EQ(paths.GetMaterialFile(), L"/opt/velmora/material/material.txt");
    EXPECT_EQ(paths.GetProgramVersion(), 2.18);
    EXPECT_EQ(paths.GetFileVersion(), 2.18);
    paths.SetFileVersion(1.74);
    EXPECT_EQ(paths.GetFileVersion(), 1.74);
    EXPECT_EQ(paths.GetDocumentPath(), L"");
    paths.SetDocumentPath(L"/work/frame.vmd");
    EXPECT_EQ(paths.GetDocumentPath(), L"/work/frame.vmd");
    EXPECT_EQ(&GetProgramPaths(), &GetProgramPaths());
}

} // namespace

// Every steel and timber class through the model's way of reading: the type code picks the class, ReadText
// reads the body, the caller reads the trailing flags.
namespace {

std::unique_ptr<Section> MakeByType(int type) {
    switch (type) {
    case 0:
        return std::make_unique<Section>();
    case 2:
        return std::make_unique<SteelSectionI>();
    case 3:
        return std::make_unique<SteelSectionO>();
    case 4:
        return std::make_unique<SteelSectionHollowSquare>();
    case 5:
        return std::make_unique<SteelSectionHollowRect>();
    case 6:
        return std::make_unique<SteelSectionIPN>();
    case 7:
        return std::make_unique<SteelSectionU>();
    case 8:
        return std::make_unique<SteelSectionUPE>();
    case 9:
        return std::make_unique<SteelSectionT>();
    case 10:
        return std::make_unique<TimberSectionRect>();
    default:
        return nullptr;
    }
}

TEST(SectionClassesTest, TypeCodesAndDefaultSeries) {
    const std::pair<int, const wchar_t*> expected[] = {
        {0, L"SE"},    {2, L"SSI"}, {3, L"SSO"},   {4, L"SSHS"}, {5, L"SSHR"},
        {6, L"SSIPN"}, {7, L"SSU"}, {8, L"SSUPE"}, {9, L"SST"},  {10, L"RE"}};
    for (auto [type, series] : expected) {
        auto s = MakeByType(type);
        EXPECT_EQ(s->Type, type);
        EXPECT_EQ(s->Series, series);
        EXPECT_EQ(s->GetName(), L"null");
        EXPECT_FALSE(s->Rotated);
        const std::unique_ptr<Section> clone(s->Clone());
        const Section &copy = *clone, &original = *s;
        EXPECT_EQ(typeid(copy), typeid(original));
    }
}

TEST(SectionClassesTest, EveryRecordRoundTrips) {
    // Written with 15 digits, read back by type code, rewritten: the same line, and the same properties.
    std::vector<std::unique_ptr<Section>> sections;
    auto add = [&](int type, const std::function<void(Section&)>& set) {
        sections.push_back(MakeByType(type));
        set(*sections.back());
        sections.back()->Name = L"S" + std::to_wstring(type);
    };
    add(0, [](Section& s) { s = MakeGeneric(); });
    add(2, [](Section& s) {
        auto& i = dynamic_cast<SteelSectionI&>(s);
        i.h = 0.3, i.b = 0.3, i.tw = 0.011, i.tf = 0.019, i.r = 0.027, i.HalfSection = true, i.Rotated = true;
    });
    add(3, [](Section& s) {
        auto& o = dynamic_cast<SteelSectionO&>(s);
        o.h = 0.1683, o.t = 0.008;
    });
    add(4, [](Section& s) {
        auto& q = dynamic_cast<SteelSectionHollowSquare&>(s);
        q.h = q.b = 0.1, q.t = 0.005, q.ColdFormed = false;
    });
    add(5, [](Section& s) {
        auto& r = dynamic_cast<SteelSectionHollowRect&>(s);
        r.h = 0.2, r.b = 0.1, r.t = 0.0063, r.ColdFormed = false, r.Rotated = true;
    });
    add(6, [](Section& s) {
        auto& i = dynamic_cast<SteelSectionIPN&>(s);
        i.h = 0.2, i.b = 0.09, i.tw = 0.0075, i.tf = 0.0113, i.r = 0.0075, i.r2 = 0.0045, i.h1 = 0.159;
        i.Rotated = true;
    });
    add(7, [](Section& s) {
        auto& u = dynamic_cast<SteelSectionU&>(s);
        u.h = 0.2, u.b = 0.075, u.tw = 0.0085, u.tf = 0.0115, u.r = 0.0115, u.r2 = 0.006, u.Slope = 0.08;
    });
    add(8, [](Section& s) {
        auto& u = dynamic_cast<SteelSectionUPE&>(s);
        u.h = 0.2, u.b = 0.08, u.tw = 0.006, u.tf = 0.011, u.r = 0.013, u.Rotated = true;
    });
    add(9, [](Section& s) {
        auto& t = dynamic_cast<SteelSectionT&>(s);
        t.h = t.b = 0.1, t.tw = t.tf = 0.011, t.r1 = 0.006, t.r2 = 0.003, t.r3 = 0.0015, t.Extra = 0.002;
        t.s1 = 0.03, t.s2 = 0.04;
    });
    add(10, [](Section& s) { s.h = 0.24, s.b = 0.12; });

    for (const auto& original : sections) {
        std::wostringstream os;
        os.imbue(std::locale::classic());
        os.precision(15);
        original->WriteText(os);
        const std::wstring text = os.str();
        ASSERT_EQ(text.substr(text.size() - 4), L"  \r\n");
        std::wistringstream is(text);
        is.imbue(std::locale::classic());
        int type = -1;
        is >> type;
        auto back = MakeByType(type);
        ASSERT_NE(back, nullptr) << type;
        back->ReadText(is);
        // The trailing flags, read by the caller.
        int flag = 0;
        if (type == 2 || type == 8) {
            is >> flag;
            dynamic_cast<SteelSectionI&>(*back).HalfSection = flag != 0;
        }
        if (type == 2 || type == 5 || type == 6 || type == 7 || type == 8) {
            is >> flag;
            back->Rotated = flag != 0;
        }
        EXPECT_FALSE(is.fail()) << type;
        std::wstring rest;
        EXPECT_FALSE(is >> rest) << type << ": unread " << rest;
        std::wostringstream again;
        again.imbue(std::locale::classic());
        again.precision(15);
        back->WriteText(again);
        EXPECT_EQ(again.str(), text) << type;
        EXPECT_NEAR(back->GetA(), original->GetA(), 1e-12 * std::fabs(original->GetA())) << type;
        EXPECT_NEAR(back->GetIy(), original->GetIy(), 1e-12 * std::fabs(original->GetIy())) << type;
        EXPECT_NEAR(back->GetIz(), original->GetIz(), 1e-12 * std::fabs(original->GetIz())) << type;
        EXPECT_NEAR(back->GetIt(), original->GetIt(), 1e-12 * std::fabs(original->GetIt())) << type;
        EXPECT_EQ(back->Rotated, original->Rotated) << type;
        EXPECT_EQ(back->GetName(), original->GetName()) << type;
        EXPECT_EQ(back->GetSeries(), original->GetSeries()) << type;
    }
}

} // namespace
