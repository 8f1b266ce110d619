// The load sheets on their real forms: node loads with the support and settlement refusals, concentrated
// loads at rounded distances, imperfections with the eccentricity field, distributed loads in element and
// global axes, the force-drawing page; a refused value or a missing node or element changes nothing; the
// load pages in the edit sheets of existing loads.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/CDLoadPropertySheet.h"
#include "dialogs/structural/CLoadPropertySheet.h"
#include "dialogs/structural/DistributedLoadPage.h"
#include "dialogs/structural/DrawForceSettingPage.h"
#include "dialogs/structural/ImperfectionPage.h"
#include "dialogs/structural/LoadCaseDlg.h"
#include "dialogs/structural/NodeLoadDlg.h"
#include "dialogs/structural/PointLoadPage.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/StructuralEditPages.h"
#include "dialogs/structural/TLoadPage.h"
#include "element/VexaBeam.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawTLoad.h"
#include "graphics/StructureDrawSettings.h"
#include "element/DistributedLoad.h"
#include "model/FrameModel.h"
#include "element/Imperfection.h"
#include "element/LoadCase.h"
#include "element/PointLoad.h"
#include "element/TemperatureLoad.h"
#include "platform/ui/PropertySheet.h"

#include <QTreeWidget>

#include <cmath>

