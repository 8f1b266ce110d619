// The DXF export: the file's lines, its reading by ezdxf (a program no one here wrote), failures, and the
// way back through the import.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <tuple>

#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawFace.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "core/TextStream.h"
#include "exchange/DxfExport.h"
#include "exchange/DxfImport.h"
#include "element/VexaBeam.h"
#include "graphics/DrawBeam.h"
#include "model/Node.h"
#include "platform/sys/Utf8.h"
#include "tests/exchange/ExchangeTestSupport.h"

namespace {

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

class DxfExportTest : public ExchangeTest {
protected:
    int AttributeOf(int colour) { return doc->FindOrAddAttribute(Attribute(colour, 0, 1.0, 1)); }

    void AddLayer(const std::wstring& name, int colour, bool visible, bool locked) {
        Layer layer(name, AttributeOf(colour), visible);
        layer.locked = locked;
        doc->AddLayer(layer);
    }

    // The layers in front of the program's own (application) layers: the document's first one (attribute 0,
    // black), Normal (red), Hidden (blue, hidden), Locked (green, locked), Both (by layer, hidden and locked)
    // and Black (attribute 0).
    void AddLayers() {
        AddLayer(L"Normal", kRed, true, false);
        AddLayer(L"Hidden", kBlue, false, false);
        AddLayer(L"Locked", kGreen, true, true);
        AddLayer(L"Both", -1, false, true);
        doc->AddLayer(Layer(L"Black", 0, true));
    }

    template <class T> T& Put(std::unique_ptr<T> object, const std::wstring& layer, int colour) {
        T& added = *object;
        object->SetLayerName(layer);
        object->SetAttributeIndex(AttributeOf(colour));
        doc->AddObject(std::move(object));
        return added;
    }

    // Every kind of drafting object on a layer, placed by offset, with the object colour.
    void AddObjects(const std::wstring& layer, double offset, int colour) {
        Put(std::make_unique<DrawLine>(doc.get(), Pt(offset, 1, 0), Pt(offset + 2.5, -1.25, 0)), layer,
            colour);
        Put(std::make_unique<DrawPoint>(doc.get(), offset + 0.5, 3.0, 0), layer, colour);
        auto open = std::make_unique<DrawPolyLine>(doc.get(), Pt(offset, 5, 0), Pt(offset + 1, 5, 0));
        open->AddVertex(Pt(offset + 1, 6, 0));
        Put(std::move(open), layer, colour);
        auto closed = std::make_unique<DrawPolyLine>(doc.get(), Pt(offset, 7, 0), Pt(offset + 2, 7, 0));
        closed->AddVertex(Pt(offset + 2, 8, 0));
        closed->SetClosed(true);
        Put(std::move(closed), layer, colour);
        auto rect = std::make_unique<DrawRect>(doc.get());
        rect->midPt = Pt(offset + 2, 10, 0);
        rect->SetWidth(4);
        rect->SetHeight(2);
        Put(std::move(rect), layer, colour);
        Put(std::make_unique<DrawCircle>(doc.get(), Pt(offset, 12, 0), 0.75), layer, colour);
        Put(std::make_unique<DrawArc>(doc.get(), Pt(offset, 14, 0), 1.5, 30.0, 360.0), layer, colour);
        auto text = std::make_unique<DrawTxt>(doc.get(), Pt(offset, 16, 0), L"Axis\\nA");
        text->SetAngle(15.0);
        text->SetTextStyleName(doc->GetTextStyle(0)->name);
        Put(std::move(text), layer, colour);
        // Kinds that are not exported.
        auto dimension = std::make_unique<DrawLinearDimension>(doc.get());
        dimension->SetFirstPoint(Pt(offset, 18, 0));
        dimension->SetSecondPoint(Pt(offset + 3, 18, 0));
        dimension->SetDimensionLinePosition(Pt(offset, 19, 0));
        Put(std::move(dimension), layer, colour);
        Put(std::make_unique<DrawGraph>(doc.get()), layer, colour);
        Put(std::make_unique<DrawFace>(), layer, colour);
    }

