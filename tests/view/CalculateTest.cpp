// The calculate command in the running program: a cantilever of length L = 2 m with a tip load P, whose
// results are known in closed form (clamp moment -P·L, reactions P and P·L, tip deflection P·L³/3EI), turned
// into result diagrams and reaction symbols on the result layers of every result column; the declined and the
// kinematic calculation, the discard commands and the structural response command.
#include "CalculationTestSupport.h"

#include "core/Globals.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"
#include "graphics/DrawForce.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <typeinfo>
#include <vector>

namespace {

constexpr double P = 10.0;              // kN
constexpr double L = kCantileverLength; // m
constexpr double EI = kCantileverE * kCantileverI;

template <class T> std::vector<T*> ObjectsOf(CDravDoc& doc) {
    std::vector<T*> list;
    for (int i = 0; i < doc.GetObjectCount(); ++i)
        if (DrawObj* object = doc.GetObject(i); typeid(*object) == typeid(T))
            list.push_back(static_cast<T*>(object));
    return list;
}

// The result objects by layer name.
template <class T> std::map<std::wstring, std::vector<T*>> ByLayer(CDravDoc& doc) {
    std::map<std::wstring, std::vector<T*>> layers;
    for (T* object : ObjectsOf<T>(doc))
        layers[object->GetLayerName()].push_back(object);
    return layers;
}

double First(const DrawGraph& g) {
    return g.values[0][0];
}
double Last(const DrawGraph& g) {
    return g.values[0][g.values.GetColumnCount() - 1];
}

class CalculateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        c = std::make_unique<CantileverProgram>(P);
        ASSERT_TRUE(c->program.started && c->doc);
        doc = c->doc;
        frame = c->frame;
        savedKN = Globals.kN;
        savedGraphSize = DraftingSettings::DiagramScale;
    }
    void TearDown() override {
        Globals.kN = savedKN;
        DraftingSettings::DiagramScale = savedGraphSize;
    }
    ScriptedPrompt& Prompt() { return c->program.prompt; }
    std::vector<std::wstring> PromptTexts() { return Prompt().Texts(); }
    std::wstring ReportText(int n) { return doc->model.Report.GetText(n); }

    std::unique_ptr<CantileverProgram> c;
    CDravDoc* doc = nullptr;
    CMainFrame* frame = nullptr;
    bool savedKN = true;
    double savedGraphSize = 0;
};

TEST_F(CalculateTest, TheCantileverGivesItsClosedFormResults) {
    for (const bool kN : {true, false}) {
        Globals.kN = kN;
        Prompt().Clear();
        ASSERT_EQ(frame->OnCalculate(), 1) << kN;
        // One confirmation, nothing else to tell.
        ASSERT_EQ(Prompt().Records().size(), 1u);
        EXPECT_EQ(Prompt().Records()[0].buttons, PromptButtons::OkCancel);
        EXPECT_TRUE(doc->model.ResultsValid);
        auto graphs = ByLayer<DrawGraph>(*doc);
        // The hogging clamp moment -P·L, in kNm or Nm; the free end carries none.
        ASSERT_EQ(graphs[L"MomentLC01"].size(), 1u);
        const DrawGraph& moment = *graphs[L"MomentLC01"][0];
        EXPECT_NEAR(First(moment), -P * L * (kN ? 1 : 1000), 1e-6);
        EXPECT_NEAR(Last(moment), 0.0, 1e-6);
        EXPECT_NEAR(First(*graphs[L"ShearLC01"][0]), P * (kN ? 1 : 1000), 1e-6);
        // The tip deflection P·L³/3EI downwards, in mm whatever the force unit.
        const DrawGraph& disp = *graphs[L"DispLC01"][0];
        EXPECT_NEAR(Last(disp), -P * L * L * L / (3 * EI) * 1000, 1e-9);
        EXPECT_NEAR(First(disp), 0.0, 1e-12);
        // 10 segments for the diagrams: 11 places 0.2 m apart.
        ASSERT_EQ(disp.distances.GetColumnCount(), 11);
        for (int k = 0; k < 11; ++k)
            EXPECT_NEAR(disp.distances[0][k], 0.2 * k, 1e-12) << k;
        EXPECT_EQ(disp.startPoint.x, 0.0);
        EXPECT_EQ(disp.endPoint.x, L);
        // Reactions unscaled by the force unit: Z = P, YY = P·L at the clamp, on its node.
        auto reactions = ByLayer<DrawForce>(*doc);
        ASSERT_EQ(reactions[L"ReactionLC01"].size(), 1u);
        const DrawForce& r = *reactions[L"ReactionLC01"][0];
        EXPECT_NEAR(r.GetZ(), P, 1e-9);
        EXPECT_NEAR(r.GetYY(), P * L, 1e-9);
        EXPECT_NEAR(r.GetX(), 0.0, 1e-9);
        EXPECT_FALSE(r.IsUpperSide());
        EXPECT_EQ(r.GetPosition().x, 0.0);
        EXPECT_EQ(r.GetTextStyleName(), L"Reaction");
    }
}

