// The section page and the general section dialogs: the solid rectangle and circle by hand, what a section
// shows (a rotated one its other axis), the general, standard, timber and concrete sections it adds, Edit
// and Delete.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/SectionDlg.h"
#include "dialogs/structural/SectionEditDlg.h"
#include "dialogs/structural/SectionRules.h"
#include "model/FrameModel.h"
#include "platform/ui/PropertySheet.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"
#include "sections/SteelSectionI.h"
#include "sections/TimberSectionRect.h"

namespace {

// Exercises the conversion rules for sections first, with plain values and no document, and then
// the section page through its real controls, addressed by numeric id. The page tests start from a
// model that already holds the section "SE G1" at index 0, so what they add begins at index 1. A
// click that opens a modal dialog runs inside WhileModal, whose second argument gets that dialog
// and checks it while the click is still pending; a dialog opened from a dialog nests the same
// way. Afterwards the tests compare the model, the page's list and index, and the notices.
TEST(SectionRules, SolidRectangleAndCircleByHand) {
    struct Case {
        SolidValues v;
        double Ax, Avz, Iyy;
    };
    const Case cases[] = {
        // 30 x 20: A = 600, Avz = 600 / 1.2, I = 20 * 30^3 / 12.
        {RectangleValues(30, 20), 600, 500, 45000},
        // d = 10: A = pi 25, Avz = 0.844 A, I = pi / 4 * 5^4.
        {CircleValues(10), 78.5398, 66.2876, 490.874},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.v.Ax, c.Ax, 1e-3);
        EXPECT_NEAR(c.v.Avz, c.Avz, 1e-3);
        EXPECT_NEAR(c.v.Iyy, c.Iyy, 2e-3);
    }
}

TEST(SectionRules, AGeneralSectionStoresMetresWithUnitWidthAndEqualAxes) {
    Section s;
    // The values are Ax, Avz, Iyy, h and zs in centimetre units. Lengths are divided by 1e2, areas
    // by 1e4 and inertias by 1e8, so 30 becomes 0.3, 600 becomes 0.06 and 45000 becomes 4.5e-4.
    WriteGeneralSection({600, 500, 45000, 30, 15}, s);
    EXPECT_DOUBLE_EQ(s.h, 0.3);
    EXPECT_DOUBLE_EQ(s.zs, 0.15);
    // None of the five values is a width, so the section gets a fixed one of 1 m with its centroid
    // in the middle.
    EXPECT_DOUBLE_EQ(s.b, 1.0);
    EXPECT_DOUBLE_EQ(s.ys, 0.5);
    EXPECT_DOUBLE_EQ(s.A, 0.06);
    EXPECT_DOUBLE_EQ(s.Avz, 0.05);
    // Only one shear area and one inertia are given; the other axis, and the torsion value It,
    // take the same numbers.
    EXPECT_DOUBLE_EQ(s.Avy, 0.05);
    EXPECT_DOUBLE_EQ(s.Iy, 4.5e-4);
    EXPECT_DOUBLE_EQ(s.Iz, 4.5e-4);
    EXPECT_DOUBLE_EQ(s.It, 4.5e-4);
    // Reading back must undo the conversion to metres; the comparison is in single precision,
    // which absorbs the rounding of the two conversions.
    const GeneralSectionValues back = GeneralValuesOfSection(s);
    EXPECT_FLOAT_EQ(back.Ax, 600);
    EXPECT_FLOAT_EQ(back.h, 30);
    EXPECT_FLOAT_EQ(back.zs, 15);
}

// Adds the sheet that hosts the page to the dialog fixture. Tests that put sections straight into
// the model do so before Open, or call FillList afterwards, so that the page lists them.
class SectionPageTest : public StructuralDialogTest {
protected:
    // The document is set before the sheet is created, because the page needs it to fill its
    // controls. The sheet is modeless so that control returns to the test, which can then click
    // and read the page. A second call would replace the sheet of the first.
    SectionDlg* Open() {
        auto* page = new SectionDlg;
        page->SetDocument(doc.get());
        sheet = std::make_unique<PropertySheet>("Test");
        sheet->AddPage(page);
        sheet->CreateModeless();
        return page;
    }
    // Works on a clone, so that rotating the copy leaves the shared library section as it was. The
    // series and name must exist in the library, since the lookup result is used without a check.
    // The model takes the copy over, and the returned pointer is only for reading it.
    Section* AddLibraryCopy(const std::wstring& series, const std::wstring& name, bool rotated) {
        std::unique_ptr<Section> copy(Model().FindLibrarySection(series, name, false)->Clone());
        copy->SetRotated(rotated);
        return Model().AddSection(std::move(copy));
    }
    // Keeps the sheet alive after Open returns, for as long as the test uses the page.
    std::unique_ptr<PropertySheet> sheet;
};