    std::wstring ExportText() { return DxfExportText(*doc); }
};

// The pairs of a DXF text, code and value.
std::vector<std::pair<std::wstring, std::wstring>> PairsOf(const std::wstring& text) {
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    std::size_t start = 0;
    std::vector<std::wstring> lines;
    for (std::size_t end = text.find(L"\r\n"); end != std::wstring::npos; end = text.find(L"\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()); // every line ended by CR LF
    EXPECT_EQ(lines.size() % 2, 0u);
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        pairs.push_back({lines[i], lines[i + 1]});
    return pairs;
}

// The pairs from the first pair (code, value) on, count of them.
std::vector<std::pair<std::wstring, std::wstring>>
PairsFrom(const std::wstring& text, const std::wstring& code, const std::wstring& value, std::size_t count) {
    const auto pairs = PairsOf(text);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].first == code && pairs[i].second == value)
            return {pairs.begin() + i, pairs.begin() + std::min(pairs.size(), i + count)};
    return {};
}

using P = std::vector<std::pair<std::wstring, std::wstring>>;

TEST_F(DxfExportTest, AnEmptyDrawingGivesTheFixedSectionsAndTheLayers) {
    const std::wstring first = doc->GetLayer(0)->name;
    const std::wstring text = ExportText();
    const P expected{{L"0", L"SECTION"},
                     {L"2", L"HEADER"},
                     {L"9", L"$ACADVER"},
                     {L"1", L"AC1015"},
                     {L"9", L"$DWGCODEPAGE"},
                     {L"3", L"ANSI_1252"},
                     {L"0", L"ENDSEC"},
                     {L"0", L"SECTION"},
                     {L"2", L"TABLES"},
                     {L"0", L"TABLE"},
                     {L"2", L"LTYPE"},
                     {L"100", L"AcDbSymbolTable"},
                     {L"70", L"1"},
                     {L"0", L"LTYPE"},
                     {L"100", L"AcDbSymbolTableRecord"},
                     {L"100", L"AcDbLinetypeTableRecord"},
                     {L"2", L"CONTINUOUS"},
                     {L"70", L"0"},
                     {L"3", L"Solid_line"},
                     {L"72", L"    65"},
                     {L"73", L"0"},
                     {L"40", L"0.0"},
                     {L"0", L"ENDTAB"},
                     {L"0", L"TABLE"},
                     {L"2", L"LAYER"},
                     {L"100", L"AcDbSymbolTable"},
                     {L"70", L"    5"},
                     {L"0", L"LAYER"},
                     {L"100", L"AcDbSymbolTableRecord"},
                     {L"100", L"AcDbLayerTableRecord"},
                     {L"2", first},
                     {L"70", L"0"},
                     {L"62", L"7"}, // attribute 0 is black, which the code map gives as 7
                     {L"6", L"CONTINUOUS"},
                     {L"0", L"ENDTAB"},
                     {L"0", L"ENDSEC"},
                     {L"0", L"SECTION"},
                     {L"2", L"BLOCKS"},
                     {L"0", L"ENDSEC"},
                     {L"0", L"SECTION"},
                     {L"2", L"ENTITIES"},
                     {L"0", L"ENDSEC"},
                     {L"0", L"EOF"}};
    EXPECT_EQ(PairsOf(text), expected);
}

TEST_F(DxfExportTest, LayersCarryTheirStateAndAValidColour) {
    AddLayers();
    const std::wstring text = ExportText();
    // Flags: 1 hidden, 4 locked; colour numbers 1 to 255, negative when hidden; "by layer" (-1) gives 7.
    const std::map<std::wstring, std::pair<std::wstring, std::wstring>> expected{{L"Normal", {L"0", L"1"}},
                                                                                 {L"Hidden", {L"1", L"-5"}},
                                                                                 {L"Locked", {L"4", L"3"}},
                                                                                 {L"Both", {L"5", L"-7"}},
                                                                                 {L"Black", {L"0", L"7"}}};
    for (const auto& [name, state] : expected) {
        const P record = PairsFrom(text, L"2", name, 4);
        ASSERT_EQ(record.size(), 4u) << name;
        EXPECT_EQ(record[1], (std::pair<std::wstring, std::wstring>{L"70", state.first})) << name;
        EXPECT_EQ(record[2], (std::pair<std::wstring, std::wstring>{L"62", state.second})) << name;
    }
    // The layer loop stops at the first application layer.
    ASSERT_TRUE(doc->GetLayer(doc->GetFirstApplicationLayerIndex()));
    EXPECT_TRUE(PairsFrom(text, L"2", doc->GetLayer(doc->GetFirstApplicationLayerIndex())->name, 1).empty());
    EXPECT_EQ(text.find(L"256"), std::wstring::npos);
}

TEST_F(DxfExportTest, EntitiesAreWrittenWithTheirHeadAndGeometry) {
    AddLayers();
    AddObjects(L"Normal", 0.0, kGreen);
    doc->GetTextStyle(0)->height = 0.0025;
    doc->GetTextStyle(0)->width = 0.35 * 0.0025;
    doc->GetTextStyle(0)->colour = kBlue;
    doc->pageSettings.SetScale(100);
    const std::wstring text = ExportText();
    EXPECT_EQ(PairsFrom(text, L"0", L"LINE", 13), (P{{L"0", L"LINE"},
                                                     {L"100", L"AcDbEntity"},
                                                     {L"8", L"Normal"},
                                                     {L"6", L"BYLAYER"},
                                                     {L"62", L"3"},
                                                     {L"100", L"AcDbLine"},
                                                     {L"10", L"0.000000"},
                                                     {L"20", L"1.000000"},
                                                     {L"30", L"0.0"},
                                                     {L"11", L"2.500000"},
                                                     {L"21", L"-1.250000"},
                                                     {L"31", L"0.0"},
                                                     {L"0", L"POINT"}}));
    EXPECT_EQ(PairsFrom(text, L"0", L"POLYLINE", 16), (P{{L"0", L"POLYLINE"},
                                                         {L"100", L"AcDbEntity"},
                                                         {L"8", L"Normal"},
                                                         {L"6", L"BYLAYER"},
                                                         {L"62", L"3"},
                                                         {L"100", L"AcDbPolyline"},
                                                         {L"70", L"0"},
                                                         {L"66", L"1"},
                                                         {L"0", L"VERTEX"},
                                                         {L"100", L"AcDbEntity"},
                                                         {L"8", L"Normal"},
                                                         {L"100", L"AcDbVertex"},
                                                         {L"10", L"0.000000"},
                                                         {L"20", L"5.000000"},
                                                         {L"30", L"0.0"},
                                                         {L"0", L"VERTEX"}}));
    // The arc's full turn is written as 359.9999; a circle stays a circle.
    const P arc = PairsFrom(text, L"0", L"ARC", 14);
    ASSERT_EQ(arc.size(), 14u);
    EXPECT_EQ(arc[10], (std::pair<std::wstring, std::wstring>{L"100", L"AcDbArc"}));
    EXPECT_EQ(arc[11], (std::pair<std::wstring, std::wstring>{L"50", L"30.000000"}));
    EXPECT_EQ(arc[12], (std::pair<std::wstring, std::wstring>{L"51", L"359.9999"}));
    EXPECT_EQ(PairsFrom(text, L"0", L"CIRCLE", 10).back(),
              (std::pair<std::wstring, std::wstring>{L"40", L"0.750000"}));
    // A text of 2.5 mm on paper at 1:100 is 0.25 m high; width factor 0.35; colour of its style; the stored
    // line break as \P.
    EXPECT_EQ(PairsFrom(text, L"0", L"TEXT", 14), (P{{L"0", L"TEXT"},
                                                     {L"100", L"AcDbEntity"},
                                                     {L"8", L"Normal"},
                                                     {L"6", L"BYLAYER"},
                                                     {L"62", L"5"},
                                                     {L"100", L"AcDbText"},
                                                     {L"10", L"0.000000"},
                                                     {L"20", L"16.000000"},
                                                     {L"30", L"0.0"},
                                                     {L"40", L"0.250000"},
                                                     {L"41", L"0.350000"},
                                                     {L"50", L"15.000000"},
                                                     {L"1", L"Axis\\PA"},
                                                     {L"0", L"ENDSEC"}}));
    // One entity per exported object: dimension, graph and face give none.
    const auto pairs = PairsOf(text);
    std::map<std::wstring, int> kinds;
    for (const auto& [code, value] : pairs)
        if (code == L"0")
            ++kinds[value];
    EXPECT_EQ(kinds, (std::map<std::wstring, int>{{L"ARC", 1},
                                                  {L"CIRCLE", 1},
                                                  {L"ENDSEC", 4},
                                                  {L"ENDTAB", 2},
                                                  {L"EOF", 1},
                                                  {L"LAYER", 6},
                                                  {L"LINE", 1},
                                                  {L"LTYPE", 1},
                                                  {L"POINT", 1},
                                                  {L"POLYLINE", 3},
                                                  {L"SECTION", 4},
                                                  {L"SEQEND", 3},
                                                  {L"TABLE", 2},
                                                  {L"TEXT", 1},
                                                  {L"VERTEX", 10}}));
}

TEST_F(DxfExportTest, FrameElementsAreLinesBetweenTheirNodesOnLayerZero) {
    FrameModel& m = doc->model;
    for (const auto& [name, x, z] : {std::tuple{L"N01", 1.0, 2.0}, std::tuple{L"N02", 4.0, 6.0}}) {
        auto node = std::make_unique<Node>(x, z);
        node->Name = name;
        m.AddNode(std::move(node));
    }
    auto element = std::make_unique<VexaBeam>();
    element->Name = L"FE01";
    element->StartNodeName = L"N01";
    element->EndNodeName = L"N02";
    m.AddBeam(std::move(element));
    auto beam = std::make_unique<DrawBeam>(doc.get());
    beam->SetName(L"FE01");
    Put(std::move(beam), L"Beams", kRed);
    // An element the model does not have gives nothing.
    auto orphan = std::make_unique<DrawBeam>(doc.get());
    orphan->SetName(L"FE99");
    Put(std::move(orphan), L"Beams", kRed);
    const std::wstring text = ExportText();
    EXPECT_EQ(PairsFrom(text, L"0", L"LINE", 13), (P{{L"0", L"LINE"},
                                                     {L"100", L"AcDbEntity"},
                                                     {L"8", L"0"},
                                                     {L"6", L"BYLAYER"},
                                                     {L"62", L"1"},
                                                     {L"100", L"AcDbLine"},
                                                     {L"10", L"1.000000"},
                                                     {L"20", L"2.000000"},
                                                     {L"30", L"0.0"},
                                                     {L"11", L"4.000000"},
                                                     {L"21", L"6.000000"},
                                                     {L"31", L"0.0"},
                                                     {L"0", L"ENDSEC"}}));
}

TEST_F(DxfExportTest, ColoursOfObjectsByTheCodeMap) {
    AddObjects(doc->GetLayer(0)->name, 0.0, -1);
    Put(std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(1, 1, 0)), doc->GetLayer(0)->name, 0x808080);
    const std::wstring text = ExportText();
    EXPECT_EQ(PairsFrom(text, L"0", L"LINE", 5).back().second, L"256"); // by layer
    const auto pairs = PairsOf(text);
    std::wstring lastLineColour;
    for (std::size_t i = 0; i + 4 < pairs.size(); ++i)
        if (pairs[i] == std::pair<std::wstring, std::wstring>{L"0", L"LINE"})
            lastLineColour = pairs[i + 4].second;
    EXPECT_EQ(lastLineColour, L"7"); // a colour without a number of its own
}

