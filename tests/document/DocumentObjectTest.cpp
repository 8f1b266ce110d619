// The document object: its default set-up, table lookups and edits, extents, result graphics, the picked
// slots, automatic dimensions, diagram scaling, printer metrics and the render list.
#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"
#include "tests/modelfile/SampleModel.h"

#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"

class DocumentObjectTest : public DocumentTest {
protected:
    DrawLine* AddLine(CDravDoc& doc, Pt a, Pt b, const std::wstring& layer = L"") {
        auto line = std::make_unique<DrawLine>(&doc, a, b);
        line->SetLayerName(layer.empty() ? doc.GetLayer(0)->name : layer);
        DrawLine* raw = line.get();
        doc.AddObject(std::move(line));
        return raw;
    }
};

TEST_F(DocumentObjectTest, NewDocumentHasItsDefaultTablesAndNames) {
    auto doc = NewDocument();
    EXPECT_FALSE(doc->IsModified());
    // The set-up's default and by-layer records, then the three of the program's layers.
    ASSERT_EQ(doc->GetAttributeCount(), 5);
    EXPECT_EQ(*doc->GetAttribute(0), Attribute(0, 0, 1.0, 1));
    EXPECT_EQ(*doc->GetAttribute(1), Attribute(-1, -1, 1.0, -1));
    EXPECT_EQ(doc->currentAttribute, 1);
    // GUI texts 218 to 220 with blanks as "_" and "0" appended.
    EXPECT_EQ(doc->GetLayer(0)->name, L"New_Layer0");
    EXPECT_EQ(doc->GetTextStyle(0)->name, L"Text_Style0");
    EXPECT_EQ(doc->GetDimensionStyle(0)->GetName(), L"Dim_Style0");
    EXPECT_EQ(doc->MakeUniqueLayerName(), L"New_Layer1");
    Layer taken(L"New_Layer1", 0, true);
    doc->AddLayer(taken);
    // Two user layers: "New_Layer2"; a new user layer stands before the application layers, which begin
    // with those of the first load case.
    EXPECT_EQ(doc->MakeUniqueLayerName(), L"New_Layer2");
    doc->AddLayer(Layer(L"", 0, true));
    EXPECT_EQ(doc->GetLayer(2)->name, L"New_Layer2");
    EXPECT_EQ(doc->GetLayer(3)->name, L"LC01");
    EXPECT_TRUE(doc->GetLayer(3)->application);
    EXPECT_EQ(doc->GetFirstApplicationLayerIndex(), 3);
    Layer clash(L"New_Layer3", 0, true);
    doc->AddLayer(clash);
    doc->GetLayer(3)->name = L"New_Layer4"; // a name the next proposal would take
    EXPECT_EQ(doc->MakeUniqueLayerName(), L"New_Layer4n");
    EXPECT_EQ(doc->GetLayer(99)->name, L"New_Layer0"); // outside the table: entry 0
    EXPECT_EQ(doc->FindLayer(L"none")->name, L"New_Layer0");
    EXPECT_EQ(doc->FindDimensionStyle(L"none"), nullptr);
}

// Drawing objects read the GUI texts through the drawing-document interface: on the program's document the
// node-collision message names the point between texts 93 and 94.
TEST_F(DocumentObjectTest, DrawingObjectsReadTheDocumentsGuiTexts) {
    auto doc = NewDocument();
    const DrawDocument& drawing = *doc;
    EXPECT_EQ(drawing.GetGuiText(93), L"T93");
    EXPECT_EQ(drawing.GetGuiText(GuiTextCount + 10), L"");
    prompt.Clear();
    prompt.Plan(PromptAnswer::Ok);
    DrawLine line(doc.get());
    line.ReportNodeCollision(Pt(1.5, -2.254, 0));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, L"T93 x = 1.50, z = -2.25 T94");
}

