// The modeless tool windows on their forms over a program document: values typed with QTest, Apply pressed,
// the drawing checked at coordinates worked out by hand. The view's user coordinate system is moved and
// turned where a window must convert its points.
#include "tests/dialogs/ToolTestSupport.h"

#include "dialogs/drafting/ArrayDlg.h"
#include "dialogs/drafting/BreakDlg.h"
#include "dialogs/drafting/ChamferDlg.h"
#include "dialogs/drafting/CopyDlg.h"
#include "dialogs/drafting/EditCommands.h"
#include "dialogs/drafting/FilletDlg.h"
#include "dialogs/drafting/MeasureDlg.h"
#include "dialogs/drafting/MirrorDlg.h"
#include "dialogs/drafting/MoveDlg.h"
#include "dialogs/drafting/OffsetDlg.h"
#include "dialogs/drafting/OriginDlg.h"
#include "dialogs/drafting/RotationDlg.h"
#include "dialogs/drafting/ScaleDlg.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawLine.h"
#include "model/Node.h"
#include "platform/ui/SpinButton.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Tolerance = 1e-5;

void ExpectAt(DrawObj* object, double x, double y) {
    const Pt p = PositionOf(object);
    EXPECT_NEAR(p.x, x, Tolerance);
    EXPECT_NEAR(p.y, y, Tolerance);
}

QString TextOf(QWidget* form, int id) {
    return Control<QLineEdit>(form, id)->text();
}

// Types the values into the edits of the ids, in order.
void TypeAll(QWidget* form, const std::vector<std::pair<int, QString>>& values) {
    for (const auto& [id, text] : values)
        Type(form, id, text);
}

class ToolWindowsTest : public ToolTest {
public:
    // Opens the window as the view's command does and types the values.
    template <class T> std::unique_ptr<T> Open(const std::vector<std::pair<int, QString>>& values = {}) {
        auto dialog = std::make_unique<T>(*view, nullptr);
        dialog->Show();
        TypeAll(dialog->Form(), values);
        return dialog;
    }
};

TEST_F(ToolWindowsTest, MoveAndCopyTakeBothPointsInUserCoordinates) {
    // The UCS at (5, 7) turned by 90 degrees: its x axis points along world y, so (0, 0) to (1, 0) in user
    // coordinates is the world displacement (0, 1).
    view->origin = Pt(5, 7, 0);
    view->angle = std::numbers::pi / 2;
    const std::vector<std::pair<int, QString>> points = {{1000, "0"}, {1001, "0"}, {1002, "1"}, {1003, "0"}};

    DrawObj* moved = AddPoint(2, 3);
    auto move = Open<MoveDlg>(points);
    Click(move->Form(), 1166);
    ExpectAt(moved, 2, 4);
    EXPECT_EQ(doc->GetObjectCount(), 1);

    doc->DeselectAll();
    DrawObj* copied = AddPoint(-1, 0);
    auto copy = Open<CopyDlg>(points);
    Click(copy->Form(), 1166);
    ASSERT_EQ(doc->GetObjectCount(), 3);
    ExpectAt(copied, -1, 0);
    ExpectAt(doc->GetObject(2), -1, 1);
    EXPECT_FALSE(doc->GetObject(2)->selected);
    EXPECT_TRUE(copied->selected);
}

