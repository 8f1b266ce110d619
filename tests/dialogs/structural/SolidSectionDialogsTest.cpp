// The timber and reinforced-concrete section dialogs and the capacity dialogs: section values by hand, the
// order of the dimension checks, the rectangle's design options, and the required reinforcement from the
// capacity dialogs.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/ConcreteCapacity.h"
#include "dialogs/structural/ConcreteDesignTDlg.h"
#include "dialogs/structural/ConcreteSectionRectDlg.h"
#include "dialogs/structural/ConcreteSectionTBeam.h"
#include "dialogs/structural/SolidSections.h"
#include "dialogs/structural/TimberSectionDlg.h"
#include "model/FrameModel.h"
#include "sections/ConcreteSectionRect.h"

namespace {

// Checks the arithmetic of timber and concrete sections without any form, and then drives their
// dialogs and the capacity dialogs through the controls. The compute functions fill the derived
// fields of the value struct they are given and return 0, or the number of the message for a bad
// dimension. The dialogs show these values and pass the geometry on to a capacity dialog, where
// typing a moment and clicking Apply yields the reinforcement. WhileModal nests where one dialog
// opens another, and notices are collected after the dialog has closed.
TEST(SolidSections, ValuesByHand) {
    TimberValues timber;
    timber.h = 12, timber.b = 10;
    ASSERT_EQ(ComputeTimberValues(timber), 0);
    // b h = 120, / 1.2 = 100, 10 * 12^3 / 12 = 1440, 120 * 12 / 8 = 180.
    EXPECT_FLOAT_EQ(timber.Ax, 120);
    EXPECT_NEAR(timber.Avz, 100, 1e-4);
    EXPECT_FLOAT_EQ(timber.Iyy, 1440);
    EXPECT_FLOAT_EQ(timber.Syy, 180);
    EXPECT_FLOAT_EQ(timber.halfHeight, 6);

    ConcreteRectValues rect; // 50 x 30
    ASSERT_EQ(ComputeConcreteRectValues(rect), 0);
    // 1500, 1250, 30 * 50^3 / 12 = 312500, 30 * 50^2 / 8 = 9375.
    EXPECT_FLOAT_EQ(rect.Ax, 1500);
    EXPECT_NEAR(rect.Avz, 1250, 1e-3);
    EXPECT_FLOAT_EQ(rect.Iyy, 312500);
    EXPECT_FLOAT_EQ(rect.Syy, 9375);

    ConcreteTValues t; // beff 100, bw 30, hf 20, h 60
    ASSERT_EQ(ComputeConcreteTValues(t), 0);
    // A = 100 * 20 + 40 * 30 = 3200; zs = (20^2 (100 - 30) + 30 * 60^2) / 2 / 3200 = 21.25;
    // I = (70 * 20^3 + 30 * 60^3) / 3 - 3200 * 21.25^2 = 901666.67; S = 100 * 20 * (21.25 - 10) = 22500.
    EXPECT_FLOAT_EQ(t.Ax, 3200);
    // This is the web over the full height, 30 * 60, not the area divided by 1.2 as in the
    // rectangles.
    EXPECT_FLOAT_EQ(t.Avz, 1800);
    EXPECT_FLOAT_EQ(t.zs, 21.25f);
    // Single-precision numbers near 900000 are 0.0625 apart, so a much tighter tolerance could not
    // be met by a float.
    EXPECT_NEAR(t.Iyy, 901666.67, 0.1);
    EXPECT_NEAR(t.Syy, 22500, 1e-2);
}

TEST(SolidSections, TheFirstDimensionThatIsNotPositiveIsReported) {
    TimberValues timber;
    // A fresh timber section has neither dimension. The width is checked before the height, so 106
    // comes first, and 99 only once the width is set.
    EXPECT_EQ(ComputeTimberValues(timber), 106);
    timber.b = 10;
    EXPECT_EQ(ComputeTimberValues(timber), 99);
    ConcreteRectValues rect;
    // The rectangle starts with usable default dimensions, which have to be cleared to reach the
    // checks.
    rect.h = 0, rect.b = 0;
    EXPECT_EQ(ComputeConcreteRectValues(rect), 106);
    rect.b = 30;
    EXPECT_EQ(ComputeConcreteRectValues(rect), 109);
    ConcreteTValues t;
    t.beff = t.h = t.bw = t.hf = 0;
    const int expected[] = {108, 109, 110, 111};
    float* fixes[] = {&t.beff, &t.h, &t.bw, &t.hf};
    // Each round expects the complaint about the first field still at zero and then repairs that
    // field, which proves the order flange width, height, web width, flange thickness.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ComputeConcreteTValues(t), expected[i]);
        *fixes[i] = 10;
    }
    // With all four at 10 the flange is as wide as the web and as deep as the section; that
    // passes, since being positive is enough here.
    EXPECT_EQ(ComputeConcreteTValues(t), 0);
}

