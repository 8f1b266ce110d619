// The structural commands of the view: their update rules as a table over the state they read, the modeless
// sheets opened once with their captions, the structural response with and without valid results, the
// settings dialogs' values and what OK does with them, the standard layers, inserting another drawing, and
// the exchange commands' rules on the frame.
#include "CalculationTestSupport.h"

#include "core/Globals.h"
#include "core/ProgramPaths.h"
#include "dialogs/structural/CResultPropertySheet.h"
#include "drafting/DrawFace.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPoint.h"
#include "platform/ui/PropertySheet.h"
#include "tests/platform/ui/FormDriving.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = CDravView::StructuralCommandState;

// A tool window with a window of its own, which counts how often it was shown.
class FakeSheet : public ToolWindow {
public:
    bool IsOpen() const override { return window && window->isVisible(); }
    void Show() override {
        if (!window) {
            window = std::make_unique<QWidget>();
            window->setWindowTitle("own caption");
        }
        window->show();
        ++shown;
    }
    QWidget* Form() override { return window.get(); }
    void Apply() override {}
    void Focus() override {}
    void Close() { window->hide(); }
    QString Caption() const { return window ? window->windowTitle() : QString(); }
    std::unique_ptr<QWidget> window;
    int shown = 0;
};

TEST(StructuralCommandRules, EnabledAndCheckedByTheState) {
    // A supported frame with one element, two nodes and a load case, nothing in progress.
    State base;
    base.document = true;
    base.beams = 1;
    base.nodes = 2;
    base.loadCases = 1;
    base.supports = true;
    struct Row {
        int id;
        const char* state;
        void (*change)(State&);
        bool enabled, checked;
    };
    const Row rows[] = {
        {32834, "idle", [](State&) {}, true, false},
        {32834, "another window open", [](State& s) { s.toolOpen = true; }, false, false},
        {32834, "its own sheet open", [](State& s) { s.toolOpen = s.ownOpen = true; }, false, true},
        {32834, "development shown", [](State& s) { s.development = true; }, false, false},
        {32834, "no supports", [](State& s) { s.supports = false; }, true, false},
        {32835, "idle", [](State&) {}, true, false},
        {32835, "no element", [](State& s) { s.beams = 0; }, false, false},
        {32835, "its own dialog open", [](State& s) { s.toolOpen = s.ownOpen = true; }, true, true},
        {32835, "zoom window", [](State& s) { s.zoom = true; }, false, false},
        {32837, "idle", [](State&) {}, true, false},
        {32837, "no supports", [](State& s) { s.supports = false; }, false, false},
        {32838, "no nodes", [](State& s) { s.nodes = 0; }, false, false},
        {32874, "its own sheet open", [](State& s) { s.toolOpen = s.ownOpen = true; }, true, true},
        {32875, "another sheet open", [](State& s) { s.toolOpen = true; }, false, false},
        {32872, "idle", [](State&) {}, true, false},
        {32872, "no load case", [](State& s) { s.loadCases = 0; }, false, false},
        {32872, "result sheet open", [](State& s) { s.toolOpen = s.ownOpen = true; }, true, true},
        {32880, "development shown", [](State& s) { s.development = true; }, false, false},
        {32884, "idle", [](State&) {}, true, false},
        {32884, "a window open", [](State& s) { s.toolOpen = true; }, false, false},
    };
    for (const Row& row : rows) {
        State s = base;
        row.change(s);
        CommandUpdate u;
        ASSERT_TRUE(CDravView::UpdateStructuralCommand(row.id, s, u)) << row.id;
        EXPECT_EQ(u.enabled, row.enabled) << row.id << " " << row.state;
        EXPECT_EQ(u.checked, row.checked) << row.id << " " << row.state;
    }
    // Without a document the rules that need one leave the entry as it is; the frame elements' does not.
    State none;
    none.zoom = true;
    for (int id : {32835, 32837, 32872, 32884}) {
        CommandUpdate u;
        u.enabled = false;
        EXPECT_TRUE(CDravView::UpdateStructuralCommand(id, none, u));
        EXPECT_FALSE(u.enabled || u.checkable) << id;
    }
    CommandUpdate frameElements;
    CDravView::UpdateStructuralCommand(32834, none, frameElements);
    EXPECT_FALSE(frameElements.enabled);
    CommandUpdate other;
    EXPECT_FALSE(CDravView::UpdateStructuralCommand(32870, base, other));
}

class StructuralCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        c = std::make_unique<CantileverProgram>();
        ASSERT_TRUE(c->program.started && c->doc);
        doc = c->doc;
        view = c->view;
    }
    FakeSheet* Install(ToolSlot slot) {
        auto sheet = std::make_unique<FakeSheet>();
        FakeSheet* raw = sheet.get();
        view->SetToolWindow(slot, std::move(sheet));
        return raw;
    }
    CommandRouter& Router() { return c->program.app->Router(); }
    ScriptedPrompt& Prompt() { return c->program.prompt; }

    std::unique_ptr<CantileverProgram> c;
    CDravDoc* doc = nullptr;
    CDravView* view = nullptr;
};

TEST_F(StructuralCommandsTest, SheetsOpenOnceWithTheirCaptions) {
    // The frame element sheet, the support dialog, the load sheets and the load-case sheet are there.
    for (int id : {32834, 32835, 32837, 32875, 32838, 32839, 32841, 32874})
        EXPECT_TRUE(Router().Update(id).enabled) << id;
    struct Case {
        int id;
        ToolSlot slot;
        int caption; // GUI text; 0 the window's own
    };
    const Case cases[] = {
        {32834, ToolSlot::FrameElements, 1},     {32835, ToolSlot::Support, 0},
        {32837, ToolSlot::NodeLoads, 14},        {32875, ToolSlot::ConcentratedLoads, 14},
        {32838, ToolSlot::DistributedLoads, 14}, {32839, ToolSlot::TemperatureLoads, 14},
        {32841, ToolSlot::Imperfections, 14},    {32874, ToolSlot::LoadCases, 6},
    };
    for (const Case& k : cases) {
        FakeSheet* sheet = Install(k.slot);
        EXPECT_TRUE(Router().Update(k.id).enabled) << k.id;
        Router().Execute(k.id);
        ASSERT_TRUE(sheet->IsOpen()) << k.id;
        EXPECT_EQ(sheet->Caption().toStdWString(), k.caption ? doc->GetGuiText(k.caption) : L"own caption");
        // Open: checked, and the command leaves it alone.
        const CommandUpdate u = Router().Update(k.id);
        EXPECT_TRUE(u.checked) << k.id;
        Router().Execute(k.id);
        EXPECT_EQ(sheet->shown, 1) << k.id;
        // Meanwhile the other structural windows wait.
        EXPECT_FALSE(Router().Update(k.id == 32834 ? 32837 : 32834).enabled) << k.id;
        sheet->Close();
    }
    // Nodes without a support: the load commands wait, the frame elements do not.
    doc->model.FindNode(L"N01")->SetSupport(nullptr);
    EXPECT_FALSE(Router().Update(32837).enabled);
    EXPECT_FALSE(Router().Update(32872).enabled);
    EXPECT_TRUE(Router().Update(32834).enabled);
}

TEST_F(StructuralCommandsTest, TheResponseCalculatesWhenNeededAndShowsTheResultSheet) {
    FakeSheet* sheet = Install(ToolSlot::Result);
    Prompt().Clear();
    Router().Execute(32872);
    // Not valid: the calculation with its confirmation, then the sheet.
    EXPECT_EQ(Prompt().Records().size(), 1u);
    EXPECT_TRUE(doc->model.ResultsValid);
    ASSERT_TRUE(sheet->IsOpen());
    EXPECT_EQ(sheet->Caption().toStdWString(), doc->GetGuiText(61));
    EXPECT_TRUE(Router().Update(32872).checked);
    EXPECT_TRUE(Router().Update(32880).checked);
    // Open: nothing more.
    Router().Execute(32872);
    EXPECT_EQ(sheet->shown, 1);
    // Valid: the sheet at once.
    sheet->Close();
    Prompt().Clear();
    Router().Execute(32872);
    EXPECT_TRUE(Prompt().Records().empty());
    EXPECT_EQ(sheet->shown, 2);
    // Declined or kinematic: no sheet.
    sheet->Close();
    doc->model.SetResultsValid(false);
    Prompt().Plan(PromptAnswer::Cancel);
    Router().Execute(32872);
    EXPECT_FALSE(sheet->IsOpen());
    doc->model.FindNode(L"N01")->GetSupport()->StiffnessYY = 0;
    Prompt().Clear();
    Router().Execute(32872);
    EXPECT_EQ(Prompt().Texts(), std::vector<std::wstring>{doc->model.Report.GetText(333)});
    EXPECT_FALSE(sheet->IsOpen());
}

