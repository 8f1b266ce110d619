// Damaged section structure: every header line of a complete document misspelt or deleted, and every legend
// line deleted. Each such document says which section is damaged when it opens (or, without its
// [ATTRIBUTES] header, is refused as no document), and the next save asks before it replaces the file.
#include "tests/document/DocumentTestSupport.h"
#include "tests/modelfile/SampleModel.h"

#include "platform/sys/Utf8.h"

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

class DamagedSectionsTest : public DocumentTest {};

} // namespace

TEST_F(DamagedSectionsTest, EveryDamagedHeaderOrLegendIsTold) {
    // A document with one object of every stored kind and a model with one object of every kind.
    auto doc = NewDocument();
    AddSampleDrawing(*doc);
    BuildSampleModel(doc->model);
    const fs::path written = TempPath("complete.vmd");
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(written)));
    const std::wstring text = FromUtf16Bytes(ReadBytes(written));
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