TEST_F(SectionPageTest, ARotatedSteelSectionShowsItsOtherAxis) {
    Section* upright = AddLibraryCopy(L"IPE", L"IPE200", false);
    Section* rotated = AddLibraryCopy(L"IPE", L"IPE200", true);
    const SectionDisplay a = DisplayOfSection(*upright, Model().Report);
    const SectionDisplay b = DisplayOfSection(*rotated, Model().Report);
    EXPECT_FLOAT_EQ(a.h, 20.0f); // IPE 200: h 200 mm, b 100 mm
    EXPECT_FLOAT_EQ(a.b, 10.0f);
    EXPECT_FLOAT_EQ(b.h, 10.0f);
    EXPECT_FLOAT_EQ(b.b, 20.0f);
    // The rotated copy must show the upright section's values about z under the y names. The
    // factors turn metres into centimetres: 1e8 for an inertia, 1e4 for a shear area and 1e6 for a
    // first moment.
    EXPECT_FLOAT_EQ(b.Iyy, static_cast<float>(upright->GetIz() * 1e8));
    EXPECT_FLOAT_EQ(b.Avz, static_cast<float>(upright->GetAvy() * 1e4));
    EXPECT_FLOAT_EQ(b.Syy, static_cast<float>(upright->GetSz() * 1e6));
    // Turning the section swaps its axes but cannot change its area.
    EXPECT_FLOAT_EQ(a.Ax, b.Ax);
    EXPECT_TRUE(a.showWidth);
    EXPECT_EQ(a.seriesLine, L"European I-beams (IPE)");
    EXPECT_EQ(b.seriesLine, L"European I-beams (IPE), rotated (bending about the zz axis)");
    SectionDlg* page = Open();
    // Both copies have the same list text, because the rotation was set on the section without
    // changing its name. Index 1 and the height of 20 below show that the upright one, added
    // first, is chosen.
    ChooseEntry(page, 1175, L"IPE IPE200");
    EXPECT_EQ(page->index, 1);
    EXPECT_EQ(TextOf(page, 1179), "20");
    EXPECT_TRUE(IsShown(page, 1300));
    EXPECT_FALSE(IsShown(page, 1278));
    // The general section shows no width and no Syy.
    ChooseEntry(page, 1175, L"SE G1");
    EXPECT_FALSE(IsShown(page, 1300));
    EXPECT_FALSE(IsShown(page, 1276));
    EXPECT_EQ(TextOf(page, 1460), "General section");
}

TEST_F(SectionPageTest, SolidSectionsShowTheirOwnValues) {
    auto timber = std::make_unique<TimberSectionRect>();
    // Only the dimensions are set, in metres, so the displayed inertia has to be derived from
    // them: 10 * 12^3 / 12 = 1440.
    timber->h = 0.12, timber->b = 0.10;
    const SectionDisplay t = DisplayOfSection(*timber, Model().Report);
    EXPECT_FLOAT_EQ(t.b, 10.0f);
    EXPECT_NEAR(t.Iyy, 1440.0, 1e-3);
    auto rect = std::make_unique<ConcreteSectionRect>();
    rect->h = 0.5, rect->b = 0.3;
    const SectionDisplay r = DisplayOfSection(*rect, Model().Report);
    EXPECT_NEAR(rect->A, 0.15, 1e-12); // recomputed and stored from the geometry
    // 50 * 30 = 1500, the 0.15 square metres above in square centimetres.
    EXPECT_NEAR(r.Ax, 1500.0, 1e-3);
    auto tBeam = std::make_unique<ConcreteSectionT>();
    tBeam->h = 0.6, tBeam->beff = 1.0, tBeam->bw = 0.3, tBeam->hf = 0.2;
    const SectionDisplay tb = DisplayOfSection(*tBeam, Model().Report);
    EXPECT_FLOAT_EQ(tb.b, 100.0f); // the flange width
    // The flange gives 100 * 20 = 2000 and the web below it (60 - 20) * 30 = 1200.
    EXPECT_NEAR(tb.Ax, 3200.0, 1e-3);
    auto half = std::unique_ptr<Section>(Model().FindLibrarySection(L"IPE", L"IPE200", false)->Clone());
    // The cast relies on IPE sections being of this type. Setting the flag alone must halve the
    // displayed height from 20 to 10, without any stored height being changed here.
    static_cast<SteelSectionI&>(*half).HalfSection = true;
    EXPECT_FLOAT_EQ(DisplayOfSection(*half, Model().Report).h, 10.0f);
}