namespace {

// Shares one way of opening the sheets and saves the drawing settings around each test. The
// helpers build on the base fixture's document, view and model, and return a sheet whose pages
// have been shown, so a test can type into a page, apply it and then compare the model, the
// drawing objects and the messages.
class LoadSheetsTest : public StructuralDialogTest {
protected:
    // The settings are statics of StructureDrawSettings: what one test sets, or a sheet writes on
    // Apply, would carry over into the next test. They are remembered here and put back in
    // TearDown.
    void SetUp() override {
        StructuralDialogTest::SetUp();
        forceSize = StructureDrawSettings::ForceSize;
        forceDistance = StructureDrawSettings::ForceDistance;
        annotate = StructureDrawSettings::AnnotateForces;
    }
    void TearDown() override {
        StructureDrawSettings::ForceSize = forceSize;
        StructureDrawSettings::ForceDistance = forceDistance;
        StructureDrawSettings::AnnotateForces = annotate;
        StructuralDialogTest::TearDown();
    }
    // A new document has LC01 already.
    void AddLoadCase(const std::wstring& name) {
        // Adding a name that exists does nothing, so a test can ask for LC01 whether or not the
        // document brought it along.
        if (Model().HasLoadCase(name))
            return;
        // The load case is built for this model and then moved into it; the model owns it from
        // there on.
        auto loadCase = std::make_unique<LoadCase>(&Model());
        loadCase->Name = name;
        Model().AddLoadCase(std::move(loadCase));
    }
    // An element of length L at angle degrees from (0, 0), with its end nodes.
    VexaBeam* AddElementAt(double L, double degrees) {
        // The end node comes from cos and sin in double precision, so an upright element is not
        // exactly upright: cos 90° gives about 6e-17, and a 6 m element passes an x of about 4e-16
        // to AddNode. A check for a vertical element has to allow for that.
        const double a = degrees * 3.14159265358979323846 / 180;
        // The count before adding is the index of the first new node, and its names are then read
        // from the model. That lets a test call this again when nodes exist already, as long as
        // AddNode appends a node for each call, even at a position that is taken.
        const int first = Model().GetNodeCount();
        AddNode(0, 0);
        AddNode(L * std::cos(a), L * std::sin(a));
        return AddBeam(Model().GetNode(first)->Name, Model().GetNode(first + 1)->Name);
    }
    // Every page shown once, as the user looks at them, the input page current again: the load-case page
    // resets the result display (and so marks the document modified) when it is first shown.
    static void VisitPages(PropertySheet& window) {
        // Counting down makes page 0, the input page, the last one activated.
        for (int i = window.GetPageCount() - 1; i >= 0; --i)
            window.SetActivePage(i);
    }
    // A sheet of the mode, shown.
    std::unique_ptr<CLoadPropertySheet> OpenSheet(int mode) {
        auto sheet = std::make_unique<CLoadPropertySheet>("Loads", nullptr, 0, view.get());
        // Node loads have no branch: a sheet without a mode call is already the node-load sheet.
        // The mode is chosen before Show, so the input page that comes up is the one for that
        // mode.
        if (mode == CLoadPropertySheet::ConcentratedLoads)
            sheet->SetConcentratedLoadMode();
        else if (mode == CLoadPropertySheet::TemperatureLoads)
            sheet->SetTemperatureLoadMode();
        else if (mode == CLoadPropertySheet::Imperfections)
            sheet->SetImperfectionMode();
        // Showing and visiting the pages can mark the document modified, so a test of the modified
        // flag clears it after this helper, not before.
        sheet->Show();
        VisitPages(*sheet->Window());
        return sheet;
    }
    // The distributed loads have a sheet class of their own, which is given its view by a setter
    // rather than in the constructor; it is set before the sheet is shown.
    std::unique_ptr<CDLoadPropertySheet> OpenDistributedSheet() {
        auto sheet = std::make_unique<CDLoadPropertySheet>("Loads", nullptr, 0);
        sheet->SetView(view.get());
        sheet->Show();
        VisitPages(*sheet->Window());
        return sheet;
    }
    // Counts the load symbols of the five kinds in the drawing. Comparing it with 0 shows that a
    // refused load left no symbol behind either, which the counts in the model could not tell.
    int LoadSymbols() const {
        int n = 0;
        for (int i = 0; i < doc->GetObjectCount(); ++i) {
            const DrawObj* o = doc->GetObject(i);
            // The chain of || gives one bool, so an object adds 0 or 1 to n; node and element
            // symbols fail the five casts and add 0.
            n += dynamic_cast<const DrawNodeLoad*>(o) || dynamic_cast<const DrawPointLoad*>(o) ||
                 dynamic_cast<const DrawDistributed*>(o) || dynamic_cast<const DrawTLoad*>(o) ||
                 dynamic_cast<const DrawImperfection*>(o);
        }
        return n;
    }

private:
    // The values found in SetUp, kept for TearDown.
    double forceSize = 0, forceDistance = 0;
    bool annotate = false;
};

// Applies one node load to a node with differing rotational supports. A prescribed rotation is
// refused where the support is rigid in rotation, but taken at a spring; a force is taken even in
// a direction that is held.
TEST_F(LoadSheetsTest, ANodeLoadIsRefusedWhereTheSupportHoldsThePrescribedDirection) {
    struct Case {
        const char* what;
        // The third support value: -1 is rigid, a positive number is a spring stiffness, 0 is
        // free.
        double supportYY;
        const char *yy, *X;
        int notice; // 0: accepted
    };
    const Case cases[] = {
        {"rotation at a rigid rotation", -1, "0.001", "0", 115},
        {"rotation at a rotational spring", 5000, "0.001", "0", 0},
        {"forces only at a rigid support", -1, "0", "12.5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        // Taking the messages also empties the list, so the comparison after the click sees just
        // what that click produced.
        TakeMessages();
        AddNode(0, 0);
        AddNode(3, 0);
        AddSupport(L"N02", -1, -1, c.supportYY);
        AddLoadCase(L"LC01");
        auto sheet = OpenSheet(CLoadPropertySheet::NodeLoads);
        NodeLoadDlg* page = sheet->GetNodeLoadPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ListEntries(page, 1202), (std::vector<std::wstring>{L"N01", L"N02"}));
        EXPECT_FALSE(IsEnabled(page, 1462)); // N01 has no support
        ChooseEntry(page, 1202, L"N02");
        EXPECT_TRUE(IsEnabled(page, 1462));
        TypeText(page, 1135, c.yy);
        TypeText(page, 1007, c.X);
        // Cleared after the sheet is open and the fields are filled, so that the flag afterwards
        // tells what the click on 1157 did.
        doc->SetModifiedFlag(false);
        Click(page, 1157);
        const Node* node = Model().FindNode(L"N02");
        // The number serves here as a yes or no; the expected text is written out below. A case
        // with another notice number needs that comparison changed too.
        if (c.notice) {
            EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T115"});
            EXPECT_EQ(node->GetNodeLoadCount(), 0);
            EXPECT_EQ(LoadSymbols(), 0);
            EXPECT_FALSE(doc->IsModified());
            continue;
        }
        EXPECT_TRUE(TakeMessages().empty());
        ASSERT_EQ(node->GetNodeLoadCount(), 1);
        const NodeLoad& load = node->GetNodeLoads()[0];
        EXPECT_EQ(load.LoadCaseName, L"LC01");
        EXPECT_EQ(load.NodeName, L"N02");
        // The rotation is compared in double precision, the force in single. A rotation that
        // passed through a float would fail: 0.001 becomes 0.00100000005, far more than the few
        // units in the last place allowed here.
        EXPECT_DOUBLE_EQ(load.yy, std::atof(c.yy));
        EXPECT_FLOAT_EQ(static_cast<float>(load.X), static_cast<float>(std::atof(c.X)));
        // A new symbol is expected at the end of the drawing's object list.
        const auto* symbol = dynamic_cast<DrawNodeLoad*>(doc->GetObject(doc->GetObjectCount() - 1));
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->GetCarrierName(), L"N02");
        EXPECT_EQ(symbol->GetLoadName(), load.Name);
        EXPECT_EQ(symbol->GetLayerName(), L"LC01");
        EXPECT_EQ(symbol->attributeIndex, 1);
        EXPECT_EQ(symbol->GetTextStyleName(), L"Loads");
        EXPECT_TRUE(doc->IsModified());
        EXPECT_FALSE(Model().ResultsValid);
    }
}

