// The result sheet "Structural Response" on its real page: the case list of each result kind, the choice
// falling back to the first case when a new kind has no such entry, the display kinds and texts of the stress
// buttons in both design modes, the buttons the model's sections leave usable, and the result shown through
// the document's result layers and stored in the model.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "core/Globals.h"
#include "dialogs/structural/CResultPropertySheet.h"
#include "dialogs/structural/LoadCaseResultPage.h"
#include "dialogs/structural/ResultChoice.h"
#include "graphics/ResultDisplayState.h"
#include "element/LoadCase.h"
#include "element/LoadCombination.h"
#include "platform/ui/PropertySheet.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/SteelSectionI.h"

#include <QListWidget>

namespace {

// The result-kind buttons by radio index, as the template orders them.
constexpr int KindButton[18] = {1236, 1237, 1235, 1229, 1230, 1231, 1232, 1233, 1238,
                                1240, 1243, 1241, 1244, 1239, 1253, 1254, 1247, 1248};

class ResultSheetTest : public StructuralDialogTest {
protected:
    void SetUp() override {
        StructuralDialogTest::SetUp();
        AddCasesAndCombination();
        sheet = std::make_unique<CResultPropertySheet>("Structural Response", view.get(), nullptr);
        sheet->onResultShown = [this] { ++resultBarRefills; };
    }
    void TearDown() override {
        sheet.reset();
        StructuralDialogTest::TearDown();
    }
    // Two load cases "LC01" and "LC02" and a combination "LCB01" of both, with their result layers.
    void AddCasesAndCombination() {
        FrameModel& m = Model();
        auto second = std::make_unique<LoadCase>(&m);
        second->Name = L"LC02";
        m.AddLoadCase(std::move(second));
        auto combination = std::make_unique<LoadCombination>(&m);
        combination->Name = L"LCB01";
        combination->Add(L"LC01", 1.35);
        combination->Add(L"LC02", 1.5);
        m.AddLoadCombination(std::move(combination));
        doc->CreateResultLayers();
    }
    LoadCaseResultPage* Open() {
        sheet->Show();
        return sheet->GetResultPage();
    }
    bool Visible(const std::wstring& layer) { return doc->FindLayer(layer)->visible; }

    std::unique_ptr<CResultPropertySheet> sheet;
    int resultBarRefills = 0;
};

const std::vector<std::wstring> Cases = {L"LC01", L"LC02"};
const std::vector<std::wstring> CasesAndCombination = {L"LC01", L"LC02", L"LCB01"};

std::vector<std::wstring> Joined(std::vector<std::wstring> a, const std::vector<std::wstring>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ResultSheetTest, TheListOffersTheCasesOfEachKind) {
    QWidget* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TemplateNumber(page), 218);
    const auto envelopes = Joined(CasesAndCombination, {L"Min", L"Max", L"MinMax"});
    const auto reactions =
        Joined(CasesAndCombination, {L"Min", L"Max", L"MinX", L"MinZ", L"MinYY", L"MaxX", L"MaxZ", L"MaxYY"});
    for (int kind = 0; kind < 18; ++kind) {
        SCOPED_TRACE(kind);
        Click(page, KindButton[kind]);
        const auto& expected = kind == 0   ? Cases
                               : kind == 1 ? reactions
                               : kind == 2 ? CasesAndCombination
                                           : envelopes;
        EXPECT_EQ(ListEntries(page, 1222), expected);
    }
    // Without combinations the forces list the load cases and the three envelopes.
    Model().ClearLoadCombinations();
    EXPECT_EQ(ResultCaseEntries(Model(), 3), Joined(Cases, {L"Min", L"Max", L"MinMax"}));
}

