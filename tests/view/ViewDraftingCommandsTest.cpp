// The drafting commands through the real view: each tool window opens in its slot from its command, once;
// the windows act on the view's document in the view's user coordinates and through its Apply (the right
// click); the modal managers and settings dialogs run from their commands and give the view their values.
#include "ViewTestSupport.h"

#include "core/Pi.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPoint.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QColorDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

namespace {

DrawObj* AddSelectedPoint(CDravDoc& doc, double x, double y) {
    auto point = std::make_unique<DrawPoint>(&doc, x, y, 0);
    point->SetLayerName(doc.GetLayer(0)->name);
    point->selected = true;
    DrawObj* added = point.get();
    doc.AddObject(std::move(point));
    return added;
}

Pt PointAt(DrawObj* object) {
    auto* point = dynamic_cast<DrawPoint*>(object);
    return point ? Pt(point->x, point->y, 0) : Pt(NAN, NAN, NAN);
}

TEST(ViewDraftingCommandsTest, EachToolCommandOpensItsWindowOnceAndTwoPointWindowsStartAtTheirFirstPoint) {
    DocumentWithView f;
    struct Case {
        int command;
        ToolSlot slot;
        int templateId; // of the form that takes the clicks
        bool firstPoint;
    };
    const std::vector<Case> cases = {
        {32774, ToolSlot::Move, 135, true},      {32836, ToolSlot::Copy, 189, true},
        {32775, ToolSlot::Rotation, 132, false}, {32776, ToolSlot::Scale, 134, false},
        {32800, ToolSlot::Mirror, 191, true},    {32928, ToolSlot::Offset, 277, false},
        {32929, ToolSlot::Break, 278, true},     {32932, ToolSlot::Chamfer, 280, false},
        {32933, ToolSlot::Fillet, 281, false},   {32927, ToolSlot::Array, 276, false},
        {32858, ToolSlot::Measure, 200, true},   {32798, ToolSlot::Origin, 133, false},
        {32869, ToolSlot::Settings, 208, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ToolWindow* window = f.view->GetToolWindow(c.slot);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->IsOpen());
        f.view->secondPoint = true;
        EXPECT_TRUE(f.view->RunCommand(c.command));
        EXPECT_TRUE(window->IsOpen());
        EXPECT_TRUE(f.view->IsToolWindowOpen());
        QWidget* form = window->Form();
        EXPECT_EQ(TemplateNumber(form), c.templateId);
        EXPECT_EQ(f.view->secondPoint, !c.firstPoint);
        // Open already: the command leaves the window and the toggle as they are.
        f.view->secondPoint = true;
        f.view->RunCommand(c.command);
        EXPECT_EQ(window->Form(), form);
        EXPECT_TRUE(f.view->secondPoint);
        QTest::keyClick(form->window(), Qt::Key_Escape);
        EXPECT_FALSE(window->IsOpen());
    }
    // The extend window stays closed: no command opens it.
    EXPECT_FALSE(f.view->GetToolWindow(ToolSlot::Extend)->IsOpen());
}

TEST(ViewDraftingCommandsTest, TheRunningProgramRoutesTheMenuCommandsToTheToolWindows) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    CDravView* view = program.app->GetView();
    // Move waits for a selection.
    EXPECT_FALSE(program.app->Router().Update(32774).enabled);
    AddSelectedPoint(*program.app->GetActiveDocument(), 1, 1);
    view->hasSelection = true;
    for (int command : {32774, 32810, 32826, 32907, 32799, 32869})
        EXPECT_TRUE(program.app->Router().Update(command).enabled) << command;
    EXPECT_TRUE(program.app->Router().Execute(32774));
    EXPECT_TRUE(view->GetToolWindow(ToolSlot::Move)->IsOpen());
    EXPECT_EQ(TemplateNumber(view->GetToolWindow(ToolSlot::Move)->Form()->window()), 135);
}

