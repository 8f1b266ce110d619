// The graph dialog, the one- and two-number entry dialogs and "Edit Properties..." on their real forms.
#include "tests/dialogs/DraftingDialogTest.h"

#include "dialogs/drafting/DraftingCommands.h"
#include "dialogs/drafting/DraftingEditPages.h"
#include "dialogs/drafting/EPointDlg.h"
#include "dialogs/drafting/EditDlg.h"
#include "dialogs/drafting/GraphDlg.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawTxt.h"
#include "graphics/DrawNode.h"
#include "model/Node.h"
#include "platform/ui/PropertySheet.h"

#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTableWidget>

#include <tuple>

namespace {

constexpr double Tolerance = 1e-5;

class GraphAndEntryDialogsTest : public DraftingDialogTest {
protected:
    void SetUp() override {
        DraftingDialogTest::SetUp();
        using namespace DraftingSettings;
        saved = {AnnotateDiagramsAtMarkedPoints, AnnotateDiagramsAtAllPoints, DrawDiagramAxis, HatchDiagrams};
    }
    void TearDown() override {
        using namespace DraftingSettings;
        AnnotateDiagramsAtMarkedPoints = saved[0];
        AnnotateDiagramsAtAllPoints = saved[1];
        DrawDiagramAxis = saved[2];
        HatchDiagrams = saved[3];
        DraftingDialogTest::TearDown();
    }

    // Answers the next modal EPointDlg with (x, z) and OK.
    static void AnswerPoint(const QString& x, const QString& z) {
        QTimer::singleShot(0, [x, z] {
            QWidget* point = QApplication::activeModalWidget();
            ASSERT_NE(point, nullptr);
            EXPECT_EQ(TemplateNumber(point), 144);
            Type(point, 1004, x);
            Type(point, 1005, z);
            Click(point, 1);
            if (QApplication::activeModalWidget() == point)
                Click(point, 2);
        });
    }

    std::array<bool, 4> saved{};
};

// Base line (0,0)-(3,4) of length 5: a row at position 5 is taken, 5.1 is refused with GUI text 113. The
// graph is made in world coordinates (UCS at (1,2)) with its rows, positive upwards as the command presets,
// and the options of all graphs.
TEST_F(GraphAndEntryDialogsTest, CreateGraphTakesRowsOnTheBaseLine) {
    view->origin = Pt(1, 2, 0);
    const bool made = WhileModal([&] { return RunCreateGraphCommand(*doc, *view, nullptr); },
                                 [&](QWidget* dialog) {
                                     EXPECT_EQ(dialog->windowTitle(), "Graph");
                                     EXPECT_TRUE(Control<QCheckBox>(dialog, 1153)->isChecked());
                                     EXPECT_FALSE(FindControl(dialog, 1050)->isEnabled());
                                     Type(dialog, 1002, "3");
                                     Type(dialog, 1003, "4");
                                     AnswerPoint("5", "10");
                                     Click(dialog, 1051);
                                     AnswerPoint("5.1", "20");
                                     Click(dialog, 1051);
                                     AnswerPoint("1", "-2");
                                     Click(dialog, 1051);
                                     auto* rows = Control<QTableWidget>(dialog, 1408);
                                     EXPECT_EQ(rows->rowCount(), 2);
                                     EXPECT_EQ(rows->item(0, 0)->text(), "5.000");
                                     EXPECT_EQ(rows->item(1, 1)->text(), "-2.000");
                                     EXPECT_EQ(rows->horizontalHeaderItem(0)->text(), "T127");
                                     EXPECT_TRUE(FindControl(dialog, 1050)->isEnabled());
                                     Click(dialog, 1290);
                                     Click(dialog, 1);
                                 });
    EXPECT_TRUE(made);
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, L"T113");
    ASSERT_EQ(doc->GetObjectCount(), 1);
    auto* graph = dynamic_cast<DrawGraph*>(doc->GetObject(0));
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->userGraph);
    EXPECT_TRUE(graph->positiveUp);
    EXPECT_NEAR(graph->startPoint.x, 1, Tolerance);
    EXPECT_NEAR(graph->endPoint.x, 4, Tolerance);
    EXPECT_NEAR(graph->endPoint.y, 6, Tolerance);
    ASSERT_EQ(graph->distances.GetColumnCount(), 2);
    EXPECT_EQ(graph->distances[0][0], 5);
    EXPECT_EQ(graph->distances[0][1], 1);
    EXPECT_EQ(graph->values[0][1], -2);
    EXPECT_FALSE(DraftingSettings::AnnotateDiagramsAtMarkedPoints);
    EXPECT_FALSE(DraftingSettings::AnnotateDiagramsAtAllPoints);
    EXPECT_TRUE(doc->IsModified());
}

