// Damaged section structure: every header line of a complete document misspelt or deleted, and every legend
// line deleted. Each such document says which section is damaged when it opens (or, without its
// [ATTRIBUTES] header, is refused as no document), and the next save asks before it replaces the file.
#include "tests/document/DocumentTestSupport.h"
#include "tests/modelfile/SampleModel.h"
#include "tests/support/Words.h"

#include "core/Globals.h"
#include "graphics/StructureDrawSettings.h"
#include "platform/sys/Utf8.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t at = 0;
    for (std::size_t end = text.find(L"\r\n"); end != std::wstring::npos; end = text.find(L"\r\n", at)) {
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    lines.push_back(text.substr(at));
    return lines;
}

std::wstring Joined(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() ? L"\r\n" : L"");
    return text;
}

bool IsHeader(const std::wstring& line) {
    return line.size() > 2 && line.front() == L'[' && line.back() == L']' &&
           line.find(L' ') == std::wstring::npos;
}

// The legend lines the writer puts after each header (one for the others); [END] has none.
int LegendLines(const std::wstring& header) {
    static const std::map<std::wstring, int> counts = {
        {L"[SETTINGS]", 3},  {L"[PAGESETTINGS]", 2}, {L"[PROTOCOL]", 3},  {L"[GLOBALS]", 2},
        {L"[SECTIONS]", 12}, {L"[BEAMS]", 2},        {L"[LOADCASES]", 2}, {L"[END]", 0}};
    const auto found = counts.find(header);
    return found == counts.end() ? 1 : found->second;
}

struct Mutation {
    std::string what;
    std::wstring text;
    std::wstring section; // the section the message names
};

// The drawing sections and the tables of the document, whose counts precede their records.
bool IsRecordSection(const std::wstring& header) {
    static const wchar_t* const sections[] = {
        L"[ATTRIBUTES]", L"[LAYERS]",           L"[TEXTSTYLES]", L"[DIMENSIONSTYLES]", L"[POINTS]",
        L"[LINES]",      L"[RECTANGLES]",       L"[POLYLINES]",  L"[GRAPHS]",          L"[CIRCLES]",
        L"[ARCS]",       L"[LINEARDIMENSIONS]", L"[TEXT]"};
    return std::find(std::begin(sections), std::end(sections), header) != std::end(sections);
}