TEST(ViewDraftingCommandsTest, MoveAndCopyFollowTheViewsUserCoordinateSystem) {
    DocumentWithView f;
    // The UCS at (2, 1) turned by 90 degrees: user (0, 0) to (1, 0) is one metre along world y.
    f.view->SetUcs(2, 1, Pi13 / 2);
    DrawObj* point = AddSelectedPoint(f.doc, 3, 3);
    for (int command : {32774, 32836}) {
        SCOPED_TRACE(command);
        f.view->RunCommand(command);
        ToolWindow* window = f.view->GetToolWindow(command == 32774 ? ToolSlot::Move : ToolSlot::Copy);
        for (auto [id, text] : {std::pair{1000, "0"}, {1001, "0"}, {1002, "1"}, {1003, "0"}})
            Type(window->Form(), id, text);
        // The right click applies the window as its Apply button does.
        window->Apply();
    }
    EXPECT_NEAR(PointAt(point).x, 3, 1e-9);
    EXPECT_NEAR(PointAt(point).y, 4, 1e-9);
    ASSERT_EQ(f.doc.GetObjectCount(), 2);
    EXPECT_NEAR(PointAt(f.doc.GetObject(1)).x, 3, 1e-9);
    EXPECT_NEAR(PointAt(f.doc.GetObject(1)).y, 5, 1e-9);
    EXPECT_TRUE(f.doc.IsModified());
}

TEST(ViewDraftingCommandsTest, TheUcsWindowShowsAndSetsTheViewsSystem) {
    DocumentWithView f;
    f.view->SetUcs(1.5, 0.5, Pi13 / 6);
    f.view->RunCommand(32798);
    QWidget* form = f.view->GetToolWindow(ToolSlot::Origin)->Form();
    EXPECT_EQ(Control<QLineEdit>(form, 1006)->text(), "30");
    EXPECT_EQ(Control<QLineEdit>(form, 1007)->text(), "1.5");
    Type(form, 1006, "90");
    Type(form, 1007, "4");
    Type(form, 1008, "2");
    Click(form, 1157);
    EXPECT_EQ(f.view->GetUcsOrigin().x, 4);
    EXPECT_EQ(f.view->GetUcsOrigin().y, 2);
    EXPECT_NEAR(f.view->GetUcsAngle(), std::numbers::pi / 2, 1e-6);
    // User (1, 0) lies one metre above the origin.
    const Pt world = f.view->UcsToWorld(Pt(1, 0, 0));
    EXPECT_NEAR(world.x, 4, 1e-6);
    EXPECT_NEAR(world.y, 3, 1e-6);
    Click(form, 1020);
    EXPECT_EQ(f.view->GetUcsOrigin().x, 0);
    EXPECT_EQ(f.view->GetUcsAngle(), 0);
    EXPECT_FALSE(f.doc.IsModified());
}

TEST(ViewDraftingCommandsTest, TheDrawingCommandOpensTheSettingsSheetOnTheDocumentsSize) {
    DocumentWithView f;
    f.view->RunCommand(32869);
    ToolWindow* sheet = f.view->GetToolWindow(ToolSlot::Settings);
    QWidget* page = sheet->Form();
    EXPECT_EQ(page->window()->windowTitle().toStdWString(), f.doc.GetGuiText(67));
    EXPECT_EQ(Control<QLineEdit>(page, 1205)->text(), "10");
    EXPECT_EQ(Control<QLineEdit>(page, 1206)->text(), "6");
    Type(page, 1205, "30");
    Type(page, 1206, "20");
    sheet->Apply();
    EXPECT_EQ(f.doc.MinDocSize.x, 30);
    EXPECT_EQ(f.doc.MinDocSize.y, 20);
    EXPECT_TRUE(f.doc.IsModified());
}

