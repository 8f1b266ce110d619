// The program's layers and text styles of the structural model and its results, and the result display that
// switches them: creation without duplicates, deletion, the prefix rules, the layers and legend of every
// result, envelopes beside cases named like them, and the layers a read document gets.
#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"

#include "core/Globals.h"
#include "drafting/DrawGraph.h"
#include "graphics/ResultDisplayState.h"

#include <set>
#include <vector>

namespace {
// The 21 prefixes stand in the order in which the layers of a case are created. Two tests build an
// ordered list of expected names from them, so a reordering here fails those tests even when the
// same layers exist. With the plain layer that carries only the case name, one case has 22 layers,
// the number behind the 23 and 22u further down.
const std::vector<std::wstring> Prefixes = {
    L"Shear",        L"TauS",       L"TauSRatio",     L"Axial",           L"SigmaN",
    L"Moment",       L"RCSteelTop", L"RCSteelBottom", L"RCShearSteel",    L"SigmaMTop",
    L"SigmaMBottom", L"SigmaNMTop", L"SigmaNMBottom", L"SigmaNMTopRatio", L"SigmaNMBottomRatio",
    L"SigmaNMS",     L"Disp",       L"xDisp",         L"GlobDisp",        L"LocPhi",
    L"Reaction"};

// Table order and duplicates are kept, so a comparison with this list also checks where each layer
// stands. A start index limits it to the tail, as for the layers of a case added last; a start at
// or past the count gives an empty list.
std::vector<std::wstring> LayerNames(CDravDoc& doc, int from = 0) {
    std::vector<std::wstring> names;
    for (int i = from; i < doc.GetLayerCount(); ++i)
        names.push_back(doc.GetLayer(i)->name);
    return names;
}

// Visible layers outside the given names are left out, so a test can look at one family of layers
// while others are on. The result is a set of names: of two layers with one name, a single visible
// one is enough to list it.
std::set<std::wstring> VisibleOf(CDravDoc& doc, const std::set<std::wstring>& among) {
    std::set<std::wstring> visible;
    for (int i = 0; i < doc.GetLayerCount(); ++i)
        if (doc.GetLayer(i)->visible && among.count(doc.GetLayer(i)->name))
            visible.insert(doc.GetLayer(i)->name);
    return visible;
}

// Order and duplicates are lost here, which suits the callers that only filter names by prefix.
// Checks of order or of uniqueness have to use LayerNames instead.
std::set<std::wstring> AllLayers(CDravDoc& doc) {
    const std::vector<std::wstring> names = LayerNames(doc);
    return {names.begin(), names.end()};
}
} // namespace

// Shares the clean-up of the global display state and a model with one combination. In that model
// the indexes passed to ShowResult run over the load cases first, then the combination, then the
// envelopes.
class ResultLayersTest : public DocumentTest {
protected:
    // The display state is static and outlives the document, and ShowResult writes both values.
    // Without the reset a test would start with the displaced shape or the result index the test
    // before it left behind.
    void TearDown() override {
        ResultDisplayState::ShowDisplacedShape = false;
        ResultDisplayState::ShownResultIndex = 0;
        DocumentTest::TearDown();
    }

    // Two load cases LC01, LC02 and the combination LCB01 = 1.35 LC01 + 1.5 LC02, with the layers of a
    // calculation: L = 2, C = 1, so index 3 is "Min", 4 "Max", 5 "MinMax".
    std::unique_ptr<CDravDoc> TwoCasesAndACombination() {
        // A new document already holds the load case LC01, so adding one more is enough for two.
        // The combination refers to its cases by name, and those names must match the ones in the
        // model.
        auto doc = NewDocument();
        doc->model.AddLoadCase(std::make_unique<LoadCase>(&doc->model));
        auto combination = std::make_unique<LoadCombination>(&doc->model);
        combination->Name = L"LCB01";
        combination->Add(L"LC01", 1.35);
        combination->Add(L"LC02", 1.5);
        doc->model.AddLoadCombination(std::move(combination));
        // Comes after the cases and the combination are in the model, because each layer name is a
        // prefix joined to a case name. For this model it yields the 22 layers for each of LC01,
        // LC02, LCB01, Min and Max, but none for MinMax.
        doc->CreateResultLayers();
        return doc;
    }
};

