// Every kind of drawing object through its own edit operation and the real edit sheet: one field per page
// changed, OK applies each, Cancel leaves the object's file record as it was. The pages show the edited
// object's values (not those of the document's first selected object), name lists select the entry that
// equals the name, and a list left without a selection keeps the object's name.
#include "tests/dialogs/DraftingDialogTest.h"

#include "dialogs/drafting/DraftingEditPages.h"
#include "dialogs/drafting/Properties.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "platform/ui/PropertySheet.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>
#include <numbers>

namespace {

constexpr double Tolerance = 1e-5;

// The first object of exactly the type T.
template <class T> T* FindObject(CDravDoc& doc) {
    for (int i = 0; i < doc.GetObjectCount(); ++i)
        if (auto* object = dynamic_cast<T*>(doc.GetObject(i)); object && typeid(*object) == typeid(T))
            return object;
    return nullptr;
}

// The page of the open sheet with the title, made active.
QWidget* PageOf(QWidget* dialog, const QString& title) {
    auto* sheet = dynamic_cast<PropertySheet*>(dialog);
    EXPECT_NE(sheet, nullptr);
    for (int i = 0; sheet && i < sheet->GetPageCount(); ++i)
        if (sheet->GetPage(i)->windowTitle() == title) {
            EXPECT_TRUE(sheet->SetActivePage(i)) << title.toStdString();
            return sheet->GetPage(i);
        }
    ADD_FAILURE() << "no page " << title.toStdString();
    return dialog;
}

void Choose(QWidget* page, int id, const QString& text) {
    auto* list = Control<QListWidget>(page, id);
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.front());
}

void SetSlider(QWidget* page, int position) {
    Control<QSlider>(page, 1018)->setValue(position);
}

class EditSheetPagesTest : public DraftingDialogTest {
protected:
    void SetUp() override {
        DraftingDialogTest::SetUp();
        AddUserLayer(L"L10");
        AddUserLayer(L"L1");
        DimensionStyle wide;
        wide.Name = L"Wide";
        doc->AddDimensionStyle(wide);
        AddSampleDrawing(*doc);
    }

    // Edits object through its edit operation; drive works on the open sheet (or graph dialog) and ends it.
    void EditWith(DrawObj& object, std::function<void(QWidget*)> drive) {
        bool ran = false;
        view->editSheet = [&](EditSheet& sheet) {
            ran = true;
            return WhileModal([&] { return RunDraftingEditSheet(sheet, *doc, *view, nullptr); }, drive);
        };
        object.EditProperties(*view);
        EXPECT_TRUE(ran);
    }

    int Thickness(const DrawObj& object) { return doc->GetAttribute(object.attributeIndex)->Thickness; }
};

struct KindCase {
    const char* name;
    std::function<DrawObj*(CDravDoc&)> object;
    QString shownPage; // the page the sheet opens on
    // Changes one field on each page, then presses OK.
    std::function<void(QWidget*)> change;
    // Changes the geometry page only (a change of the common page disables Cancel), then presses Cancel.
    std::function<void(QWidget*)> changeAndCancel;
    std::function<void(DrawObj&, CDravDoc&)> check;
};

template <class T> std::function<DrawObj*(CDravDoc&)> Sample() {
    return [](CDravDoc& doc) -> DrawObj* { return FindObject<T>(doc); };
}