TEST_F(StructuralCommandsTest, AnalysisSettingsGoBackByTheirRules) {
    const ProgramSettingsGuard settings;
    // The program's analysis, design and combination dialogs come with the view.
    for (int id : {32893, 32894, 32884})
        EXPECT_TRUE(Router().Update(id).enabled) << id;
    FrameModel& m = doc->model;
    m.NumIt = 1;
    m.CalcWithShearDisp = false;
    Globals.GraficsPlaces = 10;
    struct Case {
        bool secondOrder;
        int hiddenIterations;
        int diagramPoints;
        bool ok;
        int numIt, places; // stored
    };
    const Case cases[] = {
        {true, 7, 21, true, 3, 20},
        {false, 5, 11, true, 1, 10},
        {true, 1, 31, false, 1, 10}, // cancelled: nothing stored
    };
    AnalysisSettingsValues shown;
    Case current{};
    view->structuralDialogs.analysisSettings = [&](AnalysisSettingsValues& v) {
        shown = v;
        v.secondOrder = current.secondOrder;
        v.iterations = current.hiddenIterations;
        v.diagramPoints = current.diagramPoints;
        v.neglectShear = false;
        v.snapDistance = 0.25f;
        return current.ok;
    };
    EXPECT_TRUE(Router().Update(32893).enabled);
    for (const Case& k : cases) {
        current = k;
        m.SetResultsValid(true);
        m.SetResultKind(5);
        Router().Execute(32893);
        EXPECT_EQ(m.NumIt, k.numIt);
        EXPECT_EQ(Globals.GraficsPlaces, k.places);
        EXPECT_EQ(m.ResultsValid, !k.ok);
        EXPECT_EQ(m.GetResultKind(), k.ok ? 0 : 5);
    }
    // What the dialog was shown last: the model's values after the second case.
    EXPECT_FALSE(shown.secondOrder);
    EXPECT_EQ(shown.diagramPoints, 11);
    EXPECT_FALSE(shown.neglectShear); // shear deformations on since the first OK
    EXPECT_TRUE(m.CalcWithShearDisp);
    EXPECT_DOUBLE_EQ(m.GetSnapDistance(), 0.25);
}

TEST_F(StructuralCommandsTest, DesignSettingsGoBackInverted) {
    const ProgramSettingsGuard settings;
    Globals.Eurocode = Globals.EE = true;
    DesignSettingsValues shown;
    view->structuralDialogs.designSettings = [&](DesignSettingsValues& v) {
        shown = v;
        v.codeIndex = 1;
        v.steelIndex = 1;
        v.envelopeIndex = 1;
        v.minAs = false;
        v.factors.gammaG_inf = 0.9;
        return true;
    };
    doc->model.SetResultsValid(true);
    Router().Execute(32894);
    EXPECT_EQ(shown.codeIndex, 0);
    EXPECT_EQ(shown.steelIndex, 0);
    EXPECT_FALSE(Globals.Eurocode);
    EXPECT_FALSE(Globals.EE);
    EXPECT_TRUE(Globals.Factors.LCEnvelopes);
    EXPECT_FALSE(Globals.RC.MinAs);
    EXPECT_DOUBLE_EQ(Globals.Factors.gammaG_inf, 0.9);
    EXPECT_FALSE(doc->model.ResultsValid);
}

TEST_F(StructuralCommandsTest, TheProgramsSettingsDialogsOpenFromTheirCommands) {
    const ProgramSettingsGuard settings;
    FrameModel& m = doc->model;
    m.NumIt = 2;
    m.SetResultsValid(true);
    // "&Analysis...": a model of two iterations shows second order and is stored with three.
    WhileModal([&] { Router().Execute(32893); },
               [](QWidget* form) {
                   EXPECT_EQ(TemplateNumber(form), 240);
                   auto* secondOrder = FindControlAs<QAbstractButton>(form, 1370);
                   ASSERT_NE(secondOrder, nullptr);
                   EXPECT_TRUE(secondOrder->isChecked());
                   Type(form, 1228, "31");
                   Click(form, 1);
               });
    EXPECT_EQ(m.NumIt, 3);
    EXPECT_EQ(Globals.GraficsPlaces, 30);
    EXPECT_FALSE(m.ResultsValid);
    // "&Design...": psi2 and gammaG_inf pass through the dialog unchanged.
    Globals.Factors.psi2 = 0.45;
    Globals.Factors.gammaG_inf = 0.95;
    m.SetResultsValid(true);
    WhileModal([&] { Router().Execute(32894); },
               [](QWidget* form) {
                   EXPECT_EQ(TemplateNumber(form), 332);
                   Type(form, 1427, "1.6");
                   Click(form, 1);
               });
    EXPECT_DOUBLE_EQ(Globals.Factors.psi2, 0.45);
    EXPECT_DOUBLE_EQ(Globals.Factors.gammaG_inf, 0.95);
    EXPECT_FLOAT_EQ(static_cast<float>(Globals.Factors.Q), 1.6f);
    EXPECT_FALSE(m.ResultsValid);
}

