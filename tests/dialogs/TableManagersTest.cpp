// The layer, dimension-style and text-style managers and the attribute choosers, run as the view's commands
// run them over a program document, driven on their forms: cells clicked, names typed in place, choosers
// answered. The test documents' GUI texts are "T<n>", so each cell names the text number it shows.
#include "tests/dialogs/ToolTestSupport.h"

#include "dialogs/drafting/ColorDlg.h"
#include "dialogs/drafting/DimStyleDlg.h"
#include "dialogs/drafting/EditDlg.h"
#include "dialogs/drafting/LayerDlg.h"
#include "dialogs/drafting/TableCommands.h"
#include "dialogs/drafting/TableRules.h"
#include "dialogs/drafting/TxtStyleDlg.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawPoint.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <functional>
#include <string>
#include <vector>

namespace {

// The manager tables are tree widgets used as flat tables: the helpers below read top-level items,
// and a row is the index of such an item in the order shown.
QTreeWidget* ListOf(QWidget* dialog, int id) {
    return Control<QTreeWidget>(dialog, id);
}

// The row of the list showing the name; -1 when none does.
int RowOf(QTreeWidget* list, const QString& name) {
    // The comparison is exact and minds case. A row number holds just until the list is sorted
    // again, so the tests look a name up anew after a rename or a cell click instead of keeping
    // the number.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(0) == name)
            return row;
    return -1;
}

// With no current row the result is an empty string, so a check against a real name fails plainly
// instead of reading through a null item.
QString CurrentRowName(QTreeWidget* list) {
    return list->currentItem() ? list->currentItem()->text(0) : QString();
}

// The names come in the order shown, so comparing the result with a literal list checks the
// sorting and the contents together.
std::vector<QString> Names(QTreeWidget* list) {
    std::vector<QString> names;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        names.push_back(list->topLevelItem(row)->text(0));
    return names;
}

// Types a name in place over the row's name and ends the edit with Enter.
void RenameInPlace(QTreeWidget* list, int row, const QString& name) {
    // The row is made current before its editor opens. Column 0 holds the name, and the editor
    // that editItem opens is a child of the list's viewport, which is where the search below finds
    // it.
    list->setCurrentItem(list->topLevelItem(row));
    list->editItem(list->topLevelItem(row), 0);
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    // ASSERT_NE returns from this helper alone: the calling test records the failure and goes on
    // with its next statement.
    ASSERT_NE(editor, nullptr);
    // With the old name selected, the first key typed replaces it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the key has been handled, and the rename runs after that.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A click on a cell that opens the one-number entry dialog, answered with the text.
void AnswerEntry(QTreeWidget* list, int row, int column, const char* text, QString* label = nullptr) {
    // The click does not return while the entry dialog is open, so the answer has to be given by
    // the second function, which WhileModal runs on the open dialog. Control 1114 takes the text
    // and button 1 is OK. A text that the dialog refuses would leave it open, so callers pass
    // texts inside its range.
    WhileModal([&] { ClickCell(list, row, column); },
               [text, label](QWidget* entry) {
                   EXPECT_EQ(TemplateNumber(entry), 164);
                   // The label is read before OK is clicked, while the dialog's controls are still
                   // there; callers that don't check it pass nothing.
                   if (label)
                       *label = Control<QLabel>(entry, 1113)->text();
                   Type(entry, 1114, text);
                   Click(entry, 1);
               });
}

// The fixture adds layer helpers to ToolTest, which supplies the document, the view, the recorded
// prompts and the redraw count that the tests use. The document begins with one user layer, one
// dimension style and one user text style, so expected counts and indices start from these.
class TableManagersTest : public ToolTest {
protected:
    // A layer added here starts visible and unlocked and goes in front of the program's layers.
    // The attribute is an index into the document's attribute table, not a colour or a thickness.
    void AddUserLayer(const std::wstring& name, int attribute = 0) {
        doc->AddLayer(Layer(name, attribute, true));
    }
    // User layers fill the front of the table, so the index of the first program layer is also
    // their number: with New_Layer0 and Walls it is 2.
    int UserLayers() const { return doc->GetFirstApplicationLayerIndex(); }
};

TEST_F(TableManagersTest, LayerListShowsTheUserLayersWithTheirLook) {
    // The look is colour 0x0000FF, line type 1 and thickness 3. Windows keeps red in the lowest
    // byte, so this is red, and thickness 3 is shown as 0.35.
    const int red = doc->FindOrAddAttribute(Attribute(0x0000FF, 1, 1.0, 3));
    AddUserLayer(L"Walls", red);
    doc->FindLayer(L"Walls")->locked = true;
    const int applicationLayers = doc->GetApplicationLayerCount();
    // With no program layer in the document, the check below that the list leaves them out would
    // prove nothing.
    ASSERT_GT(applicationLayers, 0);
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 147);
                   QTreeWidget* list = ListOf(dialog, 1045);
                   // Only the user layers, sorted by name; the program's layers are never listed.
                   EXPECT_EQ(Names(list), (std::vector<QString>{"New_Layer0", "Walls"}));
                   // One pair for each of the six columns, in column order: the heading text and
                   // the column width.
                   const std::vector<std::pair<QString, int>> headings = {
                       {"T62", 145}, {"T16", 60}, {"T20", 65}, {"T25", 60}, {"T21", 65}, {"T31", 130}};
                   for (int c = 0; c < 6; ++c) {
                       EXPECT_EQ(list->headerItem()->text(c), headings[c].first);
                       EXPECT_EQ(list->columnWidth(c), headings[c].second);
                   }
                   // Visible, locked ("-" in the unlocked column), red (GUI 238), 0.35 mm, line type 1 (GUI
                   // 34).
                   EXPECT_EQ(RowTexts(list, 1),
                             (std::vector<QString>{"Walls", "\u2713", "-", "T238", "0.35", "T34"}));
                   // Adding Walls did not make it current, so the list opens on New_Layer0.
                   EXPECT_EQ(CurrentRowName(list), "New_Layer0");
                   EXPECT_EQ(Control<QLabel>(dialog, 1048)->text(), "New_Layer0");
                   // The first layer is current: it cannot be deleted.
                   EXPECT_FALSE(Control<QPushButton>(dialog, 1033)->isEnabled());
                   // A click on the name cell makes the layer current in the document at once,
                   // without waiting for OK. The name label and the Delete button follow: Walls is
                   // a user layer at index 1, so it may be deleted.
                   ClickCell(list, 1, 0);
                   EXPECT_EQ(doc->currentLayer, doc->FindLayerIndex(L"Walls"));
                   EXPECT_EQ(Control<QLabel>(dialog, 1048)->text(), "Walls");
                   EXPECT_TRUE(Control<QPushButton>(dialog, 1033)->isEnabled());
                   Click(dialog, 1);
               });
    EXPECT_EQ(doc->GetApplicationLayerCount(), applicationLayers);
}

