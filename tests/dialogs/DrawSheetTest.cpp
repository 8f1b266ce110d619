// The drawing sheet on its real forms, opened as the draw commands open it: its pages and captions by draw
// kind, and each entry page's Apply typed into as a user types, with the expected objects worked out by
// hand from the typed values and the user coordinate system.
#include "tests/dialogs/DraftingDialogTest.h"

#include "dialogs/drafting/CadPropertySheet.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawDragLine.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "platform/sys/Process.h"
#include "platform/sys/Profile.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTableWidget>

#include <numbers>

namespace {

constexpr double Tolerance = 1e-5; // the pages hold single-precision values

#define EXPECT_POINT(p, ex, ey)                                                                              \
    do {                                                                                                     \
        EXPECT_NEAR((p).x, (ex), Tolerance);                                                                 \
        EXPECT_NEAR((p).y, (ey), Tolerance);                                                                 \
    } while (false)

class DrawSheetTest : public DraftingDialogTest {
protected:
    void SetUp() override {
        DraftingDialogTest::SetUp();
        sheet = std::make_unique<CadPropertySheet>();
        sheet->SetView(view.get(), {&firstClick, &rubberBand, &dragLine});
    }
    void TearDown() override {
        sheet.reset();
        DraftingDialogTest::TearDown();
    }

    // Opens the sheet as the draw command of the kind does; the entry page.
    QWidget* Open(int kind) {
        EXPECT_TRUE(sheet->OpenForCommand(kind));
        return sheet->GetEntryPage();
    }
    template <class T> T* Last() {
        const int n = doc->GetObjectCount();
        return n > 0 ? dynamic_cast<T*>(doc->GetObject(n - 1)) : nullptr;
    }
    QString Shown(QWidget* page, int id) { return Control<QLineEdit>(page, id)->text(); }

