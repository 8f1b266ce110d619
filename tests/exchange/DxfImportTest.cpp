// The DXF import on hand-written files: reading as pairs, file names, damaged files, the tables and every
// entity kind, each expected value worked out from the file by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <typeinfo>

#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "exchange/DxfImport.h"
#include "platform/sys/Utf8.h"
#include "tests/exchange/ExchangeTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Builds DXF texts from lists of (group code, value) pairs, imports them into a document and
// compares the objects, layers, styles and messages with values worked out by hand. Small builders
// make entities and tables, a document builder from the support code wraps them into a whole file,
// and the fixture writes that file and runs the import on it. The document, its view and the
// recorded messages come from the base fixture, so a test that loops over cases clears the
// messages or takes a new document itself. Objects are looked up by index, which follows the order
// of the entities in the file.
constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// Concatenates the parts in the order given, which becomes the order of the pairs in the file. An
// empty part adds nothing.
DxfPairList Join(std::initializer_list<DxfPairList> parts) {
    DxfPairList all;
    for (const DxfPairList& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An entity: its type, the entity header with layer and colour (none: group left out), the subclass marker
// and the body.
DxfPairList Entity(const std::string& type, const std::string& layer, const std::string& colour,
                   const std::string& marker, const DxfPairList& body) {
    // Pairs before the marker belong to the common header, those after it to the entity's own
    // class. A body may carry further markers of group 100: an ARC passes AcDbArc inside its body,
    // in front of its angles.
    DxfPairList pairs{{0, type}, {100, "AcDbEntity"}};
    if (!layer.empty())
        pairs.push_back({8, layer});
    if (!colour.empty())
        pairs.push_back({62, colour});
    pairs.push_back({100, marker});
    pairs.insert(pairs.end(), body.begin(), body.end());
    return pairs;
}

// std::to_string writes fixed notation with six decimals, so anything finer than 1e-6 is lost,
// while a huge value is written with its full row of digits: 1e100 comes out as 101 digits before
// the point and reads back as the same double.
DxfPairList Line(double x1, double y1, double x2, double y2, const std::string& layer = "Wall") {
    return Entity("LINE", layer, "", "AcDbLine",
                  {{10, std::to_string(x1)},
                   {20, std::to_string(y1)},
                   {11, std::to_string(x2)},
                   {21, std::to_string(y2)}});
}

// Flags and colour are passed as strings so that a test can write what the file would hold, such
// as the colour \"-7\" of a layer that is switched off. Group 62 here is the colour of the layer,
// not of an entity.
DxfPairList LayerRecord(const std::string& name, const std::string& flags, const std::string& colour,
                        const std::string& lineType = "CONTINUOUS") {
    return {{0, "LAYER"},
            {100, "AcDbSymbolTableRecord"},
            {100, "AcDbLayerTableRecord"},
            {2, name},
            {70, flags},
            {62, colour},
            {6, lineType}};
}

// The count in group 70 stays 1 however many records follow. Tests with several records still
// expect their layers, so the import must read on to ENDTAB and not stop at this count.
DxfPairList LayerTable(const DxfPairList& records) {
    return Join(
        {{{0, "TABLE"}, {2, "LAYER"}, {100, "AcDbSymbolTable"}, {70, "1"}}, records, {{0, "ENDTAB"}}});
}

// Adds to the base fixture the way from a list of pairs to an imported document, and typed access
// to the result. The import needs the document's first view, so a test that replaces the document
// has to set the view again.
class DxfImportTest : public ExchangeTest {
protected:
    // The order is the scale that lengths are divided by, the print scale, and whether an entity's
    // colour gives its thickness. With 1, 1 and false, the numbers in the file are the numbers
    // expected in the document.
    static DxfImportOptions Unit() { return {1, 1, false}; }

    // Writes bytes to name (created folders included) and imports the file with the options.
    bool Import(const std::string& bytes, DxfImportOptions options = Unit(),
                const std::string& name = "plan.dxf") {
        // A name may contain folders, as in x.uni/plan.Dxf, and these must exist before the file
        // can be written.
        fs::create_directories(File(name).parent_path());
        WriteBytes(File(name), bytes);
        // The import asks for its options through a callback. Returning a filled optional stands
        // for a confirmed dialog, an empty one for a cancelled dialog.
        return ImportDxf(*doc, PathOf(File(name)), [options] { return std::optional(options); });
    }
    // The file has no table records, so the layers and styles seen afterwards come from the
    // entities or were in the document before.
    bool ImportEntities(const DxfPairList& entities, DxfImportOptions options = Unit()) {
        return Import(DxfDocument({}, entities), options);
    }

    // Compares the exact dynamic type, so an object of a derived class fails too, which a
    // dynamic_cast would let through. It uses EXPECT because the fatal ASSERT macros cannot stand
    // in a function that returns a value; a missing or wrong object gives null after the failure
    // is noted.
    template <class T> T* Object(int i) {
        DrawObj* object = doc->GetObject(i);
        EXPECT_TRUE(object && typeid(*object) == typeid(T)) << "object " << i;
        return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
    }
    // An object holds an index into the document's attributes, not the attribute itself. The copy
    // returned here stays as it was if the document changes later.
    Attribute AttributeOf(int i) { return *doc->GetAttribute(doc->GetObject(i)->attributeIndex); }
};

// The tolerance is absolute. Near 1e100 neighbouring doubles lie far more than 1e-12 apart, so
// there the check demands the exact value.
void ExpectPoint(const Pt& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

TEST_F(DxfImportTest, HandlesAreNeverTakenForCoordinatesOrColours) {
    // Handles and owner handles 10, 20, 21, 62 and 2 stand where a reader of unpaired words would take them
    // for coordinates, colours and names.
    const DxfPairList tables = LayerTable(Join({
        {{0, "LAYER"},
         {5, "62"},
         {330, "2"},
         {100, "AcDbSymbolTableRecord"},
         {100, "AcDbLayerTableRecord"},
         {2, "Wall"},
         {70, "0"},
         {62, "3"},
         {6, "CONTINUOUS"}},
        {{0, "LAYER"},
         {5, "2"},
         {330, "62"},
         {100, "AcDbSymbolTableRecord"},
         {100, "AcDbLayerTableRecord"},
         {2, "Roof"},
         {70, "0"},
         {62, "5"},
         {6, "DASHED"}},
    }));
    // The first line has a colour and z values, the second has neither but carries the handle 62
    // and the owner 21. Expecting (5, 6) to (7, 8) and colour -1 for the second shows both that
    // handles are skipped and that nothing of the first entity is carried over.
    const DxfPairList entities{
        {0, "LINE"},         {5, "10"},           {330, "20"},       {100, "AcDbEntity"},
        {8, "Wall"},         {62, "1"},           {100, "AcDbLine"}, {10, "1"},
        {20, "2"},           {30, "0"},           {11, "3"},         {21, "4"},
        {31, "0"},           {0, "LINE"},         {5, "62"},         {330, "21"},
        {100, "AcDbEntity"}, {8, "Roof"},         {100, "AcDbLine"}, {10, "5"},
        {20, "6"},           {11, "7"},           {21, "8"},         {0, "CIRCLE"},
        {5, "11"},           {100, "AcDbEntity"}, {8, "Roof"},       {100, "AcDbCircle"},
        {10, "9"},           {20, "10"},          {40, "2"}};
    ASSERT_TRUE(Import(DxfDocument(tables, entities)));
    EXPECT_TRUE(prompt.Records().empty());
    ASSERT_EQ(doc->GetObjectCount(), 3);
    const DrawLine* first = Object<DrawLine>(0);
    ExpectPoint(first->startPoint, 1, 2);
    ExpectPoint(first->endPoint, 3, 4);
    EXPECT_EQ(AttributeOf(0).Color, kRed);
    const DrawLine* second = Object<DrawLine>(1);
    ExpectPoint(second->startPoint, 5, 6);
    ExpectPoint(second->endPoint, 7, 8);
    EXPECT_EQ(AttributeOf(1).Color, -1); // no group 62: the layer's colour
    EXPECT_EQ(second->GetLayerName(), L"Roof");
    const DrawCircle* circle = Object<DrawCircle>(2);
    ExpectPoint(circle->center, 9, 10);
    EXPECT_EQ(circle->radius, 2.0);
    // The layer is green by its own record although the line on it is red: group 62 of the entity
    // must not reach the layer.
    EXPECT_EQ(doc->GetAttribute(doc->FindLayer(L"Wall")->attributeIndex)->Color, kGreen);
    const Attribute roof = *doc->GetAttribute(doc->FindLayer(L"Roof")->attributeIndex);
    EXPECT_EQ(roof.Color, kBlue);
    EXPECT_EQ(roof.LType, 1);
}

// Folder names ending in .dxf or .uni are mixed in to show that the last part of the path alone
// counts.
TEST_F(DxfImportTest, OnlyTheFileNameDecidesInAnyCaseAndNothingIsWrittenBesideIt) {
    const std::string file = DxfDocument({}, Line(0, 0, 1, 0));
    for (const char* name : {"Plan.DXF", "a.dxf/b.dxf", "x.uni/plan.Dxf"}) {
        // A new document for each name keeps the object count at 1; in a shared one the lines
        // would add up.
        doc = NewDocument();
        doc->SetFirstView(&view);
        ASSERT_TRUE(Import(file, Unit(), name)) << name;
        EXPECT_EQ(doc->GetObjectCount(), 1) << name;
        EXPECT_EQ(ReadBytes(File(name)), file) << name;
    }
    // The three files lie in the same test folder, so the listing holds them together with the
    // folders made for them. A converted or temporary copy left by the import would show up as a
    // further entry.
    EXPECT_EQ(FolderListing(),
              (std::vector<std::string>{"Plan.DXF", "a.dxf", "a.dxf/b.dxf", "x.uni", "x.uni/plan.Dxf"}));
    EXPECT_TRUE(prompt.Records().empty());
}

TEST_F(DxfImportTest, AUtf16CopyIsReadAsItIsAndLeftUnchanged) {
    // The bytes FF FE are the byte order mark of little-endian UTF-16. The layer name has a letter
    // outside ASCII, so a wrong decoding would show in the name and not only in the structure.
    const std::string bytes = "\xFF\xFE" + Utf16Bytes(FromUtf8(DxfDocument({}, Line(0, 0, 2, 0, "Wände"))));
    ASSERT_TRUE(Import(bytes, Unit(), "b.UNI.dxf"));
    ASSERT_EQ(doc->GetObjectCount(), 1);
    EXPECT_EQ(doc->GetObject(0)->GetLayerName(), L"Wände");
    EXPECT_EQ(ReadBytes(File("b.UNI.dxf")), bytes);
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"b.UNI.dxf"});
}

// Covers refusals that come from the name or the structure of the file, before the options are
// asked for. A wrong ending and a missing end of file share the text 145; a broken pair gets a
// message with its line.
TEST_F(DxfImportTest, RefusedFilesChangeNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        std::wstring message;
    };
    const std::string good = DxfDocument({}, Line(0, 0, 1, 0));
    // Cuts in front of the last pair (0, EOF). What remains still consists of whole pairs, so the
    // missing end is the one thing wrong with it.
    std::string noEof = good.substr(0, good.rfind("0\r\nEOF"));
    const Case cases[] = {
        {"plan.txt", good, GuiTextOf(145)},
        {"plan.dxf.bak", good, GuiTextOf(145)},
        {"short.dxf", noEof, GuiTextOf(145)},
        {"code.dxf",
         good.substr(0, good.find("LINE")) + "LINE\r\nAcDbEntity\r\n" + good.substr(good.find("LINE")),
         L"line 25 should hold a group code, not \"AcDbEntity\""},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        int asked = 0;
        WriteBytes(File(c.name), c.bytes);
        // The callback counts its calls, so the test can tell a refusal before the question from
        // one after it.
        EXPECT_FALSE(ImportDxf(*doc, PathOf(File(c.name)), [&] {
            ++asked;
            return std::optional(Unit());
        })) << c.name;
        EXPECT_EQ(asked, 0) << c.name; // the options come after the file test
        ASSERT_EQ(prompt.Records().size(), 1u) << c.name;
        EXPECT_NE(prompt.Records()[0].text.find(c.message), std::wstring::npos) << c.name;
        EXPECT_EQ(doc->GetObjectCount(), 0) << c.name;
        EXPECT_FALSE(doc->IsModified()) << c.name;
    }
}