TEST_F(TableManagersTest, OneUserLayerCannotBeDeleted) {
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   EXPECT_EQ(ListOf(dialog, 1045)->topLevelItemCount(), 1);
                   EXPECT_FALSE(Control<QPushButton>(dialog, 1033)->isEnabled());
               });
    // The handler is called directly, on a dialog whose window was not made, because a disabled
    // button passes no click on. The rule has to hold in OnDelete too, not just in the state of
    // the button.
    LayerDlg dialog(doc.get());
    dialog.OnDelete();
    EXPECT_EQ(UserLayers(), 1);
    EXPECT_FALSE(doc->IsModified());
}

// A layer name found nowhere leaves the current index at -1, which the list shows as the first layer: that
// layer stays, with its objects.
TEST_F(TableManagersTest, WhileNoLayerIsCurrentTheFirstLayerCannotBeDeleted) {
    AddUserLayer(L"Walls");
    // The point is added while the first layer is still current and so lies on it; after the index
    // is set to -1 it shows whether that layer's objects were left alone.
    DrawObj* point = AddPoint(0, 0);
    const std::wstring first = doc->GetLayer(0)->name;
    doc->currentLayer = -1;
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   EXPECT_EQ(CurrentRowName(ListOf(dialog, 1045)), QString::fromStdWString(first));
                   EXPECT_FALSE(Control<QPushButton>(dialog, 1033)->isEnabled());
                   // Delete is clicked although it is off: if the button were enabled by mistake,
                   // the layer counts below would show it.
                   Click(dialog, 1033);
                   Click(dialog, 1);
               });
    LayerDlg dialog(doc.get());
    dialog.OnDelete();
    EXPECT_EQ(UserLayers(), 2);
    EXPECT_EQ(doc->GetLayer(0)->name, first);
    EXPECT_EQ(point->GetLayerName(), first);
    EXPECT_FALSE(doc->IsModified());
}

