// The material page and its dialogs: the check and the writing of entered values, the page's list and
// buttons, New, Edit, Delete and Standard through the real dialogs.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/MaterialDlg.h"
#include "dialogs/structural/MaterialEditDlg.h"
#include "dialogs/structural/MaterialRules.h"
#include "dialogs/structural/StandardMaterialDlg.h"
#include "model/FrameModel.h"
#include "platform/ui/PropertySheet.h"

namespace {

// A set that passes the check as it stands, so each test changes only what it is about. ftk and
// fck are not set here and keep the defaults of MaterialValues.
MaterialValues Valid() {
    MaterialValues v;
    v.name = L"M";
    v.E = 2.1e8f;
    v.G = 8.1e7f;
    v.nue = 0.3f;
    v.alphaT = 1.2e-5f;
    v.rho = 7850;
    v.type = 1;
    v.fykOrFmk = 235;
    v.fvk = 136;
    return v;
}

TEST(MaterialRules, ValuesAreCheckedAsTheDialogRequires) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; a
        // change that needs a local variable would not convert.
        void (*change)(MaterialValues&);
        bool valid;
    };
    // The limits differ by field: E, alphaT and rho must be above zero, while nu may be zero but
    // not negative. The last case leaves type 1 in place, which does not store fck, yet a negative
    // fck is still refused.
    const Case cases[] = {
        {"valid", [](MaterialValues&) {}, true},
        {"nu 0 is accepted", [](MaterialValues& v) { v.nue = 0; }, true},
        {"empty name", [](MaterialValues& v) { v.name.clear(); }, false},
        {"E 0", [](MaterialValues& v) { v.E = 0; }, false},
        {"alphaT 0", [](MaterialValues& v) { v.alphaT = 0; }, false},
        {"rho 0", [](MaterialValues& v) { v.rho = 0; }, false},
        {"negative nu", [](MaterialValues& v) { v.nue = -0.1f; }, false},
        {"negative hidden strength", [](MaterialValues& v) { v.fck = -1; }, false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from leaking into the next, so a refusal
        // comes from the single field named in the case.
        MaterialValues v = Valid();
        c.change(v);
        EXPECT_EQ(AreMaterialValuesValid(v), c.valid) << c.what;
    }
}

// The same five entered numbers go through each type, and a value the type does not use is written
// as 0 instead of being kept. Type 2 drops even G, types 0 and 2 drop the four strengths, type 1
// keeps fyk and fvk, and type 3 keeps everything.
TEST(MaterialRules, WrittenValuesKeepWhatTheTypeUses) {
    struct Case {
        int type;
        double G, fyk, fvk, ftk, fck;
    };
    // Entered: G 8e6, fyk/fmk 24, fvk 2.5, ftk 14, fck 21.
    const Case cases[] = {
        {0, 8e6, 0, 0, 0, 0},
        {1, 8e6, 24, 2.5, 0, 0},
        {2, 0, 0, 0, 0, 0},
        {3, 8e6, 24, 2.5, 14, 21},
    };
    for (const Case& c : cases) {
        MaterialValues v = Valid();
        v.type = c.type;
        // The entered values are floats and the expected ones doubles. These numbers are exact in
        // both, so the comparison below needs no tolerance; a value such as 0.1 would fail it.
        v.G = 8e6f;
        v.fykOrFmk = 24;
        v.fvk = 2.5f;
        v.ftk = 14;
        v.fck = 21;
        Material m;
        WriteMaterialValues(v, m);
        EXPECT_EQ(m.Type, c.type);
        EXPECT_DOUBLE_EQ(m.G, c.G) << c.type;
        EXPECT_DOUBLE_EQ(m.fyk, c.fyk) << c.type;
        EXPECT_DOUBLE_EQ(m.fvk, c.fvk) << c.type;
        EXPECT_DOUBLE_EQ(m.ftk, c.ftk) << c.type;
        EXPECT_DOUBLE_EQ(m.fck, c.fck) << c.type;
        // E still has the number from Valid() and must come through unchanged for each of the four
        // types.
        EXPECT_DOUBLE_EQ(m.E, static_cast<double>(2.1e8f));
    }
}

