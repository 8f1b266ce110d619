// Every form of the drawing sheet, the object pages and the entry dialogs carries its template number and
// the control ids its page or dialog refers to, with the quoted texts where a control shows one.
#include "tests/dialogs/DraftingDialogTest.h"

#include "dialogs/drafting/ArcPage.h"
#include "dialogs/drafting/CirclePage.h"
#include "dialogs/drafting/EPointDlg.h"
#include "dialogs/drafting/EditDlg.h"
#include "dialogs/drafting/EditPolyLinePage.h"
#include "dialogs/drafting/GraphDlg.h"
#include "dialogs/drafting/LineDlg.h"
#include "dialogs/drafting/LineProp.h"
#include "dialogs/drafting/LinearDimensionPg.h"
#include "dialogs/drafting/PointProp.h"
#include "dialogs/drafting/Properties.h"
#include "dialogs/drafting/RectPage.h"
#include "dialogs/drafting/StylePage.h"
#include "dialogs/drafting/TextProp.h"
#include "dialogs/drafting/TextPropDlg.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct FormCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    int templateId;
    const char* title;
    std::vector<int> ids;
};

template <class T> std::function<std::unique_ptr<QWidget>()> Make() {
    return [] { return std::make_unique<T>(); };
}

// The ids are those the Parts' tables and operations name for each template.
const std::vector<FormCase>& Forms() {
    static const std::vector<FormCase> forms = {
        {"LineDlg",
         Make<LineDlg>(),
         130,
         "Line",
         {1000, 1001, 1002, 1003, 1004, 1005, 1362, 1363, 1364, 1411, 1412, 1154, 1446, 1155, 1157}},
        {"PointProp", Make<PointProp>(), 197, "Point", {1004, 1005, 1413, 1289, 1290, 1320, 1166}},
        {"CirclePage", Make<CirclePage>(), 268, "Circle", {1004, 1005, 1176, 1421, 1289, 1166}},
        {"ArcPage", Make<ArcPage>(), 269, "Arc", {1004, 1005, 1176, 1421, 1289, 1006, 1008, 1166}},
        {"RectPage",
         Make<RectPage>(),
         273,
         "Rectangle",
         {1434, 1435, 1000, 1001, 1002, 1003, 1006, 1007, 1004, 1299, 1005, 1157}},
        {"TextProp", Make<TextProp>(), 166, "Text", {1112, 1007, 1008, 1005, 1462, 1495, 1469, 1456, 1166}},
        {"TextPropDlg", Make<TextPropDlg>(), 181, "Properties", {1118, 1111}},
        {"LinearDimensionPg",
         Make<LinearDimensionPg>(),
         270,
         "Linear Dimension",
         {1423, 1424, 1425, 1426, 1431, 1432, 1427, 1428, 1429, 1430, 1005, 1436, 1433, 1434, 1437, 1112,
          1495, 1157}},
        {"Properties", Make<Properties>(), 158, "Properties", {1051, 1063, 1061, 1030, 1018, 1062}},
        {"LineProp", Make<LineProp>(), 154, "Line", {1000, 1001, 1002, 1003}},
        {"EditPolyLinePage",
         Make<EditPolyLinePage>(),
         266,
         "Polyline",
         {1406, 1050, 1410, 1033, 1411, 1412, 1154, 1446, 1155}},
        {"StylePage", Make<StylePage>(), 271, "Style", {1111, 1431, 1157}},
        {"GraphDlg",
         [] { return std::make_unique<GraphDlg>(nullptr, nullptr); },
         195,
         "Graph",
         {1000, 1001, 1002, 1003, 1408, 1051, 1050, 1033, 1155, 1288, 1289, 1290, 1153, 1154, 1, 2}},
        {"EditDlg", Make<EditDlg>(), 164, "Edit", {1113, 1114, 1, 2}},
        {"EPointDlg", Make<EPointDlg>(), 144, "Edit Node", {1220, 1004, 1005, 1, 2}},
    };
    return forms;
}

class DraftingFormsTest : public DraftingDialogTest {};

TEST_F(DraftingFormsTest, EveryTemplateCarriesItsNumberTitleAndControls) {
    for (const FormCase& form : Forms()) {
        SCOPED_TRACE(form.name);
        const std::unique_ptr<QWidget> widget = form.make();
        EXPECT_EQ(TemplateNumber(widget.get()), form.templateId);
        EXPECT_EQ(widget->windowTitle(), QString(form.title));
        for (int id : form.ids)
            EXPECT_NE(FindControl(widget.get(), id), nullptr) << "control " << id;
    }
}

// Texts that the Parts quote for the buttons and boxes, looked up by id.
TEST_F(DraftingFormsTest, ButtonsShowTheirTemplateTexts) {
    struct Text {
        const char* form;
        int id;
        const char* text;
    };
    const Text texts[] = {
        {"LineDlg", 1362, "Abs&olute"},
        {"LineDlg", 1364, "&Polar"},
        {"LineDlg", 1155, "Hide Polyline"},
        {"PointProp", 1320, "Draw &X"},
        {"RectPage", 1435, "Enter Length/Height"},
        {"TextProp", 1469, "&Character Map..."},
        {"LinearDimensionPg", 1430, "&Rotated / Angle:"},
        {"Properties", 1063, "Color BYLAYER"},
        {"EditPolyLinePage", 1033, "&Delete"},
        {"GraphDlg", 1290, "Do NOT annotate graphs"},
        {"GraphDlg", 1033, "De&lete..."},
        {"GraphDlg", 1153, "Draw Positive Data &Upwards"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(std::string(t.form) + " " + std::to_string(t.id));
        for (const FormCase& form : Forms())
            if (std::string(form.name) == t.form) {
                const std::unique_ptr<QWidget> widget = form.make();
                auto* button = FindControlAs<QAbstractButton>(widget.get(), t.id);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), QString(t.text));
            }
    }
}

// The rotated kind of the dimension page and its angle are hidden in the template, as is the style page's
// Apply; the grids have their columns of 30 pixels, the graph list two of 60.
TEST_F(DraftingFormsTest, HiddenControlsAndColumnWidths) {
    LinearDimensionPg dimension;
    EXPECT_FALSE(FindControl(&dimension, 1430)->isVisibleTo(&dimension));
    EXPECT_FALSE(FindControl(&dimension, 1005)->isVisibleTo(&dimension));
    StylePage style;
    EXPECT_FALSE(FindControl(&style, 1157)->isVisibleTo(&style));
    TextProp text;
    auto* grid = FindControlAs<QTableWidget>(&text, 1495);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 13);
    EXPECT_EQ(grid->horizontalHeader()->defaultSectionSize(), 30);
    GraphDlg graph(nullptr, nullptr);
    auto* rows = FindControlAs<QTableWidget>(&graph, 1408);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->columnCount(), 2);
    EXPECT_EQ(rows->horizontalHeader()->defaultSectionSize(), 60);
}

} // namespace
