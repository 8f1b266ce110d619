// The main window started on the bundled example: menus, the eight toolbars, the result bar and the zoom bar,
// the ten status panes, the drawing at the pixels of the view transform, the bar flags with their toggles and
// presets, the result bar's lists and the zoom slider.
#include "ViewTestSupport.h"

#include "core/Globals.h"
#include "drafting/DraftingSettings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StatusPanes.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cwchar>

namespace {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        program = std::make_unique<RunningProgram>(QStringList{QString::fromStdWString(ExamplePath())});
        ASSERT_TRUE(program->started);
        frame = program->app->GetMainFrame();
        view = program->app->GetView();
        doc = program->app->GetActiveDocument();
        ASSERT_TRUE(frame && view && doc);
        savedDiagramScale = DraftingSettings::DiagramScale;
        savedDeflection = StructureDrawSettings::DeflectionScale;
    }
    void TearDown() override {
        DraftingSettings::DiagramScale = savedDiagramScale;
        StructureDrawSettings::DeflectionScale = savedDeflection;
    }

    QComboBox* Combo(int id) { return FindControlAs<QComboBox>(frame->ResultBarForm(), id); }
    QStringList Entries(int id) {
        QStringList list;
        for (int i = 0; i < Combo(id)->count(); ++i)
            list << Combo(id)->itemText(i);
        return list;
    }
    void Choose(int id, int entry) {
        Combo(id)->setCurrentIndex(entry);
        emit Combo(id)->activated(entry);
    }

    std::unique_ptr<RunningProgram> program;
    CMainFrame* frame = nullptr;
    CDravView* view = nullptr;
    CDravDoc* doc = nullptr;
    double savedDiagramScale = 0, savedDeflection = 0;
};

TEST_F(MainFrameTest, MenusBarsAndPanes) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions())
        titles << a->text();
    // Help is the last popup: no placeholder stands after it.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Draw", "&View", "&Properties", "&Structure",
                                   "&Settings", "&Help"}));
    for (QAction* a : frame->menuBar()->actions())
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // The eight toolbars and the two dialog bars with their default visibility.
    const std::pair<int, bool> toolbars[] = {{128, true},  {171, false}, {198, false}, {175, true},
                                             {308, false}, {173, true},  {179, false}, {185, true}};
    for (const auto& [id, shown] : toolbars) {
        QToolBar* bar = frame->findChild<QToolBar*>(QStringLiteral("toolbar%1").arg(id));
        ASSERT_NE(bar, nullptr) << id;
        EXPECT_EQ(bar->isVisible(), shown) << id;
        EXPECT_FALSE(bar->actions().isEmpty()) << id;
    }
    EXPECT_EQ(frame->toolBarArea(frame->ToolBar(173)), Qt::BottomToolBarArea);
    EXPECT_EQ(frame->toolBarArea(frame->ToolBar(185)), Qt::TopToolBarArea);
    ASSERT_NE(frame->findChild<QToolBar*>("dialogbar227"), nullptr);
    ASSERT_NE(frame->findChild<QToolBar*>("dialogbar341"), nullptr);
    EXPECT_TRUE(frame->ResultBar()->isVisible());
    EXPECT_EQ(frame->toolBarArea(frame->ZoomBar()), Qt::BottomToolBarArea);
    for (int id : {1045, 1046, 1047, 1048, 1462, 1463, 1477})
        EXPECT_NE(FindControl(frame->ResultBarForm(), id), nullptr) << id;
    for (int id : {1487, 32780, 32786})
        EXPECT_NE(FindControl(frame->ZoomBarForm(), id), nullptr) << id;
    EXPECT_TRUE(frame->IsLogoLoaded());

    // Ten panes; the scale pane shows 1 / (screen pixels per metre / s), s = min(W / 9, H / 8.5) x 0.666667
    // for the example's 9 m x 8.5 m sheet border.
    ASSERT_EQ(frame->Panes()->PaneCount(), 10);
    for (const auto& [pane, text] : {std::pair{0, "Ready"}, {1, "CAP"}, {6, " "}, {7, " "}})
        EXPECT_EQ(frame->PaneText(pane), text) << pane;
    // Once the view has drawn, the drawing-aid panes: the current styles, no snap, the example's 1 m grid
    // (GUI text 129 "Grid") and the time of the last analysis, none yet.
    EXPECT_EQ(frame->PaneText(2).toStdWString(), doc->GetTextStyle(doc->currentTextStyle)->GetName());
    EXPECT_EQ(frame->PaneText(3).toStdWString(),
              doc->GetDimensionStyle(doc->currentDimensionStyle)->GetName());
    EXPECT_EQ(frame->PaneText(4), "");
    EXPECT_EQ(frame->PaneText(5), "Grid: 1.00/1.00");
    EXPECT_EQ(frame->PaneText(9), " 0.0 s");
    const QSize client = view->viewport()->size();
    const double s = std::min(client.width() / 9.0, client.height() / 8.5) * 0.666667;
    EXPECT_NEAR(view->GetViewMatrix()[0][0], s, 1e-9);
    const double pixelsPerMetre = 1000.0 / view->viewport()->widthMM() * client.width();
    wchar_t expected[64];
    std::swprintf(expected, 64, L"Scale: 1 / %.1f", pixelsPerMetre / s);
    EXPECT_EQ(frame->PaneText(8).toStdWString(), expected);
}

