// The document file: the bytes and order of what the writer puts down, a read-back that restores every field,
// the version gates of hand-written old files, and texts that look like section headers.
#include "tests/document/DocumentTestSupport.h"
#include "tests/modelfile/ModelSectionsText.h"

#include "document/CDravDoc_records.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawDragLine.h"
#include "drafting/DrawFace.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawTxt.h"

#include <regex>
#include <sstream>
#include <typeinfo>
#include <vector>

namespace {
std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::wstring line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

int IndexOf(const std::vector<std::wstring>& lines, const std::wstring& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line)
            return static_cast<int>(i);
    return -1;
}
} // namespace

class DocumentFileTest : public DocumentTest {};

TEST_F(DocumentFileTest, HeaderSectionsAndCountsAsTheFormatFixes) {
    auto doc = NewDocument();
    AddSampleDrawing(*doc);
    const auto path = TempPath("layout.vmd");
    ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
    const std::string bytes = ReadBytes(path);
    // No byte-order mark: the file opens with "U" as one UTF-16LE unit.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("U\0", 2));
    const std::wstring text = FromUtf16Bytes(bytes);
    EXPECT_EQ(text, doc->documentText);
    const auto lines = Lines(text);
    EXPECT_EQ(lines[0].substr(0, 30), L"Unicode Data File for Velmora.");
    std::wistringstream header(lines[0]);
    std::wstring word;
    for (int i = 0; i < 5; ++i)
        header >> word;
    EXPECT_EQ(word, L"Velmora.");
    EXPECT_EQ(lines[1], std::wstring(69, L'-'));
    EXPECT_EQ(lines.back(), L"[END]");

    const std::vector<std::wstring> order = {
        L"[VERSION]",          L"[SETTINGS]",   L"[DRAVDOCSETTINGS]", L"[DRAVVIEWSETTINGS]",
        L"[DEVELOPMENT]",      L"[ATTRIBUTES]", L"[LAYERS]",          L"[TEXTSTYLES]",
        L"[DIMENSIONSTYLES]",  L"[POINTS]",     L"[LINES]",           L"[RECTANGLES]",
        L"[POLYLINES]",        L"[GRAPHS]",     L"[CIRCLES]",         L"[ARCS]",
        L"[LINEARDIMENSIONS]", L"[TEXT]",       L"[PAGESETTINGS]",    L"[PROJECT]"};
    int previous = -1;
    for (const std::wstring& name : order) {
        const int at = IndexOf(lines, name);
        ASSERT_GT(at, previous) << std::string(name.begin(), name.end());
        if (name != L"[PROJECT]") {
            EXPECT_EQ(lines[at - 1], L"") << "an empty line before each section";
        }
        previous = at;
    }
    const int version = IndexOf(lines, L"[VERSION]");
    EXPECT_EQ(lines[version + 1], L"File version: e.g. 190 = 1.90");
    EXPECT_EQ(lines[version + 2], L"218.000000"); // 2.18 x 100 in fixed notation, six decimals
    const int settings = IndexOf(lines, L"[SETTINGS]");
    EXPECT_EQ(lines[settings + 1],
              L"Velmora: 1 = TRUE, elements underlined, element names, section, material,");
    // The new document's model has no frame element: flag 0; then the 17 settings, two blanks between.
    EXPECT_EQ(lines[settings + 4].substr(0, 3), L"0  ");
    std::wistringstream values(lines[settings + 4]);
    int count = 0;
    while (values >> word)
        ++count;
    EXPECT_EQ(count, 18);
    // Counts: the whole attribute table (the set-up's two and the three of the program's layers), the user
    // layers only, one object of each drawing kind.
    EXPECT_EQ(lines[IndexOf(lines, L"[ATTRIBUTES]") + 2], L"5");
    EXPECT_EQ(lines[IndexOf(lines, L"[LAYERS]") + 2], L"1");
    EXPECT_EQ(lines[IndexOf(lines, L"[LAYERS]") + 1], L"Name:\tactive: locked: Application: Attribute");
    for (const wchar_t* name : {L"[POINTS]", L"[LINES]", L"[RECTANGLES]", L"[POLYLINES]", L"[GRAPHS]",
                                L"[CIRCLES]", L"[ARCS]", L"[LINEARDIMENSIONS]", L"[TEXT]"})
        EXPECT_EQ(lines[IndexOf(lines, name) + 2], L"1") << std::string(name, name + wcslen(name));
    const int page = IndexOf(lines, L"[PAGESETTINGS]");
    EXPECT_EQ(lines[page + 2],
              L"Border: Footer: Header: Titleblock Small: Big: Scale: Orientation: PSCombatible: "
              L"Comp: Eng: Prj: Elem:");
    // The default layout: margins 0.015, 0.01, 0.015, 0.015, header and footer 0.01, ... scale 100, fitted,
    // portrait, not PS-compatible; then the company of the title block.
    EXPECT_EQ(lines[page + 3], L"0.015000  0.010000  0.015000  0.015000  0.010000  0.010000  0  0  0.000000  "
                               L"0.000000  1  0  0  1  0  100.000000  1  1  0");
    EXPECT_EQ(lines[page + 4], GetProgramPaths().GetCompanyName());
}

