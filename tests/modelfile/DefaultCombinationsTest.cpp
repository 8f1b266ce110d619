// Default load combinations. Expected factors from the design defaults: gammaG_sup 1.35, gammaG_inf 1.0,
// Q 1.5, A 1.0, psi0 0.9 (so 1.5 x 0.9 = 1.35), gammaMs 1.1, gammaMt 1.3, kmod_G 0.6, kmod_Q 0.8, kmod_S 0.9.
#include "core/Globals.h"
#include "tests/modelfile/ModelFileTestSupport.h"

namespace {

class DefaultCombinations : public ModelFileTest {
protected:
    // A model whose load cases have the given names and types, with one element of a material of the type
    // (none when materialType is negative).
    static void Build(FrameModel& model, const std::vector<std::pair<std::wstring, int>>& cases,
                      int materialType) {
        model.LoadCases.Clear(true);
        for (const auto& [name, type] : cases) {
            auto loadCase = std::make_unique<LoadCase>();
            loadCase->Name = name;
            loadCase->LoadType = type;
            model.AddLoadCase(std::move(loadCase));
        }
        if (materialType < 0)
            return;
        auto material = std::make_unique<Material>();
        material->Name = L"M";
        material->Type = materialType;
        model.AddMaterial(std::move(material));
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = L"FE01";
        beam->MaterialName = L"M";
        model.AddBeam(std::move(beam));
    }

    struct Expected {
        std::wstring name;
        std::vector<std::pair<std::wstring, double>> entries;
        double gammaM;
        double kmod;
    };

    static void ExpectCombinations(const FrameModel& model, const std::vector<Expected>& expected) {
        ASSERT_EQ(model.GetLoadCombinationCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const LoadCombination* c = model.GetLoadCombination(static_cast<int>(i));
            SCOPED_TRACE(i);
            EXPECT_EQ(c->Name, expected[i].name);
            ASSERT_EQ(c->GetCount(), static_cast<int>(expected[i].entries.size()));
            for (std::size_t j = 0; j < expected[i].entries.size(); ++j) {
                EXPECT_EQ(*c->LoadCaseNames.GetAt(static_cast<int>(j)), expected[i].entries[j].first);
                EXPECT_DOUBLE_EQ(*c->Factors.GetAt(static_cast<int>(j)), expected[i].entries[j].second);
            }
            EXPECT_DOUBLE_EQ(c->gammaM, expected[i].gammaM);
            EXPECT_DOUBLE_EQ(c->kmod, expected[i].kmod);
            EXPECT_EQ(c->LimitState, 0);
        }
    }
};

const std::vector<std::pair<std::wstring, int>> GQS = {
    {L"G1", LoadCase::Permanent}, {L"Q1", LoadCase::Imposed}, {L"S1", LoadCase::Snow}};

} // namespace

// The second 1.35 G1 (from the snow group) is discarded as equal.
TEST_F(DefaultCombinations, SteelPermanentImposedAndSnow) {
    FrameModel model;
    Build(model, GQS, Material::TypeSteel);
    model.GenerateDefaultCombinations();
    ExpectCombinations(model, {{L"LCB01", {{L"G1", 1.35}}, 1.1, 1.0},
                               {L"LCB02", {{L"G1", 1.35}, {L"Q1", 1.5}}, 1.1, 1.0},
                               {L"LCB03", {{L"G1", 1.35}, {L"S1", 1.5}}, 1.1, 1.0},
                               {L"LCB04", {{L"G1", 1.35}, {L"Q1", 1.35}, {L"S1", 1.35}}, 1.1, 1.0}});
}

TEST_F(DefaultCombinations, TimberTakesKmodByLoadDuration) {
    FrameModel model;
    Build(model, GQS, Material::TypeTimber);
    model.GenerateDefaultCombinations();
    ExpectCombinations(model, {{L"LCB01", {{L"G1", 1.35}}, 1.3, 0.6},
                               {L"LCB02", {{L"G1", 1.35}, {L"Q1", 1.5}}, 1.3, 0.8},
                               {L"LCB03", {{L"G1", 1.35}, {L"S1", 1.5}}, 1.3, 0.9},
                               {L"LCB04", {{L"G1", 1.35}, {L"Q1", 1.35}, {L"S1", 1.35}}, 1.3, 0.9}});
}

// Without a material the single combinations are not made; the selections are, with gammaM and kmod 1.
TEST_F(DefaultCombinations, NoMaterial) {
    FrameModel model;
    Build(model, {{L"G1", LoadCase::Permanent}, {L"Q1", LoadCase::Imposed}, {L"Q2", LoadCase::Imposed}}, -1);
    model.GenerateDefaultCombinations();
    ExpectCombinations(model, {{L"LCB01", {{L"G1", 1.35}, {L"Q1", 1.5}, {L"Q2", 1.5}}, 1.0, 1.0},
                               {L"LCB02", {{L"G1", 1.35}, {L"Q1", 1.35}, {L"Q2", 1.35}}, 1.0, 1.0}});
}