    bool firstClick = true;
    bool rubberBand = true;
    DrawDragLine dragLine;
    std::unique_ptr<CadPropertySheet> sheet;
};

// The kinds' pages in tab order, the page shown and the caption (GUI text of the kind).
TEST_F(DrawSheetTest, EachDrawKindHasItsPagesAndCaption) {
    struct Case {
        int command;
        std::vector<QString> pages;
        QString shown;
        QString caption;
    };
    const Case cases[] = {
        {130, {"Properties", "Line"}, "Line", "T49"},
        {32899, {"Properties", "Line"}, "Line", "T124"},
        {32772, {"Properties", "Point"}, "Point", "T50"},
        {32828, {"Properties", "Text"}, "Text", "T51"},
        {268, {"Properties", "Circle"}, "Circle", "T146"},
        {32905, {"Properties", "Arc"}, "Arc", "T147"},
        {32906, {"Properties", "Linear Dimension", "Style"}, "Linear Dimension", "T149"},
        {32908, {"Properties", "Rectangle"}, "Rectangle", "T174"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Open(DrawKindOfCommand(c.command));
        std::vector<QString> titles;
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            titles.push_back(sheet->GetPage(i)->windowTitle());
        EXPECT_EQ(titles, c.pages);
        EXPECT_EQ(sheet->GetActivePage()->windowTitle(), c.shown);
        EXPECT_EQ(sheet->windowTitle(), c.caption);
        sheet->OnClose();
    }
    // The text kind's first page is the text's own layer and style page, titled "Properties" as well.
    Open(DrawTextKind);
    EXPECT_EQ(sheet->GetPage(0), &sheet->textPropDlg);
    EXPECT_EQ(DrawKindOfCommand(32774), -1);
}

// Absolute (0,0)-(3,4); relative (1,1) + (2,0) ends at (3,1); polar from (0,0) length 2 at 90 degrees ends
// at (0,2) (cos 90° is zero up to rounding). Under a UCS at (1,1) turned 90°, user (3,4) is world
// (1 - 4, 1 + 3). The start fields take the user end point each time.
TEST_F(DrawSheetTest, LinePageEndsTheLineByEntryMode) {
    struct Case {
        const char* name;
        int modeButton;
        QString sx, sy, ex, ey, length, angle;
        double ucsX, ucsY, ucsAngle;
        Pt start, end;
        QString shownX, shownY;
    };
    const Case cases[] = {
        {"absolute", 1362, "0", "0", "3", "4", "0", "0", 0, 0, 0, Pt(0, 0, 0), Pt(3, 4, 0), "3", "4"},
        {"relative", 1363, "1", "1", "2", "0", "0", "0", 0, 0, 0, Pt(1, 1, 0), Pt(3, 1, 0), "3", "1"},
        {"polar", 1364, "0", "0", "9", "9", "2", "90", 0, 0, 0, Pt(0, 0, 0), Pt(0, 2, 0), "0", "2"},
        {"turned UCS", 1362, "0", "0", "3", "4", "0", "0", 1, 1, std::numbers::pi / 2, Pt(1, 1, 0),
         Pt(-3, 4, 0), "3", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->origin = Pt(c.ucsX, c.ucsY, 0);
        view->angle = c.ucsAngle;
        QWidget* page = Open(DrawLineKind);
        Click(page, c.modeButton);
        Type(page, 1000, c.sx);
        Type(page, 1001, c.sy);
        if (c.modeButton == 1364) {
            EXPECT_FALSE(FindControl(page, 1002)->isEnabled());
            Type(page, 1004, c.length);
            Type(page, 1005, c.angle);
        } else {
            EXPECT_FALSE(FindControl(page, 1004)->isEnabled());
            Type(page, 1002, c.ex);
            Type(page, 1003, c.ey);
        }
        const int before = doc->GetObjectCount();
        Click(page, 1157);
        ASSERT_EQ(doc->GetObjectCount(), before + 1);
        const DrawLine* line = Last<DrawLine>();
        ASSERT_NE(line, nullptr);
        EXPECT_POINT(line->startPoint, c.start.x, c.start.y);
        EXPECT_POINT(line->endPoint, c.end.x, c.end.y);
        EXPECT_EQ(line->GetLayerName(), doc->GetCurrentLayerName());
        EXPECT_EQ(line->attributeIndex, doc->GetCurrentAttributeIndex());
        EXPECT_NEAR(Shown(page, 1000).toDouble(), c.shownX.toDouble(), Tolerance);
        EXPECT_NEAR(Shown(page, 1001).toDouble(), c.shownY.toDouble(), Tolerance);
        EXPECT_TRUE(doc->IsModified());
        sheet->OnClose();
    }
}

// A value the data exchange refuses stops the Apply: the message is shown, nothing is made and the start
// fields keep their values.
TEST_F(DrawSheetTest, ApplyStopsAtARefusedValue) {
    QWidget* line = Open(DrawLineKind);
    Type(line, 1000, "1");
    Type(line, 1002, "abc");
    Click(line, 1157);
    EXPECT_EQ(doc->GetObjectCount(), 0);
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, L"Please enter a number.");
    Type(line, 1002, "5");
    Click(line, 1157);
    ASSERT_EQ(doc->GetObjectCount(), 1);
    EXPECT_POINT(Last<DrawLine>()->startPoint, 1, 0);
    sheet->OnClose();

    QWidget* circle = Open(DrawCircleKind);
    Type(circle, 1176, "0");
    Click(circle, 1166);
    EXPECT_EQ(doc->GetObjectCount(), 1);
    EXPECT_EQ(prompt.Records().size(), 2u);
}

// The first Apply starts a two-vertex polyline and freezes the start fields; later Applies append to that
// polyline, also when another object was added after it; a vertex equal to the first or the last one is
// skipped; once the polyline is deleted the next Apply starts a new one from the start fields.
TEST_F(DrawSheetTest, PolylineAppendsToThePolylineItStarted) {
    QWidget* page = Open(DrawPolyLineKind);
    EXPECT_TRUE(FindControl(page, 1411)->isVisibleTo(page));
    Type(page, 1000, "0");
    Type(page, 1001, "0");
    Type(page, 1002, "2");
    Type(page, 1003, "0");
    Click(page, 1157);
    auto* poly = Last<DrawPolyLine>();
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->GetVertexCount(), 2);
    EXPECT_FALSE(FindControl(page, 1000)->isEnabled());
    EXPECT_FALSE(FindControl(page, 1001)->isEnabled());

    doc->AddObject(std::make_unique<DrawCircle>(doc.get(), Pt(9, 9, 0), 1.0));
    Type(page, 1002, "2");
    Type(page, 1003, "2");
    Click(page, 1157);
    EXPECT_EQ(poly->GetVertexCount(), 3);
    EXPECT_POINT(poly->vertices[2], 2, 2);
    EXPECT_EQ(doc->GetObjectCount(), 2);

    for (const char* repeated : {"0", "2"}) { // the first vertex (0,0), then the last one (2,2)
        Type(page, 1002, repeated);
        Type(page, 1003, repeated);
        Click(page, 1157);
        EXPECT_EQ(poly->GetVertexCount(), 3) << repeated;
    }

    doc->DeleteObjectAt(0);
    Type(page, 1002, "5");
    Type(page, 1003, "5");
    Click(page, 1157);
    ASSERT_EQ(doc->GetObjectCount(), 2);
    auto* fresh = Last<DrawPolyLine>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetVertexCount(), 2);
    EXPECT_POINT(fresh->vertices[0], 2, 2);
    EXPECT_POINT(fresh->vertices[1], 5, 5);
}