TEST_F(DxfExportTest, NumbersHaveADecimalPointUnderAnyLanguage) {
    AddObjects(doc->GetLayer(0)->name, 0.5, kRed);
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the German locale is not installed";
    const std::wstring text = ExportText();
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(text.find(L"0.500000"), std::wstring::npos);
    EXPECT_EQ(text.find(L"0,500000"), std::wstring::npos);
}

TEST_F(DxfExportTest, TheRenderListIsWrittenInThreeDimensions) {
    DrawLine line(doc.get(), Pt(1, 2, 3), Pt(4, 5, 6));
    line.SetAttributeIndex(AttributeOf(kRed));
    DrawFace face;
    face.SetDocument(doc.get());
    face.SetLayerName(L"Faces");
    for (int i = 0; i < 4; ++i)
        face.SetCorner(i, Pt(i, 10 + i, 20 + i));
    DrawFace unnamed;
    doc->drawOptions.renderMode = true;
    doc->AppendToRenderList(&line);
    doc->AppendToRenderList(&face);
    doc->AppendToRenderList(&unnamed);
    AddObjects(L"Normal", 0.0, kGreen); // the drawing list is not written
    const std::wstring first = doc->GetLayer(0)->name;
    const std::wstring text = ExportText();
    doc->ClearRenderList();
    EXPECT_EQ(PairsFrom(text, L"0", L"LINE", 12), (P{{L"0", L"LINE"},
                                                     {L"100", L"AcDbEntity"},
                                                     {L"8", first},
                                                     {L"6", L"BYLAYER"},
                                                     {L"62", L"1"},
                                                     {L"100", L"AcDbLine"},
                                                     {L"10", L"1.000000"},
                                                     {L"20", L"3.000000"},
                                                     {L"30", L"2.000000"},
                                                     {L"11", L"4.000000"},
                                                     {L"21", L"6.000000"},
                                                     {L"31", L"5.000000"}}));
    const P face3d = PairsFrom(text, L"0", L"3DFACE", 19);
    ASSERT_EQ(face3d.size(), 19u);
    EXPECT_EQ(face3d[2].second, first);
    EXPECT_EQ(face3d[6], (std::pair<std::wstring, std::wstring>{L"10", L"0.000000"}));
    EXPECT_EQ(face3d[7], (std::pair<std::wstring, std::wstring>{L"20", L"20.000000"}));
    EXPECT_EQ(face3d[8], (std::pair<std::wstring, std::wstring>{L"30", L"10.000000"}));
    EXPECT_EQ(face3d[17], (std::pair<std::wstring, std::wstring>{L"33", L"13.000000"}));
    EXPECT_EQ(PairsFrom(text, L"0", L"ENDSEC", 1).size(), 1u);
    EXPECT_EQ(PairsFrom(text, L"0", L"POINT", 1).size(), 0u);
    int faces = 0;
    for (const auto& pair : PairsOf(text))
        faces += pair == std::pair<std::wstring, std::wstring>{L"0", L"3DFACE"} ? 1 : 0;
    EXPECT_EQ(faces, 1); // the face without a layer name is skipped
}