TEST_F(DocumentObjectTest, ExtentsFollowVisibleObjectsAndReachTheOrigin) {
    auto doc = NewDocument();
    // Empty drawing: (0.01, 0.01) without limits, the limits (10, 6) with them; corners (1, 1).
    EXPECT_EQ(doc->GetDrawingExtents(false), std::make_pair(0.01, 0.01));
    EXPECT_EQ(doc->GetDrawingExtents(true), std::make_pair(10.0, 6.0));
    EXPECT_EQ(doc->GetExtentsMax().x, 1.0);
    AddLine(*doc, Pt(0, 0, 0), Pt(10, 0, 0));
    // 10 m wide, 0 high: the height becomes 0.3 x 10 = 3.
    auto [w, h] = doc->GetDrawingExtents(false);
    EXPECT_DOUBLE_EQ(w, 10.0);
    EXPECT_DOUBLE_EQ(h, 3.0);
    doc->AddLayer(Layer(L"Hidden", 0, false));
    AddLine(*doc, Pt(-50, -40, 0), Pt(-45, -42, 0), L"Hidden");
    EXPECT_DOUBLE_EQ(doc->GetExtentsMin().x, 0.0);
    auto another = NewDocument();
    AddLine(*another, Pt(-5, -4, 0), Pt(-3, -2, 0));
    // Wholly negative: the size still reaches the origin (0.01 + 5, 0.01 + 4).
    auto [w2, h2] = another->GetDrawingExtents(false);
    EXPECT_DOUBLE_EQ(w2, 5.01);
    EXPECT_DOUBLE_EQ(h2, 4.01);
}

TEST_F(DocumentObjectTest, NoPickedSlotOutlivesItsObject) {
    auto doc = NewDocument();
    auto pickBoth = [&] {
        doc->DeselectAll();
        doc->PickObject(doc->GetObject(0));
        doc->PickObject(doc->GetObject(doc->GetObjectCount() - 1));
    };
    // Removing result graphics: the program's diagram goes, the user's stays.
    auto result = std::make_unique<DrawGraph>(doc.get());
    result->SetLayerName(doc->GetLayer(0)->name);
    doc->AddObject(std::move(result));
    auto user = std::make_unique<DrawGraph>(doc.get());
    user->userGraph = true;
    user->SetLayerName(doc->GetLayer(0)->name);
    doc->AddObject(std::move(user));
    pickBoth();
    doc->RemoveResultGraphics();
    ASSERT_EQ(doc->GetObjectCount(), 1);
    EXPECT_TRUE(static_cast<DrawGraph*>(doc->GetObject(0))->userGraph);
    EXPECT_EQ(doc->GetPickedFirst(), nullptr);
    EXPECT_EQ(doc->GetPickedSecond(), doc->GetObject(0));

    // Explode: the rectangle is replaced by its pieces and lets go of its slot.
    auto rect = std::make_unique<DrawRect>(doc.get());
    rect->SetWidth(2);
    rect->SetHeight(1);
    rect->SetLayerName(doc->GetLayer(0)->name);
    doc->AddObject(std::move(rect));
    pickBoth();
    ASSERT_TRUE(doc->ExplodeObject(1));
    EXPECT_EQ(doc->GetPickedSecond(), nullptr);

    // Automatic dimensions replace what is on "AutoDim".
    doc->AddLayer(Layer(L"AutoDim", 0, true));
    AddLine(*doc, Pt(0, 0, 0), Pt(1, 1, 0), L"AutoDim");
    BuildSampleModel(doc->model);
    pickBoth();
    doc->AutoDimension();
    EXPECT_EQ(doc->GetPickedSecond(), nullptr);

    pickBoth();
    doc->DeleteContents();
    EXPECT_EQ(doc->GetPickedFirst(), nullptr);
    EXPECT_EQ(doc->GetPickedSecond(), nullptr);
}