// Solid clears and disables Hatched and the pattern list and closes the outline; the polyline is then solid,
// closed and without pattern. Hatched with the third pattern gives pattern 3.
TEST_F(DrawSheetTest, PolylineFillFollowsTheFillRules) {
    QWidget* page = Open(DrawPolyLineKind);
    Click(page, 1154);
    EXPECT_TRUE(Control<QCheckBox>(page, 1154)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(page, 1411)->isChecked());
    EXPECT_TRUE(FindControl(page, 1446)->isEnabled());
    Click(page, 1412);
    EXPECT_FALSE(Control<QCheckBox>(page, 1154)->isChecked());
    EXPECT_FALSE(FindControl(page, 1154)->isEnabled());
    EXPECT_FALSE(FindControl(page, 1446)->isEnabled());
    EXPECT_TRUE(FindControl(page, 1155)->isEnabled());
    EXPECT_TRUE(FindControl(page, 1411)->isEnabled());
    Type(page, 1002, "1");
    Click(page, 1157);
    auto* poly = Last<DrawPolyLine>();
    ASSERT_NE(poly, nullptr);
    EXPECT_TRUE(poly->IsFilled());
    EXPECT_TRUE(poly->IsClosed());
    EXPECT_EQ(poly->GetHatchPattern(), 0);

    Click(page, 1412); // solid off: hiding the outline needs a fill again
    EXPECT_FALSE(FindControl(page, 1155)->isEnabled());
    Click(page, 1154);
    auto* patterns = Control<QListWidget>(page, 1446);
    EXPECT_EQ(patterns->count(), 6);
    EXPECT_EQ(patterns->item(0)->text(), "T195");
    patterns->setCurrentRow(2);
    Type(page, 1002, "2");
    Type(page, 1003, "1");
    Click(page, 1157);
    EXPECT_FALSE(poly->IsFilled());
    EXPECT_EQ(poly->GetHatchPattern(), 3);
}

TEST_F(DrawSheetTest, LineModeHidesThePolylineControls) {
    QWidget* page = Open(DrawLineKind);
    for (int id : {1411, 1412, 1154, 1446, 1155})
        EXPECT_FALSE(FindControl(page, id)->isVisibleTo(page)) << id;
    Click(page, 1157);
    Click(page, 1157);
    EXPECT_EQ(doc->GetObjectCount(), 2); // every Apply of line mode is a line of its own
    EXPECT_TRUE(FindControl(page, 1000)->isEnabled());
}

TEST_F(DrawSheetTest, PointPageMakesThePointOfTheChosenMarker) {
    view->origin = Pt(10, 0, 0);
    QWidget* page = Open(DrawPointKind);
    EXPECT_TRUE(FindControl(page, 1166)->isVisibleTo(page));
    Click(page, 1320);
    Type(page, 1004, "1");
    Type(page, 1005, "2");
    Click(page, 1166);
    auto* point = Last<DrawPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->markerStyle, 3);
    EXPECT_NEAR(point->x, 11, Tolerance);
    EXPECT_NEAR(point->y, 2, Tolerance);
}