int IndexOf(const std::vector<std::wstring>& lines, const std::wstring& line) {
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// line with its word at index replaced, every separator kept.
std::wstring WithWord(const std::wstring& line, std::size_t index, const std::wstring& word) {
    std::size_t start = 0;
    for (std::size_t i = 0;; ++i) {
        start = line.find_first_not_of(L' ', start);
        const std::size_t end = std::min(line.find(L' ', start), line.size());
        if (i == index)
            return line.substr(0, start) + word + line.substr(end);
        start = end;
    }
}

// One settings line of the document below: where it stands (lines after its header), the names its values
// have in the messages, the line as written and its words with every value at its default.
struct SettingsLineCase {
    const wchar_t* header;
    int offset;
    std::vector<const wchar_t*> names;
    std::wstring written;
    std::wstring defaults;
};

// The written lines hold the values that SettingsDocument sets, each different from its default. The defaults
// are those of the program start for the drawing settings of [SETTINGS], of the document set-up for its own
// settings, the first view's and the page's, and of the model's set-up with the design defaults file for
// [GLOBALS] and the partial factors of [LOADCASES]. Where the file gives a value twice (the drawing limits,
// also written as the extents) or the writer writes what the reader does not take (the frame-document flag,
// RCFixity and MinAs), the default line holds the written value.
const SettingsLineCase SettingsLines[] = {
    {L"[SETTINGS]",
     4,
     {L"FrameDocument", L"ElementsUnderlined", L"AnnotateElementNames", L"AnnotateSections",
      L"AnnotateMaterials", L"AnnotateNodeNames", L"HingeSize", L"ForceSize", L"ForceDistance",
      L"AnnotateForces", L"OffsetDistributedLoads", L"DiagramScale", L"AnnotateDiagramsAtMarkedPoints",
      L"AnnotateDiagramsAtAllPoints", L"DrawDiagramAxis", L"HatchDiagrams", L"DeflectionScale",
      L"ValuePrecision"},
     L"1  0  0  1  1  0  0.003000  0.012000  0.002000  0  0  0.300000  0  1  0  0  25.000000  4",
     L"1  1  1  0  0  1  0.002000  0.007000  0.000000  1  1  0.100000  1  0  1  1  50.000000  2"},
    {L"[DRAVDOCSETTINGS]",
     2,
     {L"MinDocSizeX", L"MinDocSizeZ", L"Attribute", L"Layer", L"TxtStyle", L"DimStyle", L"LTScale",
      L"TxtStyleScale"},
     L"40.000000  30.000000  3  1  1  1  2.500000  1.500000",
     L"40.000000  30.000000  1  0  0  0  1.000000  1.000000"},
    {L"[DRAVVIEWSETTINGS]",
     2,
     {L"GCS", L"RCS", L"Grid", L"GridX", L"GridZ", L"Snap", L"SnapX", L"SnapZ", L"SelectDist", L"GripSnap",
      L"GripSnapDist", L"ExtendsX", L"ExtendsZ", L"PlotBlackAndWhite"},
     L"0  0  0  2.000000  3.000000  1  0.500000  0.250000  8.000000  1  2.500000  40.000000  30.000000  1  ",
     L"1  1  1  1.000000  1.000000  0  0.100000  0.100000  16.000000  0  1.414000  40.000000  30.000000  0"},
    {L"[DEVELOPMENT]",
     2,
     {L"Name", L"N", L"V", L"M", L"dx", L"dz", L"dyy", L"SigAs", L"TauAsw", L"LoadCase", L"vertDist",
      L"horDist", L"NumOfElements", L"Names", L"Names"},
     L"Chain  0 0 0 1 1 1 1 1 LC02  4.5 0.75 2  FE01  FE02  ",
     L"DEFAULT  1 1 1 0 0 0 0 0 LC01  3 0.5 0  "},
    {L"[PAGESETTINGS]",
     3,
     {L"LeftMargin", L"RightMargin", L"TopMargin", L"BottomMargin", L"HeaderDistance", L"FooterDistance",
      L"PageInHeader", L"PageInFooter", L"OriginX", L"OriginY", L"Border", L"Footer", L"Header",
      L"SmallTitleBlock", L"BigTitleBlock", L"Scale", L"Fitted", L"Orientation", L"PSCompatible"},
     L"0.020000  0.020000  0.025000  0.030000  0.005000  0.006000  1  2  0.010000  0.020000  0  1  1  0  1  "
     L"50.000000  0  2  1",
     L"0.015000  0.010000  0.015000  0.015000  0.010000  0.010000  0  0  0.000000  0.000000  1  0  0  1  0  "
     L"100.000000  1  1  0"},
    {L"[GLOBALS]",
     3,
     {L"snap", L"NumIt", L"CalcWithShearDisp", L"AutoSelfWeight", L"GraficsPlaces", L"kN", L"HoldRotation",
      L"MaxDisp", L"MaxRot", L"CheckDiagonal", L"Eurocode", L"EE", L"RCFixity", L"MinAs"},
     L"0.01  3  1  1  20  0  0  0.25  0.05  0  0  0  1  1",
     L"0.005  1  0  0  10  1  1  0.1  0.1  1  1  1  1  1"},
    {L"[LOADCASES]",
     3,
     {L"gammaG", L"G_sup", L"G_inf", L"Q", L"A", L"W", L"O", L"Ms", L"Mt", L"kmod_G", L"kmod_Q", L"kmod_S",
      L"psi2", L"BeamEnvelopes", L"StaticEquilibrium"},
     L"1.400000  1.200000  0.800000  1.600000  1.100000  1.400000  1.600000  1.200000  1.400000  0.700000  "
     L"0.900000  0.800000  0.400000  1  1",
     L"1.350000  1.100000  0.900000  1.500000  1.000000  1.500000  1.500000  1.100000  1.300000  0.600000  "
     L"0.800000  0.900000  0.300000  0  0"},
};

// The program-wide settings of the structural drawing.
auto DrawSettings() {
    namespace S = StructureDrawSettings;
    namespace D = DraftingSettings;
    return std::tie(S::ElementsUnderlined, S::AnnotateElementNames, S::AnnotateSections, S::AnnotateMaterials,
                    S::AnnotateNodeNames, S::HingeSize, S::ForceSize, S::ForceDistance, S::AnnotateForces,
                    S::OffsetDistributedLoads, S::DeflectionScale, D::TxtStyleScale, D::DiagramScale,
                    D::DrawDiagramAxis, D::HatchDiagrams, D::AnnotateDiagramsAtMarkedPoints,
                    D::AnnotateDiagramsAtAllPoints, D::ValuePrecision);
}

template <class... T> std::tuple<T...> ValuesOf(std::tuple<T&...> settings) {
    return settings;
}

// Puts the settings of the structural drawing back as they were before the test.
class DrawSettingsGuard {
public:
    DrawSettingsGuard() = default;
    ~DrawSettingsGuard() { DrawSettings() = saved; }
    DrawSettingsGuard(const DrawSettingsGuard&) = delete;
    DrawSettingsGuard& operator=(const DrawSettingsGuard&) = delete;

private:
    decltype(ValuesOf(DrawSettings())) saved = DrawSettings();
};

class DamagedSectionsTest : public DocumentTest {
protected:
    // A document with one object of every stored kind and a model with one object of every kind, as saved.
    std::wstring CompleteDocument() {
        auto doc = NewDocument();
        AddSampleDrawing(*doc);
        BuildSampleModel(doc->model);
        const fs::path written = TempPath("complete.vmd");
        EXPECT_TRUE(doc->OnSaveDocument(PathOf(written)));
        return FromUtf16Bytes(ReadBytes(written));
    }

    std::string Messages() const {
        std::string all;
        for (const std::wstring& message : prompt.Texts())
            all += ToUtf8(message) + "\n";
        return all;
    }

    // Opens the damaged text: one message holds told, the drawing keeps objects of the sample's nine, the
    // model is whole (its four nodes and three frame elements), and Ctrl+S asks before it replaces the file,
    // which stays when the answer is No; with Yes the file is saved and reads back without damage and loss.
    // Inserted into a new document, the drawing gives the same message and objects.
    void ExpectToldAndKept(const std::wstring& text, const std::wstring& told, int objects) {
        const fs::path path = TempPath("damaged.vmd");
        WriteBytes(path, Utf16Bytes(text));
        std::unique_ptr<CDravDoc> doc;
        ASSERT_NO_FATAL_FAILURE(OpenTold(path, {told, L"structural model was read completely"}, doc));
        EXPECT_EQ(DrawingObjectCount(*doc), objects);
        EXPECT_EQ(doc->model.GetNodeCount(), 4);
        EXPECT_EQ(doc->model.GetBeamCount(), 3);
        ASSERT_NO_FATAL_FAILURE(SaveAnswering(*doc, PromptAnswer::No));
        EXPECT_EQ(ReadBytes(path), Utf16Bytes(text));
        ASSERT_NO_FATAL_FAILURE(SaveAnswering(*doc, PromptAnswer::Yes));
        prompt.Clear();
        auto back = NewDocument();
        ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
        EXPECT_EQ(Messages(), "");
        EXPECT_EQ(DrawingObjectCount(*back), objects);
        EXPECT_EQ(back->model.GetBeamCount(), 3);

        WriteBytes(path, Utf16Bytes(text));
        prompt.Clear();
        auto other = NewDocument();
        other->InsertDrawing(PathOf(path));
        ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
        EXPECT_NE(prompt.Texts()[0].find(told), std::wstring::npos) << Messages();
        EXPECT_EQ(DrawingObjectCount(*other), objects);
    }

    // CompleteDocument with a second layer, text style and dimension style, and every value of the settings
    // lines at the value that SettingsLines gives, as saved.
    std::wstring SettingsDocument() {
        namespace S = StructureDrawSettings;
        namespace D = DraftingSettings;
        auto doc = NewDocument();
        AddSampleDrawing(*doc);
        BuildSampleModel(doc->model);
        doc->AddLayer(Layer(L"Walls", 0, true));
        TextStyle style;
        style.name = L"Big";
        doc->AddTextStyle(style);
        DimensionStyle dimensions(doc.get());
        dimensions.Name = L"Fine";
        doc->AddDimensionStyle(dimensions);
        doc->currentAttribute = 3;
        doc->currentLayer = doc->currentTextStyle = doc->currentDimensionStyle = 1;
        doc->MinDocSize = Pt(40.0, 30.0, 0.0);
        doc->LTScale = 2.5;
        D::TxtStyleScale = 1.5f;
        S::ElementsUnderlined = S::AnnotateElementNames = S::AnnotateNodeNames = S::AnnotateForces = false;
        S::AnnotateSections = S::AnnotateMaterials = true;
        S::OffsetDistributedLoads = false;
        S::HingeSize = 0.003;
        S::ForceSize = 0.012;
        S::ForceDistance = 0.002;
        S::DeflectionScale = 25.0;
        D::DiagramScale = 0.0003;
        D::AnnotateDiagramsAtMarkedPoints = D::DrawDiagramAxis = D::HatchDiagrams = false;
        D::AnnotateDiagramsAtAllPoints = true;
        D::ValuePrecision = 4;
        doc->viewSettings = {0, 0, 0, Pt(2.0, 3.0, 0.0), 1, Pt(0.5, 0.25, 0.0), 8.0, 1, 2.5, true};
        DevelopmentSettings& development = doc->developmentSettings;
        development.name = L"Chain";
        development.N = development.V = development.M = false;
        development.dx = development.dz = development.dyy = development.SigAs = development.TauAsw = true;
        development.loadCase = L"LC02";
        development.vertDist = 4.5;
        development.horDist = 0.75;
        development.chain = {L"FE01", L"FE02"};
        PageSettings& page = doc->pageSettings;
        page.leftMargin = page.rightMargin = 0.02;
        page.topMargin = 0.025;
        page.bottomMargin = 0.03;
        page.headerDistance = 0.005;
        page.footerDistance = 0.006;
        page.pageNumberInHeader = 1;
        page.pageNumberInFooter = 2;
        page.origin = Pt(0.01, 0.02, 0.0);
        page.border = page.smallTitleBlock = 0;
        page.footer = page.header = page.bigTitleBlock = 1;
        page.printScale = 50.0;
        page.fitted = false;
        page.orientation = 2;
        page.PSCompatible = true;
        Globals.GraficsPlaces = 20;
        Globals.kN = Globals.Eurocode = Globals.EE = false;
        DesignFactorSettings& f = Globals.Factors;
        f.gammaG_sup = f.gammaMt = f.W = 1.4;
        f.G_sup = f.gammaMs = 1.2;
        f.G_inf = f.kmod_S = 0.8;
        f.Q = f.O = 1.6;
        f.A = 1.1;
        f.kmod_G = 0.7;
        f.kmod_Q = 0.9;
        f.psi2 = 0.4;
        f.LCEnvelopes = f.StaticEquilibrium = true;
        const fs::path written = TempPath("settings.vmd");
        EXPECT_TRUE(doc->OnSaveDocument(PathOf(written)));
        return FromUtf16Bytes(ReadBytes(written));
    }

    // Opens the damaged file into doc: one message, which says that the file is damaged and holds each part
    // of told.
    void OpenTold(const fs::path& path, const std::vector<std::wstring>& told,
                  std::unique_ptr<CDravDoc>& doc) {
        prompt.Clear();
        doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
        EXPECT_NE(prompt.Texts()[0].find(L"is damaged: "), std::wstring::npos) << Messages();
        for (const std::wstring& part : told)
            EXPECT_NE(prompt.Texts()[0].find(part), std::wstring::npos) << ToUtf8(part) << "\n" << Messages();
    }

    // Ctrl+S on a damaged document: it asks before it replaces the file, and takes the answer.
    void SaveAnswering(CDravDoc& doc, PromptAnswer answer) {
        prompt.Clear();
        prompt.Plan(answer);
        doc.OnFileSave();
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_EQ(prompt.Records()[0].buttons, PromptButtons::YesNo);
    }

    static int DrawingObjectCount(const CDravDoc& doc) {
        return doc.CountPoints() + doc.CountLines() + doc.CountRectangles() + doc.CountPolyLines() +
               doc.CountUserGraphs() + doc.CountCircles() + doc.CountArcs() + doc.CountLinearDimensions() +
               doc.CountTexts();
    }
};

} // namespace