TEST_F(DocumentObjectTest, TableEditsCarryTheObjectsAlong) {
    auto doc = NewDocument();
    doc->AddLayer(Layer(L"Walls", 0, true));
    DrawLine* line = AddLine(*doc, Pt(), Pt(1, 0, 0), L"Walls");
    line->SetTextStyleName(L"Gone");
    // Renaming an absent name renames nothing.
    EXPECT_FALSE(doc->RenameLayer(L"Absent", L"X"));
    EXPECT_EQ(doc->GetLayer(0)->name, L"New_Layer0");
    EXPECT_FALSE(doc->RenameTextStyle(L"Absent", L"X"));
    EXPECT_EQ(doc->GetTextStyle(0)->name, L"Text_Style0");
    EXPECT_FALSE(doc->RenameDimensionStyle(L"Absent", L"X"));
    // A new name is stored as one word, so the file reads it back; an empty one renames nothing.
    EXPECT_FALSE(doc->RenameLayer(L"Walls", L""));
    EXPECT_TRUE(doc->RenameLayer(L"Walls", L"Front wall"));
    EXPECT_EQ(line->GetLayerName(), L"Front_wall");
    EXPECT_TRUE(doc->RenameLayer(L"Front_wall", L"Facade"));
    EXPECT_EQ(line->GetLayerName(), L"Facade");
    doc->DeleteLayer(L"Facade");
    EXPECT_EQ(line->GetLayerName(), L"New_Layer0");
    EXPECT_EQ(doc->GetFirstApplicationLayerIndex(), 1);
    // A style that does not exist still moves its objects to style 0.
    doc->DeleteTextStyle(L"Gone");
    EXPECT_EQ(line->GetTextStyleName(), L"Text_Style0");
    // Attributes are shared by value.
    const Attribute* red = doc->FindOrAddAttribute(255, 1, 1.0, 2);
    EXPECT_EQ(doc->GetAttributeCount(), 6);
    EXPECT_EQ(doc->FindOrAddAttribute(255, 1, 1.0, 2), red);
    EXPECT_EQ(doc->FindAttributeIndex(Attribute(1, 1, 1.0, 1)), 0);
    // Exact classes: a circle is no arc.
    doc->AddObject(std::make_unique<DrawCircle>(doc.get(), Pt(), 1.0));
    doc->AddObject(std::make_unique<DrawArc>(doc.get(), Pt(), 1.0, 0.0, 90.0));
    EXPECT_EQ(doc->CountArcs(), 1);
    EXPECT_EQ(doc->CountCircles(), 1);
    EXPECT_EQ(doc->CountUserGraphs(), 0);
}

TEST_F(DocumentObjectTest, AutomaticDimensionsOfABeamWithAPointLoad) {
    auto doc = NewDocument();
    doc->pageSettings.SetScale(100); // u = 1 m
    FrameModel& model = doc->model;
    model.AddNode(std::make_unique<Node>(0.0, 0.0))->Name = L"N01";
    model.AddNode(std::make_unique<Node>(6.0, 0.0))->Name = L"N02";
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"FE01";
    beam->StartNodeName = L"N01";
    beam->EndNodeName = L"N02";
    VexaBeam* added = model.AddBeam(std::move(beam));
    auto point = std::make_unique<PointLoad>();
    point->dist = 2.0;
    point->BeamName = L"FE01";
    added->AddPointLoad(std::move(point));
    auto nearEnd = std::make_unique<PointLoad>();
    nearEnd->dist = 5.8; // 0.2 m from the end: ignored
    nearEnd->BeamName = L"FE01";
    added->AddPointLoad(std::move(nearEnd));
    doc->AutoDimension();
    doc->AutoDimension(); // a second run replaces the first
    // x list 0, 2, 6: the overall dimension at 4u above z = 0, then the chain 0-2 and 2-6 at 3u; no vertical.
    ASSERT_EQ(doc->GetObjectCount(), 3);
    struct Expected {
        double x1, x2, lineY;
    } expected[] = {{0, 6, 4.0}, {0, 2, 3.0}, {2, 6, 3.0}};
    for (int i = 0; i < 3; ++i) {
        auto* dim = dynamic_cast<DrawLinearDimension*>(doc->GetObject(i));
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->GetLayerName(), L"AutoDim");
        EXPECT_DOUBLE_EQ(dim->GetFirstPoint().x, expected[i].x1);
        EXPECT_DOUBLE_EQ(dim->GetSecondPoint().x, expected[i].x2);
        EXPECT_DOUBLE_EQ(dim->GetFirstPoint().y, 1.5);
        EXPECT_DOUBLE_EQ(dim->GetLineStart().y, expected[i].lineY);
    }
}

