// What the view offers its dialogs and sheets: the tool-window slots with the cursor and the update rules
// that follow them, the page map of the edit sheets, the values of the view settings and the grid dialogs;
// and the document's steps that wait for a view.
#include "ViewTestSupport.h"

#include "drafting/DrawLine.h"
#include "core/ProgramPaths.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PropertySheet.h"
#include "view/EditSheetPages.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A tool window without a window of its own: open or closed as the test says.
class FakeToolWindow : public ToolWindow {
public:
    bool IsOpen() const override { return open; }
    void Show() override { open = true; }
    QWidget* Form() override { return nullptr; }
    void Apply() override { ++applied; }
    void Focus() override {}
    bool open = false;
    int applied = 0;
};

TEST(ViewToolsTest, AnOpenToolWindowChangesTheCursorAndTheRules) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    CDravView* view = program.app->GetView();
    auto origin = std::make_unique<FakeToolWindow>();
    FakeToolWindow* ucs = origin.get();
    view->SetToolWindow(ToolSlot::Origin, nullptr);
    EXPECT_FALSE(program.app->Router().Update(32798).enabled); // no UCS window
    view->SetToolWindow(ToolSlot::Origin, std::move(origin));
    EXPECT_EQ(view->GetToolWindow(ToolSlot::Origin), ucs);
    EXPECT_TRUE(program.app->Router().Update(32798).enabled);
    EXPECT_FALSE(view->IsToolWindowOpen());
    EXPECT_TRUE(program.app->Router().Update(57607).enabled);
    program.app->Router().Execute(32798);
    EXPECT_TRUE(ucs->open);
    EXPECT_TRUE(view->IsToolWindowOpen());
    view->UpdateCursor();
    EXPECT_EQ(view->CurrentCursorShape(), Qt::PointingHandCursor);
    // Print, Open and the result case wait while a tool window is open; zoom does not.
    EXPECT_FALSE(program.app->Router().Update(57607).enabled);
    EXPECT_FALSE(program.app->Router().Update(57601).enabled);
    EXPECT_FALSE(program.app->Router().Update(1045).enabled);
    EXPECT_TRUE(program.app->Router().Update(32787).enabled);
    // The chamfer window gives the arrow back.
    auto chamfer = std::make_unique<FakeToolWindow>();
    chamfer->open = true;
    view->SetToolWindow(ToolSlot::Chamfer, std::move(chamfer));
    view->UpdateCursor();
    EXPECT_EQ(view->CurrentCursorShape(), Qt::ArrowCursor);
    view->OnZoomWindow();
    view->UpdateCursor();
    EXPECT_EQ(view->CurrentCursorShape(), Qt::ArrowCursor);
}

// A page of the edit sheet that writes its value into the sheet's line on OK.
class LinePageStandIn : public PropertyPage {
public:
    explicit LinePageStandIn(EditSheet& sheet) : sheet(sheet) { setWindowTitle("Line"); }
    void OnOK() override { sheet.line->endX = 7.5f; }
    EditSheet& sheet;
};