// Circle: centre (1,2) and diameter 4 give radius 2. Arc defaults: radius 1 from 0 to 360 degrees, a full
// circle; under a turned UCS only its centre turns.
TEST_F(DrawSheetTest, CircleAndArcPages) {
    QWidget* circle = Open(DrawCircleKind);
    Type(circle, 1004, "1");
    Type(circle, 1005, "2");
    Click(circle, 1289);
    Type(circle, 1176, "4");
    Click(circle, 1166);
    auto* made = Last<DrawCircle>();
    ASSERT_NE(made, nullptr);
    EXPECT_POINT(made->center, 1, 2);
    EXPECT_NEAR(made->radius, 2, Tolerance);
    sheet->OnClose();

    view->angle = std::numbers::pi / 2;
    QWidget* arc = Open(DrawArcKind);
    Type(arc, 1004, "1");
    Click(arc, 1166);
    auto* arcMade = Last<DrawArc>();
    ASSERT_NE(arcMade, nullptr);
    EXPECT_EQ(dynamic_cast<DrawCircle*>(arcMade), nullptr);
    EXPECT_POINT(arcMade->center, 0, 1);
    EXPECT_NEAR(arcMade->radius, 1, Tolerance);
    EXPECT_EQ(arcMade->startAngle, 0);
    EXPECT_EQ(arcMade->endAngle, 360);
}

// Corners (4,3) and (0,0) span 4 by 3 about (2,1.5). Under a UCS at (10,0) turned 90°, that centre is world
// (10 - 1.5, 0 + 2) = (8.5, 2); taking the smaller world coordinates of the corners (7,4) and (10,0) plus
// half the sizes would give (9, 1.5). Length mode: centre (0,0), 2 by 1, turned 90°.
TEST_F(DrawSheetTest, RectanglePageByCornersOrByCentre) {
    struct Case {
        const char* name;
        bool corners;
        double ucsX, ucsAngle;
        Pt centre;
        double width, height, angle;
    };
    const Case cases[] = {
        {"corners", true, 0, 0, Pt(2, 1.5, 0), 4, 3, 0},
        {"corners, turned UCS", true, 10, std::numbers::pi / 2, Pt(8.5, 2, 0), 4, 3, 0},
        {"length and height", false, 0, 0, Pt(0, 0, 0), 2, 1, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->origin = Pt(c.ucsX, 0, 0);
        view->angle = c.ucsAngle;
        QWidget* page = Open(DrawRectangleKind);
        if (c.corners) {
            Click(page, 1434);
            Type(page, 1000, "4");
            Type(page, 1001, "3");
            Type(page, 1002, "0");
            Type(page, 1003, "0");
            Type(page, 1005, "0");
        } else {
            Click(page, 1435);
            Type(page, 1006, "0");
            Type(page, 1007, "0");
            Type(page, 1004, "2");
            Type(page, 1299, "1");
            Type(page, 1005, "90");
        }
        Click(page, 1157);
        auto* rect = Last<DrawRect>();
        ASSERT_NE(rect, nullptr);
        EXPECT_POINT(rect->midPt, c.centre.x, c.centre.y);
        EXPECT_NEAR(rect->width, c.width, Tolerance);
        EXPECT_NEAR(rect->height, c.height, Tolerance);
        EXPECT_NEAR(rect->angle, c.angle, Tolerance);
        sheet->OnClose();
    }
}

TEST_F(DrawSheetTest, RectangleModesEnableTheirFields) {
    QWidget* page = Open(DrawRectangleKind);
    Type(page, 1000, "7");
    Click(page, 1435);
    EXPECT_TRUE(Control<QRadioButton>(page, 1435)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(page, 1434)->isChecked());
    for (int id : {1006, 1007, 1004, 1299, 1005})
        EXPECT_TRUE(FindControl(page, id)->isEnabled()) << id;
    for (int id : {1000, 1001, 1002, 1003})
        EXPECT_FALSE(FindControl(page, id)->isEnabled()) << id;
    Click(page, 1434);
    EXPECT_FALSE(Control<QRadioButton>(page, 1435)->isChecked());
    EXPECT_TRUE(FindControl(page, 1000)->isEnabled());
    EXPECT_FALSE(FindControl(page, 1004)->isEnabled());
    EXPECT_TRUE(FindControl(page, 1005)->isEnabled());
    EXPECT_EQ(Shown(page, 1000), "7"); // switching modes keeps what was typed
}

// Two typed lines are stored as one text with the escape between them, in the current text style; a text
// of blanks makes nothing.
TEST_F(DrawSheetTest, TextPageStoresLineBreaksAsEscapes) {
    QWidget* page = Open(DrawTextKind);
    auto* edit = Control<QPlainTextEdit>(page, 1112);
    edit->setFocus();
    QTest::keyClicks(edit, "Axis A");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "second");
    Type(page, 1007, "4");
    Type(page, 1008, "5");
    Type(page, 1005, "30");
    Click(page, 1166);
    auto* text = Last<DrawTxt>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), L"Axis A\\nsecond");
    EXPECT_POINT(text->insertionPoint, 4, 5);
    EXPECT_EQ(text->angle, 30);
    EXPECT_EQ(text->GetTextStyleName(), doc->GetTextStyle(doc->currentTextStyle)->name);

    edit->setPlainText("   ");
    Click(page, 1166);
    EXPECT_EQ(doc->GetObjectCount(), 1);
    edit->setPlainText(QString(300, QLatin1Char('a')));
    EXPECT_EQ(edit->toPlainText().size(), 245);
}

