// Elements and loads remember the objects they name; between analyses every rename, removal and addition must
// still give what a search of the model's lists by name gives, whether or not the edit told the model.
#include <gtest/gtest.h>

#include <functional>

#include "ModelTestSupport.h"

namespace {
struct Lookups {
    FrameModel model;
    VexaBeam* beam;
    DistributedLoad* load;

    Lookups() {
        beam = AddTestSpan(model);
        AddTestNode(model, 8, 0, L"N03");
        auto distributed = std::make_unique<DistributedLoad>();
        distributed->LoadCaseName = L"LC01";
        distributed->distl = 4.0;
        load = beam->AddDistributedLoad(std::move(distributed));
        // Every lookup remembered once before the edit.
        EXPECT_EQ(beam->GetStartNode(), model.GetNode(0));
        EXPECT_EQ(beam->GetEndNode(), model.GetNode(1));
        EXPECT_EQ(beam->GetMaterial(), model.GetMaterial(0));
        EXPECT_EQ(beam->GetSection(), model.GetSection(0));
        EXPECT_EQ(load->GetBeam(), beam);
    }
};

struct Case {
    const char* name;
    bool tellModel; // the edit ends with SetResultsValid(false), as the document's edits do
    std::function<void(Lookups&)> edit;
};

const Case cases[] = {
    {"StartNodeRenamedWithTheElementsReference", false,
     [](Lookups& l) {
         l.model.GetNode(0)->Name = L"A";
         l.beam->StartNodeName = L"A";
     }},
    {"EndNodeNameTakenByAnotherNode", false,
     [](Lookups& l) {
         l.model.GetNode(1)->Name = L"OLD";
         l.model.GetNode(2)->Name = L"N02";
     }},
    {"EndNodeNameTakenByAnotherNodeTold", true,
     [](Lookups& l) {
         l.model.GetNode(1)->Name = L"OLD";
         l.model.GetNode(2)->Name = L"N02";
     }},
    {"EarlierNodeTakesTheName", true,
     [](Lookups& l) {
         // N01, earlier in the list, now carries the end node's name too: the search finds it first.
         l.model.GetNode(0)->Name = L"N02";
     }},
    {"ElementNowNamesAnotherNode", false, [](Lookups& l) { l.beam->EndNodeName = L"N03"; }},
    {"NodeRemovedAndAddedAgain", false,
     [](Lookups& l) {
         l.model.RemoveNode(L"N02");
         AddTestNode(l.model, 9, 0, L"N02");
     }},
    {"NodeRemoved", false, [](Lookups& l) { l.model.RemoveNode(L"N01"); }},
    {"SecondNodeOfTheSameName", true,
     [](Lookups& l) {
         // Two nodes of one name: the first in list order is the one found.
         l.model.RemoveNode(L"N03");
         l.model.GetNode(0)->Name = L"X";
         AddTestNode(l.model, 5, 0, L"N01");
         l.model.GetNode(0)->Name = L"N01";
     }},
    {"ElementRenamedWithItsLoad", false,
     [](Lookups& l) {
         l.beam->Name = L"FE99";
         l.load->BeamName = L"FE99";
     }},
    {"LoadNamesARemovedElement", true,
     [](Lookups& l) {
         // The load outlives its element here only as a copy; the copy names an element that is gone.
         auto copy = std::make_unique<DistributedLoad>(*l.load);
         l.model.RemoveBeam(l.beam->Name);
         l.beam = nullptr;
         l.load = copy.release();
     }},
    {"ElementRemovedAndAddedAgain", true,
     [](Lookups& l) {
         auto copy = std::make_unique<DistributedLoad>(*l.load);
         l.model.RemoveBeam(L"FE01");
         AddTestNode(l.model, 0, 0, L"N01");
         AddTestNode(l.model, 4, 0, L"N02");
         l.beam = AddTestBeam(l.model, L"N01", L"N02");
         l.load = copy.release();
     }},
    {"MaterialAndSectionRenamed", false,
     [](Lookups& l) {
         l.model.GetMaterial(0)->Name = L"S355";
         l.model.GetSection(0)->Name = L"02";
     }},
    {"MaterialRemovedSectionReplaced", true,
     [](Lookups& l) {
         l.model.RemoveMaterial(L"S235");
         l.model.GetSection(0)->Name = L"OLD";
         AddTestSection(l.model);
     }},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class ReferenceLookup : public testing::TestWithParam<Case> {};

// The answer of every lookup is that of the model's own search by name.
TEST_P(ReferenceLookup, FollowsTheEdit) {
    Lookups l;
    GetParam().edit(l);
    if (GetParam().tellModel)
        l.model.SetResultsValid(false);
    std::unique_ptr<DistributedLoad> orphan;
    if (!l.beam || l.beam->DistributedLoads.GetCount() == 0)
        orphan.reset(l.load); // a copy the test made: no element owns it
    if (l.beam) {
        EXPECT_EQ(l.beam->GetStartNode(), l.model.FindNode(l.beam->StartNodeName));
        EXPECT_EQ(l.beam->GetEndNode(), l.model.FindNode(l.beam->EndNodeName));
        EXPECT_EQ(l.beam->GetMaterial(), l.model.FindMaterial(l.beam->MaterialName));
        EXPECT_EQ(l.beam->GetSection(), l.model.FindSection(l.beam->SectionSeries, l.beam->SectionName));
    }
    EXPECT_EQ(l.load->GetBeam(), l.model.FindBeam(l.load->BeamName));
}

INSTANTIATE_TEST_SUITE_P(Edits, ReferenceLookup, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The analysis answers CountBeams and the hinge rule from what it worked out at its start; a query of the
// model afterwards (an edit since, not told to the model) counts afresh.
TEST(ResolvedScope, QueriesAfterTheAnalysisCountAfresh) {
    FrameModel model;
    VexaBeam* beam = AddTestSpan(model);
    AddTestNode(model, 8, 0, L"N03");
    AddTestBeam(model, L"N02", L"N03");
    const Node* middle = model.FindNode(L"N02");
    EXPECT_EQ(middle->CountBeams(), 2);
    {
        const FrameModel::ResolvedScope scope(model);
        EXPECT_EQ(middle->CountBeams(), 2);
        EXPECT_FALSE(middle->HasOnlyHingedBeams());
        EXPECT_EQ(model.GetNodeIndex(*model.FindNode(L"N03")), 2);
    }
    beam->EndNodeName = L"N03";
    model.GetBeam(1)->M1 = 0.0;
    EXPECT_EQ(middle->CountBeams(), 1);
    EXPECT_TRUE(middle->HasOnlyHingedBeams());
    model.FindNode(L"N03")->SetPosition(0, 0);
    EXPECT_EQ(model.GetNodeIndex(*model.FindNode(L"N03")), 0);
}
} // namespace