TEST_F(DamagedSectionsTest, EveryDamagedHeaderOrLegendIsTold) {
    const std::wstring text = CompleteDocument();
    const std::vector<std::wstring> lines = Lines(text);

    std::vector<Mutation> mutations;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::wstring& header = lines[i];
        if (!IsHeader(header))
            continue;
        const std::string name = ToUtf8(header);
        std::vector<std::wstring> changed = lines;
        changed[i][header.size() - 2] = L'Z';
        mutations.push_back({"misspelt " + name, Joined(changed), header});
        changed = lines;
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
        // Without its header the version is 1.0: the three legend lines of [SETTINGS] then do not fit.
        mutations.push_back(
            {"no header " + name, Joined(changed), header == L"[VERSION]" ? L"[SETTINGS]" : header});
        for (int legend = 1; legend <= LegendLines(header); ++legend) {
            changed = lines;
            changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i) + legend);
            mutations.push_back(
                {"no legend " + std::to_string(legend) + " of " + name, Joined(changed), header});
        }
    }
    ASSERT_GT(mutations.size(), 120u);

    int refused = 0;
    for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.what);
        const fs::path path = TempPath("mutated.vmd");
        WriteBytes(path, Utf16Bytes(m.text));
        prompt.Clear();
        auto damaged = NewDocument();
        const bool opened = damaged->OnOpenDocument(PathOf(path));
        ASSERT_EQ(prompt.Texts().size(), 1u);
        const std::wstring message = prompt.Texts()[0];
        if (!opened) {
            // Only a file without its [ATTRIBUTES] header is no document at all.
            EXPECT_EQ(m.section, L"[ATTRIBUTES]");
            EXPECT_EQ(message, GuiTextOf(107));
            ++refused;
            continue;
        }
        EXPECT_NE(message.find(L"is damaged"), std::wstring::npos) << ToUtf8(message);
        EXPECT_NE(message.find(m.section), std::wstring::npos) << ToUtf8(message);
        // Ctrl+S asks; declined, the file stays as it was.
        prompt.Clear();
        prompt.Plan(PromptAnswer::No);
        damaged->OnFileSave();
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_EQ(prompt.Records()[0].buttons, PromptButtons::YesNo);
        EXPECT_EQ(ReadBytes(path), Utf16Bytes(m.text));
    }
    EXPECT_EQ(refused, 2); // [ATTRIBUTES] misspelt or deleted
}

