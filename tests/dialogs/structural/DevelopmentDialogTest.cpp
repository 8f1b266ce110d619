// The development dialog on its real form over the document's record: the chain kept in the order of adding
// without duplicates, the selection after a removal, the lists it offers, the record stored on OK, the
// diagrams rescaled in proportion to the new diagram scale, and the values it refuses.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/DevelopmentDlg.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"
#include "model/FrameModel.h"

namespace {

class DevelopmentDialogTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        StructuralDialogTest::SetUp();
        // Three elements, made in the order FE01, FE02, FE03; the development lists them sorted.
        AddNode(0, 0);
        AddNode(4, 0);
        AddNode(8, 0);
        AddNode(8, 3);
        AddBeam(L"N01", L"N02");
        AddBeam(L"N02", L"N03");
        AddBeam(L"N03", L"N04");
        doc->developmentSettings.chain.clear();
    }
    // Runs the dialog; drive works on the form and ends it.
    int Run(const std::function<void(QWidget*)>& drive) {
        DevelopmentDlg dialog(doc.get());
        return WhileModal([&] { return dialog.DoModal(); }, drive);
    }
    DrawGraph* AddGraph(double scale) {
        auto graph = std::make_unique<DrawGraph>(doc.get());
        graph->SetScale(scale);
        DrawGraph* raw = graph.get();
        doc->AddObject(std::move(graph));
        return raw;
    }
};