TEST(ViewDraftingCommandsTest, ViewSettingsDefaultsReachTheViewOnOk) {
    DocumentWithView f;
    CDravView::Display& display = f.view->GetDisplay();
    display.background = 0x000000;
    display.gridColour = 0x123456;
    f.view->SetCalibrationFactor(1.25);
    f.doc.pageSettings.SetScale(250);
    WhileModal([&] { return (f.view->RunCommand(32799), 0); },
               [](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 140);
                   EXPECT_EQ(Control<QLineEdit>(dialog, 1071)->text(), "250");
                   EXPECT_EQ(Control<QLineEdit>(dialog, 1176)->text(), "1.25");
                   Click(dialog, 1028);
                   Click(dialog, 1);
               });
    EXPECT_EQ(display.background, 0xFFFFFFu);
    EXPECT_EQ(display.gridColour, 0x646464u);
    EXPECT_EQ(display.gcsColour, 0x646464u);
    EXPECT_EQ(display.ucsColour, 0x646464u);
    EXPECT_EQ(display.gripColour, 0xFF0000u);
    EXPECT_EQ(f.view->GetCalibrationFactor(), 1.25);
    EXPECT_EQ(f.doc.pageSettings.GetPrintScale(), 100);
    EXPECT_FALSE(f.doc.pageSettings.fitted);
    EXPECT_EQ(f.view->Settings().grid, 1);
    EXPECT_EQ(CDravView::ArcVertices, 64);
}

TEST(ViewDraftingCommandsTest, BackgroundSizesAndScaleCommandsSetTheViewsValues) {
    DocumentWithView f;
    f.ShowClient(400, 300);
    WhileModal([&] { return (f.view->RunCommand(32820), 0); },
               [](QWidget* chooser) {
                   qobject_cast<QColorDialog*>(chooser)->setCurrentColor(QColor(0x10, 0x20, 0x30));
                   Click(chooser, 1);
               });
    EXPECT_EQ(f.view->GetDisplay().background, 0x302010u);

    const double savedPointSize = CDravView::PointSize;
    WhileModal([&] { return (f.view->RunCommand(32845), 0); },
               [](QWidget* dialog) {
                   EXPECT_EQ(Control<QLineEdit>(dialog, 1066)->text(), "2");
                   Type(dialog, 1066, "5");
                   Click(dialog, 1);
               });
    EXPECT_DOUBLE_EQ(CDravView::PointSize, 0.005);
    CDravView::PointSize = savedPointSize;

    f.view->OnZoomAll();
    ASSERT_GT(f.view->GetDisplayScale(), 0);
    WhileModal([&] { return (f.view->RunCommand(32832), 0); },
               [](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 182);
                   Type(dialog, 1121, "50");
                   Click(dialog, 1);
               });
    EXPECT_NEAR(f.view->GetDisplayScale(), 50, 1e-6);
}

TEST(ViewDraftingCommandsTest, TheLayerCommandListsTheLayersWithTheApplicationsLayerImage) {
    DocumentWithView f;
    DrawObj* point = AddSelectedPoint(f.doc, 0, 0);
    f.view->hasSelection = true;
    WhileModal([&] { return (f.view->RunCommand(32810), 0); },
               [](QWidget* dialog) {
                   auto* list = Control<QTreeWidget>(dialog, 1045);
                   ASSERT_EQ(list->topLevelItemCount(), 1);
                   EXPECT_FALSE(list->topLevelItem(0)->icon(0).isNull());
                   Click(dialog, 1);
               });
    EXPECT_FALSE(point->selected);
    EXPECT_FALSE(f.view->hasSelection);
}

// The layer list of the open drawing sheet (its common page, 1062): names in list order and the selected one.
std::pair<std::vector<QString>, QString> SheetLayers(ToolWindow* draw) {
    auto* list = FindControlAs<QListWidget>(draw->Form()->window(), 1062);
    if (!list)
        return {};
    std::vector<QString> names;
    for (int row = 0; row < list->count(); ++row)
        names.push_back(list->item(row)->text());
    return {names, list->currentItem() ? list->currentItem()->text() : QString()};
}

void ClickRow(QTreeWidget* list, const QString& name) {
    const QList<QTreeWidgetItem*> rows = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    list->scrollToItem(rows[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows[0]).center());
}

