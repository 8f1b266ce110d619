// The concrete rectangle and T-beam: defaults, section properties, flags, copies and their records.
#include "core/ProgramPaths.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <sstream>

namespace {

ConcreteSectionRect MakeRect(double h, double b) {
    ConcreteSectionRect s;
    s.h = h;
    s.b = b;
    return s;
}

ConcreteSectionT MakeT() {
    ConcreteSectionT s;
    s.h = 0.6;
    s.bw = 0.3;
    s.beff = 1.0;
    s.hf = 0.15;
    return s;
}

std::wstring Record(const Section& s) {
    std::wostringstream os;
    os.imbue(std::locale::classic());
    os.setf(std::ios::fixed);
    os.precision(6);
    s.WriteText(os);
    return os.str();
}

std::wistringstream RecordStream(const std::wstring& record) {
    std::wistringstream is(record);
    is.imbue(std::locale::classic());
    int type = 0;
    is >> type; // read by the model before it creates the section
    return is;
}

TEST(ConcreteSectionTest, NewSectionsHaveTheirDefaults) {
    ConcreteSectionRect r;
    ConcreteSectionT t;
    EXPECT_EQ(r.Type, 20);
    EXPECT_EQ(t.Type, 22);
    for (ConcreteSection* s : {static_cast<ConcreteSection*>(&r), static_cast<ConcreteSection*>(&t)}) {
        EXPECT_EQ(s->Series, L"SE");
        EXPECT_EQ(s->d1, 0.05);
        EXPECT_EQ(s->d2, 0.05);
        EXPECT_FALSE(s->IsColumn());
        EXPECT_TRUE(s->IsModelColumn());
        EXPECT_TRUE(s->IsSway());
        EXPECT_TRUE(s->IsConcrete());
    }
    EXPECT_EQ(t.bw, 0.0);
    EXPECT_EQ(t.beff, 0.0);
    EXPECT_EQ(t.hf, 0.0);
}

// Rectangle 0.5 x 0.3 m: A = 0.15, Avy = Avz = A / 1.2 = 0.125, Iy = b h³/12 = 0.003125, Iz = h b³/12 =
// 0.001125, Sy = b h²/8 = 0.009375, Sz = h b²/8 = 0.005625, perimeter 1.6, Wy = Iy / (h/2) = 0.0125, z1 = z2
// = h/2 - 0.05.
TEST(ConcreteSectionTest, RectangleProperties) {
    ConcreteSectionRect s = MakeRect(0.5, 0.3);
    EXPECT_DOUBLE_EQ(s.GetA(), 0.15);
    EXPECT_DOUBLE_EQ(s.GetAvy(), 0.125);
    EXPECT_DOUBLE_EQ(s.GetAvz(), 0.125);
    EXPECT_DOUBLE_EQ(s.GetIt(), 1.0);
    EXPECT_DOUBLE_EQ(s.GetIy(), 0.003125);
    EXPECT_DOUBLE_EQ(s.GetIz(), 0.001125);
    EXPECT_DOUBLE_EQ(s.GetSy(), 0.009375);
    EXPECT_DOUBLE_EQ(s.GetSz(), 0.005625);
    EXPECT_DOUBLE_EQ(s.GetPerimeter(), 1.6);
    EXPECT_DOUBLE_EQ(s.GetWy(), 0.0125);
    EXPECT_DOUBLE_EQ(s.GetYs(), 0.15);
    EXPECT_DOUBLE_EQ(s.GetZs(), 0.25);
    EXPECT_DOUBLE_EQ(s.GetBottomLeverArm(), 0.2);
    EXPECT_DOUBLE_EQ(s.GetTopLeverArm(), 0.2);
    EXPECT_DOUBLE_EQ(s.GetEffectiveDepth(), 0.45);
    EXPECT_EQ(s.It, 1.0); // the rectangle stores its torsion constant
    for (double zero : {s.GetWebAreaRatio(), s.GetIw(), s.GetWebDepth(), s.GetFlangeSlenderness(),
                        s.GetWebSlenderness(), s.GetWplWeb()})
        EXPECT_EQ(zero, 0.0);
}

// T-beam h 0.6, bw 0.3, beff 1.0, hf 0.15: A = 1.0·0.15 + 0.45·0.3 = 0.285;
// zs = (0.15²·0.7 + 0.3·0.36) / (2·0.285) = 0.12375 / 0.57 = 0.217105;
// Iy = (0.7·0.15³ + 0.3·0.6³) / 3 − A zs² = 0.0223875 − 0.0134334 = 0.0089541;
// Sy = beff hf (zs − hf/2) = 0.15·0.142105 = 0.0213158; z1 = 0.6 − zs − 0.05, z2 = zs − 0.05.
TEST(ConcreteSectionTest, TBeamProperties) {
    ConcreteSectionT s = MakeT();
    s.It = 7.0;
    s.Iz = 9.0;
    EXPECT_DOUBLE_EQ(s.GetA(), 0.285);
    EXPECT_NEAR(s.GetCentroidDepth(), 0.2171053, 1e-7);
    EXPECT_NEAR(s.GetZs(), 0.2171053, 1e-7);
    EXPECT_NEAR(s.GetIy(), 0.0089541, 1e-7);
    EXPECT_NEAR(s.GetSy(), 0.0213158, 1e-7);
    EXPECT_DOUBLE_EQ(s.GetAvy(), 0.15);
    EXPECT_DOUBLE_EQ(s.GetAvz(), 0.18);
    EXPECT_DOUBLE_EQ(s.GetPerimeter(), 3.2);
    EXPECT_DOUBLE_EQ(s.GetYs(), 0.5);
    EXPECT_NEAR(s.GetBottomLeverArm(), 0.3328947, 1e-7);
    EXPECT_NEAR(s.GetTopLeverArm(), 0.1671053, 1e-7);
    // It and Iz are 1 without being stored; the static moment Sz is 1.
    EXPECT_EQ(s.GetIt(), 1.0);
    EXPECT_EQ(s.GetIz(), 1.0);
    EXPECT_EQ(s.GetSz(), 1.0);
    EXPECT_EQ(s.It, 7.0);
    EXPECT_EQ(s.Iz, 9.0);
}

TEST(ConcreteSectionTest, EmptyTBeamHasZeroArea) {
    ConcreteSectionT s;
    EXPECT_EQ(s.GetA(), 0.0);
    EXPECT_EQ(s.GetCentroidDepth(), 0.0);
    EXPECT_EQ(s.GetIy(), 0.0);
    EXPECT_EQ(s.GetSy(), 0.0);
    EXPECT_EQ(s.GetIt(), 1.0);
    EXPECT_EQ(s.GetIz(), 1.0);
    EXPECT_EQ(s.GetSz(), 1.0);
}

TEST(ConcreteSectionTest, UpdatesStoreTheirProperties) {
    ConcreteSectionRect r = MakeRect(0.5, 0.3);
    r.d1 = 0.04;
    r.UpdateProperties();
    EXPECT_DOUBLE_EQ(r.A, 0.15);
    EXPECT_DOUBLE_EQ(r.Avy, 0.125);
    EXPECT_DOUBLE_EQ(r.Iz, 0.001125);
    EXPECT_EQ(r.d2, 0.05); // beam design keeps both covers
    r.SetColumn(true);
    r.UpdateProperties();
    EXPECT_EQ(r.d2, 0.04); // column design: d2 = d1

    ConcreteSectionT t = MakeT();
    t.Avy = t.It = t.Iz = 5.0;
    t.UpdateBendingProperties();
    EXPECT_DOUBLE_EQ(t.A, 0.285);
    EXPECT_DOUBLE_EQ(t.Avz, 0.18);
    EXPECT_NEAR(t.Iy, 0.0089541, 1e-7);
    EXPECT_EQ(t.Avy, 5.0);
    EXPECT_EQ(t.It, 5.0);
    EXPECT_EQ(t.Iz, 5.0);
}

TEST(ConcreteSectionTest, SlabTestByWidthOverHeight) {
    EXPECT_TRUE(MakeRect(0.25, 1.0).IsSlab());
    EXPECT_FALSE(MakeRect(0.25, 0.99).IsSlab());
    ConcreteSectionT t = MakeT();
    t.b = 10.0;
    EXPECT_FALSE(t.IsSlab());
}

TEST(ConcreteSectionTest, CloneCopiesEveryField) {
    ConcreteSectionT t = MakeT();
    t.Name = L"T1";
    t.d1 = 0.06;
    t.d2 = 0.04;
    t.SetColumn(true);
    t.SetModelColumn(false);
    t.SetSway(false);
    std::unique_ptr<Section> copy(t.Clone());
    auto* c = dynamic_cast<ConcreteSectionT*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name, L"T1");
    EXPECT_EQ(c->h, 0.6);
    EXPECT_EQ(c->bw, 0.3);
    EXPECT_EQ(c->beff, 1.0);
    EXPECT_EQ(c->hf, 0.15);
    EXPECT_EQ(c->d1, 0.06);
    EXPECT_EQ(c->d2, 0.04);
    EXPECT_TRUE(c->IsColumn());
    EXPECT_FALSE(c->IsModelColumn());
    EXPECT_FALSE(c->GetReinforcementFlag());
    t.bw = 0.4;
    EXPECT_EQ(c->bw, 0.3); // independent