// A current index that names no user entry but the first leaves Delete off in each manager, and its handler
// deletes nothing: an index of one of the program's layers or text styles, and one beyond the table, which a
// lookup by index shows as the first entry.
TEST_F(TableManagersTest, DeleteActsOnlyOnAUserEntryOtherThanTheFirst) {
    // Each of the three tables gets a second user entry, so Delete cannot be off merely because
    // one entry is left. What is tested is the index alone.
    AddUserLayer(L"Walls");
    TextStyle title;
    title.name = L"Title";
    doc->AddTextStyle(title);
    DimensionStyle second;
    second.Name = L"Second";
    ASSERT_TRUE(doc->AddDimensionStyle(second));
    ASSERT_GT(doc->GetApplicationLayerCount(), 0);
    ASSERT_GT(doc->GetTextStyleCount(), doc->GetFirstApplicationTextStyleIndex());
    // Each lambda has a type of its own; std::function gives them a common one, so that a single
    // table of cases can hold them. They count at the time of the call, so the same function
    // serves before and after a command.
    const std::function<int()> layers = [&] { return doc->GetLayerCount(); };
    const std::function<int()> styles = [&] { return doc->GetTextStyleCount(); };
    const std::function<int()> dimensionStyles = [&] { return doc->GetDimensionStyleCount(); };
    const std::function<bool()> layerCommand = [&] { return RunLayerCommand(*doc, *view, nullptr); };
    const std::function<bool()> styleCommand = [&] { return RunTextStyleCommand(*doc, nullptr); };
    const std::function<bool()> dimensionCommand = [&] { return RunDimensionStyleCommand(*doc, nullptr); };
    // A case names the document's current index to change, the value to put there, the command to
    // run and the count that must not change. With two user layers the program layer is index 2.
    // An index of count + 3 lies past the end of the table, program entries included.
    const struct {
        const char* what;
        int* current;
        int index;
        const std::function<bool()>& command;
        const std::function<int()>& count;
    } cases[] = {
        {"a program layer", &doc->currentLayer, UserLayers(), layerCommand, layers},
        {"beyond the layers", &doc->currentLayer, layers() + 3, layerCommand, layers},
        {"a program text style", &doc->currentTextStyle, doc->GetFirstApplicationTextStyleIndex(),
         styleCommand, styles},
        {"beyond the text styles", &doc->currentTextStyle, styles() + 3, styleCommand, styles},
        {"beyond the dimension styles", &doc->currentDimensionStyle, dimensionStyles() + 3, dimensionCommand,
         dimensionStyles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        *c.current = c.index;
        // The count is taken after the index is set and before the command runs, so a difference
        // can come from the command alone.
        const int before = c.count();
        WhileModal(c.command, [](QWidget* dialog) {
            EXPECT_FALSE(Control<QPushButton>(dialog, 1033)->isEnabled());
            Click(dialog, 1033);
            Click(dialog, 1);
        });
        EXPECT_EQ(c.count(), before);
    }
    // The same kinds of index are now given to the handlers directly, past the disabled buttons,
    // with one dialog for each table.
    doc->currentLayer = UserLayers();
    LayerDlg(doc.get()).OnDelete();
    doc->currentTextStyle = styles() + 3;
    TxtStyleDlg(doc.get()).OnDelete();
    doc->currentDimensionStyle = dimensionStyles() + 3;
    DimStyleDlg(doc.get()).OnDelete();
    // Two user entries remain in each table: the one the document began with and the one added at
    // the top of this test. For text styles, too, the index of the first program entry is the
    // number of user entries.
    EXPECT_EQ(UserLayers(), 2);
    EXPECT_EQ(doc->GetFirstApplicationTextStyleIndex(), 2);
    EXPECT_EQ(dimensionStyles(), 2);
}

TEST_F(TableManagersTest, ANewLayerCopiesTheCurrentLookAndGoesBeforeTheProgramsLayers) {
    // Blue is 0xFF0000 in the Windows order, with line type 2 and thickness 4.
    const int blue = doc->FindOrAddAttribute(Attribute(0xFF0000, 2, 1.0, 4));
    AddUserLayer(L"Hidden", blue);
    Layer* hidden = doc->FindLayer(L"Hidden");
    hidden->visible = false;
    hidden->locked = true;
    // The layer to copy is hidden and locked, both unlike a plain new layer, so the copied flags
    // cannot be mistaken for defaults.
    doc->currentLayer = doc->FindLayerIndex(L"Hidden");
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   // Button 1032 is New. The added layer becomes the current row at once and takes
                   // a number equal to the user layers there before it: two layers, so New_Layer2,
                   // with the blank turned into an underscore.
                   Click(dialog, 1032);
                   EXPECT_EQ(CurrentRowName(ListOf(dialog, 1045)), "New_Layer2");
                   Click(dialog, 1);
               });
    // GUI text 218 of the test folder is "New Layer", numbered by the count of user layers.
    ASSERT_EQ(UserLayers(), 3);
    // The new layer takes index 2, right behind the two user layers, and the first program layer
    // moves from 2 to 3. If it went to the end of the table instead, the list would not show it,
    // since the user layers end at the first program layer.
    const Layer* added = doc->GetLayer(2);
    EXPECT_EQ(added->name, L"New_Layer2");
    EXPECT_EQ(doc->currentLayer, 2);
    EXPECT_EQ(added->attributeIndex, blue);
    EXPECT_FALSE(added->visible);
    EXPECT_TRUE(added->locked);
    EXPECT_FALSE(added->application);
    EXPECT_TRUE(doc->GetLayer(3)->application);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(TableManagersTest, NamesTypedInPlaceTurnBlanksIntoUnderscoresAndMayNotRepeatAName) {
    AddUserLayer(L"x_y");
    AddUserLayer(L"old");
    DrawObj* point = AddPoint(0, 0);
    // An object refers to its layer by name, so renaming the layer has to carry its objects along.
    // This point shows whether that was done.
    point->SetLayerName(L"old");
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   QTreeWidget* list = ListOf(dialog, 1045);
                   RenameInPlace(list, RowOf(list, "old"), "a b");
                   // The row moves from 1 to 0 because the sorting disregards case: by plain
                   // character codes the capital N of New_Layer0 would come before a.
                   EXPECT_EQ(RowOf(list, "a_b"), 0);
                   EXPECT_EQ(CurrentRowName(list), "a_b");
                   EXPECT_EQ(Control<QLabel>(dialog, 1048)->text(), "a_b");
                   // The name of another layer, once its blank is replaced: refused, the old name shown
                   // again.
                   RenameInPlace(list, RowOf(list, "a_b"), "x y");
                   // The comparison is made on the name after replacement: "x y" becomes "x_y",
                   // which is taken, although the typed text itself matches no layer.
                   EXPECT_EQ(Names(list), (std::vector<QString>{"a_b", "New_Layer0", "x_y"}));
                   RenameInPlace(list, RowOf(list, "a_b"), "");
                   EXPECT_EQ(RowOf(list, "a_b"), 0);
                   Click(dialog, 1);
               });
    // The in-place rename reached the document, not just the list: the old name is gone and the
    // point now names the new one.
    EXPECT_TRUE(doc->HasLayer(L"a_b"));
    EXPECT_FALSE(doc->HasLayer(L"old"));
    EXPECT_EQ(point->GetLayerName(), L"a_b");
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(TableManagersTest, TheCurrentRowIsTheLayerOfExactlyThatName) {
    // Sorted "LAYER" before "Layer"; a match regardless of case, or by the beginning, would pick the first.
    AddUserLayer(L"LAYER");
    AddUserLayer(L"Layer");
    AddUserLayer(L"Layer2");
    doc->currentLayer = doc->FindLayerIndex(L"Layer");
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   QTreeWidget* list = ListOf(dialog, 1045);
                   EXPECT_EQ(Names(list), (std::vector<QString>{"LAYER", "Layer", "Layer2", "New_Layer0"}));
                   EXPECT_EQ(CurrentRowName(list), "Layer");
               });
    // Filling the list and picking its current row must not write a different index back to the
    // document.
    EXPECT_EQ(doc->currentLayer, doc->FindLayerIndex(L"Layer"));
}