TEST_F(ResultSheetTest, ANewKindWithoutTheChosenEntryFallsBackToTheFirstCase) {
    // Two load cases and a combination: Min 3, Max 4, MinMax 5 and the reaction envelopes MinX 5 to MaxYY 10.
    struct Case {
        int fromKind, fromRow, toKind, expectedRow;
    } cases[] = {
        {3, 5, 0, 0},  // Nx at MinMax to System + Loads
        {0, 1, 1, 1},  // LC02 stays for reactions
        {1, 10, 2, 0}, // reactions at MaxYY to the deformed shape
        {1, 2, 2, 2},  // the combination stays for the deformed shape
        {2, 2, 0, 0},  // the combination is no entry of System + Loads
        {1, 5, 5, 5},  // MinX has the index of MinMax, which Myy lists
        {1, 6, 5, 0},  // MinZ lies beyond MinMax
        {5, 4, 1, 4},  // the reaction list is the longest: Max stays Max
    };
    QWidget* page = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromKind << " " << c.fromRow << " " << c.toKind);
        Click(page, KindButton[c.fromKind]);
        ChooseRow(page, 1222, c.fromRow);
        ASSERT_EQ(SelectedRow(page, 1222), c.fromRow);
        ASSERT_EQ(Model().GetSelectedResult(), c.fromRow);
        Click(page, KindButton[c.toKind]);
        EXPECT_EQ(SelectedRow(page, 1222), c.expectedRow);
        EXPECT_EQ(Model().GetSelectedResult(), c.expectedRow);
        EXPECT_EQ(ResultDisplayState::ShownResultIndex, c.expectedRow);
    }
}

TEST_F(ResultSheetTest, EachChoiceShowsItsLayersAndIsStored) {
    Model().AddSection(std::make_unique<ConcreteSectionRect>()); // the reinforcement buttons usable
    QWidget* page = Open();
    Click(page, KindButton[5]);
    ChooseRow(page, 1222, 1);
    EXPECT_EQ(Model().GetResultKind(), 5);
    EXPECT_EQ(Model().GetCurrentLoadCase(), 1);
    EXPECT_TRUE(Visible(L"MomentLC02"));
    EXPECT_FALSE(Visible(L"MomentLC01"));
    EXPECT_EQ(doc->pageSettings.GetContentTitle(), L"Myy [kNm] - LC02");
    // The previous result is hidden before the next one shows.
    ChooseRow(page, 1222, 5);
    EXPECT_FALSE(Visible(L"MomentLC02"));
    EXPECT_TRUE(Visible(L"MomentMin") && Visible(L"MomentMax"));
    EXPECT_EQ(Model().GetCurrentLoadCase(), 1); // no load case at 5: the current one stays
    EXPECT_EQ(Model().GetSelectedResult(), 5);
    Click(page, KindButton[16]); // As(Top+Bot)
    EXPECT_EQ(Model().GetResultKind(), 19);
    EXPECT_TRUE(Visible(L"RCSteelTopMin") && Visible(L"RCSteelBottomMax"));
    Click(page, KindButton[17]);
    EXPECT_EQ(Model().GetResultKind(), 20);
    // The result bar was told of every result shown, the opening's included.
    EXPECT_EQ(resultBarRefills, 6);
}

TEST_F(ResultSheetTest, OpeningShowsTheFirstLoadCaseOfTheModel) {
    Model().SetResultKind(5);
    Model().SetCurrentLoadCase(4);
    QWidget* page = Open();
    EXPECT_TRUE(IsChecked(page, 1236));
    EXPECT_EQ(SelectedRow(page, 1222), 0);
    EXPECT_EQ(Model().GetResultKind(), 0);
    EXPECT_EQ(Model().GetSelectedResult(), 0);
    EXPECT_TRUE(Visible(L"LC01"));
    EXPECT_FALSE(Visible(L"LC02"));
    EXPECT_EQ(resultBarRefills, 1);
    // A window closed and made again starts afresh.
    Click(page, KindButton[3]);
    sheet->OnClose();
    EXPECT_FALSE(sheet->IsOpen());
    page = Open();
    EXPECT_TRUE(IsChecked(page, 1236));
    EXPECT_EQ(Model().GetResultKind(), 0);
}

