// The frame element page's release rules and option handlers, its end point by coordinate mode, and the
// element and stability pages driven on their forms.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/BeamPropDlg.h"
#include "dialogs/structural/ElementRules.h"
#include "dialogs/structural/StabilityPage.h"
#include "platform/ui/PropertySheet.h"

#include <cmath>

namespace {

// The controls the rules left disabled, by name, in a fixed order.
std::string Disabled(const ReleaseEnabling& e) {
    std::string s;
    // This order fixes the wording of the expected strings in the table below. The two modulus
    // flags are left out here and checked on their own.
    const std::pair<bool, const char*> all[] = {{e.N1, "N1"},
                                                {e.N2, "N2"},
                                                {e.Q1, "Q1"},
                                                {e.Q2, "Q2"},
                                                {e.M1, "M1"},
                                                {e.M2, "M2"},
                                                {e.compressionOnly, "comp"},
                                                {e.tensionOnly, "tens"},
                                                {e.truss, "truss"}};
    // A space goes in only once a name is already there, so Q1 and Q2 give "Q1 Q2" and nothing
    // disabled gives an empty string.
    for (const auto& [enabled, name] : all)
        if (!enabled)
            s += s.empty() ? name : std::string(" ") + name;
    return s;
}

// Builds a set of ticked boxes from member pointers, so a table row names just the boxes that are
// on.
ReleaseFlags Flags(std::initializer_list<int ReleaseFlags::*> set) {
    ReleaseFlags f;
    for (int ReleaseFlags::*member : set)
        f.*member = 1;
    return f;
}

TEST(ElementRules, CascadesOfReleasesAndMemberOptions) {
    using F = ReleaseFlags;
    // The input is the form's state after the click, with the clicked box already changed, and
    // option tells which box that was. Tension-only with its flag set therefore means switched on,
    // and without the flag switched off.
    struct Case {
        const char* what;
        ReleaseFlags in;
        ElementOption option;
        ReleaseFlags out;
        const char* disabled;
    };
    // In each expected result at most one of N1 and N2 and at most two of Q1, Q2, M1 and M2 stay
    // released, since more would leave the member free to move. With M1, Q1 and M2 ticked the pair
    // of moments wins: Q1 is cleared and both shears are locked. Switching an option on clears
    // conflicting boxes, but switching tension-only off gives nothing back.
    const Case cases[] = {
        {"both moments free both shears", Flags({&F::M1, &F::M2, &F::Q1, &F::Q2}), ElementOption::None,
         Flags({&F::M1, &F::M2}), "Q1 Q2"},
        {"N1 wins over N2", Flags({&F::N1, &F::N2}), ElementOption::None, Flags({&F::N1}), "N2"},
        {"N2 alone keeps N1 off", Flags({&F::N2}), ElementOption::None, Flags({&F::N2}), "N1"},
        {"M1 and Q1", Flags({&F::M1, &F::Q1, &F::M2}), ElementOption::None, Flags({&F::M1, &F::M2}), "Q1 Q2"},
        {"M1 and Q1 alone", Flags({&F::M1, &F::Q1, &F::Q2}), ElementOption::None, Flags({&F::M1, &F::Q1}),
         "Q2 M2"},
        {"M2 and Q2", Flags({&F::M2, &F::Q2, &F::Q1}), ElementOption::None, Flags({&F::M2, &F::Q2}), "Q1 M1"},
        {"M2 and Q1", Flags({&F::M2, &F::Q1}), ElementOption::None, Flags({&F::M2, &F::Q1}), "Q2 M1"},
        {"M1 and Q2", Flags({&F::M1, &F::Q2}), ElementOption::None, Flags({&F::M1, &F::Q2}), "Q1 M2"},
        {"never both shears", Flags({&F::Q1, &F::Q2}), ElementOption::None, Flags({&F::Q1}), "Q2"},
        {"Q2 alone", Flags({&F::Q2}), ElementOption::None, Flags({&F::Q2}), "Q1"},
        {"tension-only on", Flags({&F::N1, &F::Q1, &F::tensionOnly, &F::compressionOnly}),
         ElementOption::TensionOnly, Flags({&F::M1, &F::M2, &F::tensionOnly, &F::truss}), "N1 N2 Q1 Q2 comp"},
        {"tension-only off keeps truss and moments", Flags({&F::M1, &F::M2, &F::truss}),
         ElementOption::TensionOnly, Flags({&F::M1, &F::M2, &F::truss}), "N1 N2 Q1 Q2"},
        {"compression-only on", Flags({&F::compressionOnly, &F::tensionOnly, &F::Q2}),
         ElementOption::CompressionOnly, Flags({&F::M1, &F::M2, &F::compressionOnly, &F::truss}),
         "N1 N2 Q1 Q2 tens"},
        {"truss on releases the moments", Flags({&F::truss, &F::N2, &F::Q1}), ElementOption::Truss,
         Flags({&F::M1, &F::M2, &F::truss}), "N1 N2 Q1 Q2"},
        {"truss off changes nothing", Flags({&F::N2}), ElementOption::Truss, Flags({&F::N2}), "N1"},
        {"foundation clears shears and options",
         Flags({&F::Q1, &F::compressionOnly, &F::truss, &F::foundation}), ElementOption::Foundation,
         Flags({&F::foundation}), "N1 N2 Q1 Q2 comp tens truss"},
    };
    for (const Case& c : cases) {
        // The rules change the flags in place, so they work on a copy and the row stays intact for
        // the comparison.
        ReleaseFlags f = c.in;
        const ReleaseEnabling e = ApplyElementRules(f, c.option);
        EXPECT_EQ(f, c.out) << c.what;
        EXPECT_EQ(Disabled(e), c.disabled) << c.what;
        // The modulus field is open exactly when the foundation is on, and its value is to be
        // reset exactly when it is off.
        EXPECT_EQ(e.modulus, c.out.foundation == 1) << c.what;
        EXPECT_EQ(e.modulusCleared, c.out.foundation == 0) << c.what;
    }
}

TEST(ElementRules, EndPointByCoordinateMode) {
    struct Case {
        int mode;
        float x2, z2;
        double x, z; // by hand from the start (1, 2)
    };
    // Mode 0 takes the end as typed, mode 1 adds it to the start, and mode 2 reads a length and an
    // angle in degrees. From the start (1, 2), length 5 at 36.8699 degrees adds (4, 3) and ends at
    // (5, 5); length 2 at 180 degrees ends at (-1, 2).
    const Case cases[] = {
        {0, 4, 3, 4, 3},
        {1, 4, 3, 5, 5},
        {2, 5, 36.8699f, 1 + 4, 2 + 3}, // 3-4-5 triangle: atan(3/4) = 36.8699 degrees
        {2, 2, 90, 1, 4},
        {2, 2, 180, -1, 2},
    };
    for (const Case& c : cases) {
        ElementPage page;
        page.startX = 1;
        page.startY = 2;
        page.endX = c.x2;
        page.endY = c.z2;
        page.inputMode = c.mode;
        const Pt end = ElementEndPoint(page);
        // The inputs are floats and the angle is rounded, so the result can match only within a
        // tolerance.
        EXPECT_NEAR(end.x, c.x, 1e-5) << c.mode << " " << c.z2;
        EXPECT_NEAR(end.y, c.z, 1e-5) << c.mode << " " << c.z2;
    }
}

// Shows a single page in a plain property sheet, without the frame element sheet as its owner, so
// that the page's own handlers can be tested by clicks.
class ElementPageTest : public StructuralDialogTest {
protected:
    // The page in a sheet of its own, shown, with the test document.
    template <class Page> Page* Open(Page* page) {
        // The document is set before the window is created, so it is already there when the page
        // fills its controls.
        page->SetDocument(doc.get());
        sheet = std::make_unique<PropertySheet>("Test");
        sheet->AddPage(page);
        sheet->CreateModeless();
        return page;
    }
    // Held by the fixture because the tests go on using the page pointer after Open has returned.
    // Another call to Open replaces the sheet.
    std::unique_ptr<PropertySheet> sheet;
};

TEST_F(ElementPageTest, ReleaseBoxesFollowTheRulesOnTheForm) {
    BeamPropDlg* page = Open(new BeamPropDlg);
    Click(page, 1318); // Q1: Q2 goes off
    EXPECT_FALSE(IsEnabled(page, 1319));
    Click(page, 1320); // M1 with Q1: M2 goes off
    EXPECT_FALSE(IsEnabled(page, 1321));
    // Clearing Q1 leaves only M1 ticked, which makes M2 available again; without this step the
    // next click would meet a disabled box.
    Click(page, 1318);
    Click(page, 1321); // both moments: both shears go off
    for (int shear : {1318, 1319}) {
        EXPECT_FALSE(IsChecked(page, shear)) << shear;
        EXPECT_FALSE(IsEnabled(page, shear)) << shear;
    }
    Click(page, 1316); // N1
    EXPECT_FALSE(IsEnabled(page, 1317));
    // Clearing N1 must unlock N2, so the lock follows the present state and does not stick.
    Click(page, 1316);
    EXPECT_TRUE(IsEnabled(page, 1317));
}

TEST_F(ElementPageTest, TensionOnlyReleasesTheMomentsAndKeepsTypedValues) {
    BeamPropDlg* page = Open(new BeamPropDlg);
    TypeText(page, 1000, "5.5");
    // N1 is ticked beforehand so that its clearing by tension-only can be seen.
    Click(page, 1316);
    Click(page, 1357);
    EXPECT_TRUE(IsChecked(page, 1359));
    EXPECT_TRUE(IsChecked(page, 1320));
    EXPECT_TRUE(IsChecked(page, 1321));
    EXPECT_FALSE(IsChecked(page, 1316));
    EXPECT_FALSE(IsEnabled(page, 1358));
    // The rules rewrite the check boxes, and text typed but not yet applied must survive that.
    EXPECT_EQ(TextOf(page, 1000), "5.5");
    Click(page, 1357); // off again: truss and the moment releases stay
    EXPECT_FALSE(IsChecked(page, 1357));
    EXPECT_TRUE(IsChecked(page, 1359));
    EXPECT_TRUE(IsChecked(page, 1320));
    // Compression-only was locked only by tension-only and is free again, while the truss keeps
    // its effect on the releases.
    EXPECT_TRUE(IsEnabled(page, 1358));
}

TEST_F(ElementPageTest, ElasticFoundationEnablesItsModulusAndClearsItOff) {
    BeamPropDlg* page = Open(new BeamPropDlg);
    EXPECT_FALSE(IsEnabled(page, 1467));
    // Q2 is ticked first to prove that the foundation clears a shear release and does not merely
    // lock it.
    Click(page, 1319);
    Click(page, 1360);
    EXPECT_TRUE(IsEnabled(page, 1467));
    EXPECT_FALSE(IsChecked(page, 1319));
    for (int id : {1318, 1319, 1357, 1358, 1359})
        EXPECT_FALSE(IsEnabled(page, id)) << id;
    TypeText(page, 1467, "2000");
    Click(page, 1360);
    EXPECT_FALSE(IsEnabled(page, 1467));
    // Switching the foundation off resets the typed 2000, so no old modulus can be applied later.
    EXPECT_EQ(TextOf(page, 1467), "0");
}

TEST_F(ElementPageTest, PolarModeRelabelsTheEndPointWithoutConverting) {
    BeamPropDlg* page = Open(new BeamPropDlg);
    EXPECT_EQ(TextOf(page, 1365), "T37");
    TypeText(page, 1002, "4");
    TypeText(page, 1003, "3");
    Click(page, 1364);
    EXPECT_EQ(TextOf(page, 1365), "T38");
    Click(page, 1363);
    // Only the labels depend on the mode. The typed 4 and 3 stay as they are and are merely read
    // differently, as length and angle in polar mode.
    EXPECT_EQ(TextOf(page, 1365), "T37");
    EXPECT_EQ(TextOf(page, 1002), "4");
    EXPECT_EQ(TextOf(page, 1003), "3");
    // The four extra result positions are locked until their check box is ticked.
    for (int id : {1417, 1421, 1422, 1423})
        EXPECT_FALSE(IsEnabled(page, id)) << id;
    Click(page, 1418);
    for (int id : {1417, 1421, 1422, 1423})
        EXPECT_TRUE(IsEnabled(page, id)) << id;
}

TEST_F(ElementPageTest, WithoutOwnerTheApplyButtonIsHiddenAndCloseAlways) {
    BeamPropDlg* page = Open(new BeamPropDlg);
    // Both buttons depend on an owner that can carry out the action; in the frame element sheet
    // the Apply button of this page is shown.
    EXPECT_FALSE(IsShown(page, 1166));
    EXPECT_FALSE(IsShown(page, 1167));
}

TEST_F(ElementPageTest, StabilityFieldsAreGreyedUntilBucklingDesign) {
    StabilityPage* page = Open(new StabilityPage);
    for (int id : {1488, 1492, 1176})
        EXPECT_FALSE(IsEnabled(page, id)) << id;
    // The fields need the buckling box first, so a test that types a ratio has to click it
    // beforehand.
    Click(page, 1462);
    for (int id : {1488, 1492, 1176})
        EXPECT_TRUE(IsEnabled(page, id)) << id;
    // Out of its range the ratio is refused by the exchange's message.
    TypeText(page, 1488, "25");
    // Reading the form fails as a whole on a value out of range: 25 lies above the upper limit of
    // 20.
    EXPECT_FALSE(page->UpdateData(true));
    EXPECT_EQ(prompt.Records().back().text, L"Please enter a number between 0.05 and 20.");
}

} // namespace