TEST_F(SectionPageTest, NewFromARectangleMakesTheGeneralSection) {
    SectionDlg* page = Open();
    WhileModal([&] { Click(page, 1032); },
               [](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 206);
                   // The rectangle helper opens on top of the general section dialog, so its
                   // checks need a WhileModal of their own.
                   WhileModal([&] { Click(dialog, 1459); },
                              [](QWidget* rect) {
                                  TypeText(rect, 1179, "30");
                                  TypeText(rect, 1372, "20");
                                  // The results follow the typing, before OK is clicked: 30 * 20 =
                                  // 600, 600 / 1.2 = 500 and 20 * 30^3 / 12 = 45000.
                                  EXPECT_EQ(TextOf(rect, 1182), "600");
                                  EXPECT_EQ(TextOf(rect, 1177), "500");
                                  EXPECT_EQ(TextOf(rect, 1178), "45000");
                                  Click(rect, 1);
                              });
                   // OK in the helper carries its height into the outer form, and the centroid
                   // distance with it, as half of 30.
                   EXPECT_EQ(TextOf(dialog, 1179), "30");
                   EXPECT_EQ(TextOf(dialog, 1129), "15");
                   Click(dialog, 1);
               });
    ASSERT_EQ(Model().GetSectionCount(), 2);
    const Section* made = Model().GetSection(1);
    EXPECT_EQ(made->Series, L"SE");
    // The existing "G1" does not count in the numbering, so the first section made here is "01".
    EXPECT_EQ(made->Name, L"01");
    EXPECT_DOUBLE_EQ(made->A, 0.06);
    EXPECT_DOUBLE_EQ(made->Iz, 4.5e-4);
    // The page moves its selection to the section just made.
    EXPECT_EQ(page->index, 1);
    EXPECT_EQ(ListEntries(page, 1175), (std::vector<std::wstring>{L"SE G1", L"SE 01"}));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SectionPageTest, CancellingTheCircleLeavesTheTypedValues) {
    SectionDlg* page = Open();
    WhileModal([&] { Click(page, 1032); },
               [](QWidget* dialog) {
                   TypeText(dialog, 1179, "12");
                   WhileModal([&] { Click(dialog, 1456); },
                              [](QWidget* circle) {
                                  TypeText(circle, 1179, "10");
                                  EXPECT_EQ(TextOf(circle, 1182), "78.5398");
                                  // Control 2 cancels, so the area of 78.5398 is dropped and the
                                  // outer form keeps both its typed height and its Ax of 0.
                                  Click(circle, 2);
                              });
                   EXPECT_EQ(TextOf(dialog, 1179), "12");
                   // Ax 0 is below its range: OK keeps the dialog open.
                   Click(dialog, 1);
                   EXPECT_TRUE(dialog->isVisible());
                   Click(dialog, 2);
               });
    EXPECT_EQ(Model().GetSectionCount(), 1);
}

TEST_F(SectionPageTest, StandardSectionsAreNamedByTheirVariantsAndFetchedOnce) {
    struct Case {
        SteelSectionChoice choice;
        StandardSectionResult result;
        const wchar_t* name;
    };
    // The rows run in order on one model and build on each other: the second repeats the first and
    // therefore finds its section already there. In the names "zz" marks rotation and "h" a half
    // section, in that order when both apply.
    const Case cases[] = {
        {{L"IPE", L"IPE200", false, false, true}, StandardSectionResult::Added, L"IPE200zz"},
        {{L"IPE", L"IPE200", false, false, true}, StandardSectionResult::AlreadyInModel, nullptr},
        {{L"IPE", L"IPE200", false, true, false}, StandardSectionResult::Added, L"IPE200h"},
        {{L"IPE", L"IPE200", false, true, true}, StandardSectionResult::Added, L"IPE200zzh"},
        {{L"IPE", L"IPE999", false, false, false}, StandardSectionResult::NotInLibrary, nullptr},
    };
    for (const Case& c : cases) {
        // Discards earlier notices, so that the check after the call sees only what this row
        // caused.
        TakeMessages();
        const int before = Model().GetSectionCount();
        EXPECT_EQ(AddStandardSection(*doc, c.choice), c.result);
        // Only the duplicate is announced to the user; a name missing from the library is reported
        // by the return value alone.
        EXPECT_EQ(TakeMessages(), c.result == StandardSectionResult::AlreadyInModel
                                      ? std::vector<std::wstring>{L"T207"}
                                      : std::vector<std::wstring>{});
        // A row without a name is one that must leave the model unchanged.
        if (!c.name) {
            EXPECT_EQ(Model().GetSectionCount(), before);
            continue;
        }
        // New sections go to the end, so the old count is the index of the one just added.
        const Section* added = Model().GetSection(before);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Name, c.name);
        EXPECT_EQ(added->IsRotated(), c.choice.rotated);
        EXPECT_EQ(static_cast<const SteelSectionI*>(added)->IsHalfSection(), c.choice.half);
    }
}