// A count one below its records, in every table and drawing section: the record left before the next header
// is told by its section and passed over; the rest of the drawing is read.
TEST_F(DamagedSectionsTest, ACountBelowItsRecordsIsToldAndTheRestIsRead) {
    const std::vector<std::wstring> lines = Lines(CompleteDocument());
    const int model = IndexOf(lines, L"[PROJECT]");
    ASSERT_GT(model, 0);
    int lowered = 0;
    for (int i = 0; i < model; ++i) {
        if (!IsRecordSection(lines[i]))
            continue;
        SCOPED_TRACE(ToUtf8(lines[i]));
        // The header, one legend line, the count.
        const int count = std::stoi(lines[i + 2]);
        ASSERT_GE(count, 1);
        std::vector<std::wstring> changed = lines;
        changed[i + 2] = std::to_wstring(count - 1);
        const bool drawing = i > IndexOf(lines, L"[DIMENSIONSTYLES]");
        ASSERT_NO_FATAL_FAILURE(ExpectToldAndKept(
            Joined(changed), L"more records than the count of section " + lines[i] + L" says",
            drawing ? 8 : 9));
        ++lowered;
    }
    EXPECT_EQ(lowered, 13);
}

// A section the reader does not know, before a section of the document: told by its name and passed over;
// the whole drawing is read.
TEST_F(DamagedSectionsTest, AnUnknownSectionIsToldAndPassedOver) {
    const std::vector<std::wstring> lines = Lines(CompleteDocument());
    for (const wchar_t* before : {L"[SETTINGS]", L"[DRAVDOCSETTINGS]", L"[ATTRIBUTES]", L"[LAYERS]",
                                  L"[LINES]", L"[TEXT]", L"[PAGESETTINGS]"}) {
        SCOPED_TRACE(ToUtf8(before));
        std::vector<std::wstring> changed = lines;
        const int at = IndexOf(changed, before);
        ASSERT_GT(at, 0);
        changed.insert(changed.begin() + at, {L"[EXTRA]", L"Written by another program  3", L""});
        const std::wstring text = Joined(changed);
        ASSERT_NO_FATAL_FAILURE(
            ExpectToldAndKept(text, L"[EXTRA] stands before section " + std::wstring(before), 9));
    }
}

