// The edit sheets of an existing frame element and support, shown by the structural pages over the values
// the drawing objects hand over: the element's own matrices, the pages without their Apply, the values
// written back after OK.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/drafting/CPropSheet.h"
#include "dialogs/structural/StructuralEditPages.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawSupport.h"
#include "graphics/StructureDrawSettings.h"
#include "model/FrameModel.h"

#include <QTableWidget>

namespace {

// Fixture with two elements on one straight line, FE01 from x = 0 to 2 and FE02 from 2 to 6, and a
// support on N01. A test calls EditProperties on a drawing object, the view's editSheet callback
// opens the real modal sheet, a lambda passed to WhileModal works its controls, and the checks
// then read the model after the sheet has closed. The lengths differ on purpose, so values of the
// wrong element show up at once.
class EditSheetsTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        StructuralDialogTest::SetUp();
        // Fixed stiffness values give matrix entries that can be worked out by hand: E * A = 2.1e8
        // * 0.01 = 2.1e6, to be divided by the element's length.
        Model().GetMaterial(0)->E = 2.1e8;
        Model().GetMaterial(0)->G = 8.1e7;
        Section* section = Model().GetSection(0);
        section->A = 0.01, section->Avz = section->Avy = 0.008, section->Iy = section->Iz = 1e-4;
        AddNode(0, 0);
        AddNode(2, 0);
        AddNode(6, 0);
        AddBeam(L"N01", L"N02");
        AddBeam(L"N02", L"N03");
        AddSupport(L"N01", -1, -1, -1);
        Rebuild();
        // The document and view are looked up when the callback runs, not here, so both must still
        // exist whenever an object is edited.
        view->editSheet = [this](EditSheet& sheet) { return RunStructuralEditSheet(sheet, *doc, *view, nullptr); };
    }
};

TEST_F(EditSheetsTest, TheElementSheetShowsItsPagesAndItsOwnElementsMatrices) {
    // The first element is selected; the second is edited.
    Find<DrawBeam>(L"FE01")->selected = true;
    WhileModal([this] { Find<DrawBeam>(L"FE02")->EditProperties(*view); },
               [](QWidget* d) {
                   auto* sheet = dynamic_cast<CPropSheet*>(d);
                   ASSERT_NE(sheet, nullptr);
                   EXPECT_EQ(sheet->windowTitle(), "T42");
                   ASSERT_EQ(sheet->GetPageCount(), 6);
                   // The page order matters below, where pages are addressed by index: 0 is the
                   // element, 2 the section, 3 stability, 4 the matrices and 5 the drawing page.
                   const int templates[] = {187, 202, 203, 340, 210, 209};
                   for (int i = 0; i < 6; ++i) {
                       EXPECT_EQ(TemplateNumber(sheet->GetPage(i)), templates[i]);
                       sheet->SetActivePage(i);
                       // Not each page has the Apply button, so its absence is accepted; where it
                       // exists it must be hidden, because here OK does the writing.
                       if (FindControl(sheet->GetPage(i), 1166)) {
                           EXPECT_FALSE(IsShown(sheet->GetPage(i), 1166)) << i;
                       }
                   }
                   // FE02 is 4 m long: EA/L = 2.1e8 * 0.01 / 4 = 525000 (FE01, 2 m, would show 1050000).
                   auto* list = FindControlAs<QTableWidget>(sheet->GetPage(4), 1216);
                   ASSERT_NE(list, nullptr);
                   EXPECT_EQ(list->item(0, 0)->text(), "525000.00");
                   sheet->SetActivePage(0);
                   QWidget* element = sheet->GetPage(0);
                   EXPECT_EQ(TextOf(element, 1176), "FE02");
                   EXPECT_EQ(TextOf(element, 1000), "2");
                   // Moves the end node from x = 6 to x = 7 while the start stays at 2, which
                   // gives the length of 5 checked after OK.
                   TypeText(element, 1002, "7");
                   Click(element, 1321); // M2 released
                   sheet->SetActivePage(3);
                   // Buckling design has to be switched on first, since the factor typed next is
                   // greyed without it.
                   Click(sheet->GetPage(3), 1462);
                   TypeText(sheet->GetPage(3), 1492, "0.5");
                   sheet->PressOK();
               });
    const VexaBeam* beam = Model().FindBeam(L"FE02");
    EXPECT_DOUBLE_EQ(beam->GetLength(), 5.0);
    // A ticked release is stored as 0 and an untouched end as 1, the reverse of the check box.
    EXPECT_EQ(beam->M2, 0.0);
    EXPECT_EQ(beam->M1, 1.0);
    EXPECT_TRUE(beam->StabilityReport);
    EXPECT_DOUBLE_EQ(beam->betaz, 0.5);
    // The existing node N03 itself is moved, so anything else attached to it would move too.
    EXPECT_DOUBLE_EQ(Model().FindNode(L"N03")->OrgX, 7.0);
}

