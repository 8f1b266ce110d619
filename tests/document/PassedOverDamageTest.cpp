// Damage that the reading of a document tells and passes over: a section the reader does not know, values
// left on a record's line, a report setting outside its values, a text longer than a line of the file keeps.
// Each damaged file (a change of a program-written document, in the document reader's fuzz corpus) says
// which section is damaged and how, keeps everything else of the intact document, asks before Save replaces
// it, and reads back without a message once saved.
#include "tests/document/DocumentTestSupport.h"

#include "platform/sys/Utf8.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Fixture(const std::string& name) {
    return fs::path(VELMORA_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "document_fuzz" / name;
}

using Replacements = std::vector<std::pair<std::wstring, std::wstring>>;

// text with each "from" (which it holds once) replaced by its "to".
std::wstring Replaced(std::wstring text, const Replacements& replacements) {
    for (const auto& [from, to] : replacements) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::wstring::npos) << ToUtf8(from);
        if (at == std::wstring::npos)
            continue;
        EXPECT_EQ(text.find(from, at + 1), std::wstring::npos) << ToUtf8(from);
        text.replace(at, from.size(), to);
    }
    return text;
}

// A text of 600 characters that a line of the file cannot keep, and the 509 that it keeps.
const std::wstring LongText = [] {
    std::wstring text;
    for (int i = 0; i < 60; ++i)
        text += L"0123456789";
    return text;
}();
const std::wstring KeptText = LongText.substr(0, 509);

struct Case {
    const char* what;
    const char* base;    // the intact document the damaged one was made from
    const char* damaged; // the damaged fixture; null: the base with the changes of damage
    Replacements damage;
    std::vector<std::wstring> told;
    Replacements kept; // what the damaged document saves: the intact one's text with these changes
};

// The text between before and after in portal.vmd replaced by LongText: told, and saved as KeptText.
Case LongLine(const char* what, const std::wstring& before, const std::wstring& text,
              const std::wstring& after, const std::wstring& told) {
    const std::wstring line = before + text + after;
    return {what,    "portal.vmd",
            nullptr, {{line, before + LongText + after}},
            {told},  {{line, before + KeptText + after}}};
}

class PassedOverDamageTest : public DocumentTest {
protected:
    std::string Messages() const {
        std::string all;
        for (const std::wstring& text : prompt.Texts())
            all += ToUtf8(text) + "\n";
        return all;
    }

    // The text that the document opened from path saves under another name; no message comes with the
    // save.
    std::wstring SavedElsewhere(CDravDoc& doc) {
        prompt.Clear();
        const fs::path saved = TempPath("elsewhere.vmd");
        EXPECT_TRUE(doc.OnSaveDocument(PathOf(saved)));
        EXPECT_EQ(Messages(), "");
        return FromUtf16Bytes(ReadBytes(saved));
    }

    // What a program-written fixture saves when it is opened without a message.
    std::wstring IntactSaved(const std::string& base) {
        prompt.Clear();
        auto doc = NewDocument();
        EXPECT_TRUE(doc->OnOpenDocument(PathOf(Fixture(base))));
        EXPECT_EQ(Messages(), "");
        return SavedElsewhere(*doc);
    }

    // Opens the damaged text: one message that the file is damaged, holding each part of told. Ctrl+S asks;
    // declined, the file stays, agreed, it is saved, and the saved file opens without a message. When
    // expected is given, the saved file holds that text, and saved again it stays so.
    void ExpectTold(const std::wstring& damaged, const std::vector<std::wstring>& told,
                    const std::optional<std::wstring>& expected) {
        const fs::path path = TempPath("damaged.vmd");
        WriteBytes(path, Utf16Bytes(damaged));
        prompt.Clear();
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
        EXPECT_NE(prompt.Texts()[0].find(L"is damaged: "), std::wstring::npos) << Messages();
        EXPECT_NE(prompt.Texts()[0].find(L"Saving asks"), std::wstring::npos) << Messages();
        for (const std::wstring& part : told)
            EXPECT_NE(prompt.Texts()[0].find(part), std::wstring::npos) << ToUtf8(part) << "\n" << Messages();

        for (PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
            prompt.Clear();
            prompt.Plan(answer);
            doc->OnFileSave();
            ASSERT_EQ(prompt.Records().size(), 1u) << Messages();
            EXPECT_EQ(prompt.Records()[0].buttons, PromptButtons::YesNo);
            if (answer == PromptAnswer::No) {
                EXPECT_EQ(ReadBytes(path), Utf16Bytes(damaged));
            }
        }
        if (expected) {
            EXPECT_EQ(FromUtf16Bytes(ReadBytes(path)), *expected);
        }
        prompt.Clear();
        auto back = NewDocument();
        ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
        EXPECT_EQ(Messages(), "");
        if (expected) {
            EXPECT_EQ(SavedElsewhere(*back), *expected);
        }
    }

    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const std::wstring intact = IntactSaved(c.base);
            const std::wstring base = FromUtf16Bytes(ReadBytes(Fixture(c.base)));
            const std::wstring damaged =
                c.damaged ? FromUtf16Bytes(ReadBytes(Fixture(c.damaged))) : Replaced(base, c.damage);
            ExpectTold(damaged, c.told, Replaced(intact, c.kept));
        }
    }
};

} // namespace