// The sample objects lie on the new document's first layer with attribute 1; the expected values are the
// typed ones (no user coordinate system).
std::vector<KindCase> KindCases() {
    return {
        {"line", Sample<DrawLine>(), "Line",
         [](QWidget* d) {
             Choose(PageOf(d, "Properties"), 1062, "L1");
             Type(PageOf(d, "Line"), 1002, "9");
             Click(d, 1);
         },
         [](QWidget* d) {
             Type(PageOf(d, "Line"), 1002, "9");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc&) {
             EXPECT_EQ(o.GetLayerName(), L"L1");
             EXPECT_NEAR(static_cast<DrawLine&>(o).endPoint.x, 9, Tolerance);
         }},
        {"polyline", Sample<DrawPolyLine>(), "Polyline",
         [](QWidget* d) {
             SetSlider(PageOf(d, "Properties"), 4);
             Click(PageOf(d, "Polyline"), 1411);
             Click(d, 1);
         },
         [](QWidget* d) {
             Click(PageOf(d, "Polyline"), 1411);
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc& doc) {
             EXPECT_EQ(doc.GetAttribute(o.attributeIndex)->Thickness, 4);
             EXPECT_FALSE(static_cast<DrawPolyLine&>(o).IsClosed());
         }},
        {"point", Sample<DrawPoint>(), "Point",
         [](QWidget* d) {
             Control<QListWidget>(PageOf(d, "Properties"), 1030)->setCurrentRow(2);
             Type(PageOf(d, "Point"), 1004, "7");
             Click(d, 1);
         },
         [](QWidget* d) {
             Type(PageOf(d, "Point"), 1004, "7");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc& doc) {
             EXPECT_EQ(doc.GetAttribute(o.attributeIndex)->LType, 2);
             EXPECT_NEAR(static_cast<DrawPoint&>(o).x, 7, Tolerance);
         }},
        {"circle", Sample<DrawCircle>(), "Circle",
         [](QWidget* d) {
             Click(PageOf(d, "Properties"), 1063);
             Type(PageOf(d, "Circle"), 1176, "3");
             Click(d, 1);
         },
         [](QWidget* d) {
             Type(PageOf(d, "Circle"), 1176, "3");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc& doc) {
             EXPECT_EQ(doc.GetAttribute(o.attributeIndex)->Color, -1);
             EXPECT_NEAR(static_cast<DrawCircle&>(o).radius, 3, Tolerance);
         }},
        {"arc", Sample<DrawArc>(), "Arc",
         [](QWidget* d) {
             SetSlider(PageOf(d, "Properties"), 2);
             Type(PageOf(d, "Arc"), 1008, "200");
             Click(d, 1);
         },
         [](QWidget* d) {
             Type(PageOf(d, "Arc"), 1008, "200");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc& doc) {
             EXPECT_EQ(doc.GetAttribute(o.attributeIndex)->Thickness, 2);
             EXPECT_NEAR(static_cast<DrawArc&>(o).endAngle, 200, Tolerance);
         }},
        {"rectangle", Sample<DrawRect>(), "Rectangle",
         [](QWidget* d) {
             Control<QListWidget>(PageOf(d, "Properties"), 1030)->setCurrentRow(1);
             Type(PageOf(d, "Rectangle"), 1005, "45");
             Click(d, 1);
         },
         [](QWidget* d) {
             Type(PageOf(d, "Rectangle"), 1005, "45");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc& doc) {
             EXPECT_EQ(doc.GetAttribute(o.attributeIndex)->LType, 1);
             EXPECT_NEAR(static_cast<DrawRect&>(o).angle, 45, Tolerance);
             EXPECT_NEAR(static_cast<DrawRect&>(o).width, 4.5, Tolerance);
         }},
        {"dimension", Sample<DrawLinearDimension>(), "Linear Dimension",
         [](QWidget* d) {
             SetSlider(PageOf(d, "Properties"), 5);
             Type(PageOf(d, "Linear Dimension"), 1432, "2");
             Choose(PageOf(d, "Style"), 1431, "Wide");
             Click(d, 1);
         },
         [](QWidget* d) {
             Type(PageOf(d, "Linear Dimension"), 1432, "2");
             Choose(PageOf(d, "Style"), 1431, "Wide");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc& doc) {
             auto& dimension = static_cast<DrawLinearDimension&>(o);
             EXPECT_EQ(doc.GetAttribute(o.attributeIndex)->Thickness, 5);
             EXPECT_NEAR(dimension.GetLineStart().y, 2, Tolerance);
             EXPECT_EQ(dimension.GetDimensionStyleName(), L"Wide");
         }},
        {"text", Sample<DrawTxt>(), "Text",
         [](QWidget* d) {
             Choose(PageOf(d, "Properties"), 1118, "L10");
             Control<QPlainTextEdit>(PageOf(d, "Text"), 1112)->setPlainText("New");
             Click(d, 1);
         },
         [](QWidget* d) {
             Control<QPlainTextEdit>(PageOf(d, "Text"), 1112)->setPlainText("New");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc&) {
             EXPECT_EQ(o.GetLayerName(), L"L10");
             EXPECT_EQ(static_cast<DrawTxt&>(o).GetText(), L"New");
         }},
        {"graph", Sample<DrawGraph>(), "Graph",
         [](QWidget* d) {
             Type(d, 1002, "8");
             Click(d, 1153);
             Click(d, 1);
         },
         [](QWidget* d) {
             Type(d, 1002, "8");
             Click(d, 2);
         },
         [](DrawObj& o, CDravDoc&) {
             auto& graph = static_cast<DrawGraph&>(o);
             EXPECT_NEAR(graph.endPoint.x, 8, Tolerance);
             EXPECT_FALSE(graph.positiveUp);
             EXPECT_EQ(graph.distances.GetColumnCount(), 3);
         }},
    };
}