TEST_F(SectionPageTest, DeleteRefusesAUsedSectionAndEmptiesTheListWithTheLast) {
    AddNode(0, 0);
    AddNode(4, 0);
    AddBeam(L"N01", L"N02");
    SectionDlg* page = Open();
    // The beam uses the only section, which keeps Delete disabled.
    EXPECT_FALSE(IsEnabled(page, 1033));
    TakeMessages();
    // A disabled button cannot be clicked, so the handler is called directly to show that it
    // refuses by itself as well.
    page->OnDelete();
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T95"});
    EXPECT_EQ(Model().GetSectionCount(), 1);
    Model().RemoveBeam(L"FE01");
    // The beam was removed in the model, past the page; refilling the list makes the page look
    // again at which sections are in use, and enables Delete for the click that follows.
    page->FillList();
    Click(page, 1033);
    EXPECT_EQ(Model().GetSectionCount(), 0);
    EXPECT_TRUE(ListEntries(page, 1175).empty());
    EXPECT_FALSE(IsEnabled(page, 1050));
    EXPECT_FALSE(IsEnabled(page, 1033));
}

TEST_F(SectionPageTest, TimberAndConcreteSectionsAreAddedFromTheirDialogs) {
    SectionDlg* page = Open();
    WhileModal([&] { Click(page, 1277); },
               [](QWidget* dialog) {
                   EXPECT_EQ(TextOf(dialog, 1291), "12");
                   EXPECT_EQ(TextOf(dialog, 1292), "10");
                   Click(dialog, 1);
               });
    ASSERT_EQ(Model().GetSectionCount(), 2);
    const Section* timber = Model().GetSection(1);
    EXPECT_EQ(timber->Type, Section::TypeTimberRect);
    EXPECT_EQ(timber->Series, L"TS");
    EXPECT_DOUBLE_EQ(timber->h, static_cast<float>(12) / 100.0);
    EXPECT_EQ(page->index, 1);
    // Both runs accept the same default rectangle, so the two sections agree in geometry and must
    // still get different names.
    for (int run = 0; run < 2; ++run)
        WhileModal([&] { Click(page, 1279); },
                   [](QWidget* chooser) {
                       WhileModal([&] { Click(chooser, 1302); },
                                  [](QWidget* rect) { Click(rect, 1); });
                   });
    ASSERT_EQ(Model().GetSectionCount(), 4);
    EXPECT_EQ(Model().GetSection(2)->Series, L"CS");
    EXPECT_NE(Model().GetSection(2)->Name, Model().GetSection(3)->Name);
    // The default rectangle is 50 by 30 cm, which gives 0.15 square metres.
    EXPECT_NEAR(Model().GetSection(3)->A, 0.15, 1e-9);
    EXPECT_EQ(page->index, 3);
}

TEST_F(SectionPageTest, EditWritesTheSolidSectionsBackAndRefusesATypeWithoutDialog) {
    auto timber = std::make_unique<TimberSectionRect>();
    timber->Series = L"TS", timber->Name = L"01", timber->h = 0.12, timber->b = 0.1;
    Model().AddSection(std::move(timber));
    auto odd = std::make_unique<Section>();
    // A bare section with a type number for which the page has no edit dialog.
    odd->Series = L"X", odd->Name = L"1", odd->Type = 21;
    Model().AddSection(std::move(odd));
    SectionDlg* page = Open();
    ChooseEntry(page, 1175, L"TS 01");
    WhileModal([&] { Click(page, 1050); },
               [](QWidget* dialog) {
                   EXPECT_EQ(TextOf(dialog, 1292), "10");
                   TypeText(dialog, 1291, "16");
                   Click(dialog, 1);
               });
    // The typed 16 cm arrive as 0.16 m in the same section at the same index, with its name kept.
    EXPECT_DOUBLE_EQ(Model().GetSection(1)->h, 0.16);
    EXPECT_EQ(Model().GetSection(1)->Name, L"01");
    ChooseEntry(page, 1175, L"X 1");
    TakeMessages();
    // Calls the handler directly, so the result does not depend on the state of the button.
    page->OnEditSection();
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T96"});
}

} // namespace