class MaterialPageTest : public StructuralDialogTest {
protected:
    // The model has to be prepared before this call, since the page fills its list and fields as
    // the window is created. The document is set first for the same reason.
    MaterialDlg* Open() {
        auto* page = new MaterialDlg;
        page->SetDocument(doc.get());
        sheet = std::make_unique<PropertySheet>("Test");
        sheet->AddPage(page);
        sheet->CreateModeless();
        return page;
    }
    // Fills the edit dialog: name, type button, E, alphaT, rho, nu.
    static void Fill(QWidget* dialog, const QString& name, int typeButton, const QString& E,
                     const QString& nu) {
        // The alphaT and rho typed here are fixed and acceptable, so name, E and nu decide whether
        // OK succeeds. G and the strengths are not typed.
        TypeText(dialog, 1174, name);
        Click(dialog, typeButton);
        TypeText(dialog, 1172, E);
        TypeText(dialog, 1173, "1e-5");
        TypeText(dialog, 1175, "2500");
        TypeText(dialog, 1171, nu);
    }

    std::unique_ptr<PropertySheet> sheet;
};

TEST_F(MaterialPageTest, OpeningSelectsTheModelsFirstMaterialNotTheFirstEntry) {
    AddMaterial(L"A-Steel", 1, 1.9e8);
    // The document starts with S235 at index 0. Its E is made different from that of A-Steel so
    // that the fields reveal which material is shown; by name alone A-Steel would come first in
    // the list.
    Model().GetMaterial(0)->E = 2.1e8;
    Model().GetMaterial(0)->Type = 1;
    MaterialDlg* page = Open();
    EXPECT_EQ(ListEntries(page, 1174), (std::vector<std::wstring>{L"A-Steel", L"S235"}));
    EXPECT_EQ(page->remembered, L"S235");
    EXPECT_EQ(TextOf(page, 1172), "2.1e+08");
    EXPECT_EQ(TextOf(page, 1318), "T2");
    ChooseEntry(page, 1174, L"A-Steel");
    EXPECT_EQ(page->remembered, L"A-Steel");
    EXPECT_EQ(TextOf(page, 1172), "1.9e+08");
}

TEST_F(MaterialPageTest, NewConcreteIsStoredWithoutGAndShowsItFromEAndNu) {
    MaterialDlg* page = Open();
    // The click blocks until the dialog ends, so the second function drives the dialog from inside
    // that call. The checks after WhileModal therefore see the finished result.
    WhileModal([&] { Click(page, 1032); },
               [](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 205);
                   Fill(dialog, "C30", 1367, "3e7", "0.2");
                   EXPECT_FALSE(IsShown(dialog, 1170)); // no G for reinforced concrete
                   Click(dialog, 1);
               });
    const Material* concrete = Model().FindMaterial(L"C30");
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(concrete->Type, 2);
    // The stored G is zero, so the number the page shows further down cannot be read from the
    // material and has to be worked out from E and nu.
    EXPECT_EQ(concrete->G, 0.0);
    EXPECT_EQ(page->remembered, L"C30");
    EXPECT_EQ(TextOf(page, 1170), "1.25e+07"); // 3e7 / (2 (1 + 0.2))
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(Model().ResultsValid);
}

TEST_F(MaterialPageTest, NewRefusesInvalidValuesAndAUsedName) {
    struct Case {
        const char* name;
        const char* E;
        const char* nu;
        bool added;
    };
    // S235 has good numbers and fails only because the document already holds that name. It brings
    // the same message as a bad number.
    const Case cases[] = {{"Zero E", "0", "0.3", false},
                          {"Neg nu", "2e8", "-0.1", false},
                          {"S235", "2e8", "0.3", false},
                          {"Nu zero", "2e8", "0", true}};
    MaterialDlg* page = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages left from earlier are thrown away here, so the ones taken at the end belong to
        // this case alone.
        TakeMessages();
        const int before = Model().GetMaterialCount();
        WhileModal([&] { Click(page, 1032); },
                   [&](QWidget* dialog) {
                       Fill(dialog, c.name, 1366, c.E, c.nu);
                       Click(dialog, 1);
                   });
        EXPECT_EQ(Model().GetMaterialCount(), before + (c.added ? 1 : 0));
        EXPECT_EQ(TakeMessages(), c.added ? std::vector<std::wstring>{} : std::vector<std::wstring>{L"T92"});
    }
}