TEST_F(MainFrameTest, TheExampleIsDrawnWhereTheViewTransformPutsIt) {
    const QSize client = view->viewport()->size();
    const int W = client.width(), H = client.height();
    const double s = std::min(W / 9.0, H / 8.5) * 0.666667;
    const int tx = static_cast<int>(W * 0.2), ty = static_cast<int>(H * 0.95);
    const int sx = std::min(static_cast<int>(s * 0.2 * 9), view->horizontalScrollBar()->maximum());
    const int sy = std::min(static_cast<int>(s * 0.2 * 8.5), view->verticalScrollBar()->maximum());
    const auto client_x = [&](double x) { return static_cast<int>(x * s + tx) - sx; };
    const auto client_y = [&](double y) { return static_cast<int>(-y * s + ty) - sy; };
    frame->repaint();
    ProcessEvents();
    const QImage window = frame->grab().toImage();
    const QPoint at = view->viewport()->mapTo(frame, QPoint(0, 0));
    const auto pixel = [&](int x, int y) { return PixelRgb(window, at.x() + x, at.y() + y); };

    // The level line from (-0.5, 4.75) to (6.5, 4.75), one pixel wide and black.
    const int y = client_y(4.75);
    for (double x : {-0.4, 1.5, 3.3, 6.4})
        EXPECT_EQ(pixel(client_x(x), y), 0u) << x;
    EXPECT_NE(pixel(client_x(6.5) + 3, y), 0u);
    EXPECT_NE(pixel(client_x(3.3), y + 2), 0u);
    // The border's left edge at x = -1 from y = -2 to 6.5.
    for (double wy : {-1.5, 2.0, 6.0})
        EXPECT_EQ(pixel(client_x(-1), client_y(wy)), 0u) << wy;
    // The title at (0, 5.5), 7 mm high at 1:50 (0.35 m): ink right of and above its insertion point on its
    // baseline, none left of it.
    const int x0 = client_x(0), y0 = client_y(5.5);
    const int height = static_cast<int>(0.35 * s);
    const auto dark = [&](int x, int yy) { return qGray(window.pixel(at.x() + x, at.y() + yy)) < 128; };
    int ink = 0, left = 0;
    for (int py = y0 - height; py <= y0; ++py) {
        for (int px = x0; px < x0 + 8 * height; ++px)
            ink += dark(px, py);
        for (int px = x0 - 12; px < x0 - 2; ++px)
            left += dark(px, py);
    }
    EXPECT_GT(ink, 4 * height);
    EXPECT_EQ(left, 0);
}