// 13 characters fill one row; 14 need two, the second holding one; none give no row.
TEST_F(DrawSheetTest, SpecialCharacterGridsHaveTheRowsTheCharactersNeed) {
    struct Case {
        int kind;
        int count;
        int rows;
    };
    const Case cases[] = {{DrawTextKind, 13, 1},
                          {DrawTextKind, 14, 2},
                          {DrawTextKind, 0, 0},
                          {DrawDimensionKind, 5, 1},
                          {DrawDimensionKind, 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.count));
        UseSpecialCharacters(c.count);
        QWidget* page = Open(c.kind);
        auto* grid = Control<QTableWidget>(page, 1495);
        EXPECT_EQ(grid->rowCount(), c.rows);
        if (c.rows == 2) {
            const int columns = grid->columnCount();
            EXPECT_NE(grid->item(1, 0), nullptr);
            EXPECT_EQ(grid->item(1, 1), nullptr);
            EXPECT_EQ(grid->item(1, 0)->text(), QString("c%1").arg(columns));
        }
        sheet->OnClose();
    }
}

// Special characters on shows the grid; a click on a cell puts its character at the caret, a click beyond
// the last character only gives the focus back to the text.
TEST_F(DrawSheetTest, GridCellsInsertTheirCharacterAtTheCaret) {
    UseSpecialCharacters(14);
    QWidget* page = Open(DrawTextKind);
    EXPECT_FALSE(FindControl(page, 1495)->isVisibleTo(page));
    Click(page, 1462);
    EXPECT_TRUE(FindControl(page, 1495)->isVisibleTo(page));
    EXPECT_TRUE(FindControl(page, 1469)->isVisibleTo(page));
    auto* edit = Control<QPlainTextEdit>(page, 1112);
    edit->setPlainText("ab");
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(1);
    edit->setTextCursor(cursor);
    sheet->textProp.OnGridClicked(0, 2);
    sheet->textProp.OnGridClicked(1, 0);
    EXPECT_EQ(edit->toPlainText(), "ac2c13b");
    EXPECT_EQ(sheet->textProp.text, L"ac2c13b");
    sheet->textProp.OnGridClicked(1, 1);
    EXPECT_EQ(edit->toPlainText(), "ac2c13b");
    EXPECT_EQ(sheet->focusWidget(), edit);
}

// The text kind's layer and style page sets the current layer as soon as another is chosen, and the list
// shows a name by its own entry ("L1" is not shown as "L10").
TEST_F(DrawSheetTest, TextLayerChoiceIsTheCurrentLayerAtOnce) {
    AddUserLayer(L"L10");
    AddUserLayer(L"L1");
    doc->currentLayer = doc->FindLayerIndex(L"L1");
    Open(DrawTextKind);
    sheet->SetActivePage(0);
    auto* layers = Control<QListWidget>(&sheet->textPropDlg, 1118);
    ASSERT_NE(layers->currentItem(), nullptr);
    EXPECT_EQ(layers->currentItem()->text(), "L1");
    layers->setCurrentRow(layers->row(layers->findItems("L10", Qt::MatchExactly).front()));
    EXPECT_EQ(doc->GetCurrentLayerName(), L"L10");
    EXPECT_EQ(doc->GetObjectCount(), 0);
}

class RecordingStarter : public ProcessStarter {
public:
    int StartDetached(const std::wstring& program, const std::vector<std::wstring>& arguments) override {
        started.push_back(program);
        lastArguments = arguments;
        return result;
    }
    std::vector<std::wstring> started;
    std::vector<std::wstring> lastArguments;
    int result = 0;
};

