// The development commands in the running program on a copy of the bundled portal: "&Development" (286)
// needs valid results, builds the development of the document's record on its layer in place of the model
// and takes it away again; the result bar's case list chooses the development's case while it is shown;
// "Development..." (288) waits for its dialog.
#include "ViewTestSupport.h"

#include "drafting/DrawGraph.h"
#include "drafting/DrawTxt.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QComboBox>
#include <QListWidget>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

class ViewDevelopmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("portal.vmd"));
        ASSERT_TRUE(QFile::copy(QString::fromStdWString(ExamplePath()), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        program = std::make_unique<RunningProgram>(QStringList{path});
        ASSERT_TRUE(program->started);
        frame = program->app->GetMainFrame();
        view = program->app->GetView();
        doc = program->app->GetActiveDocument();
        ASSERT_TRUE(frame && view && doc);
        DevelopmentSettings& dev = doc->developmentSettings;
        dev.chain = {L"FE01", L"FE02", L"FE03"};
        dev.N = dev.V = false;
        dev.M = true;
        dev.loadCase = L"LCB01";
    }
    CommandRouter& Router() { return program->app->Router(); }
    QComboBox* Combo(int id) { return FindControlAs<QComboBox>(frame->ResultBarForm(), id); }
    // The objects on the layer "Development" by kind.
    int Count(const std::type_info& type) {
        int n = 0;
        for (int i = 0; i < doc->GetObjectCount(); ++i) {
            const DrawObj& object = *doc->GetObject(i);
            n += object.GetLayerName() == L"Development" && typeid(object) == type;
        }
        return n;
    }
    const DrawGraph* FirstGraph() {
        for (int i = 0; i < doc->GetObjectCount(); ++i)
            if (const DrawObj& object = *doc->GetObject(i); typeid(object) == typeid(DrawGraph))
                return static_cast<const DrawGraph*>(&object);
        return nullptr;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<RunningProgram> program;
    CMainFrame* frame = nullptr;
    CDravView* view = nullptr;
    CDravDoc* doc = nullptr;
};

TEST_F(ViewDevelopmentTest, ShownInPlaceOfTheModelAndTakenAwayAgain) {
    EXPECT_TRUE(Router().Update(286).enabled);
    EXPECT_FALSE(Router().Update(286).checked);
    EXPECT_TRUE(Router().Update(288).enabled); // the program's development dialog
    // Without valid results the calculation runs first; where it does not complete (its confirmation
    // declined) the development stays off.
    ASSERT_FALSE(doc->model.ResultsValid);
    program->prompt.Plan(PromptAnswer::Cancel);
    Router().Execute(286);
    EXPECT_FALSE(view->development);
    EXPECT_EQ(Count(typeid(DrawGraph)), 0);

    ASSERT_TRUE(doc->model.Analyse(true));
    Router().Execute(286);
    ASSERT_TRUE(view->development);
    EXPECT_TRUE(Router().Update(286).checked);
    // One row of moments over the three elements, its unit, and the names of three elements and their nodes.
    EXPECT_EQ(Count(typeid(DrawGraph)), 3);
    EXPECT_EQ(Count(typeid(DrawTxt)), 1 + 9);
    EXPECT_TRUE(doc->FindLayer(L"Development")->visible);
    EXPECT_FALSE(doc->FindLayer(L"Beams")->visible);
    EXPECT_FALSE(doc->FindLayer(L"LC01")->visible);
    // The combination's row of moments: LC01, LC02, Min, Max, then LCB01.
    const DrawGraph* graph = FirstGraph();
    ASSERT_TRUE(graph);
    const VexaBeam* fe01 = doc->model.FindBeam(L"FE01");
    EXPECT_EQ(graph->values.GetColumnCount(), fe01->ResultM.GetColumnCount());
    EXPECT_EQ(graph->values[0][0], fe01->ResultM[4][0]);
    // The result bar: the development's kind, the case lists with the envelopes, its case current.
    EXPECT_EQ(Combo(1046)->currentText(), QStringLiteral("Development"));
    EXPECT_EQ(Combo(1045)->currentText(), QStringLiteral("LCB01"));
    EXPECT_EQ(Combo(1045)->itemText(Combo(1045)->count() - 1), QStringLiteral("MinMax"));

    // Choosing the second load case in the result bar builds the development of that case.
    Combo(1045)->setCurrentIndex(1);
    emit Combo(1045)->activated(1);
    EXPECT_EQ(doc->developmentSettings.loadCase, L"LC02");
    EXPECT_EQ(Count(typeid(DrawGraph)), 3);
    EXPECT_EQ(FirstGraph()->values[0][0], fe01->ResultM[1][0]);
    EXPECT_NE(fe01->ResultM[1][0], fe01->ResultM[4][0]);

    // Off: the model again with the current load case's loads, the development hidden but kept.
    Router().Execute(286);
    EXPECT_FALSE(view->development);
    EXPECT_FALSE(doc->FindLayer(L"Development")->visible);
    EXPECT_TRUE(doc->FindLayer(L"Beams")->visible);
    EXPECT_TRUE(doc->FindLayer(L"LC02")->visible);
    EXPECT_EQ(doc->model.GetResultKind(), 0);
    EXPECT_EQ(Count(typeid(DrawGraph)), 3);
    EXPECT_EQ(Combo(1046)->count(), 21);
    // Each toggle saved the document: the last one with the development's labels in the drawing.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Myy [kNm]")));
}

TEST_F(ViewDevelopmentTest, SettingsRebuildTheDevelopmentShown) {
    // The dialog is another's to build: a stand-in chooses N as well.
    int asked = 0;
    view->developmentDialog = [&](CDravDoc& d) {
        ++asked;
        d.developmentSettings.N = true;
        return asked == 1;
    };
    EXPECT_TRUE(Router().Update(288).enabled);
    ASSERT_TRUE(doc->model.Analyse(true));
    Router().Execute(286);
    ASSERT_TRUE(view->development);
    doc->SetModifiedFlag(false);
    Router().Execute(288);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Count(typeid(DrawGraph)), 6); // moments and axial forces
    // Cancelled: nothing happens.
    doc->developmentSettings.N = false;
    doc->SetModifiedFlag(false);
    Router().Execute(288);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Count(typeid(DrawGraph)), 6);
    // A zoom window in progress disables both commands.
    view->OnZoomWindow();
    EXPECT_FALSE(Router().Update(288).enabled);
    EXPECT_FALSE(Router().Update(286).enabled);
}

