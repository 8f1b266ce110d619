// Materials, load cases, load combinations and the design factors.
#include <gtest/gtest.h>

#include <sstream>

#include "core/Globals.h"
#include "model/FrameModel.h"
#include "tests/support/ProgramSettingsGuard.h"

TEST(Material, DefaultsAndDerivedValues) {
    Material m;
    EXPECT_EQ(m.Type, 0);
    EXPECT_DOUBLE_EQ(m.fyk, 240.0);
    EXPECT_DOUBLE_EQ(m.fvk, 138.56);
    EXPECT_DOUBLE_EQ(m.GammaM0, 1.1);
    EXPECT_DOUBLE_EQ(m.GammaM1, 1.0);
    EXPECT_DOUBLE_EQ(m.betaM, 0.2);
    EXPECT_DOUBLE_EQ(m.E, 0.0);

    // sqrt(235/240) = 0.989524; sqrt(235/355) = 0.813620 (hand calculation).
    EXPECT_NEAR(m.GetEpsilon(), 0.98953, 1e-5);
    m.fyk = 355.0;
    EXPECT_NEAR(m.GetEpsilon(), 0.81362, 1e-5);
    // pi sqrt(210000 / 235) = 93.9134.
    m.E = 210e6;
    m.fyk = 235.0;
    EXPECT_NEAR(m.GetLambda1(), 93.913, 1e-3);
    m.fyk = 0.0;
    EXPECT_EQ(m.GetEpsilon(), 0.0);
    EXPECT_EQ(m.GetLambda1(), 0.0);
}

TEST(Material, ShearModulusByType) {
    Material concrete;
    concrete.Type = Material::TypeConcrete;
    concrete.E = 30e6;
    concrete.nue = 0.2;
    concrete.G = 99.0;
    EXPECT_DOUBLE_EQ(concrete.GetShearModulus(), 12.5e6); // 30e6 / (1.2 * 2)
    Material steel;
    steel.Type = Material::TypeSteel;
    EXPECT_EQ(steel.GetShearModulus(), 0.0);
}

TEST(Material, FractileModuliFromMeanValues) {
    Material timber;
    timber.Type = Material::TypeTimber;
    timber.E = 11e6;
    timber.G = 0.69e6;
    timber.DeriveFractileModuli();
    EXPECT_NEAR(timber.E005, 11e6 / 1.5, 0.1); // 7 333 333.3
    timber.G005 = 0.0;
    timber.betaM = 0.1;
    timber.DeriveFractileModuli();
    EXPECT_NEAR(timber.E005, 11e6 / 1.2, 0.1); // 9 166 666.7
    EXPECT_NEAR(timber.G005, 0.69e6 / 1.2, 0.1);
}

TEST(Material, ConcreteClassIndex) {
    const std::pair<const wchar_t*, int> cases[] = {{L"C12/15", 0}, {L"C20/25", 2},  {L"C50/60", 8},
                                                    {L"c20/25", 0}, {L"C20/25 ", 0}, {L"", 0}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(ConcreteClassIndex(name), index) << std::wstring(name).size();
}

TEST(LoadCase, DefaultsIndexAndTypeLabel) {
    FrameModel model;
    LoadCase* first = model.GetLoadCase(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, L"LC01");
    EXPECT_EQ(first->LoadType, 1);
    EXPECT_FALSE(first->secondorder);

    auto orphan = std::make_unique<LoadCase>(&model);
    orphan->Name = L"LC09";
    EXPECT_EQ(orphan->GetIndex(), 0); // not in the list: 0, like the first
    LoadCase* second = model.AddLoadCase(std::make_unique<LoadCase>());
    EXPECT_EQ(second->GetIndex(), 1);

    LoadCase bare;
    bare.Name = L"Dead";
    EXPECT_EQ(bare.GetTypeLabel(), L"Dead");

    std::wistringstream texts(std::wstring(74, L'\n') + L"G\nQ\n");
    model.Report.LoadLanguageFile(texts, 0);
    first->Name = L"A<b>&\"'";
    EXPECT_EQ(first->GetTypeLabel(), L"A&lt;b&gt;&amp;&quot;&#39;<sub> G,k</sub>");
    second->LoadType = 2;
    second->Name = L"LC02";
    EXPECT_EQ(second->GetTypeLabel(), L"LC02<sub> Q,k</sub>");
}

TEST(LoadCombination, EntriesFactorsAndFormula) {
    LoadCombination c;
    EXPECT_EQ(c.LimitState, 0);
    EXPECT_EQ(c.gammaM, 1.0);
    EXPECT_EQ(c.kmod, 1.0);
    EXPECT_EQ(c.Model, nullptr);
    c.Add(L"LC01", 1.35);
    c.Add(L"LC02", 1.5);
    c.Add(L"LC01", 9.0); // already listed: unchanged
    EXPECT_EQ(c.GetCount(), 2);
    EXPECT_DOUBLE_EQ(c.GetFactor(L"LC01"), 1.35);
    EXPECT_EQ(c.GetFactor(L"LC07"), 0.0);
    EXPECT_EQ(c.GetFormula(), L"LC01 *  1.350 + LC02 *  1.500");
    c.RemoveAt(0);
    EXPECT_EQ(c.GetFormula(), L"LC02 *  1.500");
    c.RemoveAt(5);
    c.SetAt(0, L"LC03", 0.9);
    EXPECT_EQ(c.GetFormula(), L"LC03 *  0.900");
    c.Add(L"LC04", 1.0);
    c.Remove(L"LC03");
    EXPECT_EQ(c.GetFormula(), L"LC04 *  1.000");
    c.Factors.Add(2.0); // counts differ: the entry operations do nothing
    EXPECT_EQ(c.GetFormula(), L"");
    c.RemoveAt(0);
    EXPECT_EQ(c.LoadCaseNames.GetCount(), 1);
}

TEST(LoadCombination, IsEqualIgnoresNameAndComment) {
    LoadCombination a, b;
    a.Add(L"LC01", 1.35);
    a.Add(L"LC02", 1.5);
    b.Add(L"LC01", 1.35);
    b.Add(L"LC02", 1.5);
    b.Name = L"other";
    b.Comments = L"x";
    b.LimitState = 3;
    EXPECT_TRUE(a.IsEqual(b));
    LoadCombination reversed;
    reversed.Add(L"LC02", 1.5);
    reversed.Add(L"LC01", 1.35);
    EXPECT_FALSE(a.IsEqual(reversed));
    b.kmod = 0.8;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(DesignFactors, ResetLeavesOtherSettings) {
    ProgramSettingsGuard settings;
    Globals.Factors.gammaG_sup = 2.0;
    Globals.Factors.LCEnvelopes = true;
    Globals.EE = false;
    Globals.RC.fyk = 420.0;
    ResetDesignFactors();
    EXPECT_EQ(Globals.Factors.gammaG_sup, 1.35);
    EXPECT_FALSE(Globals.Factors.LCEnvelopes);
    EXPECT_FALSE(Globals.EE);
    EXPECT_EQ(Globals.RC.fyk, 420.0);
}
