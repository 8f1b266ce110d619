// The model's lifecycle, the results-valid rule, editing, default names and lookups.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "core/ProgramPaths.h"
#include "core/Globals.h"
#include "sections/SteelSectionHollowRect.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/ProgramSettingsGuard.h"

TEST(FrameModel, NewModelHoldsOneLoadCase) {
    ProgramSettingsGuard settings;
    Globals.GraficsPlaces = 3;
    Globals.Eurocode = false;
    FrameModel model;
    EXPECT_EQ(model.GetLoadCaseCount(), 1);
    EXPECT_EQ(model.GetLoadCase(0)->Name, L"LC01");
    EXPECT_EQ(model.GetLoadCase(0)->Model, &model);
    EXPECT_EQ(model.GetNodeCount() + model.GetBeamCount() + model.GetLoadCombinationCount() +
                  model.GetMaterialCount() + model.GetSectionCount(),
              0);
    EXPECT_EQ(model.snap, 0.005);
    EXPECT_FALSE(model.ResultsValid);
    EXPECT_EQ(model.Report.Model, &model);
    EXPECT_EQ(Globals.GraficsPlaces, 10);
    EXPECT_TRUE(Globals.Eurocode);
    EXPECT_NE(model.HeaderText.str().find(L"Velmora R2.18"), std::wstring::npos);
    EXPECT_EQ(model.HeaderText.str().substr(model.HeaderText.str().size() - 2), L"\r\n");
}

TEST(FrameModel, ClearThenResetGivesANewModel) {
    FrameModel model;
    AddTestSpan(model);
    model.AddLoadCase(std::make_unique<LoadCase>());
    model.AddLoadCombination(std::make_unique<LoadCombination>());
    model.AddLibraryMaterial(std::make_unique<Material>());
    model.AddLibrarySection(std::make_unique<Section>());
    model.NumIt = 5;
    model.GeneratorSettings->MaxCombinations = 64;
    model.Report.Precision = 4;
    model.SetCurrentLoadCase(1);

    model.Clear();
    EXPECT_EQ(model.GetLoadCaseCount(), 0);
    EXPECT_EQ(model.GetCurrentLoadCase(), 0);
    EXPECT_EQ(model.GetLibraryMaterialCount() + model.GetLibrarySectionCount() + model.GetBeamCount() +
                  model.GetNodeCount() + model.GetMaterialCount() + model.GetSectionCount(),
              0);
    EXPECT_EQ(model.NumIt, 5); // options stay until the reset

    model.Reset();
    EXPECT_EQ(model.GetLoadCaseCount(), 1);
    EXPECT_EQ(model.GetLoadCase(0)->Name, L"LC01");
    EXPECT_EQ(model.NumIt, 1);
    EXPECT_EQ(model.GeneratorSettings->MaxCombinations, 64);
    EXPECT_EQ(model.Report.Precision, 4);
}

TEST(FrameModel, CurrentLoadCaseAndSelectedResult) {
    FrameModel model;
    model.AddLoadCase(std::make_unique<LoadCase>());
    model.AddLoadCase(std::make_unique<LoadCase>());
    model.SetCurrentLoadCase(2);
    EXPECT_EQ(model.GetCurrentLoadCase(), 2);
    model.SetCurrentLoadCase(5);
    EXPECT_EQ(model.CurrentLoadCase, 2);
    EXPECT_EQ(model.SelectedResult, 5);
    model.RemoveLoadCase(L"LC03");
    EXPECT_EQ(model.CurrentLoadCase, 2);
    EXPECT_EQ(model.GetCurrentLoadCase(), 0);
}

TEST(FrameModel, ProjectElementFromTheDocumentName) {
    FrameModel model;
    ProgramPaths& paths = GetProgramPaths();
    const std::wstring saved = paths.GetDocumentPath();
    const struct {
        const wchar_t* element;
        const wchar_t* path;
        const wchar_t* expected;
    } cases[] = {
        {L"DEFAULT", L"C:\\jobs\\hall.vmd", L"hall"},
        {L"", L"/home/ann/jobs/hall.vmd", L"hall"},
        {L"Hall 2", L"C:\\jobs\\hall.vmd", L"Hall 2"},
        {L"", L"", L""},
        {L"DEFAULT", L"", L"DEFAULT"},
    };
    for (const auto& c : cases) {
        paths.SetDocumentPath(c.path);
        model.SetProjectElement(c.element);
        EXPECT_EQ(model.GetProjectElement(), c.expected) << c.path;
    }
    paths.SetDocumentPath(saved);
}