// Editing a row to a position beyond the base line keeps the row; deleting the only row leaves an empty list
// with "Edit..." and "De&lete..." disabled; Cancel makes nothing.
TEST_F(GraphAndEntryDialogsTest, EditAndDeleteRows) {
    GraphDlg dialog(doc.get(), view.get());
    dialog.endX = 3;
    dialog.endY = 4;
    dialog.positions = {2};
    dialog.values = {7};
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* d) {
                   AnswerPoint("5.5", "1");
                   Click(d, 1050);
                   EXPECT_EQ(dialog.positions, std::vector<double>{2});
                   AnswerPoint("4", "1");
                   Click(d, 1050);
                   EXPECT_EQ(dialog.positions, std::vector<double>{4});
                   Click(d, 1033);
                   EXPECT_EQ(Control<QTableWidget>(d, 1408)->rowCount(), 0);
                   EXPECT_FALSE(FindControl(d, 1050)->isEnabled());
                   EXPECT_FALSE(FindControl(d, 1033)->isEnabled());
                   Click(d, 2);
               });
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(prompt.Records().size(), 1u);
}

// EditDlg refuses a value outside its range with the standard message and stays open.
TEST_F(GraphAndEntryDialogsTest, EditDlgRefusesAValueOutOfRange) {
    EditDlg dialog;
    dialog.label = L"T151 [mm]:";
    dialog.minimum = 1e-10f;
    dialog.maximum = 100;
    bool stayed = false;
    QString shownLabel;
    const int result = WhileModal([&] { return dialog.DoModal(); },
                                  [&](QWidget* d) {
                                      shownLabel = Control<QLabel>(d, 1113)->text();
                                      Click(d, 1);
                                      stayed = d->isVisible();
                                      Type(d, 1114, "100");
                                      Click(d, 1);
                                  });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(shownLabel, "T151 [mm]:");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.value, 100);
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_NE(prompt.Records()[0].text.find(L"Please enter a number between"), std::wstring::npos);
}

// A node's edit through EPointDlg: the place of another node (within the snap distance) is refused with the
// coordinates in two decimals and the dialog stays open; the edited node's own place is free. Without a
// check (graph rows, vertices) the dialog takes a point at a node.
TEST_F(GraphAndEntryDialogsTest, EPointDlgOnANodeStaysOpen) {
    doc->model.SetSnapDistance(0.01);
    for (auto [name, x, z] : {std::tuple{L"N1", 1.0, 2.0}, std::tuple{L"N2", 4.0, 0.0}}) {
        auto node = std::make_unique<Node>(x, z);
        node->Name = name;
        doc->model.AddNode(std::move(node));
    }
    DrawNode drawNode(doc.get());
    drawNode.SetName(L"N2");
    view->editSheet = [&](EditSheet& sheet) { return RunDraftingEditSheet(sheet, *doc, *view, nullptr); };
    bool stayed = false;
    QString caption, label;
    WhileModal([&] { return (drawNode.EditProperties(*view), true); },
               [&](QWidget* d) {
                   EXPECT_EQ(TemplateNumber(d), 144);
                   caption = d->windowTitle();
                   label = Control<QLabel>(d, 1220)->text();
                   EXPECT_EQ(Control<QLineEdit>(d, 1004)->text(), "4");
                   Type(d, 1004, "1.004");
                   Type(d, 1005, "2");
                   Click(d, 1);
                   stayed = d->isVisible();
                   Type(d, 1004, "4");
                   Type(d, 1005, "0.005");
                   Click(d, 1);
               });
    EXPECT_EQ(caption, "T42");
    EXPECT_EQ(label, "T104:");
    EXPECT_TRUE(stayed);
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, L"T93 x = 1.00, z = 2.00 T94");
    EXPECT_NEAR(doc->model.FindNode(L"N2")->OrgZ, 0.005, Tolerance);

    EPointDlg free;
    const int taken = WhileModal([&] { return free.DoModal(); },
                                 [&](QWidget* d) {
                                     Type(d, 1004, "1");
                                     Type(d, 1005, "2");
                                     Click(d, 1);
                                 });
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(free.x, 1);
    EXPECT_EQ(prompt.Records().size(), 1u);
}