// Pins the whole starting table by index: 0 is the user layer, 1 the plain layer LC01, 2 to 22 its
// prefixed layers, and 23 to 33 the eleven standard layers. Other code refers to attribute records
// by number, so the records at 2, 3 and 4 are fixed as well.
TEST_F(ResultLayersTest, NewDocumentHoldsTheStandardLayersAndStylesBehindTheUserEntries) {
    auto doc = NewDocument();
    // Records 2 to 4 of the program's layers after the set-up's two.
    ASSERT_EQ(doc->GetAttributeCount(), 5);
    // The arguments are colour, line type, line type scale and pen. Colours are Windows RGB values
    // with blue in the high byte, so 0xFF0000 in the third record is pure blue.
    EXPECT_EQ(*doc->GetAttribute(2), Attribute(0, 0, 1.0, 3));
    EXPECT_EQ(*doc->GetAttribute(3), Attribute(0, 0, 1.0, 2));
    EXPECT_EQ(*doc->GetAttribute(4), Attribute(0xFF0000, 0, 1.0, 2));

    // The user layer, the 22 layers of the first load case, then the standard layers.
    std::vector<std::wstring> expected = {L"New_Layer0", L"LC01"};
    for (const std::wstring& prefix : Prefixes)
        expected.push_back(prefix + L"LC01");
    // The rows stand in table order, since their names are appended to the expected list as they
    // come. Attribute 4 goes with the locked layers and 2 or 3 with those that can be picked.
    const struct {
        const wchar_t* name;
        int attribute;
        bool locked;
    } standard[] = {{L"Beams", 2, false},        {L"Supports", 3, false},    {L"Nodes", 3, false},
                    {L"AutoDim", 3, false},      {L"ReactionMaxX", 4, true}, {L"ReactionMaxZ", 4, true},
                    {L"ReactionMaxYY", 4, true}, {L"ReactionMinX", 4, true}, {L"ReactionMinZ", 4, true},
                    {L"ReactionMinYY", 4, true}, {L"Development", 4, true}};
    for (const auto& s : standard)
        expected.push_back(s.name);
    EXPECT_EQ(LayerNames(*doc), expected);
    EXPECT_EQ(doc->GetFirstApplicationLayerIndex(), 1);
    for (int i = 1; i < doc->GetLayerCount(); ++i) {
        const Layer* layer = doc->GetLayer(i);
        EXPECT_TRUE(layer->application && layer->visible) << layer->name;
        // Index 23 is the first standard layer: one user layer, one plain case layer and 21
        // prefixed ones come before it. The standard layers have differing attributes and locks
        // and are checked by name in the next loop.
        if (i < 23) {
            EXPECT_EQ(layer->attributeIndex, 4) << layer->name;
            EXPECT_EQ(layer->locked, i != 1) << layer->name; // the plain case layer can be picked
        }
    }
    for (const auto& s : standard) {
        EXPECT_EQ(doc->FindLayer(s.name)->attributeIndex, s.attribute) << s.name;
        EXPECT_EQ(doc->FindLayer(s.name)->locked, s.locked) << s.name;
    }

    // Text styles: colours as Windows RGB values, "Development" and "DevelopmentSmall" with their sizes.
    const struct {
        const wchar_t* name;
        // In the Windows byte order 0x800000 is a dark blue (128 in the blue byte) and 0xC0 a dark
        // red (192 in the red byte), so the style Negative stands out from the other result
        // styles.
        int colour;
        double height, width;
    } styles[] = {{L"Beams", -1, 0.0025, 0.000875},          {L"Supports", -1, 0.0025, 0.000875},
                  {L"Nodes", -1, 0.0025, 0.000875},          {L"Loads", 0x800000, 0.0025, 0.000875},
                  {L"Axial", 0x800000, 0.0025, 0.000875},    {L"Shear", 0x800000, 0.0025, 0.000875},
                  {L"Moment", 0x800000, 0.0025, 0.000875},   {L"Stress", 0x800000, 0.0025, 0.000875},
                  {L"RCSteel", 0x800000, 0.0025, 0.000875},  {L"RCShearSteel", 0x800000, 0.0025, 0.000875},
                  {L"Disp", 0x800000, 0.0025, 0.000875},     {L"xDisp", 0x800000, 0.0025, 0.000875},
                  {L"LocPhi", 0x800000, 0.0025, 0.000875},   {L"GlobDisp", 0x800000, 0.0025, 0.000875},
                  {L"Reaction", 0x800000, 0.0025, 0.000875}, {L"Negative", 0xC0, 0.0025, 0.000875},
                  {L"Development", 0, 0.0035, 0.0012},       {L"DevelopmentSmall", -1, 0.0025, 0.0008}};
    // One user style and the 18 of the table. The check is fatal because the loop below reads the
    // styles at 1 to 18 without looking at the count again.
    ASSERT_EQ(doc->GetTextStyleCount(), 19);
    EXPECT_EQ(doc->GetFirstApplicationTextStyleIndex(), 1);
    for (int i = 0; i < 18; ++i) {
        // The user style holds index 0, so row i of the table is style i + 1.
        const TextStyle* style = doc->GetTextStyle(i + 1);
        EXPECT_EQ(style->name, styles[i].name);
        EXPECT_EQ(style->colour, styles[i].colour) << styles[i].name;
        EXPECT_DOUBLE_EQ(style->height, styles[i].height) << styles[i].name;
        EXPECT_DOUBLE_EQ(style->width, styles[i].width) << styles[i].name;
        EXPECT_TRUE(style->application) << styles[i].name;
        EXPECT_FALSE(style->underline) << styles[i].name;
        EXPECT_EQ(style->logFont.faceName, L"Microsoft Sans Serif");
    }
    // Layers and text styles are separate tables: Development has an entry in both, while
    // DevelopmentSmall is a style alone.
    EXPECT_FALSE(doc->HasLayer(L"DevelopmentSmall"));
}