TEST_F(EditSheetsTest, ASectionChosenInTheSheetMustFitTheMaterial) {
    auto timber = std::make_unique<Section>();
    // The type is what makes this section unfit for the element's material; the list shows it as
    // series, space, name.
    timber->Series = L"TS", timber->Name = L"T1", timber->Type = Section::TypeTimberRect;
    Model().AddSection(std::move(timber));
    WhileModal([this] { Find<DrawBeam>(L"FE01")->EditProperties(*view); },
               [](QWidget* d) {
                   auto* sheet = dynamic_cast<CPropSheet*>(d);
                   sheet->SetActivePage(2);
                   ChooseEntry(sheet->GetPage(2), 1175, L"TS T1");
                   sheet->PressOK();
               });
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T76"});
    // The refusal leaves the element with its former section, although OK was pressed.
    EXPECT_EQ(Model().FindBeam(L"FE01")->GetSectionName(), L"G1");
}

TEST_F(EditSheetsTest, TheDrawingPageOfTheSheetAppliesOnOk) {
    // The setting is static, so it gets a known start value that differs from the expected one.
    // The page shows it multiplied by 1000: a typed 4 is stored as 0.004.
    StructureDrawSettings::HingeSize = 0.002;
    WhileModal([this] { Find<DrawBeam>(L"FE01")->EditProperties(*view); },
               [](QWidget* d) {
                   auto* sheet = dynamic_cast<CPropSheet*>(d);
                   sheet->SetActivePage(5);
                   TypeText(sheet->GetPage(5), 1176, "4");
                   sheet->PressOK();
               });
    EXPECT_DOUBLE_EQ(StructureDrawSettings::HingeSize, 0.004);
}

TEST_F(EditSheetsTest, TheSupportIsEditedInTheModalSupportDialog) {
    WhileModal([this] { Find<DrawSupport>(L"N01")->EditProperties(*view); },
               [](QWidget* d) {
                   EXPECT_EQ(TemplateNumber(d), 188);
                   // The node list shows the support's own node but is locked, so editing cannot
                   // move the support to another node.
                   EXPECT_FALSE(IsEnabled(d, 1202));
                   EXPECT_EQ(Control<QListWidget>(d, 1202)->currentRow(), 0);
                   Click(d, 1326); // pinned
                   Click(d, 1157);
               });
    const Support* support = Model().FindNode(L"N01")->GetSupport();
    // Pinned frees only the rotation here: YY goes from -1 (fixed) to 0 (free), while X keeps its
    // -1.
    EXPECT_EQ(support->StiffnessYY, 0.0);
    EXPECT_EQ(support->StiffnessX, -1.0);
}

TEST_F(EditSheetsTest, MakersBuildOnlyThePagesTheValuesHold) {
    EditSheet sheet;
    // Only the matrices value is filled in, so the matrices page is the only one that can be made.
    sheet.matrices.emplace().elementName = L"FE01";
    for (EditSheet::Page kind : StructuralEditPageOrder()) {
        // The maker returns a raw pointer that the caller owns, or null when the sheet holds no
        // value for that kind.
        std::unique_ptr<PropertyPage> page(MakeStructuralEditPage(kind, sheet, doc.get()));
        EXPECT_EQ(page != nullptr, kind == EditSheet::Page::Matrices);
    }
    EXPECT_EQ(MakeStructuralEditPage(EditSheet::Page::Line, sheet, doc.get()), nullptr);
    EditSheet empty;
    // With no values there is no page to show, and the call must come back with false by itself,
    // as no WhileModal is there to close a window.
    EXPECT_FALSE(RunStructuralEditSheet(empty, *doc, *view, nullptr));
}

} // namespace