// The material is changed in place: the pointer obtained before the dialog is read again
// afterwards and shows the new type.
TEST_F(MaterialPageTest, EditArrangesTheFieldsByTypeAndSwitchingTimberToSteelClearsFtkAndFck) {
    Material* timber = AddMaterial(L"C24", 3, 1.1e7);
    timber->G = 6.9e5;
    timber->fyk = 24, timber->fvk = 2.5, timber->ftk = 14, timber->fck = 21;
    MaterialDlg* page = Open();
    ChooseEntry(page, 1174, L"C24");
    WhileModal([&] { Click(page, 1050); },
               [](QWidget* dialog) {
                   EXPECT_TRUE(Control<QLineEdit>(dialog, 1174)->isReadOnly());
                   EXPECT_EQ(TextOf(dialog, 1391), "fmk [MN/m2]");
                   for (int id : {1354, 1355, 1356, 1357})
                       EXPECT_TRUE(IsShown(dialog, id)) << id;
                   // Button 1366 selects type 1, which hides two of the strength fields at once.
                   // Their values 14 and 21 become zero in the model when OK writes the material,
                   // while fyk keeps its 24.
                   Click(dialog, 1366);
                   EXPECT_EQ(TextOf(dialog, 1391), "fyk [MN/m2]");
                   EXPECT_FALSE(IsShown(dialog, 1356));
                   EXPECT_FALSE(IsShown(dialog, 1357));
                   EXPECT_TRUE(IsShown(dialog, 1170));
                   Click(dialog, 1);
               });
    EXPECT_EQ(timber->Type, 1);
    EXPECT_EQ(timber->fyk, 24.0);
    EXPECT_EQ(timber->ftk, 0.0);
    EXPECT_EQ(timber->fck, 0.0);
    EXPECT_EQ(timber->Name, L"C24");
    EXPECT_EQ(TextOf(page, 1318), "T2");
}

// S235 is the material the beam uses, as its greyed button shows, and Spare is used by nothing.
// Moving the selection between them must switch the button each time.
TEST_F(MaterialPageTest, DeleteIsGreyedWhileAnElementUsesTheMaterial) {
    AddMaterial(L"Spare", 1);
    AddNode(0, 0);
    AddNode(4, 0);
    AddBeam(L"N01", L"N02");
    MaterialDlg* page = Open();
    EXPECT_EQ(page->remembered, L"S235");
    EXPECT_FALSE(IsEnabled(page, 1033));
    ChooseEntry(page, 1174, L"Spare");
    EXPECT_TRUE(IsEnabled(page, 1033));
    Click(page, 1033);
    EXPECT_EQ(Model().FindMaterial(L"Spare"), nullptr);
    EXPECT_EQ(ListEntries(page, 1174), std::vector<std::wstring>{L"S235"});
    // The last material gone, the list is empty and both buttons are greyed.
    Model().RemoveBeam(L"FE01");
    // The beam was removed directly in the model, behind the page's back, so the page has to be
    // told to look at the use of its material again.
    page->ShowSelection();
    EXPECT_TRUE(IsEnabled(page, 1033));
    Click(page, 1033);
    EXPECT_EQ(Model().GetMaterialCount(), 0);
    EXPECT_TRUE(ListEntries(page, 1174).empty());
    EXPECT_FALSE(IsEnabled(page, 1050));
    EXPECT_FALSE(IsEnabled(page, 1033));
}

TEST_F(MaterialPageTest, StandardCopiesALibraryMaterialOnceAndThenSelectsIt) {
    // With an empty library the dialog would have nothing to choose and the rest of the test would
    // prove nothing.
    ASSERT_GT(Model().GetLibraryMaterialCount(), 0);
    MaterialDlg* page = Open();
    // The first run adds the copy, and the second finds the name already in the model and must
    // only select it.
    for (int run = 0; run < 2; ++run)
        WhileModal([&] { Click(page, 1328); },
                   [](QWidget* dialog) {
                       EXPECT_EQ(TemplateNumber(dialog), 255);
                       ChooseEntry(dialog, 1174, L"C30/37");
                       EXPECT_EQ(TextOf(dialog, 1172), "3.3e+07");
                       EXPECT_EQ(TextOf(dialog, 1318), "T4");
                       Click(dialog, 1);
                   });
    // Counting by name over the whole model catches a second copy, which FindMaterial alone would
    // not reveal.
    int copies = 0;
    for (int i = 0; i < Model().GetMaterialCount(); ++i)
        copies += Model().GetMaterial(i)->Name == L"C30/37";
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(page->remembered, L"C30/37");
    EXPECT_EQ(Model().FindMaterial(L"C30/37")->E, 3.3e7);
}

TEST_F(MaterialPageTest, AnEmptyLibraryOffersNothingAndOkAddsNothing) {
    // The library is emptied before the dialog opens, so its list is filled from nothing and OK is
    // pressed without a selection.
    Model().LibraryMaterials.Clear(true);
    MaterialDlg* page = Open();
    const int before = Model().GetMaterialCount();
    WhileModal([&] { Click(page, 1328); },
               [](QWidget* dialog) {
                   EXPECT_TRUE(ListEntries(dialog, 1174).empty());
                   Click(dialog, 1);
               });
    EXPECT_EQ(Model().GetMaterialCount(), before);
}

} // namespace