TEST(ViewToolsTest, EditSheetsShowTheRegisteredPagesOfTheSheet) {
    DocumentWithView f;
    EditSheet sheet;
    sheet.properties = PropertiesPage();
    sheet.line = LinePage();
    sheet.firstPage = EditSheet::Page::Line;
    // The registry starts with the drafting pages; the test's own stand in for them until its end.
    ASSERT_NE(FindEditPageMaker(EditSheet::Page::Line), nullptr);
    ASSERT_NE(FindEditPageMaker(EditSheet::Page::Properties), nullptr);
    const EditPageMaker draftingLine = *FindEditPageMaker(EditSheet::Page::Line);
    const EditPageMaker draftingProperties = *FindEditPageMaker(EditSheet::Page::Properties);
    SetEditPageMaker(EditSheet::Page::Line, nullptr);
    SetEditPageMaker(EditSheet::Page::Properties, nullptr);
    // No page registered: nothing to show.
    EXPECT_FALSE(f.view->RunEditSheet(sheet));
    int made = 0;
    SetEditPageMaker(EditSheet::Page::Line, [&made](EditSheet& s) -> PropertyPage* {
        ++made;
        return s.line ? new LinePageStandIn(s) : nullptr;
    });
    SetEditPageMaker(EditSheet::Page::Properties, [](EditSheet& s) -> PropertyPage* {
        if (!s.properties)
            return nullptr;
        auto* page = new PropertyPage;
        page->setWindowTitle("Properties");
        return page;
    });
    int shownIndex = -1, pages = 0;
    QString caption;
    EXPECT_TRUE(WhenModalWidget(
        "PropertySheet",
        [&](QWidget* w) {
            auto* s = static_cast<PropertySheet*>(w);
            shownIndex = s->GetActiveIndex();
            pages = s->GetPageCount();
            caption = s->windowTitle();
            s->PressOK();
        },
        [&] { return f.view->RunEditSheet(sheet); }));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(shownIndex, 1); // the properties first, the line page shown
    EXPECT_EQ(caption.toStdWString(), f.doc.GetGuiText(42));
    EXPECT_EQ(sheet.line->endX, 7.5f);
    // Cancel writes nothing back.
    sheet.line->endX = 1.0f;
    EXPECT_FALSE(WhenModalWidget(
        "PropertySheet", [](QWidget* w) { static_cast<PropertySheet*>(w)->PressCancel(); },
        [&] { return f.view->RunEditSheet(sheet); }));
    EXPECT_EQ(sheet.line->endX, 1.0f);
    SetEditPageMaker(EditSheet::Page::Line, draftingLine);
    SetEditPageMaker(EditSheet::Page::Properties, draftingProperties);
}

TEST(ViewToolsTest, TheViewSettingsValuesGoBackWithTheScaleFixed) {
    DocumentWithView f;
    auto line = std::make_unique<DrawLine>(&f.doc, Pt(0, 0, 0), Pt(3, 2, 0));
    line->SetLayerName(f.doc.GetLayer(0)->GetName());
    f.doc.AddObject(std::move(line));
    f.doc.pageSettings.SetScale(125);
    f.doc.pageSettings.fitted = true; // 3 m x 2 m in portrait fits at 1 : 25
    CDravView::SettingsValues v = f.view->GetSettingsValues();
    EXPECT_EQ(v.printScale, 25);
    EXPECT_TRUE(v.gcsIcon && v.ucsIcon && v.grid);
    EXPECT_EQ(v.selectDistance, 16);
    v.grid = false;
    v.gridSpacing = Pt(0.5, 0.25, 0);
    v.background = 0x000000;
    v.arcVertices = 32;
    v.calibration = 1.1;
    f.view->ApplySettingsValues(v);
    EXPECT_EQ(f.doc.viewSettings.grid, 0);
    EXPECT_EQ(f.doc.viewSettings.gridSpacing.y, 0.25);
    EXPECT_EQ(f.view->GetBackgroundColor(), 0x000000u);
    EXPECT_EQ(f.view->GetArcVertices(), 32);
    EXPECT_EQ(f.view->GetCalibrationFactor(), 1.1);
    // The fitted scale, cut to a whole number, becomes the fixed one.
    EXPECT_FALSE(f.doc.pageSettings.fitted);
    EXPECT_EQ(f.doc.pageSettings.GetPrintScale(), 25);
    f.view->ApplyGridSettings(Pt(2, 2, 0), Pt(0.3, 0.4, 0), 8, 12);
    EXPECT_NEAR(f.doc.viewSettings.gripSnapDist, 0.5, 1e-12); // sqrt(0.09 + 0.16)
    EXPECT_EQ(f.view->GetGripSize(), 8);
    EXPECT_EQ(f.view->GetSelectDistance(), 12);
    CDravView::ArcVertices = CDravView::DefaultArcVertices;
}