TEST_F(ResultSheetTest, StressButtonsReadByTheDesignMode) {
    const QString bottom = QString::fromStdWString(Model().Report.GetText(102));
    const QString top = QString::fromStdWString(Model().Report.GetText(101));
    const QString shear = QString::fromStdWString(Model().Report.GetText(299));
    ASSERT_EQ(bottom, "bottom"); // the English report texts
    const QString sum = QString::fromUtf8("σ Nx + σ Myy (");
    struct Case {
        bool elastic, ratio;
        int kind;
        QString bottom, top, shear;
        int displayKind; // of button 1241
    } cases[] = {
        {true, false, 11, sum + bottom + ")", sum + top + ")", shear + QString::fromUtf8(" τ Vz"), 11},
        {true, true, 14, "(" + sum + bottom + "))/Rd", "(" + sum + top + "))/Rd",
         shear + QString::fromUtf8(" τ Vz/Rd"), 14},
        {false, false, 11, sum + bottom + ")", sum + top + ")", shear + QString::fromUtf8(" τ Vz"), 11},
        {false, true, 14, "Nx.Sd / Nx.Rd", "Myy.Sd / Myy.Rd", "Vz.Sd / Vpl.Rd", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elastic << c.ratio);
        Globals.EE = c.elastic;
        sheet->OnClose();
        QWidget* page = Open();
        if (c.ratio)
            Click(page, 1396);
        Click(page, 1241);
        EXPECT_EQ(Model().GetResultKind(), c.displayKind);
        EXPECT_EQ(TextOf(page, 1241), c.bottom);
        EXPECT_EQ(TextOf(page, 1244), c.top);
        EXPECT_EQ(TextOf(page, 1239), c.shear);
        Click(page, 1244);
        EXPECT_EQ(Model().GetResultKind(), c.displayKind + 1);
        Click(page, 1239);
        EXPECT_EQ(Model().GetResultKind(), c.displayKind + 2);
        // The plain stresses keep their kinds whatever the ratio box says.
        Click(page, 1238);
        EXPECT_EQ(Model().GetResultKind(), 8);
    }
}

TEST_F(ResultSheetTest, ButtonsOfResultsTheSectionsCannotHaveAreDisabled) {
    const int stress[] = {1238, 1240, 1243, 1241, 1244, 1239, 1396};
    const int reinforcement[] = {1253, 1254, 1247, 1248, 1397};
    enum Kind { General, Steel, Concrete, SteelAndConcrete };
    struct Case {
        Kind sections;
        bool stresses, reinforcement;
    } cases[] = {{General, true, false},
                 {Steel, true, false},
                 {Concrete, false, true},
                 {SteelAndConcrete, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sections));
        sheet->OnClose();
        Model().RemoveSection(L"SE", L"G1");
        if (c.sections == General)
            Model().AddSection(std::make_unique<Section>());
        if (c.sections == Steel || c.sections == SteelAndConcrete)
            Model().AddSection(std::make_unique<SteelSectionI>());
        if (c.sections == Concrete || c.sections == SteelAndConcrete)
            Model().AddSection(std::make_unique<ConcreteSectionRect>());
        QWidget* page = Open();
        for (int id : stress)
            EXPECT_EQ(IsEnabled(page, id), c.stresses) << id;
        for (int id : reinforcement)
            EXPECT_EQ(IsEnabled(page, id), c.reinforcement) << id;
        for (int id : {1236, 1237, 1235, 1229, 1230, 1231, 1232, 1233})
            EXPECT_TRUE(IsEnabled(page, id)) << id;
        while (Model().GetSectionCount() > 0) {
            Section* s = Model().GetSection(0);
            ASSERT_TRUE(Model().RemoveSection(s->Series, s->Name));
        }
        sheet->OnClose();
    }
}

} // namespace
