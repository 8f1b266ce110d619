// The load-combination dialog on its form: New under the default material, the entries with their factor
// rule, entries of missing load cases, gammaM, kmod and comments, Delete, Delete All and the generator.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "core/Globals.h"
#include "dialogs/structural/LoadCombinationDlg.h"
#include "dialogs/structural/LoadCombinationRules.h"
#include "element/VexaBeam.h"
#include "model/FrameModel.h"

#include <QTreeWidget>

namespace {

// The row must exist: topLevelItem() gives null for an index out of range, and the result is used
// unchecked.
std::vector<std::wstring> Row(const QTreeWidget* list, int row) {
    std::vector<std::wstring> texts;
    for (int c = 0; c < list->columnCount(); ++c)
        texts.push_back(list->topLevelItem(row)->text(c).toStdWString());
    return texts;
}

class LoadCombinationDialogTest : public StructuralDialogTest {
protected:
    // The design factors are global, so they are reset before the test as well as after it.
    // Without that, values set by one test would reach the next.
    void SetUp() override {
        StructuralDialogTest::SetUp();
        ResetDesignFactors();
        AddNode(0, 0);
        AddNode(4, 0);
        AddBeam(L"N01", L"N02");
        // A new model has its first load case; the tests make their own.
        while (Model().GetLoadCaseCount() > 0)
            Model().RemoveLoadCase(Model().GetLoadCase(0)->Name);
        // The order fixes the indices the tests use: 0 is LC01 and 2 is LC03, both permanent, and
        // 1 is the imposed LC02.
        AddLoadCase(L"LC01", LoadCase::Permanent);
        AddLoadCase(L"LC02", LoadCase::Imposed);
        AddLoadCase(L"LC03", LoadCase::Permanent);
    }
    void TearDown() override {
        // The dialog works on the raw document pointer, so it is destroyed before the base fixture
        // takes its objects down.
        dialog.reset();
        ResetDesignFactors();
        StructuralDialogTest::TearDown();
    }
    void AddLoadCase(const std::wstring& name, int type) {
        auto loadCase = std::make_unique<LoadCase>(&Model());
        loadCase->Name = name;
        loadCase->LoadType = type;
        Model().AddLoadCase(std::move(loadCase));
    }
    // The name is made from the combinations already in the model, so calls on an empty model give
    // LCB01, LCB02 and so on. Entries are not checked against the load cases, which lets a test
    // add one whose case does not exist.
    LoadCombination* AddCombination(const std::vector<std::pair<std::wstring, double>>& entries) {
        auto combination = std::make_unique<LoadCombination>(&Model());
        combination->Name = Model().MakeLoadCombinationName();
        for (const auto& [name, factor] : entries)
            combination->Add(name, factor);
        return Model().AddLoadCombination(std::move(combination));
    }
    // The dialog opened modeless, so that the test drives it directly.
    LoadCombinationDlg* Open() {
        // A second call replaces the dialog. The new one is built before the old one is destroyed,
        // so for a moment both exist on the same document.
        dialog = std::make_unique<LoadCombinationDlg>(doc.get());
        dialog->CreateModeless();
        return dialog.get();
    }
    std::unique_ptr<LoadCombinationDlg> dialog;
};

// The material of FE01 decides both values: steel takes gammaMs with kmod 1.0, timber takes
// gammaMt with kmod_G, and concrete gets 1.0 for both.
TEST_F(LoadCombinationDialogTest, NewTakesItsFactorsFromTheFirstElementsMaterial) {
    struct Case {
        const wchar_t* material;
        int type;
        double gammaM, kmod;
        const wchar_t* gammaText;
    };
    // The three values differ from one another and from 1.0, so taking the wrong factor shows up
    // in the result. TearDown resets them.
    Globals.Factors.gammaMs = 1.1;
    Globals.Factors.gammaMt = 1.3;
    Globals.Factors.kmod_G = 0.6;
    const Case cases[] = {
        {L"S235", Material::TypeSteel, 1.1, 1.0, L"1.100"},
        {L"C24", Material::TypeTimber, 1.3, 0.6, L"1.300"},
        {L"C30/37", Material::TypeConcrete, 1.0, 1.0, L"1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        if (c.type != Material::TypeSteel)
            AddMaterial(c.material, c.type);
        Model().FindBeam(L"FE01")->MaterialName = c.material;
        // Clearing before Open() makes each round start from an empty list, with Delete disabled,
        // and lets the new combination be LCB01 at index 0 again.
        Model().ClearLoadCombinations();
        LoadCombinationDlg* d = Open();
        EXPECT_FALSE(IsEnabled(d, 1253));
        doc->SetModifiedFlag(false);
        Click(d, 1252);
        ASSERT_EQ(Model().GetLoadCombinationCount(), 1);
        const LoadCombination* made = Model().GetLoadCombination(0);
        EXPECT_EQ(made->Name, L"LCB01");
        EXPECT_DOUBLE_EQ(made->gammaM, c.gammaM);
        EXPECT_DOUBLE_EQ(made->kmod, c.kmod);
        EXPECT_EQ(Row(d->CombinationList(), 0)[1], c.gammaText);
        // Only the permanent load cases, at gammaG_sup (1.35).
        EXPECT_EQ(ListEntries(d, 1222),
                  (std::vector<std::wstring>{L"LC01 * 1.350   T8", L"LC03 * 1.350   T8"}));
        EXPECT_TRUE(IsEnabled(d, 1253));
        EXPECT_TRUE(IsEnabled(d, 1256));
        EXPECT_TRUE(doc->IsModified());
    }
}

// LC01 and LC03 stop being permanent and LC02 is imposed, so no case qualifies. New still makes
// the combination, but the buttons that edit (1256) and delete (1255) an entry stay disabled
// because there is no entry to act on.
TEST_F(LoadCombinationDialogTest, NewWithoutPermanentLoadCasesHasNoEntries) {
    Model().GetLoadCase(0)->LoadType = LoadCase::Wind;
    Model().GetLoadCase(2)->LoadType = LoadCase::Snow;
    LoadCombinationDlg* d = Open();
    Click(d, 1252);
    EXPECT_EQ(Model().GetLoadCombination(0)->GetCount(), 0);
    EXPECT_TRUE(ListEntries(d, 1222).empty());
    EXPECT_FALSE(IsEnabled(d, 1256));
    EXPECT_FALSE(IsEnabled(d, 1255));
}

// The rule looks at the size of the factor and not its sign: below 0.01 or above 100 it becomes
// 1.0. So 0.005 and 150 turn into 1.0, while -1 and 0.8 are stored as typed.
TEST_F(LoadCombinationDialogTest, AddedFactorsOutsideTheirRangeBecomeOne) {
    LoadCombination* combination = AddCombination({});
    LoadCombinationDlg* d = Open();
    const std::pair<const char*, double> cases[] = {{"0.005", 1.0}, {"-1", -1.0}, {"150", 1.0}, {"0.8", 0.8}};
    for (const auto& [typedText, stored] : cases) {
        // Before C++20 a lambda may not capture a structured binding, so the text goes through an
        // ordinary variable.
        const char* typed = typedText; // captured below
        SCOPED_TRACE(typed);
        WhileModal([&] { Click(d, 1254); },
                   [&](QWidget* entry) {
                       EXPECT_EQ(TemplateNumber(entry), 224);
                       EXPECT_TRUE(IsEnabled(entry, 1222));
                       // The factor follows the chosen load case's type: Q for an imposed one.
                       EXPECT_EQ(TextOf(entry, 1176).toDouble(), 1.35);
                       ChooseEntry(entry, 1222, L"LC02");
                       EXPECT_EQ(TextOf(entry, 1176).toDouble(), 1.5);
                       // The factor is typed after the case is chosen, because choosing a case
                       // overwrites the field with that type's default.
                       Type(entry, 1176, typed);
                       Click(entry, 1);
                   });
        ASSERT_EQ(combination->GetCount(), 1);
        EXPECT_EQ(*combination->LoadCaseNames.GetAt(0), L"LC02");
        EXPECT_DOUBLE_EQ(*combination->Factors.GetAt(0), stored);
        // The entry has to go before the next round, since adding LC02 a second time would change
        // nothing. It is removed behind the dialog's back, so Refresh() brings the list into line.
        combination->RemoveAt(0);
        d->Refresh();
    }
    // Bounds of the rule: 0.01 and 100 themselves stay.
    EXPECT_EQ(EntryFactor(0.01), 0.01);
    EXPECT_EQ(EntryFactor(-100.0), -100.0);
    EXPECT_EQ(EntryFactor(0.0099), 1.0);
    EXPECT_EQ(EntryFactor(-100.5), 1.0);
}

// No case is chosen in the entry dialog, so it stays on the first one, LC01, which the combination
// already has. The typed 2 is dropped and 1.35 stays, yet the document still counts as modified.
TEST_F(LoadCombinationDialogTest, AddingACaseAlreadyInTheCombinationChangesNothing) {
    LoadCombination* combination = AddCombination({{L"LC01", 1.35}});
    LoadCombinationDlg* d = Open();
    doc->SetModifiedFlag(false);
    WhileModal([&] { Click(d, 1254); },
               [](QWidget* entry) {
                   Type(entry, 1176, "2");
                   Click(entry, 1);
               });
    ASSERT_EQ(combination->GetCount(), 1);
    EXPECT_EQ(*combination->Factors.GetAt(0), 1.35);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(LoadCombinationDialogTest, EditingAnEntryChangesOnlyItsFactor) {
    AddCombination({{L"LC01", 1.35}, {L"LC02", 0.9}});
    LoadCombinationDlg* d = Open();
    // The entry is picked by its full line text, so the string must match the display exactly:
    // three decimals, three spaces and the type text.
    ChooseEntry(d, 1222, L"LC02 * 0.900   T9");
    EXPECT_EQ(d->selectedEntry, 1);
    WhileModal([&] { Click(d, 1256); },
               [](QWidget* entry) {
                   EXPECT_EQ(TextOf(entry, 1176).toDouble(), 0.9);
                   // While an entry is edited its load case is fixed: the case list is locked on
                   // row 1, LC02, and the factor is what can change.
                   EXPECT_FALSE(IsEnabled(entry, 1222));
                   EXPECT_EQ(Control<QListWidget>(entry, 1222)->currentRow(), 1);
                   Type(entry, 1176, "1.35");
                   Click(entry, 1);
               });
    EXPECT_EQ(ListEntries(d, 1222), (std::vector<std::wstring>{L"LC01 * 1.350   T8", L"LC02 * 1.350   T9"}));
    EXPECT_DOUBLE_EQ(*Model().GetLoadCombination(0)->Factors.GetAt(1), 1.35);
}

TEST_F(LoadCombinationDialogTest, EntriesOfMissingLoadCasesAreNotListedAndEachLineKeepsItsEntry) {
    LoadCombination* combination = AddCombination({{L"LC09", 1.0}, {L"LC01", 1.35}, {L"LC02", 0.9}});
    LoadCombinationDlg* d = Open();
    ASSERT_EQ(ListEntries(d, 1222), (std::vector<std::wstring>{L"LC01 * 1.350   T8", L"LC02 * 0.900   T9"}));
    // Line 0 is LC01: its dialog shows its factor.
    WhileModal([&] { Click(d, 1256); },
               [](QWidget* entry) {
                   // Using the line number directly as an entry index would show 1.0, the factor
                   // of LC09, instead of 1.35.
                   EXPECT_EQ(TextOf(entry, 1176).toDouble(), 1.35);
                   Type(entry, 1176, "1.2");
                   Click(entry, 1);
               });
    EXPECT_EQ(*combination->Factors.GetAt(0), 1.0);
    EXPECT_DOUBLE_EQ(*combination->Factors.GetAt(1), 1.2);
    ChooseEntry(d, 1222, L"LC02 * 0.900   T9");
    Click(d, 1255);
    ASSERT_EQ(combination->GetCount(), 2);
    EXPECT_EQ(*combination->LoadCaseNames.GetAt(0), L"LC09");
    EXPECT_EQ(*combination->LoadCaseNames.GetAt(1), L"LC01");
    EXPECT_EQ(d->selectedEntry, 0);
    EXPECT_EQ(ListEntries(d, 1222), (std::vector<std::wstring>{L"LC01 * 1.200   T8"}));
}

// A click in the comment column and button 1257 must lead to the same dialog and the same limit:
// 200 characters are cut to 127 and notice T63 appears.
TEST_F(LoadCombinationDialogTest, CommentsKeepAtMost127CharactersAlsoThroughEdit) {
    LoadCombination* combination = AddCombination({});
    LoadCombinationDlg* d = Open();
    const QString longText(200, 'c');
    for (bool column : {true, false}) {
        SCOPED_TRACE(column);
        // Without this the second round could pass on the comment left by the first.
        combination->Comments.clear();
        WhileModal([&] { column ? ClickCell(d->CombinationList(), 0, 3) : Click(d, 1257); },
                   [&](QWidget* edit) {
                       EXPECT_EQ(TemplateNumber(edit), 213);
                       EXPECT_EQ(edit->windowTitle(), "T12");
                       Type(edit, 1224, longText);
                       Click(edit, 1);
                   });
        EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{L"T63"}));
        EXPECT_EQ(combination->Comments, std::wstring(127, L'c'));
        EXPECT_EQ(Row(d->CombinationList(), 0)[3].size(), 127u);
    }
}

TEST_F(LoadCombinationDialogTest, GammaMAndKmodGoThroughTheRangeCheckedNumberDialog) {
    LoadCombination* combination = AddCombination({});
    LoadCombinationDlg* d = Open();
    // Cancel still counts as a change of the display.
    doc->SetModifiedFlag(false);
    // Set to true so that the check after the cancelled dialog can show the results being dropped,
    // even though gammaM keeps its 1.0.
    Model().ResultsValid = true;
    WhileModal([&] { ClickCell(d->CombinationList(), 0, 1); }, [](QWidget* edit) { Click(edit, 2); });
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(Model().ResultsValid);
    EXPECT_EQ(combination->gammaM, 1.0);
    WhileModal([&] { ClickCell(d->CombinationList(), 0, 1); },
               [](QWidget* edit) {
                   // Columns 1 and 2 open the same kind of dialog, so its label is what tells them
                   // apart: the Greek letter gamma with M here, kmod in the next one. The number
                   // goes into field 1114.
                   EXPECT_EQ(TextOf(edit, 1113), QString::fromWCharArray(L"\u03b3 M"));
                   Type(edit, 1114, "1.25");
                   Click(edit, 1);
               });
    EXPECT_EQ(combination->gammaM, 1.25);
    WhileModal([&] { ClickCell(d->CombinationList(), 0, 2); },
               [](QWidget* edit) {
                   EXPECT_EQ(TextOf(edit, 1113), "kmod");
                   // 3.5 is out of range, so OK leaves the dialog open. Nothing has been written
                   // by the time it is cancelled, and kmod keeps its 1.0.
                   Type(edit, 1114, "3.5");
                   Click(edit, 1);
                   // Refused: the dialog stays open, then is cancelled.
                   EXPECT_TRUE(edit->isVisible());
               });
    EXPECT_EQ(combination->kmod, 1.0);
    EXPECT_EQ(Row(d->CombinationList(), 0), (std::vector<std::wstring>{L"LCB01", L"1.250", L"1.000", L""}));
    // The rule function replaces a value instead of refusing it: 0.05 is too small and becomes
    // 1.0, while 3.0 still counts as inside the range.
    EXPECT_EQ(CombinationFactor(0.05), 1.0);
    EXPECT_EQ(CombinationFactor(3.0), 3.0);
}

TEST_F(LoadCombinationDialogTest, DeleteAndDeleteAll) {
    AddCombination({{L"LC01", 1.0}});
    AddCombination({{L"LC02", 1.0}});
    AddCombination({{L"LC03", 1.0}});
    LoadCombinationDlg* d = Open();
    // Choosing the row makes LCB03 current, so the entry list below changes to its single entry
    // before Delete acts on it.
    ClickCell(d->CombinationList(), 2, 0);
    EXPECT_EQ(ListEntries(d, 1222), (std::vector<std::wstring>{L"LC03 * 1.000   T8"}));
    Click(d, 1253);
    EXPECT_EQ(Model().GetLoadCombinationCount(), 2);
    EXPECT_EQ(Model().FindLoadCombination(L"LCB03"), nullptr);
    // The deleted combination was the last, so the one before it becomes current, and the entry
    // list must follow to the entry of LCB02.
    EXPECT_EQ(d->currentCombination, 1);
    EXPECT_EQ(ListEntries(d, 1222), (std::vector<std::wstring>{L"LC02 * 1.000   T9"}));
    // A single Delete goes through without a question, but Delete All asks first. No keeps both
    // combinations, and the second try with Yes empties the model.
    prompt.Plan(PromptAnswer::No);
    Click(d, 1258);
    EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{L"T64.\r\nT66"}));
    EXPECT_EQ(Model().GetLoadCombinationCount(), 2);
    prompt.Plan(PromptAnswer::Yes);
    Click(d, 1258);
    EXPECT_EQ(Model().GetLoadCombinationCount(), 0);
    // With no combination left, the buttons that act on one or on its entries are disabled. New
    // (1252) and the generator (1398) are not in this list, as they need no combination.
    for (int id : {1257, 1253, 1258, 1254, 1256, 1255})
        EXPECT_FALSE(IsEnabled(d, id)) << id;
}