TEST_F(TableManagersTest, DeletingTheLastUserLayerMakesTheOneBeforeCurrentItsObjectsGoToLayerZero) {
    AddUserLayer(L"b");
    AddUserLayer(L"c");
    DrawObj* point = AddPoint(0, 0);
    point->SetLayerName(L"c");
    // The table is New_Layer0, b, c, so index 2 is c, the last user layer.
    doc->currentLayer = 2;
    LayerDlg dialog(doc.get());
    // The window is made without a modal loop, so the test can call the handlers in turn and read
    // the document between calls.
    dialog.CreateModeless();
    dialog.OnDelete();
    EXPECT_EQ(UserLayers(), 2);
    // Index 2 is gone from a table that now has two user layers, so the current index steps back
    // to 1, which is b.
    EXPECT_EQ(doc->currentLayer, 1);
    EXPECT_EQ(point->GetLayerName(), doc->GetLayer(0)->name);
    // A layer in the middle: the next one becomes current at the same index.
    AddUserLayer(L"d");
    // The table is now New_Layer0, b, d. The layer and the index are changed behind the open
    // dialog, so OnDelete has to go by the document's current index. It removes b at 1, d moves
    // down to 1, and the index stays.
    doc->currentLayer = 1;
    dialog.OnDelete();
    EXPECT_EQ(doc->GetLayer(doc->currentLayer)->name, L"d");
}

TEST_F(TableManagersTest, LayerCellsToggleFlagsAndRestyleWithoutByLayerChoices) {
    // The layer starts with colour 0, line type -1, meaning by layer, and thickness 2; the
    // choosers below must open on these values.
    AddUserLayer(L"A", doc->FindOrAddAttribute(Attribute(0, -1, 1.0, 2)));
    doc->currentLayer = 0;
    Layer* layer = doc->FindLayer(L"A");
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   QTreeWidget* list = ListOf(dialog, 1045);
                   const int row = RowOf(list, "A");
                   // Layer A is not current when the manager opens: a click acts on the layer of
                   // the clicked row. Column 1 switches visible off, and column 2 sets locked,
                   // shown as "-" since that column says unlocked.
                   ClickCell(list, row, 1);
                   EXPECT_FALSE(layer->visible);
                   ClickCell(list, RowOf(list, "A"), 2);
                   EXPECT_TRUE(layer->locked);
                   EXPECT_EQ(RowTexts(list, RowOf(list, "A"))[2], "-");

                   // The chooser is modal over the manager, which is itself modal, hence a second
                   // WhileModal inside the first.
                   WhileModal([&] { ClickCell(list, RowOf(list, "A"), 3); },
                              [](QWidget* chooser) {
                                  auto* colours = qobject_cast<QColorDialog*>(chooser);
                                  ASSERT_NE(colours, nullptr);
                                  colours->setCurrentColor(QColor(255, 255, 0));
                                  Click(chooser, 1);
                              });
                   // Yellow, Windows RGB 0x00FFFF, named by GUI text 239.
                   EXPECT_EQ(doc->GetAttribute(layer->attributeIndex)->Color, 0x00FFFF);
                   EXPECT_EQ(RowTexts(list, RowOf(list, "A"))[3], "T239");

                   WhileModal([&] { ClickCell(list, RowOf(list, "A"), 4); },
                              [](QWidget* chooser) {
                                  EXPECT_EQ(TemplateNumber(chooser), 152);
                                  auto* slider = Control<QSlider>(chooser, 1018);
                                  // Thickness runs from 0 to 5 and the slider stops there: a layer
                                  // cannot take its thickness from a layer, so there is no extra
                                  // position for it.
                                  EXPECT_EQ(slider->maximum(), 5);
                                  EXPECT_EQ(slider->value(), 2);
                                  slider->setValue(5);
                                  Click(chooser, 1);
                              });
                   EXPECT_EQ(doc->GetAttribute(layer->attributeIndex)->Thickness, 5);

                   // The line type "by layer" shows as the first line type; the list offers no by-layer
                   // entry.
                   WhileModal([&] { ClickCell(list, RowOf(list, "A"), 5); },
                              [](QWidget* chooser) {
                                  EXPECT_EQ(TemplateNumber(chooser), 142);
                                  auto* types = Control<QListWidget>(chooser, 1030);
                                  EXPECT_EQ(types->count(), 5);
                                  EXPECT_EQ(types->currentRow(), 0);
                                  // A row number is the line type itself: row 2 shows text 69, the
                                  // text of line type 2, and picking row 3 below stores 3.
                                  EXPECT_EQ(types->item(2)->text(), "T69");
                                  types->setCurrentRow(3);
                                  Click(chooser, 1);
                              });
                   Click(dialog, 1);
               });
    const Attribute* look = doc->GetAttribute(layer->attributeIndex);
    // Each chooser replaced one part of the look and kept the others. Thus 0 became 0x00FFFF, -1
    // became 3 and 2 became 5, while the 1.0 came through all three edits.
    EXPECT_EQ(*look, Attribute(0x00FFFF, 3, 1.0, 5));
}

