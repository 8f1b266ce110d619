// What deleting, transforming, copying and editing the structural objects does to the model: the deletion
// cascade, the moved-mark protocol with its collision message, the copy of an element with its nodes and
// supports, and the edit sheets of elements and nodes answered by script. GUI text n of the test program
// folder reads "T<n>".
#include "tests/graphics/StructureTestSupport.h"

#include "drafting/EditSheet.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawSupport.h"
#include "model/FrameModel.h"
#include "sections/TimberSectionRect.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A load symbol as the load-symbol classes will be: carried by a node or an element; its model side is
// written down.
class CarriedSymbol : public DrawObj, public StructuralObject {
public:
    CarriedSymbol(DrawDocument* doc, LoadCarrier kind, std::wstring carrier, std::vector<std::wstring>* log)
        : DrawObj(doc), kind(kind), carrier(std::move(carrier)), log(log) {
        layerName = L"LC01";
    }
    std::wstring GetName() const override { return L"load on " + carrier; }
    LoadCarrier GetCarrierKind() const override { return kind; }
    std::wstring GetCarrierName() const override { return carrier; }
    void RemoveFromModel() override { log->push_back(GetName()); }

private:
    LoadCarrier kind;
    std::wstring carrier;
    std::vector<std::wstring>* log;
};

class ModelEditTest : public StructureTest {
protected:
    // N01 (0, 0) - FE01 - N02 (2, 0) - FE02 - N03 (4, 0) - FE03 - N04 (6, 0); supports at N01 and N02.
    void Frame() {
        for (double x : {0.0, 2.0, 4.0, 6.0})
            AddNode(x, 0);
        AddBeam(L"N01", L"N02");
        AddBeam(L"N02", L"N03");
        AddBeam(L"N03", L"N04");
        AddSupport(L"N01", -1, -1, -1);
        AddSupport(L"N02", 0, -1, 0);
        Rebuild();
    }
    Pt At(const wchar_t* node) { return Model().FindNode(node)->GetPosition(); }
    std::vector<std::wstring> BeamNames() {
        std::vector<std::wstring> names;
        for (int i = 0; i < Model().GetBeamCount(); ++i)
            names.push_back(Model().GetBeam(i)->Name);
        return names;
    }
    std::vector<std::wstring> log;
};