// A node takes one prescribed displacement per load case. The page keeps its text after Apply, so
// a second click on 1157 offers the same 0.01 again and is refused with 205; under another load
// case the same text goes through.
TEST_F(LoadSheetsTest, ASecondPrescribedDisplacementInOneLoadCaseIsRefused) {
    AddNode(0, 0);
    AddLoadCase(L"LC01");
    AddLoadCase(L"LC02");
    auto sheet = OpenSheet(CLoadPropertySheet::NodeLoads);
    NodeLoadDlg* page = sheet->GetNodeLoadPage();
    TypeText(page, 1130, "0.01");
    Click(page, 1157);
    EXPECT_TRUE(TakeMessages().empty());
    Click(page, 1157);
    EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T205"});
    EXPECT_EQ(Model().GetNode(0)->GetNodeLoadCount(), 1);
    EXPECT_EQ(LoadSymbols(), 1);
    // In another load case, chosen on the load-case page, it is accepted.
    QTreeWidget* cases = sheet->GetLoadCasePage()->List();
    // Item 1 is LC02, as LC01 came first. The input page stays as it is: the load case is taken
    // from the load-case page at the moment of applying.
    cases->setCurrentItem(cases->topLevelItem(1));
    EXPECT_EQ(sheet->GetLoadCasePage()->currentIndex, 1);
    Click(page, 1157);
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_EQ(Model().GetNode(0)->GetNodeLoadCount(), 2);
    EXPECT_EQ(Model().GetNode(0)->GetNodeLoads()[1].LoadCaseName, L"LC02");
}

// A prescribed displacement beyond what the document file holds (1e100) would be saved and then refused when
// the file is opened: the pages refuse it with their range message.
TEST_F(LoadSheetsTest, PrescribedDisplacementsBeyondTheFileRangeAreRefused) {
    AddElementAt(4, 0);
    AddLoadCase(L"LC01");
    const std::wstring range = L"Please enter a number between -1e+100 and 1e+100.";
    // The three fields for x, yy and z have the same ids on the node and the concentrated-load
    // page, so one loop serves both. New sheets in each round keep the refused text of one field
    // from causing the refusal of the next.
    for (int id : {1008, 1135, 1130}) {
        SCOPED_TRACE(id);
        auto nodeSheet = OpenSheet(CLoadPropertySheet::NodeLoads);
        NodeLoadDlg* nodePage = nodeSheet->GetNodeLoadPage();
        TypeText(nodePage, id, "2e100");
        Click(nodePage, 1157);
        EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{range});
        EXPECT_EQ(Model().GetNode(0)->GetNodeLoadCount(), 0);

        auto pointSheet = OpenSheet(CLoadPropertySheet::ConcentratedLoads);
        PointLoadPage* pointPage = pointSheet->GetPointLoadPage();
        // A distance of 1 m fits the 4 m element, which leaves the value out of range as the
        // reason for the refusal. The node page tries the upper bound with 2e100, this one the
        // lower with -1.5e100.
        TypeText(pointPage, 1159, "1");
        TypeText(pointPage, id, "-1.5e100");
        EXPECT_FALSE(pointSheet->OnApply().Added());
        EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{range});
        EXPECT_EQ(Model().GetBeam(0)->PointLoads.GetCount(), 0);
    }
    // The bound itself is taken.
    auto sheet = OpenSheet(CLoadPropertySheet::NodeLoads);
    TypeText(sheet->GetNodeLoadPage(), 1130, "-1e100");
    Click(sheet->GetNodeLoadPage(), 1157);
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_EQ(Model().GetNode(0)->GetNodeLoadCount(), 1);
    // Compared exactly: the bound belongs to the range, and z has to stay a double on its way, as
    // 1e100 is far beyond the largest float of about 3.4e38.
    EXPECT_EQ(Model().GetNode(0)->GetNodeLoads()[0].z, -1e100);
}

TEST_F(LoadSheetsTest, AConcentratedLoadStandsAtItsDistanceRoundedToHundredths) {
    AddElementAt(4, 0);
    AddLoadCase(L"LC01");
    // Set before the sheet opens and different from the 7 mm typed below, so that the final check
    // for 0.007 proves the drawing page was written.
    StructureDrawSettings::ForceSize = 0.005;
    auto sheet = OpenSheet(CLoadPropertySheet::ConcentratedLoads);
    PointLoadPage* page = sheet->GetPointLoadPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ListEntries(page, 1237), std::vector<std::wstring>{L"FE01"});
    EXPECT_EQ(SelectedListText(Control<QListWidget>(page, 1237)), L"FE01");
    TypeText(page, 1129, "-20");
    // The drawing page is the last one. Its force size is typed in millimetres and takes effect
    // together with the load when the sheet is applied; afterwards the input page is made current
    // again.
    sheet->Window()->SetActivePage(sheet->Window()->GetPageCount() - 1);
    TypeText(sheet->GetDrawingPage(), 1225, "7");
    sheet->Window()->SetActivePage(0);
    // 1.235 is 1.2349999 in single precision, which the rounding to hundredths still takes up to 1.24;
    // 0.004 rounds to 0, where the element keeps the load twice the snap distance off its start node.
    const double offNode = 2 * Model().GetSnapDistance();
    // The last expected distance is derived from the model's snap distance, so it follows if that
    // setting changes.
    const std::pair<const char*, double> distances[] = {{"1.234", 1.23}, {"1.235", 1.24}, {"0.004", offNode}};
    for (const auto& [typed, stored] : distances) {
        TypeText(page, 1159, typed);
        // Each round adds another load to the same element, so the load is looked up by the name
        // its symbol carries rather than by position.
        const LoadApplyResult result = sheet->OnApply();
        ASSERT_TRUE(result.Added()) << typed;
        const auto* symbol = dynamic_cast<DrawPointLoad*>(result.symbol);
        ASSERT_NE(symbol, nullptr);
        const PointLoad* load = Model().GetBeam(0)->FindPointLoad(symbol->GetLoadName());
        ASSERT_NE(load, nullptr);
        EXPECT_NEAR(load->dist, stored, 1e-6) << typed;
        EXPECT_TRUE(load->IsLocal());
        EXPECT_DOUBLE_EQ(load->Z, -20.0);
        EXPECT_EQ(symbol->GetLayerName(), L"LC01");
    }
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.007);

    // "Global": the prescribed translations and rotation are zeroed and greyed out.
    TypeText(page, 1008, "0.5");
    Click(page, 1462);
    EXPECT_EQ(TextOf(page, 1008), "0");
    for (int id : {1008, 1130, 1135})
        EXPECT_FALSE(IsEnabled(page, id)) << id;
    const LoadApplyResult global = sheet->OnApply();
    ASSERT_TRUE(global.Added());
    const PointLoad* load =
        Model().GetBeam(0)->FindPointLoad(static_cast<DrawPointLoad*>(global.symbol)->GetLoadName());
    EXPECT_FALSE(load->IsLocal());
    // The 0.5 typed before the switch must not reach the stored load.
    EXPECT_EQ(load->x, 0.0);
    // Switching back enables the fields again, but the text cleared before does not return: 0.5
    // stays lost.
    Click(page, 1462);
    EXPECT_TRUE(IsEnabled(page, 1008));
    EXPECT_EQ(TextOf(page, 1008), "0");
}