TEST_F(DevelopmentDialogTest, TheChainKeepsTheOrderOfAddingWithoutDuplicates) {
    const int result = Run([](QWidget* form) {
        EXPECT_EQ(TemplateNumber(form), 287);
        EXPECT_EQ(ListEntries(form, 1449), (std::vector<std::wstring>{L"FE01", L"FE02", L"FE03"}));
        ChooseEntry(form, 1449, L"FE03");
        Click(form, 1051);
        ChooseEntry(form, 1449, L"FE01");
        Click(form, 1051);
        Click(form, 1051); // the same element again
        ChooseEntry(form, 1449, L"FE03");
        Click(form, 1051);
        EXPECT_EQ(ListEntries(form, 1451), (std::vector<std::wstring>{L"FE03", L"FE01"}));
        Click(form, 1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(doc->developmentSettings.chain, (std::vector<std::wstring>{L"FE03", L"FE01"}));
}

TEST_F(DevelopmentDialogTest, RemovingSelectsTheEntryBeforeOrTheNewFirst) {
    doc->developmentSettings.chain = {L"FE01", L"FE02", L"FE03"};
    Run([](QWidget* form) {
        ChooseEntry(form, 1451, L"FE03");
        Click(form, 1450);
        EXPECT_EQ(ListEntries(form, 1451), (std::vector<std::wstring>{L"FE01", L"FE02"}));
        EXPECT_EQ(SelectedRow(form, 1451), 1);
        ChooseEntry(form, 1451, L"FE01");
        Click(form, 1450);
        EXPECT_EQ(ListEntries(form, 1451), std::vector<std::wstring>{L"FE02"});
        EXPECT_EQ(SelectedRow(form, 1451), 0);
        Click(form, 1450); // the only entry
        EXPECT_TRUE(ListEntries(form, 1451).empty());
        EXPECT_EQ(SelectedRow(form, 1451), -1);
        Click(form, 2);
    });
    // Cancelled: the record keeps its chain.
    EXPECT_EQ(doc->developmentSettings.chain.size(), 3u);
}

TEST_F(DevelopmentDialogTest, OkStoresTheRecordAndTheLegend) {
    DevelopmentSettings& record = doc->developmentSettings;
    record.loadCase = L"LC01";
    record.N = false;
    doc->SetModifiedFlag(false);
    Run([](QWidget* form) {
        // Load cases, then combinations (none here), then the envelopes.
        EXPECT_EQ(ListEntries(form, 1222), (std::vector<std::wstring>{L"LC01", L"Min", L"Max", L"MinMax"}));
        EXPECT_EQ(SelectedRow(form, 1222), 0);
        EXPECT_FALSE(IsChecked(form, 1452));
        ChooseEntry(form, 1222, L"MinMax");
        Click(form, 1452);
        Click(form, 1459);
        Type(form, 1176, "2.5");
        Type(form, 1178, "0.75");
        Click(form, 1);
    });
    EXPECT_EQ(record.loadCase, L"MinMax");
    EXPECT_TRUE(record.N);
    EXPECT_TRUE(record.dyy);
    EXPECT_FALSE(record.dx);
    EXPECT_DOUBLE_EQ(record.vertDist, 2.5);
    EXPECT_DOUBLE_EQ(record.horDist, 0.75);
    EXPECT_EQ(doc->pageSettings.GetContentTitle(), doc->GetGuiText(201) + L" - MinMax");
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DevelopmentDialogTest, DefaultSetsTheDefaultColumnInTheDialogOnly) {
    DevelopmentSettings& record = doc->developmentSettings;
    record.M = false;
    record.SigAs = true;
    record.vertDist = 5.0;
    Run([](QWidget* form) {
        Type(form, 1177, "40");
        Click(form, 1028);
        EXPECT_TRUE(IsChecked(form, 1454));
        EXPECT_FALSE(IsChecked(form, 1455));
        EXPECT_EQ(TextOf(form, 1177), "10");
        EXPECT_EQ(TextOf(form, 1273), "2");
        EXPECT_EQ(TextOf(form, 1176), "3");
        EXPECT_EQ(TextOf(form, 1178), "0.5");
        EXPECT_EQ(SelectedRow(form, 1222), 3); // "MinMax"
        Click(form, 2);
    });
    EXPECT_FALSE(record.M);
    EXPECT_DOUBLE_EQ(record.vertDist, 5.0);
}

TEST_F(DevelopmentDialogTest, TheNewDiagramScaleRescalesEveryDiagramInProportion) {
    DraftingSettings::DiagramScale = 0.0001; // 10 mm per 100 units
    DrawGraph* first = AddGraph(0.0001);
    DrawGraph* second = AddGraph(0.0003);
    Run([](QWidget* form) {
        EXPECT_EQ(TextOf(form, 1177), "10");
        Type(form, 1177, "20");
        Click(form, 1);
    });
    EXPECT_DOUBLE_EQ(first->GetScale(), 0.0002);
    EXPECT_DOUBLE_EQ(second->GetScale(), 0.0006);
    EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 0.0002);
}

TEST_F(DevelopmentDialogTest, RefusedValuesKeepTheDialogOpenAndChangeNothing) {
    struct Case {
        int id;
        const char* text;
        bool accepted;
    } cases[] = {
        {1177, "0", false},  {1177, "-10", false}, {1177, "abc", false}, {1177, "0.5", true},
        {1273, "10", false}, {1273, "9", true},    {1176, "x", false},   {1273, "0", true}, // last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.text);
        DraftingSettings::DiagramScale = 0.0001;
        DraftingSettings::ValuePrecision = 2;
        DrawGraph* graph = AddGraph(0.0001);
        Model().SetResultsValid(true);
        bool open = false;
        const int result = Run([&](QWidget* form) {
            Type(form, c.id, c.text);
            Click(form, 1);
            open = QApplication::activeModalWidget() == form;
        });
        EXPECT_EQ(open, !c.accepted);
        EXPECT_EQ(result, c.accepted ? 1 : 2);
        EXPECT_EQ(TakeMessages().size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_DOUBLE_EQ(graph->GetScale(), 0.0001);
            EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 0.0001);
            EXPECT_TRUE(Model().ResultsValid);
        }
    }
    // The last case's decimal places 0 differ from 2: the results are no longer valid, their labels are to be
    // made anew.
    EXPECT_EQ(DraftingSettings::ValuePrecision, 0);
    EXPECT_FALSE(Model().ResultsValid);
}

} // namespace