// The configured character map starts with an argument list (no shell); a failed start and a missing
// setting are told in a message.
TEST_F(DrawSheetTest, CharacterMapIsTheConfiguredProgram) {
    MemoryProfile profile;
    Profile* previousProfile = InstallProfile(&profile);
    RecordingStarter starter;
    ProcessStarter* previousStarter = InstallProcessStarter(&starter);
    Open(DrawTextKind);
    sheet->textProp.OnCharacterMap();
    profile.WriteProfileString(L"Settings", L"CharacterMapPath", L"/usr/bin/kcharselect");
    starter.result = ENOENT;
    sheet->textProp.OnCharacterMap();
    profile.WriteProfileString(L"Settings", L"CharacterMapPath", L"");
    sheet->textProp.OnCharacterMap();
    InstallProcessStarter(previousStarter);
    InstallProfile(previousProfile);
    EXPECT_EQ(starter.started, (std::vector<std::wstring>{L"gucharmap", L"/usr/bin/kcharselect"}));
    EXPECT_TRUE(starter.lastArguments.empty());
    ASSERT_EQ(prompt.Records().size(), 2u);
    EXPECT_EQ(prompt.Records()[0].text, L"Error " + std::to_wstring(ENOENT) + L", cannot start program");
    EXPECT_EQ(prompt.Records()[1].text, L"No character map program is configured.");
}

// Horizontal dimension of the origins (0,0) and (4,1) through (2,-1); typed right to left the second origin
// orders them the same way.
TEST_F(DrawSheetTest, DimensionPageMakesTheDimension) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        QWidget* page = Open(DrawDimensionKind);
        Type(page, rightToLeft ? 1425 : 1423, "0");
        Type(page, rightToLeft ? 1426 : 1424, "0");
        Type(page, rightToLeft ? 1423 : 1425, "4");
        Type(page, rightToLeft ? 1424 : 1426, "1");
        Type(page, 1431, "2");
        Type(page, 1432, "-1");
        Click(page, 1157);
        auto* dimension = Last<DrawLinearDimension>();
        ASSERT_NE(dimension, nullptr);
        EXPECT_EQ(dimension->GetKind(), 0);
        EXPECT_POINT(dimension->GetFirstPoint(), 0, 0);
        EXPECT_POINT(dimension->GetSecondPoint(), 4, 1);
        EXPECT_NEAR(dimension->GetLineStart().y, -1, Tolerance);
        EXPECT_EQ(dimension->GetDimensionStyleName(), doc->GetDimensionStyle(0)->GetName());
        EXPECT_POINT(dimension->GetTextPosition(), dimension->GetDefaultTextPosition().x,
                     dimension->GetDefaultTextPosition().y);
        sheet->OnClose();
    }
}

TEST_F(DrawSheetTest, DimensionTextControlsFollowTheirChecks) {
    UseSpecialCharacters(3);
    QWidget* page = Open(DrawDimensionKind);
    EXPECT_FALSE(FindControl(page, 1112)->isEnabled());
    EXPECT_FALSE(FindControl(page, 1495)->isVisibleTo(page));
    EXPECT_FALSE(FindControl(page, 1433)->isEnabled());
    Click(page, 1437);
    Click(page, 1436);
    EXPECT_TRUE(FindControl(page, 1112)->isEnabled());
    EXPECT_TRUE(FindControl(page, 1495)->isVisibleTo(page));
    EXPECT_TRUE(FindControl(page, 1434)->isEnabled());
    Type(page, 1112, "ab");
    sheet->linearDimensionPg.OnGridClicked(0, 1);
    EXPECT_EQ(Shown(page, 1112), "abc1");
    Type(page, 1433, "3");
    Type(page, 1434, "7");
    Click(page, 1157);
    auto* dimension = Last<DrawLinearDimension>();
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->GetDisplayText(), L"abc1");
    EXPECT_POINT(dimension->GetTextPosition(), 3, 7);
}

