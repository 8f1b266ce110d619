// The object selection dialog on its real form: one line per selected object of a listed class in drawing
// order, in the formats of the lines, and the chosen object itself returned when selected objects of other
// classes have no line.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/ObjectSelectionDlg.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawFace.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPoint.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"

namespace {

class ObjectSelectionTest : public StructuralDialogTest {
protected:
    template <class T> T* Add(std::unique_ptr<T> object, bool selected = true) {
        object->selected = selected;
        T* raw = object.get();
        doc->AddObject(std::move(object));
        return raw;
    }
    std::wstring Text(int n) { return doc->GetGuiText(n); }
};

TEST_F(ObjectSelectionTest, LinesInDrawingOrderAndTheChosenObjectReturned) {
    Add(std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(1.5, 2, 0)));
    Add(std::make_unique<DrawLine>(doc.get(), Pt(9, 9, 0), Pt(8, 8, 0)), false); // not selected
    Add(std::make_unique<DrawFace>());                                           // no line
    DrawPoint* point = Add(std::make_unique<DrawPoint>(doc.get(), 3.0, 4.0, 0));
    ObjectSelectionDlg dialog(doc.get());
    const int result = WhileModal(
        [&] { return dialog.DoModal(); },
        [&](QWidget* form) {
            EXPECT_EQ(TemplateNumber(form), 222);
            EXPECT_EQ(ListEntries(form, 1249),
                      (std::vector<std::wstring>{Text(49) + L" x = 0.00, z = 0.00; x = 1.50, z = 2.00",
                                                 Text(50) + L"  x = 3.00; z = 4.00"}));
            EXPECT_EQ(SelectedRow(form, 1249), 0);
            ChooseRow(form, 1249, 1);
            Click(form, 1);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.chosen, 1);
    // The face before the point is selected too: its position among the selected objects is 2, not 1.
    EXPECT_EQ(dialog.GetChosenObject(), point);
    EXPECT_NE(doc->GetSelectedObject(1), point);
}

TEST_F(ObjectSelectionTest, EachClassHasItsOwnLine) {
    AddNode(0, 0);
    AddNode(4, 3);
    AddBeam(L"N01", L"N02");
    AddSupport(L"N01", -1, -1, -1);
    Rebuild();
    auto circle = std::make_unique<DrawCircle>(doc.get(), Pt(1.25, -2.5, 0), 1.0);
    struct Case {
        DrawObj* object;
        std::wstring line;
    } cases[] = {
        {circle.get(), Text(146) + L"  x = 1.25; z = -2.50"}, // a circle, not an arc
        {Find<DrawBeam>(L"FE01"), Text(52) + L" FE01;  N01 N02"},
        {Find<DrawNode>(L"N02"), Text(104) + L"  N02 x = 4.00; z = 3.00"},
        {Find<DrawSupport>(L"N01"), Text(53) + L" N01 x = 0.00, z = 0.00"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(ObjectSelectionDlg::LineOf(*doc, *c.object), c.line);
    }
}

TEST_F(ObjectSelectionTest, CancelChoosesNothing) {
    Add(std::make_unique<DrawPoint>(doc.get(), 1.0, 1.0, 0));
    ObjectSelectionDlg dialog(doc.get());
    EXPECT_EQ(WhileModal([&] { return dialog.DoModal(); }, [](QWidget* form) { Click(form, 2); }), 2);
}

} // namespace