TEST_F(TableManagersTest, ACancelledChooserStillMarksTheDocumentModified) {
    WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
               [&](QWidget* dialog) {
                   // Button 2 is Cancel. The layer keeps attribute 0, yet the document counts as
                   // modified once the chooser has been opened from the cell.
                   WhileModal([&] { ClickCell(ListOf(dialog, 1045), 0, 4); },
                              [](QWidget* chooser) { Click(chooser, 2); });
                   Click(dialog, 1);
               });
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetLayer(0)->attributeIndex, 0);
}

TEST_F(TableManagersTest, LayerManagerOkClearsTheSelection) {
    DrawObj* point = AddPoint(0, 0);
    view->picked = true;
    // WhileModal passes on the result of the command, which is true after OK. The selection is
    // gone afterwards and exactly one redraw was asked for.
    EXPECT_TRUE(WhileModal([&] { return RunLayerCommand(*doc, *view, nullptr); },
                           [&](QWidget* dialog) { Click(dialog, 1); }));
    EXPECT_FALSE(point->selected);
    EXPECT_FALSE(view->picked);
    EXPECT_EQ(redraws, 1);
}

TEST_F(TableManagersTest, DimensionStyleRowsShowEveryValueAndCellsEditThem) {
    WhileModal([&] { return RunDimensionStyleCommand(*doc, nullptr); },
               [&](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 272);
                   QTreeWidget* list = ListOf(dialog, 1432);
                   EXPECT_EQ(list->columnCount(), 11);
                   EXPECT_EQ(list->headerItem()->text(10), "T206");
                   EXPECT_EQ(list->columnWidth(2), 90);
                   // The default style: lengths in millimetres, tick kind 1 named by GUI text 172.
                   EXPECT_EQ(RowTexts(list, 0),
                             (std::vector<QString>{"Dim_Style0", "1.000", "2", "1.000", "T172", "2.0", "1.5",
                                                   "1.5", "1.5", "5.0", "-"}));
                   // There are seven tick kinds, 0 to 6, and a click moves to the next, going from
                   // 6 back to 0. Seven clicks starting at 1 run through 2, 3, 4, 5, 6 and 0 and
                   // end at 1 again.
                   for (int click = 0; click < 7; ++click)
                       ClickCell(list, 0, 4);
                   EXPECT_EQ(doc->GetDimensionStyle(0)->TickType, 1);
                   ClickCell(list, 0, 10);
                   EXPECT_EQ(RowTexts(list, 0)[10], "\u2713");

                   QString label;
                   // Zero is inside the range of the entry dialog, so OK closes it without a
                   // message, but a tick size must be above 0. The style therefore keeps its 0.002
                   // m, shown as 2.0 in the list.
                   AnswerEntry(list, 0, 5, "0", &label);
                   EXPECT_EQ(label, "T159 [mm]:");
                   EXPECT_DOUBLE_EQ(doc->GetDimensionStyle(0)->TickSize, 0.002);
                   // Column 6 is the text position, which may lie below the line: -2 mm is stored
                   // as -0.002 m.
                   AnswerEntry(list, 0, 6, "-2");
                   EXPECT_NEAR(doc->GetDimensionStyle(0)->TxtVertPos, -0.002, 1e-9);
                   AnswerEntry(list, 0, 2, "3.7");
                   // The number of decimals is a whole number; 3.7 is cut to 3, not rounded to 4.
                   EXPECT_EQ(doc->GetDimensionStyle(0)->AutoTextDec, 3);
                   // Out of its range the entry dialog refuses the value and stays open; Cancel then keeps
                   // it.
                   WhileModal([&] { ClickCell(list, 0, 2); },
                              [](QWidget* entry) {
                                  Type(entry, 1114, "10");
                                  Click(entry, 1);
                                  EXPECT_TRUE(entry->isVisible());
                                  Click(entry, 2);
                              });
                   EXPECT_EQ(doc->GetDimensionStyle(0)->AutoTextDec, 3);
                   Click(dialog, 1);
               });
    // There is one message in all, for the 10 typed as a number of decimals. The 0 typed as a tick
    // size was dropped without one.
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Please enter a number between 0 and 9."});
}

TEST_F(TableManagersTest, NewDimensionStylesCopyTheCurrentOneDeletingTheLastOfThreeMakesTheSecondCurrent) {
    DimensionStyle* first = doc->GetDimensionStyle(0);
    // These values differ from the default scale of 1 and tick kind 1, so a copy can be told from
    // a freshly made style.
    first->Scale = 2.5;
    first->TickType = 4;
    first->AutoUnit = true;
    DimStyleDlg dialog(doc.get());
    dialog.CreateModeless();
    dialog.OnNew();
    // The first new style is current by now, so this one is a copy of a copy: the values have to
    // survive both steps.
    dialog.OnNew();
    ASSERT_EQ(doc->GetDimensionStyleCount(), 3);
    EXPECT_EQ(doc->currentDimensionStyle, 2);
    const DimensionStyle* copy = doc->GetDimensionStyle(2);
    EXPECT_NE(copy->Name, first->Name);
    EXPECT_EQ(copy->Scale, 2.5);
    EXPECT_EQ(copy->TickType, 4);
    EXPECT_TRUE(copy->AutoUnit);
    EXPECT_EQ(CurrentRowName(ListOf(&dialog, 1432)), QString::fromStdWString(copy->Name));
    dialog.OnDelete();
    EXPECT_EQ(doc->GetDimensionStyleCount(), 2);
    // The deleted style was the last, index 2 of three, so the current index falls back to 1.
    EXPECT_EQ(doc->currentDimensionStyle, 1);
    // The first style stays.
    doc->currentDimensionStyle = 0;
    // The index was set behind the dialog. FillList brings the list and the Delete button in line
    // with it; until then the button shows the state for index 1, a style that may be deleted.
    dialog.FillList();
    EXPECT_FALSE(Control<QPushButton>(&dialog, 1033)->isEnabled());
    dialog.OnDelete();
    EXPECT_EQ(doc->GetDimensionStyleCount(), 2);
}

