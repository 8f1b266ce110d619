// What the document does with the structural objects: it rebuilds them from the model after reading, in the
// rebuild table's order, load symbols included, and it keeps the decimals of value labels to one digit when a
// file holds more; the update rules' test of one selected load symbol.
#include "tests/graphics/StructureTestSupport.h"

#include "drafting/DraftingSettings.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawSupport.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawTLoad.h"
#include "graphics/LoadSymbol.h"
#include "model/FrameModel.h"

#include <cmath>

namespace {

class DocumentHooksTest : public StructureTest {};

TEST_F(DocumentHooksTest, ReadingRebuildsElementsNodesAndSupportsInOrder) {
    for (double x : {0.0, 3.0, 6.0})
        AddNode(x, 0);
    AddBeam(L"N01", L"N02");
    AddBeam(L"N02", L"N03");
    AddSupport(L"N03", -1, -1, 0);
    AddSupport(L"N01", -1, -1, -1);
    auto lc02 = std::make_unique<LoadCase>();
    lc02->Name = L"LC02";
    Model().AddLoadCase(std::move(lc02));
    const std::wstring path = PathOf(TempPath("frame.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));

    NewModel();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    // Elements, then nodes, then the supported nodes in node order.
    EXPECT_EQ(StructureObjects(),
              (std::vector<std::wstring>{L"Beam FE01", L"Beam FE02", L"Node N01", L"Node N02", L"Node N03",
                                         L"Support N01", L"Support N03"}));
    const DrawSupport* support = Find<DrawSupport>(L"N03");
    EXPECT_EQ(support->GetLayerName(), L"Supports");
    EXPECT_EQ(support->attributeIndex, 1);
    EXPECT_EQ(Find<DrawBeam>(L"FE02")->GetLayerName(), L"Beams");
    EXPECT_EQ(Find<DrawBeam>(L"FE02")->GetTextStyleName(), L"Beams");
    EXPECT_TRUE(doc->HasLayer(L"LC02")); // the load cases' layers
    EXPECT_DOUBLE_EQ(Find<DrawBeam>(L"FE02")->GetMaxX(), 6.0);
}

TEST_F(DocumentHooksTest, ReadingRebuildsTheLoadSymbolsInTheTablesOrder) {
    for (double x : {0.0, 4.0, 8.0})
        AddNode(x, x / 2);
    AddBeam(L"N01", L"N02");
    AddBeam(L"N02", L"N03");
    auto lc02 = std::make_unique<LoadCase>();
    lc02->Name = L"LC02";
    Model().AddLoadCase(std::move(lc02));
    auto nodeLoad = [&](const std::wstring& node, const std::wstring& loadCase) {
        NodeLoad load;
        load.SetNodeName(node);
        load.SetLoadCaseName(loadCase);
        load.Z = -1;
        Model().FindNode(node)->AddNodeLoad(load);
    };
    nodeLoad(L"N03", L"LC01");
    nodeLoad(L"N01", L"LC02");
    nodeLoad(L"N01", L"LC01");
    // Element loads of every kind, the second element's first so that the order is the table's.
    for (const wchar_t* name : {L"FE02", L"FE01"}) {
        VexaBeam* beam = Model().FindBeam(name);
        auto imperfection = std::make_unique<Imperfection>();
        imperfection->Name = beam->NewImperfectionName();
        imperfection->SetLoadCaseName(L"LC02");
        imperfection->Inclination = 0.005;
        beam->AddImperfection(std::move(imperfection));
        auto temperature = std::make_unique<TemperatureLoad>();
        temperature->SetLoadCaseName(L"LC01");
        temperature->T_top = 10;
        beam->AddTemperatureLoad(std::move(temperature));
        auto point = std::make_unique<PointLoad>();
        point->SetLoadCaseName(L"LC02");
        point->dist = 1;
        point->Z = -2;
        beam->AddPointLoad(std::move(point));
        auto distributed = std::make_unique<DistributedLoad>();
        distributed->SetLoadCaseName(L"LC01");
        distributed->distl = 2;
        distributed->lleft = distributed->lright = 3;
        beam->AddDistributedLoad(std::move(distributed));
    }
    const std::wstring path = PathOf(TempPath("loads.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));

    NewModel();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    // Node loads node by node, then distributed, point, temperature loads and imperfections element by
    // element.
    EXPECT_EQ(
        StructureObjects(),
        (std::vector<std::wstring>{L"Beam FE01", L"Beam FE02", L"Node N01", L"Node N02", L"Node N03",
                                   L"NodeLoad NL01", L"NodeLoad NL02", L"NodeLoad NL01", L"Distributed DL01",
                                   L"Distributed DL01", L"PointLoad PL01", L"PointLoad PL01", L"TLoad TL01",
                                   L"TLoad TL01", L"Imperfection IM01", L"Imperfection IM01"}));
    const int first = 5;
    const auto* n01 = static_cast<DrawNodeLoad*>(doc->GetObject(first));
    EXPECT_EQ(n01->GetOwnerName(), L"N01");
    EXPECT_EQ(n01->GetLayerName(), L"LC02");
    EXPECT_EQ(static_cast<DrawNodeLoad*>(doc->GetObject(first + 2))->GetOwnerName(), L"N03");
    EXPECT_EQ(static_cast<DrawDistributed*>(doc->GetObject(first + 3))->GetBeamName(), L"FE01");
    const auto* point = static_cast<DrawPointLoad*>(doc->GetObject(first + 5));
    EXPECT_EQ(point->GetOwnerName(), L"FE01");
    EXPECT_EQ(point->GetLayerName(), L"LC02");
    EXPECT_NEAR(point->GetAngle(), std::atan(0.5), 1e-12); // in element axes: the element's angle
    for (int i = first; i < doc->GetObjectCount(); ++i) {
        EXPECT_EQ(doc->GetObject(i)->attributeIndex, 1);
        EXPECT_EQ(doc->GetObject(i)->GetTextStyleName(), L"Loads");
    }
    EXPECT_EQ(static_cast<DrawImperfection*>(doc->GetObject(first + 10))->GetLayerName(), L"LC02");

    // The first element's object takes the symbols of its loads (not those of its start node's loads: the
    // node object goes with it, and takes them).
    doc->DeleteObjectAt(IndexOf(Find<DrawBeam>(L"FE01")));
    EXPECT_EQ(StructureObjects(),
              (std::vector<std::wstring>{L"Beam FE02", L"Node N02", L"Node N03", L"NodeLoad NL01",
                                         L"Distributed DL01", L"PointLoad PL01", L"TLoad TL01",
                                         L"Imperfection IM01"}));
    EXPECT_EQ(Model().GetBeamCount(), 1);
}

TEST_F(DocumentHooksTest, LoadSymbolsOnAFittedPageKeepTheDrawingsExtents) {
    // A page fitted to the drawing takes its scale from the extents: the load symbols answer them without
    // asking for that scale, from their anchors on the model (the distributed load from where its last
    // painting drew it, 5 mm at 1:100 before it).
    AddNode(0, 0);
    AddNode(0, 4);
    AddNode(5, 4);
    AddBeam(L"N01", L"N02");
    AddBeam(L"N02", L"N03");
    NodeLoad nodeLoad;
    nodeLoad.SetLoadCaseName(L"LC01");
    nodeLoad.X = 5;
    Model().FindNode(L"N03")->AddNodeLoad(nodeLoad);
    auto point = std::make_unique<PointLoad>();
    point->SetLoadCaseName(L"LC01");
    point->dist = 1;
    point->Z = -3;
    Model().FindBeam(L"FE02")->AddPointLoad(std::move(point));
    auto distributed = std::make_unique<DistributedLoad>();
    distributed->SetLoadCaseName(L"LC01");
    distributed->distl = 5;
    distributed->lleft = distributed->lright = -10;
    Model().FindBeam(L"FE02")->AddDistributedLoad(std::move(distributed));
    doc->pageSettings.fitted = true;
    doc->pageSettings.InvalidateFittedScale();
    Rebuild();
    DrawNodeLoad* n03 = Find<DrawNodeLoad>(L"NL01");
    EXPECT_EQ(n03->GetMaxY(), 4.0);
    EXPECT_EQ(n03->GetMaxX(), 5.0);
    EXPECT_EQ(Find<DrawPointLoad>(L"PL01")->GetMinX(), 1.0); // 1 m along FE02 from N02
    EXPECT_EQ(Find<DrawPointLoad>(L"PL01")->GetMinY(), 4.0);
    EXPECT_DOUBLE_EQ(Find<DrawDistributed>(L"DL01")->GetMaxY(), 4.5);
    const Pt max = doc->GetExtentsMax();
    EXPECT_DOUBLE_EQ(max.x, 5.0);
    EXPECT_DOUBLE_EQ(max.y, 4.5);
    // 5 m wide and 4.5 m high on A4 portrait: the first standard scale with the larger side below 0.15 n.
    const double scale = doc->GetPrintScale();
    EXPECT_EQ(scale, 50.0);
    // Painted at the fitted scale, the distributed load stands 5 mm on paper, 0.25 m, above the element.
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        doc->GetObject(i)->Draw(*view, dc);
    EXPECT_DOUBLE_EQ(Find<DrawDistributed>(L"DL01")->GetMaxY(), 4.25);
    EXPECT_NEAR(n03->GetPosition().y, 4.0 + 0.0015 * scale, 1e-12);
}

TEST_F(DocumentHooksTest, OneSelectedLoadSymbolDisablesTheTransforms) {
    AddNode(0, 0);
    AddNode(4, 0);
    AddBeam(L"N01", L"N02");
    DrawDistributed distributed;
    DrawTLoad temperature;
    DrawImperfection imperfection;
    DrawNodeLoad nodeLoad;
    DrawPointLoad pointLoad;
    DrawBeam beam;
    DrawForce reaction;
    struct Case {
        std::vector<DrawObj*> selected, others;
        bool l1;
    } cases[] = {
        {{&distributed}, {&beam}, true},
        {{&temperature}, {}, true},
        {{&imperfection}, {}, true},
        {{&nodeLoad}, {&pointLoad}, true},
        {{&pointLoad}, {}, true},
        {{&beam}, {&nodeLoad}, false},   // the one selected object is no load symbol
        {{&reaction}, {}, false},        // a reaction is no load
        {{&nodeLoad, &beam}, {}, false}, // two selected
        {{}, {&nodeLoad}, false},        // none selected
    };
    for (const Case& c : cases) {
        std::vector<DrawObj*> drawing;
        for (DrawObj* object : c.selected) {
            object->selected = true;
            drawing.push_back(object);
        }
        for (DrawObj* object : c.others) {
            object->selected = false;
            drawing.push_back(object);
        }
        EXPECT_EQ(IsSingleLoadSymbolSelected(drawing), c.l1) << drawing.size();
        for (DrawObj* object : drawing)
            object->selected = false;
    }
}

TEST_F(DocumentHooksTest, ValuePrecisionReadFromAFileIsOneDigit) {
    AddNode(0, 0);
    AddNode(1, 0);
    AddBeam(L"N01", L"N02");
    DraftingSettings::ValuePrecision = 12;
    const std::wstring path = PathOf(TempPath("precision.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));
    DraftingSettings::ValuePrecision = 2;
    NewModel();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    EXPECT_EQ(DraftingSettings::ValuePrecision, 9);
}

} // namespace