// A header line of a section the reader does not know, before a section of the model or before "[END]", is
// told and passed over; the whole model is read.
TEST_F(PassedOverDamageTest, AnUnknownSectionInTheModelIsPassedOver) {
    const std::vector<Case> cases = {
        {"before [PROJECT]",
         "portal.vmd",
         "unknown-before-project.vmd",
         {},
         {L"the structural model: [EXTRA] stands before section [PROJECT]",
          L"was read apart from that: 4 nodes, 2 supports, 1 materials, 2 sections, 3 frame elements"},
         {}},
        {"before [NODES]",
         "portal.vmd",
         "unknown-before-nodes.vmd",
         {},
         {L"[EXTRA] stands before section [NODES]", L"was read apart from that: 4 nodes"},
         {}},
        {"before [LOADCASES]",
         "portal.vmd",
         "unknown-before-loadcases.vmd",
         {},
         {L"[EXTRA] stands before section [LOADCASES]", L"2 load cases, 1 load combinations"},
         {}},
        {"before [END]",
         "portal.vmd",
         nullptr,
         {{L"\r\n[END]", L"\r\n[EXTRA]\r\n3\r\n\r\n[END]"}},
         {L"[EXTRA] stands before [END]", L"was read apart from that: 4 nodes"},
         {}},
    };
    Run(cases);
}

// In a file of the current layout a record's line holds exactly what is read: the pairs beyond a lowered
// count of a combination, and a value after a load case's flag, are told and passed over.
TEST_F(PassedOverDamageTest, ValuesLeftOnARecordsLineAreTold) {
    const std::vector<Case> cases = {
        {"a combination's count lowered",
         "portal.vmd",
         "combination-count-lowered.vmd",
         {},
         {L"record 1 of 1 of section [LOADCOMBINATIONS] holds values after those it reads (\"LC02\")"},
         {{L"  2 LC01 1.350000 LC02 1.500000", L"  1 LC01 1.350000"}}},
        {"a load case's line",
         "portal.vmd",
         nullptr,
         {{L"LC02  4  0\r\n", L"LC02  4  0  1\r\n"}},
         {L"record 2 of 2 of section [LOADCASES] holds values after those it reads (\"1\")"},
         {}},
    };
    Run(cases);
}

// Files written before the layout held exactly the values read keep the rule of their time: the rest of a
// record's line is dropped without a word.
TEST_F(PassedOverDamageTest, OlderFilesDropTheRestOfARecordsLine) {
    const std::wstring text =
        Replaced(FromUtf16Bytes(ReadBytes(Fixture("combination-count-lowered.vmd"))),
                 {{L"\r\n218.000000\r\n", L"\r\n216.000000\r\n"}, {L"LC02  4  0\r\n", L"LC02  4  0  1\r\n"}});
    const fs::path path = TempPath("older.vmd");
    WriteBytes(path, Utf16Bytes(text));
    prompt.Clear();
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
    EXPECT_EQ(Messages(), "");
    ASSERT_EQ(doc->model.GetLoadCombinationCount(), 1);
    EXPECT_EQ(doc->model.GetLoadCombination(0)->GetCount(), 1);
    ASSERT_EQ(doc->model.GetLoadCaseCount(), 2);
    EXPECT_EQ(doc->model.GetLoadCase(1)->Comments, L"wind from the left");
}