// Both fields take a divisor N: the inclination is stored as 1/N in radians, the eccentricity as
// L/N in metres, with L the element length of 5 m. A 0 stands for no imperfection of that kind and
// is not divided by.
TEST_F(LoadSheetsTest, ImperfectionsAreOneOverNAndLOverN) {
    AddElementAt(5, 90);
    AddLoadCase(L"LC01");
    auto sheet = OpenSheet(CLoadPropertySheet::Imperfections);
    ImperfectionPage* page = sheet->GetImperfectionPage();
    ASSERT_NE(page, nullptr);
    // The millimetre field follows the typed eccentricity: 5 m / 250 = 20 mm.
    const std::pair<const char*, const char*> typed[] = {
        {"250", "20"}, {"-250", "-20"}, {"", "-20"}, {"-", "-20"}};
    // The order of the table matters: an empty field and a lone minus sign are no numbers yet, so
    // the millimetre field keeps the -20 that the entry before them produced.
    for (const auto& [eccentricity, millimetres] : typed) {
        Type(page, 1139, eccentricity);
        EXPECT_EQ(TextOf(page, 1136), millimetres) << eccentricity;
    }
    struct Case {
        const char *inclination, *eccentricity;
        double radians, metres;
    };
    // 1/200 = 0.005 rad and 5 m / 400 = 0.0125 m.
    const Case cases[] = {{"200", "0", 0.005, 0.0}, {"0", "400", 0.0, 0.0125}};
    for (const Case& c : cases) {
        // Both fields are typed in each round, so the 200 of the first case does not remain in the
        // second.
        TypeText(page, 1137, c.inclination);
        TypeText(page, 1139, c.eccentricity);
        const LoadApplyResult result = sheet->OnApply();
        ASSERT_TRUE(result.Added());
        const auto* symbol = dynamic_cast<DrawImperfection*>(result.symbol);
        ASSERT_NE(symbol, nullptr);
        const Imperfection* imperfection = Model().GetBeam(0)->FindImperfection(symbol->GetName());
        ASSERT_NE(imperfection, nullptr);
        EXPECT_DOUBLE_EQ(imperfection->Inclination, c.radians);
        EXPECT_DOUBLE_EQ(imperfection->Eccentricity, c.metres);
        EXPECT_EQ(imperfection->LoadCaseName, L"LC01");
    }
    // The second load joins the first on the element; the names are numbered on from IM01 to IM02.
    EXPECT_EQ(Model().GetBeam(0)->Imperfections.GetCount(), 2);
    EXPECT_NE(Model().GetBeam(0)->FindImperfection(L"IM01"), nullptr);
    EXPECT_NE(Model().GetBeam(0)->FindImperfection(L"IM02"), nullptr);
}

TEST_F(LoadSheetsTest, ATemperatureLoadKeepsTopBottomMeanAndDifference) {
    AddElementAt(4, 0);
    AddLoadCase(L"LC01");
    auto sheet = OpenSheet(CLoadPropertySheet::TemperatureLoads);
    TLoadPage* page = sheet->GetTemperatureLoadPage();
    ASSERT_NE(page, nullptr);
    // On this page 1134 is the top and 1135 the bottom temperature, although 1135 is the
    // prescribed rotation on the node and concentrated-load pages. The mean follows as (30 + 10) /
    // 2 = 20.
    TypeText(page, 1134, "30");
    TypeText(page, 1135, "10");
    Click(page, 1157);
    ASSERT_EQ(Model().GetBeam(0)->TemperatureLoads.GetCount(), 1);
    const TemperatureLoad* load = Model().GetBeam(0)->TemperatureLoads.GetAt(0);
    EXPECT_EQ(load->T_top, 30.0);
    EXPECT_EQ(load->T_bottom, 10.0);
    EXPECT_EQ(load->Tm, 20.0);
    EXPECT_EQ(LoadSymbols(), 1);
}