TEST_F(LoadCombinationDialogTest, TheGeneratorOpensWithItsDefaultsAndCancelKeepsTheCombinations) {
    AddCombination({{L"LC01", 1.0}});
    LoadCombGeneratorSettings& settings = *Model().GeneratorSettings;
    // Both settings are moved away from the defaults. The generator must still open with its boxes
    // at their defaults and with 32, not with these stored values.
    settings.MostUnfavourable = false;
    settings.MaxCombinations = 100;
    LoadCombinationDlg* d = Open();
    // Yes answers the question that comes before the generator opens. It does not delete anything
    // yet: cancelling the generator afterwards leaves LCB01 in place.
    prompt.Plan(PromptAnswer::Yes);
    WhileModal([&] { Click(d, 1398); },
               [](QWidget* generator) {
                   EXPECT_EQ(TemplateNumber(generator), 339);
                   // This box is ticked and locked, so the user cannot turn it off.
                   EXPECT_FALSE(IsEnabled(generator, 1462));
                   EXPECT_TRUE(IsChecked(generator, 1462));
                   EXPECT_TRUE(IsChecked(generator, 1463));
                   EXPECT_TRUE(IsChecked(generator, 1464));
                   EXPECT_FALSE(IsChecked(generator, 1465));
                   EXPECT_FALSE(IsChecked(generator, 1466));
                   EXPECT_EQ(TextOf(generator, 1176), "32");
                   // One of the unfavourable boxes always stays ticked.
                   Click(generator, 1463);
                   // With 1463 already off, 1464 is the last one ticked. Unticking it ticks 1463
                   // again, and the next click on 1463 swaps them back in the same way.
                   Click(generator, 1464);
                   EXPECT_FALSE(IsChecked(generator, 1464));
                   EXPECT_TRUE(IsChecked(generator, 1463));
                   Click(generator, 1463);
                   EXPECT_FALSE(IsChecked(generator, 1463));
                   EXPECT_TRUE(IsChecked(generator, 1464));
                   Click(generator, 2);
               });
    EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{L"T64\r\nT65\r\nT66"}));
    ASSERT_EQ(Model().GetLoadCombinationCount(), 1);
    EXPECT_EQ(Model().GetLoadCombination(0)->Name, L"LCB01");
}