// A [VERSION] value that names no version the program knows (below 1.0, not in whole hundredths, no number,
// or below 1.3 in a document that holds its model) is told as such and the file is read by the program's own
// rules, so that nothing is lost.
TEST_F(DamagedSectionsTest, AVersionValueTheProgramDoesNotKnowIsToldAndTheFileReadAsItsOwn) {
    const std::vector<std::wstring> lines = Lines(CompleteDocument());
    const int at = IndexOf(lines, L"[VERSION]") + 2;
    ASSERT_EQ(lines[at], L"218.000000");
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {L"50", L"the value 50 of section [VERSION]"},
        {L"129", L"the value 129 of section [VERSION]"},
        {L"101", L"the value 101 of section [VERSION]"},
        {L"-1", L"the value -1 of section [VERSION]"},
        {L"1e-300", L"the value 1e-300 of section [VERSION]"},
        {L"217.5", L"the value 217.5 of section [VERSION]"},
        {L"2x18", L"the value of section [VERSION] cannot be read"},
    };
    for (const auto& [value, told] : cases) {
        SCOPED_TRACE(ToUtf8(value));
        std::vector<std::wstring> changed = lines;
        changed[at] = value;
        const std::wstring text = Joined(changed);
        ASSERT_NO_FATAL_FAILURE(ExpectToldAndKept(text, told, 9));
        EXPECT_NE(prompt.Texts()[0].find(L"read as one of version 2.18"), std::wstring::npos) << Messages();
    }
}