TEST_F(DxfImportTest, ADamagedNumberIsNamedAndChangesNothing) {
    const DxfPairList tables = LayerTable(LayerRecord("Wall", "0", "3"));
    // The first line is sound and comes before the damaged one. Its absence afterwards shows that
    // objects do not enter the document until the whole file has been read.
    const DxfPairList entities =
        Join({Line(0, 0, 1, 0), {{0, "LINE"}, {100, "AcDbLine"}, {10, "1,5"}, {20, "0"}}});
    const std::string file = DxfDocument(tables, entities);
    const int layers = doc->GetLayerCount();
    const int attributes = doc->GetAttributeCount();
    const double printScale = doc->pageSettings.GetPrintScale();
    // Gives the modified flag a known start, so that a set flag at the end could only come from
    // the import.
    doc->SetModifiedFlag(false);
    // The print scale 50 is passed so that a setting applied too early would show in the
    // comparison below. The decimal comma in \"1,5\" makes the value no number; it is not read as
    // 1.
    EXPECT_FALSE(Import(file, {1000, 50, false}));
    // 33 pairs come before the damaged one (header 3, tables 2 + 12 + 1, blocks 3, entities 2, the first
    // line 8, the second 2), so its value is line 2 * 33 + 2.
    const int valueLine =
        static_cast<int>(std::count(file.begin(), file.begin() + file.find("1,5"), '\n')) + 1;
    // Ties the counted line to the number written out in the message below. When the document
    // builder gains or loses a pair, this check fails first and points to the cause.
    EXPECT_EQ(valueLine, 68);
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text,
              L"The file " + PathOf(File("plan.dxf")) +
                  L" is damaged: line 68, the value of group code 10, \"1,5\", should "
                  L"be a number. Nothing was imported.");
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(doc->GetLayerCount(), layers);
    EXPECT_EQ(doc->GetAttributeCount(), attributes);
    EXPECT_EQ(doc->pageSettings.GetPrintScale(), printScale);
    EXPECT_FALSE(doc->IsModified());
}