// Changes one property of several program entries and removes one layer, so that overwriting,
// duplicating and failing to restore would each show up in a different check.
TEST_F(ResultLayersTest, CreatingTheStandardLayersAgainKeepsWhatExists) {
    auto doc = NewDocument();
    const std::vector<std::wstring> layers = LayerNames(*doc);
    const int styles = doc->GetTextStyleCount();
    doc->FindLayer(L"Beams")->visible = false;
    doc->FindLayer(L"Nodes")->attributeIndex = 0;
    doc->FindTextStyle(L"Loads")->height = 0.005;
    doc->DeleteLayer(L"AutoDim");
    doc->CreateStandardLayers();
    // The second call finds nothing missing and must therefore add nothing; the first one alone
    // would not show that a restored layer is recognised again.
    doc->CreateStandardLayers();
    // Only the missing layer comes back (at the end); the others keep what the user made of them.
    std::vector<std::wstring> expected = layers;
    // AutoDim stood at index 26, between Nodes and ReactionMaxX. It is taken out there and
    // expected last, so a restored layer does not regain its old place and its index must not be
    // relied on.
    expected.erase(std::find(expected.begin(), expected.end(), L"AutoDim"));
    expected.push_back(L"AutoDim");
    EXPECT_EQ(LayerNames(*doc), expected);
    EXPECT_EQ(doc->GetTextStyleCount(), styles);
    EXPECT_FALSE(doc->FindLayer(L"Beams")->visible);
    EXPECT_EQ(doc->FindLayer(L"Nodes")->attributeIndex, 0);
    EXPECT_DOUBLE_EQ(doc->FindTextStyle(L"Loads")->height, 0.005);
    // The attribute table already holds five records, which is the count at which appending stops,
    // so repeated calls do not make it grow.
    EXPECT_EQ(doc->GetAttributeCount(), 5);
}

// The records are appended from the first one on, not chosen by the index they land at. A table of
// 3 gets two more, black3 at index 3 and black2 at index 4, and blue2 is left out; a table of 7
// gets none.
TEST_F(ResultLayersTest, AttributeRecordsAreAppendedOnlyWhileTheTableHoldsFewerThanFive) {
    // Starting counts and what the table holds afterwards at indexes 2 to 6 (records of the standard layers:
    // black pen 3, black pen 2, blue pen 2).
    const Attribute userRecord(0x00FF00, 1, 2.0, 5);
    const Attribute black3(0, 0, 1.0, 3), black2(0, 0, 1.0, 2), blue2(0xFF0000, 0, 1.0, 2);
    const struct {
        int start;
        std::vector<Attribute> tail; // from index 2 on
    } cases[] = {
        {2, {black3, black2, blue2}},
        {3, {userRecord, black3, black2}},
        {4, {userRecord, userRecord, black3}},
        {7, {userRecord, userRecord, userRecord, userRecord, userRecord}},
    };
    for (const auto& c : cases) {
        // A bare document with only the default set-up has two attribute records. The usual
        // NewDocument has five already, which would leave nothing to append.
        CDravDoc doc;
        doc.SetupDefaultDocument();
        // Distinct copies: FindOrAddAttribute would share one record.
        while (doc.GetAttributeCount() < c.start) {
            // The scale grows with the count, so the search finds no equal record and adds one:
            // 2.0 + 2 = 4.0 for the first, 5.0 for the next. With a constant scale the same record
            // would be returned each time and the loop would never end.
            Attribute* added = doc.FindOrAddAttribute(userRecord.Color, userRecord.LType,
                                                      userRecord.LTScale + doc.GetAttributeCount(), 5);
            // Set back only after the record is in the table, so that the copies equal userRecord
            // in the comparison below while remaining separate entries.
            added->LTScale = userRecord.LTScale;
        }
        doc.CreateStandardLayers();
        // The two records of the set-up come before the tail: 2 + 3 = 5 for a start of 2, and 2 +
        // 5 = 7 for a start of 7. It is fatal because the loop indexes the table up to this count.
        ASSERT_EQ(doc.GetAttributeCount(), 2 + static_cast<int>(c.tail.size())) << c.start;
        for (std::size_t i = 0; i < c.tail.size(); ++i)
            EXPECT_EQ(*doc.GetAttribute(2 + static_cast<int>(i)), c.tail[i]) << c.start << " " << i;
        // The layers point at the fixed indexes whatever the records there are.
        EXPECT_EQ(doc.FindLayer(L"Beams")->attributeIndex, 2);
        // With a start of 4, index 4 holds black3 rather than blue2, and Development points there
        // all the same.
        EXPECT_EQ(doc.FindLayer(L"Development")->attributeIndex, 4);
    }
}

// Follows one case name through creation, a repeated creation and deletion. The plain layer
// outlives the deletion, since it carries the loads of the case and not a result.
TEST_F(ResultLayersTest, CaseLayersAreCreatedOnceAndDeletedWithoutThePlainLayer) {
    auto doc = NewDocument();
    // Cleared first, so that the modified flag read after the call can only come from the creation
    // of the layers. The same is done before the deletion below.
    doc->SetModifiedFlag(false);
    doc->CreateResultLayersFor(L"Wind");
    EXPECT_TRUE(doc->IsModified());
    const int windFirst = doc->FindLayerIndex(L"Wind");
    std::vector<std::wstring> expected = {L"Wind"};
    for (const std::wstring& prefix : Prefixes)
        expected.push_back(prefix + L"Wind");
    // The listing starts at the plain layer Wind and runs to the end of the table, which also
    // proves that nothing else was added behind the new layers.
    EXPECT_EQ(LayerNames(*doc, windFirst), expected);
    // Both states are the opposite of what creation gives: result layers start visible and the
    // plain one unlocked. A second creation that rewrote existing layers would undo them.
    doc->HideLayer(L"MomentWind");
    doc->FindLayer(L"Wind")->locked = true;
    const int count = doc->GetLayerCount();
    doc->CreateResultLayersFor(L"Wind");
    EXPECT_EQ(doc->GetLayerCount(), count);
    EXPECT_FALSE(doc->FindLayer(L"MomentWind")->visible);
    EXPECT_TRUE(doc->FindLayer(L"Wind")->locked);

    // A diagram left on a deleted layer moves to the first layer.
    auto graph = std::make_unique<DrawGraph>(doc.get());
    graph->SetLayerName(L"MomentWind");
    // The document takes over the object in the next line, so this pointer is the way to look at
    // it later. It stays valid because deleting the layers moves the diagram and does not delete
    // it.
    DrawGraph* diagram = graph.get();
    doc->AddObject(std::move(graph));
    doc->SetModifiedFlag(false);
    doc->DeleteResultLayersFor(L"Wind");
    EXPECT_TRUE(doc->IsModified());
    // 21 and not 22: one layer for each prefix goes, the plain one remains.
    EXPECT_EQ(doc->GetLayerCount(), count - 21);
    EXPECT_TRUE(doc->HasLayer(L"Wind"));
    for (const std::wstring& prefix : Prefixes)
        EXPECT_FALSE(doc->HasLayer(prefix + L"Wind")) << prefix;
    EXPECT_EQ(diagram->GetLayerName(), L"New_Layer0");
    doc->DeleteResultLayersFor(L"Nothing"); // missing layers are skipped
    EXPECT_EQ(doc->GetLayerCount(), count - 21);
}