// "&Default" reads the defaults file into the settings at once, whichever button then ends the dialog; OK
// stores the fields over those settings, so the factors the dialog does not show keep the file's values.
TEST_F(StructuralCommandsTest, TheDesignDefaultsHoldWhateverEndsTheDialog) {
    const ProgramSettingsGuard settings;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid() && QDir(folder.path()).mkdir(QStringLiteral("design")));
    const std::wstring programFolder = GetProgramPaths().GetProgramFolder();
    GetProgramPaths().SetProgramFolder(folder.path().toStdWString());
    // The defaults file: every factor the dialog does not show, and one it shows, away from the settings'.
    using Factor = double DesignFactorSettings::*;
    const std::pair<Factor, double> hidden[] = {
        {&DesignFactorSettings::psi0_Q, 0.25},    {&DesignFactorSettings::psi0_W, 0.375},
        {&DesignFactorSettings::psi0_S, 0.125},   {&DesignFactorSettings::psi0_T, 0.625},
        {&DesignFactorSettings::psi0_Settl, 0.5}, {&DesignFactorSettings::psi0_O, 0.875},
        {&DesignFactorSettings::psi1, 0.75},
    };
    Globals.Factors.gammaG_sup = 1.25;
    for (const auto& [factor, value] : hidden)
        Globals.Factors.*factor = value;
    doc->model.WriteDesignDefaults();
    for (int ending : {1, 2}) {
        SCOPED_TRACE(ending);
        Globals.Factors = DesignFactorSettings();
        for (const auto& [factor, value] : hidden)
            Globals.Factors.*factor = 0.95;
        doc->model.SetResultsValid(true);
        WhileModal([&] { Router().Execute(32894); },
                   [ending](QWidget* form) {
                       auto* gammaG = FindControlAs<QLineEdit>(form, 1426);
                       ASSERT_NE(gammaG, nullptr);
                       EXPECT_EQ(gammaG->text(), QStringLiteral("1.35"));
                       Click(form, 1398);
                       EXPECT_EQ(gammaG->text(), QStringLiteral("1.25"));
                       Click(form, ending);
                   });
        for (const auto& [factor, value] : hidden)
            EXPECT_EQ(Globals.Factors.*factor, value);
        EXPECT_EQ(Globals.Factors.gammaG_sup, 1.25);
        // "&Default" chose the envelopes of the load cases; only OK stores that choice.
        EXPECT_EQ(Globals.Factors.LCEnvelopes, ending == 1);
        EXPECT_EQ(doc->model.ResultsValid, ending != 1);
    }
    GetProgramPaths().SetProgramFolder(programFolder);
}

TEST_F(StructuralCommandsTest, TheProgramsResultSheetOpensFromItsCommand) {
    Router().Execute(32872);
    auto* result = dynamic_cast<CResultPropertySheet*>(view->GetToolWindow(ToolSlot::Result));
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsOpen());
    EXPECT_TRUE(doc->model.ResultsValid);
    PropertySheet* sheet = result->Window();
    ASSERT_EQ(sheet->GetPageCount(), 2);
    EXPECT_EQ(TemplateNumber(sheet->GetPage(0)), 218);
    EXPECT_EQ(TemplateNumber(sheet->GetPage(1)), 209); // the structural drawing page
    // "Bending Moments Myy" is shown at once.
    Click(sheet->GetPage(0), 1231);
    EXPECT_EQ(doc->model.GetResultKind(), 5);
    result->OnClose();
}