TEST_F(ToolWindowsTest, TransformsFinishTheCommandOnTheModelCopiesOnlyRedraw) {
    struct Case {
        const char* name;
        std::function<void(ToolWindowsTest&)> apply;
        bool clearsMarks;
    };
    const std::vector<Case> cases = {
        {"Move",
         [](ToolWindowsTest& t) {
             Click(t.Open<MoveDlg>({{1002, "1"}})->Form(), 1166);
         },
         true},
        {"Rotate",
         [](ToolWindowsTest& t) {
             Click(t.Open<RotationDlg>({{1006, "30"}})->Form(), 1166);
         },
         true},
        {"Scale",
         [](ToolWindowsTest& t) {
             Click(t.Open<ScaleDlg>({{1011, "2"}})->Form(), 1157);
         },
         true},
        {"Mirror", [](ToolWindowsTest& t) { Click(t.Open<MirrorDlg>()->Form(), 1166); }, true},
        {"Copy",
         [](ToolWindowsTest& t) {
             Click(t.Open<CopyDlg>({{1002, "1"}})->Form(), 1166);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDrawing();
        Node* node = doc->model.AddNode(std::make_unique<Node>(0.0, 0.0));
        doc->model.SetResultsValid(true);
        doc->SetModifiedFlag(false);
        node->movedMark = true;
        AddPoint(1, 1);
        c.apply(*this);
        EXPECT_EQ(!node->movedMark, c.clearsMarks);
        EXPECT_EQ(!doc->model.ResultsValid, c.clearsMarks);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(redraws, 1);
    }
}

TEST_F(ToolWindowsTest, RotateTurnsCounterClockwiseAboutTheBasePointScaleRefusesFactorsUpToZero) {
    DrawObj* point = AddPoint(3, 1);
    auto rotate = Open<RotationDlg>({{1006, "90"}, {1009, "2"}, {1010, "1"}});
    Click(rotate->Form(), 1166);
    // (3, 1) is 1 m right of (2, 1); a quarter turn counter-clockwise puts it 1 m above.
    ExpectAt(point, 2, 2);

    auto scale = Open<ScaleDlg>({{1011, "3"}, {1009, "2"}, {1010, "1"}});
    Click(scale->Form(), 1157);
    ExpectAt(point, 2, 4);
    for (const char* factor : {"0", "-1"}) {
        SCOPED_TRACE(factor);
        doc->SetModifiedFlag(false);
        Type(scale->Form(), 1011, factor);
        Click(scale->Form(), 1157);
        ExpectAt(point, 2, 4);
        EXPECT_FALSE(doc->IsModified());
    }
    // Not even the nothing-selected notice.
    doc->DeselectAll();
    Click(scale->Form(), 1157);
    EXPECT_TRUE(prompt.Records().empty());
}

TEST_F(ToolWindowsTest, MirrorKeepsUnselectedCopiesUnlessOldObjectsAreDeletedAndReflectsThroughTheStart) {
    struct Case {
        const char* name;
        bool deleteOld, reflection;
        double x, y; // where (3, 1) goes: mirror line x = 1, or reflection through (1, 0)
    };
    for (const Case& c : {Case{"mirror", false, false, -1, 1}, Case{"delete old", true, false, -1, 1},
                          Case{"reflection", false, true, -1, -1}}) {
        SCOPED_TRACE(c.name);
        NewDrawing();
        DrawObj* point = AddPoint(3, 1);
        auto mirror = Open<MirrorDlg>();
        EXPECT_EQ(TextOf(mirror->Form(), 1000), "1");
        EXPECT_EQ(TextOf(mirror->Form(), 1003), "1");
        if (c.deleteOld)
            Click(mirror->Form(), 1438);
        if (c.reflection)
            Click(mirror->Form(), 1462);
        EXPECT_EQ(Control<QLineEdit>(mirror->Form(), 1002)->isEnabled(), !c.reflection);
        EXPECT_EQ(Control<QLineEdit>(mirror->Form(), 1003)->isEnabled(), !c.reflection);
        Click(mirror->Form(), 1166);
        ExpectAt(point, c.x, c.y);
        EXPECT_TRUE(point->selected);
        ASSERT_EQ(doc->GetObjectCount(), c.deleteOld ? 1 : 2);
        if (!c.deleteOld) {
            ExpectAt(doc->GetObject(1), 3, 1);
            EXPECT_FALSE(doc->GetObject(1)->selected);
        }
    }
}

TEST_F(ToolWindowsTest, OffsetTakesItsSidePointInUserCoordinates) {
    // The UCS turned by 90 degrees: user (1, -2) is world (2, 1), above the line along world x.
    view->angle = std::numbers::pi / 2;
    AddLine(Pt(0, 0, 0), Pt(4, 0, 0));
    auto offset = Open<OffsetDlg>({{1159, "0.5"}, {1004, "1"}, {1005, "-2"}});
    Click(offset->Form(), 1166);
    ASSERT_EQ(doc->GetObjectCount(), 2);
    auto* parallel = dynamic_cast<DrawLine*>(doc->GetObject(1));
    ASSERT_NE(parallel, nullptr);
    EXPECT_NEAR(parallel->startPoint.y, 0.5, Tolerance);
    EXPECT_NEAR(parallel->endPoint.y, 0.5, Tolerance);
    EXPECT_FALSE(parallel->selected);
    // The copy is not selected: a second Apply offsets the original again.
    Click(offset->Form(), 1166);
    EXPECT_EQ(doc->GetObjectCount(), 3);
}

TEST_F(ToolWindowsTest, BreakCutsBetweenThePointsAndMarksModifiedEvenWhenNothingBreaks) {
    view->origin = Pt(1, 0, 0);
    auto* line = static_cast<DrawLine*>(AddLine(Pt(0, 0, 0), Pt(10, 0, 0)));
    // User x 1 and 3 are world x 2 and 4.
    auto cut = Open<BreakDlg>({{1000, "1"}, {1001, "0"}, {1002, "3"}, {1003, "0"}});
    Click(cut->Form(), 1166);
    ASSERT_EQ(doc->GetObjectCount(), 2);
    auto* piece = static_cast<DrawLine*>(doc->GetObject(1));
    EXPECT_NEAR(line->endPoint.x, 2, Tolerance);
    EXPECT_NEAR(piece->startPoint.x, 4, Tolerance);
    EXPECT_NEAR(piece->endPoint.x, 10, Tolerance);

    doc->DeselectAll();
    AddPoint(5, 5);
    doc->SetModifiedFlag(false);
    Click(cut->Form(), 1166);
    EXPECT_EQ(doc->GetObjectCount(), 3);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ToolWindowsTest, ChamferAndFilletJoinThePickedPairAndKeepThePicksWhenTheyFail) {
    struct Case {
        const char* name;
        bool joinable; // two lines meeting at a corner, or a line and a point
        std::function<void(ToolWindowsTest&)> apply;
    };
    const std::vector<Case> cases = {
        {"fillet", true,
         [](ToolWindowsTest& t) {
             Click(t.Open<FilletDlg>({{1176, "1"}})->Form(), 1166);
         }},
        {"chamfer", true,
         [](ToolWindowsTest& t) {
             Click(t.Open<ChamferDlg>({{1176, "1"}, {1177, "1"}})->Form(), 1166);
         }},
        {"fillet of a point", false,
         [](ToolWindowsTest& t) {
             Click(t.Open<FilletDlg>({{1176, "1"}})->Form(), 1166);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDrawing();
        view->picked = true;
        DrawObj* first = AddLine(Pt(0, 0, 0), Pt(5, 0, 0));
        DrawObj* second = c.joinable ? AddLine(Pt(0, 0, 0), Pt(0, 5, 0)) : AddPoint(2, 2);
        doc->PickObject(first);
        doc->PickObject(second);
        c.apply(*this);
        EXPECT_EQ(doc->GetObjectCount(), c.joinable ? 3 : 2);
        EXPECT_EQ(doc->GetPickedFirst() == nullptr, c.joinable);
        EXPECT_EQ(doc->GetPickedSecond() == nullptr, c.joinable);
        EXPECT_EQ(first->selected, !c.joinable);
        EXPECT_EQ(view->picked, !c.joinable);
        EXPECT_EQ(doc->IsModified(), c.joinable);
    }
    // Without two picks nothing happens and nothing is said.
    NewDrawing();
    AddLine(Pt(0, 0, 0), Pt(5, 0, 0));
    Click(Open<FilletDlg>()->Form(), 1166);
    EXPECT_EQ(doc->GetObjectCount(), 1);
    EXPECT_TRUE(prompt.Records().empty());
}

TEST_F(ToolWindowsTest, RectangularArrayOfThreeByTwoMakesFiveCopies) {
    DrawObj* point = AddPoint(1, 1);
    auto array = Open<ArrayDlg>({{1177, "3"}, {1176, "2"}, {1002, "2"}, {1443, "-1.5"}});
    Click(array->Form(), 1166);
    // Row by row, column by column, (0, 0) left out: offsets (2, 0), (4, 0), (0, -1.5), (2, -1.5), (4, -1.5).
    const std::vector<std::pair<double, double>> expected = {{3, 1}, {5, 1}, {1, -0.5}, {3, -0.5}, {5, -0.5}};
    ASSERT_EQ(doc->GetObjectCount(), 6);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        DrawObj* copy = doc->GetObject(static_cast<int>(i) + 1);
        ExpectAt(copy, expected[i].first, expected[i].second);
        EXPECT_FALSE(copy->selected);
    }
    ExpectAt(point, 1, 1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ToolWindowsTest, PolarArrayOfFourAtNinetyDegreesFollowsClockwiseAboutTheCentreInUserCoordinates) {
    // The UCS moved to (10, 0): the centre typed at (0, 0) is the world point (10, 0).
    view->origin = Pt(10, 0, 0);
    AddPoint(12, 0);
    auto array = Open<ArrayDlg>();
    Click(array->Form(), 1444);
    TypeAll(array->Form(), {{1004, "0"}, {1005, "0"}, {1007, "90"}, {1179, "4"}});
    Click(array->Form(), 1166);
    // 2 m from the centre at 0 degrees, the copies at -90, -180 and -270 degrees.
    ASSERT_EQ(doc->GetObjectCount(), 4);
    ExpectAt(doc->GetObject(1), 10, -2);
    ExpectAt(doc->GetObject(2), 8, 0);
    ExpectAt(doc->GetObject(3), 10, 2);
}

TEST_F(ToolWindowsTest, ArrayEnablesTheEditsOfItsModeAndStepsCountsWithinTheirRange) {
    auto array = Open<ArrayDlg>();
    QWidget* form = array->Form();
    auto enabled = [&](int id) { return Control<QLineEdit>(form, id)->isEnabled(); };
    for (int id : {1177, 1176, 1002, 1443})
        EXPECT_TRUE(enabled(id)) << id;
    for (int id : {1004, 1005, 1007, 1179})
        EXPECT_FALSE(enabled(id)) << id;
    Click(form, 1444);
    EXPECT_EQ(array->mode, 1);
    for (int id : {1177, 1176, 1002, 1443})
        EXPECT_FALSE(enabled(id)) << id;
    for (int id : {1004, 1005, 1007, 1179})
        EXPECT_TRUE(enabled(id)) << id;

    Type(form, 1179, "99");
    auto* spin = Control<SpinButton>(form, 1445);
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(TextOf(form, 1179), "100");
    Type(form, 1179, "2");
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(TextOf(form, 1179), "1");
}

TEST_F(ToolWindowsTest, ArrayCountsIncludeTheSelectedObject) {
    EXPECT_TRUE(RectangularArrayOffsets(1, 1, 2, 2).empty());
    EXPECT_TRUE(PolarArrayTurns(1, 90).empty());
    EXPECT_EQ(PolarArrayTurns(2, 45), std::vector<double>{-45});
    EXPECT_EQ(PolarArrayTurns(4, 90), (std::vector<double>{-90, -180, -270}));
}

// Move, Copy, a rectangular array and Offset cannot leave the bound from the single-precision numbers of
// their windows (a displacement below 1e39 is lost in a coordinate near 1e100), so the commands are given
// doubles here. A line at x = 6e99 moved or copied by 5e99, offset by 5e99 to its right, or a point arrayed
// in four columns 5e99 apart (the last copy at 1.5e100): refused, nothing changed. Three columns end at
// 1e100 exactly, which the file keeps.
TEST_F(ToolWindowsTest, MoveCopyArrayAndOffsetRefuseAResultBeyondTheBound) {
    struct Case {
        const wchar_t* name;
        std::function<void()> run;
        bool refused;
        int made; // objects added when not refused
    };
    const Pt far(5e99, 0, 0);
    const auto array = [this](int columns, int rows, double distance) {
        return [=, this] {
            ArraySettings settings;
            settings.columns = columns;
            settings.rows = rows;
            settings.columnDistance = settings.rowDistance = distance;
            ArraySelection(*doc, *view, settings);
        };
    };
    const std::vector<Case> cases = {
        {L"Move", [&] { MoveSelection(*doc, *view, Pt(0, 0, 0), far); }, true, 0},
        {L"Copy", [&] { CopySelection(*doc, *view, Pt(0, 0, 0), far); }, true, 0},
        {L"Offset", [&] { OffsetSelection(*doc, *view, 5e99, Pt(7e99, 0.5, 0)); }, true, 0},
        {L"Array", array(4, 1, 5e99), true, 0},
        {L"Array", array(1, 4, -5e99), true, 0},
        {L"Array", array(3, 1, 5e99), false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.name).toStdString());
        NewDrawing();
        const Pt start(std::wstring(c.name) == L"Array" ? 0 : 6e99, 0, 0);
        DrawObj* line = AddLine(start, Pt(start.x, 1, 0));
        doc->SetModifiedFlag(false);
        prompt.Clear();
        c.run();
        EXPECT_EQ(prompt.Texts().size(), c.refused ? 1u : 0u);
        if (c.refused && !prompt.Texts().empty()) {
            EXPECT_EQ(prompt.Texts()[0].rfind(c.name, 0), 0u);
        }
        EXPECT_EQ(doc->GetObjectCount(), 1 + c.made);
        EXPECT_EQ(PositionOf(line).x, start.x);
        EXPECT_EQ(doc->IsModified(), !c.refused);
        if (!c.refused) {
            EXPECT_EQ(PositionOf(doc->GetObject(c.made)).x, 1e100);
        }
    }
}

// Nothing selected: every window that acts on the selection shows the notice and clears the view's
// selection flag, without changing the document.
TEST_F(ToolWindowsTest, NothingSelectedShowsTheNoticeAndClearsTheSelectionFlag) {
    struct Case {
        const char* name;
        std::function<void(ToolWindowsTest&)> apply;
    };
    const std::vector<Case> cases = {
        {"Move", [](ToolWindowsTest& t) { Click(t.Open<MoveDlg>()->Form(), 1166); }},
        {"Copy", [](ToolWindowsTest& t) { Click(t.Open<CopyDlg>()->Form(), 1166); }},
        {"Rotate", [](ToolWindowsTest& t) { Click(t.Open<RotationDlg>()->Form(), 1166); }},
        {"Scale", [](ToolWindowsTest& t) { Click(t.Open<ScaleDlg>()->Form(), 1157); }},
        {"Mirror", [](ToolWindowsTest& t) { Click(t.Open<MirrorDlg>()->Form(), 1166); }},
        {"Offset", [](ToolWindowsTest& t) { Click(t.Open<OffsetDlg>()->Form(), 1166); }},
        {"Break", [](ToolWindowsTest& t) { Click(t.Open<BreakDlg>()->Form(), 1166); }},
        {"Array", [](ToolWindowsTest& t) { Click(t.Open<ArrayDlg>()->Form(), 1166); }},
    };
    AddPoint(1, 1, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        view->picked = true;
        doc->SetModifiedFlag(false);
        c.apply(*this);
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_EQ(prompt.Records()[0].text, L"T40");
        EXPECT_EQ(prompt.Records()[0].caption, L"Velmora");
        EXPECT_EQ(prompt.Records()[0].buttons, PromptButtons::Ok);
        EXPECT_FALSE(view->picked);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetObjectCount(), 1);
    }
}

// A value that does not parse or lies outside its range is reported, and the Apply stops: the fields read
// before it do not act on the drawing.
TEST_F(ToolWindowsTest, ARefusedValueStopsTheApplyAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(ToolWindowsTest&)> apply;
        const wchar_t* message;
    };
    const std::vector<Case> cases = {
        {"Move, stale To z",
         [](ToolWindowsTest& t) {
             Click(t.Open<MoveDlg>({{1002, "5"}, {1003, "x"}})->Form(), 1166);
         },
         L"Please enter a number."},
        {"Copy",
         [](ToolWindowsTest& t) {
             Click(t.Open<CopyDlg>({{1002, "5"}, {1003, ""}})->Form(), 1166);
         },
         L"Please enter a number."},
        {"Rotate",
         [](ToolWindowsTest& t) {
             Click(t.Open<RotationDlg>({{1006, "90"}, {1010, "?"}})->Form(), 1166);
         },
         L"Please enter a number."},
        {"Array, 101 rows",
         [](ToolWindowsTest& t) {
             Click(t.Open<ArrayDlg>({{1177, "3"}, {1176, "101"}})->Form(), 1166);
         },
         L"Please enter a whole number between 1 and 100."},
        {"Fillet, negative radius",
         [](ToolWindowsTest& t) {
             Click(t.Open<FilletDlg>({{1176, "-1"}})->Form(), 1166);
         },
         L"Please enter a number between 0 and 3.40282346638529e+38."},
        {"Offset",
         [](ToolWindowsTest& t) {
             Click(t.Open<OffsetDlg>({{1159, "1"}, {1005, "z"}})->Form(), 1166);
         },
         L"Please enter a number."},
    };
    DrawObj* first = AddLine(Pt(0, 0, 0), Pt(4, 0, 0));
    DrawObj* second = AddLine(Pt(0, 0, 0), Pt(0, 4, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        doc->PickObject(first);
        doc->PickObject(second);
        doc->SetModifiedFlag(false);
        c.apply(*this);
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_EQ(prompt.Records()[0].text, c.message);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetObjectCount(), 2);
        ExpectAt(first, 0, 0);
        EXPECT_NEAR(static_cast<DrawLine*>(first)->endPoint.x, 4, Tolerance);
    }
}

TEST_F(ToolWindowsTest, EscapeDestroysOnlyTheWindowTheValuesStayForTheNextOpening) {
    AddPoint(0, 0);
    auto move = Open<MoveDlg>({{1000, "1"}, {1001, "2"}, {1002, "4"}, {1003, "6"}});
    QTest::keyClick(Control<QLineEdit>(move->Form(), 1003), Qt::Key_Return);
    ExpectAt(doc->GetObject(0), 3, 4);
    // A value typed but not applied is not kept.
    Type(move->Form(), 1000, "9");
    QPointer<QWidget> window = move->Form();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(move->IsOpen());
    EXPECT_EQ(move->Form(), nullptr);
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_FLOAT_EQ(move->fromX, 1);

    move->Show();
    EXPECT_EQ(TextOf(move->Form(), 1000), "1");
    EXPECT_EQ(TextOf(move->Form(), 1001), "2");
    EXPECT_EQ(TextOf(move->Form(), 1002), "4");
    EXPECT_EQ(TextOf(move->Form(), 1003), "6");
    // A second Show of an open window keeps it.
    QWidget* open = move->Form();
    move->Show();
    EXPECT_EQ(move->Form(), open);
}

TEST_F(ToolWindowsTest, MeasureGivesDistanceComponentsAndDirection) {
    struct Case {
        float toX, toZ;
        float distance, angle; // hand values: 3-4-5 triangle, atan(4/3) = 53.130 degrees
    };
    const std::vector<Case> cases = {
        {3, 4, 5, 53.130102f},
        {1, -1, std::sqrt(2.0f), -45},
        {-1, -1, std::sqrt(2.0f), 225},
        {-1, 0, 1, 180},
        {0, -1, 1, -90},
        {0, 0, 0, 0},
        {0, 2, 2, 90},
        {-3, 4, 5, 180 - 53.130102f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.toX) + ", " + std::to_string(c.toZ));
        const Measurement m = Measure(0, 0, c.toX, c.toZ);
        EXPECT_FLOAT_EQ(m.dx, c.toX);
        EXPECT_FLOAT_EQ(m.dz, c.toZ);
        EXPECT_FLOAT_EQ(m.distance, c.distance);
        EXPECT_NEAR(m.angle, c.angle, 1e-4);
    }
}