// A layer deleted in the layer manager while the drawing sheet is open leaves the sheet's list, which then
// names the layer the manager left current; the next object goes there, and the first layer can still not be
// deleted.
TEST(ViewDraftingCommandsTest, TheLayerManagersChangesReachTheOpenDrawingSheet) {
    DocumentWithView f;
    const QString first = QString::fromStdWString(f.doc.GetLayer(0)->name);
    f.doc.AddLayer(Layer(L"A", 0, true));
    f.doc.AddLayer(Layer(L"B", 0, true));
    f.doc.currentLayer = f.doc.FindLayerIndex(L"B");
    DrawObj* onFirst = AddSelectedPoint(f.doc, 1, 1);
    DrawObj* onB = AddSelectedPoint(f.doc, 2, 2);
    onB->SetLayerName(L"B");
    ToolWindow* draw = f.view->GetToolWindow(ToolSlot::Draw);
    ASSERT_TRUE(f.view->RunCommand(32772));
    ASSERT_TRUE(draw->IsOpen());
    EXPECT_EQ(SheetLayers(draw), (std::pair<std::vector<QString>, QString>{{first, "A", "B"}, "B"}));

    // Deleting the current, last user layer makes the one before it current.
    WhileModal([&] { return (f.view->RunCommand(32810), 0); },
               [](QWidget* dialog) {
                   auto* list = Control<QTreeWidget>(dialog, 1045);
                   EXPECT_EQ(list->currentItem()->text(0), "B");
                   Click(dialog, 1033);
                   Click(dialog, 1);
               });
    EXPECT_EQ(onB->GetLayerName(), first.toStdWString());
    EXPECT_EQ(SheetLayers(draw), (std::pair<std::vector<QString>, QString>{{first, "A"}, "A"}));

    Type(draw->Form(), 1004, "5");
    Type(draw->Form(), 1005, "6");
    const int before = f.doc.GetObjectCount();
    draw->Apply();
    ASSERT_EQ(f.doc.GetObjectCount(), before + 1);
    EXPECT_EQ(f.doc.GetObject(before)->GetLayerName(), L"A");
    EXPECT_EQ(f.doc.currentLayer, f.doc.FindLayerIndex(L"A"));

    WhileModal([&] { return (f.view->RunCommand(32810), 0); },
               [&](QWidget* dialog) {
                   auto* list = Control<QTreeWidget>(dialog, 1045);
                   EXPECT_EQ(list->currentItem()->text(0), "A");
                   ClickRow(list, first);
                   EXPECT_FALSE(Control<QWidget>(dialog, 1033)->isEnabled());
                   Click(dialog, 1033);
                   Click(dialog, 1);
               });
    EXPECT_EQ(f.doc.GetFirstApplicationLayerIndex(), 2);
    EXPECT_EQ(f.doc.GetLayer(0)->name, first.toStdWString());
    EXPECT_EQ(onFirst->GetLayerName(), first.toStdWString());
    EXPECT_EQ(onB->GetLayerName(), first.toStdWString());
    draw->Form()->window()->close();
}

// A dimension style added in its manager joins the style list of the open drawing sheet as the current one.
TEST(ViewDraftingCommandsTest, TheDimensionStyleManagersChangesReachTheOpenDrawingSheet) {
    DocumentWithView f;
    ToolWindow* draw = f.view->GetToolWindow(ToolSlot::Draw);
    ASSERT_TRUE(f.view->RunCommand(32906));
    ASSERT_TRUE(draw->IsOpen());
    auto* styles = FindControlAs<QListWidget>(draw->Form()->window(), 1431);
    ASSERT_NE(styles, nullptr);
    ASSERT_EQ(styles->count(), f.doc.GetDimensionStyleCount());
    WhileModal([&] { return (f.view->RunCommand(32907), 0); },
               [](QWidget* dialog) {
                   Click(dialog, 1032);
                   Click(dialog, 1);
               });
    ASSERT_EQ(styles->count(), f.doc.GetDimensionStyleCount());
    const DimensionStyle* added = f.doc.GetDimensionStyle(f.doc.GetDimensionStyleCount() - 1);
    EXPECT_EQ(f.doc.currentDimensionStyle, f.doc.GetDimensionStyleCount() - 1);
    ASSERT_NE(styles->currentItem(), nullptr);
    EXPECT_EQ(styles->currentItem()->text().toStdWString(), added->GetName());
    draw->Form()->window()->close();
}