TEST(FrameModel, EveryChangeClearsResultsValid) {
    FrameModel model;
    VexaBeam* beam = AddTestSpan(model);
    const std::function<void()> changes[] = {
        [&] { AddTestNode(model, 8, 0); },
        [&] { model.AddLoadCase(std::make_unique<LoadCase>()); },
        [&] { model.AddLoadCombination(std::make_unique<LoadCombination>()); },
        [&] { model.RemoveLoadCombination(L"none"); },
        [&] { model.ClearLoadCombinations(); },
        [&] { model.RemoveLoadCase(L"none"); },
        [&] { model.RemoveMaterial(L"none"); },
        [&] { model.RemoveNode(L"none"); },
        [&] { model.AddMaterial(std::make_unique<Material>()); },
        [&] { model.AddSection(std::make_unique<Section>()); },
        [&] { beam->AddPointLoad(std::make_unique<PointLoad>()); },
        [&] { beam->AddDistributedLoad(std::make_unique<DistributedLoad>()); },
        [&] { model.GetNode(0)->AddNodeLoad(NodeLoad()); },
        [&] { model.Reset(); },
        [&] { model.Clear(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        model.SetResultsValid(true);
        changes[i]();
        EXPECT_FALSE(model.ResultsValid) << "change " << i;
    }
}

TEST(FrameModel, DefaultNamesFillGaps) {
    FrameModel model;
    for (int i = 1; i <= 9; ++i)
        AddTestNode(model, i, 0);
    EXPECT_EQ(model.MakeNodeName(), L"N10");
    AddTestNode(model, 10, 0);
    EXPECT_EQ(model.MakeNodeName(), L"N11");
    model.RemoveNode(L"N04");
    EXPECT_EQ(model.MakeNodeName(), L"N04");
    AddTestNode(model, 20, 0, L"N1"); // another spelling does not block N01
    model.RemoveNode(L"N01");
    EXPECT_EQ(model.MakeNodeName(), L"N01");

    model.AddLoadCase(std::make_unique<LoadCase>()); // LC02
    model.AddLoadCase(std::make_unique<LoadCase>()); // LC03
    model.RemoveLoadCase(L"LC02");
    EXPECT_EQ(model.MakeLoadCaseName(), L"LC02");
    EXPECT_EQ(model.MakeLoadCombinationName(), L"LCB01");
    EXPECT_EQ(model.MakeBeamName(), L"FE01");

    auto timber = std::make_unique<Section>();
    timber->Series = L"TS";
    timber->Name = L"01";
    model.AddSection(std::move(timber));
    EXPECT_EQ(model.MakeTimberSectionName(), L"02");
    EXPECT_EQ(model.MakeSectionName(), L"01");
    EXPECT_EQ(model.MakeConcreteSectionName(), L"01");
}

TEST(FrameModel, LookupsThatAnswerZero) {
    FrameModel model;
    AddTestNode(model, 0, 0);
    AddTestNode(model, 1, 0);
    EXPECT_EQ(model.GetNodeIndexByName(L"N01"), 0);
    EXPECT_EQ(model.GetNodeIndexByName(L"N02"), 1);
    EXPECT_EQ(model.GetNodeIndexByName(L"nope"), 0);
    EXPECT_EQ(model.GetLoadCaseIndex(L"nope"), -1);
    Section* first = AddTestSection(model);
    Section other;
    other.Series = L"SE";
    other.Name = L"02";
    EXPECT_EQ(model.GetSectionIndex(*first), 0);
    EXPECT_EQ(model.GetSectionIndex(other), 0);
    model.AddSection(std::make_unique<Section>(other));
    EXPECT_EQ(model.GetSectionIndex(other), 1);
    EXPECT_EQ(model.GetNode(-1), nullptr);
    EXPECT_EQ(model.GetNode(2), nullptr);
    EXPECT_EQ(model.FindNode(L"n01"), nullptr); // exact, case-sensitive
}

TEST(FrameModel, NodesByPosition) {
    FrameModel model;
    Node* node = AddTestNode(model, 0.0, 2.0);
    EXPECT_EQ(model.FindNodeAt(0.004, 2.0), node);
    EXPECT_EQ(model.FindNodeAt(0.005, 2.0), nullptr); // exactly snap away: not found ...
    EXPECT_TRUE(model.HasNodeAt(0.005, 2.0));         // ... but present
    EXPECT_FALSE(model.HasNodeAt(0.0051, 2.0));
    Node probe(0.003, 1.998);
    EXPECT_EQ(model.GetNodeIndex(probe), 0);
}

TEST(FrameModel, RemovingAnElementRemovesOrphanedNodes) {
    FrameModel model;
    AddTestNode(model, 0, 0);
    AddTestNode(model, 4, 0);
    AddTestNode(model, 8, 0);
    AddTestBeam(model, L"N01", L"N02");
    AddTestBeam(model, L"N02", L"N03");
    model.RemoveBeam(L"FE02");
    EXPECT_EQ(model.GetBeamCount(), 1);
    EXPECT_TRUE(model.HasNode(L"N02")); // shared with FE01
    EXPECT_FALSE(model.HasNode(L"N03"));
    model.RemoveBeam(L"FE01");
    EXPECT_EQ(model.GetNodeCount(), 0);
    model.RemoveBeam(L"FE01"); // none left: nothing happens
}

// Removing the loads of a load case takes every node load and element load of that case, of every kind,
// and nothing of another case.
TEST(FrameModel, RemovingTheLoadsOfALoadCase) {
    FrameModel model;
    VexaBeam* beam = AddTestSpan(model);
    for (const wchar_t* loadCase : {L"LC01", L"LC02", L"LC02"}) {
        NodeLoad force;
        force.LoadCaseName = loadCase;
        force.Z = 1.0;
        model.GetNode(1)->AddNodeLoad(force);
        auto point = std::make_unique<PointLoad>();
        point->LoadCaseName = loadCase;
        beam->AddPointLoad(std::move(point));
        auto line = std::make_unique<DistributedLoad>();
        line->LoadCaseName = loadCase;
        beam->AddDistributedLoad(std::move(line));
        auto heat = std::make_unique<TemperatureLoad>();
        heat->LoadCaseName = loadCase;
        beam->AddTemperatureLoad(std::move(heat));
        auto sway = std::make_unique<Imperfection>();
        sway->LoadCaseName = loadCase;
        beam->AddImperfection(std::move(sway));
    }
    model.SetResultsValid(true);
    model.RemoveLoadsOfLoadCase(L"LC02");
    EXPECT_FALSE(model.ResultsValid);
    EXPECT_EQ(model.CountNodeLoads(), 1);
    EXPECT_EQ(model.CountPointLoads(), 1);
    EXPECT_EQ(model.CountDistributedLoads(), 1);
    EXPECT_EQ(model.CountTemperatureLoads(), 1);
    EXPECT_EQ(model.CountImperfections(), 1);
    EXPECT_EQ(model.GetNode(1)->NodeLoads[0].LoadCaseName, L"LC01");
    EXPECT_EQ(beam->PointLoads.GetAt(0)->LoadCaseName, L"LC01");
    EXPECT_EQ(beam->DistributedLoads.GetAt(0)->LoadCaseName, L"LC01");
    EXPECT_EQ(beam->TemperatureLoads.GetAt(0)->LoadCaseName, L"LC01");
    EXPECT_EQ(beam->Imperfections.GetAt(0)->LoadCaseName, L"LC01");
}

TEST(FrameModel, DuplicatesAndReferences) {
    FrameModel model;
    AddTestSpan(model);
    VexaBeam reversed;
    reversed.StartNodeName = L"N02";
    reversed.EndNodeName = L"N01";
    EXPECT_TRUE(model.IsDuplicateBeam(reversed));
    reversed.EndNodeName = L"N03";
    EXPECT_FALSE(model.IsDuplicateBeam(reversed));
    EXPECT_EQ(model.FindBeamAtNode(*model.GetNode(1)), model.GetBeam(0));
    EXPECT_TRUE(model.IsMaterialUsed(L"S235"));
    EXPECT_TRUE(model.IsSectionUsed(L"SE", L"01"));
    EXPECT_FALSE(model.IsSectionUsed(L"TS", L"01"));
    EXPECT_EQ(model.GetDefaultMaterial(), model.GetMaterial(0));

    model.SetResultsValid(true);
    EXPECT_FALSE(model.RemoveSection(L"SE", L"01")); // in use: refused
    EXPECT_TRUE(model.ResultsValid);
    EXPECT_EQ(model.GetSectionCount(), 1);

    // Removing a material leaves the element naming it; its lookups then fail.
    model.RemoveMaterial(L"S235");
    EXPECT_EQ(model.GetBeam(0)->MaterialName, L"S235");
    EXPECT_EQ(model.GetBeam(0)->GetMaterial(), nullptr);
    EXPECT_EQ(model.GetDefaultMaterial(), nullptr);
    EXPECT_FALSE(model.IsMaterialUsed(L"S235"));

    model.RemoveBeam(L"FE01");
    EXPECT_TRUE(model.RemoveSection(L"SE", L"01"));
    EXPECT_FALSE(model.RemoveSection(L"SE", L"01"));
}

TEST(FrameModel, SectionCountsAndLibraryLookup) {
    FrameModel model;
    for (int type : {0, 0, 2, 9, 10, 20, 21, 22}) {
        auto section = std::make_unique<Section>();
        section->Type = type;
        model.AddSection(std::move(section));
    }
    EXPECT_EQ(model.CountGenericSections(), 2);
    EXPECT_EQ(model.CountSteelSections(), 2);
    EXPECT_EQ(model.CountTimberSections(), 1);
    EXPECT_EQ(model.CountConcreteRectSections(), 1);
    EXPECT_EQ(model.CountConcreteTSections(), 1);
    EXPECT_EQ(model.CountConcreteSections(), 3);

    auto cold = std::make_unique<SteelSectionHollowRect>();
    cold->Series = L"RHS";
    cold->Name = L"100x50x4";
    Section* coldSection = model.AddLibrarySection(std::move(cold));
    EXPECT_EQ(model.FindLibrarySection(L"RHS", L"100x50x4", false), nullptr);
    EXPECT_EQ(model.FindLibrarySection(L"RHS", L"100x50x4", true), coldSection);
}

namespace {
// An object of a class with a virtual destructor that marks its own destruction.
template <class T> class Watched : public T {
public:
    explicit Watched(bool& gone) : gone(gone) { gone = false; }
    ~Watched() override { gone = true; }
    using T::operator=;

private:
    bool& gone;
};
} // namespace

// Every object the model took over is gone after Clear and after the model's destruction: the sections and
// loads watch their own end; under AddressSanitizer the leak check covers the rest (nodes, supports, node
// loads, materials, combinations, tiles, index arrays).
TEST(FrameModel, ClearingAndDestructionLeaveNothingBehind) {
    auto model = std::make_unique<FrameModel>();
    bool section = false, librarySection = false, point = false, distributed = false, temperature = false,
         imperfection = false;
    auto fill = [&] {
        AddTestSteel(*model);
        auto own = std::make_unique<Watched<Section>>(section);
        own->Series = L"SE";
        own->Name = L"01";
        model->AddSection(std::move(own));
        Node* start = AddTestNode(*model, 0, 0);
        AddTestNode(*model, 4, 0);
        auto support = std::make_unique<Support>(model.get());
        support->Reactions.Resize(8, 3);
        start->SetSupport(std::move(support));
        start->AddNodeLoad(NodeLoad());
        VexaBeam* beam = AddTestBeam(*model, L"N01", L"N02");
        beam->AddPointLoad(std::make_unique<Watched<PointLoad>>(point));
        beam->AddDistributedLoad(std::make_unique<Watched<DistributedLoad>>(distributed));
        beam->AddTemperatureLoad(std::make_unique<Watched<TemperatureLoad>>(temperature));
        beam->AddImperfection(std::make_unique<Watched<Imperfection>>(imperfection));
        beam->BuildTiles(0, false);
        *start = Node(*model->GetNode(1)); // assignment replaces the support
        model->AddLoadCombination(std::make_unique<LoadCombination>());
        model->AddLibraryMaterial(std::make_unique<Material>());
        model->AddLibrarySection(std::make_unique<Watched<Section>>(librarySection));
        model->FreeIndex = std::make_unique<int[]>(6);
    };
    const auto allGone = [&] {
        return section && librarySection && point && distributed && temperature && imperfection;
    };
    for (int round = 0; round < 3; ++round) {
        fill();
        ASSERT_EQ(model->GetBeam(0)->PointLoads.GetCount(), 1);
        EXPECT_FALSE(section || librarySection || point || distributed || temperature || imperfection);
        model->Clear();
        EXPECT_TRUE(allGone()) << "round " << round;
        EXPECT_EQ(model->GetNodeCount() + model->GetBeamCount() + model->GetSectionCount() +
                      model->GetLibrarySectionCount() + model->GetMaterialCount() +
                      model->GetLibraryMaterialCount() + model->GetLoadCombinationCount(),
                  0);
        model->Reset();
    }
    fill();
    model.reset();
    EXPECT_TRUE(allGone());
}