TEST_F(DocumentFileTest, ReadBackRestoresEveryStoredField) {
    auto doc = NewDocument();
    AddSampleDrawing(*doc);
    Layer extra(L"Walls", 0, false);
    extra.locked = true;
    doc->AddLayer(extra);
    TextStyle style;
    style.name = L"Big";
    style.height = 0.005;
    style.logFont.faceName = L"DejaVu Sans";
    doc->AddTextStyle(style);
    doc->FindOrAddAttribute(255, 2, 0.5, 3);
    doc->currentLayer = 1;
    doc->currentAttribute = 2;
    doc->LTScale = 2.5;
    doc->viewSettings.grid = 1;
    doc->viewSettings.gridSpacing = Pt(0.25, 0.5, 0);
    doc->viewSettings.selectDist = 12.0;
    doc->viewSettings.plotBlackAndWhite = true;
    doc->developmentSettings.chain = {L"FE01", L"FE02"};
    doc->developmentSettings.dz = true;
    doc->pageSettings.company = L"Orvane Engineering GmbH";
    doc->pageSettings.orientation = 2;
    doc->pageSettings.SetScale(50);
    StructureDrawSettings::HingeSize = 0.003;
    const auto path = TempPath("roundtrip.vmd");
    ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
    const std::wstring first = doc->documentText;

    auto back = NewDocument();
    StructureDrawSettings::HingeSize = 0.002;
    ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
    EXPECT_FALSE(back->IsModified());
    EXPECT_EQ(back->GetObjectCount(), 9);
    EXPECT_EQ(back->GetFirstApplicationLayerIndex(), 2);
    EXPECT_TRUE(back->FindLayer(L"Walls")->locked);
    EXPECT_EQ(back->FindTextStyle(L"Big")->logFont.faceName, L"DejaVu Sans");
    EXPECT_EQ(back->currentLayer, 1);
    EXPECT_EQ(back->viewSettings.gridSpacing.y, 0.5);
    EXPECT_TRUE(back->viewSettings.plotBlackAndWhite);
    EXPECT_EQ(back->developmentSettings.chain.size(), 2u);
    EXPECT_EQ(back->pageSettings.company, L"Orvane Engineering GmbH");
    EXPECT_EQ(StructureDrawSettings::HingeSize, 0.003);
    EXPECT_EQ(GetProgramPaths().GetDocumentPath(), PathOf(path));
    // Writing the document read gives the same text: every field written came back.
    const auto again = TempPath("again.vmd");
    ASSERT_TRUE(back->WriteDocument(PathOf(again)));
    EXPECT_EQ(back->documentText, first);
}

TEST_F(DocumentFileTest, TextsThatLookLikeHeadersDoNotDerailReading) {
    auto doc = NewDocument();
    const std::wstring layer = doc->GetLayer(0)->name;
    for (const wchar_t* contents : {L"EOF", L"[END]", L"[PAGESETTINGS]", L"[TEXT]", L"[LINES]"}) {
        auto text = std::make_unique<DrawTxt>(doc.get(), Pt(1, 1, 0), contents);
        text->SetLayerName(layer);
        doc->AddObject(std::move(text));
    }
    // A text longer than a line: the writer keeps it within what the reader takes back.
    auto longText = std::make_unique<DrawTxt>(doc.get(), Pt(2, 2, 0), std::wstring(2000, L'x'));
    longText->SetLayerName(layer);
    doc->AddObject(std::move(longText));
    doc->pageSettings.engineer = L"R. Engineer";
    const auto path = TempPath("tricky.vmd");
    ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
    ASSERT_EQ(back->GetObjectCount(), 6);
    EXPECT_EQ(static_cast<DrawTxt*>(back->GetObject(1))->GetText(), L"[END]");
    EXPECT_EQ(back->pageSettings.engineer, L"R. Engineer");
    for (const std::wstring& message : prompt.Texts())
        ADD_FAILURE() << std::string(message.begin(), message.end());
}