TEST_F(TableManagersTest, DimensionStyleEntryRules) {
    // The column is that of the manager's table and the value is given as typed, with lengths in
    // millimetres. The flag says whether StoreDimStyleEntry takes the value: a scale of 0.5 is
    // stored, a scale of 0 is refused.
    struct Case {
        int column;
        float value;
        bool stored;
    };
    // Scales and lengths must be above 0; the text position may be negative; decimals are truncated.
    for (const Case& c : {Case{1, 0, false}, Case{1, 0.5f, true}, Case{3, -1, false}, Case{5, 0, false},
                          Case{5, 2.5f, true}, Case{6, -3, true}, Case{9, 0, false}, Case{2, 0, true}}) {
        SCOPED_TRACE(c.column);
        // Each case gets a style of its own, so a value stored by one cannot influence the next.
        DimensionStyle style;
        EXPECT_EQ(StoreDimStyleEntry(style, c.column, c.value), c.stored);
    }
    DimensionStyle style;
    StoreDimStyleEntry(style, 8, 2.5f);
    EXPECT_DOUBLE_EQ(style.ExtLineExt, 0.0025);
    // Reading is the reverse of storing: the default 0.005 m in column 9 comes back as 5 mm.
    EXPECT_FLOAT_EQ(DimStyleEntryValue(style, 9), 5.0f);
    // Column 0 is the name, which is typed in place, and 11 lies past the last of the 11 columns,
    // so neither has a number entry. The lower limit of -100 for column 6 is what lets a negative
    // text position through the dialog.
    EXPECT_FALSE(DimStyleEntryOf(0));
    EXPECT_FALSE(DimStyleEntryOf(11));
    EXPECT_EQ(DimStyleEntryOf(6)->minimum, -100);
}

TEST_F(TableManagersTest, TextStyleSizesAreTypedInMillimetresAndStoredInMetres) {
    TextStyle* style = doc->GetTextStyle(0);
    WhileModal([&] { return RunTextStyleCommand(*doc, nullptr); },
               [&](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 162);
                   QTreeWidget* list = ListOf(dialog, 1107);
                   EXPECT_EQ(list->headerItem()->text(1), "T22 [mm]");
                   EXPECT_EQ(RowTexts(list, 0)[1], "2.50");
                   QString label;
                   // 100 mm and 1 mm both lie inside the window of accepted sizes, and they are
                   // stored as 0.1 m and 0.001 m. The list then shows them in millimetres with two
                   // decimals.
                   AnswerEntry(list, 0, 1, "100", &label);
                   EXPECT_EQ(label, "T151");
                   EXPECT_DOUBLE_EQ(style->height, 0.1);
                   AnswerEntry(list, 0, 2, "1");
                   EXPECT_DOUBLE_EQ(style->width, 0.001);
                   AnswerEntry(list, 0, 4, "651.9");
                   // The weight is cut to a whole number, so 651.9 gives 651.
                   EXPECT_EQ(style->weight, 651);
                   // Columns 5, 6 and 7 switch italic, underline and modelSpace. The first two
                   // were off and turn on; the third was on and turns off, so the test sees a
                   // switch go both ways.
                   ClickCell(list, 0, 5);
                   ClickCell(list, 0, 6);
                   ClickCell(list, 0, 7);
                   EXPECT_EQ(RowTexts(list, 0),
                             (std::vector<QString>{"Text_Style0", "100.00", "1.00", "T32", "651", "\u2713",
                                                   "\u2713", "-", "Microsoft Sans Serif"}));
                   Click(dialog, 1);
               });
    EXPECT_TRUE(style->italic);
    EXPECT_TRUE(style->underline);
    EXPECT_FALSE(style->modelSpace);
}

TEST_F(TableManagersTest, TextStyleColourByLayerAndNewStylesWithTheDefaultFont) {
    TextStyle* style = doc->GetTextStyle(0);
    // All of these are set by hand to tell apart what a new style copies and what it starts
    // afresh: sizes, weight and italic are copied, while colour and font are not.
    style->colour = 0x0000FF;
    style->height = 0.005;
    style->width = 0.003;
    style->weight = 700;
    style->italic = true;
    style->logFont.faceName = L"Liberation Serif";
    TxtStyleDlg dialog(doc.get());
    dialog.CreateModeless();
    QTreeWidget* list = ListOf(&dialog, 1107);
    EXPECT_EQ(RowTexts(list, 0)[3], "T238");
    // Button 1063 sets the colour to by layer, stored as -1 and shown by GUI text 32, and the row
    // is refreshed at once.
    Click(&dialog, 1063);
    EXPECT_EQ(style->colour, -1);
    EXPECT_EQ(RowTexts(list, 0)[3], "T32");

    // The colour is set back to red before New. Otherwise the -1 expected in the new style could
    // just as well have been copied.
    style->colour = 0x0000FF;
    dialog.OnNew();
    ASSERT_EQ(doc->GetFirstApplicationTextStyleIndex(), 2);
    const TextStyle* added = doc->GetTextStyle(1);
    EXPECT_EQ(doc->currentTextStyle, 1);
    EXPECT_EQ(added->height, 0.005);
    EXPECT_EQ(added->width, 0.003);
    EXPECT_EQ(added->weight, 700);
    EXPECT_TRUE(added->italic);
    EXPECT_EQ(added->colour, -1);
    EXPECT_EQ(added->logFont.faceName, TextStyle().logFont.faceName);
    EXPECT_FALSE(added->application);
}