TEST_F(CalculateTest, ReactionsOfATurnedClampAreDrawnInTheAxesTheyActIn) {
    // The clamp turned by 30° holds the tip load P down and P·L. Rigid components act in global axes,
    // springs in the turned ones: rigid, the symbol is global (0, P); springs in turned x and z carry
    // (P sin a, P cos a) in their axes; a rigid global x beside a turned z spring is P tan a and P / cos a,
    // drawn globally as (0, P).
    const double a = std::numbers::pi / 6;
    struct Case {
        const char* what;
        double kx, kz;
        double angle, x, z; // the symbol's axes and values
    };
    const Case cases[] = {
        {"rigid", -1, -1, 0.0, 0.0, P},
        {"springs", 1e9, 1e9, a, P * std::sin(a), P * std::cos(a)},
        {"rigid x, spring z", -1, 1e9, 0.0, 0.0, P},
    };
    for (const Case& t : cases) {
        Support* support = doc->model.FindNode(L"N01")->GetSupport();
        support->StiffnessX = t.kx;
        support->StiffnessZ = t.kz;
        support->Angle = a;
        support->UpdateRotation();
        doc->model.SetResultsValid(false);
        ASSERT_EQ(frame->OnCalculate(), 1) << t.what;
        auto reactions = ByLayer<DrawForce>(*doc);
        ASSERT_EQ(reactions[L"ReactionLC01"].size(), 1u) << t.what;
        const DrawForce& r = *reactions[L"ReactionLC01"][0];
        EXPECT_NEAR(r.GetAngle(), t.angle, 1e-12) << t.what;
        EXPECT_NEAR(r.GetX(), t.x, 1e-6 * P) << t.what;
        EXPECT_NEAR(r.GetZ(), t.z, 1e-6 * P) << t.what;
        EXPECT_NEAR(r.GetYY(), P * L, 1e-6 * P) << t.what;
    }
}