// A hand-written document of a given version with the layout of that version.
std::wstring OldDocument(int version, bool withVersion = true) {
    const double v = version / 100.0;
    std::wstring t = L"Unicode Data File for Velmora.\r\n" + std::wstring(69, L'-') + L"\r\n";
    if (withVersion)
        t += L"\r\n[VERSION]\r\nlegend\r\n" + std::to_wstring(version) + L"\r\n";
    t += L"\r\n[SETTINGS]\r\n";
    t += v > 1.1 ? L"a\r\nb\r\nc\r\n" : L"a\r\n";
    // frame, underlined, element names, (sections, materials), node names, hinge, force, dist, force value,
    // (distr offset), diagram scale x 1000, marked, all, (axis), (hatched), deflection, precision
    t += L"0  1  0  ";
    if (v > 1.1)
        t += L"1  1  ";
    t += L"1  0.004  0.008  0.001  1  ";
    if (v > 1.43)
        t += L"0  ";
    t += L"0.2  1  0  ";
    if (v > 1.0)
        t += L"0  ";
    if (v > 1.77)
        t += L"0  ";
    t += L"25.0  3\r\n";
    t += L"\r\n[DRAVDOCSETTINGS]\r\nlegend\r\n12.0  7.0  0  0  0";
    t += v > 1.01 ? L"  0  1.5  2.0\r\n" : L"\r\n";
    t += L"\r\n[DRAVVIEWSETTINGS]\r\nlegend\r\n0  0  1  0.5  0.5  0  0.1  0.1  8.0  0  0.0  12.0  7.0  ";
    t += v > 1.01 ? L"1  \r\n" : L"\r\n";
    t += L"\r\n[DEVELOPMENT]\r\nlegend\r\nDEFAULT  1 1 1 ";
    t += v > 1.44 ? L"1 1 1 " : L"";
    t += L"0 0 LC01  3 0.5 0  \r\n\r\n";
    t += L"\r\n[ATTRIBUTES]\r\nlegend\r\n2\r\n0  1.000000  1  0\r\n-1  1.000000  -1  -1\r\n";
    t += L"\r\n[LAYERS]\r\nlegend\r\n1\r\nOld  1  0  ";
    t += v > 1.01 ? L"0  1\r\n" : L"1\r\n";
    t += L"\r\n[TEXTSTYLES]\r\nlegend\r\n1\r\nStd  0.0025  0.000875  0.0  -1  400  0  0  1  ";
    t += v > 1.01 ? L"0  \tArial\r\n" : L"\tArial\r\n";
    t += L"\r\n[DIMENSIONSTYLES]\r\nlegend\r\n0\r\n";
    for (const wchar_t* name : {L"[POINTS]", L"[LINES]", L"[RECTANGLES]", L"[POLYLINES]", L"[GRAPHS]",
                                L"[CIRCLES]", L"[ARCS]", L"[LINEARDIMENSIONS]", L"[TEXT]"})
        t += L"\r\n" + std::wstring(name) + L"\r\nlegend\r\n0\r\n";
    t += L"\r\n[PAGESETTINGS]\r\n";
    t += v > 1.91 ? L"a\r\nb\r\n" : L"a\r\n";
    t += L"0.02  0.01  0.015  0.015  0.01  0.01  0  0  0.0  0.0  1  0  0  1  0  200.0  ";
    if (v > 1.9)
        t += L"1  ";
    t += L"2  ";
    if (v > 1.33)
        t += L"1  ";
    t += L"\r\nComp\r\nEng\r\nPrj\r\nElem\r\nFoot\r\nHead\r\n";
    // From 1.3 on the model's sections follow, also for a document without a frame.
    if (v >= 1.3)
        t += EmptyModelSections(version);
    t += L"\r\n[END]\r\n";
    return t;
}

TEST_F(DocumentFileTest, OldVersionsReadAsTheirGatesSay) {
    struct Case {
        int version;
        bool hasVersion;
        bool annotateSections; // > 1.1
        bool drawAxis;         // > 1.0: else unchanged (true here)
        bool offsetLoads;      // > 1.43: else unchanged (true after set-up)
        bool hatch;            // > 1.77: else true
        double selectDist;     // < 1.4: 16
        bool fitted;           // > 1.9
        bool ps;               // > 1.33
        double ltScale;        // > 1.01
        bool dz;               // > 1.44
    } cases[] = {
        {100, false, false, true, true, true, 16.0, false, false, 1.0, false},
        {101, true, false, false, true, true, 16.0, false, false, 1.0, false},
        {110, true, false, false, true, true, 16.0, false, false, 1.5, false},
        {130, true, true, false, true, true, 16.0, false, false, 1.5, false},
        {140, true, true, false, true, true, 8.0, false, true, 1.5, false},
        {143, true, true, false, true, true, 8.0, false, true, 1.5, false},
        {177, true, true, false, false, true, 8.0, false, true, 1.5, true},
        {191, true, true, false, false, false, 8.0, true, true, 1.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const auto path = TempPath("old" + std::to_string(c.version) + ".vmd");
        WriteBytes(path, Utf16Bytes(OldDocument(c.version, c.hasVersion)));
        DraftingSettings::DrawDiagramAxis = true;
        auto doc = NewDocument();
        int landscape = -1;
        doc->onPrinterOrientation = [&landscape](bool value) { landscape = value ? 1 : 0; };
        prompt.Clear();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        for (const std::wstring& message : prompt.Texts())
            ADD_FAILURE() << std::string(message.begin(), message.end());
        EXPECT_EQ(landscape, 1) << "the layout's orientation 2 reaches the printer defaults";
        EXPECT_DOUBLE_EQ(GetProgramPaths().GetFileVersion(), c.version / 100.0);
        EXPECT_EQ(StructureDrawSettings::AnnotateSections, c.annotateSections);
        EXPECT_EQ(DraftingSettings::DrawDiagramAxis, c.drawAxis);
        EXPECT_EQ(StructureDrawSettings::OffsetDistributedLoads, c.offsetLoads);
        EXPECT_EQ(DraftingSettings::HatchDiagrams, c.hatch);
        EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 0.0002);
        EXPECT_EQ(DraftingSettings::ValuePrecision, 3);
        EXPECT_DOUBLE_EQ(doc->viewSettings.selectDist, c.selectDist);
        EXPECT_EQ(doc->pageSettings.fitted, c.fitted);
        EXPECT_EQ(doc->pageSettings.PSCompatible, c.ps);
        EXPECT_DOUBLE_EQ(doc->LTScale, c.ltScale);
        EXPECT_EQ(doc->developmentSettings.dz, c.dz);
        EXPECT_EQ(doc->pageSettings.orientation, 2);
        EXPECT_EQ(doc->pageSettings.headerText, L"Head");
        EXPECT_EQ(doc->GetLayer(0)->name, L"Old");
        EXPECT_EQ(doc->GetTextStyle(0)->logFont.faceName, L"Arial");
        EXPECT_EQ(doc->MinDocSize.x, 12.0);
    }
    DraftingSettings::ValuePrecision = 2;
    DraftingSettings::DrawDiagramAxis = true;
}

