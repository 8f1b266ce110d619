// The development drawing: the rows of diagrams and their labels laid out along the chain, the case found
// among load cases, combinations and envelopes, the two-row tables of "MinMax", the rows of elements on an
// elastic foundation, the labels by the sections of the chain, and the document's rebuild of the layer.
// A chain FE01 (4 m, N01 to N02) and FE02 (6 m, N02 to N03), print scale 1:100: the label offset is 0.7 m.
#include "tests/graphics/StructureTestSupport.h"

#include "core/Globals.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawTxt.h"
#include "graphics/Development.h"
#include "model/FrameModel.h"

#include <typeinfo>

namespace {

class DevelopmentTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        Globals.Eurocode = true;
        for (double x : {0.0, 4.0, 10.0})
            AddNode(x, 0);
        AddBeam(L"N01", L"N02");
        AddBeam(L"N02", L"N03");
        AddCombination(L"LCB01");
        // Result rows: LC01, Min, Max, LCB01. Row r of every matrix holds (r + 1) x (1, 2, 3) at the three
        // places 0, L/2 and L, times 10 for the second element.
        for (int e = 0; e < 2; ++e)
            Fill(*Model().GetBeam(e), e == 0 ? 1.0 : 10.0);
        auto& dev = doc->developmentSettings;
        dev.chain = {L"FE01", L"FE02"};
        dev.N = dev.V = dev.M = false;
        dev.loadCase = L"LC01";
        dev.vertDist = 3.0;
        dev.horDist = 0.5;
    }
    void AddCombination(const std::wstring& name) {
        auto combination = std::make_unique<LoadCombination>();
        combination->Name = name;
        combination->Add(L"LC01", 1.35);
        Model().AddLoadCombination(std::move(combination));
    }
    static void Fill(VexaBeam& beam, double scale) {
        const double L = beam.GetLength();
        beam.Places.Resize(1, 3);
        beam.Places[0][1] = L / 2;
        beam.Places[0][2] = L;
        for (Matrix* m :
             {&beam.ResultM, &beam.ResultN, &beam.ResultV, &beam.ResultW, &beam.ResultU, &beam.ResultPhi,
              &beam.ResultBedding, &beam.DesignSigmaNMBottom, &beam.DesignSigmaNMTop, &beam.DesignAsBottom,
              &beam.DesignAsTop, &beam.DesignTau, &beam.DesignAsw}) {
            m->Resize(4, 3);
            for (int r = 0; r < 4; ++r)
                for (int j = 0; j < 3; ++j)
                    (*m)[r][j] = (r + 1) * (j + 1) * scale;
        }
        for (Matrix* m : {&beam.EnvelopeSigmaNMBottom, &beam.EnvelopeSigmaNMTop}) {
            m->Resize(2, 3);
            for (int r = 0; r < 2; ++r)
                for (int j = 0; j < 3; ++j)
                    (*m)[r][j] = -(r + 1) * (j + 1) * scale;
        }
    }
    std::vector<std::unique_ptr<DrawObj>> Build() {
        return BuildDevelopment(*doc, Model(), doc->developmentSettings.GetRequest());
    }
    static std::vector<const DrawGraph*> Graphs(const std::vector<std::unique_ptr<DrawObj>>& objects) {
        std::vector<const DrawGraph*> graphs;
        for (const auto& object : objects)
            if (const DrawObj& o = *object; typeid(o) == typeid(DrawGraph))
                graphs.push_back(static_cast<const DrawGraph*>(object.get()));
        return graphs;
    }
    // The pointers live as long as the objects: no temporaries.
    static std::vector<const DrawGraph*> Graphs(std::vector<std::unique_ptr<DrawObj>>&&) = delete;
    struct Label {
        std::wstring text;
        double x, y;
        int horizontal;
        bool operator==(const Label&) const = default;
    };
    static std::vector<Label> Labels(const std::vector<std::unique_ptr<DrawObj>>& objects) {
        std::vector<Label> labels;
        for (const auto& object : objects)
            if (const auto* text = dynamic_cast<const DrawTxt*>(object.get()))
                labels.push_back(
                    {text->text, text->insertionPoint.x, text->insertionPoint.y, text->horizontalAlignment});
        return labels;
    }
    static std::vector<double> Row(const DrawGraph& graph, int row) {
        std::vector<double> values;
        for (int j = 0; j < graph.values.GetColumnCount(); ++j)
            values.push_back(graph.values[row][j]);
        return values;
    }
};