TEST_F(MainFrameTest, BarTogglesAndPresets) {
    const auto run = [&](int id) { program->app->Router().Execute(id); };
    run(181);
    EXPECT_TRUE(frame->ToolBar(171)->isVisible());
    CommandUpdate draw = program->app->Router().Update(181);
    EXPECT_TRUE(draw.checked);
    run(181);
    EXPECT_FALSE(frame->ToolBar(171)->isVisible());
    run(59393);
    EXPECT_FALSE(frame->statusBar()->isVisible());
    run(59393);
    // "Zoom" inverts toolbar 173 and the zoom bar each: out of step they stay out of step.
    frame->barFlags[CMainFrame::ZoomBarFlag] = false;
    frame->ApplyBarVisibility();
    run(186);
    EXPECT_FALSE(frame->ToolBar(173)->isVisible());
    EXPECT_TRUE(frame->ZoomBar()->isVisible());
    // "ISO Drawings" and "Structural Analysis" set every flag.
    run(300);
    for (int id : {171, 198, 175, 308, 173, 179})
        EXPECT_TRUE(frame->ToolBar(id)->isVisible()) << id;
    EXPECT_FALSE(frame->ToolBar(185)->isVisible());
    EXPECT_FALSE(frame->ResultBar()->isVisible());
    EXPECT_TRUE(program->app->Router().Update(300).checked);
    run(299);
    EXPECT_EQ(frame->barFlags, CMainFrame::DefaultBarFlags);
    EXPECT_TRUE(program->app->Router().Update(299).checked);
    EXPECT_FALSE(program->app->Router().Update(300).checked);
}

TEST_F(MainFrameTest, ResultBarLists) {
    // Two load cases and one combination: kind 0 lists the three cases.
    EXPECT_EQ(Entries(1045), (QStringList{"LC01", "LC02", "LCB01"}));
    const QStringList kinds = Entries(1046);
    ASSERT_EQ(kinds.size(), 21);
    EXPECT_EQ(kinds[0].toStdWString(), doc->model.Report.GetText(301));
    EXPECT_EQ(kinds[5].toStdWString(), doc->model.Report.GetText(296) + L" Myy");
    EXPECT_EQ(kinds[14].toStdWString(),
              L"(\u03c3 Nx + \u03c3 Myy (" + doc->GetGuiText(136) + L")) / Rd [%]"); // E-E on
    EXPECT_EQ(kinds[20].toStdWString(), doc->model.Report.GetText(140) + L" asw");
    // Kind 1 adds the envelopes and the six reaction envelopes, kinds above 2 the three envelopes.
    doc->model.SetResultKind(1);
    frame->FillResultCaseCombo();
    EXPECT_EQ(Entries(1045).size(), 3 + 8);
    EXPECT_EQ(Entries(1045).last(), "MaxYY");
    doc->model.SetResultKind(5);
    frame->FillResultCaseCombo();
    EXPECT_EQ(Entries(1045).mid(3), (QStringList{"Min", "Max", "MinMax"}));
    // A selected entry beyond the list becomes 0, in the model too.
    doc->model.SetResultKind(0);
    doc->model.SetSelectedResult(7);
    frame->FillResultCaseCombo();
    EXPECT_EQ(Combo(1045)->currentIndex(), 0);
    EXPECT_EQ(doc->model.GetSelectedResult(), 0);
    // E-E off: the utilisation texts.
    Globals.EE = false;
    frame->FillResultKindCombo();
    Globals.EE = true;
    EXPECT_EQ(Combo(1046)->itemText(14), "Nx.Sd  / Nx.Rd [%]");
    EXPECT_EQ(Combo(1046)->itemText(16), "Vz.Sd  / Vpl.Rd [%]");
}

TEST_F(MainFrameTest, DiagramSizeAndDeflectionScale) {
    // Graph size 0.0001: the first entry is " 10"; entry 3 picks the factor 5 and stores 5 / 100000.
    EXPECT_EQ(Entries(1047), (QStringList{" 10", "1", "2", "5", "10", "25", "50", "100", "250", "500"}));
    Choose(1047, 3);
    EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 5 / 100000.0);
    EXPECT_EQ(Combo(1047)->itemText(0), " 5");
    EXPECT_EQ(Combo(1047)->currentIndex(), 0);
    Choose(1048, 9);
    EXPECT_DOUBLE_EQ(StructureDrawSettings::DeflectionScale, 500);
    EXPECT_EQ(Combo(1048)->itemText(0), " 500");
    EXPECT_EQ(CMainFrame::ScaleFactorOfEntry(0), 25);
    EXPECT_EQ(CMainFrame::ScaleFactorOfEntry(10), 25);
}