TEST_F(TableManagersTest, TextStyleRenameToANameThatExistsOnceBlanksAreReplacedIsIgnored) {
    TextStyle other;
    other.name = L"my_style";
    doc->AddTextStyle(other);
    WhileModal([&] { return RunTextStyleCommand(*doc, nullptr); },
               [&](QWidget* dialog) {
                   QTreeWidget* list = ListOf(dialog, 1107);
                   // The blank becomes an underscore first, and "my_style" is already taken, so
                   // the style keeps its name and the list its order.
                   RenameInPlace(list, RowOf(list, "Text_Style0"), "my style");
                   EXPECT_EQ(Names(list), (std::vector<QString>{"my_style", "Text_Style0"}));
                   RenameInPlace(list, RowOf(list, "Text_Style0"), "plain text");
                   Click(dialog, 1);
               });
    // A rename changes the name and leaves the style's place in the table alone: it stays at index
    // 0 and current, wherever the sorted list shows it.
    EXPECT_EQ(doc->GetTextStyle(0)->name, L"plain_text");
    EXPECT_EQ(doc->currentTextStyle, 0);
}

TEST_F(TableManagersTest, AFontChosenAtTwiceTheSizeDoublesHeightAndWidth) {
    TextStyle* style = doc->GetTextStyle(0);
    // Windows gives a character height as a negative number. The chosen font's size is measured
    // against this one, so it needs a known value.
    style->logFont.height = -20;
    // Both sizes are read before the chooser opens, since accepting a font scales them in the
    // style itself.
    const double height = style->height, width = style->width;
    TxtStyleDlg dialog(doc.get());
    dialog.CreateModeless();
    WhileModal([&] { ClickCell(ListOf(&dialog, 1107), 0, 8); },
               [](QWidget* chooser) {
                   auto* fonts = qobject_cast<QFontDialog*>(chooser);
                   ASSERT_NE(fonts, nullptr);
                   QFont font = fonts->currentFont();
                   font.setFamily("Liberation Mono");
                   // Twice the point size makes the ratio 2: the logical height goes from -20 to
                   // -40 with its sign kept, and the style's height and width double with it. Bold
                   // arrives as weight 700.
                   font.setPointSizeF(font.pointSizeF() * 2);
                   font.setBold(true);
                   fonts->setCurrentFont(font);
                   fonts->accept();
               });
    EXPECT_DOUBLE_EQ(style->height, 2 * height);
    EXPECT_DOUBLE_EQ(style->width, 2 * width);
    EXPECT_EQ(style->logFont.height, -40);
    EXPECT_EQ(style->logFont.faceName, L"Liberation Mono");
    EXPECT_EQ(style->weight, 700);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(TableManagersTest, TextScaleGoesToTheDocumentOnOkAndIsRefusedOutOfRange) {
    // The scale is a static setting, not a member of the style, and the edit field is filled from
    // it when the dialog opens, so it is set before the command runs.
    DraftingSettings::TxtStyleScale = 2.0f;
    EXPECT_TRUE(WhileModal([&] { return RunTextStyleCommand(*doc, nullptr); },
                           [&](QWidget* dialog) {
                               EXPECT_EQ(Control<QLineEdit>(dialog, 1011)->text(), "2");
                               Type(dialog, 1011, "0.0001");
                               Click(dialog, 1);
                               // 0.0001 is below the limit of 0.001, so OK leaves the dialog open
                               // and a second value can be typed. The 0.5 is accepted, which is
                               // why one message is recorded at the end.
                               EXPECT_TRUE(dialog->isVisible());
                               Type(dialog, 1011, "0.5");
                               Click(dialog, 1);
                           }));
    EXPECT_FLOAT_EQ(DraftingSettings::TxtStyleScale, 0.5f);
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Please enter a number between 0.001 and 1000."});
}

TEST_F(TableManagersTest, ColourChooserSpeaksTheGuiLanguageAndGivesWindowsColours) {
    ColorDlg dialog(nullptr, doc.get());
    dialog.colour = 0x102030;
    const int result = WhileModal([&] { return dialog.DoModal(); },
                                  [](QWidget* chooser) {
                                      EXPECT_EQ(chooser->windowTitle(), "T222");
                                      EXPECT_EQ(Control<QPushButton>(chooser, 1)->text(), "T215");
                                      EXPECT_EQ(Control<QPushButton>(chooser, 2)->text(), "T216");
                                      const std::vector<std::pair<int, QString>> labels = {
                                          {723, "T224"}, {724, "T225"}, {725, "T226"},
                                          {726, "T227"}, {727, "T228"}, {728, "T229"}};
                                      // The six labels are checked by control number, and a
                                      // failure prints the number so that the wrong label can be
                                      // found.
                                      for (const auto& [id, text] : labels)
                                          EXPECT_EQ(Control<QLabel>(chooser, id)->text(), text) << id;
                                      EXPECT_EQ(Control<QPushButton>(chooser, 712)->text(), "T230");
                                      auto* colours = qobject_cast<QColorDialog*>(chooser);
                                      // Windows RGB 0x102030 is red 0x30, green 0x20, blue 0x10.
                                      EXPECT_EQ(colours->currentColor(), QColor(0x30, 0x20, 0x10));
                                      colours->setCurrentColor(QColor(1, 2, 3));
                                      Click(chooser, 1);
                                  });
    EXPECT_EQ(result, 1);
    // The way back reverses the order again: red 1 goes to the lowest byte, green 2 to the middle
    // and blue 3 to the highest, giving 0x030201.
    EXPECT_EQ(dialog.GetColor(), 0x030201);
}

TEST_F(TableManagersTest, AttributeCommandsOfferByLayerForLineTypeAndThicknessNotForColour) {
    // Colour, line type and thickness all start as -1, by layer. The 2.0 has no chooser in this
    // test and must come through all four commands.
    doc->currentAttribute = doc->FindOrAddAttribute(Attribute(-1, -1, 2.0, -1));
    WhileModal([&] { return RunLineTypeCommand(*doc, nullptr); },
               [](QWidget* chooser) {
                   auto* types = Control<QListWidget>(chooser, 1030);
                   // Unlike the layer manager's chooser with its five entries, this one adds by
                   // layer as a sixth, in row 5, and opens on it because the line type is -1. Row
                   // 4 then stores line type 4.
                   EXPECT_EQ(types->count(), 6);
                   EXPECT_EQ(types->item(5)->text(), "T32");
                   EXPECT_EQ(types->currentRow(), 5);
                   types->setCurrentRow(4);
                   Click(chooser, 1);
               });
    EXPECT_EQ(*doc->GetAttribute(doc->currentAttribute), Attribute(-1, 4, 2.0, -1));

    WhileModal([&] { return RunLineThicknessCommand(*doc, nullptr); },
               [](QWidget* chooser) {
                   EXPECT_EQ(TemplateNumber(chooser), 136);
                   auto* slider = Control<QSlider>(chooser, 1018);
                   // The slider has one position past the thicknesses 0 to 5: position 6 stands
                   // for by layer, so -1 is shown as 6.
                   EXPECT_EQ(slider->maximum(), 6);
                   EXPECT_EQ(slider->value(), 6);
                   slider->setValue(2);
                   Click(chooser, 1);
               });
    EXPECT_EQ(doc->GetAttribute(doc->currentAttribute)->Thickness, 2);
    WhileModal([&] { return RunLineThicknessCommand(*doc, nullptr); },
               [](QWidget* chooser) {
                   Control<QSlider>(chooser, 1018)->setValue(6);
                   Click(chooser, 1);
               });
    // The way back: position 6 is stored as -1, not as a thickness of 6.
    EXPECT_EQ(doc->GetAttribute(doc->currentAttribute)->Thickness, -1);

    WhileModal([&] { return RunColorCommand(*doc, nullptr); },
               [](QWidget* chooser) {
                   auto* colours = qobject_cast<QColorDialog*>(chooser);
                   // By layer shows as black.
                   EXPECT_EQ(colours->currentColor(), QColor(0, 0, 0));
                   colours->setCurrentColor(QColor(255, 0, 0));
                   Click(chooser, 1);
               });
    // A colour is stored once one is chosen, and there was no by-layer choice to return to. The
    // line type 4 and the by-layer thickness set before are kept.
    EXPECT_EQ(*doc->GetAttribute(doc->currentAttribute), Attribute(0x0000FF, 4, 2.0, -1));
}

TEST_F(TableManagersTest, CellRules) {
    EXPECT_EQ(FlagMark(true), L"\u2713");
    EXPECT_EQ(FlagMark(false), L"-");
    // Thicknesses 0 and 1 share the text 0.18, and -1 falls back to it, so a cell has a text for
    // by layer too.
    const std::vector<std::pair<int, std::wstring>> widths = {
        {0, L"0.18"}, {1, L"0.18"}, {2, L"0.25"}, {3, L"0.35"}, {4, L"0.50"}, {5, L"0.70"}, {-1, L"0.18"}};
    for (const auto& [thickness, text] : widths)
        EXPECT_EQ(ThicknessText(thickness), text) << thickness;
    // The text numbers do not run on: line type 2 has 69, between 34 and 35, so they cannot be had
    // by adding an offset. By layer, -1, shows the text of line type 0.
    const std::vector<std::pair<int, int>> lineTypes = {{0, 33}, {1, 34}, {2, 69},
                                                        {3, 35}, {4, 36}, {-1, 33}};
    for (const auto& [lineType, text] : lineTypes)
        EXPECT_EQ(LineTypeTextNumber(lineType), text) << lineType;
    // Kind 7 is one past the last and gets the text of kind 0.
    const std::vector<std::pair<int, int>> ticks = {{0, 171}, {1, 172}, {2, 146}, {3, 173},
                                                    {4, 249}, {5, 250}, {6, 251}, {7, 171}};
    for (const auto& [tick, text] : ticks)
        EXPECT_EQ(TickTypeTextNumber(tick), text) << tick;
    // The window of stored text sizes: 0.0009 m and 0.101 m themselves are outside.
    EXPECT_FALSE(TextSizeMetres(0.9f));
    // 1 mm and 100 mm give sizes just inside the window, while 0.9 mm and 101 mm give none at all
    // rather than a clamped size.
    EXPECT_DOUBLE_EQ(*TextSizeMetres(1), 0.001);
    EXPECT_DOUBLE_EQ(*TextSizeMetres(100), 0.1);
    EXPECT_FALSE(TextSizeMetres(101));
    // The arguments are the deleted index and the count before the deletion. Of three entries,
    // deleting 2 leaves nothing at that index, so 1 becomes current; deleting 1 brings the next
    // entry down to 1, so the index stays.
    EXPECT_EQ(CurrentAfterDelete(2, 3), 1);
    EXPECT_EQ(CurrentAfterDelete(1, 3), 1);
}

} // namespace