TEST_F(ToolWindowsTest, MeasureWindowShowsTheResultsAndSumsTheLastDistance) {
    auto measure = Open<MeasureDlg>({{1000, "1"}, {1001, "1"}, {1002, "4"}, {1003, "5"}});
    QWidget* form = measure->Form();
    Click(form, 1157);
    EXPECT_EQ(TextOf(form, 1159), "5");
    EXPECT_EQ(TextOf(form, 1160), "3");
    EXPECT_EQ(TextOf(form, 1161), "4");
    EXPECT_EQ(TextOf(form, 1006), "53.1301");
    // The sum adds the distance last computed, not what the fields now say.
    Type(form, 1002, "100");
    Click(form, 1164);
    Click(form, 1164);
    EXPECT_EQ(TextOf(form, 1163), "10");
    EXPECT_EQ(TextOf(form, 1002), "100");
    Click(form, 1165);
    EXPECT_EQ(TextOf(form, 1163), "0");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ToolWindowsTest, OriginShowsTheViewsSystemRefusesNegativeOriginsAndResets) {
    Pt origin(2, 3, 0);
    double angle = std::numbers::pi / 6;
    int sets = 0;
    UcsAccess ucs{[&] { return origin; }, [&] { return angle; },
                  [&](double x, double y, double a) {
                      origin = Pt(x, y, 0);
                      angle = a;
                      ++sets;
                  }};
    OriginDlg dialog(*view, nullptr, ucs);
    dialog.Show();
    QWidget* form = dialog.Form();
    EXPECT_EQ(TextOf(form, 1006), "30");
    EXPECT_EQ(TextOf(form, 1007), "2");
    EXPECT_EQ(TextOf(form, 1008), "3");

    Type(form, 1007, "-1");
    Type(form, 1008, "0");
    Click(form, 1157);
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"T78"});
    EXPECT_EQ(sets, 0);

    Type(form, 1006, "45");
    Type(form, 1007, "4");
    Type(form, 1008, "0.5");
    Click(form, 1157);
    EXPECT_EQ(sets, 1);
    EXPECT_NEAR(origin.x, 4, Tolerance);
    EXPECT_NEAR(origin.y, 0.5, Tolerance);
    EXPECT_NEAR(angle, std::numbers::pi / 4, 1e-7);
    EXPECT_EQ(redraws, 1);

    Click(form, 1020);
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(TextOf(form, 1006), "0");
    EXPECT_FALSE(doc->IsModified());
}

} // namespace