    ConcreteSectionRect r = MakeRect(0.5, 0.3);
    r.d1 = 0.07;
    std::unique_ptr<Section> rc(r.Clone());
    auto* rcc = dynamic_cast<ConcreteSectionRect*>(rc.get());
    ASSERT_NE(rcc, nullptr);
    EXPECT_EQ(rcc->d1, 0.07);
    EXPECT_EQ(rcc->b, 0.3);
}

TEST(ConcreteSectionTest, RectangleRecordInCentimetres) {
    ConcreteSectionRect r = MakeRect(0.5, 0.3);
    r.Series = L"CS";
    r.Name = L"R1";
    r.d1 = 0.04;
    r.SetSway(false);
    const std::wstring record = Record(r);
    EXPECT_EQ(record, L"20  CS  R1  50.000000  30.000000  4.000000  5.000000  0  1  0  \r\n");

    ConcreteSectionRect back;
    back.Column = true;
    auto is = RecordStream(record);
    back.ReadText(is);
    EXPECT_EQ(back.Series, L"CS");
    EXPECT_EQ(back.Name, L"R1");
    EXPECT_DOUBLE_EQ(back.h, 0.5);
    EXPECT_DOUBLE_EQ(back.b, 0.3);
    EXPECT_DOUBLE_EQ(back.d1, 0.04);
    EXPECT_DOUBLE_EQ(back.d2, 0.05);
    EXPECT_FALSE(back.IsColumn());
    EXPECT_FALSE(back.IsModelColumn()); // left to the flags that follow the record
    EXPECT_DOUBLE_EQ(back.A, 0.15);     // properties recomputed
    EXPECT_DOUBLE_EQ(back.Iy, 0.003125);
    // The model-column and sway flags follow; the reader takes them by file version.
    back.ReadDesignFlags(is, 2.18);
    EXPECT_TRUE(back.IsModelColumn());
    EXPECT_FALSE(back.IsSway());
}