// A page is checked as a whole before anything is written: one unreadable field must keep the good
// values next to it from creating a load. The loop runs through the four modes of the first sheet;
// the distributed sheet and the drawing page follow.
TEST_F(LoadSheetsTest, ARefusedValueStopsApplyAndChangesNothing) {
    AddElementAt(4, 0);
    AddLoadCase(L"LC01");
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        auto sheet = OpenSheet(mode);
        QWidget* page = sheet->Window()->GetPage(0);
        // Mode 3 is the imperfection sheet with its fields 1137 and 1139; the pages of the other
        // three modes have 1134 and 1135 in common.
        const int valueField = mode == 3 ? 1137 : 1134;
        const int badField = mode == 3 ? 1139 : 1135;
        // The good value makes the load a non-zero one, so that the refusal is due to "abc" and
        // not to an empty load.
        Type(page, valueField, "5");
        Type(page, badField, "abc");
        doc->SetModifiedFlag(false);
        EXPECT_FALSE(sheet->OnApply().Added());
        EXPECT_EQ(LoadSymbols(), 0);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_FALSE(Model().GetBeam(0)->HasLoads());
        EXPECT_EQ(Model().GetNode(0)->GetNodeLoadCount(), 0);
    }
    auto distributed = OpenDistributedSheet();
    DistributedLoadPage* page = distributed->GetDistributedLoadPage();
    // Both intensities are valid; the start of the stretch is the field that cannot be read.
    Type(page, 1132, "5");
    Type(page, 1133, "5");
    Type(page, 1009, "x1");
    EXPECT_FALSE(distributed->OnApply().Added());
    EXPECT_FALSE(Model().GetBeam(0)->HasLoads());
    // A refused force size on the drawing page stops it too.
    Type(page, 1009, "0");
    auto sheet = OpenSheet(CLoadPropertySheet::NodeLoads);
    TypeText(sheet->Window()->GetPage(0), 1007, "5");
    sheet->Window()->SetActivePage(sheet->Window()->GetPageCount() - 1);
    // 101 is refused as a force size, where 7 and 12 are taken in other tests. The drawing page
    // therefore has to be checked before the node load is added, or the load would exist without
    // its settings.
    Type(sheet->GetDrawingPage(), 1225, "101");
    EXPECT_FALSE(sheet->OnApply().Added());
    EXPECT_EQ(Model().GetNode(0)->GetNodeLoadCount(), 0);
}

// Calls the apply functions directly with names and indexes a page would not offer, since its
// lists hold what existed when it was opened. Then objects are removed while a sheet is open,
// which brings a sheet into the same state.
TEST_F(LoadSheetsTest, AMissingNodeElementOrLoadCaseAddsNothing) {
    AddElementAt(4, 0);
    AddLoadCase(L"LC01");
    const ForceDrawingPage drawing{true, 7, 0, false};
    NodeLoadPage node;
    // The model has nodes 0 and 1, so 2 is just past the end. The values given here are non-zero,
    // so that a load is not turned down for being empty.
    node.nodeIndex = 2;
    node.Z = 5;
    PointLoadValues point;
    point.elementName = L"FE09";
    point.Z = 5;
    TemperatureLoadPage temperature;
    temperature.elementName = L"FE09";
    temperature.top = 5;
    ImperfectionValues imperfection;
    imperfection.elementName = L"FE09";
    imperfection.inclination = 200;
    DistributedLoadValues distributed;
    distributed.elementName = L"FE09";
    distributed.left = distributed.right = 5;
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(ApplyNodeLoad(*doc, node, 0, drawing).Added());
    EXPECT_FALSE(ApplyPointLoad(*doc, point, 0, drawing).Added());
    EXPECT_FALSE(ApplyTemperatureLoad(*doc, temperature, 0, drawing).Added());
    EXPECT_FALSE(ApplyImperfection(*doc, imperfection, 0, drawing).Added());
    EXPECT_FALSE(ApplyDistributedLoad(*doc, distributed, 0).Added());
    // The element exists, the load case does not.
    point.elementName = L"FE01";
    // The one load case has index 0, so 3 lies past the end; the -1 below stands before the
    // beginning.
    EXPECT_FALSE(ApplyPointLoad(*doc, point, 3, drawing).Added());
    node.nodeIndex = 0;
    EXPECT_FALSE(ApplyNodeLoad(*doc, node, -1, drawing).Added());
    EXPECT_EQ(LoadSymbols(), 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(Model().GetBeam(0)->HasLoads());
    EXPECT_EQ(Model().GetNode(2 - 2)->GetNodeLoadCount(), 0);
    // These refusals are silent, unlike the missing load case further down, which is reported.
    EXPECT_TRUE(TakeMessages().empty());

    // An element removed while the sheet is open: its name is still chosen on the page.
    auto sheet = OpenSheet(CLoadPropertySheet::Imperfections);
    TypeText(sheet->GetImperfectionPage(), 1137, "200");
    // The page knows its element by name, so Apply has to look it up again and finds nothing; a
    // pointer kept from opening would dangle.
    Model().RemoveBeam(L"FE01");
    EXPECT_FALSE(sheet->OnApply().Added());
    EXPECT_EQ(LoadSymbols(), 0);

    // The load cases removed while the sheets are open: both give notice 82.
    AddElementAt(4, 0);
    // The removed element is replaced first, so that both sheets have one to choose and the load
    // case is what is missing.
    auto pointSheet = OpenSheet(CLoadPropertySheet::ConcentratedLoads);
    TypeText(pointSheet->GetPointLoadPage(), 1129, "5");
    auto line = OpenDistributedSheet();
    TypeText(line->GetDistributedLoadPage(), 1132, "5");
    Model().RemoveLoadCase(L"LC01");
    // The notice comes back in the result and is also shown to the user, hence the two T82
    // messages below.
    EXPECT_EQ(pointSheet->OnApply().notice, 82);
    EXPECT_EQ(line->OnApply().notice, 82);
    EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{L"T82", L"T82"}));
    EXPECT_EQ(LoadSymbols(), 0);
}