// A report language or a cell alignment outside its codes takes its default and is told.
TEST_F(PassedOverDamageTest, AReportSettingOutsideItsValuesIsTold) {
    const std::vector<Case> cases = {
        {"language -1",
         "portal.vmd",
         "protocol-outputlanguage-minus1.vmd",
         {},
         {L"the report setting OutputLanguage (\"-1\") of section [PROTOCOL] cannot be read; it takes its "
          L"default"},
         {}},
        {"language 9",
         "portal.vmd",
         "protocol-outputlanguage-9.vmd",
         {},
         {L"OutputLanguage (\"9\") of section [PROTOCOL]"},
         {}},
        {"alignment 7",
         "portal.vmd",
         nullptr,
         {{L"  8  3  8  3  1  1  ", L"  8  7  8  3  1  1  "}},
         {L"THPos (\"7\") of section [PROTOCOL]"},
         {}},
    };
    Run(cases);
}

// Every text read as a line of its own or as the rest of a line: one longer than a line keeps is read as its
// first 509 characters and told, and the reading goes on.
TEST_F(PassedOverDamageTest, ATextLongerThanALineIsCutAndTold) {
    const std::wstring tooLong =
        L" is longer than a line of the file keeps; its first 509 characters are read";
    const std::vector<Case> cases = {
        {"project description",
         "portal.vmd",
         "project-description-600.vmd",
         {},
         {L"a text of section [PROJECT]" + tooLong},
         {{L"\r\nPortal frame of a single-bay hall, axis B\r\n",
           L"\r\n" + std::wstring(509, L'D') + L"\r\n"}}},
        // A face name keeps 31 characters.
        {"face name",
         "portal.vmd",
         "face-name-600.vmd",
         {},
         {L"a text of record 1 of 2 of section [TEXTSTYLES]" + tooLong, L"(4 drawing objects)"},
         {{L"0  Microsoft Sans Serif\r\nTitle", L"0  " + std::wstring(31, L'Q') + L"\r\nTitle"}}},
        LongLine("drawing text", L"\r\n", L"Portal frame, axis B", L"\r\n",
                 L"a text of record 1 of 1 of section [TEXT]" + tooLong),
        LongLine("dimension text", L"Layer0  1\r\n", L"", L"\r\n\r\n[TEXT]",
                 L"a text of record 1 of 1 of section [LINEARDIMENSIONS]" + tooLong),
        LongLine("page text", L"\r\n", L"Single-bay hall", L"\r\n",
                 L"a text of section [PAGESETTINGS]" + tooLong),
        LongLine("load-case comment", L"\r\n", L"roof and self weight", L"\r\n",
                 L"a text of record 1 of 2 of section [LOADCASES]" + tooLong),
        LongLine("combination comment", L"\r\n", L"ULS", L"\r\n",
                 L"a text of record 1 of 1 of section [LOADCOMBINATIONS]" + tooLong),
    };
    Run(cases);
}

// A file that says it was written by version 1.30 is read by the rules of 1.30; told damage that the
// reading passes over does not hide the damage that stops it later.
TEST_F(PassedOverDamageTest, TheDamageThatStopsTheModelIsToldAfterThatPassedOver) {
    ExpectTold(
        FromUtf16Bytes(ReadBytes(Fixture("version-130.vmd"))),
        {L"of section [GLOBALS] cannot be read; they take their defaults; no valid count in section [BEAMS]",
         L"keeps what was read before the damage: 4 nodes, 2 supports, 1 materials, 2 sections, 0 frame"},
        std::nullopt);
}

// A point-load value beyond the bound of the file's reals is a record that the reader refuses, as every
// record's reader refuses one: told, and what the reading keeps is saved and reads back.
TEST_F(PassedOverDamageTest, APointLoadBeyondTheBoundIsRefusedOnReading) {
    const std::wstring record = L"FE02  LC02  3.125000  1.500000  -12.000000  2.250000  ";
    const std::wstring rich = FromUtf16Bytes(ReadBytes(Fixture("rich.vmd")));
    for (const std::wstring& damaged :
         {FromUtf16Bytes(ReadBytes(Fixture("point-load-X-1e300.vmd"))),
          Replaced(rich, {{record, L"FE02  LC02  3.125000  1.500000  -1e300  2.250000  "}}),
          Replaced(rich, {{record, L"FE02  LC02  3.125000  1.500000  -12.000000  1e101  "}})}) {
        ASSERT_NO_FATAL_FAILURE(ExpectTold(
            damaged,
            {L"record 1 of 1 of section [CONCENTRATED_LOADS] cannot be read",
             L"keeps what was read before the damage: 4 nodes, 2 supports, 3 materials, 5 sections, 3 frame "
             L"elements, 2 load cases, 1 load combinations, 4 element loads"},
            std::nullopt));
    }
}