// A file that cannot be opened or read is reported with the system's reason and not as damaged.
// The folder has a name ending in .dxf so that it passes the name test and fails at reading.
TEST_F(DxfImportTest, AFileThatCannotBeReadIsExplainedByItsOwnPath) {
    const fs::path missing = File("missing.dxf");
    EXPECT_FALSE(ImportDxf(*doc, PathOf(missing), [] { return std::optional(Unit()); }));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, PathOf(missing) + L": No such file or directory");
    prompt.Clear();
    fs::create_directory(File("folder.dxf"));
    EXPECT_FALSE(ImportDxf(*doc, PathOf(File("folder.dxf")), [] { return std::optional(Unit()); }));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, PathOf(File("folder.dxf")) + L": Is a directory");
}

TEST_F(DxfImportTest, WithoutViewOrWithCancelledOptionsNothingHappens) {
    WriteBytes(File("plan.dxf"), DxfDocument({}, Line(0, 0, 1, 0)));
    // An empty optional is the user's cancel: the import returns false and shows no message, as
    // the empty record list at the end confirms.
    EXPECT_FALSE(ImportDxf(*doc, PathOf(File("plan.dxf")), [] { return std::optional<DxfImportOptions>(); }));
    doc->SetFirstView(nullptr);
    EXPECT_FALSE(ImportDxf(*doc, PathOf(File("plan.dxf")), [] { return std::optional(Unit()); }));
    // Loading and importing are called separately here, so the refusal must come from the options
    // and not from the file. The scale 0 would divide lengths by zero, and the print scale 1000001
    // lies outside the range the import takes.
    for (DxfImportOptions bad : {DxfImportOptions{0, 1, false}, DxfImportOptions{1, 1000001, false}}) {
        // The view was taken away above. Without setting it again the import would refuse for that
        // reason and the scales would go untested.
        doc->SetFirstView(&view);
        const std::optional<DxfFile> file = LoadDxfFile(*doc, PathOf(File("plan.dxf")));
        ASSERT_TRUE(file);
        EXPECT_FALSE(ImportDxf(*doc, *file, bad));
    }
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_TRUE(prompt.Records().empty());
}