// Values that cannot be read in files of older versions: a hinge size "nan", the drawing limits cut after
// their x and a print scale "nan". Each takes its default and is told, and the values after it are read by
// the version's rules: a cut line never reaches into the next section.
TEST_F(DocumentFileTest, AnOldFileWithValuesThatCannotBeReadKeepsItsVersionRules) {
    namespace S = StructureDrawSettings;
    const double hinge = S::HingeSize, force = S::ForceSize;
    const std::wregex limits(L"(\\[DRAVDOCSETTINGS\\]\r\nlegend\r\n12\\.0)[^\r]*");
    for (const int version : {100, 101, 143, 191}) {
        SCOPED_TRACE(version);
        std::wstring text = std::regex_replace(OldDocument(version), limits, L"$1");
        for (const auto& [from, to] : {std::pair{L"0.004  0.008", L"nan  0.008"}, {L"200.0", L"nan"}}) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::wstring::npos);
            text.replace(at, std::wcslen(from), to);
        }
        const auto path = TempPath("old-damaged" + std::to_string(version) + ".vmd");
        WriteBytes(path, Utf16Bytes(text));
        prompt.Clear();
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        ASSERT_EQ(prompt.Texts().size(), 1u);
        for (const wchar_t* told :
             {L"HingeSize (\"nan\") of section [SETTINGS]", L"MinDocSizeZ (missing)",
              L"of section [DRAVDOCSETTINGS]", L"the setting Scale (\"nan\") of section [PAGESETTINGS]"})
            EXPECT_NE(prompt.Texts()[0].find(told), std::wstring::npos) << std::wstring(told);
        EXPECT_EQ(S::HingeSize, 0.002);
        EXPECT_EQ(S::ForceSize, 0.008);
        EXPECT_EQ(DraftingSettings::ValuePrecision, 3);
        EXPECT_EQ(doc->MinDocSize.x, 12.0);
        EXPECT_EQ(doc->MinDocSize.y, 7.0); // from the extents of [DRAVVIEWSETTINGS]
        EXPECT_EQ(doc->LTScale, 1.0);
        EXPECT_EQ(doc->viewSettings.gridSpacing.x, 0.5);
        EXPECT_EQ(doc->GetLayer(0)->name, L"Old");
        EXPECT_EQ(doc->pageSettings.printScale, 100.0);
        EXPECT_EQ(doc->pageSettings.fitted, version > 190);
        EXPECT_EQ(doc->pageSettings.orientation, 2);
        EXPECT_EQ(doc->pageSettings.PSCompatible, version > 133);
        EXPECT_EQ(doc->pageSettings.headerText, L"Head");
    }
    S::HingeSize = hinge;
    S::ForceSize = force;
    DraftingSettings::ValuePrecision = 2;
}

