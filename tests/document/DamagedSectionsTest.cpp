// Damaged section structure: every header line of a complete document misspelt or deleted, and every legend
// line deleted. Each such document says which section is damaged when it opens (or, without its
// [ATTRIBUTES] header, is refused as no document), and the next save asks before it replaces the file.
#include "tests/document/DocumentTestSupport.h"
#include "tests/modelfile/SampleModel.h"

#include "platform/sys/Utf8.h"

#include <algorithm>
#include <map>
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
        prompt.Clear();
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
        EXPECT_NE(prompt.Texts()[0].find(L"is damaged: "), std::wstring::npos) << Messages();
        EXPECT_NE(prompt.Texts()[0].find(told), std::wstring::npos) << Messages();
        EXPECT_NE(prompt.Texts()[0].find(L"structural model was read completely"), std::wstring::npos)
            << Messages();
        EXPECT_EQ(DrawingObjectCount(*doc), objects);
        EXPECT_EQ(doc->model.GetNodeCount(), 4);
        EXPECT_EQ(doc->model.GetBeamCount(), 3);
        prompt.Clear();
        prompt.Plan(PromptAnswer::No);
        doc->OnFileSave();
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_EQ(prompt.Records()[0].buttons, PromptButtons::YesNo);
        EXPECT_EQ(ReadBytes(path), Utf16Bytes(text));
        prompt.Clear();
        prompt.Plan(PromptAnswer::Yes);
        doc->OnFileSave();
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