// The common page in the drawing sheet: the first line type and slider position 3 make the current
// attribute one of line type 0 and thickness 3; the last entry (by layer) and position 6 make -1 and -1.
// The colour stays the current attribute's, by layer. The first combination is a new record; the second is
// the new document's attribute 1 (-1, -1, 1.0, -1); the first again finds the record made before.
TEST_F(DrawSheetTest, CommonPageSetsTheCurrentAttributeWhenLeft) {
    struct Case {
        int lineTypeRow;
        int slider;
        int lineType;
        int thickness;
        int added;
    };
    const Case cases[] = {{0, 3, 0, 3, 1}, {5, 6, -1, -1, 0}, {0, 3, 0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineTypeRow);
        const int records = doc->GetAttributeCount();
        Open(DrawLineKind);
        sheet->SetActivePage(0);
        auto* lineTypes = Control<QListWidget>(&sheet->properties, 1030);
        EXPECT_EQ(lineTypes->count(), 6);
        EXPECT_EQ(lineTypes->item(5)->text(), "T32");
        lineTypes->setCurrentRow(c.lineTypeRow);
        Control<QSlider>(&sheet->properties, 1018)->setValue(c.slider);
        sheet->SetActivePage(1);
        const Attribute* current = doc->GetAttribute(doc->GetCurrentAttributeIndex());
        EXPECT_EQ(current->Color, -1);
        EXPECT_EQ(current->LType, c.lineType);
        EXPECT_EQ(current->Thickness, c.thickness);
        EXPECT_EQ(current->LTScale, 1.0);
        EXPECT_EQ(doc->GetAttributeCount(), records + c.added);
        if (c.lineType == -1) {
            EXPECT_EQ(doc->GetCurrentAttributeIndex(), 1);
        }
        sheet->OnClose();
    }
}

// The style page sets the current dimension style at once; a right click (the sheet's entry Apply) first
// leaves the pages, so the dimension takes the page's attribute and style.
TEST_F(DrawSheetTest, RightClickStoresTheCommonAndStylePagesFirst) {
    DimensionStyle wide;
    wide.Name = L"Wide";
    doc->AddDimensionStyle(wide);
    Open(DrawDimensionKind);
    sheet->SetActivePage(2);
    auto* styles = Control<QListWidget>(&sheet->stylePage, 1431);
    ASSERT_EQ(styles->count(), 2);
    styles->setCurrentRow(1);
    EXPECT_EQ(doc->currentDimensionStyle, 1);
    sheet->SetActivePage(0);
    Control<QSlider>(&sheet->properties, 1018)->setValue(4);
    sheet->ApplyEntry();
    auto* dimension = Last<DrawLinearDimension>();
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->GetDimensionStyleName(), L"Wide");
    EXPECT_EQ(doc->GetAttribute(dimension->attributeIndex)->Thickness, 4);
    EXPECT_EQ(sheet->GetActivePage(), &sheet->linearDimensionPg);
}

// A refused value on the page being left stops the right click's Apply too.
TEST_F(DrawSheetTest, RightClickStopsAtARefusedValue) {
    QWidget* page = Open(DrawPointKind);
    Type(page, 1004, "x");
    sheet->ApplyEntry();
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(prompt.Records().size(), 1u);
}

// Opening clears the first-click toggle; a draw command while the sheet is open changes nothing; closing
// stops the rubber band and moves its line out of sight.
TEST_F(DrawSheetTest, OpeningAndClosing) {
    dragLine.SetStartPoint(1, 2);
    dragLine.SetEndPoint(3, 4);
    Open(DrawCircleKind);
    EXPECT_FALSE(firstClick);
    EXPECT_TRUE(sheet->IsOpen());
    EXPECT_FALSE(sheet->OpenForCommand(DrawLineKind));
    EXPECT_EQ(sheet->GetKind(), DrawCircleKind);
    rubberBand = true;
    sheet->close();
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_FALSE(rubberBand);
    EXPECT_POINT(dragLine.startPoint, -1000, -1000);
    EXPECT_POINT(dragLine.endPoint, -1000, -1000);
    EXPECT_TRUE(sheet->OpenForCommand(DrawLineKind));
    EXPECT_EQ(sheet->GetKind(), DrawLineKind);
    // Return in a field neither makes an object nor closes the sheet; Escape closes it like the close box.
    QApplication::setActiveWindow(sheet.get());
    QWidget* page = sheet->GetEntryPage();
    Type(page, 1002, "2");
    QTest::keyClick(FindControl(page, 1002), Qt::Key_Return);
    EXPECT_TRUE(sheet->IsOpen());
    EXPECT_EQ(doc->GetObjectCount(), 0);
    rubberBand = true;
    QTest::keyClick(FindControl(page, 1002), Qt::Key_Escape);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_FALSE(rubberBand);
}

} // namespace