TEST_F(MainFrameTest, ChoosingACaseAndAKindShowsItsLayers) {
    // The second load case with kind 0: its own layer of loads shows; the first one's is hidden.
    Choose(1045, 1);
    EXPECT_EQ(doc->model.GetCurrentLoadCase(), 1);
    EXPECT_TRUE(doc->FindLayer(L"LC02")->visible);
    EXPECT_FALSE(doc->FindLayer(L"LC01")->visible);
    // A result kind without valid results and with the calculation declined falls back to the model view.
    program->prompt.Plan(PromptAnswer::Cancel);
    Choose(1046, 5);
    EXPECT_EQ(doc->model.GetResultKind(), 0);
    EXPECT_EQ(Combo(1046)->currentIndex(), 0);
}

TEST_F(MainFrameTest, TheResultBarNeedsAModelThatCanBeCalculated) {
    EXPECT_TRUE(program->app->Router().Update(1046).enabled);
    EXPECT_TRUE(program->app->Router().Update(1048).enabled);
    doc->model.FindNode(L"N01")->SetSupport(nullptr);
    doc->model.FindNode(L"N04")->SetSupport(nullptr);
    EXPECT_FALSE(program->app->Router().Update(1046).enabled);
    EXPECT_TRUE(program->app->Router().Update(1045).enabled);
    view->OnZoomWindow();
    EXPECT_FALSE(program->app->Router().Update(1045).enabled);
}

TEST_F(MainFrameTest, TheZoomSliderZoomsByItsSteps) {
    auto* slider = FindControlAs<QSlider>(frame->ZoomBarForm(), 1487);
    EXPECT_EQ(slider->maximum(), 20);
    EXPECT_EQ(slider->value(), 0);
    slider->setValue(3);
    EXPECT_NEAR(view->GetZoomFactor(), 1.125 * 1.125 * 1.125, 1e-12);
    slider->setValue(2);
    EXPECT_NEAR(view->GetZoomFactor(), 1.125 * 1.125 * 1.125 * 0.888889, 1e-12);
    slider->setValue(0);
    EXPECT_EQ(view->GetZoomFactor(), 1.0);
}

TEST_F(MainFrameTest, NameSwitchesOfTheResultBar) {
    const bool elements = StructureDrawSettings::AnnotateElementNames;
    program->app->Router().Execute(1462);
    EXPECT_NE(StructureDrawSettings::AnnotateElementNames, elements);
    EXPECT_EQ(program->app->Router().Update(1462).checked, !elements);
    program->app->Router().Execute(1462);
    EXPECT_EQ(StructureDrawSettings::AnnotateElementNames, elements);
}

TEST_F(MainFrameTest, CommandsWithoutTheirDialogsAreDisabled) {
    // Landed: zoom, print, page setup, the drawing sheet, the calculation, the report and the frame-element
    // sheet.
    for (int id : {32787, 32780, 57607, 57609, 324, 32824, 57600, 57601, 130, 32872, 32880, 32834})
        EXPECT_TRUE(program->app->Router().Update(id).enabled) << id;
    for (int id : {57643})
        EXPECT_FALSE(program->app->Router().Update(id).enabled) << id;
    // With a zoom window being picked the zoom commands stay, print, open and the element entry wait.
    view->OnZoomWindow();
    EXPECT_TRUE(program->app->Router().Update(32790).checked);
    EXPECT_FALSE(program->app->Router().Update(57601).enabled);
    EXPECT_FALSE(program->app->Router().Update(32787).enabled);
    EXPECT_FALSE(program->app->Router().Update(32834).enabled);
}

} // namespace
