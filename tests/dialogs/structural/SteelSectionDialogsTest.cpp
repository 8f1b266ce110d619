// The steel section dialogs: the library by series and label with its variants, and the edit of a model
// section with its label rules and the rename of every element reference.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/StandardSectionDlg.h"
#include "dialogs/structural/SteelSectionDlg.h"
#include "dialogs/structural/SteelSections.h"
#include "model/FrameModel.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionI.h"

namespace {

// Checks the label rule and the layout table by direct calls, then drives the library and edit
// dialogs as a user would. WhileModal runs DoModal and hands the open form to a lambda, which
// works the controls by id and closes the form with button 1. Copy puts a clone of a library
// section into the model, Edit runs the edit dialog on it, and the tests then read the same
// Section object to see what was stored. Lengths are metres in the sections and millimetres in the
// forms.
TEST(SteelSections, LabelRules) {
    struct Case {
        const wchar_t* label;
        bool bend;
        const wchar_t* result;
    };
    // A label of two characters is left alone both ways: "zz" is not stripped to nothing and "AB"
    // gets no suffix. Spaces turn into underscores with or without bend, so "a b" becomes "a_b"
    // and then "a_bzz".
    const Case cases[] = {
        {L"IPE200", true, L"IPE200zz"},
        {L"IPE200zz", true, L"IPE200zz"},
        {L"IPE200zz", false, L"IPE200"},
        {L"IPE200", false, L"IPE200"},
        {L"zz", false, L"zz"},
        {L"AB", true, L"AB"},
        {L"my IPE 1", false, L"my_IPE_1"},
        {L"a b", true, L"a_bzz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustSteelLabel(c.label, c.bend), c.result) << c.label << " " << c.bend;
}

// Types 2 to 9 each need a layout; the two picture ids differ only for types 7 (1072, 1080) and 8
// (1074, 1081).
TEST(SteelSections, EveryTypeHasItsRowsPictureAndBendBox) {
    struct Case {
        int type;
        int picture207, picture301;
        bool b, r2, bend;
    };
    const Case cases[] = {{2, 1069, 1069, true, false, true},   {3, 1068, 1068, false, false, false},
                          {4, 1071, 1071, false, false, false}, {5, 1070, 1070, true, false, true},
                          {6, 1078, 1078, true, true, true},    {7, 1072, 1080, true, true, true},
                          {8, 1074, 1081, true, false, true},   {9, 1079, 1079, true, true, false}};
    for (const Case& c : cases) {
        const SteelTypeLayout* l = SteelLayoutOf(c.type);
        // Fatal, because the lines below dereference the layout.
        ASSERT_NE(l, nullptr) << c.type;
        EXPECT_EQ(l->picture207, c.picture207);
        EXPECT_EQ(l->picture301, c.picture301);
        EXPECT_EQ(l->b, c.b);
        EXPECT_EQ(l->r2, c.r2);
        EXPECT_EQ(l->bendBox, c.bend);
    }
    // The numbers just outside the table, 0 and 10, give null, so a caller has to test the result
    // before using it.
    EXPECT_EQ(SteelLayoutOf(0), nullptr);
    EXPECT_EQ(SteelLayoutOf(10), nullptr);
}

class SteelSectionTest : public StructuralDialogTest {
protected:
    // Works on a clone, so an edit in a test leaves the library entry as it was. The section must
    // exist in the library, as the result of the search is used at once. The model owns the copy;
    // the returned pointer only refers to it.
    Section* Copy(const std::wstring& series, const std::wstring& name, bool coldFormed = false) {
        std::unique_ptr<Section> copy(Model().FindLibrarySection(series, name, coldFormed)->Clone());
        return Model().AddSection(std::move(copy));
    }
    // Runs the edit dialog of section; drive works on it.
    int Edit(Section* section, const std::function<void(QWidget*)>& drive) {
        SteelSectionDlg dialog(doc.get());
        // Set before DoModal, since this is the section the dialog loads and writes back in place.
        dialog.section = section;
        int result = 0;
        // DoModal blocks until the form closes, so its result travels out through the captured
        // variable and is valid only once WhileModal has returned.
        WhileModal([&] { result = dialog.DoModal(); }, drive);
        return result;
    }
};

TEST_F(SteelSectionTest, TheLibraryListsEachRunOfASeriesOnceAndShowsTheChosenSection) {
    StandardSectionDlg dialog(doc.get());
    WhileModal([&] { dialog.DoModal(); },
               [](QWidget* d) {
                   const std::vector<std::wstring> series = ListEntries(d, 1315);
                   EXPECT_NE(std::find(series.begin(), series.end(), L"IPE"), series.end());
                   // IPE200 and IPE220 share this series, so a list filled with one entry per
                   // section would show it at least twice.
                   EXPECT_EQ(std::count(series.begin(), series.end(), L"IPE"), 1);
                   ChooseEntry(d, 1315, L"IPE");
                   ChooseEntry(d, 1175, L"IPE200");
                   EXPECT_EQ(TextOf(d, 1179), "200");
                   EXPECT_EQ(TextOf(d, 1372), "100");
                   EXPECT_EQ(TextOf(d, 1460), "European I-beams (IPE)");
                   // An I-section shows its own picture and the "half" box 1461; the picture of
                   // the half section and the cold-formed box 1077 stay hidden.
                   EXPECT_TRUE(IsShown(d, 1069));
                   EXPECT_FALSE(IsShown(d, 1075));
                   EXPECT_TRUE(IsShown(d, 1461));
                   EXPECT_FALSE(IsShown(d, 1077));
                   // "half": half the height, the T's properties, bend cleared and greyed, the first label.
                   Click(d, 1458);
                   // Bend was ticked just before, so that its clearing by "half" can be seen; on
                   // an unticked box the next check would prove nothing.
                   Click(d, 1461);
                   EXPECT_FALSE(IsChecked(d, 1458));
                   EXPECT_FALSE(IsEnabled(d, 1458));
                   EXPECT_TRUE(IsShown(d, 1075));
                   EXPECT_EQ(ListEntries(d, 1175).front(),
                             std::wstring(Control<QListWidget>(d, 1175)->currentItem()->text().toStdWString()));
                   // Ticking "half" moved the selection to the first label, so IPE200 has to be
                   // chosen again before its height is read: 200 / 2 = 100.
                   ChooseEntry(d, 1175, L"IPE200");
                   EXPECT_EQ(TextOf(d, 1179), "100");
                   // Unticking "half" frees the bend box again and is the state that GetChoice
                   // reports after the dialog has closed.
                   Click(d, 1461);
                   EXPECT_TRUE(IsEnabled(d, 1458));
                   Click(d, 1);
               });
    const SteelSectionChoice choice = dialog.GetChoice();
    EXPECT_EQ(choice.series, L"IPE");
    EXPECT_FALSE(choice.half);
}

TEST_F(SteelSectionTest, HollowSectionsAreListedByTheirColdFormedState) {
    // Two sections of one series and label, told apart by the box alone.
    auto hot = std::make_unique<SteelSectionHollowRect>();
    hot->Series = L"RHS", hot->Name = L"X100", hot->h = 0.1, hot->b = 0.05, hot->t = 0.004;
    hot->ColdFormed = false;
    // Copied while hot still owns its section, as the move into the library below empties the
    // pointer. The copy differs in its cold-formed state alone.
    auto cold = std::make_unique<SteelSectionHollowRect>(*hot);
    cold->ColdFormed = true;
    cold->Name = L"X100";
    // Emptied so that the label lists can be compared whole, with no other section in them.
    Model().LibrarySections.Clear(true);
    Model().AddLibrarySection(std::move(hot));
    Model().AddLibrarySection(std::move(cold));
    StandardSectionDlg dialog(doc.get());
    WhileModal([&] { dialog.DoModal(); },
               [](QWidget* d) {
                   EXPECT_EQ(ListEntries(d, 1175), std::vector<std::wstring>{L"X100"});
                   EXPECT_TRUE(IsShown(d, 1077));
                   EXPECT_TRUE(IsShown(d, 1070));
                   // Both states list the same label, so only a value computed from the section
                   // can prove that the box switched to the other one.
                   const QString hotArea = TextOf(d, 1184);
                   Click(d, 1077);
                   EXPECT_EQ(ListEntries(d, 1175), std::vector<std::wstring>{L"X100"});
                   EXPECT_NE(TextOf(d, 1184), hotArea); // the corner radii differ
                   Click(d, 1);
               });
    // Series and label fit both sections here; this flag is what tells the caller which one was
    // meant.
    EXPECT_TRUE(dialog.GetChoice().coldFormed);
}

// Beams name their section by series and label. Two sections share the label IPE200 in the series
// IPE and SE, so a rename that compared labels alone would also change beam b.
TEST_F(SteelSectionTest, ARenameRenamesTheReferencesOfItsSeriesOnly) {
    Section* ipe = Copy(L"IPE", L"IPE200");
    auto other = std::make_unique<Section>();
    other->Series = L"SE", other->Name = L"IPE200";
    Model().AddSection(std::move(other));
    AddNode(0, 0);
    AddNode(4, 0);
    AddNode(8, 0);
    VexaBeam* a = AddBeam(L"N01", L"N02");
    a->SetSection(L"IPE", L"IPE200");
    VexaBeam* b = AddBeam(L"N02", L"N03");
    b->SetSection(L"SE", L"IPE200");
    EXPECT_EQ(Edit(ipe,
                   [](QWidget* d) {
                       EXPECT_EQ(d->windowTitle(), "Steel Section");
                       EXPECT_EQ(TextOf(d, 1074), "IPE");
                       TypeText(d, 1075, "main beam");
                       Click(d, 1);
                   }),
              1);
    // The typed space is stored as an underscore, and the beam's reference must carry the adjusted
    // label, not the typed one.
    EXPECT_EQ(ipe->Name, L"main_beam");
    EXPECT_EQ(a->GetSectionName(), L"main_beam");
    EXPECT_EQ(a->GetSectionSeries(), L"IPE");
    EXPECT_EQ(b->GetSectionName(), L"IPE200");
}

TEST_F(SteelSectionTest, RefusedLabelsKeepTheDialogOpenAndTheSection) {
    Section* first = Copy(L"IPE", L"IPE200");
    // Makes IPE220 a label already in use in the same series.
    Copy(L"IPE", L"IPE220");
    struct Case {
        const char* label;
        std::wstring notice;
    };
    const Case cases[] = {{"X", L"T207"}, {"IPE220", L"Label is used, already."}};
    for (const Case& c : cases) {
        // Drops earlier notices, so the comparison below sees only those of this case.
        TakeMessages();
        // Both cases can use the same section because a refused label leaves it unchanged. The
        // result is 2, not the 1 of a confirmed edit, as the form was still open when the drive
        // ended.
        EXPECT_EQ(Edit(first,
                       [&](QWidget* d) {
                           TypeText(d, 1075, c.label);
                           Click(d, 1);
                           EXPECT_TRUE(d->isVisible());
                           // The focus is on the label edit, ready for the correction.
                           EXPECT_EQ(d->focusWidget(), Control<QLineEdit>(d, 1075));
                       }),
                  2);
        EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{c.notice});
        EXPECT_EQ(first->Name, L"IPE200");
    }
}

TEST_F(SteelSectionTest, OkWithoutChangesKeepsLabelAndDimensions) {
    Section* ipe = Copy(L"IPE", L"IPE200");
    // A copy by value: the dialog edits the section in place, so a pointer or reference would
    // compare the section with itself.
    const auto before = *static_cast<SteelSectionI*>(ipe);
    EXPECT_EQ(Edit(ipe,
                   [](QWidget* d) {
                       EXPECT_TRUE(IsShown(d, 1069));
                       EXPECT_FALSE(IsShown(d, 1184));
                       EXPECT_TRUE(IsShown(d, 1462));
                       Click(d, 1);
                   }),
              1);
    const auto& after = *static_cast<SteelSectionI*>(ipe);
    EXPECT_EQ(after.Name, before.Name);
    // The dimensions pass through millimetre texts and back, so they are compared with a tolerance
    // and not bit by bit.
    for (auto [x, y] : {std::pair{after.h, before.h},
                        {after.b, before.b},
                        {after.tf, before.tf},
                        {after.tw, before.tw},
                        {after.r, before.r}})
        EXPECT_NEAR(x, y, 1e-9);
    // Bent about its weak axis: "zz" once, removed again when the box is cleared.
    Edit(ipe, [](QWidget* d) {
        Click(d, 1462);
        Click(d, 1);
    });
    EXPECT_EQ(ipe->Name, L"IPE200zz");
    EXPECT_TRUE(ipe->IsRotated());
    Edit(ipe, [](QWidget* d) {
        // The box opens ticked because the section is rotated now, so the same click that set the
        // bend before clears it here.
        Click(d, 1462);
        Click(d, 1);
    });
    EXPECT_EQ(ipe->Name, L"IPE200");
    EXPECT_FALSE(ipe->IsRotated());
}

TEST_F(SteelSectionTest, AHalfSectionShownWith100MillimetresIsStored200MillimetresHigh) {
    Section* half = Copy(L"IPE", L"IPE200");
    // Only the flag changes; the stored height remains the full 0.2 m of the IPE200.
    static_cast<SteelSectionI*>(half)->HalfSection = true;
    Edit(half, [](QWidget* d) {
        EXPECT_EQ(TextOf(d, 1179), "100");
        EXPECT_TRUE(IsShown(d, 1082));
        EXPECT_FALSE(IsShown(d, 1069));
        // A half section is offered no bend box, which is why it must come out unrotated below.
        EXPECT_FALSE(IsShown(d, 1462));
        TypeText(d, 1179, "100");
        Click(d, 1);
    });
    // The typed 100 mm is doubled on storing: 2 * 0.1 m = 0.2 m. Storing the shown value as it
    // stands would halve the section with each OK.
    EXPECT_NEAR(half->h, 0.2, 1e-12);
    EXPECT_FALSE(half->IsRotated());
}

} // namespace