TEST_F(DxfImportTest, LayerRecordsBecomeLayersInFrontOfTheFirstLayer) {
    const std::wstring first = doc->GetLayer(0)->name;
    const std::wstring current = doc->GetCurrentLayerName();
    const int before = doc->GetLayerCount();
    doc->GetAttribute(0)->LTScale = 2.0; // new layers start from attribute 0
    // DEFPOINTS in capitals becomes hidden and locked, while Defpoints stays an ordinary layer, so
    // the comparison depends on case. The record named after the document's own first layer
    // carries flags 5, frozen and locked (1 + 4), and would visibly change that layer if it were
    // applied.
    const DxfPairList tables = LayerTable(Join({
        LayerRecord("Plain", "0", "7", "DASHDOT2"),
        LayerRecord("Off", "0", "-7"),
        LayerRecord("Frozen", "1", "2"),
        LayerRecord("Locked", "4", "30", "BYLAYER"),
        LayerRecord("Referenced", "64", "1"),
        LayerRecord("DEFPOINTS", "0", "7"),
        LayerRecord("Defpoints", "0", "7"),
        LayerRecord("Wall A", "0", "5"),
        LayerRecord(ToUtf8(first), "5", "1"),
        {{0, "LAYER"}, {100, "AcDbLayerTableRecord"}, {70, "0"}}, // no name
    }));
    ASSERT_TRUE(Import(DxfDocument(tables, {})));
    struct Expected {
        const wchar_t* name;
        bool visible, locked;
        int colour, lineType;
    };
    // Colours by the code map: 7 white, 2 yellow, 30 stays 30, 1 red, 5 blue; line types 3 dash-dot, else
    // solid; flags bit 1 frozen, bit 4 locked; 64 only says the layer was referenced.
    const Expected expected[] = {
        {L"Plain", true, false, kWhite, 3},     {L"Off", false, false, kWhite, 0},
        {L"Frozen", false, false, 0x00FFFF, 0}, {L"Locked", true, true, 30, 0},
        {L"Referenced", true, false, kRed, 0},  {L"DEFPOINTS", false, true, kWhite, 0},
        {L"Defpoints", true, false, kWhite, 0}, {L"Wall_A", true, false, kBlue, 0},
    };
    // Ten records give eight layers: the one whose name the document already has and the one
    // without a name add nothing.
    ASSERT_EQ(doc->GetLayerCount(), before + 8);
    for (int i = 0; i < 8; ++i) {
        // New layers keep the order of their records and stand in front of the old ones, so index
        // i is the i-th entry expected. The document's first layer moves from 0 to 8. A space in a
        // name becomes an underscore, as in Wall_A.
        const Layer& layer = *doc->GetLayer(i);
        const Attribute& attribute = *doc->GetAttribute(layer.attributeIndex);
        EXPECT_EQ(layer.name, expected[i].name);
        EXPECT_EQ(layer.visible, expected[i].visible) << layer.name;
        EXPECT_EQ(layer.locked, expected[i].locked) << layer.name;
        EXPECT_EQ(attribute.Color, expected[i].colour) << layer.name;
        EXPECT_EQ(attribute.LType, expected[i].lineType) << layer.name;
        EXPECT_EQ(attribute.Thickness, 0) << layer.name;
        // The line type scale does not come from the file. It is the 2.0 set on attribute 0 before
        // the import, which shows that new layers copy that attribute.
        EXPECT_EQ(attribute.LTScale, 2.0) << layer.name;
    }
    // The document's own layer keeps its flags and stays the current layer.
    EXPECT_EQ(doc->GetLayer(8)->name, first);
    EXPECT_TRUE(doc->GetLayer(8)->visible);
    EXPECT_EQ(doc->GetCurrentLayerName(), current);
    // The import leaves the attribute of the last layer it made as the current one, although the
    // current layer itself is unchanged.
    EXPECT_EQ(doc->currentAttribute, doc->GetLayer(7)->attributeIndex);
}

TEST_F(DxfImportTest, ColourAsThicknessGivesTheLayersTheirThickness) {
    const DxfPairList tables = LayerTable(Join(
        {LayerRecord("Seven", "0", "7"), LayerRecord("Three", "0", "3"), LayerRecord("Thirty", "0", "30")}));
    // The third option is on here. With it off the same colour 7 leaves the thickness at 0, as the
    // layer test above expects.
    ASSERT_TRUE(Import(DxfDocument(tables, {}), {1, 1, true}));
    // Thickness classes by the code map: 7 gives 1, 3 gives 3, 30 none (0).
    const std::pair<const wchar_t*, int> expected[] = {{L"Seven", 1}, {L"Three", 3}, {L"Thirty", 0}};
    for (const auto& [name, thickness] : expected)
        EXPECT_EQ(doc->GetAttribute(doc->FindLayer(name)->attributeIndex)->Thickness, thickness) << name;
}

TEST_F(DxfImportTest, DimensionStylesAndTheirTextStyles) {
    // Arch sets the lengths, factors and text values, Ticks the other tick group and the opposite
    // text position. The third style borrows the name of a text style the document has, to show
    // that no second one is made for it.
    const DxfPairList tables = Join({
        {{0, "TABLE"}, {2, "DIMSTYLE"}},
        {{0, "DIMSTYLE"},
         {100, "AcDbDimStyleTableRecord"},
         {2, "Arch"},
         {41, "2.5"},
         {42, "1.25"},
         {44, "5"},
         {46, "0.5"},
         {77, "1"},
         {140, "3.5"},
         {144, "0.001"},
         {145, "0.002"},
         {178, "1"}},
        {{0, "DIMSTYLE"},
         {100, "AcDbDimStyleTableRecord"},
         {2, "Ticks"},
         {41, "2.5"},
         {142, "1.5"},
         {77, "0"}},
        {{0, "DIMSTYLE"}, {100, "AcDbDimStyleTableRecord"}, {2, ToUtf8(doc->GetTextStyle(0)->name)}},
        {{0, "ENDTAB"}},
    });
    const int textStyles = doc->GetTextStyleCount();
    ASSERT_TRUE(Import(DxfDocument(tables, {}), {1000, 100, false}));
    // Lengths divided by the scale 1000; DIMLFAC and DIMTVP multiplied by it.
    const DimensionStyle* arch = doc->FindDimensionStyle(L"Arch");
    ASSERT_TRUE(arch);
    // Group 41 gives 2.5 / 1000 = 0.0025. The factors of groups 144 and 145 go the other way:
    // 0.001 * 1000 = 1 and 0.002 * 1000 = 2, since they apply to lengths that have become a
    // thousand times smaller.
    EXPECT_DOUBLE_EQ(arch->TickSize, 0.0025);
    EXPECT_DOUBLE_EQ(arch->ExtLineOffset, 0.00125);
    EXPECT_DOUBLE_EQ(arch->ExtLineExt, 0.005);
    EXPECT_DOUBLE_EQ(arch->DimLineExt, 0.0005);
    // Group 77 is turned round: 1 in the file becomes 0 here, and 0 becomes 1 in the style Ticks.
    EXPECT_EQ(arch->TxtPos, 0);
    EXPECT_DOUBLE_EQ(arch->AutoTextScale, 1.0);
    EXPECT_DOUBLE_EQ(arch->TxtVertPos, 2.0);
    const DimensionStyle* ticks = doc->FindDimensionStyle(L"Ticks");
    ASSERT_TRUE(ticks);
    EXPECT_DOUBLE_EQ(ticks->TickSize, 0.0015); // group 142 after group 41 decides
    EXPECT_EQ(ticks->TxtPos, 1);
    EXPECT_EQ(ticks->TxtVertPos, 0.0);
    // A text style named after each new dimension style, none for the name a text style already has.
    EXPECT_EQ(doc->GetTextStyleCount(), textStyles + 2);
    ASSERT_TRUE(doc->HasTextStyle(L"Arch"));
    // The text height of a dimension style, 3.5 / 1000, is not divided by the print scale 100 as
    // well, unlike the height of a TEXT entity. The colour comes from group 178.
    EXPECT_DOUBLE_EQ(doc->FindTextStyle(L"Arch")->height, 0.0035);
    EXPECT_EQ(doc->FindTextStyle(L"Arch")->colour, kRed);
}