// Permanent LC01 and LC03, imposed LC02, accidental LC04, steel (gammaMs 1.1), at most 8 combinations with the
// accidental ones: the imposed group gives 1.35 G alone and 1.35 G + 1.5 LC02 (no selection of two); the
// accidental family 1.0 G + 1.0 LC04 + 1.0 x 0.9 LC02 (not G + LC04 alone).
TEST_F(LoadCombinationDialogTest, TheGeneratorsOKReplacesTheCombinationsUnderTheSettingsTyped) {
    AddLoadCase(L"LC04", LoadCase::Accidental);
    // No generated combination has a factor of 0.5, so a leftover of this one would show in the
    // comparison below.
    AddCombination({{L"LC02", 0.5}});
    LoadCombinationDlg* d = Open();
    prompt.Plan(PromptAnswer::Yes);
    WhileModal([&] { Click(d, 1398); },
               [](QWidget* generator) {
                   // Leaving the field checks its range: 5 is refused.
                   TypeText(generator, 1176, "5");
                   Type(generator, 1176, "8");
                   // Box 1466 is off by default. Ticking it brings in the accidental family and so
                   // the third combination.
                   Click(generator, 1466);
                   Click(generator, 1);
               });
    const std::vector<std::wstring> messages = TakeMessages();
    // The first message is the question before the generator opens, the second is the notice for
    // the refused 5. The index below needs both to be there.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find(L"8"), std::wstring::npos);
    const LoadCombGeneratorSettings& settings = *Model().GeneratorSettings;
    EXPECT_EQ(settings.MaxCombinations, 8);
    EXPECT_TRUE(settings.Accidental);
    EXPECT_TRUE(settings.MostUnfavourable);
    using Entries = std::vector<std::pair<std::wstring, double>>;
    // The order of the entries counts in the comparison: the permanent cases come first, and in
    // LCB03 the accidental LC04 stands before the imposed LC02. The numbering starts again at
    // LCB01, the name the replaced combination had.
    const std::pair<const wchar_t*, Entries> expected[] = {
        {L"LCB01", {{L"LC01", 1.35}, {L"LC03", 1.35}}},
        {L"LCB02", {{L"LC01", 1.35}, {L"LC03", 1.35}, {L"LC02", 1.5}}},
        {L"LCB03", {{L"LC01", 1.0}, {L"LC03", 1.0}, {L"LC04", 1.0}, {L"LC02", 0.9}}},
    };
    // Stops the test if the count is wrong, since the loop reads the indices 0 to 2 unchecked.
    ASSERT_EQ(Model().GetLoadCombinationCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LoadCombination* c = Model().GetLoadCombination(i);
        EXPECT_EQ(c->Name, expected[i].first);
        Entries entries;
        for (int j = 0; j < c->GetCount(); ++j)
            entries.emplace_back(*c->LoadCaseNames.GetAt(j), *c->Factors.GetAt(j));
        // The pairs are compared exactly, without a tolerance, so the generated factors must be
        // the same doubles as the literals.
        EXPECT_EQ(entries, expected[i].second);
        // The generated combinations take their values from the steel of the beam, just as New
        // does: gammaM 1.1 and kmod 1.0.
        EXPECT_DOUBLE_EQ(c->gammaM, 1.1);
        EXPECT_DOUBLE_EQ(c->kmod, 1.0);
    }
    // The dialog must reload its list once the generator closes: it showed one row before and has
    // three now.
    EXPECT_EQ(d->CombinationList()->topLevelItemCount(), 3);
}

} // namespace