TEST_F(DocumentObjectTest, DiagramScaleAndPrinterMetrics) {
    auto doc = NewDocument();
    DraftingSettings::DiagramScale = 0.0001;
    auto graph = std::make_unique<DrawGraph>(doc.get());
    graph->scale = 0.0001;
    DrawGraph* raw = graph.get();
    doc->AddObject(std::move(graph));
    doc->ScaleGraphs(25); // 25e-5 / 1e-4 = 2.5
    EXPECT_DOUBLE_EQ(raw->scale, 0.00025);
    EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 0.00025);
    doc->ScaleGraphs(25);
    EXPECT_DOUBLE_EQ(raw->scale, 0.00025);
    doc->ScaleGraphs(0);
    EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 0.00025);

    doc->UpdatePrinterMetrics(); // no printer: defaults stay
    EXPECT_DOUBLE_EQ(doc->pageSettings.pageWidth, 0.21);
    doc->printerSource = [] {
        return std::optional<PrinterCaps>(PrinterCaps{4960, 7016, 100, 100, 600, 600});
    };
    doc->UpdatePrinterMetrics();
    // 600 / 0.0254 = 23622.05 units per metre; 4960 / 23622.05 = 0.209973 m; 100 / 23622.05 = 0.0042333 m.
    EXPECT_NEAR(doc->pageSettings.unitsPerMetreX, 23622.047, 1e-3);
    EXPECT_NEAR(doc->pageSettings.pageWidth, 0.209973, 1e-6);
    EXPECT_NEAR(doc->pageSettings.pageHeight, 0.297011, 1e-6);
    EXPECT_NEAR(doc->pageSettings.offsetX, 0.0042333, 1e-7);
}

TEST_F(DocumentObjectTest, SelectionAndPickedEdits) {
    auto doc = NewDocument();
    TestView view(nullptr);
    doc->SetFirstView(&view);
    // 16 pixels at 32 pixels per metre: a pick distance of 0.5 m.
    DrawLine* first = AddLine(*doc, Pt(0, 0, 0), Pt(10, 0, 0));
    DrawLine* second = AddLine(*doc, Pt(0, 0.2, 0), Pt(10, 0.2, 0));
    EXPECT_EQ(doc->FindObjectNear(Pt(5, 0.1, 0), false), first); // equal distances: the earlier one
    EXPECT_EQ(doc->FindObjectNear(Pt(5, 0.1, 0), true), second);
    EXPECT_EQ(doc->FindObjectNear(Pt(5, 3, 0), false), nullptr);
    doc->GetLayer(0)->locked = true;
    EXPECT_EQ(doc->FindObjectNear(Pt(5, 0.1, 0), false), nullptr);
    doc->GetLayer(0)->locked = false;
    EXPECT_EQ(doc->GetSelectedObject(0), nullptr);
    second->selected = true;
    EXPECT_EQ(doc->GetSelectedObject(0), second);
    doc->SetModifiedFlag(false);
    doc->PickObject(first);
    doc->TrimPickedObject(Pt(1, 0, 0));
    EXPECT_FALSE(doc->IsModified()) << "one picked object: nothing happens";
    doc->DeselectAll();
    EXPECT_FALSE(second->selected);
    EXPECT_EQ(doc->GetPickedFirst(), nullptr);
    doc->SetFirstView(nullptr);
}

TEST_F(DocumentObjectTest, FrameDocumentCarriesItsModel) {
    auto doc = NewDocument();
    BuildSampleModel(doc->model);
    AddSampleDrawing(*doc);
    const auto path = TempPath("frame.vmd");
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(path)));
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
    EXPECT_EQ(back->model.GetBeamCount(), doc->model.GetBeamCount());
    EXPECT_EQ(back->model.GetNodeCount(), doc->model.GetNodeCount());
    EXPECT_EQ(back->model.Element, L"Hall 2");
    EXPECT_EQ(back->pageSettings.GetContentTitle(), L"Loads [kN] - LC01");
    // A model without frame elements comes back too.
    auto nodesOnly = NewDocument();
    nodesOnly->model.AddNode(std::make_unique<Node>(1.0, 2.0))->Name = L"N01";
    const auto second = TempPath("nodes.vmd");
    ASSERT_TRUE(nodesOnly->OnSaveDocument(PathOf(second)));
    auto empty = NewDocument();
    ASSERT_TRUE(empty->OnOpenDocument(PathOf(second)));
    ASSERT_EQ(empty->model.GetNodeCount(), 1);
    EXPECT_DOUBLE_EQ(empty->model.FindNode(L"N01")->GetPosition().y,
                     2.0); // the drawing plane holds model z as y
}