// The third entry is preferred, the first is taken when there are fewer than three, and -1 stands
// for an empty list.
TEST(ConcreteCapacity, TheDefaultConcreteEntry) {
    EXPECT_EQ(DefaultConcreteEntry(0), -1);
    EXPECT_EQ(DefaultConcreteEntry(1), 0);
    EXPECT_EQ(DefaultConcreteEntry(2), 0);
    EXPECT_EQ(DefaultConcreteEntry(3), 2);
    EXPECT_EQ(DefaultConcreteEntry(5), 2);
}

class SolidSectionDialogTest : public StructuralDialogTest {};

TEST_F(SolidSectionDialogTest, ColumnDesignCopiesTheCoverAndGatesTheOptions) {
    ConcreteSectionRectDlg dialog(doc.get());
    WhileModal([&] { dialog.DoModal(); },
               [](QWidget* d) {
                   EXPECT_EQ(TextOf(d, 1182), "1500");
                   EXPECT_TRUE(IsShown(d, 1371)); // "Capacity..." is offered
                   EXPECT_FALSE(IsEnabled(d, 1462));
                   EXPECT_TRUE(IsEnabled(d, 1176));
                   TypeText(d, 1178, "4");
                   // Switching to column design copies the 4 just typed into the other cover and
                   // locks that field, so the two stay equal. It also unlocks "Model Column".
                   Click(d, 1388);
                   EXPECT_EQ(TextOf(d, 1176), "4");
                   EXPECT_FALSE(IsEnabled(d, 1176));
                   EXPECT_TRUE(IsEnabled(d, 1462));
                   EXPECT_FALSE(IsEnabled(d, 1463));
                   // The option behind "Model Column" becomes available only when that box is
                   // ticked; column design alone is not enough.
                   Click(d, 1462);
                   EXPECT_TRUE(IsEnabled(d, 1463));
                   // Going back must undo the whole chain: the tick is cleared, its dependent
                   // option is locked again and the second cover can be edited.
                   Click(d, 1355); // beam design clears "Model Column"
                   EXPECT_FALSE(IsChecked(d, 1462));
                   EXPECT_FALSE(IsEnabled(d, 1463));
                   EXPECT_TRUE(IsEnabled(d, 1176));
                   TypeText(d, 1300, "0");
                   Click(d, 1);
                   EXPECT_TRUE(d->isVisible());
                   Click(d, 2);
               });
    // When the width leaves the focus by Tab, when OK takes it and on OK itself; not when Cancel takes it.
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>(3, L"Please enter a number between 5 and 300."));
}

TEST_F(SolidSectionDialogTest, TimberOkRefusesAWidthTypedAsZero) {
    TimberSectionDlg dialog(doc.get());
    dialog.values.h = 12, dialog.values.b = 10;
    int result = 0;
    WhileModal([&] { result = dialog.DoModal(); },
               [](QWidget* d) {
                   EXPECT_EQ(TextOf(d, 1297), "1440");
                   auto* width = Control<QLineEdit>(d, 1292);
                   // Sets the text directly instead of typing it, so the focus stays in the field
                   // until OK is clicked. That is why two notices are expected below, without one
                   // for leaving by Tab.
                   width->setText("0");
                   Click(d, 1);
                   EXPECT_TRUE(d->isVisible());
                   // The refused dialog stays usable: a valid width lets the same OK button close
                   // it, and the value is written back to the dialog's members.
                   width->setText("8");
                   Click(d, 1);
               });
    EXPECT_EQ(result, 1);
    // When OK takes the focus from the width and on OK itself.
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>(2, L"T106"));
    EXPECT_FLOAT_EQ(dialog.values.b, 8);
}

TEST_F(SolidSectionDialogTest, TheRectanglesCapacityOpensWithItsGeometry) {
    // No dimensions are set, so the dialog opens with its default rectangle, 50 high and 30 wide.
    ConcreteSectionRectDlg dialog(doc.get());
    WhileModal([&] { dialog.DoModal(); },
               [](QWidget* d) {
                   WhileModal([&] { Click(d, 1371); },
                              [](QWidget* capacity) {
                                  EXPECT_EQ(TemplateNumber(capacity), 261);
                                  // 50 high, covers 5: 25 - 5 from mid-depth to each layer.
                                  EXPECT_EQ(TextOf(capacity, 1372), "30");
                                  EXPECT_EQ(TextOf(capacity, 1178), "20");
                                  EXPECT_EQ(TextOf(capacity, 1177), "20");
                                  // Nine concretes in the library: the third is chosen.
                                  EXPECT_EQ(ListEntries(capacity, 1174).size(), 9u);
                                  EXPECT_EQ(Control<QListWidget>(capacity, 1174)->currentRow(), 2);
                              });
               });
}