TEST_F(DxfExportTest, FailuresAreReported) {
    AddObjects(doc->GetLayer(0)->name, 0.0, kRed);
    const std::wstring missing = PathOf(File("no/folder/plan.dxf"));
    EXPECT_FALSE(ExportDxf(*doc, missing));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, missing + L": No such file or directory");
    prompt.Clear();
    // A device that takes no bytes: the file opens, the writing fails.
    EXPECT_FALSE(ExportDxf(*doc, L"/dev/full"));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text, L"The file /dev/full could not be written completely.");
    prompt.Clear();
    EXPECT_TRUE(ExportDxf(*doc, PathOf(File("plan.dxf"))));
    EXPECT_TRUE(prompt.Records().empty());
    EXPECT_EQ(ReadBytes(File("plan.dxf")), WideToAnsi(ExportText()));
}

TEST_F(DxfExportTest, CharactersOutsideTheCodePageAndTheCodePageItself) {
    AddLayer(L"Wände", kRed, true, false);
    Put(std::make_unique<DrawTxt>(doc.get(), Pt(0, 0, 0), L"Ø 50 \u2300"), L"Wände", kRed);
    ASSERT_TRUE(ExportDxf(*doc, PathOf(File("plan.dxf"))));
    const std::string bytes = ReadBytes(File("plan.dxf"));
    EXPECT_NE(bytes.find("\r\n2\r\nW\xE4nde\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n1\r\n\xD8 50 \\U+2300\r\n"), std::string::npos);
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
}