TEST_F(ModelEditTest, DeletionTakesWhatBelongsToTheObject) {
    using List = std::vector<std::wstring>;
    struct Case {
        const char* what;
        std::wstring object; // as StructureObjects lists it
        List objects, nodes, beams, removedLoads;
    } cases[] = {
        // The free end N01 goes with its node and support objects; the shared N02 stays.
        {"first element",
         L"Beam FE01",
         {L"Beam FE02", L"Beam FE03", L"Node N02", L"Node N03", L"Node N04", L"Support N02",
          L"Other load on FE02", L"Other load on N02"},
         {L"N02", L"N03", L"N04"},
         {L"FE02", L"FE03"},
         {L"load on FE01", L"load on N01"}},
        // An inner element: both ends carry another element, nothing but the element and its load goes.
        {"inner element",
         L"Beam FE02",
         {L"Beam FE01", L"Beam FE03", L"Node N01", L"Node N02", L"Node N03", L"Node N04", L"Support N01",
          L"Support N02", L"Other load on FE01", L"Other load on N01", L"Other load on N02"},
         {L"N01", L"N02", L"N03", L"N04"},
         {L"FE01", L"FE03"},
         {L"load on FE02"}},
        // A node takes its load symbols; its node leaves the model whatever refers to it.
        {"node",
         L"Node N02",
         {L"Beam FE01", L"Beam FE02", L"Beam FE03", L"Node N01", L"Node N03", L"Node N04", L"Support N01",
          L"Support N02", L"Other load on FE01", L"Other load on N01", L"Other load on FE02"},
         {L"N01", L"N03", L"N04"},
         {L"FE01", L"FE02", L"FE03"},
         {L"load on N02"}},
        // A support only.
        {"support",
         L"Support N01",
         {L"Beam FE01", L"Beam FE02", L"Beam FE03", L"Node N01", L"Node N02", L"Node N03", L"Node N04",
          L"Support N02", L"Other load on FE01", L"Other load on N01", L"Other load on FE02",
          L"Other load on N02"},
         {L"N01", L"N02", L"N03", L"N04"},
         {L"FE01", L"FE02", L"FE03"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        Frame();
        log.clear();
        doc->AddObject(std::make_unique<CarriedSymbol>(doc.get(), LoadCarrier::Element, L"FE01", &log));
        doc->AddObject(std::make_unique<CarriedSymbol>(doc.get(), LoadCarrier::Node, L"N01", &log));
        doc->AddObject(std::make_unique<CarriedSymbol>(doc.get(), LoadCarrier::Element, L"FE02", &log));
        doc->AddObject(std::make_unique<CarriedSymbol>(doc.get(), LoadCarrier::Node, L"N02", &log));
        // Every object of these drawings is structural: the listing's index is the object's.
        const List listed = StructureObjects();
        doc->DeleteObjectAt(
            static_cast<int>(std::find(listed.begin(), listed.end(), c.object) - listed.begin()));
        EXPECT_EQ(StructureObjects(), c.objects);
        EXPECT_EQ(NodeNames(), c.nodes);
        EXPECT_EQ(BeamNames(), c.beams);
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, c.removedLoads);
    }
    EXPECT_FALSE(Model().FindNode(L"N01")->GetSupport());
}

TEST_F(ModelEditTest, DeletingEveryElementEmptiesTheModel) {
    Frame();
    for (const wchar_t* name : {L"FE02", L"FE01", L"FE03"})
        doc->DeleteObjectAt(IndexOf(Find<DrawBeam>(name)));
    EXPECT_TRUE(StructureObjects().empty());
    EXPECT_EQ(Model().GetNodeCount(), 0);
    EXPECT_EQ(Model().GetBeamCount(), 0);
    // Clearing the document drops the objects without touching the model first; then the model is cleared.
    Frame();
    doc->DeleteContents();
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(Model().GetNodeCount(), 0);
}

TEST_F(ModelEditTest, TransformsMoveEachNodeOnce) {
    struct Case {
        const char* what;
        std::vector<const wchar_t*> beams, nodes; // the selection
        std::function<void(DrawObj&)> op;
        std::vector<Pt> expected; // N01 to N04
        std::vector<std::wstring> messages;
    } cases[] = {
        {"two elements sharing N02",
         {L"FE01", L"FE02"},
         {},
         [](DrawObj& o) { o.Move(Pt(0, 1, 0)); },
         {Pt(0, 1, 0), Pt(2, 1, 0), Pt(4, 1, 0), Pt(6, 0, 0)},
         {}},
        {"an element and its node",
         {L"FE01"},
         {L"N02"},
         [](DrawObj& o) { o.Move(Pt(0, 1, 0)); },
         {Pt(0, 1, 0), Pt(2, 1, 0), Pt(4, 0, 0), Pt(6, 0, 0)},
         {}},
        // N03 lands on N04's old place: N04 moves in the same command.
        {"onto its own end's old place",
         {L"FE03"},
         {},
         [](DrawObj& o) { o.Move(Pt(2, 0, 0)); },
         {Pt(0, 0, 0), Pt(2, 0, 0), Pt(6, 0, 0), Pt(8, 0, 0)},
         {}},
        {"onto a node that stays",
         {L"FE02"},
         {},
         [](DrawObj& o) { o.Move(Pt(-2, 0, 0)); },
         {Pt(0, 0, 0), Pt(2, 0, 0), Pt(4, 0, 0), Pt(6, 0, 0)},
         {L"T93 x = 0.00, z = 0.00 T94"}},
        // FE02 stops; FE03 then moves N03 onto N02, which stays: stopped too. Had FE02 kept its marks, N03
        // would stay and N04 land on it.
        {"a stopped element leaves no marks",
         {L"FE02", L"FE03"},
         {},
         [](DrawObj& o) { o.Move(Pt(-2, 0, 0)); },
         {Pt(0, 0, 0), Pt(2, 0, 0), Pt(4, 0, 0), Pt(6, 0, 0)},
         {L"T93 x = 0.00, z = 0.00 T94", L"T93 x = 2.00, z = 0.00 T94"}},
        {"mirrored about x = 5: the ends change places",
         {L"FE03"},
         {},
         [](DrawObj& o) { o.Mirror(Pt(5, 0, 0), Pt(5, 1, 0)); },
         {Pt(0, 0, 0), Pt(2, 0, 0), Pt(6, 0, 0), Pt(4, 0, 0)},
         {}},
        {"scaled by 2 about the origin",
         {L"FE03"},
         {},
         [](DrawObj& o) { o.Scale(Pt(0, 0, 0), 2); },
         {Pt(0, 0, 0), Pt(2, 0, 0), Pt(8, 0, 0), Pt(12, 0, 0)},
         {}},
        // Rotate turns by minus the angle: by -90 degrees about N04, N03 turns counter-clockwise...
        // downwards.
        {"turned about N04",
         {L"FE03"},
         {},
         [](DrawObj& o) { o.Rotate(Pt(6, 0, 0), -1.5707963267948966); },
         {Pt(0, 0, 0), Pt(2, 0, 0), Pt(6, -2, 0), Pt(6, 0, 0)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        Frame();
        prompt.Clear();
        doc->SetModifiedFlag(false);
        for (const wchar_t* name : c.beams)
            c.op(*Find<DrawBeam>(name));
        for (const wchar_t* name : c.nodes)
            c.op(*Find<DrawNode>(name));
        ClearMarks();
        const wchar_t* names[] = {L"N01", L"N02", L"N03", L"N04"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(At(names[i]).x, c.expected[i].x, 1e-12) << i;
            EXPECT_NEAR(At(names[i]).y, c.expected[i].y, 1e-12) << i;
        }
        EXPECT_EQ(prompt.Texts(), c.messages);
        EXPECT_EQ(doc->IsModified(), c.messages.empty());
    }
}

TEST_F(ModelEditTest, CollisionLeavesNoMarksBehind) {
    Frame();
    Find<DrawBeam>(L"FE02")->Move(Pt(-2, 0, 0));
    for (const Node* node : Model().Nodes)
        EXPECT_FALSE(node->movedMark) << node->Name;
}

TEST_F(ModelEditTest, ANodeAtExactlyTheSnapDistanceIsNoCollision) {
    // The node found decides: at exactly the snap distance FindNodeAt finds none, so the node moves (and a
    // copy makes a node of its own) instead of working with a node that is not there.
    Frame();
    Model().SetSnapDistance(0.25);
    Find<DrawNode>(L"N04")->Move(Pt(-1.75, 0, 0));
    ClearMarks();
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(At(L"N04").x, 4.25);
    // Both new ends lie 0.25 from N01 and N02.
    std::unique_ptr<DrawObj> copy = Find<DrawBeam>(L"FE01")->Clone(Pt(-0.25, 0, 0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(NodeNames(), (std::vector<std::wstring>{L"N01", L"N02", L"N03", L"N04", L"N05", L"N06"}));
    EXPECT_EQ(At(L"N05").x, -0.25);
    EXPECT_EQ(At(L"N06").x, 1.75);
}

TEST_F(ModelEditTest, CopyMakesTheElementWithItsNodesAndSupports) {
    Frame();
    NodeLoad load;
    load.SetLoadCaseName(L"LC01");
    load.Z = -5;
    Model().FindNode(L"N01")->AddNodeLoad(load);
    auto pointLoad = std::make_unique<PointLoad>();
    pointLoad->Name = L"PL01";
    pointLoad->SetLoadCaseName(L"LC01");
    pointLoad->dist = 1;
    Model().FindBeam(L"FE01")->AddPointLoad(std::move(pointLoad));
    const int before = doc->GetObjectCount();

    std::unique_ptr<DrawObj> copy = Find<DrawBeam>(L"FE01")->Clone(Pt(0, 3, 0));
    ASSERT_TRUE(copy);
    auto* beam = dynamic_cast<DrawBeam*>(copy.get());
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->GetName(), L"FE04");
    EXPECT_EQ(beam->GetLayerName(), L"Beams");
    EXPECT_EQ(beam->attributeIndex, 1);
    const VexaBeam* element = Model().FindBeam(L"FE04");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->StartNodeName, L"N05");
    EXPECT_EQ(element->EndNodeName, L"N06");
    EXPECT_TRUE(element->FindPointLoad(L"PL01"));
    EXPECT_EQ(At(L"N05").y, 3.0);
    EXPECT_EQ(At(L"N06").x, 2.0);
    // Supports copied, node loads not.
    EXPECT_EQ(Model().FindNode(L"N05")->GetSupport()->StiffnessYY, -1.0);
    EXPECT_EQ(Model().FindNode(L"N05")->GetSupport()->Name, L"N05");
    EXPECT_EQ(Model().FindNode(L"N06")->GetSupport()->StiffnessX, 0.0);
    EXPECT_EQ(Model().FindNode(L"N05")->GetNodeLoadCount(), 0);
    EXPECT_EQ(Model().FindNode(L"N01")->GetNodeLoadCount(), 1);
    // Each end's support object, then its node object, then the symbols of the copied loads; the element's
    // object is the caller's to append.
    std::vector<std::wstring> added;
    for (std::size_t i = static_cast<std::size_t>(before); i < StructureObjects().size(); ++i)
        added.push_back(StructureObjects()[i]);
    EXPECT_EQ(added, (std::vector<std::wstring>{L"Support N05", L"Node N05", L"Support N06", L"Node N06",
                                                L"PointLoad PL01"}));
    const auto* loadSymbol = dynamic_cast<const DrawPointLoad*>(doc->GetObject(doc->GetObjectCount() - 1));
    ASSERT_TRUE(loadSymbol);
    EXPECT_EQ(loadSymbol->GetOwnerName(), L"FE04");
    EXPECT_EQ(loadSymbol->GetLayerName(), L"LC01");
    EXPECT_EQ(loadSymbol->attributeIndex, 1);
    // The copied load belongs to the copy.
    EXPECT_EQ(element->FindPointLoad(L"PL01")->BeamName, L"FE04");
    EXPECT_EQ(Find<DrawNode>(L"N05")->GetLayerName(), L"Nodes");
    EXPECT_FALSE(Model().ResultsValid);
}

TEST_F(ModelEditTest, CopyOntoExistingNodesUsesThemAndNeverDuplicates) {
    struct Case {
        Pt offset;
        bool made;
        int nodes;
    } cases[] = {
        {Pt(2, 0, 0), false, 4}, // FE02 already joins N02 and N03
        {Pt(0, 0, 0), false, 4}, // no offset, no copy
        {Pt(6, 0, 0), true, 5},  // starts on N04, ends on a new node
    };
    for (const Case& c : cases) {
        NewModel();
        Frame();
        const int objects = doc->GetObjectCount();
        std::unique_ptr<DrawObj> copy = Find<DrawBeam>(L"FE01")->Clone(c.offset);
        EXPECT_EQ(copy != nullptr, c.made);
        EXPECT_EQ(Model().GetNodeCount(), c.nodes);
        EXPECT_EQ(Model().GetBeamCount(), c.made ? 4 : 3);
        EXPECT_EQ(doc->GetObjectCount(), objects + (c.made ? 2 : 0)); // support and node of the new end
    }
    EXPECT_EQ(Model().FindBeam(L"FE04")->StartNodeName, L"N04");
    EXPECT_FALSE(Model().FindNode(L"N04")->GetSupport()); // the existing node keeps what it has
}

class ElementSheetTest : public ModelEditTest {
protected:
    void SetUp() override {
        ModelEditTest::SetUp();
        Prepare();
    }
    void Prepare() {
        Frame();
        beam = Find<DrawBeam>(L"FE01");
        element = Model().FindBeam(L"FE01");
        beam->selected = true;
    }
    void Edit(std::function<void(EditSheet&)> script) {
        view->editSheet = [script](EditSheet& sheet) {
            script(sheet);
            return true;
        };
        beam->EditProperties(*view);
    }
    DrawBeam* beam = nullptr;
    VexaBeam* element = nullptr;
};

TEST_F(ElementSheetTest, PagesShowTheElementAndPolarInputPlacesTheEnd) {
    view->ucsOrigin = Pt(0, 0, 0);
    Edit([](EditSheet& sheet) {
        EXPECT_EQ(sheet.firstPage, EditSheet::Page::Element);
        EXPECT_EQ(sheet.element->name, L"FE01");
        EXPECT_EQ(sheet.element->endX, 2.0f);
        EXPECT_EQ(sheet.element->resultPoints, 12);
        EXPECT_FALSE(sheet.element->releaseM1);
        EXPECT_EQ(sheet.material->selected, L"S235");
        EXPECT_EQ(sheet.section->names, (std::vector<std::wstring>{L"SE G1"}));
        EXPECT_EQ(sheet.matrices->elementName, L"FE01");
        EXPECT_EQ(sheet.structureDrawing->hingeSizeMm, 2);
        sheet.element->inputMode = 2;
        sheet.element->endX = 5;
        sheet.element->endY = 90;
    });
    EXPECT_NEAR(At(L"N02").x, 0.0, 1e-6);
    EXPECT_NEAR(At(L"N02").y, 5.0, 1e-12);
    EXPECT_FALSE(beam->selected);
    EXPECT_FALSE(Model().ResultsValid);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ElementSheetTest, RelativeInputInUserCoordinates) {
    view->ucsOrigin = Pt(1, 1, 0);
    Edit([](EditSheet& sheet) {
        EXPECT_EQ(sheet.element->startX, -1.0f); // the world origin in user coordinates
        sheet.element->inputMode = 1;
        sheet.element->endX = 0;
        sheet.element->endY = 2;
    });
    EXPECT_EQ(At(L"N01").x, 0.0);
    EXPECT_EQ(At(L"N02").x, 0.0);
    EXPECT_EQ(At(L"N02").y, 2.0);
}

TEST_F(ElementSheetTest, ReleasesAndOptionsComeBackFromThePage) {
    struct Case {
        const char* what;
        std::function<void(VexaBeam&)> before;
        std::function<void(EditSheet&)> script;
        double N1, Q1, M1, M2;
        bool compressionOnly;
        double modulus, offset0;
    } cases[] = {
        // Partial fixity shows as released and comes back released.
        {"partial fixity", [](VexaBeam& b) { b.M1 = 0.5; },
         [](EditSheet& s) { EXPECT_TRUE(s.element->releaseM1); }, 1, 1, 0, 1, false, 0, 0},
        // A compression-only member shows as a truss and comes back with truss factors.
        {"compression only", [](VexaBeam& b) { b.SetCompressionOnly(true); },
         [](EditSheet& s) {
             EXPECT_TRUE(s.element->truss);
             EXPECT_TRUE(s.element->compressionOnly);
         },
         1, 1, 0, 0, true, 0, 0},
        // The coefficient decides, not the check box.
        {"foundation", [](VexaBeam& b) { b.SetFoundationModulus(500); },
         [](EditSheet& s) {
             EXPECT_TRUE(s.element->elasticFoundation);
             s.element->elasticFoundation = false;
         },
         1, 1, 1, 1, false, 500, 0},
        {"offsets without their check box", [](VexaBeam&) {},
         [](EditSheet& s) {
             s.element->offsets[0] = 0.5;
             s.element->additionalResults = false;
         },
         1, 1, 1, 1, false, 0, 0},
        {"offsets", [](VexaBeam&) {},
         [](EditSheet& s) {
             s.element->offsets[0] = 0.5;
             s.element->additionalResults = true;
             s.element->releaseN1 = true;
         },
         0, 1, 1, 1, false, 0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        Prepare();
        c.before(*element);
        Edit(c.script);
        EXPECT_EQ(element->N1, c.N1);
        EXPECT_EQ(element->Q1, c.Q1);
        EXPECT_EQ(element->M1, c.M1);
        EXPECT_EQ(element->M2, c.M2);
        EXPECT_EQ(element->IsCompressionOnly(), c.compressionOnly);
        EXPECT_EQ(element->GetFoundationModulus(), c.modulus);
        EXPECT_FLOAT_EQ(static_cast<float>(element->Offsets[0]), static_cast<float>(c.offset0));
    }
}

TEST_F(ElementSheetTest, RefusalsChangeNothing) {
    auto timber = std::make_unique<TimberSectionRect>();
    timber->Series = L"KH";
    timber->Name = L"10/20";
    Model().AddSection(std::move(timber));
    struct Case {
        const char* what;
        std::function<void(EditSheet&)> script;
        std::wstring message;
    } cases[] = {
        // A steel material cannot carry a timber section.
        {"material and section", [](EditSheet& s) { s.section->selected = 1; }, L"T76"},
        // Both ends at one point: no element.
        {"no length",
         [](EditSheet& s) {
             s.element->endX = s.element->startX;
             s.element->endY = s.element->startY;
         },
         L"T77"},
        // The end onto N03, which does not move.
        {"collision", [](EditSheet& s) { s.element->endX = 4; }, L"T93 x = 4.00, z = 0.00 T94"},
        {"missing material", [](EditSheet& s) { s.material->selected = L"none"; }, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.Clear();
        Edit([&](EditSheet& s) {
            s.element->releaseM1 = true;
            c.script(s);
        });
        EXPECT_EQ(prompt.Texts(),
                  c.message.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.message});
        EXPECT_EQ(element->M1, 1.0);
        EXPECT_EQ(At(L"N02").x, 2.0);
        EXPECT_EQ(element->GetSectionName(), L"G1");
        EXPECT_TRUE(beam->selected);
    }
    view->editSheet = [](EditSheet& s) {
        s.element->releaseM1 = true;
        return false;
    };
    beam->EditProperties(*view);
    EXPECT_EQ(element->M1, 1.0);
}

TEST_F(ElementSheetTest, DrawingPageSettingsAreTakenBack) {
    Edit([](EditSheet& s) {
        s.structureDrawing->hingeSizeMm = 3;
        s.structureDrawing->nodeNames = false;
        s.structureDrawing->deflectionScale = 20;
    });
    EXPECT_EQ(StructureDrawSettings::HingeSize, 0.003);
    EXPECT_FALSE(StructureDrawSettings::AnnotateNodeNames);
    EXPECT_EQ(StructureDrawSettings::DeflectionScale, 20.0);
}

class NodeSheetTest : public ModelEditTest {
protected:
    void SetUp() override {
        ModelEditTest::SetUp();
        Frame();
        node = Find<DrawNode>(L"N02");
    }
    DrawNode* node = nullptr;
};

TEST_F(NodeSheetTest, OkWithoutAChangeIsAccepted) {
    doc->SetModifiedFlag(false);
    view->editSheet = [](EditSheet& s) {
        EXPECT_EQ(s.firstPage, EditSheet::Page::NodePoint);
        EXPECT_EQ(s.nodePoint->caption, L"T42");
        EXPECT_EQ(s.nodePoint->label, L"T104:");
        EXPECT_EQ(s.nodePoint->nodeName, L"N02");
        EXPECT_EQ(s.nodePoint->x, 2.0f);
        // The dialog asks before it closes: the node's own place is no collision.
        return s.nodePoint->accept(s.nodePoint->x, s.nodePoint->z);
    };
    node->EditProperties(*view);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(At(L"N02").x, 2.0);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(NodeSheetTest, AnotherNodesPlaceIsRefused) {
    view->editSheet = [](EditSheet& s) {
        EXPECT_FALSE(s.nodePoint->accept(4, 0)); // N03: the dialog stays open
        s.nodePoint->x = 3;
        s.nodePoint->z = 1.5;
        return true;
    };
    node->EditProperties(*view);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::wstring>{L"T93 x = 4.00, z = 0.00 T94"}));
    EXPECT_EQ(At(L"N02").x, 3.0);
    EXPECT_EQ(Model().FindNode(L"N02")->CurrentZ, 1.5);
    // A sheet that closes on an occupied place anyway changes nothing.
    view->editSheet = [](EditSheet& s) {
        s.nodePoint->x = 0;
        s.nodePoint->z = 0;
        return true;
    };
    node->EditProperties(*view);
    EXPECT_EQ(At(L"N02").x, 3.0);
    view->editSheet = [](EditSheet& s) {
        s.nodePoint->x = 9;
        return false;
    };
    node->EditProperties(*view);
    EXPECT_EQ(At(L"N02").x, 3.0);
}

} // namespace