TEST_F(CalculateTest, DiagramsTakeTheirKindsTextStylesScalesAndSides) {
    DraftingSettings::DiagramScale = 0.0002;
    ASSERT_EQ(frame->OnCalculate(), 1);
    struct Expected {
        const wchar_t* prefix;
        const wchar_t* style;
        double scale; // times the graph size
        bool up;
    };
    const Expected kinds[] = {
        {L"Moment", L"Moment", 1, false},
        {L"RCSteelTop", L"RCSteel", 10, true},
        {L"RCSteelBottom", L"RCSteel", 10, false},
        {L"RCShearSteel", L"RCShearSteel", 10, true},
        {L"SigmaMTop", L"Stress", 1, false},
        {L"SigmaMBottom", L"Stress", 1, false},
        {L"Shear", L"Shear", 1, false},
        {L"TauS", L"Stress", 1, false},
        {L"TauSRatio", L"Stress", 1, false},
        {L"Axial", L"Axial", 1, false},
        {L"SigmaN", L"Stress", 1, false},
        {L"SigmaNMTop", L"Stress", 1, false},
        {L"SigmaNMBottom", L"Stress", 1, false},
        {L"SigmaNMTopRatio", L"Stress", 1, false},
        {L"SigmaNMBottomRatio", L"Stress", 1, false},
        {L"SigmaNMS", L"Stress", 1, true},
        {L"Disp", L"Disp", 10, true},
        {L"xDisp", L"xDisp", 10, true},
        {L"LocPhi", L"LocPhi", 10, true},
    };
    auto graphs = ByLayer<DrawGraph>(*doc);
    for (const Expected& e : kinds) {
        const auto& list = graphs[e.prefix + std::wstring(L"LC01")];
        ASSERT_EQ(list.size(), 1u) << e.prefix;
        EXPECT_EQ(list[0]->GetTextStyleName(), e.style) << e.prefix;
        EXPECT_DOUBLE_EQ(list[0]->GetScale(), 0.0002 * e.scale) << e.prefix;
        EXPECT_EQ(list[0]->IsPositiveUpwards(), e.up) << e.prefix;
        EXPECT_EQ(list[0]->attributeIndex, 1) << e.prefix;
        EXPECT_FALSE(list[0]->userGraph) << e.prefix;
    }
    // The rotation at the tip P·L²/2EI, in mrad.
    EXPECT_NEAR(std::fabs(Last(*graphs[L"LocPhiLC01"][0])), P * L * L / (2 * EI) * 1000, 1e-9);
    // No elastic foundation: no bedding diagram.
    EXPECT_EQ(graphs.count(L"ReactionLC01"), 0u);
}

TEST_F(CalculateTest, EveryColumnGetsItsDiagramsAndEverySupportItsReactions) {
    struct Case {
        int combinations;
        bool foundation;
    };
    for (const Case k : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        if (k.combinations > doc->model.GetLoadCombinationCount())
            c->AddCombination(L"LCB0" + std::to_wstring(k.combinations), L"LC01", 1.5);
        doc->model.GetBeam(0)->SetFoundationModulus(k.foundation ? 1000.0 : 0.0);
        doc->model.SetResultsValid(false);
        ASSERT_EQ(frame->OnCalculate(), 1) << k.combinations;
        const int columns = 1 + k.combinations + 2;
        // 19 kinds, the bedding diagram besides on an elastic foundation.
        EXPECT_EQ(ObjectsOf<DrawGraph>(*doc).size(), std::size_t(columns * (k.foundation ? 20 : 19)))
            << k.combinations;
        // One reaction per column at the one support, six envelope reactions; the free node has none.
        auto reactions = ByLayer<DrawForce>(*doc);
        EXPECT_EQ(ObjectsOf<DrawForce>(*doc).size(), std::size_t(columns + 6)) << k.combinations;
        for (const wchar_t* name :
             {L"ReactionLC01", L"ReactionMin", L"ReactionMax", L"ReactionMinX", L"ReactionMinZ",
              L"ReactionMinYY", L"ReactionMaxX", L"ReactionMaxZ", L"ReactionMaxYY"})
            EXPECT_EQ(reactions[name].size(), 1u) << name;
        if (k.combinations > 0 && !k.foundation) {
            // The combination's column comes after the envelopes: 1.5 × the load case.
            auto graphs = ByLayer<DrawGraph>(*doc);
            ASSERT_EQ(graphs[L"MomentLCB01"].size(), 1u);
            EXPECT_NEAR(First(*graphs[L"MomentLCB01"][0]), -1.5 * P * L, 1e-6);
            EXPECT_NEAR(reactions[L"ReactionLCB01"][0]->GetZ(), 1.5 * P, 1e-9);
        }
        if (k.foundation) {
            EXPECT_EQ(ByLayer<DrawGraph>(*doc)[L"ReactionLC01"].size(), 1u);
        }
    }
}