// The reals of [SETTINGS] held to the ranges of the drawing pages that set them: hinge size 1 to 20 mm, force
// size 1 to 100 mm, force distance 0 to 100 mm, the diagram scale 0.001 to 1000 mm per 100 units (the file's
// value x 1000 is mm per unit, so 1e-5 to 10), the deflection scale 0.001 to 10000. A value within its range
// stays as it is, one beyond it is held at the nearer end, and the file written afterwards holds what was
// read.
TEST_F(DocumentFileTest, SettingsSizesAreHeldToTheRangesOfTheirPages) {
    namespace S = StructureDrawSettings;
    struct Saved {
        double hinge = S::HingeSize, force = S::ForceSize, distance = S::ForceDistance,
               diagram = DraftingSettings::DiagramScale, deflection = S::DeflectionScale;
        ~Saved() {
            S::HingeSize = hinge, S::ForceSize = force, S::ForceDistance = distance;
            DraftingSettings::DiagramScale = diagram, S::DeflectionScale = deflection;
        }
    } saved;
    // OldDocument's values from the hinge size to the deflection scale, replaced by those of a case.
    const std::wstring values = L"0.004  0.008  0.001  1  0  0.2  1  0  0  0  25.0";
    const auto document = [&values](const std::wstring& hinge, const std::wstring& force,
                                    const std::wstring& distance, const std::wstring& diagram,
                                    const std::wstring& deflection) {
        std::wstring text = OldDocument(218);
        const std::size_t at = text.find(values);
        if (at != std::wstring::npos)
            text.replace(at, values.size(),
                         hinge + L"  " + force + L"  " + distance + L"  1  0  " + diagram +
                             L"  1  0  0  0  " + deflection);
        return text;
    };
    struct Case {
        const wchar_t *hinge, *force, *distance, *diagram, *deflection;
        double hingeSize, forceSize, forceDistance, diagramScale, deflectionScale;
    } const cases[] = {
        {L"4294967296", L"1e308", L"1e308", L"1e308", L"1e308", 0.02, 0.1, 0.1, 0.01, 10000.0},
        {L"-1e308", L"-1e308", L"-1e308", L"-1e308", L"-1e308", 0.001, 0.001, 0.0, 1e-8, 0.001},
        {L"0", L"0", L"0", L"0", L"0", 0.001, 0.001, 0.0, 1e-8, 0.001},
        {L"0.0035", L"0.0125", L"0.0015", L"0.2", L"25", 0.0035, 0.0125, 0.0015, 0.0002, 25.0},
        {L"0.021", L"0.1001", L"0.1001", L"10.01", L"10000.01", 0.02, 0.1, 0.1, 0.01, 10000.0},
    };
    const auto expect = [](const Case& c) {
        EXPECT_EQ(S::HingeSize, c.hingeSize);
        EXPECT_EQ(S::ForceSize, c.forceSize);
        EXPECT_EQ(S::ForceDistance, c.forceDistance);
        EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, c.diagramScale);
        EXPECT_EQ(S::DeflectionScale, c.deflectionScale);
    };
    const auto path = TempPath("sizes.vmd");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.hinge) + L" " + c.force + L" " + c.distance + L" " + c.diagram + L" " +
                     c.deflection);
        const std::wstring text = document(c.hinge, c.force, c.distance, c.diagram, c.deflection);
        ASSERT_NE(text, OldDocument(218));
        WriteBytes(path, Utf16Bytes(text));
        prompt.Clear();
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        EXPECT_TRUE(prompt.Texts().empty());
        expect(c);
        ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
        auto back = NewDocument();
        S::HingeSize = S::ForceSize = S::ForceDistance = S::DeflectionScale = DraftingSettings::DiagramScale =
            -1;
        ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
        expect(c);
    }
    // A hinge size that is no number takes its default; the values after it are read and the value is told.
    WriteBytes(path, Utf16Bytes(document(L"nan", L"0.05", L"0.0015", L"0.2", L"25")));
    S::HingeSize = S::ForceSize = 0.03;
    prompt.Clear();
    auto doc = NewDocument();
    doc->OnOpenDocument(PathOf(path));
    EXPECT_EQ(S::HingeSize, 0.002);
    EXPECT_EQ(S::ForceSize, 0.05);
    EXPECT_EQ(S::DeflectionScale, 25.0);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_NE(prompt.Texts()[0].find(L"the setting HingeSize (\"nan\") of section [SETTINGS] cannot be read"),
              std::wstring::npos);
}

TEST_F(DocumentFileTest, DevelopmentRecordLine) {
    DevelopmentSettings record;
    record.chain = {L"FE01", L"FE02"};
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed; // the document stream's notation does not reach the distances
    record.Write(out);
    // The record's example line: name, eight flags, load case, 3, 0.5, the count and the names.
    EXPECT_EQ(out.str(), L"DEFAULT  1 1 1 0 0 0 0 0 LC01  3 0.5 2  FE01  FE02  \r\n");
    EXPECT_EQ(record.GetLoadCaseName(), L"LC01");
    DevelopmentSettings back;
    CDravDoc owner;
    back.owner = &owner;
    back.dx = true;
    GetProgramPaths().SetFileVersion(1.44); // five flags: dx, dz and dyy keep their values
    std::wistringstream in(L"Dev2  0 1 0 1 1 MinMax  2.5 0.75 1  FE07  \r\n");
    back.Read(in);
    EXPECT_EQ(back.name, L"Dev2");
    EXPECT_FALSE(back.N);
    EXPECT_TRUE(back.dx);
    EXPECT_TRUE(back.SigAs);
    EXPECT_TRUE(back.TauAsw);
    EXPECT_EQ(back.GetLoadCaseName(), L"MinMax");
    EXPECT_EQ(back.horDist, 0.75);
    ASSERT_EQ(back.chain.size(), 1u);
    EXPECT_EQ(back.chain[0], L"FE07");
}