// The program's "Select Object" gives the chosen object's own position among the selected objects: a
// selected face, which has no line, comes before the chosen point.
TEST_F(StructuralCommandsTest, TheProgramsObjectChoiceKeepsTheChosenObject) {
    doc->DeselectAll();
    const auto add = [this](std::unique_ptr<DrawObj> object) {
        object->selected = true;
        DrawObj* raw = object.get();
        doc->AddObject(std::move(object));
        return raw;
    };
    DrawObj* line = add(std::make_unique<DrawLine>(doc, Pt(0, 0, 0), Pt(1, 0, 0)));
    DrawObj* face = add(std::make_unique<DrawFace>());
    DrawObj* point = add(std::make_unique<DrawPoint>(doc, 3.0, 4.0, 0));
    const int count = doc->GetObjectCount();
    // Delete, No: only the chosen one goes.
    Prompt().Plan(PromptAnswer::No);
    WhileModal([&] { Router().Execute(32807); },
               [](QWidget* form) {
                   EXPECT_EQ(TemplateNumber(form), 222);
                   auto* list = FindControlAs<QListWidget>(form, 1249);
                   ASSERT_NE(list, nullptr);
                   EXPECT_EQ(list->count(), 2); // the line and the point
                   list->setCurrentRow(1);
                   Click(form, 1);
               });
    EXPECT_EQ(doc->GetObjectCount(), count - 1);
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        EXPECT_NE(doc->GetObject(i), point);
    EXPECT_FALSE(line->selected);
    EXPECT_FALSE(face->selected);
}

TEST_F(StructuralCommandsTest, StandardLayersOnYes) {
    doc->DeleteLayer(L"AutoDim");
    Prompt().Clear();
    Prompt().Plan(PromptAnswer::No);
    Router().Execute(32844);
    EXPECT_FALSE(doc->HasLayer(L"AutoDim"));
    ASSERT_EQ(Prompt().Records().size(), 1u);
    EXPECT_EQ(Prompt().Records()[0].text, doc->GetGuiText(121));
    EXPECT_EQ(Prompt().Records()[0].buttons, PromptButtons::YesNo);
    Prompt().Plan(PromptAnswer::Yes);
    Router().Execute(32844);
    EXPECT_TRUE(doc->HasLayer(L"AutoDim"));
}

TEST_F(StructuralCommandsTest, InsertTakesOnlyDocumentsOfTheProgram) {
    const QString other = c->folder + QStringLiteral("/other.vmd");
    ASSERT_TRUE(QFile::copy(QString::fromStdWString(ExamplePath()), other));
    const QString foreign = c->folder + QStringLiteral("/foreign.vmd");
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::u16string text = u"Unicode Data File of another program\r\n";
        file.write(reinterpret_cast<const char*>(text.data()), static_cast<qint64>(text.size() * 2));
    }
    const int count = doc->GetObjectCount();
    doc->SetModifiedFlag(false);
    Prompt().Clear();
    WhenModalWidget("QFileDialog", ChooseInFileDialog(foreign), [&] { Router().Execute(32909); });
    EXPECT_EQ(Prompt().Texts(), std::vector<std::wstring>{doc->GetGuiText(107)});
    EXPECT_EQ(doc->GetObjectCount(), count);
    EXPECT_FALSE(doc->IsModified());
    view->OnZoomEnlarge();
    WhenModalWidget("QFileDialog", ChooseInFileDialog(other), [&] { Router().Execute(32909); });
    EXPECT_GT(doc->GetObjectCount(), count);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(view->GetZoomFactor(), 1.0); // zoomed to the whole drawing
}

TEST_F(StructuralCommandsTest, ExportCommandsNeedAFrameAndVrmlASavedDocument) {
    // Automatic dimensions: with frame elements, and not on the development drawing.
    EXPECT_TRUE(Router().Update(325).enabled);
    Router().Execute(325);
    int dimensions = 0;
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        dimensions += doc->GetObject(i)->GetLayerName() == L"AutoDim";
    EXPECT_GT(dimensions, 0);
    view->development = true;
    EXPECT_FALSE(Router().Update(325).enabled);
    view->development = false;
    // A document without a path: VRML says so and writes nothing.
    doc->SetPathName(L"");
    GetProgramPaths().SetDocumentPath(L"");
    Prompt().Clear();
    EXPECT_TRUE(Router().Update(322).enabled);
    Router().Execute(322);
    ASSERT_EQ(Prompt().Texts().size(), 1u);
    EXPECT_NE(Prompt().Texts()[0].find(L"save the document first"), std::wstring::npos);
    EXPECT_FALSE(QFile::exists(c->folder + "/cantilever.wrl"));
    EXPECT_FALSE(QFile::exists(".wrl"));
}

} // namespace