TEST_F(EditSheetPagesTest, EveryKindAppliesOnOkAndKeepsItsRecordOnCancel) {
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(c.name);
        DrawObj* object = c.object(*doc);
        ASSERT_NE(object, nullptr);
        const std::wstring record = FileRecord(*object);
        EditWith(*object, [&](QWidget* dialog) {
            if (auto* sheet = dynamic_cast<PropertySheet*>(dialog))
                EXPECT_EQ(sheet->GetActivePage()->windowTitle(), c.shownPage);
            else
                EXPECT_EQ(dialog->windowTitle(), c.shownPage);
            c.changeAndCancel(dialog);
        });
        EXPECT_EQ(FileRecord(*object), record);
        EditWith(*object, c.change);
        c.check(*object, *doc);
        EXPECT_NE(FileRecord(*object), record);
    }
    EXPECT_TRUE(prompt.Records().empty());
}

// The sheet shows the values of the object being edited, whatever the document's first selected object.
TEST_F(EditSheetPagesTest, PagesShowTheEditedObject) {
    FindObject<DrawPoint>(*doc)->selected = true;
    auto second = std::make_unique<DrawLine>(doc.get(), Pt(6, 7, 0), Pt(8, 9, 0));
    second->SetLayerName(L"L10");
    DrawLine* line = second.get();
    doc->AddObject(std::move(second));
    QString shownX, shownLayer;
    EditWith(*line, [&](QWidget* dialog) {
        shownX = Control<QLineEdit>(PageOf(dialog, "Line"), 1000)->text();
        const QListWidgetItem* layer =
            Control<QListWidget>(PageOf(dialog, "Properties"), 1062)->currentItem();
        shownLayer = layer ? layer->text() : QString();
        Click(dialog, 2);
    });
    EXPECT_EQ(shownX, "6");
    EXPECT_EQ(shownLayer, "L10"); // not "L1", the first entry that begins with the name
}

// An object on a program layer finds no entry in the list of user layers: the list stays without a
// selection, and OK keeps the object's layer instead of writing an empty name.
TEST_F(EditSheetPagesTest, AnUnlistedLayerIsKept) {
    const std::wstring programLayer = doc->GetLayer(doc->GetFirstApplicationLayerIndex())->name;
    DrawCircle* circle = FindObject<DrawCircle>(*doc);
    circle->SetLayerName(programLayer);
    int selectedRow = 0;
    EditWith(*circle, [&](QWidget* dialog) {
        selectedRow = Control<QListWidget>(PageOf(dialog, "Properties"), 1062)->currentRow();
        Type(PageOf(dialog, "Circle"), 1176, "5");
        Click(dialog, 1);
    });
    EXPECT_EQ(selectedRow, -1);
    EXPECT_EQ(circle->GetLayerName(), programLayer);
    EXPECT_NEAR(circle->radius, 5, Tolerance);
}

// A change of the common page can not be taken back by Cancel: Cancel is disabled, and Escape does nothing.
TEST_F(EditSheetPagesTest, ACommonPageChangeDisablesCancel) {
    DrawCircle* circle = FindObject<DrawCircle>(*doc);
    bool cancelEnabled = true, stayedOpen = false;
    EditWith(*circle, [&](QWidget* dialog) {
        SetSlider(PageOf(dialog, "Properties"), 3);
        cancelEnabled = FindControl(dialog, 2)->isEnabled();
        QTest::keyClick(dialog, Qt::Key_Escape);
        stayedOpen = dialog->isVisible();
        Click(dialog, 1);
    });
    EXPECT_FALSE(cancelEnabled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Thickness(*circle), 3);
}