// Creates the layers of the cases, the combination and both envelopes, then removes them in one
// call. Unlike DeleteResultLayersFor, which moves a diagram to the first layer,
// RemoveResultGraphics deletes the result objects as well.
TEST_F(ResultLayersTest, ResultLayersOfEveryCaseAndEnvelopeComeAndGoTogether) {
    auto doc = TwoCasesAndACombination();
    for (const wchar_t* caseName : {L"LC01", L"LC02", L"LCB01", L"Min", L"Max"}) {
        EXPECT_TRUE(doc->HasLayer(caseName)) << caseName;
        for (const std::wstring& prefix : Prefixes)
            EXPECT_TRUE(doc->HasLayer(prefix + caseName)) << prefix << caseName;
    }
    // MinMax is a choice for display that shows the layers of Min and Max together, so it has none
    // of its own.
    EXPECT_FALSE(doc->HasLayer(L"MomentMinMax"));
    auto result = std::make_unique<DrawGraph>(doc.get());
    result->SetLayerName(L"MomentLCB01");
    doc->AddObject(std::move(result));
    doc->RemoveResultGraphics();
    EXPECT_EQ(doc->GetObjectCount(), 0);
    for (const wchar_t* caseName : {L"LC01", L"LC02", L"LCB01", L"Min", L"Max"}) {
        EXPECT_TRUE(doc->HasLayer(caseName)) << caseName;
        for (const std::wstring& prefix : Prefixes)
            EXPECT_FALSE(doc->HasLayer(prefix + caseName)) << prefix << caseName;
    }
    // The standard layers stay.
    EXPECT_TRUE(doc->HasLayer(L"ReactionMaxX"));
    EXPECT_TRUE(doc->HasLayer(L"Beams"));
}

// Rows near the edge of the rule matter most here. Dis is one letter short of Disp, Shed differs
// from Shear in its fourth letter, lc01 fails on case, and LC1 stays visible although it begins
// with LC, having only three characters. Beam and Nodes are marked as the program's but not
// hidden.
TEST_F(ResultLayersTest, HidingAndMarkingFollowTheNamePrefixes) {
    const struct {
        const wchar_t* name;
        bool hidden;
        bool marked;
    } cases[] = {
        {L"Display", true, true},   {L"Dis", false, false},      {L"lc01", false, false},
        {L"LC01", true, true},      {L"LCB01", true, true},      {L"LC1", false, false},
        {L"MomentMax", true, true}, {L"Reactions", true, true},  {L"Development", true, true},
        {L"Beams", false, true},    {L"Nodes", false, true},     {L"Supports", false, true},
        {L"AutoDim", false, false}, {L"Max", false, false},      {L"Walls", false, false},
        {L"SigmaAll", true, true},  {L"RCShear", true, true},    {L"xDisplay", true, true},
        {L"TauSX", true, true},     {L"GlobalGrid", true, true}, {L"LocPhiX", true, true},
        {L"Axial", true, true},     {L"Shed", false, false},     {L"Beam", false, true},
    };
    auto doc = NewDocument();
    for (const auto& c : cases) {
        doc->AddLayer(Layer(c.name, 0, true));
        TextStyle style;
        style.name = c.name;
        doc->AddTextStyle(style);
    }
    // Set to true so that the check after hiding sees a real change; false is the value the tests
    // start with.
    ResultDisplayState::ShowDisplacedShape = true;
    doc->HideResultLayers();
    EXPECT_FALSE(ResultDisplayState::ShowDisplacedShape);
    // Marking comes after hiding, so the added layers were hidden while none of them was flagged
    // yet: hiding goes by the name and not by the application flag.
    doc->MarkApplicationLayers();
    for (const auto& c : cases) {
        // The user's layer comes first by name; the program's own of the same name stands behind it.
        const int i = doc->FindLayerIndex(c.name);
        EXPECT_EQ(doc->GetLayer(i)->visible, !c.hidden) << c.name;
        EXPECT_EQ(doc->GetLayer(i)->application, c.marked) << c.name;
        EXPECT_EQ(doc->FindTextStyle(c.name)->application, c.marked) << c.name;
    }
    EXPECT_TRUE(doc->FindLayer(L"New_Layer0")->visible);
}