TEST(ConcreteSectionTest, TBeamRecordInCentimetres) {
    ConcreteSectionT t = MakeT();
    t.Series = L"CS";
    t.SetColumn(true);
    const std::wstring record = Record(t);
    EXPECT_EQ(
        record,
        L"22  CS  null  60.000000  30.000000  100.000000  15.000000  5.000000  5.000000  1  1  1  \r\n");

    ConcreteSectionT back;
    auto is = RecordStream(record);
    back.ReadText(is);
    EXPECT_EQ(back.Name, L"null");
    EXPECT_DOUBLE_EQ(back.h, 0.6);
    EXPECT_DOUBLE_EQ(back.bw, 0.3);
    EXPECT_DOUBLE_EQ(back.beff, 1.0);
    EXPECT_DOUBLE_EQ(back.hf, 0.15);
    EXPECT_DOUBLE_EQ(back.d1, 0.05);
    EXPECT_TRUE(back.IsColumn());
    EXPECT_FALSE(back.IsModelColumn());
    EXPECT_DOUBLE_EQ(back.A, 0.285);
    EXPECT_NEAR(back.Iy, 0.0089541, 1e-7);
}

// Model-column flag from files above version 1.73, sway flag above 1.76; both thresholds are strict.
TEST(ConcreteSectionTest, DesignFlagsByFileVersion) {
    struct Case {
        double version;
        bool modelColumn, sway;
    };
    // 0.1 * 17.3 (= 1.7300000000000002) and 1.76 + 1e-12 are the versions 1.73 and 1.76 that arithmetic left
    // a hair above the constant: still not above it. 177 / 100.0 is how the model derives 1.77 from
    // [VERSION].
    const Case cases[] = {{1.73, false, true},        {0.1 * 17.3, false, true},  {1.74, true, true},
                          {1.76, true, true},         {1.76 + 1e-12, true, true}, {1.77, true, false},
                          {177 / 100.0, true, false}, {1.0, false, true}};
    for (const Case& c : cases) {
        ConcreteSectionRect r;
        std::wistringstream record(L"CS R 50 30 5 5 0");
        r.ReadText(record);
        std::wistringstream flags(L"1 0");
        r.ReadDesignFlags(flags, c.version);
        EXPECT_EQ(r.IsModelColumn(), c.modelColumn) << c.version;
        EXPECT_EQ(r.IsSway(), c.sway) << c.version;
    }
}

// Without a version argument the flags follow the version of the file being read in the program paths.
TEST(ConcreteSectionTest, DesignFlagsByTheProgramPathsFileVersion) {
    ProgramPaths& paths = GetProgramPaths();
    const double saved = paths.GetFileVersion();
    const struct {
        double version;
        bool modelColumn, sway;
    } cases[] = {{1.73, false, true}, {1.75, true, true}, {2.18, true, false}};
    for (const auto& c : cases) {
        paths.SetFileVersion(c.version);
        ConcreteSectionT t;
        std::wistringstream record(L"CS T 60 30 100 15 5 5 0");
        t.ReadText(record);
        std::wistringstream flags(L"1 0");
        t.ReadDesignFlags(flags);
        EXPECT_EQ(t.IsModelColumn(), c.modelColumn) << c.version;
        EXPECT_EQ(t.IsSway(), c.sway) << c.version;
    }
    paths.SetFileVersion(saved);
}

TEST(ConcreteSectionTest, RecordCutShortKeepsTheRest) {
    ConcreteSectionRect r;
    r.d1 = 0.03;
    r.d2 = 0.035;
    std::wistringstream is(L"CS R1 40 25 x");
    r.ReadText(is);
    EXPECT_DOUBLE_EQ(r.h, 0.4);
    EXPECT_DOUBLE_EQ(r.b, 0.25);
    EXPECT_EQ(r.d1, 0.03);
    EXPECT_EQ(r.d2, 0.035);
    EXPECT_DOUBLE_EQ(r.A, 0.1);
}

} // namespace