TEST_F(SolidSectionDialogTest, CapacityResultsOfARectangle) {
    struct Case {
        const char* Md;
        bool beamDesign;
        const char* expect; // "bottom", "top", "impossible", "blank"
    };
    const Case cases[] = {
        {"100", true, "bottom"}, {"-100", true, "top"}, {"1e6", true, "impossible"}, {"100", false, "blank"}};
    // Carries the steel areas out of the dialog callbacks, keyed by layer, for the comparisons
    // after the loop.
    std::map<std::string, double> areas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Md);
        ConcreteDesignDlg dialog(doc.get());
        // The dialog gets no height, only the covers and the distances from the centroid to each
        // steel layer, from which the height follows.
        dialog.b = 30, dialog.d1 = 5, dialog.d2 = 5, dialog.zs1 = 20, dialog.zs2 = 20;
        dialog.beamDesign = c.beamDesign;
        WhileModal([&] { dialog.DoModal(); },
                   [&](QWidget* d) {
                       TypeText(d, 1380, c.Md);
                       Click(d, 1166);
                       const std::string kind = c.expect;
                       // Without beam design, Apply leaves all three result fields empty, so there
                       // are no numbers to compare.
                       if (kind == "blank") {
                           for (int id : {1387, 1388, 1389})
                               EXPECT_EQ(TextOf(d, id), "") << id;
                           return;
                       }
                       bool ok = false;
                       const double as1 = TextOf(d, 1387).toDouble(&ok);
                       const double as2 = TextOf(d, 1388).toDouble();
                       const double total = TextOf(d, 1389).toDouble();
                       EXPECT_TRUE(ok);
                       if (kind == "impossible") {
                           // A total of -1 is the mark for a moment the section cannot be designed
                           // for, not an area.
                           EXPECT_EQ(total, -1.0);
                           return;
                       }
                       // The tolerance is relative because the three numbers are read back from
                       // displayed text, each rounded on its own.
                       EXPECT_NEAR(total, as1 + as2, 1e-3 * (as1 + as2));
                       // A positive moment needs steel in the bottom layer, As1, and a negative
                       // one in the top layer, As2; the other layer must stay at exactly zero.
                       areas[kind] = kind == "bottom" ? as1 : as2;
                       EXPECT_GT(kind == "bottom" ? as1 : as2, 0.0);
                       EXPECT_EQ(kind == "bottom" ? as2 : as1, 0.0);
                   });
    }
    // Equal covers: a moment of the other sign needs the same steel in the other layer.
    EXPECT_NEAR(areas["bottom"], areas["top"], 1e-4 * areas["bottom"]);
    // The dialog designs the section 5 + 20 + 20 + 5 = 50 cm high.
    ConcreteSectionRect section;
    section.h = 0.5, section.b = 0.3, section.d1 = section.d2 = 0.05;
    // Compares the dialog with a direct calculation for the same rectangle in metres, under the
    // moment of 100 typed in the first case.
    EXPECT_NEAR(areas["bottom"], ComputeCapacity(section, 2, 100, 0).As1, 1e-4);
}

TEST_F(SolidSectionDialogTest, WithoutConcreteInTheLibraryApplyDoesNothing) {
    // Runs backwards because each removal shifts the later materials down by one, and a forward
    // loop would skip the one after it.
    for (int i = Model().GetLibraryMaterialCount() - 1; i >= 0; --i)
        if (Model().GetLibraryMaterial(i)->Type == Material::TypeConcrete)
            Model().LibraryMaterials.RemoveAt(i, true);
    ConcreteDesignTDlg dialog(doc.get());
    dialog.h = 60, dialog.beff = 100, dialog.bw = 30, dialog.hf = 20, dialog.d1 = dialog.d2 = 5;
    WhileModal([&] { dialog.DoModal(); },
               [](QWidget* d) {
                   EXPECT_TRUE(ListEntries(d, 1174).empty());
                   TypeText(d, 1380, "100");
                   Click(d, 1166);
                   // With no concrete to choose, the moment is accepted but the result stays
                   // blank.
                   EXPECT_EQ(TextOf(d, 1387), "");
               });
}

TEST_F(SolidSectionDialogTest, TheTBeamsCapacityOpensWithItsLeverArms) {
    ConcreteSectionTBeam dialog(doc.get());
    WhileModal([&] { dialog.DoModal(); },
               [](QWidget* d) {
                   // The centroid lies 21.25 below the top for the default T-beam, and both lever
                   // arms of the capacity dialog are derived from it.
                   EXPECT_EQ(TextOf(d, 1180), "21.25");
                   WhileModal([&] { Click(d, 1371); },
                              [](QWidget* capacity) {
                                  EXPECT_EQ(TemplateNumber(capacity), 263);
                                  // zs1 = 60 - 21.25 - 5, zs2 = 21.25 - 5.
                                  EXPECT_EQ(TextOf(capacity, 1178), "33.75");
                                  EXPECT_EQ(TextOf(capacity, 1177), "16.25");
                                  EXPECT_EQ(TextOf(capacity, 1300), "100");
                                  // Nothing has been clicked in this dialog yet, so the result
                                  // must already have been worked out on opening.
                                  EXPECT_NE(TextOf(capacity, 1387), "");
                              });
               });
}

} // namespace