TEST_F(DefaultCombinations, SecondRunAddsNothing) {
    FrameModel model;
    Build(model, GQS, Material::TypeSteel);
    model.GenerateDefaultCombinations();
    model.GenerateDefaultCombinations();
    EXPECT_EQ(model.GetLoadCombinationCount(), 4);
}

// Accidental, with one accidental case A1 and one imposed Q1: 1.0 G1 + 1.0 A1 + 1.0 x 0.9 Q1, no G + A alone.
TEST_F(DefaultCombinations, AccidentalCombinations) {
    FrameModel model;
    Build(model, {{L"G1", LoadCase::Permanent}, {L"A1", LoadCase::Accidental}, {L"Q1", LoadCase::Imposed}},
          Material::TypeTimber);
    model.GeneratorSettings->Accidental = true;
    model.GenerateDefaultCombinations();
    ExpectCombinations(model, {{L"LCB01", {{L"G1", 1.35}}, 1.3, 0.6},
                               {L"LCB02", {{L"G1", 1.35}, {L"Q1", 1.5}}, 1.3, 0.8},
                               {L"LCB03", {{L"G1", 1.0}, {L"A1", 1.0}, {L"Q1", 0.9}}, 1.3, 1.1}});
    FrameModel none;
    Build(none, {{L"G1", LoadCase::Permanent}, {L"A1", LoadCase::Accidental}}, Material::TypeSteel);
    none.GeneratorSettings->Accidental = true;
    none.GenerateDefaultCombinations();
    EXPECT_EQ(none.GetLoadCombinationCount(), 0);
}

// Five imposed cases and at most eight combinations: G alone, the five singles, then the selections from the
// whole list down, without the last case first.
TEST_F(DefaultCombinations, StopsAtMaxCombinations) {
    FrameModel model;
    std::vector<std::pair<std::wstring, int>> cases = {{L"G", LoadCase::Permanent}};
    for (int i = 1; i <= 5; ++i)
        cases.emplace_back(L"Q" + std::to_wstring(i), LoadCase::Imposed);
    Build(model, cases, Material::TypeSteel);
    model.GeneratorSettings->MaxCombinations = 8;
    model.GenerateDefaultCombinations();
    std::vector<Expected> expected = {{L"LCB01", {{L"G", 1.35}}, 1.1, 1.0}};
    for (int i = 1; i <= 5; ++i)
        expected.push_back({L"LCB0" + std::to_wstring(i + 1), {{L"G", 1.35}, {L"Q" + std::to_wstring(i), 1.5}},
                            1.1, 1.0});
    // All five, then the first four; the eighth combination ends the generation.
    for (int last : {5, 4}) {
        Expected all{L"LCB0" + std::to_wstring(expected.size() + 1), {{L"G", 1.35}}, 1.1, 1.0};
        for (int i = 1; i <= last; ++i)
            all.entries.emplace_back(L"Q" + std::to_wstring(i), 1.5);
        expected.push_back(all);
    }
    ExpectCombinations(model, expected);
}

// Eight imposed cases: every selection is visited once, without the factorial number of repeated visits, also
// when the model already holds them all.
TEST_F(DefaultCombinations, ManyCasesEndQuickly) {
    FrameModel model;
    std::vector<std::pair<std::wstring, int>> cases = {{L"G", LoadCase::Permanent}};
    for (int i = 1; i <= 8; ++i)
        cases.emplace_back(L"Q" + std::to_wstring(i), LoadCase::Imposed);
    Build(model, cases, Material::TypeSteel);
    model.GeneratorSettings->MaxCombinations = 4000;
    model.GeneratorSettings->AllUnfavourable = false;
    model.GenerateDefaultCombinations();
    // G alone, 8 singles and the 2^8 - 1 - 8 selections of two or more.
    EXPECT_EQ(model.GetLoadCombinationCount(), 1 + 8 + 256 - 1 - 8);
    model.GenerateDefaultCombinations();
    EXPECT_EQ(model.GetLoadCombinationCount(), 256);
}

// The same cases with the same factors in another order are another combination.
TEST_F(DefaultCombinations, EqualityIsOrderSensitive) {
    FrameModel model;
    LoadCombination a, b;
    a.Add(L"Q1", 1.5);
    a.Add(L"Q2", 1.5);
    b.Add(L"Q2", 1.5);
    b.Add(L"Q1", 1.5);
    model.AddLoadCombination(std::make_unique<LoadCombination>(a));
    EXPECT_TRUE(model.HasEqualCombination(a));
    EXPECT_FALSE(model.HasEqualCombination(b));
}