// Marking also reorders the tables: program entries go behind the user's, each group keeping its
// own order. The current layer and text style are stored as indexes, so they have to be adjusted
// with the move.
TEST_F(ResultLayersTest, MarkedEntriesMoveBehindTheUserEntriesSoTheFileKeepsThemAll) {
    // An old file's tables: program names among the user's, nothing flagged.
    auto doc = NewDocument();
    doc->AddLayer(Layer(L"Supp1", 0, true));
    doc->AddLayer(Layer(L"Walls", 0, true));
    doc->AddLayer(Layer(L"LC07", 0, true));
    doc->AddLayer(Layer(L"Roof", 0, true));
    // Roof is at index 4 here, behind New_Layer0, Supp1, Walls and LC07. After marking it is at 2
    // and LC07 at 4, so an index left unchanged would silently make LC07 the current layer.
    doc->currentLayer = doc->FindLayerIndex(L"Roof");
    TextStyle beams, labels;
    beams.name = L"Beams1";
    labels.name = L"Labels";
    doc->AddTextStyle(beams);
    doc->AddTextStyle(labels);
    doc->currentTextStyle = doc->FindTextStyleIndex(L"Labels");
    doc->MarkApplicationLayers();
    const std::vector<std::wstring> users = {L"New_Layer0", L"Walls", L"Roof"};
    const std::vector<std::wstring> names = LayerNames(*doc);
    EXPECT_EQ(std::vector<std::wstring>(names.begin(), names.begin() + 3), users);
    EXPECT_EQ(doc->GetFirstApplicationLayerIndex(), 3);
    EXPECT_EQ(doc->GetLayer(3)->name, L"Supp1");
    EXPECT_EQ(doc->GetLayer(4)->name, L"LC07");
    EXPECT_EQ(doc->GetCurrentLayerName(), L"Roof");
    EXPECT_EQ(doc->GetFirstApplicationTextStyleIndex(), 2);
    EXPECT_EQ(doc->GetTextStyle(doc->currentTextStyle)->name, L"Labels");

    // Written and read back: all three user layers.
    const auto path = TempPath("marked.vmd");
    ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
    const std::vector<std::wstring> read = LayerNames(*back);
    EXPECT_EQ(std::vector<std::wstring>(read.begin(), read.begin() + 3), users);
    EXPECT_EQ(back->GetFirstApplicationLayerIndex(), 3);
}

// Layer names need not be unique, and a call by name acts on the first match alone. A name that
// matches nothing is passed over without effect.
TEST_F(ResultLayersTest, ShowAndHideTakeTheFirstLayerOfTheName) {
    auto doc = NewDocument();
    // A layer without the application flag is placed ahead of the program's layers, so the two
    // land at indexes 1 and 2, directly behind New_Layer0.
    doc->AddLayer(Layer(L"Twice", 0, false));
    doc->AddLayer(Layer(L"Twice", 0, false));
    doc->ShowLayer(L"Twice");
    EXPECT_TRUE(doc->GetLayer(1)->visible);
    EXPECT_FALSE(doc->GetLayer(2)->visible);
    doc->ShowLayer(L"twice"); // names are compared exactly
    doc->HideLayer(L"None");
    doc->ShowStructureLayers(false);
    for (const wchar_t* name : {L"Beams", L"Nodes", L"Supports", L"AutoDim"})
        EXPECT_FALSE(doc->FindLayer(name)->visible) << name;
    // Development is a standard layer but not part of the structure, so switching the structure
    // off leaves it on.
    EXPECT_TRUE(doc->FindLayer(L"Development")->visible);
    doc->ShowStructureLayers(true);
    for (const wchar_t* name : {L"Beams", L"Nodes", L"Supports", L"AutoDim"})
        EXPECT_TRUE(doc->FindLayer(name)->visible) << name;
}