// Three vertices in user coordinates "%.3f, %.3f" (the sample polyline (0,0) (2,0) (2,3) under a UCS at
// (1,1)); editing a vertex disables Cancel at once and OK keeps it; deleting one leaves two, and "&Delete"
// is then disabled.
TEST_F(EditSheetPagesTest, PolylineVerticesInUserCoordinates) {
    view->origin = Pt(1, 1, 0);
    auto* poly = FindObject<DrawPolyLine>(*doc);
    std::vector<QString> shown;
    bool cancelEnabled = true, deleteEnabled = true;
    prompt.Plan(PromptAnswer::Yes);
    EditWith(*poly, [&](QWidget* dialog) {
        QWidget* page = PageOf(dialog, "Polyline");
        auto* list = Control<QListWidget>(page, 1406);
        for (int i = 0; i < list->count(); ++i)
            shown.push_back(list->item(i)->text());
        list->setCurrentRow(1);
        QTimer::singleShot(0, [] {
            QWidget* vertex = QApplication::activeModalWidget();
            ASSERT_NE(vertex, nullptr);
            EXPECT_EQ(vertex->windowTitle(), "Polyline");
            EXPECT_EQ(Control<QLineEdit>(vertex, 1004)->text(), "1");
            EXPECT_EQ(Control<QLineEdit>(vertex, 1005)->text(), "-1");
            Type(vertex, 1004, "4");
            Click(vertex, 1);
        });
        Click(page, 1050);
        cancelEnabled = FindControl(dialog, 2)->isEnabled();
        list->setCurrentRow(0);
        Click(page, 1033);
        deleteEnabled = FindControl(page, 1033)->isEnabled();
        Click(dialog, 1);
    });
    EXPECT_EQ(shown, (std::vector<QString>{"-1.000, -1.000", "1.000, -1.000", "1.000, 2.000"}));
    EXPECT_FALSE(cancelEnabled);
    EXPECT_FALSE(deleteEnabled);
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, L"T125 -1.00, -1.00?");
    EXPECT_EQ(prompt.Records()[0].caption, L"Polyline");
    ASSERT_EQ(poly->GetVertexCount(), 2);
    EXPECT_NEAR(poly->vertices[0].x, 5, Tolerance); // user (4, -1) is world (5, 0)
    EXPECT_NEAR(poly->vertices[0].y, 0, Tolerance);
    EXPECT_NEAR(poly->vertices[1].x, 2, Tolerance);
    EXPECT_NEAR(poly->vertices[1].y, 3, Tolerance);
}

// "&Insert..." puts the new vertex before the current one.
TEST_F(EditSheetPagesTest, PolylineInsertGoesBeforeTheCurrentVertex) {
    auto* poly = FindObject<DrawPolyLine>(*doc);
    EditWith(*poly, [&](QWidget* dialog) {
        QWidget* page = PageOf(dialog, "Polyline");
        Control<QListWidget>(page, 1406)->setCurrentRow(2);
        QTimer::singleShot(0, [] {
            QWidget* vertex = QApplication::activeModalWidget();
            ASSERT_NE(vertex, nullptr);
            EXPECT_EQ(Control<QLineEdit>(vertex, 1004)->text(), "0");
            Type(vertex, 1004, "1");
            Type(vertex, 1005, "5");
            Click(vertex, 1);
        });
        Click(page, 1410);
        Click(dialog, 1);
    });
    ASSERT_EQ(poly->GetVertexCount(), 4);
    EXPECT_NEAR(poly->vertices[2].x, 1, Tolerance);
    EXPECT_NEAR(poly->vertices[2].y, 5, Tolerance);
    EXPECT_NEAR(poly->vertices[3].y, 3, Tolerance);
}