// The typed start and length are measured along the global axis and stored along the element, so
// they are divided by |cos| of its angle. An upright element has no extent along x, so both global
// choices are refused there with notice 83, while its own axes still work.
TEST_F(LoadSheetsTest, ADistributedLoadInGlobalAxesIsMeasuredAlongTheAxis) {
    struct Case {
        const char* what;
        double degrees;
        int projection; // 0 element axes, 1 "Element Global", 2 "&System Global"
        int notice;     // 0: added
        // The expected start and length along the element; the zeros of the refused cases are not
        // compared.
        double start, length;
    };
    const Case cases[] = {
        // 1 m and 2 m along x on an element at 60°: divided by cos 60° = 0.5.
        {"60 degrees, element global", 60, 1, 0, 2.0, 4.0},
        // Running against the x axis the typed stretch stays positive (|cos 120°| = 0.5).
        {"120 degrees, element global", 120, 1, 0, 2.0, 4.0},
        {"horizontal, system global", 0, 2, 0, 1.0, 2.0},
        {"vertical, system global", 90, 2, 83, 0, 0},
        {"vertical, element global", 90, 1, 83, 0, 0},
        {"vertical, element axes", 90, 0, 0, 1.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        TakeMessages();
        // At 60° the stored stretch runs from 2 m over 4 m and so ends exactly at the end node of
        // the 6 m element; a shorter element would not hold the typed values.
        AddElementAt(6, c.degrees);
        AddLoadCase(L"LC01");
        auto sheet = OpenDistributedSheet();
        DistributedLoadPage* page = sheet->GetDistributedLoadPage();
        ASSERT_NE(page, nullptr);
        TypeText(page, 1132, "5");
        TypeText(page, 1133, "5");
        TypeText(page, 1009, "1");
        TypeText(page, 1011, "2");
        // With neither box clicked the page stays in element axes, which is projection 0.
        if (c.projection == 1)
            Click(page, 1462);
        if (c.projection == 2)
            Click(page, 1463);
        const LoadApplyResult result = sheet->OnApply();
        if (c.notice) {
            EXPECT_FALSE(result.Added());
            EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{L"T83"});
            EXPECT_FALSE(Model().GetBeam(0)->HasLoads());
            continue;
        }
        ASSERT_TRUE(result.Added());
        const auto* symbol = dynamic_cast<DrawDistributed*>(result.symbol);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->GetLayerName(), L"LC01");
        const DistributedLoad* load = Model().GetBeam(0)->FindDistributedLoad(symbol->GetName());
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->Name, L"DL01");
        // The numbers of the table are the stored Direction values themselves.
        EXPECT_EQ(load->Direction, c.projection);
        EXPECT_NEAR(load->distleft, c.start, 1e-6);
        EXPECT_NEAR(load->distl, c.length, 1e-6);
        // The intensities go to lleft and lright here; xldleft and xldright take them when 1239 is
        // chosen instead, as the next test does.
        EXPECT_EQ(load->lleft, 5.0);
        EXPECT_EQ(load->lright, 5.0);
        EXPECT_EQ(load->xldleft, 0.0);
        EXPECT_EQ(load->xldright, 0.0);
    }
}

