// What the element, node and support objects answer the view and the document: hit distance, snaps, key
// points, rectangles, regions and the node label; neutral answers of an object whose model object is gone;
// the document's pick, which takes a node first. Element (0, 0) to (2, 0), device (500, 400) to (564, 400),
// 32 pixels per metre; the pick distance of 16 pixels is 0.5 m.
#include "tests/graphics/StructureTestSupport.h"

#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"
#include "model/FrameModel.h"

#include <cmath>

namespace {

class StructureObjectTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        AddNode(0, 0);
        AddNode(2, 0);
        AddBeam(L"N01", L"N02");
        AddSupport(L"N01", -1, -1, -1);
        Rebuild();
        beam = Find<DrawBeam>(L"FE01");
        node = Find<DrawNode>(L"N01");
    }
    DrawBeam* beam = nullptr;
    DrawNode* node = nullptr;
};

TEST_F(StructureObjectTest, ElementHitDistanceInsideAndOutsideItsCircle) {
    struct Case {
        Pt p;
        double distance;
    } cases[] = {
        {Pt(1, 0.25, 0), 0.25},             // opposite the middle: the perpendicular distance
        {Pt(0.5, -0.5, 0), 0.5},            // still inside the circle over the element
        {Pt(3, 0, 0), 1.0 + 1.0 / 32},      // beyond the end: to the end node, plus one pixel
        {Pt(-0.6, 0.8, 0), 1.0 + 1.0 / 32}, // outside the circle, nearer the start node
    };
    for (const Case& c : cases)
        EXPECT_NEAR(beam->DistanceTo(c.p), c.distance, 1e-12) << c.p.x << ", " << c.p.y;
}

TEST_F(StructureObjectTest, SnapsGiveAnEndNodeWithTheirOwnTieRules) {
    // Equally far from both nodes: the snap takes the start node, the key point the end node.
    const Pt middle(1, 0.5, 0);
    EXPECT_EQ(beam->SnapNode(middle).x, 0.0);
    EXPECT_EQ(beam->SnapEndpoint(middle).x, 0.0);
    EXPECT_EQ(beam->SnapNearest(middle).x, 0.0);
    EXPECT_EQ(beam->GetNearestKeyPoint(middle).x, 2.0);
    EXPECT_EQ(beam->SnapNode(Pt(1.2, 0, 0)).x, 2.0);
    EXPECT_EQ(beam->GetNearestKeyPoint(Pt(0.8, 0, 0)).x, 0.0);
    // A node object snaps within the tolerance only.
    EXPECT_EQ(node->SnapNode(Pt(0.3, 0, 0)).x, 0.0);
    EXPECT_EQ(node->SnapNode(Pt(0.6, 0, 0)).x, 0.6);
    EXPECT_EQ(node->SnapMidpoint(Pt(0.3, 0, 0)).x, 0.3);
}

TEST_F(StructureObjectTest, RectanglesInDeviceUnits) {
    EXPECT_EQ(beam->GetSelectionRect(*view), (gfx::Rect{499, 399, 565, 401}));
    // Inflated by 0.01 m on paper: 32 units at 1:100.
    EXPECT_EQ(beam->GetInvalidateRect(*view), (gfx::Rect{467, 367, 597, 433}));
    EXPECT_EQ(node->GetSelectionRect(*view), (gfx::Rect{494, 394, 506, 406}));
    // Up and left of the node by one world metre (32 units), where its label lies, plus the grip size.
    EXPECT_EQ(node->GetInvalidateRect(*view), (gfx::Rect{462, 362, 506, 406}));
    DrawSupport* support = Find<DrawSupport>(L"N01");
    // 4 symbol units (0.02 m on paper, 64 units) each way, plus thickness 2 and the grip size.
    EXPECT_EQ(support->GetInvalidateRect(*view), (gfx::Rect{428, 328, 572, 472}));
}

TEST_F(StructureObjectTest, NodeRegionAndLabel) {
    StructureDrawSettings::AnnotateNodeNames = false;
    std::unique_ptr<gfx::Region> region = node->CreateSelectionRegion(*view, 0);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->GetBox(), (gfx::Rect{496, 396, 504, 404})); // half-size 6 / 2 + 1
    StructureDrawSettings::AnnotateNodeNames = true;
    node->Draw(*view, dc);
    const DrawTxt& label = node->GetLabel();
    EXPECT_EQ(label.text, L" N01 ");
    EXPECT_EQ(label.horizontalAlignment, 2); // ends at the node
    EXPECT_EQ(label.verticalAlignment, 2);
    EXPECT_EQ(label.perpendicularOffset, 0.001);
    EXPECT_EQ(label.insertionPoint.x, 0.0);
    ASSERT_EQ(dc.CallsNamed("TextOut").size(), 1u);
    EXPECT_EQ(dc.CallsNamed("TextOut")[0].text, L" N01 ");
    region = node->CreateSelectionRegion(*view, 0);
    EXPECT_GT(region->GetBox().Width(), 8); // the label's area joins the square
}