TEST(ViewToolsTest, TheReportPictureIsTakenAtZoomAllAndTheZoomComesBack) {
    RunningProgram program({QString::fromStdWString(ExamplePath())});
    ASSERT_TRUE(program.started);
    CDravView* view = program.app->GetView();
    CDravDoc* doc = program.app->GetActiveDocument();
    view->OnZoomAll();
    const gfx::Point corner = view->WorldToScreen(doc->GetExtentsMax());
    const gfx::Point low = view->WorldToScreen(doc->GetExtentsMin());
    view->OnZoomEnlarge();
    const double enlarged = view->GetViewMatrix()[0][0];
    const QTemporaryDir dir;
    GetProgramPaths().SetDocumentPath(dir.filePath("frame.vmd").toStdWString());
    ASSERT_TRUE(doc->SavePicture(*view));
    QImage picture;
    ASSERT_TRUE(picture.load(dir.filePath("frame.1.jpg")));
    // From the window's corner to the drawing's lower right corner, at Zoom All.
    EXPECT_EQ(picture.width(), corner.x);
    EXPECT_EQ(picture.height(), low.y);
    EXPECT_NEAR(view->GetViewMatrix()[0][0], enlarged, 1e-12);
    EXPECT_NEAR(view->GetZoomFactor(), 1.125, 1e-12);
}

TEST(ViewToolsTest, ANewDocumentEndsTheDevelopmentDisplay) {
    RunningProgram program({QString::fromStdWString(ExamplePath())});
    ASSERT_TRUE(program.started);
    CDravView* view = program.app->GetView();
    view->development = true;
    program.app->GetActiveDocument()->SetModifiedFlag(false);
    program.app->Router().Execute(57600);
    EXPECT_FALSE(view->development);
    EXPECT_EQ(view->GetProjectionMode(), 1);
    view->development = true;
    program.app->GetActiveDocument()->ResetResultView();
    EXPECT_FALSE(view->development);
}

TEST(ViewToolsTest, PageSetupAndProjectInformationOpenTheirDialogs) {
    RunningProgram program({QString::fromStdWString(ExamplePath())});
    ASSERT_TRUE(program.started);
    for (const auto& [command, form] : {std::pair{324, 160}, std::pair{32824, 161}}) {
        int shown = 0;
        WhenModalWidget(
            "QDialog",
            [&shown](QWidget* w) {
                shown = TemplateNumber(w);
                if (auto* cancel = FindControlAs<QAbstractButton>(w, 2))
                    cancel->click();
                else
                    static_cast<QDialog*>(w)->reject();
            },
            [&, id = command] { program.app->Router().Execute(id); });
        EXPECT_EQ(shown, form) << command;
    }
}

TEST(ViewToolsTest, TheExchangeCommandsRunFromTheView) {
    const QTemporaryDir dir;
    RunningProgram program({QString::fromStdWString(ExamplePath())});
    ASSERT_TRUE(program.started);
    CommandRouter& router = program.app->Router();
    EXPECT_TRUE(router.Update(322).enabled); // the example has frame elements
    WhenModalWidget("QFileDialog", ChooseInFileDialog(dir.filePath("portal")), [&] { router.Execute(285); });
    ASSERT_TRUE(QFile::exists(dir.filePath("portal.dxf")));
    // A new document takes the drawing back and shows it whole.
    program.app->GetActiveDocument()->SetModifiedFlag(false);
    router.Execute(57600);
    EXPECT_FALSE(router.Update(322).enabled);
    CDravView* view = program.app->GetView();
    view->OnZoomEnlarge();
    // The file chooser, then the options of the import.
    WhenModalWidget(
        "DxfInDlg",
        [](QWidget* options) {
            EXPECT_EQ(TemplateNumber(options), 265);
            FindControlAs<QAbstractButton>(options, 1)->click();
        },
        [&] {
            WhenModalWidget("QFileDialog", ChooseInFileDialog(dir.filePath("portal.dxf")),
                            [&] { router.Execute(32898); });
        });
    EXPECT_GT(program.app->GetActiveDocument()->GetObjectCount(), 0);
    // Zoomed to the whole imported drawing: Zoom All again changes nothing.
    const double imported = view->GetViewMatrix()[0][0];
    EXPECT_EQ(view->GetZoomFactor(), 1.0);
    view->OnZoomAll();
    EXPECT_EQ(view->GetViewMatrix()[0][0], imported);
}

} // namespace