// Under the Chinese GUI the first layer is named in Chinese; Serbian and Russian names and texts lie outside
// Windows-1252 as well. ezdxf reads every name and text as it was, and the import brings them back.
TEST_F(DxfExportTest, NamesAndTextsOutsideTheCodePageReachOtherProgramsWhole) {
    std::string why;
    if (!HasPythonModule("ezdxf", why))
        GTEST_SKIP() << why;
    const std::wstring first = L"\u56FE\u5C420";
    doc->GetLayer(0)->name = first;
    AddLayer(L"\u010Cvor", kRed, true, false);
    Put(std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(2, 0, 0)), first, kRed);
    Put(std::make_unique<DrawTxt>(doc.get(), Pt(0, 1, 0), L"\u0421\u0442\u0435\u043D\u0430 \u2300 20"),
        L"\u010Cvor", kRed);
    ASSERT_TRUE(ExportDxf(*doc, PathOf(File("plan.dxf"))));
    EXPECT_EQ(ReadBytes(File("plan.dxf")).find('?'), std::string::npos);
    std::string output;
    ASSERT_TRUE(RunPython("read_dxf.py", {File("plan.dxf").string()}, output)) << output;
    std::vector<std::string> layers;
    std::vector<std::vector<std::string>> entities;
    for (const std::string& line : Lines(output)) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "AUDIT")
            EXPECT_EQ(f[1], "0") << output;
        else if (f[0] == "ERROR")
            ADD_FAILURE() << line;
        else if (f[0] == "LAYER")
            layers.push_back(f[1]);
        else if (f[0] != "VERSION")
            entities.push_back(f);
    }
    EXPECT_NE(std::find(layers.begin(), layers.end(), ToUtf8(first)), layers.end()) << output;
    EXPECT_NE(std::find(layers.begin(), layers.end(), ToUtf8(L"\u010Cvor")), layers.end()) << output;
    ASSERT_EQ(entities.size(), 2u) << output;
    EXPECT_EQ(entities[0][1], ToUtf8(first));
    EXPECT_EQ(entities[1][1], ToUtf8(L"\u010Cvor"));
    EXPECT_EQ(entities[1].back(), ToUtf8(L"\u0421\u0442\u0435\u043D\u0430 \u2300 20"));

    auto imported = NewDocument();
    imported->SetFirstView(&view);
    ASSERT_TRUE(ImportDxf(*imported, PathOf(File("plan.dxf")), [] {
        return std::optional(DxfImportOptions{1, 100, false});
    }));
    ASSERT_EQ(imported->GetObjectCount(), 2);
    EXPECT_EQ(imported->GetObject(0)->GetLayerName(), first);
    EXPECT_NE(imported->FindLayer(L"\u010Cvor"), nullptr);
    EXPECT_EQ(dynamic_cast<const DrawTxt&>(*imported->GetObject(1)).GetText(),
              L"\u0421\u0442\u0435\u043D\u0430 \u2300 20");
    imported->SetFirstView(nullptr);
}