TEST_F(CalculateTest, CasesNamedMinAndMaxKeepTheirOwnColumns) {
    // Load case "Max": 10 kN down, clamp moment -20; load case "Min": 5 kN up, clamp moment +10. The
    // envelopes over one combination of each take -20 as minimum and +10 as maximum, under the names "Min_"
    // and "Max_".
    doc->model.GetLoadCase(0)->Name = L"Max";
    doc->model.FindNode(L"N02")->NodeLoads[0].LoadCaseName = L"Max";
    c->AddLoadCase(L"Min", -5.0);
    c->AddCombination(L"C1", L"Max", 1.0);
    c->AddCombination(L"C2", L"Min", 1.0);
    ASSERT_EQ(frame->OnCalculate(), 1);
    auto graphs = ByLayer<DrawGraph>(*doc);
    const std::pair<const wchar_t*, double> moments[] = {
        {L"MomentMax", -20.0}, {L"MomentMin", 10.0}, {L"MomentMin_", -20.0}, {L"MomentMax_", 10.0}};
    for (const auto& [layer, value] : moments) {
        ASSERT_EQ(graphs[layer].size(), 1u) << layer;
        EXPECT_NEAR(First(*graphs[layer][0]), value, 1e-6) << layer;
        EXPECT_TRUE(doc->HasLayer(layer)) << layer;
    }
    auto reactions = ByLayer<DrawForce>(*doc);
    const std::pair<const wchar_t*, double> z[] = {
        {L"ReactionMax", 10.0}, {L"ReactionMin", -5.0}, {L"ReactionMin_", -5.0}, {L"ReactionMax_", 10.0}};
    for (const auto& [layer, value] : z) {
        ASSERT_EQ(reactions[layer].size(), 1u) << layer;
        EXPECT_NEAR(reactions[layer][0]->GetZ(), value, 1e-9) << layer;
    }
    // The minimum-z envelope row: the triple of the combination of the load case "Min".
    EXPECT_NEAR(reactions[L"ReactionMinZ"][0]->GetZ(), -5.0, 1e-9);
    EXPECT_NEAR(reactions[L"ReactionMinZ"][0]->GetYY(), -10.0, 1e-9);
}

TEST_F(CalculateTest, ACalculationReplacesTheResultDrawingAndKeepsUserGraphs) {
    auto user = std::make_unique<DrawGraph>(doc);
    user->userGraph = true;
    user->SetLayerName(doc->GetCurrentLayerName());
    DrawGraph* kept = user.get();
    doc->AddObject(std::move(user));
    ASSERT_EQ(frame->OnCalculate(), 1);
    const int count = doc->GetObjectCount();
    doc->model.SetResultsValid(false);
    // The calculation saves the document first.
    ASSERT_TRUE(QFile::remove(QString::fromStdWString(c->path)));
    ASSERT_EQ(frame->OnCalculate(), 1);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdWString(c->path)));
    EXPECT_EQ(doc->GetObjectCount(), count);
    const auto graphs = ObjectsOf<DrawGraph>(*doc);
    EXPECT_EQ(std::count(graphs.begin(), graphs.end(), kept), 1);
}

TEST_F(CalculateTest, ADeclinedConfirmationChangesNothing) {
    ASSERT_EQ(frame->OnCalculate(), 1);
    const int count = doc->GetObjectCount();
    doc->SetModifiedFlag(true);
    doc->model.GetBeam(0)->SetFoundationModulus(1000.0); // would add diagrams
    Prompt().Plan(PromptAnswer::Cancel);
    EXPECT_EQ(frame->OnCalculate(), 0);
    EXPECT_EQ(doc->GetObjectCount(), count);
    EXPECT_TRUE(doc->IsModified()); // not saved
    EXPECT_TRUE(doc->HasLayer(L"MomentLC01"));
}