TEST_F(DevelopmentTest, OneRowOfMomentsAndTheNamesRow) {
    doc->developmentSettings.M = true;
    const auto objects = Build();
    const auto graphs = Graphs(objects);
    ASSERT_EQ(graphs.size(), 2u);
    // The first row at vertDist / 2; the second element after the gap of 0.5 m.
    EXPECT_TRUE(graphs[0]->startPoint.IsEqual(Pt(0, 1.5, 0)));
    EXPECT_TRUE(graphs[0]->endPoint.IsEqual(Pt(4, 1.5, 0)));
    EXPECT_TRUE(graphs[1]->startPoint.IsEqual(Pt(4.5, 1.5, 0)));
    EXPECT_TRUE(graphs[1]->endPoint.IsEqual(Pt(10.5, 1.5, 0)));
    // The load case's row of the moments as they are (kN on), at the element's places; downward positive.
    EXPECT_EQ(Row(*graphs[1], 0), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(graphs[1]->values.GetRowCount(), 1);
    EXPECT_EQ(graphs[1]->distances[0][1], 3.0);
    EXPECT_FALSE(graphs[0]->IsPositiveUpwards());
    EXPECT_EQ(graphs[0]->GetScale(), DraftingSettings::DiagramScale);
    EXPECT_EQ(graphs[0]->GetLayerName(), L"Development");
    EXPECT_EQ(graphs[0]->GetTextStyleName(), L"DevelopmentSmall");
    EXPECT_EQ(graphs[0]->attributeIndex, 1);
    EXPECT_FALSE(graphs[0]->userGraph);
    // The unit at the row's right end (4 + 0.5 + 6 + 0.5), the names a row higher.
    EXPECT_EQ(Labels(objects), (std::vector<Label>{{L"Myy [kNm]", 11.0, 1.5, 0},
                                                   {L"FE01", 2.0, 4.5, 1},
                                                   {L"N01", 0.0, 4.5, 0},
                                                   {L"N02", 4.0, 4.5, 2},
                                                   {L"FE02", 7.5, 4.5, 1},
                                                   {L"N02", 4.5, 4.5, 0},
                                                   {L"N03", 10.5, 4.5, 2}}));
    // The order of the drawing list: the row's diagrams, its label, the names.
    const DrawObj& second = *objects[1];
    const DrawObj& third = *objects[2];
    EXPECT_EQ(typeid(second), typeid(DrawGraph));
    EXPECT_EQ(typeid(third), typeid(DrawTxt));
    const auto* unit = static_cast<const DrawTxt*>(objects[2].get());
    EXPECT_EQ(unit->GetTextStyleName(), L"Development");
    EXPECT_EQ(static_cast<const DrawTxt*>(objects[3].get())->verticalAlignment, 1);
}

TEST_F(DevelopmentTest, RowsCloseUpInTheirOrder) {
    struct Case {
        bool N, M, SigAs, dz, V;
        std::vector<Label> units; // the row labels at the right end
    } cases[] = {
        // M comes before N.
        {true, true, false, false, false, {{L"Myy [kNm]", 11, 1.5, 0}, {L"Nx [kN]", 11, 4.5, 0}}},
        // SigAs: bottom, then top, each with the stress text 0.7 m above (a steel chain); M two rows later.
        {false,
         true,
         true,
         false,
         false,
         {{L"\u03C3 Nx + \u03C3 Myy [N/mm2]", 11, 2.2, 0},
          {L"T136", 11, 1.5, 0},
          {L"\u03C3 Nx + \u03C3 Myy [N/mm2]", 11, 5.2, 0},
          {L"T137", 11, 4.5, 0},
          {L"Myy [kNm]", 11, 7.5, 0}}},
        // V first, dz after N.
        {true,
         false,
         false,
         true,
         true,
         {{L"Vz [kN]", 11, 1.5, 0}, {L"Nx [kN]", 11, 4.5, 0}, {L"dz [mm]", 11, 7.5, 0}}},
    };
    for (const Case& c : cases) {
        auto& dev = doc->developmentSettings;
        dev.N = c.N;
        dev.M = c.M;
        dev.SigAs = c.SigAs;
        dev.dz = c.dz;
        dev.V = c.V;
        std::vector<Label> units;
        for (const Label& label : Labels(Build()))
            if (label.x == 11)
                units.push_back(label);
        EXPECT_EQ(units, c.units);
    }
}

TEST_F(DevelopmentTest, CaseIsLookedUpAmongLoadCasesCombinationsAndEnvelopes) {
    // A combination named otherwise and a load case named like a combination.
    AddCombination(L"Wind");
    auto lookalike = std::make_unique<LoadCase>();
    lookalike->Name = L"LCB9";
    Model().AddLoadCase(std::move(lookalike));
    // Now LC01, LCB9, Min, Max, LCB01, Wind.
    struct Case {
        std::wstring name;
        std::vector<int> rows;
    } cases[] = {
        {L"LC01", {0}}, {L"LCB9", {1}}, {L"LCB01", {4}},     {L"Wind", {5}},
        {L"Min", {2}},  {L"Max", {3}},  {L"MinMax", {2, 3}}, {L"LCB7", {}}, // names nothing
        {L"min", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindDevelopmentCase(Model(), c.name).rows, c.rows)
            << std::string(c.name.begin(), c.name.end());
    // A name that finds nothing leaves the drawing empty.
    doc->developmentSettings.M = true;
    doc->developmentSettings.loadCase = L"LCB7";
    EXPECT_TRUE(Build().empty());
}

TEST_F(DevelopmentTest, MinMaxGivesTwoRowTables) {
    auto& dev = doc->developmentSettings;
    dev.M = true;
    dev.SigAs = true;
    dev.loadCase = L"MinMax";
    const auto objects = Build();
    const auto graphs = Graphs(objects);
    // SigAs bottom and top, then M; two elements each.
    ASSERT_EQ(graphs.size(), 6u);
    for (const DrawGraph* graph : graphs)
        EXPECT_EQ(graph->values.GetRowCount(), 2);
    // Steel: the stress envelopes, minimum first.
    EXPECT_EQ(Row(*graphs[0], 0), (std::vector<double>{-1, -2, -3}));
    EXPECT_EQ(Row(*graphs[0], 1), (std::vector<double>{-2, -4, -6}));
    // Moments: the minimum envelope row (2 x ...) and the maximum one (3 x ...).
    EXPECT_EQ(Row(*graphs[4], 0), (std::vector<double>{2, 4, 6}));
    EXPECT_EQ(Row(*graphs[4], 1), (std::vector<double>{3, 6, 9}));
    // "Max" alone: one row of each.
    dev.loadCase = L"Max";
    const auto maxObjects = Build();
    const auto max = Graphs(maxObjects);
    EXPECT_EQ(Row(*max[0], 0), (std::vector<double>{-2, -4, -6}));
    EXPECT_EQ(Row(*max[4], 0), (std::vector<double>{3, 6, 9}));
    EXPECT_EQ(max[4]->values.GetRowCount(), 1);
}

TEST_F(DevelopmentTest, ElementOnAnElasticFoundationAddsTheBeddingRows) {
    Model().FindBeam(L"FE01")->SetFoundationModulus(5000);
    auto& dev = doc->developmentSettings;
    dev.dz = true;
    // A load case: deflections in mm, a zero row, the bedding as it is; the other element one row.
    auto objects = Build();
    auto graphs = Graphs(objects);
    ASSERT_EQ(graphs.size(), 2u);
    ASSERT_EQ(graphs[0]->values.GetRowCount(), 3);
    EXPECT_EQ(Row(*graphs[0], 0), (std::vector<double>{1000, 2000, 3000}));
    EXPECT_EQ(Row(*graphs[0], 1), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Row(*graphs[0], 2), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(graphs[1]->values.GetRowCount(), 1);
    EXPECT_TRUE(graphs[0]->IsPositiveUpwards());
    const std::vector<Label> labels = Labels(objects);
    EXPECT_EQ(labels[0], (Label{L"dz [mm]", 11, 1.5, 0}));
    EXPECT_EQ(labels[1], (Label{L"\u03C3 [kN/m2]", 11, 2.2, 0}));
    // MinMax: four rows, deflections of both envelopes, then the bedding of both.
    dev.loadCase = L"MinMax";
    objects = Build();
    graphs = Graphs(objects);
    ASSERT_EQ(graphs[0]->values.GetRowCount(), 4);
    EXPECT_EQ(Row(*graphs[0], 1), (std::vector<double>{3000, 6000, 9000}));
    EXPECT_EQ(Row(*graphs[0], 2), (std::vector<double>{2, 4, 6}));
    EXPECT_EQ(Row(*graphs[0], 3), (std::vector<double>{3, 6, 9}));
}

TEST_F(DevelopmentTest, ShearRowTellsStressFromReinforcement) {
    auto concrete = std::make_unique<Section>();
    concrete->Series = L"RC";
    concrete->Name = L"R1";
    concrete->Type = 20;
    Model().AddSection(std::move(concrete));
    auto& dev = doc->developmentSettings;
    dev.TauAsw = true;
    const std::wstring reinforcement = Model().Report.GetText(140);
    EXPECT_EQ(reinforcement, L"Required reinforcement");
    // Steel alone: the shear stress only, downward positive, at the graph size.
    auto objects = Build();
    EXPECT_EQ(Labels(objects)[0], (Label{L"\u03C4 Vz [N/mm2]", 11, 2.2, 0}));
    EXPECT_EQ(Labels(objects)[1].text, L"FE01");
    EXPECT_FALSE(Graphs(objects)[0]->IsPositiveUpwards());
    // Steel and concrete: all three texts; the concrete element draws its shear reinforcement upward
    // positive at ten times the graph size.
    Model().FindBeam(L"FE02")->SetSection(L"RC", L"R1");
    objects = Build();
    EXPECT_EQ(Labels(objects)[0], (Label{L"\u03C4 Vz [N/mm2]", 11, 2.2, 0}));
    EXPECT_EQ(Labels(objects)[1], (Label{L"T203", 11, 1.5, 0}));
    EXPECT_EQ(Labels(objects)[2], (Label{reinforcement + L" asw (EC2) [cm2/m]", 11, 0.8, 0}));
    const auto graphs = Graphs(objects);
    EXPECT_TRUE(graphs[1]->IsPositiveUpwards());
    EXPECT_DOUBLE_EQ(graphs[1]->GetScale(), DraftingSettings::DiagramScale * 10);
    EXPECT_EQ(Row(*graphs[1], 0), (std::vector<double>{10, 20, 30})); // DesignAsw of the load case
    EXPECT_TRUE(doc->developmentSettings.HasConcreteElement());
    EXPECT_TRUE(doc->developmentSettings.HasStressElement());
}

TEST_F(DevelopmentTest, ForcesInNewtonsAndUnknownElementsTakeNoSpace) {
    Globals.kN = false;
    auto& dev = doc->developmentSettings;
    dev.V = true;
    dev.chain = {L"FE02", L"FE09", L"FE01"};
    const auto objects = Build();
    const auto graphs = Graphs(objects);
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_TRUE(graphs[0]->startPoint.IsEqual(Pt(0, 1.5, 0)));
    EXPECT_TRUE(graphs[1]->startPoint.IsEqual(Pt(6.5, 1.5, 0)));
    EXPECT_EQ(Row(*graphs[0], 0), (std::vector<double>{10000, 20000, 30000}));
    EXPECT_EQ(Labels(objects)[0], (Label{L"Vz [N]", 11, 1.5, 0}));
}

TEST_F(DevelopmentTest, DocumentReplacesTheLayerAndKeepsTheRest) {
    doc->developmentSettings.M = true;
    Rebuild();
    const int structure = doc->GetObjectCount();
    doc->BuildDevelopment();
    EXPECT_EQ(doc->GetObjectCount(), structure + 9);
    doc->developmentSettings.N = true;
    doc->BuildDevelopment();
    EXPECT_EQ(doc->GetObjectCount(), structure + 12);
    for (int i = 0; i < structure; ++i)
        EXPECT_NE(doc->GetObject(i)->GetLayerName(), L"Development");
    // A case that names nothing leaves the layer empty.
    doc->developmentSettings.loadCase = L"nothing";
    doc->BuildDevelopment();
    EXPECT_EQ(doc->GetObjectCount(), structure);
    EXPECT_EQ(Model().GetBeamCount(), 2);
}

TEST_F(DevelopmentTest, LabelsAreSavedWithTheDrawingAndTheDiagramsAreNot) {
    doc->developmentSettings.M = true;
    doc->BuildDevelopment();
    const std::wstring path = PathOf(TempPath("development.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));
    NewModel();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    std::vector<Label> labels;
    int graphs = 0;
    for (int i = 0; i < doc->GetObjectCount(); ++i) {
        const DrawObj* object = doc->GetObject(i);
        if (object->GetLayerName() != L"Development")
            continue;
        if (const auto* text = dynamic_cast<const DrawTxt*>(object))
            labels.push_back({text->text, text->insertionPoint.x, text->insertionPoint.y, 0});
        graphs += typeid(*object) == typeid(DrawGraph);
    }
    EXPECT_EQ(graphs, 0);
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels[0], (Label{L"Myy [kNm]", 11, 1.5, 0}));
    EXPECT_EQ(labels[4], (Label{L"FE02", 7.5, 4.5, 0}));
    EXPECT_EQ(doc->developmentSettings.chain, (std::vector<std::wstring>{L"FE01", L"FE02"}));
}

} // namespace