// Each row asks for an index and a kind and states the layers, legend and index that result. An
// index the kind does not offer falls back to 0: -1, 6 for kind 6, 11 for kind 1, and the
// envelopes for kinds 0 and 2. A combination shown with kind 0 or 1 also brings up the plain
// layers of its load cases.
TEST_F(ResultLayersTest, EachResultShowsItsLayersAndLegend) {
    auto doc = TwoCasesAndACombination();
    // The layers the hiding rule covers, whose visibility the result then decides.
    std::set<std::wstring> governed;
    // Four characters of each prefix are compared, so xDisp covers names beginning with xDis. The
    // plain layers Min and Max are too short to qualify and stay out of the comparison, as do the
    // structure layers; AutoDim has a column of its own.
    for (const std::wstring& name : AllLayers(*doc))
        if (name.size() >= 4 && (name.compare(0, 2, L"LC") == 0 || name.compare(0, 4, L"Deve") == 0 ||
                                 std::any_of(Prefixes.begin(), Prefixes.end(), [&](const std::wstring& p) {
                                     return name.compare(0, 4, p.substr(0, 4)) == 0;
                                 })))
            governed.insert(name);
    const struct {
        // The index is the one asked for, while shownIndex is the one really shown after a
        // fallback; the legend follows the latter.
        int index, kind;
        int shownIndex;
        std::set<std::wstring> visible;
        bool autoDim;
        const wchar_t* legend;
    } cases[] = {
        {3, 5, 3, {L"MomentMin"}, false, L"Myy [kNm] - Min"},
        {5, 5, 5, {L"MomentMin", L"MomentMax"}, false, L"Myy [kNm] - MinMax"},
        {5, 0, 0, {L"LC01"}, true, L"Loads [kN] - LC01"}, // kinds 0 and 2 have no envelopes
        {8, 1, 8, {L"ReactionMaxX"}, false, L"T134 [kN] - MaxX"},
        {3, 1, 3, {L"ReactionMin"}, false, L"T134 [kN] - Min"},
        {10, 1, 10, {L"ReactionMaxYY"}, false, L"T134 [kN] - MaxYY"},
        {11, 1, 0, {L"LC01", L"ReactionLC01"}, false, L"T134 [kN] - LC01"},
        {5,
         19,
         5,
         {L"RCSteelTopMin", L"RCSteelBottomMin", L"RCSteelTopMax", L"RCSteelBottomMax"},
         false,
         L"Required reinforcement As (EC2) (T136+T137) [cm2] - MinMax"},
        {0,
         19,
         0,
         {L"RCSteelTopLC01", L"RCSteelBottomLC01"},
         false,
         L"Required reinforcement As (EC2) (T136+T137) [cm2] - LC01"},
        {2, 0, 2, {L"LCB01", L"LC01", L"LC02"}, true, L"Loads [kN] - LCB01"},
        {2, 1, 2, {L"LCB01", L"LC01", L"LC02", L"ReactionLCB01"}, false, L"T134 [kN] - LCB01"},
        {1, 2, 1, {L"GlobDispLC02"}, false, L"T135 - LC02"},
        {3, 2, 0, {L"GlobDispLC01"}, false, L"T135 - LC01"},
        {-1, 6, 0, {L"DispLC01"}, false, L"dz [mm] - LC01"},
        {6, 6, 0, {L"DispLC01"}, false, L"dz [mm] - LC01"},
        {4, 20, 4, {L"RCShearSteelMax"}, false, L"Required reinforcement asw (EC2) [cm2/m] - Max"},
        {2, 16, 2, {L"TauSRatioLCB01"}, false, L"\u03C4 Vz / Rd [%] - LCB01"},
        {0, 33, 0, {L"LC01"}, true, L"Loads [kN] - LC01"}, // an unknown kind shows the model
    };
    for (const auto& c : cases) {
        // Starts from the opposite of the expected value, so ShowResult has to write the flag both
        // ways: on for kind 2, off for the others.
        ResultDisplayState::ShowDisplacedShape = c.kind != 2;
        doc->HideResultLayers();
        doc->ShowResult(c.index, c.kind);
        EXPECT_EQ(VisibleOf(*doc, governed), c.visible) << c.index << " " << c.kind;
        EXPECT_EQ(doc->FindLayer(L"AutoDim")->visible, c.autoDim) << c.index << " " << c.kind;
        EXPECT_EQ(doc->pageSettings.GetContentTitle(), c.legend) << c.index << " " << c.kind;
        EXPECT_EQ(ResultDisplayState::ShownResultIndex, c.shownIndex) << c.index << " " << c.kind;
        EXPECT_EQ(ResultDisplayState::ShowDisplacedShape, c.kind == 2) << c.index << " " << c.kind;
        EXPECT_TRUE(doc->FindLayer(L"Beams")->visible);
    }
    // The caller hides the last result: showing only adds.
    doc->HideResultLayers();
    doc->ShowResult(0, 5);
    doc->ShowResult(1, 5);
    EXPECT_EQ(VisibleOf(*doc, governed), (std::set<std::wstring>{L"MomentLC01", L"MomentLC02"}));
}

// Three settings act on the legends. kN switches the force and moment units but leaves the
// stresses in N/mm2 and displacements in mm, EE changes the wording of the ratios 14 to 16, and
// Eurocode chooses between EC2 and DIN for the reinforcement.
TEST_F(ResultLayersTest, LegendsFollowTheUnitDesignAndVerificationSettings) {
    auto doc = TwoCasesAndACombination();
    const struct {
        int kind;
        bool kN, EE, eurocode;
        const wchar_t* legend;
    } cases[] = {
        {0, false, true, true, L"Loads [N] - "},
        {1, false, true, true, L"T134 [N] - "},
        {3, false, true, true, L"Nx [N] - "},
        {4, false, true, true, L"Vz [N] - "},
        {5, false, true, true, L"Myy [Nm] - "},
        {3, true, true, true, L"Nx [kN] - "},
        {4, true, true, true, L"Vz [kN] - "},
        {7, false, true, true, L"dx [mm] - "},
        {8, false, true, true, L"\u03C3 Nx [N/mm2] - "},
        {9, true, true, true, L"\u03C3 Myy (T136) [N/mm2] - "},
        {10, true, true, true, L"\u03C3 Myy (T137) [N/mm2] - "},
        {11, true, true, true, L"\u03C3 Nx + \u03C3 Myy (T136) [N/mm2] - "},
        {12, false, true, true, L"\u03C3 Nx + \u03C3 Myy (T137) [N/mm2] - "},
        {13, true, true, true, L"\u03C4 Vz [N/mm2] - "},
        {14, true, true, true, L"(\u03C3 Nx + \u03C3 Myy (T136)) / Rd [%] - "},
        {14, true, false, true, L"Nx.Sd / Npl.Rd [%] - "},
        {15, true, true, true, L"(\u03C3 Nx + \u03C3 Myy (T137)) / Rd [%] - "},
        {15, true, false, true, L"Myy.Sd / Mpl.Rd [%] - "},
        {16, true, false, true, L"Vz.Sd / Vpl.Rd [%] - "},
        {17, true, true, true, L"Required reinforcement As (EC2) (T137) [cm2] - "},
        {18, true, true, false, L"Required reinforcement As (DIN) (T136) [cm2] - "},
        {20, true, true, false, L"Required reinforcement asw (DIN) [cm2/m] - "},
    };
    for (const auto& c : cases) {
        // The settings are global and go into the title when the result is shown, so they must be
        // in place before the call. Layers of earlier rows stay on, which does not matter as only
        // the title is compared.
        Globals.kN = c.kN;
        Globals.EE = c.EE;
        Globals.Eurocode = c.eurocode;
        doc->ShowResult(1, c.kind);
        EXPECT_EQ(doc->pageSettings.GetContentTitle(), std::wstring(c.legend) + L"LC02") << c.kind;
    }
}