// Every line that the document itself writes, typed from the format: an empty drawing, chosen settings, a
// chosen page layout. The table records between [ATTRIBUTES] and [POINTS] belong to their classes.
TEST_F(DocumentFileTest, GoldenLinesOfTheDocumentsOwnSections) {
    using namespace StructureDrawSettings;
    auto doc = NewDocument();
    ElementsUnderlined = false;
    AnnotateElementNames = true;
    AnnotateSections = true;
    AnnotateMaterials = false;
    AnnotateNodeNames = true;
    HingeSize = 0.002;
    ForceSize = 0.007;
    ForceDistance = 0.025;
    AnnotateForces = false;
    OffsetDistributedLoads = true;
    DraftingSettings::DiagramScale = 0.0002;
    DraftingSettings::AnnotateDiagramsAtMarkedPoints = true;
    DraftingSettings::AnnotateDiagramsAtAllPoints = false;
    DraftingSettings::DrawDiagramAxis = true;
    DraftingSettings::HatchDiagrams = false;
    DeflectionScale = 50.0;
    DraftingSettings::ValuePrecision = 3;
    DraftingSettings::TxtStyleScale = 1.5f;
    doc->MinDocSize = Pt(12.0, 7.0, 0.0);
    doc->currentAttribute = 1;
    doc->currentLayer = 0;
    doc->currentTextStyle = 0;
    doc->currentDimensionStyle = 0;
    doc->LTScale = 2.5;
    DravViewSettings& v = doc->viewSettings;
    v.GCS = 1;
    v.RCS = 0;
    v.grid = 1;
    v.gridSpacing = Pt(0.5, 0.25, 0.0);
    v.snap = 0;
    v.snapSpacing = Pt(0.1, 0.2, 0.0);
    v.selectDist = 8.0;
    v.gripSnap = 1;
    v.gripSnapDist = 0.05;
    v.plotBlackAndWhite = true;
    PageSettings& p = doc->pageSettings;
    p.leftMargin = 0.02;
    p.rightMargin = 0.011;
    p.topMargin = 0.012;
    p.bottomMargin = 0.013;
    p.headerDistance = 0.014;
    p.footerDistance = 0.016;
    p.pageNumberInHeader = 1;
    p.pageNumberInFooter = 0;
    p.origin = Pt(0.1, -0.05, 0.0);
    p.border = 0;
    p.footer = 1;
    p.header = 1;
    p.smallTitleBlock = 0;
    p.bigTitleBlock = 1;
    p.SetScale(50.0);
    p.orientation = 2;
    p.PSCompatible = true;
    p.company = L"Orvane Ltd";
    p.engineer = L"J. Smith";
    p.project = L"Hall 3";
    p.element = L"Frame A";
    p.footerText = L"Foot text";
    p.headerText = L"Head text";

    const auto path = TempPath("golden.vmd");
    ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
    const std::wstring text = FromUtf16Bytes(ReadBytes(path));
    const auto lines = Lines(text);
    // The header: the marker sentence, six blanks, then the rights notice.
    ASSERT_GT(lines[0].size(), 36u);
    EXPECT_EQ(lines[0].substr(0, 36), L"Unicode Data File for Velmora.      ");
    EXPECT_NE(lines[0][36], L' ');

    const std::vector<std::wstring> opening = {
        std::wstring(69, L'-'),
        L"",
        L"[VERSION]",
        L"File version: e.g. 190 = 1.90",
        L"218.000000",
        L"",
        L"[SETTINGS]",
        L"Velmora: 1 = TRUE, elements underlined, element names, section, material,",
        L"node names, hinge size, force size, force dist, force value, distr offset, graph size,",
        L"graph with axis, graph is hatched, deflection scale, value precision",
        // frame 0, underlined 0, names 1, sections 1, materials 0, nodes 1, hinge, force, dist, value 0,
        // offset 1, 0.0002 x 1000, marked 1, all 0, axis 1, hatched 0, deflection, precision
        L"0  0  1  1  0  1  0.002000  0.007000  0.025000  0  1  0.200000  1  0  1  0  50.000000  3",
        L"",
        L"[DRAVDOCSETTINGS]",
        L"MinDocSize x z Current Attribute Layer TxtStyle DimStyle LTScale TxtStyleScale",
        L"12.000000  7.000000  1  0  0  0  2.500000  1.500000",
        L"",
        L"[DRAVVIEWSETTINGS]",
        L"GCS RCS Grid x z Snap x z SelectDist GripSnap GripSnapDist Extends x z PlotBlackAndWhite",
        L"1  0  1  0.500000  0.250000  0  0.100000  0.200000  8.000000  1  0.050000  12.000000  7.000000  1 "
        L" ",
        L"",
        L"[DEVELOPMENT]",
        L"Name, N, V, M, dx, dz, dyy, SigAs, TauAsw, Load case, vertDist, horDist, NumOfElements, Names",
        L"DEFAULT  1 1 1 0 0 0 0 0 LC01  3 0.5 0  ",
        L"",
        L"",
        L"[ATTRIBUTES]",
        L"LType:\tLTScale:\tThickness:\tColor:",
    };
    ASSERT_GE(lines.size(), opening.size() + 1);
    for (std::size_t i = 0; i < opening.size(); ++i)
        EXPECT_EQ(lines[i + 1], opening[i]) << "line " << i + 1;

    const std::vector<std::pair<std::wstring, std::wstring>> tables = {
        {L"[LAYERS]", L"Name:\tactive: locked: Application: Attribute"},
        {L"[TEXTSTYLES]",
         L"Name: Height[m]: Width[m]: Angle[deg]: Color: Weight: Italic: Underline: Model Space: "
         L"Application: Font:"},
        {L"[DIMENSIONSTYLES]", L"Name: Scale: TickSize[m]: TickType: DimLineExt: ExtLineExt: ExtLineOffset: "
                               L"TxtVertPos: AutoTextScale: AutoTextDec: TxtPos:"},
    };
    for (const auto& [name, legend] : tables) {
        const int at = IndexOf(lines, name);
        ASSERT_GT(at, 0);
        EXPECT_EQ(lines[at - 1], L"");
        EXPECT_EQ(lines[at + 1], legend);
    }

    const std::vector<std::wstring> closing = {
        L"",
        L"[POINTS]",
        L"x[m]:  z[m]:  Mode  Layer:  Attribute:",
        L"0",
        L"",
        L"[LINES]",
        L"From x[m]:  z[m]:  To x[m]:  z[m]:  Layer:  Attribute:",
        L"0",
        L"",
        L"[RECTANGLES]",
        L"MidPt x[m]:  z[m]:  Length:  Height:  Angle:  Layer:  Attribute:",
        L"0",
        L"",
        L"[POLYLINES]",
        L"Num of Pt: From x[m]: z[m]:  To x[m]: z[m]: closed: filled: hidden line: HatchPattern: Layer: "
        L"Attribute:",
        L"0",
        L"",
        L"[GRAPHS]",
        L"Start Pt  EndPt Size Hatched Positive Up Distances GraphData  Layer:\tAttribute:",
        L"0",
        L"",
        L"[CIRCLES]",
        L"x[m]:  z[m]: Radius[m]:  Layer:  Attribute:",
        L"0",
        L"",
        L"[ARCS]",
        L"x[m]:  z[m]: Radius[m]: StartAngle: EndAngle:  Layer: Attribute:",
        L"0",
        L"",
        L"[LINEARDIMENSIONS]",
        L"Orientation: ExtLineOrigins: DimLineLocation: DimTextLocation: (RotationAngle):  Text: "
        L"SwitchMeter: "
        L"TextStyle: DimensionStyle: Layer: Attribute:",
        L"0",
        L"",
        L"[TEXT]",
        L"x[m]: z[m]: TextStyle: Layer: Attribute: Angle: Contents:",
        L"0",
        L"",
        L"[PAGESETTINGS]",
        L"Margins Left[m]:  Right[m]:  Top[m]:  Bottom[m]:  Header[m]:  Footer[m]  Page in Header: in "
        L"Footer: "
        L"Precision:  CSOrigin x[m] y[m]:",
        L"Border: Footer: Header: Titleblock Small: Big: Scale: Orientation: PSCombatible: Comp: Eng: Prj: "
        L"Elem:",
        // margins l r t b, header and footer distance, page numbers in header and footer, origin x y, border,
        // footer, header, small and big title block, scale, fitted, orientation, PS-compatible
        L"0.020000  0.011000  0.012000  0.013000  0.014000  0.016000  1  0  0.100000  -0.050000  0  1  1  0  "
        L"1  "
        L"50.000000  0  2  1",
        L"Orvane Ltd",
        L"J. Smith",
        L"Hall 3",
        L"Frame A",
        L"Foot text",
        L"Head text",
    };
    const int points = IndexOf(lines, L"[POINTS]");
    ASSERT_GT(points, 0);
    ASSERT_GE(lines.size(), points - 1 + closing.size());
    for (std::size_t i = 0; i < closing.size(); ++i)
        EXPECT_EQ(lines[points - 1 + i], closing[i]) << "line " << points - 1 + i;
    // The model's sections follow after three line ends; "[END]" after one more is the last line.
    EXPECT_NE(text.find(L"Head text\r\n\r\n\r\n\r\n[PROJECT]"), std::wstring::npos);
    ASSERT_GE(text.size(), 9u);
    EXPECT_EQ(text.substr(text.size() - 9), L"\r\n[END]\r\n");

    // Read back: every value of the own sections returns.
    ElementsUnderlined = true;
    AnnotateForces = true;
    ForceDistance = 0.0;
    DraftingSettings::ValuePrecision = 2;
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
    EXPECT_FALSE(ElementsUnderlined);
    EXPECT_FALSE(AnnotateForces);
    EXPECT_DOUBLE_EQ(ForceDistance, 0.025);
    EXPECT_FALSE(DraftingSettings::HatchDiagrams);
    EXPECT_EQ(DraftingSettings::ValuePrecision, 3);
    EXPECT_FLOAT_EQ(DraftingSettings::TxtStyleScale, 1.5f);
    EXPECT_DOUBLE_EQ(back->LTScale, 2.5);
    EXPECT_EQ(back->viewSettings.GCS, 1);
    EXPECT_DOUBLE_EQ(back->viewSettings.gridSpacing.y, 0.25);
    EXPECT_DOUBLE_EQ(back->viewSettings.snapSpacing.y, 0.2);
    EXPECT_DOUBLE_EQ(back->viewSettings.gripSnapDist, 0.05);
    EXPECT_TRUE(back->viewSettings.plotBlackAndWhite);
    PageSettings& q = back->pageSettings;
    EXPECT_DOUBLE_EQ(q.footerDistance, 0.016);
    EXPECT_DOUBLE_EQ(q.origin.y, -0.05);
    EXPECT_EQ(q.bigTitleBlock, 1);
    EXPECT_FALSE(q.fitted);
    EXPECT_DOUBLE_EQ(q.GetPrintScale(), 50.0);
    EXPECT_EQ(q.orientation, 2);
    EXPECT_TRUE(q.PSCompatible);
    EXPECT_EQ(q.element, L"Frame A");
    EXPECT_EQ(q.headerText, L"Head text");
    ElementsUnderlined = true;
    AnnotateSections = false;
    AnnotateForces = true;
    ForceDistance = 0.0;
    DraftingSettings::ValuePrecision = 2;
    DraftingSettings::DrawDiagramAxis = true;
}