TEST(ViewDraftingCommandsTest, ExtendJoinsThePickedPairAndClearsTheSelection) {
    DocumentWithView f;
    auto boundary = std::make_unique<DrawLine>(&f.doc, Pt(5, -1, 0), Pt(5, 1, 0));
    auto line = std::make_unique<DrawLine>(&f.doc, Pt(0, 0, 0), Pt(2, 0, 0));
    DrawLine* extended = line.get();
    DrawLine* edge = boundary.get();
    for (DrawLine* l : {extended, edge}) {
        l->SetLayerName(f.doc.GetLayer(0)->name);
        l->selected = true;
    }
    f.doc.AddObject(std::move(line));
    f.doc.AddObject(std::move(boundary));
    // The second pick is extended to the first.
    f.doc.PickObject(edge);
    f.doc.PickObject(extended);
    f.view->hasSelection = true;
    f.view->RunCommand(32931);
    // The line runs on to the boundary at x = 5.
    EXPECT_NEAR(extended->endPoint.x, 5, 1e-9);
    EXPECT_EQ(f.doc.GetPickedFirst(), nullptr);
    EXPECT_FALSE(extended->selected);
    EXPECT_FALSE(f.view->hasSelection);
    EXPECT_TRUE(f.doc.IsModified());
}

std::vector<std::wstring> LayerNames(CDravDoc& doc) {
    std::vector<std::wstring> names;
    for (int i = 0; i < doc.GetLayerCount(); ++i)
        names.push_back(doc.GetLayer(i)->name);
    return names;
}

// A file whose current layer index (5) lies beyond its two user layers opens with the first layer current,
// and the layer manager's Delete acts only on a user layer other than the first: a program layer made
// current stays, and so does the first layer; the second user layer goes.
TEST(ViewDraftingCommandsTest, TheLayerManagerDeletesOnlyTheUsersLayersOtherThanTheFirst) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("current-indexes.vmd"));
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(VELMORA_SOURCE_DIR "/tests/fuzz/corpus/document_fuzz/current-indexes.vmd"), path));
    RunningProgram program({path});
    ASSERT_TRUE(program.started);
    CDravDoc& doc = *program.app->GetActiveDocument();
    ASSERT_EQ(doc.GetFirstApplicationLayerIndex(), 2);
    ASSERT_GT(doc.GetLayerCount(), 5);
    EXPECT_EQ(doc.currentLayer, 0);
    const std::vector<std::wstring> layers = LayerNames(doc);
    const auto run = [&](const std::function<void(QWidget*)>& drive) {
        WhileModal([&] { return (program.app->Router().Execute(32810), 0); }, drive);
    };
    // The first layer current; then a program layer current, as a lookup by name may leave it.
    for (int current : {0, doc.FindLayerIndex(L"LC01")}) {
        SCOPED_TRACE(current);
        ASSERT_GE(current, 0);
        doc.currentLayer = current;
        run([](QWidget* dialog) {
            EXPECT_FALSE(Control<QWidget>(dialog, 1033)->isEnabled());
            Click(dialog, 1033);
            Click(dialog, 1);
        });
        EXPECT_EQ(LayerNames(doc), layers);
    }
    // The second user layer selected: Delete removes it and nothing else.
    run([](QWidget* dialog) {
        auto* list = Control<QTreeWidget>(dialog, 1045);
        ClickRow(list, "Walls");
        ASSERT_TRUE(Control<QWidget>(dialog, 1033)->isEnabled());
        Click(dialog, 1033);
        Click(dialog, 1);
    });
    std::vector<std::wstring> left = layers;
    left.erase(left.begin() + 1);
    EXPECT_EQ(LayerNames(doc), left);
}

} // namespace