TEST_F(DxfImportTest, EntityHeadersGiveLayerLineTypeAndColour) {
    const std::wstring first = doc->GetLayer(0)->name;
    // The third point follows a coloured, dashed one on the same layer but has colour 256, which
    // means by layer. It must end with the same attribute as the point that gives no colour at
    // all.
    const DxfPairList entities = Join({
        {{0, "POINT"}, {100, "AcDbEntity"}, {100, "AcDbPoint"}, {10, "1"}, {20, "2"}, {30, "9"}},
        {{0, "POINT"},
         {100, "AcDbEntity"},
         {8, "Wall"},
         {6, "HIDDEN"},
         {62, "3"},
         {100, "AcDbPoint"},
         {10, "3"},
         {20, "4"}},
        {{0, "POINT"},
         {100, "AcDbEntity"},
         {8, "Wall"},
         {62, "256"},
         {100, "AcDbPoint"},
         {10, "5"},
         {20, "6"}},
    });
    ASSERT_TRUE(ImportEntities(entities, {1, 1, true}));
    ASSERT_EQ(doc->GetObjectCount(), 3);
    EXPECT_EQ(Object<DrawPoint>(0)->GetLayerName(), first); // no group 8: the document's first layer
    // The values are colour, line type, line type scale and thickness. A -1 leaves the property to
    // the layer, and thickness stays -1 even with colour as thickness on, because there is no
    // colour of its own to derive it from.
    EXPECT_EQ(AttributeOf(0), Attribute(-1, -1, 1.0, -1));
    EXPECT_EQ(Object<DrawPoint>(1)->GetLayerName(), L"Wall");
    EXPECT_EQ(AttributeOf(1), Attribute(kGreen, 1, 1.0, 3)); // green, dashed, thickness 3 by its colour
    EXPECT_EQ(AttributeOf(2), Attribute(-1, -1, 1.0, -1));
    EXPECT_EQ(Object<DrawPoint>(1)->x, 3.0);
    EXPECT_EQ(Object<DrawPoint>(1)->y, 4.0);
    // After the import the current attribute is that of the last object, so it depends on the
    // order of the entities.
    EXPECT_EQ(doc->currentAttribute, doc->GetObject(2)->attributeIndex);
}

TEST_F(DxfImportTest, CoordinatesAreScaledAndTakenFromTheUserCoordinateSystem) {
    // Points are divided by the scale first and moved by the origin afterwards: 1000 / 1000 + 10 =
    // 11 and 2000 / 1000 + 20 = 22. In the other order the origin would be scaled too. A radius is
    // a length and is scaled but not moved.
    view.ucsOrigin = Pt(10, 20, 0);
    ASSERT_TRUE(
        ImportEntities(Join({Line(1000, 2000, -500, 0), Entity("CIRCLE", "Wall", "", "AcDbCircle",
                                                               {{10, "3000"}, {20, "0"}, {40, "1500"}})}),
                       {1000, 50, false}));
    ExpectPoint(Object<DrawLine>(0)->startPoint, 11, 22);
    ExpectPoint(Object<DrawLine>(0)->endPoint, 9.5, 20);
    ExpectPoint(Object<DrawCircle>(1)->center, 13, 20);
    EXPECT_DOUBLE_EQ(Object<DrawCircle>(1)->radius, 1.5);
    EXPECT_EQ(doc->pageSettings.GetPrintScale(), 50.0);
    EXPECT_TRUE(doc->IsModified());
}