TEST_F(DxfExportTest, EzdxfReadsTheExportWithoutErrors) {
    std::string why;
    if (!HasPythonModule("ezdxf", why))
        GTEST_SKIP() << why;
    AddLayers();
    AddObjects(L"Normal", 0.0, kRed);
    AddObjects(L"Hidden", 100.0, kGreen);
    AddObjects(L"Both", 200.0, -1);
    AddObjects(L"Locked", 300.0, 0x808080);
    doc->GetTextStyle(0)->height = 0.0035;
    doc->GetTextStyle(0)->width = 0.0035 * 0.8;
    doc->GetTextStyle(0)->colour = -1;
    doc->pageSettings.SetScale(50);
    ASSERT_TRUE(ExportDxf(*doc, PathOf(File("plan.dxf"))));
    std::string output;
    ASSERT_TRUE(RunPython("read_dxf.py", {File("plan.dxf").string()}, output)) << output;
    std::vector<std::vector<std::string>> layers, entities;
    int audits = 0;
    for (const std::string& line : Lines(output)) {
        const std::vector<std::string> f = Fields(line);
        if (f[0] == "AUDIT") {
            EXPECT_EQ(f[1], "0") << output;
            ++audits;
        } else if (f[0] == "ERROR") {
            ADD_FAILURE() << line;
        } else if (f[0] == "VERSION") {
            EXPECT_EQ(f[1], "AC1015");
        } else if (f[0] == "LAYER") {
            layers.push_back(f);
        } else {
            entities.push_back(f);
        }
    }
    EXPECT_EQ(audits, 2);
    // Layers: name, colour, flags, on, frozen, locked.
    const std::map<std::string, std::vector<std::string>> expectedLayers{
        {"Normal", {"1", "0", "1", "0", "0"}}, {"Hidden", {"-5", "1", "0", "1", "0"}},
        {"Locked", {"3", "4", "1", "0", "1"}}, {"Both", {"-7", "5", "0", "1", "1"}},
        {"Black", {"7", "0", "1", "0", "0"}},  {ToUtf8(doc->GetLayer(0)->name), {"7", "0", "1", "0", "0"}}};
    for (const auto& [layerName, state] : expectedLayers) {
        const std::string& name = layerName;
        const auto found =
            std::find_if(layers.begin(), layers.end(), [&name](const auto& f) { return f[1] == name; });
        ASSERT_NE(found, layers.end()) << name;
        EXPECT_EQ(std::vector<std::string>(found->begin() + 2, found->end()), state) << name;
    }
    // Eight entities per layer in drawing order, each on its layer with the colour of its attribute (-1: 256
    // by layer; grey 0x808080 has no number: 7).
    ASSERT_EQ(entities.size(), 32u) << output;
    const std::pair<std::string, std::string> layerColours[] = {
        {"Normal", "1"}, {"Hidden", "3"}, {"Both", "256"}, {"Locked", "7"}};
    const char* kinds[] = {"LINE", "POINT", "POLYLINE", "POLYLINE", "POLYLINE", "CIRCLE", "ARC", "TEXT"};
    for (int group = 0; group < 4; ++group) {
        const double offset = 100.0 * group;
        for (int k = 0; k < 8; ++k) {
            const std::vector<std::string>& e = entities[8 * group + k];
            EXPECT_EQ(e[0], kinds[k]);
            EXPECT_EQ(e[1], layerColours[group].first);
            EXPECT_EQ(e[2], k == 7 ? "256" : layerColours[group].second) << e[0]; // the text: its style's -1
        }
        auto value = [&](int k, int field) { return std::stod(entities[8 * group + k][field]); };
        EXPECT_DOUBLE_EQ(value(0, 3), offset);
        EXPECT_DOUBLE_EQ(value(0, 4), 1.0);
        EXPECT_DOUBLE_EQ(value(0, 6), offset + 2.5);
        EXPECT_DOUBLE_EQ(value(0, 7), -1.25);
        EXPECT_DOUBLE_EQ(value(1, 3), offset + 0.5);
        EXPECT_DOUBLE_EQ(value(1, 4), 3.0);
        // Open polyline of three vertices, closed one of three, the rectangle closed with four corners.
        const std::vector<std::string>& open = entities[8 * group + 2];
        EXPECT_EQ(std::vector<std::string>(open.begin() + 3, open.begin() + 5),
                  (std::vector<std::string>{"0", "3"}));
        EXPECT_EQ(entities[8 * group + 3][3], "1");
        const std::vector<std::string>& rect = entities[8 * group + 4];
        ASSERT_EQ(rect.size(), 9u);
        EXPECT_EQ(rect[4], "4");
        const std::string corner =
            std::to_string(offset).substr(0, std::to_string(offset).find('.')) + ".0,9.0";
        EXPECT_EQ(rect[5], corner); // (offset + 2 - 4 / 2, 10 - 2 / 2)
        EXPECT_DOUBLE_EQ(value(5, 5), 0.75);
        EXPECT_DOUBLE_EQ(value(6, 6), 30.0);
        EXPECT_DOUBLE_EQ(value(6, 7), 359.9999);
        // Text: 3.5 mm at 1:50 is 0.175 m; width factor 0.8; rotation 15 degrees.
        EXPECT_DOUBLE_EQ(value(7, 5), 0.175);
        EXPECT_DOUBLE_EQ(value(7, 6), 0.8);
        EXPECT_DOUBLE_EQ(value(7, 7), 15.0);
        EXPECT_EQ(entities[8 * group + 7][8], "Axis\\PA");
    }
}