// "Edit Properties...": nothing selected gives the notice; otherwise the common page alone, from the first
// selected object, and after OK every selected object not on a program layer takes the layer and the
// attribute; the object on a program layer keeps its own.
TEST_F(GraphAndEntryDialogsTest, EditPropertiesOfTheSelection) {
    EXPECT_FALSE(RunEditPropertiesCommand(*doc, *view, nullptr));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, L"T40");

    AddUserLayer(L"L1");
    const std::wstring programLayer = doc->GetLayer(doc->GetFirstApplicationLayerIndex())->name;
    auto add = [&](const std::wstring& layer) {
        auto line = std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(1, 0, 0));
        line->SetLayerName(layer);
        line->attributeIndex = doc->FindOrAddAttribute(Attribute(0, 2, 2.5, 1));
        line->selected = true;
        DrawLine* made = line.get();
        doc->AddObject(std::move(line));
        return made;
    };
    DrawLine* first = add(doc->GetLayer(0)->name);
    DrawLine* onProgramLayer = add(programLayer);
    DrawLine* notSelected = add(doc->GetLayer(0)->name);
    notSelected->selected = false;
    int shownLineType = -1;
    const bool ok = WhileModal([&] { return RunEditPropertiesCommand(*doc, *view, nullptr); },
                               [&](QWidget* d) {
                                   auto* sheet = dynamic_cast<PropertySheet*>(d);
                                   ASSERT_NE(sheet, nullptr);
                                   EXPECT_EQ(sheet->GetPageCount(), 1);
                                   QWidget* page = sheet->GetPage(0);
                                   shownLineType = Control<QListWidget>(page, 1030)->currentRow();
                                   auto* layers = Control<QListWidget>(page, 1062);
                                   layers->setCurrentItem(layers->findItems("L1", Qt::MatchExactly).front());
                                   Control<QSlider>(page, 1018)->setValue(5);
                                   Click(d, 1);
                               });
    EXPECT_TRUE(ok);
    EXPECT_EQ(shownLineType, 2);
    EXPECT_EQ(first->GetLayerName(), L"L1");
    EXPECT_EQ(*doc->GetAttribute(first->attributeIndex), Attribute(0, 2, 2.5, 5));
    EXPECT_EQ(onProgramLayer->GetLayerName(), programLayer);
    EXPECT_EQ(*doc->GetAttribute(onProgramLayer->attributeIndex), Attribute(0, 2, 2.5, 1));
    EXPECT_EQ(notSelected->GetLayerName(), doc->GetLayer(0)->name);
    EXPECT_FALSE(first->selected);
    EXPECT_TRUE(doc->IsModified());
}

// With a text first the layer and style page alone; a list the user leaves without a selection keeps each
// object's own name.
TEST_F(GraphAndEntryDialogsTest, EditPropertiesOfTexts) {
    AddUserLayer(L"L1");
    TextStyle titles;
    titles.name = L"Titles";
    doc->AddTextStyle(titles);
    auto add = [&](const std::wstring& layer, const std::wstring& style) {
        auto text = std::make_unique<DrawTxt>(doc.get(), Pt(0, 0, 0), L"a");
        text->SetLayerName(layer);
        text->SetTextStyleName(style);
        text->selected = true;
        DrawTxt* made = text.get();
        doc->AddObject(std::move(text));
        return made;
    };
    const std::wstring programLayer = doc->GetLayer(doc->GetFirstApplicationLayerIndex())->name;
    DrawTxt* first = add(programLayer, L"Titles");
    DrawTxt* second = add(doc->GetLayer(0)->name, doc->GetTextStyle(0)->name);
    WhileModal([&] { return RunEditPropertiesCommand(*doc, *view, nullptr); },
               [&](QWidget* d) {
                   QWidget* page = dynamic_cast<PropertySheet*>(d)->GetPage(0);
                   EXPECT_EQ(TemplateNumber(page), 181);
                   EXPECT_EQ(Control<QListWidget>(page, 1118)->currentRow(), -1);
                   Click(d, 1);
               });
    EXPECT_EQ(first->GetLayerName(), programLayer);
    EXPECT_EQ(second->GetLayerName(), doc->GetLayer(0)->name);
    EXPECT_EQ(first->GetTextStyleName(), L"Titles");
    EXPECT_EQ(second->GetTextStyleName(), L"Titles"); // the style list showed the first text's style
}

} // namespace