// Every value the drawing keeps is checked once it is scaled (at 1:1000 for lengths, 1:1000 and 1:100 for
// text heights) and moved by the user coordinate system: one the document file could not hold refuses the
// file, naming the pair; the bound itself is taken.
TEST_F(DxfImportTest, ValuesTheDocumentCannotKeepOnceScaledAreDamage) {
    // With this origin an x of 0 lands on -1e100, exactly the bound, which is still taken. In the
    // cases below the pair to be named is therefore the one beyond the bound, not the plain zeros
    // beside it.
    view.ucsOrigin = Pt(-1e100, 0, 0);
    const std::string big = "2e103"; // 2e100 once divided by 1000
    struct Case {
        DxfPairList entity;
        int code;
        std::string value;
    };
    // Angles are not scaled, so 1e101 is too large as it stands. A text height is divided by 1000
    // and by 100, so 2e105 becomes 2e100. With height and factor both 1e55 the height is a
    // harmless 1e50, but the width derived from both is far beyond the bound, and so group 41 is
    // named instead of 40.
    const Case cases[] = {
        {Entity("LINE", "Wall", "", "AcDbLine", {{10, "0"}, {20, "0"}, {11, "0"}, {21, big}}), 21, big},
        // -1e103 is -1e100 in the file's units but beyond the bound once moved by the origin.
        {Entity("POINT", "Wall", "", "AcDbPoint", {{10, "-1e103"}, {20, "0"}}), 10, "-1e103"},
        {Entity("CIRCLE", "Wall", "", "AcDbCircle", {{10, "0"}, {20, "0"}, {40, big}}), 40, big},
        {Entity("ARC", "Wall", "", "AcDbCircle", {{40, "1"}, {100, "AcDbArc"}, {50, "0"}, {51, "1e101"}}), 51,
         "1e101"},
        {Entity("LWPOLYLINE", "Wall", "", "AcDbPolyline", {{70, "0"}, {10, "0"}, {20, "0"}, {10, "0"}, {20, big}}),
         20, big},
        {Entity("DIMENSION", "Wall", "", "AcDbDimension", {{13, "0"}, {23, big}, {50, "45"}}), 23, big},
        {Entity("DIMENSION", "Wall", "", "AcDbDimension", {{50, "-1e101"}}), 50, "-1e101"},
        // A dimension line through (-1e100, 9e99) at 10 degrees starts at the foot of the first point
        // (5e99, 9e99) on it: 9e99 + 1.5e100 cos 10 sin 10 = 1.156e100 high.
        {Entity("DIMENSION", "Wall", "", "AcDbDimension",
                {{10, "0"}, {20, "9e102"}, {13, "1.5e103"}, {23, "9e102"}, {14, "1.9e103"}, {50, "10"}}),
         20, "9e102"},
        {Entity("TEXT", "Wall", "", "AcDbText", {{10, "0"}, {20, "0"}, {40, "2e105"}, {1, "A"}}), 40, "2e105"},
        {Entity("TEXT", "Wall", "", "AcDbText", {{10, "0"}, {20, "0"}, {40, "1e55"}, {41, "1e55"}, {1, "A"}}), 41,
         "1e55"},
        {Entity("TEXT", "Wall", "", "AcDbText", {{10, "0"}, {20, "0"}, {50, "1e101"}, {1, "A"}}), 50, "1e101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entity[0].second + " " + std::to_string(c.code));
        prompt.Clear();
        EXPECT_FALSE(ImportEntities(c.entity, {1000, 100, false}));
        ASSERT_EQ(prompt.Records().size(), 1u);
        const std::wstring text = prompt.Records()[0].text;
        // The search begins after the line number, so these cases check the code, the value and
        // the reason but not the line.
        EXPECT_NE(text.find(L", the value of group code " + std::to_wstring(c.code) + L", \"" + FromUtf8(c.value) +
                            L"\", should be a number that stays within -1e+100 and 1e+100 once scaled. Nothing was "
                            L"imported."),
                  std::wstring::npos)
            << ToUtf8(text);
        EXPECT_EQ(doc->GetObjectCount(), 0);
    }
    // The bound itself, at 1:1.
    view.ucsOrigin = Pt(0, 0, 0);
    prompt.Clear();
    ASSERT_TRUE(ImportEntities(Line(1e100, -1e100, 0, 0)));
    EXPECT_TRUE(prompt.Records().empty());
    ExpectPoint(Object<DrawLine>(0)->startPoint, 1e100, -1e100);
}

TEST_F(DxfImportTest, CirclesArcsAndTheEntityAfterThem) {
    // The centre and radius follow the marker AcDbCircle, the angles the second marker AcDbArc. An
    // arc and a circle thus begin alike, and the circle placed after this arc must not inherit its
    // angles.
    const DxfPairList arcBody{{10, "0"}, {20, "0"}, {40, "2"}, {100, "AcDbArc"}, {50, "270"}, {51, "0"}};
    ASSERT_TRUE(ImportEntities(Join({
        Entity("ARC", "Wall", "", "AcDbCircle", arcBody),
        Entity("CIRCLE", "Wall", "", "AcDbCircle", {{10, "1"}, {20, "1"}, {40, "1"}}),
        Line(0, 0, 5, 5),
        Entity("ARC", "Wall", "", "AcDbCircle",
               {{10, "0"}, {20, "0"}, {40, "3"}, {100, "AcDbArc"}, {50, "30"}, {51, "120"}}),
    })));
    ASSERT_EQ(doc->GetObjectCount(), 4);
    const DrawArc* arc = Object<DrawArc>(0);
    EXPECT_EQ(arc->startAngle, 270.0);
    EXPECT_EQ(arc->endAngle, 360.0); // an end angle of 0 is the full turn
    EXPECT_EQ(Object<DrawCircle>(1)->radius, 1.0);
    ExpectPoint(Object<DrawLine>(2)->endPoint, 5, 5);
    EXPECT_EQ(Object<DrawArc>(3)->startAngle, 30.0);
    EXPECT_EQ(Object<DrawArc>(3)->endAngle, 120.0);
}

// The corners have to change order on the way in: the third and fourth of the file change places,
// otherwise the outline would cross itself.
TEST_F(DxfImportTest, SolidsAndTracesRunRoundTheirCorners) {
    // Both list their corners in zigzag order: (0,0), (1,0), (0,1), (1,1) is the unit square run round as
    // (0,0), (1,0), (1,1), (0,1); a solid is filled, a trace an outline.
    const DxfPairList corners{{10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                              {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"}};
    ASSERT_TRUE(ImportEntities(Join({
        Entity("SOLID", "Wall", "", "AcDbTrace", corners),
        Entity("TRACE", "Wall", "", "AcDbTrace", corners),
        Entity("SOLID", "Wall", "", "AcDbTrace",
               {{10, "0"}, {20, "0"}, {11, "2"}, {21, "0"}, {12, "0"}, {22, "2"}}),
    })));
    ASSERT_EQ(doc->GetObjectCount(), 3);
    for (int i : {0, 1}) {
        DrawPolyLine* outline = Object<DrawPolyLine>(i);
        ASSERT_EQ(outline->GetVertexCount(), 4);
        const double expected[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            ExpectPoint(*outline->GetVertex(k), expected[k][0], expected[k][1]);
        EXPECT_TRUE(outline->IsClosed());
        EXPECT_EQ(outline->IsFilled(), i == 0);
    }
    // Three corners: the third stands for the fourth, so the triangle has three vertices.
    EXPECT_EQ(Object<DrawPolyLine>(2)->GetVertexCount(), 3);
}

TEST_F(DxfImportTest, LightweightAndHeavyPolylines) {
    const DxfPairList closed{{90, "3"}, {70, "1"}, {10, "0"}, {20, "0"}, {42, "0.5"},
                             {10, "4"}, {20, "0"}, {10, "4"}, {20, "3"}};
    // The closed flag is 0 although the last vertex lies on the first. The repeated vertex is
    // dropped, yet the polyline still counts as open, because that property follows the flag and
    // not the geometry.
    const DxfPairList repeating{{90, "4"}, {70, "0"}, {10, "0"}, {20, "0"}, {10, "1"},
                                {20, "0"}, {10, "1"}, {20, "1"}, {10, "0"}, {20, "0"}};
    // The flags 129 are 128 plus the closed bit 1, on just two vertices.
    const DxfPairList plinegen{{90, "2"}, {70, "129"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"}};
    // The form the export writes: the vertices as VERTEX entities up to SEQEND, then the next entity.
    const DxfPairList heavy = Join({
        Entity("POLYLINE", "Wall", "", "AcDbPolyline", {{70, "0"}, {66, "1"}}),
        {{0, "VERTEX"}, {100, "AcDbEntity"}, {8, "Wall"}, {100, "AcDbVertex"}, {10, "5"}, {20, "6"}},
        {{0, "VERTEX"}, {100, "AcDbEntity"}, {8, "Wall"}, {100, "AcDbVertex"}, {10, "7"}, {20, "8"}},
        {{0, "SEQEND"}},
    });
    ASSERT_TRUE(ImportEntities(Join({
        Entity("LWPOLYLINE", "Wall", "", "AcDbPolyline", closed),
        Entity("LWPOLYLINE", "Wall", "", "AcDbPolyline", repeating),
        Entity("LWPOLYLINE", "Wall", "", "AcDbPolyline", plinegen),
        heavy,
        Line(9, 9, 10, 10),
    })));
    // Five entities give four objects: the polyline with the flags 129 leaves none, so index 2 is
    // the one made of VERTEX entities and index 3 the line.
    ASSERT_EQ(doc->GetObjectCount(), 4);
    DrawPolyLine* first = Object<DrawPolyLine>(0);
    ASSERT_EQ(first->GetVertexCount(), 3); // the bulge is no vertex: every segment straight
    ExpectPoint(*first->GetVertex(1), 4, 0);
    EXPECT_TRUE(first->IsClosed());
    DrawPolyLine* second = Object<DrawPolyLine>(1);
    EXPECT_EQ(second->GetVertexCount(), 3); // the last vertex repeats the first
    EXPECT_FALSE(second->IsClosed());
    DrawPolyLine* third = Object<DrawPolyLine>(2);
    ASSERT_EQ(third->GetVertexCount(), 2);
    ExpectPoint(*third->GetVertex(0), 5, 6);
    ExpectPoint(*third->GetVertex(1), 7, 8);
    ExpectPoint(Object<DrawLine>(3)->startPoint, 9, 9);
}

TEST_F(DxfImportTest, HatchesOfPolylinePathsOnly) {
    // Group 92 holds the kind of the path as bits: 7 contains bit 2, a polyline path, and then 72
    // tells whether bulges follow and 73 whether the path is closed. In the second hatch 92 is 1,
    // without that bit, so its path is a list of edges and 72 is the kind of edge.
    const DxfPairList square{{91, "1"}, {92, "7"}, {72, "0"}, {73, "1"}, {93, "4"}, {10, "0"}, {20, "0"},
                             {10, "2"}, {20, "0"}, {10, "2"}, {20, "2"}, {10, "0"}, {20, "2"}, {97, "0"}};
    const DxfPairList edges{{91, "1"}, {92, "1"}, {93, "1"}, {72, "1"},
                            {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}};
    ASSERT_TRUE(ImportEntities(Join({Entity("HATCH", "Wall", "", "AcDbHatch", square),
                                     Entity("HATCH", "Wall", "", "AcDbHatch", edges)})));
    // The hatch made of edges is passed over without failing the import, so one object remains.
    ASSERT_EQ(doc->GetObjectCount(), 1);
    DrawPolyLine* hatch = Object<DrawPolyLine>(0);
    EXPECT_EQ(hatch->GetVertexCount(), 4);
    ExpectPoint(*hatch->GetVertex(2), 2, 2);
    EXPECT_TRUE(hatch->IsClosed());
    EXPECT_EQ(hatch->GetHatchPattern(), 1);
    EXPECT_TRUE(hatch->IsOutlineHidden());
}

TEST_F(DxfImportTest, DimensionsTakeTheirKindFromTheAngle) {
    // The three dimensions share the points (4, 0) and (0, 3), a dimension line through (0, 2) and
    // the text position (2, 2.5), so the differences in the results come from the angle and the
    // text. An empty text leaves group 1 out.
    auto dimension = [](const std::string& angle, const std::string& text) {
        DxfPairList body{{2, "*D1"}, {3, "Arch"}, {10, "0"}, {20, "2"}, {11, "2"}, {21, "2.5"}};
        if (!text.empty())
            body.push_back({1, text});
        body.insert(body.end(), {{100, "AcDbAlignedDimension"},
                                 {13, "4"},
                                 {23, "0"},
                                 {14, "0"},
                                 {24, "3"},
                                 {50, angle},
                                 {100, "AcDbRotatedDimension"}});
        return Entity("DIMENSION", "Dims", "", "AcDbDimension", body);
    };
    ASSERT_TRUE(ImportEntities(Join({dimension("0", "<>"), dimension("90", "2.50 m"), dimension("30", "")})));
    ASSERT_EQ(doc->GetObjectCount(), 3);
    DrawLinearDimension* horizontal = Object<DrawLinearDimension>(0);
    EXPECT_EQ(horizontal->GetKind(), 0);
    ExpectPoint(horizontal->GetFirstPoint(), 0, 3); // sorted by x
    ExpectPoint(horizontal->GetSecondPoint(), 4, 0);
    EXPECT_DOUBLE_EQ(horizontal->GetMeasuredLength(), 4.0);
    EXPECT_EQ(horizontal->GetOverrideText(), L""); // "<>" is the measured value
    // The file has no table with this style; the name is kept from group 3 of the dimension, and
    // the text style takes the same name.
    EXPECT_EQ(horizontal->GetDimensionStyleName(), L"Arch");
    EXPECT_EQ(horizontal->GetTextStyleName(), L"Arch");
    ExpectPoint(horizontal->GetTextPosition(), 2, 2.5);
    DrawLinearDimension* vertical = Object<DrawLinearDimension>(1);
    EXPECT_EQ(vertical->GetKind(), 1);
    ExpectPoint(vertical->GetFirstPoint(), 4, 0); // the points exchanged, then sorted by y
    ExpectPoint(vertical->GetSecondPoint(), 0, 3);
    EXPECT_DOUBLE_EQ(vertical->GetMeasuredLength(), 3.0);
    // A space in the text of a dimension becomes an underscore, whereas a TEXT entity keeps its
    // spaces.
    EXPECT_EQ(vertical->GetOverrideText(), L"2.50_m");
    DrawLinearDimension* rotated = Object<DrawLinearDimension>(2);
    EXPECT_EQ(rotated->GetKind(), 3);
    EXPECT_EQ(rotated->rotationAngle, 30.0);
    // The distance from (4, 0) to (0, 3) measured along 30 degrees: |-4 cos 30 + 3 sin 30| = 1.964102.
    // (The drafting code's pi has 13 decimals, hence the tolerance.)
    EXPECT_NEAR(rotated->GetMeasuredLength(), 4 * std::cos(30.0 * std::acos(-1.0) / 180.0) - 1.5, 1e-9);
}

TEST_F(DxfImportTest, TextsFindOrMakeTheirStyles) {
    // A TEXT has the marker AcDbText twice, with the vertical alignment of group 73 after the
    // second, so the reader must not take the second marker for a new entity. An empty height
    // leaves group 40 out.
    auto text = [](const std::string& colour, const std::string& value, const std::string& height) {
        DxfPairList body{{10, "1000"}, {20, "2000"}, {30, "0"}, {1, value}, {50, "15"}};
        if (!height.empty())
            body.push_back({40, height});
        return Join({Entity("TEXT", "Text", colour, "AcDbText", body), {{100, "AcDbText"}, {73, "0"}}});
    };
    const int styles = doc->GetTextStyleCount();
    ASSERT_TRUE(ImportEntities(Join({text("1", "%%c50 %%p5 %%d", "250"), text("1", "  Hall  1 ", "250"),
                                     text("3", "Stra\\U+00DFe", "250"), text("3", "tall", "")}),
                               {1000, 100, false}));
    ASSERT_EQ(doc->GetObjectCount(), 4);
    DrawTxt* first = Object<DrawTxt>(0);
    // The codes %%c, %%p and %%d are removed and the spaces around them stay, which is why the
    // result ends in a space.
    EXPECT_EQ(first->GetText(), L"50 5 ");
    ExpectPoint(first->GetInsertionPoint(), 1, 2);
    EXPECT_EQ(first->angle, 15.0);
    EXPECT_EQ(Object<DrawTxt>(1)->GetText(), L"  Hall  1 ");
    EXPECT_EQ(Object<DrawTxt>(2)->GetText(), L"Straße");
    // Height 250 / 1000 / 100; width by the start factor 0.5. Equal metrics and colour share a style.
    const TextStyle* red = doc->FindTextStyle(first->GetTextStyleName());
    EXPECT_DOUBLE_EQ(red->height, 0.0025);
    EXPECT_DOUBLE_EQ(red->width, 0.00125);
    EXPECT_EQ(red->colour, kRed);
    // The rotation of 15 degrees belongs to the text and not to its style, so texts turned
    // differently can share one.
    EXPECT_EQ(red->angle, 0.0);
    EXPECT_EQ(Object<DrawTxt>(1)->GetTextStyleName(), first->GetTextStyleName());
    const TextStyle* green = doc->FindTextStyle(Object<DrawTxt>(2)->GetTextStyleName());
    EXPECT_NE(green->name, red->name);
    EXPECT_EQ(green->colour, kGreen);
    // Without group 40 the height is 1 m on paper.
    EXPECT_DOUBLE_EQ(doc->FindTextStyle(Object<DrawTxt>(3)->GetTextStyleName())->height, 1.0);
    // Four texts need three new styles: the two red ones share one, the green one of height 250
    // has its own, and the green one without a height needs another because its height differs.
    EXPECT_EQ(doc->GetTextStyleCount(), styles + 3);
}

} // namespace