// A version written with rounding noise is the version of its whole hundredths: 143.0000004 is 1.43, so the
// gate "above 1.43" stays shut and the line reads as a 1.43 file.
TEST_F(DocumentFileTest, VersionGatesCompareWholeHundredths) {
    struct Case {
        int version;
        const wchar_t* written;
    } cases[] = {{101, L"101.0000003"}, {143, L"143.0000004"}, {177, L"176.9999996"}, {190, L"190.0000004"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::wstring text = OldDocument(c.version);
        const std::wstring exact = L"\r\n" + std::to_wstring(c.version) + L"\r\n";
        const std::size_t at = text.find(exact);
        ASSERT_NE(at, std::wstring::npos);
        text.replace(at, exact.size(), L"\r\n" + std::wstring(c.written) + L"\r\n");
        const auto path = TempPath("noise" + std::to_string(c.version) + ".vmd");
        WriteBytes(path, Utf16Bytes(text));
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        EXPECT_EQ(GetProgramPaths().GetFileVersion(), c.version / 100.0);
        // Every value after the gated ones lands in its own field only when no gate flipped.
        EXPECT_DOUBLE_EQ(DraftingSettings::DiagramScale, 0.0002);
        EXPECT_EQ(DraftingSettings::ValuePrecision, 3);
        EXPECT_DOUBLE_EQ(doc->LTScale, c.version > 101 ? 1.5 : 1.0);
        EXPECT_EQ(doc->pageSettings.fitted, c.version > 190);
        EXPECT_EQ(doc->pageSettings.headerText, L"Head");
    }
    // The program's own version with noise is not newer than the program.
    std::wstring text = OldDocument(218);
    const std::size_t at = text.find(L"\r\n218\r\n");
    ASSERT_NE(at, std::wstring::npos);
    text.replace(at, 7, L"\r\n218.0000004\r\n");
    const auto path = TempPath("noise218.vmd");
    WriteBytes(path, Utf16Bytes(text));
    auto doc = NewDocument();
    EXPECT_TRUE(doc->OnOpenDocument(PathOf(path)));
    EXPECT_DOUBLE_EQ(GetProgramPaths().GetFileVersion(), 2.18);
    DraftingSettings::ValuePrecision = 2;
    DraftingSettings::DrawDiagramAxis = true;
}

// Each section stores exactly its class: a circle is no arc, a rubber band no line, a face and a result
// diagram are not stored; a diagram read back from [GRAPHS] is a user diagram again.
TEST_F(DocumentFileTest, SectionsHoldObjectsOfExactlyTheirClass) {
    auto doc = NewDocument();
    const std::wstring layer = doc->GetLayer(0)->name;
    auto add = [&](std::unique_ptr<DrawObj> object) {
        object->SetLayerName(layer);
        doc->AddObject(std::move(object));
    };
    add(std::make_unique<DrawCircle>(doc.get(), Pt(1, 1, 0), 1.0));
    add(std::make_unique<DrawArc>(doc.get(), Pt(2, 2, 0), 1.0, 0.0, 90.0));
    add(std::make_unique<DrawDragLine>());
    add(std::make_unique<DrawFace>());
    add(std::make_unique<DrawGraph>(doc.get())); // a result diagram
    auto user = std::make_unique<DrawGraph>(doc.get());
    user->userGraph = true;
    add(std::move(user));
    const auto path = TempPath("exact.vmd");
    ASSERT_TRUE(doc->WriteDocument(PathOf(path)));
    const auto lines = Lines(FromUtf16Bytes(ReadBytes(path)));
    const std::pair<const wchar_t*, const wchar_t*> counts[] = {
        {L"[POINTS]", L"0"}, {L"[LINES]", L"0"},   {L"[RECTANGLES]", L"0"}, {L"[POLYLINES]", L"0"},
        {L"[GRAPHS]", L"1"}, {L"[CIRCLES]", L"1"}, {L"[ARCS]", L"1"},       {L"[LINEARDIMENSIONS]", L"0"},
        {L"[TEXT]", L"0"}};
    for (const auto& [name, count] : counts) {
        const int at = IndexOf(lines, name);
        ASSERT_GT(at, 0);
        EXPECT_EQ(lines[at + 2], count) << std::string(name, name + wcslen(name));
    }
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
    ASSERT_EQ(back->GetObjectCount(), 3);
    // Read in section order: graphs, circles, arcs.
    auto* graph = dynamic_cast<DrawGraph*>(back->GetObject(0));
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->userGraph);
    const DrawObj& circle = *back->GetObject(1);
    const DrawObj& arc = *back->GetObject(2);
    EXPECT_EQ(typeid(circle), typeid(DrawCircle));
    EXPECT_EQ(typeid(arc), typeid(DrawArc));
}