// An envelope whose name is taken by a case or combination gets an underscore on its layers, which
// keeps its diagrams apart from those of the case.
TEST_F(ResultLayersTest, CasesNamedLikeTheEnvelopesKeepTheirOwnLayers) {
    // Load cases "Max" and "LC02", the combination "Min" = Max + LC02: L = 2, C = 1; index 3 is the minimum
    // envelope, 4 the maximum, 5 both.
    auto doc = NewDocument();
    doc->model.GetLoadCase(0)->Name = L"Max";
    doc->model.AddLoadCase(std::make_unique<LoadCase>(&doc->model))->Name = L"LC02";
    auto combination = std::make_unique<LoadCombination>(&doc->model);
    combination->Name = L"Min";
    combination->Add(L"Max", 1.0);
    combination->Add(L"LC02", 1.0);
    doc->model.AddLoadCombination(std::move(combination));
    EXPECT_EQ(doc->GetEnvelopeLayerCase(false), L"Min_");
    EXPECT_EQ(doc->GetEnvelopeLayerCase(true), L"Max_");
    // Result rows: load cases, the two envelopes, the combinations.
    const wchar_t* rows[] = {L"Max", L"LC02", L"Min_", L"Max_", L"Min"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(doc->GetResultRowLayerCase(row), rows[row]) << row;
    EXPECT_EQ(doc->GetResultRowLayerCase(5), L"");
    // Rows and indexes order the same results differently. The combination Min is row 4 but index
    // 2, and the minimum envelope is row 2 but index 3, so one number must not be passed where the
    // other is expected.
    const wchar_t* indexes[] = {L"Max", L"LC02", L"Min", L"Min_", L"Max_", L"MinMax"};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(doc->GetResultLayerCase(index), indexes[index]) << index;
    // The cases must have their final names by now, because the check for a clash and the layer
    // names both depend on them.
    doc->CreateResultLayers();
    for (const wchar_t* caseName : {L"Max", L"LC02", L"Min", L"Min_", L"Max_"})
        EXPECT_TRUE(doc->HasLayer(std::wstring(L"Moment") + caseName)) << caseName;

    std::set<std::wstring> moments;
    for (const std::wstring& name : AllLayers(*doc))
        if (name.compare(0, 6, L"Moment") == 0)
            moments.insert(name);
    const struct {
        // Indexes 2 and 3 show different layers under the same legend: the underscore belongs to
        // the layer name and does not reach the title.
        int index;
        std::set<std::wstring> visible;
        const wchar_t* legend;
    } cases[] = {
        {0, {L"MomentMax"}, L"Myy [kNm] - Max"},
        {2, {L"MomentMin"}, L"Myy [kNm] - Min"},
        {3, {L"MomentMin_"}, L"Myy [kNm] - Min"},
        {4, {L"MomentMax_"}, L"Myy [kNm] - Max"},
        {5, {L"MomentMin_", L"MomentMax_"}, L"Myy [kNm] - MinMax"},
    };
    for (const auto& c : cases) {
        doc->HideResultLayers();
        doc->ShowResult(c.index, 5);
        EXPECT_EQ(VisibleOf(*doc, moments), c.visible) << c.index;
        EXPECT_EQ(doc->pageSettings.GetContentTitle(), c.legend) << c.index;
    }
    // The loads of the combination "Min": its own plain layer and those of its load cases.
    for (const wchar_t* name : {L"Max", L"LC02", L"Min"})
        doc->HideLayer(name);
    // Index 2 is the combination, so the plain layers of Max and LC02, which it adds up, appear
    // along with its own.
    doc->ShowResult(2, 0);
    for (const wchar_t* name : {L"Max", L"LC02", L"Min"})
        EXPECT_TRUE(doc->FindLayer(name)->visible) << name;
    // The reactions of the maximum envelope show no user case's loads.
    for (const wchar_t* name : {L"Max", L"LC02", L"Min"})
        doc->HideLayer(name);
    // Index 4 is the envelope. Looking for loads by its displayed name would wrongly turn on the
    // load case called Max, while for a real combination the plain layers do appear.
    doc->ShowResult(4, 1);
    EXPECT_FALSE(doc->FindLayer(L"Max")->visible);
    EXPECT_TRUE(doc->FindLayer(L"ReactionMax_")->visible);
    EXPECT_FALSE(doc->FindLayer(L"ReactionMax")->visible);

    doc->DeleteResultLayers();
    for (const wchar_t* caseName : {L"Max", L"LC02", L"Min", L"Min_", L"Max_"})
        EXPECT_FALSE(doc->HasLayer(std::wstring(L"Moment") + caseName)) << caseName;
}

// The current load case is LC02 and the development settings name LCB01, so the title shows which
// of the two is used.
TEST_F(ResultLayersTest, DevelopmentLayersReplaceTheModel) {
    auto doc = TwoCasesAndACombination();
    doc->model.SetCurrentLoadCase(1);
    doc->developmentSettings.loadCase = L"LCB01";
    doc->ShowResult(1, 5);
    // Has to follow ShowResult, which would set the flag to false for kind 5 and leave the later
    // check without meaning.
    ResultDisplayState::ShowDisplacedShape = true;
    doc->ShowDevelopmentLayers();
    for (const wchar_t* name : {L"Beams", L"Nodes", L"Supports", L"AutoDim", L"LC02", L"MomentLC02"})
        EXPECT_FALSE(doc->FindLayer(name)->visible) << name;
    EXPECT_TRUE(doc->FindLayer(L"Development")->visible);
    EXPECT_FALSE(ResultDisplayState::ShowDisplacedShape);
    EXPECT_EQ(doc->pageSettings.GetContentTitle(), L"T201 - LCB01");
}

// Runs the same reset twice, first without a view and then with one. Everything the second run is
// expected to change is checked as unchanged after the first.
TEST_F(ResultLayersTest, ResettingTheResultViewNeedsAViewAndShowsTheSelectedCase) {
    auto doc = TwoCasesAndACombination();
    int resets = 0, redraws = 0;
    doc->onResultViewReset = [&] { ++resets; };
    // Counts only calls with a null hint, the form used here for redrawing everything; an update
    // for a single object would leave the counter at 0.
    doc->onUpdateAllViews = [&](DrawObj* hint) { redraws += hint == nullptr; };
    doc->model.SetResultKind(5);
    doc->model.SetSelectedResult(1);
    // ShowResult does not turn these layers on again, so their visibility at the end is the work
    // of the reset alone.
    doc->ShowStructureLayers(false);
    doc->ShowResult(1, 5);
    doc->SetModifiedFlag(false);
    doc->ResetResultView();
    // Without a view nothing changes.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(doc->model.GetResultKind(), 5);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->FindLayer(L"Beams")->visible);

    TestView view(nullptr);
    doc->SetFirstView(&view);
    doc->ResetResultView();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(doc->model.GetResultKind(), 0);
    // The reset returns the kind to 0 but keeps the selection, which is why LC02 is the case whose
    // loads appear.
    EXPECT_EQ(doc->model.GetSelectedResult(), 1);
    EXPECT_TRUE(doc->IsModified());
    for (const wchar_t* name : {L"Beams", L"Nodes", L"Supports", L"AutoDim", L"LC02"})
        EXPECT_TRUE(doc->FindLayer(name)->visible) << name;
    for (const wchar_t* name : {L"MomentLC02", L"LC01", L"LCB01"})
        EXPECT_FALSE(doc->FindLayer(name)->visible) << name;
    // The legend names the first load case, the layers are the selected one's.
    EXPECT_EQ(doc->pageSettings.GetContentTitle(), L"Loads [kN] - LC01");
    // The view is a local declared after the document and is destroyed before it. Unregistering it
    // keeps the document from holding a pointer to a view that no longer exists.
    doc->SetFirstView(nullptr);
}

// The file is written while the moments of the maximum envelope are shown. The document read back
// starts with the loads of the first case instead, so the display state is not carried over.
TEST_F(ResultLayersTest, ReadDocumentsGetTheProgramLayersOnceAndShowTheFirstCase) {
    auto doc = TwoCasesAndACombination();
    doc->ShowResult(4, 5);
    const auto path = TempPath("layers.vmd");
    ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
    auto back = NewDocument();
    // The second pass opens the file in a document that already has all these layers, which is
    // where duplicates would appear.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
        const std::vector<std::wstring> names = LayerNames(*back);
        // A set drops repeated names, so equal sizes mean that each name occurs once.
        EXPECT_EQ(std::set<std::wstring>(names.begin(), names.end()).size(), names.size()) << "no duplicates";
        // The user layer; the standard layers; the layers of both load cases, not those of the combination
        // or the envelopes (a calculation makes them).
        EXPECT_EQ(back->GetFirstApplicationLayerIndex(), 1);
        // One user layer, eleven standard layers and 22 for each of the two load cases: 56 in all.
        EXPECT_EQ(names.size(), 1u + 11u + 2u * 22u);
        EXPECT_TRUE(back->HasLayer(L"MomentLC02"));
        EXPECT_FALSE(back->HasLayer(L"MomentMax"));
        EXPECT_TRUE(back->FindLayer(L"LC01")->visible);
        for (const wchar_t* name : {L"LC02", L"MomentLC01", L"ReactionMaxX", L"Development"})
            EXPECT_FALSE(back->FindLayer(name)->visible) << name;
        for (const wchar_t* name : {L"Beams", L"Nodes", L"Supports", L"AutoDim"})
            EXPECT_TRUE(back->FindLayer(name)->visible) << name;
        EXPECT_EQ(back->pageSettings.GetContentTitle(), L"Loads [kN] - LC01");
    }
}