// The two global boxes exclude each other, and element global also rules out choice 1239. The
// clicks build on each other, so their order matters, down to the load applied at the end.
TEST_F(LoadSheetsTest, TheDistributedLoadPageKeepsItsChoicesConsistent) {
    AddElementAt(6, 0);
    AddLoadCase(L"LC01");
    auto sheet = OpenDistributedSheet();
    DistributedLoadPage* page = sheet->GetDistributedLoadPage();
    Click(page, 1239);
    EXPECT_TRUE(IsChecked(page, 1239));
    // Element global moves the choice from 1239 to 1238 and locks 1239; system global, clicked
    // next, unlocks it again.
    Click(page, 1462);
    EXPECT_TRUE(IsChecked(page, 1238));
    EXPECT_FALSE(IsEnabled(page, 1239));
    Click(page, 1463);
    EXPECT_FALSE(IsChecked(page, 1462));
    EXPECT_TRUE(IsChecked(page, 1463));
    EXPECT_TRUE(IsEnabled(page, 1239));
    // The whole element: the stretch fields are hidden and the load covers it from 0, unrounded.
    for (int id : {1009, 1011, 1403, 1404})
        EXPECT_TRUE(IsShown(page, id)) << id;
    Click(page, 1402);
    for (int id : {1009, 1011, 1403, 1404})
        EXPECT_FALSE(IsShown(page, id)) << id;
    // A second click clears system global, so no global box is left and the load is stored in
    // element axes. With 1239 chosen again, the 2 and 4 go to xldleft and xldright and lleft stays
    // 0.
    Click(page, 1463);
    Click(page, 1239);
    TypeText(page, 1132, "2");
    TypeText(page, 1133, "4");
    const LoadApplyResult result = sheet->OnApply();
    ASSERT_TRUE(result.Added());
    const DistributedLoad* load = Model().GetBeam(0)->FindDistributedLoad(L"DL01");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->Direction, DistributedLoad::ElementAxes);
    EXPECT_EQ(load->distleft, 0.0);
    // Exact equality is meant: a length rounded to hundredths would differ for elements of uneven
    // length and leave a gap or an overhang at the end node.
    EXPECT_EQ(load->distl, Model().GetBeam(0)->GetLength());
    EXPECT_EQ(load->xldleft, 2.0);
    EXPECT_EQ(load->xldright, 4.0);
    EXPECT_EQ(load->lleft, 0.0);
    // Reopened after closing, the page shows what was typed last.
    sheet->OnClose();
    sheet->Show();
    // The page is fetched from the sheet again, because the earlier pointer is not to be relied on
    // once the sheet has been closed.
    EXPECT_EQ(TextOf(sheet->GetDistributedLoadPage(), 1133), "4");
    EXPECT_TRUE(IsChecked(sheet->GetDistributedLoadPage(), 1402));
}

TEST_F(LoadSheetsTest, TheDrawingPageTakesTheForceSettingsInWholeMillimetres) {
    AddNode(0, 0);
    AddLoadCase(L"LC01");
    // The fields cut off fractions of a millimetre and do not round: 1.5 mm shows as 1 and 7.9 mm
    // as 7. The odd values make that visible.
    StructureDrawSettings::ForceDistance = 0.0015;
    StructureDrawSettings::ForceSize = 0.0079;
    StructureDrawSettings::AnnotateForces = false;
    auto sheet = OpenSheet(CLoadPropertySheet::NodeLoads);
    PropertySheet* window = sheet->Window();
    ASSERT_EQ(window->GetPageCount(), 3);
    EXPECT_EQ(TemplateNumber(window->GetPage(1)), 212);
    window->SetActivePage(2);
    DrawForceSettingPage* drawing = sheet->GetDrawingPage();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(TextOf(drawing, 1225), "7");
    EXPECT_EQ(TextOf(drawing, 1226), "1");
    // The distance is filled in even while its field is hidden, and it is written on Apply all the
    // same.
    EXPECT_FALSE(IsShown(drawing, 1226));
    EXPECT_TRUE(IsShown(drawing, 1166));
    // An all-zero load leaves the settings as they were.
    sheet->OnApply();
    // If the settings had been written, the size would now be the cut-off 0.007.
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.0079);
    EXPECT_EQ(LoadSymbols(), 0);
    TypeText(sheet->GetNodeLoadPage(), 1129, "3");
    // An added load does write the drawing page, even though nobody typed in it: 0.0079 becomes
    // 0.007 and 0.0015 becomes 0.001.
    ASSERT_TRUE(sheet->OnApply().Added());
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.007);
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceDistance, 0.001);

    // Its own Apply writes a changed page only.
    window->SetActivePage(2);
    Click(drawing, 1227);
    Type(drawing, 1225, "12");
    // Marked valid beforehand, so that the check below shows the drawing page's Apply invalidating
    // the results.
    Model().SetResultsValid(true);
    Click(drawing, 1166);
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.012);
    EXPECT_TRUE(StructureDrawSettings::AnnotateForces);
    EXPECT_FALSE(Model().ResultsValid);
    // Changed behind the page's back: the field still says 12, so a second Apply that wrote an
    // unchanged page would bring back 0.012.
    StructureDrawSettings::ForceSize = 0.02;
    Click(drawing, 1166);
    EXPECT_DOUBLE_EQ(StructureDrawSettings::ForceSize, 0.02);
}