TEST_F(DxfExportTest, TheImportReadsTheExportBack) {
    AddLayers();
    AddObjects(L"Normal", 0.0, kRed);
    doc->GetTextStyle(0)->height = 0.0025;
    doc->GetTextStyle(0)->width = 0.0025 * 0.35;
    doc->pageSettings.SetScale(100);
    ASSERT_TRUE(ExportDxf(*doc, PathOf(File("plan.dxf"))));
    auto imported = NewDocument();
    imported->SetFirstView(&view);
    ASSERT_TRUE(ImportDxf(*imported, PathOf(File("plan.dxf")), [] {
        return std::optional(DxfImportOptions{1, 100, false});
    }));
    EXPECT_TRUE(prompt.Records().empty());
    ASSERT_EQ(imported->GetObjectCount(), 8);
    // The text took the colour of its style, -1, which comes back as "by layer".
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(imported->GetObject(i)->GetLayerName(), L"Normal");
        EXPECT_EQ(imported->GetAttribute(imported->GetObject(i)->attributeIndex)->Color, i < 7 ? kRed : -1);
    }
    const auto& line = dynamic_cast<const DrawLine&>(*imported->GetObject(0));
    EXPECT_EQ(line.endPoint.y, -1.25);
    const auto& rect = dynamic_cast<DrawPolyLine&>(*imported->GetObject(4));
    EXPECT_EQ(rect.GetVertexCount(), 4);
    EXPECT_TRUE(rect.IsClosed());
    const auto& arc = dynamic_cast<const DrawArc&>(*imported->GetObject(6));
    EXPECT_EQ(arc.endAngle, 359.9999);
    const auto& text = dynamic_cast<const DrawTxt&>(*imported->GetObject(7));
    EXPECT_EQ(text.GetText(), L"Axis\\PA");
    EXPECT_DOUBLE_EQ(imported->FindTextStyle(text.GetTextStyleName())->height, 0.0025);
    EXPECT_DOUBLE_EQ(imported->FindTextStyle(text.GetTextStyleName())->width, 0.0025 * 0.35);
    // The layers come back with their state; Both has the colour 7 it was written with.
    EXPECT_FALSE(imported->FindLayer(L"Hidden")->visible);
    EXPECT_TRUE(imported->FindLayer(L"Locked")->locked);
    EXPECT_FALSE(imported->FindLayer(L"Both")->visible);
    EXPECT_TRUE(imported->FindLayer(L"Both")->locked);
    imported->SetFirstView(nullptr);
}

} // namespace