// With a load case named "Min" the rows are LC01, LC02, Min, the minimum (3) and maximum (4) envelopes, LCB01.
// "Min" chosen among the envelopes of the dialog's list draws the minimum envelope, not the load case.
TEST_F(ViewDevelopmentTest, TheEnvelopesComeBeforeALoadCaseOfTheirName) {
    auto named = std::make_unique<LoadCase>(&doc->model);
    named->Name = L"Min";
    named->LoadType = LoadCase::Imposed;
    doc->model.AddLoadCase(std::move(named));
    ASSERT_EQ(doc->model.GetLoadCaseCount(), 3);
    ASSERT_TRUE(doc->model.Analyse(true));
    Router().Execute(286);
    ASSERT_TRUE(view->development);
    WhileModal([&] { Router().Execute(288); },
               [](QWidget* form) {
                   auto* cases = FindControlAs<QListWidget>(form, 1222);
                   ASSERT_NE(cases, nullptr);
                   ASSERT_EQ(cases->count(), 7);
                   // LC01, LC02, Min, LCB01, then the envelopes Min, Max, MinMax.
                   EXPECT_EQ(cases->item(4)->text(), QStringLiteral("Min"));
                   cases->setCurrentRow(4);
                   Click(form, 1);
               });
    EXPECT_EQ(doc->developmentSettings.loadCase, L"Min");
    const VexaBeam* fe01 = doc->model.FindBeam(L"FE01");
    const DrawGraph* graph = FirstGraph();
    ASSERT_TRUE(graph);
    ASSERT_EQ(graph->values.GetColumnCount(), fe01->ResultM.GetColumnCount());
    bool differs = false;
    for (int j = 0; j < fe01->ResultM.GetColumnCount(); ++j) {
        EXPECT_EQ(graph->values[0][j], fe01->ResultM[3][j]) << j;
        differs = differs || fe01->ResultM[3][j] != fe01->ResultM[2][j];
    }
    // The load case "Min" carries no loads: its moments are not those of the envelope.
    EXPECT_TRUE(differs);
}

TEST_F(ViewDevelopmentTest, TheProgramsDialogOpensFromItsCommand) {
    doc->developmentSettings.chain.clear();
    doc->SetModifiedFlag(false);
    WhileModal([&] { Router().Execute(288); },
               [](QWidget* form) {
                   EXPECT_EQ(TemplateNumber(form), 287);
                   Click(form, 1051); // the first element of the sorted list
                   Click(form, 1);
               });
    ASSERT_EQ(doc->developmentSettings.chain.size(), 1u);
    EXPECT_EQ(doc->developmentSettings.chain[0], doc->model.GetBeam(0)->Name);
    EXPECT_TRUE(doc->IsModified());
}

} // namespace