TEST_F(StructureObjectTest, ObjectsWhoseModelObjectIsGoneAnswerNeutrally) {
    auto orphanBeam = std::make_unique<DrawBeam>(doc.get());
    orphanBeam->SetName(L"FE99");
    auto orphanNode = std::make_unique<DrawNode>(doc.get());
    orphanNode->SetName(L"N99");
    auto unsupported = std::make_unique<DrawSupport>(doc.get());
    unsupported->SetName(L"N02"); // a node without support
    std::vector<DrawObj*> orphans = {orphanBeam.get(), orphanNode.get(), unsupported.get()};
    const Pt cursor(0.25, 0.125, 0);
    for (DrawObj* object : orphans) {
        object->SetLayerName(L"Beams");
        EXPECT_EQ(object->GetMaxX(), 0.0);
        EXPECT_EQ(object->GetMinY(), 0.0);
        EXPECT_EQ(object->GetNearestKeyPoint(cursor).x, 0.0);
        EXPECT_EQ(object->SnapNode(cursor).x, cursor.x);
        EXPECT_FALSE(object->CreateSelectionRegion(*view, 0));
        EXPECT_TRUE(object->GetSelectionRect(*view).IsEmpty());
        object->Draw(*view, dc);
        EXPECT_TRUE(dc.Calls().empty());
        // Never within a pick distance, so it captures no pick and no snap.
        EXPECT_GT(object->DistanceTo(Pt(0, 0, 0)), 1e300);
        object->Move(Pt(1, 0, 0));
    }
    EXPECT_EQ(Model().FindNode(L"N01")->OrgX, 0.0);
    EXPECT_FALSE(orphanBeam->Clone(Pt(2, 0, 0)));
    EXPECT_FALSE(orphanBeam->AddToRenderList());
    EXPECT_EQ(orphanBeam->GetSine(), 0.0);

    // In a document of orphans a pick finds nothing, and deleting one changes no model.
    NewModel();
    AddNode(0, 0);
    for (DrawObj* object : orphans) {
        object->SetDocument(doc.get());
        object->SetLayerName(L"Beams");
    }
    doc->AddObject(std::move(orphanBeam));
    doc->AddObject(std::move(orphanNode));
    doc->AddObject(std::move(unsupported));
    EXPECT_EQ(doc->FindObjectNear(Pt(0, 0, 0), false), nullptr);
    doc->DeleteObjectAt(0);
    doc->DeleteObjectAt(0);
    EXPECT_EQ(doc->GetObjectCount(), 1);
    EXPECT_EQ(Model().GetNodeCount(), 1);
}

TEST_F(StructureObjectTest, PickTakesTheNodeBeforeOtherObjects) {
    // Near N01 the element is nearer (0 against 0.1), yet the node's object is taken.
    EXPECT_EQ(doc->FindObjectNear(Pt(0.1, 0, 0), false), node);
    // Away from the nodes the element.
    EXPECT_EQ(doc->FindObjectNear(Pt(1, 0.1, 0), false), beam);
    // The second object is the nearest other one.
    EXPECT_EQ(doc->FindObjectNear(Pt(0.1, 0, 0), true), node);
    // A node on a hidden layer is not taken first.
    doc->FindLayer(L"Nodes")->visible = false;
    EXPECT_EQ(doc->FindObjectNear(Pt(0.1, 0, 0), false), beam);
}

TEST_F(StructureObjectTest, SineAndCosineFromTheNodes) {
    Model().FindNode(L"N02")->SetPosition(1.5, 2);
    EXPECT_DOUBLE_EQ(beam->GetSine(), 0.8);
    EXPECT_DOUBLE_EQ(beam->GetCosine(), 0.6);
    // Two ends at one point: no direction, and nothing to divide by.
    Model().FindNode(L"N02")->SetPosition(0, 0);
    EXPECT_EQ(beam->GetSine(), 0.0);
    EXPECT_EQ(beam->GetCosine(), 0.0);
}

} // namespace