// By corners the rectangle is centred on the corners' world midpoint under a turned UCS: corners (4,3) and
// (0,0) under a UCS at (10,0) turned 90° span 4 by 3 about user (2,1.5), world (10 - 1.5, 2).
TEST_F(EditSheetPagesTest, RectangleByCornersUnderATurnedUcs) {
    view->origin = Pt(10, 0, 0);
    view->angle = std::numbers::pi / 2;
    auto* rect = FindObject<DrawRect>(*doc);
    EditWith(*rect, [&](QWidget* dialog) {
        QWidget* page = PageOf(dialog, "Rectangle");
        Click(page, 1434);
        Type(page, 1000, "4");
        Type(page, 1001, "3");
        Type(page, 1002, "0");
        Type(page, 1003, "0");
        Type(page, 1005, "0");
        Click(dialog, 1);
    });
    EXPECT_NEAR(rect->midPt.x, 8.5, Tolerance);
    EXPECT_NEAR(rect->midPt.y, 2, Tolerance);
    EXPECT_NEAR(rect->width, 4, Tolerance);
    EXPECT_NEAR(rect->height, 3, Tolerance);
}

// "Color BYLAYER" paints the swatch in the colour of the layer's attribute with GUI text 32 written on it;
// "Color..." starts at black for a colour by layer and takes the chosen colour. Both disable Cancel.
TEST_F(EditSheetPagesTest, ColourButtonsSetTheColourAndPaintTheSwatch) {
    const int red = 0x0000FF; // Windows RGB value: red in the lowest byte
    doc->GetLayer(0)->attributeIndex = doc->FindOrAddAttribute(Attribute(red, 0, 1.0, 1));
    int offered = -2;
    SetPropertiesColourChooser([&](QWidget*, const CDravDoc*, int& colour) {
        offered = colour;
        colour = 0x00FF00;
        return true;
    });
    auto* circle = FindObject<DrawCircle>(*doc);
    QImage swatch;
    bool cancelEnabled = true;
    EditWith(*circle, [&](QWidget* dialog) {
        QWidget* page = PageOf(dialog, "Properties");
        dialog->resize(500, 500);
        Click(page, 1063);
        cancelEnabled = FindControl(dialog, 2)->isEnabled();
        swatch = FindControl(page, 1061)->grab().toImage();
        Click(page, 1051);
        Click(dialog, 1);
    });
    SetPropertiesColourChooser(nullptr);
    EXPECT_FALSE(cancelEnabled);
    ASSERT_FALSE(swatch.isNull());
    EXPECT_EQ(swatch.pixelColor(swatch.width() - 2, swatch.height() - 2), QColor(255, 0, 0));
    int textPixels = 0; // "T32" in the top left corner, in the palette's text colour
    for (int y = 0; y < swatch.height() / 2; ++y)
        for (int x = 0; x < swatch.width() / 2; ++x)
            textPixels += swatch.pixelColor(x, y) != QColor(255, 0, 0);
    EXPECT_GT(textPixels, 0);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(doc->GetAttribute(circle->attributeIndex)->Color, 0x00FF00);
}

// The text page shows the stored escape as two lines again.
TEST_F(EditSheetPagesTest, TextShowsItsLinesAgain) {
    QString shown;
    EditWith(*FindObject<DrawTxt>(*doc), [&](QWidget* dialog) {
        shown = Control<QPlainTextEdit>(PageOf(dialog, "Text"), 1112)->toPlainText();
        Click(dialog, 2);
    });
    EXPECT_EQ(shown, "Axis A\nsecond line");
}

// In an edit sheet no entry page shows its Apply button.
TEST_F(EditSheetPagesTest, EditSheetPagesHaveNoApplyButton) {
    struct Case {
        std::function<DrawObj*(CDravDoc&)> object;
        const char* page;
        int apply;
    };
    const Case cases[] = {
        {Sample<DrawPoint>(), "Point", 1166}, {Sample<DrawCircle>(), "Circle", 1166},
        {Sample<DrawArc>(), "Arc", 1166},     {Sample<DrawRect>(), "Rectangle", 1157},
        {Sample<DrawTxt>(), "Text", 1166},    {Sample<DrawLinearDimension>(), "Linear Dimension", 1157}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        bool visible = true;
        EditWith(*c.object(*doc), [&](QWidget* dialog) {
            QWidget* page = PageOf(dialog, c.page);
            visible = FindControl(page, c.apply)->isVisibleTo(page);
            EXPECT_FALSE(dynamic_cast<PropertySheet*>(dialog)->ApplyButton()->isVisibleTo(dialog));
            Click(dialog, 2);
        });
        EXPECT_FALSE(visible);
    }
}

} // namespace