// Each value of the settings lines of the document and of its model in turn no number ("nan") or, where a
// whole number belongs, one beyond the int range, each line cut before its first value and after its first
// half, and each with a value too many: the document opens with one message that names the value and its
// section, the value takes its default, every other value, drawing object, table entry and the model are read
// (the saved file is the intact one but for the default), Save asks before it replaces the file, and the
// saved file reads back without a word.
TEST_F(DamagedSectionsTest, ASettingThatCannotBeReadTakesItsDefaultAndTheRestIsRead) {
    const DrawSettingsGuard drawSettings;
    const std::vector<std::wstring> lines = Lines(SettingsDocument());
    struct Mutation {
        std::string what;
        std::size_t line;
        std::wstring changed;
        std::vector<std::wstring> told;     // parts of the message
        std::vector<std::wstring> expected; // the words of the line as saved
    };
    std::vector<Mutation> mutations;
    for (const SettingsLineCase& c : SettingsLines) {
        const int header = IndexOf(lines, c.header);
        ASSERT_GT(header, 0);
        const auto at = static_cast<std::size_t>(header + c.offset);
        ASSERT_EQ(lines[at], c.written) << ToUtf8(c.header);
        const std::vector<std::wstring> written = Words(c.written);
        const std::vector<std::wstring> defaults = Words(c.defaults);
        ASSERT_EQ(written.size(), c.names.size());
        const auto told = [&c](std::size_t i, const std::wstring& word) {
            return L"the setting " + std::wstring(c.names[i]) + L" (" + word + L") of section " + c.header +
                   L" cannot be read; it takes its default";
        };
        for (std::size_t i = 0; i < written.size(); ++i) {
            // Names take any word.
            if (written[i].find_first_not_of(L"0123456789.-") != std::wstring::npos)
                continue;
            std::vector<std::wstring> expected = written;
            expected[i] = defaults[i];
            // Without its count the development chain is empty.
            if (c.names[i] == std::wstring(L"NumOfElements"))
                expected.resize(i + 1);
            std::vector<std::wstring> bad = {L"nan"};
            if (written[i].find(L'.') == std::wstring::npos)
                bad.push_back(L"2147483648");
            for (const std::wstring& word : bad)
                mutations.push_back({ToUtf8(c.header) + " " + ToUtf8(c.names[i]) + " " + ToUtf8(word),
                                     at,
                                     WithWord(c.written, i, word),
                                     {told(i, L"\"" + word + L"\"")},
                                     expected});
        }
        for (const std::size_t kept : {std::size_t{0}, written.size() / 2}) {
            std::vector<std::wstring> expected(written.begin(),
                                               written.begin() + static_cast<std::ptrdiff_t>(kept));
            expected.insert(expected.end(), defaults.begin() + static_cast<std::ptrdiff_t>(kept),
                            defaults.end());
            std::wstring cut;
            for (std::size_t i = 0; i < kept; ++i)
                cut += written[i] + L"  ";
            mutations.push_back({ToUtf8(c.header) + " cut after " + std::to_string(kept),
                                 at,
                                 cut,
                                 {std::wstring(c.names[kept]) + L" (missing)",
                                  L"of section " + std::wstring(c.header) + L" cannot be read"},
                                 expected});
        }
        // A value too many would shift the others in a line of a current layout.
        mutations.push_back(
            {ToUtf8(c.header) + " one value more",
             at,
             c.written + L"  7",
             {L"section " + std::wstring(c.header) + L" holds more settings than its line has"},
             written});
    }
    ASSERT_GT(mutations.size(), 150u);

    const fs::path path = TempPath("setting.vmd");
    for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.what);
        std::vector<std::wstring> changed = lines;
        changed[m.line] = m.changed;
        const std::wstring text = Joined(changed);
        WriteBytes(path, Utf16Bytes(text));
        std::unique_ptr<CDravDoc> doc;
        ASSERT_NO_FATAL_FAILURE(OpenTold(path, m.told, doc));
        EXPECT_EQ(DrawingObjectCount(*doc), 9);
        EXPECT_EQ(doc->model.GetBeamCount(), 3);
        ASSERT_NO_FATAL_FAILURE(SaveAnswering(*doc, PromptAnswer::Yes));
        std::vector<std::wstring> saved = Lines(FromUtf16Bytes(ReadBytes(path)));
        ASSERT_EQ(saved.size(), lines.size());
        EXPECT_EQ(Words(saved[m.line]), m.expected);
        saved[m.line] = lines[m.line];
        const auto differs = std::mismatch(saved.begin(), saved.end(), lines.begin());
        EXPECT_TRUE(differs.first == saved.end()) << ToUtf8(*differs.first) << "\n"
                                                  << ToUtf8(*differs.second);
        prompt.Clear();
        auto back = NewDocument();
        ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
        EXPECT_EQ(Messages(), "");
    }
}