TEST_F(LoadSheetsTest, TheEditSheetOfALoadShowsItsPageWithoutApplyAndItsListFixed) {
    struct Case {
        EditSheet::Page kind;
        int list;
    };
    AddElementAt(4, 0);
    EditSheet sheet;
    // The five load pages get their data from optional members of EditSheet; each has to be filled
    // before its page is made.
    sheet.nodeLoad.emplace().nodes = {L"N01", L"N02"};
    sheet.nodeLoad->nodeIndex = 1;
    sheet.pointLoad.emplace().elements = {L"FE01"};
    sheet.distributedLoad.emplace().elements = {L"FE01"};
    sheet.temperatureLoad.emplace().elements = {L"FE01"};
    sheet.imperfection.emplace().elements = {L"FE01"};
    const Case cases[] = {{EditSheet::Page::NodeLoad, 1202},
                          {EditSheet::Page::PointLoad, 1237},
                          {EditSheet::Page::DistributedLoad, 1237},
                          {EditSheet::Page::TemperatureLoad, 1237},
                          {EditSheet::Page::Imperfection, 1237}};
    for (const Case& c : cases) {
        // The factory returns a raw pointer that is owned here; the host sheet is given the page
        // without taking it over.
        std::unique_ptr<PropertyPage> page(MakeStructuralEditPage(c.kind, sheet, doc.get()));
        ASSERT_NE(page, nullptr);
        PropertySheet host("Edit");
        host.AddPage(page.get());
        host.CreateModeless();
        EXPECT_FALSE(IsShown(page.get(), 1157));
        EXPECT_FALSE(IsEnabled(page.get(), c.list));
        // The page is taken out while both exist: host is declared later and so is destroyed
        // first, and it should no longer hold a page that the unique_ptr will delete.
        host.RemovePage(0);
    }
    // OK writes the typed values back; the node stays.
    std::unique_ptr<PropertyPage> page(MakeStructuralEditPage(EditSheet::Page::NodeLoad, sheet, doc.get()));
    PropertySheet host("Edit");
    host.AddPage(page.get());
    host.CreateModeless();
    EXPECT_EQ(Control<QListWidget>(page.get(), 1202)->currentRow(), 1);
    TypeText(page.get(), 1129, "-8");
    // OK writes into the EditSheet that was passed to the factory, so sheet has to outlive the
    // page.
    EXPECT_TRUE(host.PressOK());
    EXPECT_EQ(sheet.nodeLoad->Z, -8.0f);
    EXPECT_EQ(sheet.nodeLoad->nodeIndex, 1);
    host.RemovePage(0);
}

// Against something real: a 6 m simply supported beam under 10 kN/m entered through the distributed-load
// sheet: each reaction is q L / 2 = 30 kN, the midspan moment q L² / 8 = 45 kNm.
TEST_F(LoadSheetsTest, ASimplySupportedBeamUnderAUniformLoadHasTheClosedFormReactionsAndMoment) {
    // Statically determinate: the results do not depend on the stiffness, which only has to be there.
    Model().FindMaterial(L"S235")->E = 2.1e8;
    Model().FindMaterial(L"S235")->G = 8.1e7;
    Section* section = Model().FindSection(L"SE", L"G1");
    section->A = 1e-2;
    section->Avz = section->Avy = 8e-3;
    section->Iy = section->Iz = section->It = 1e-4;
    AddElementAt(6, 0);
    // Rigid in both directions at the left, vertically alone at the right, free to rotate at both:
    // three reactions, which equilibrium by itself determines.
    AddSupport(L"N01", -1, -1, 0);
    AddSupport(L"N02", 0, -1, 0);
    AddLoadCase(L"LC01");
    auto sheet = OpenDistributedSheet();
    DistributedLoadPage* page = sheet->GetDistributedLoadPage();
    // The whole-element choice spares typing a stretch and loads the full 6 m, as the closed
    // formulas require.
    Click(page, 1402);
    TypeText(page, 1132, "10");
    TypeText(page, 1133, "10");
    Click(page, 1157);
    ASSERT_EQ(Model().GetBeam(0)->DistributedLoads.GetCount(), 1);
    ASSERT_TRUE(Model().Analyse(false));
    const double q = 10, L = 6;
    const Support* left = Model().FindNode(L"N01")->GetSupport();
    const Support* right = Model().FindNode(L"N02")->GetSupport();
    // The absolute value leaves the sign convention open; the next check compares the reactions
    // with their signs, so two equal but opposite ones would fail.
    EXPECT_NEAR(std::fabs(left->Reactions[0][1]), q * L / 2, 1e-6);
    EXPECT_NEAR(right->Reactions[0][1], left->Reactions[0][1], 1e-6);
    EXPECT_NEAR(left->Reactions[0][0], 0.0, 1e-6);
    int index = 0;
    double xMax = 0, xMin = 0;
    const double maxM = Model().GetBeam(0)->GetMaxMoment(0, index, xMax);
    const double minM = Model().GetBeam(0)->GetMinMoment(0, index, xMin);
    // Whether sagging counts as positive is left open as well: the extreme of larger magnitude is
    // taken, and its position from the same side. The other extreme belongs to the supports, where
    // the moment is 0, and would give neither 45 nor the position of 3 m.
    const bool sagging = std::fabs(maxM) > std::fabs(minM);
    EXPECT_NEAR(std::fabs(sagging ? maxM : minM), q * L * L / 8, 1e-6);
    EXPECT_NEAR(sagging ? xMax : xMin, L / 2, 1e-6);
}

} // namespace