TEST_F(CalculateTest, AKinematicFrameIsToldAndLeavesNoResultDrawing) {
    ASSERT_EQ(frame->OnCalculate(), 1);
    // A pin in place of the clamp: the cantilever turns about it.
    for (const bool matrixChecks : {true, false}) {
        doc->model.CheckDiagonal = matrixChecks;
        doc->model.FindNode(L"N01")->GetSupport()->StiffnessYY = 0;
        doc->model.SetResultsValid(false);
        Prompt().Clear();
        EXPECT_EQ(frame->OnCalculate(), 0) << matrixChecks;
        EXPECT_EQ(PromptTexts().back(), ReportText(333)) << matrixChecks;
        EXPECT_TRUE(ObjectsOf<DrawGraph>(*doc).empty());
        EXPECT_TRUE(ObjectsOf<DrawForce>(*doc).empty());
        EXPECT_FALSE(doc->HasLayer(L"MomentLC01"));
        EXPECT_FALSE(doc->model.ResultsValid);
    }
}

TEST_F(CalculateTest, ExceededDisplacementLimitsAreANoticeOnly) {
    doc->model.MaxDisp = 1e-4; // the tip moves 1.27 mm
    ASSERT_EQ(frame->OnCalculate(), 1);
    EXPECT_EQ(PromptTexts().back(), doc->GetGuiText(208));
    EXPECT_FALSE(ObjectsOf<DrawGraph>(*doc).empty());
}

TEST_F(CalculateTest, CommandsOfTheMenuAndTheResultBar) {
    CommandRouter& router = c->program.app->Router();
    // 32870 calculates.
    router.Execute(32870);
    EXPECT_TRUE(doc->model.ResultsValid);
    EXPECT_FALSE(ObjectsOf<DrawGraph>(*doc).empty());
    // 312 deletes the results; the document is marked modified by the reset of the display.
    doc->SetModifiedFlag(false);
    EXPECT_TRUE(router.Update(312).enabled);
    router.Execute(312);
    EXPECT_FALSE(doc->model.ResultsValid);
    EXPECT_TRUE(ObjectsOf<DrawGraph>(*doc).empty());
    EXPECT_FALSE(doc->HasLayer(L"MomentLC01"));
    EXPECT_EQ(doc->model.GetResultKind(), 0);
    // 32872 without valid results calculates; with valid results it does not calculate again.
    router.Execute(32872);
    EXPECT_TRUE(doc->model.ResultsValid);
    Prompt().Clear();
    router.Execute(32872);
    EXPECT_TRUE(Prompt().Records().empty());
    // 32871 discards them and marks the document modified.
    doc->SetModifiedFlag(false);
    router.Execute(32871);
    EXPECT_FALSE(doc->model.ResultsValid);
    EXPECT_TRUE(ObjectsOf<DrawForce>(*doc).empty());
    EXPECT_TRUE(doc->IsModified());
    // 312 waits while a zoom window is picked.
    c->view->OnZoomWindow();
    EXPECT_FALSE(router.Update(312).enabled);
}

TEST_F(CalculateTest, TheDevelopmentCalculatesFirst) {
    DevelopmentSettings& development = doc->developmentSettings;
    development.chain = {L"FE01"};
    development.loadCase = L"LC01";
    c->program.app->Router().Execute(286);
    EXPECT_TRUE(c->view->development);
    EXPECT_TRUE(doc->model.ResultsValid);
    // The result diagrams and the development's own on its layer.
    const auto graphs = ByLayer<DrawGraph>(*doc);
    EXPECT_EQ(graphs.at(L"MomentLC01").size(), 1u);
    EXPECT_FALSE(graphs.at(L"Development").empty());
}

} // namespace
