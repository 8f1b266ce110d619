// The language files of the program folder, read the way the program reads them: the first word, then one
// text per line; checked against the list of text numbers the program looks up, against the places where the
// callers put each text, and each translation against its English text and the glossary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "core/TextStream.h"
#include "platform/sys/Utf8.h"
#include "tests/language/LanguageFileReader.h"
#include "tests/support/Glossary.h"

namespace {

// The UTF-16LE code units of the file's bytes.
std::u16string Units(const std::string& bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8));
    return units;
}

const std::wstring kInlineTags[] = {L"<sub>", L"</sub>", L"<sup>", L"</sup>", L"<b>", L"</b>",
                                    L"<i>",   L"</i>",   L"<u>",   L"</u>",   L"<br>"};

// The length of the entity (&name; &#n; &#xh;) at i, 0 when none starts there.
std::size_t EntityLength(const std::wstring& text, std::size_t i) {
    if (text[i] != L'&')
        return 0;
    std::size_t end = i + 1;
    if (end < text.size() && text[end] == L'#')
        ++end;
    const std::size_t nameStart = end;
    while (end < text.size() && std::iswalnum(text[end]))
        ++end;
    return end > nameStart && end < text.size() && text[end] == L';' ? end + 1 - i : 0;
}

// The length of the inline tag at i, 0 when none starts there.
std::size_t TagLength(const std::wstring& text, std::size_t i) {
    for (const std::wstring& tag : kInlineTags)
        if (text.compare(i, tag.size(), tag) == 0)
            return tag.size();
    return 0;
}

// The text without its entities and the inline tags a report text may carry.
std::wstring WithoutMarkup(const std::wstring& text) {
    std::wstring rest;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t markup = std::max(EntityLength(text, i), TagLength(text, i));
        if (markup > 0)
            i += markup;
        else
            rest.push_back(text[i++]);
    }
    return rest;
}

// What a translation keeps of its English text, each part sorted where word order may move it.
struct KeptParts {
    std::size_t leadingBlanks = 0;
    std::size_t trailingBlanks = 0;
    std::vector<std::wstring> digitRuns;
    std::vector<std::wstring> specifiers; // printf-style: %d, %.2f, %s, %%
    std::vector<std::wstring> markup;     // tags and entities
    std::size_t lineEscapes = 0;          // the two characters \n

    bool operator==(const KeptParts&) const = default;
};

KeptParts PartsOf(const std::wstring& text) {
    KeptParts parts;
    parts.leadingBlanks =
        text.find_first_not_of(L' ') == std::wstring::npos ? text.size() : text.find_first_not_of(L' ');
    parts.trailingBlanks = text.empty() ? 0 : text.size() - 1 - text.find_last_not_of(L' ');
    for (std::size_t i = 0; i < text.size();) {
        if (std::iswdigit(text[i]) && text[i] < 128) {
            const std::size_t start = i;
            while (i < text.size() && text[i] < 128 && std::iswdigit(text[i]))
                ++i;
            parts.digitRuns.push_back(text.substr(start, i - start));
        } else if (text[i] == L'%') {
            std::size_t end = i + 1;
            while (end < text.size() && (std::iswdigit(text[end]) || std::wcschr(L"-+ #.l", text[end])))
                ++end;
            parts.specifiers.push_back(text.substr(i, end + 1 - i));
            i = end + 1;
        } else if (const std::size_t markup = std::max(EntityLength(text, i), TagLength(text, i));
                   markup > 0) {
            parts.markup.push_back(text.substr(i, markup));
            i += markup;
        } else {
            parts.lineEscapes += text.compare(i, 2, L"\\n") == 0;
            ++i;
        }
    }
    std::sort(parts.digitRuns.begin(), parts.digitRuns.end());
    std::sort(parts.markup.begin(), parts.markup.end());
    return parts;
}

std::string Describe(const KeptParts& parts) {
    std::ostringstream out;
    out << "blanks " << parts.leadingBlanks << "/" << parts.trailingBlanks << ", digits";
    for (const auto& run : parts.digitRuns)
        out << " " << ToUtf8(run);
    out << ", specifiers";
    for (const auto& s : parts.specifiers)
        out << " " << ToUtf8(s);
    out << ", markup";
    for (const auto& m : parts.markup)
        out << " " << ToUtf8(m);
    out << ", \\n " << parts.lineEscapes;
    return out.str();
}

using glossary::HoldsAny;
using glossary::kTranslated;
using glossary::Lower;
using glossary::Split;
using GlossaryTerm = glossary::Term;

std::vector<GlossaryTerm> ReadGlossary() {
    return glossary::Read();
}

// The report headings written as two or three stacked texts ("26<br>27"): read together, since a
// language may put a term on the other line.
const std::vector<std::vector<int>> kStackedHeadings = {
    {26, 27},   {28, 29},   {30, 31},   {33, 34},   {44, 45},   {46, 47},   {48, 49},   {60, 61},
    {62, 63},   {64, 65},   {66, 67},   {79, 80},   {126, 127}, {221, 222}, {246, 247}, {288, 289},
    {290, 291}, {319, 320}, {345, 346}, {379, 380}, {389, 390},
};

// Texts allowed to equal their English text (tests/language/same_as_english.txt): language, kind, number.
std::set<std::tuple<std::string, std::string, int>> ReadSameAsEnglish() {
    std::set<std::tuple<std::string, std::string, int>> same;
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/language/same_as_english.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string languages, kind;
        int number = 0;
        if (!(words >> languages) || languages[0] == '#' || !(words >> kind >> number))
            continue;
        std::istringstream list(languages == "*" ? "de,sr,cn,it,es" : languages);
        for (std::string language; std::getline(list, language, ',');)
            same.insert({language, kind, number});
    }
    return same;
}

// --- every file -----------------------------------------------------------------------------------------

struct FileCase {
    std::string name;
    std::wstring firstWord;
    std::string kind; // "gui", "report", or empty for the special characters
};

void PrintTo(const FileCase& file, std::ostream* out) {
    *out << file.name;
}

std::vector<FileCase> AllFiles() {
    std::vector<FileCase> files;
    for (const char* suffix : kLanguageSuffixes) {
        files.push_back({std::string("guilang.") + suffix + ".txt", L"GUILanguage-file", "gui"});
        files.push_back({std::string("language.") + suffix + ".txt", L"Language-file", "report"});
    }
    files.push_back({"char.txt", L"Characters", ""});
    return files;
}

class LanguageFileTest : public ::testing::TestWithParam<FileCase> {};

std::string FileCaseName(const ::testing::TestParamInfo<FileCase>& info) {
    std::string name = info.param.name.substr(0, info.param.name.size() - 4);
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllFiles, LanguageFileTest, ::testing::ValuesIn(AllFiles()), FileCaseName);

// The files of numbered texts: all but the special characters.
class NumberedFileTest : public ::testing::TestWithParam<FileCase> {};

std::vector<FileCase> NumberedFiles() {
    auto files = AllFiles();
    std::erase_if(files, [](const FileCase& file) { return file.kind.empty(); });
    return files;
}

INSTANTIATE_TEST_SUITE_P(NumberedFiles, NumberedFileTest, ::testing::ValuesIn(NumberedFiles()), FileCaseName);

// Stored form: UTF-16LE without byte-order mark, every line ended by CR LF, no line longer than the line
// reader keeps (510 units with its CR), and the first word exactly as the reader compares it.
TEST_P(LanguageFileTest, StoredAsUtf16LinesEndedByCrLf) {
    const FileCase& file = GetParam();
    const std::string bytes = LanguageFileBytes(file.name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.size() % 2, 0u);
    const std::u16string units = Units(bytes);
    EXPECT_NE(units.front(), u'\xFEFF');
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == u'\r') {
            EXPECT_TRUE(i + 1 < units.size() && units[i + 1] == u'\n') << "CR without LF at unit " << i;
        }
        if (units[i] == u'\n') {
            EXPECT_TRUE(i > 0 && units[i - 1] == u'\r') << "LF without CR at unit " << i;
            EXPECT_LE(i - lineStart, ReadLineMaxUnits) << "line ending at unit " << i;
            lineStart = i + 1;
        }
    }
    EXPECT_LE(units.size() - lineStart, ReadLineMaxUnits);

    const LanguageFile read = ReadLanguageFile(file.name);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.firstWord, file.firstWord);
    EXPECT_FALSE(read.overlongLine);
}

// Callers put every text into a message as a value (the "%s" of "%s x = %.2f, z = %.2f %s", "%s: 1 / %.1f",
// "Velmora %s %.2f", ...) or append it; none uses a text as its format. A % inside a text would be taken for
// a placeholder of its own by argument substitution.
TEST_P(LanguageFileTest, NoTextHoldsAPlaceholder) {
    const LanguageFile file = ReadLanguageFile(GetParam().name);
    for (std::size_t n = 0; n < file.texts.size(); ++n)
        EXPECT_EQ(file.texts[n].find(L'%'), std::wstring::npos) << "text " << n;
}

// Every text number the program looks up has its line and a text; the numbering is the English one, line
// for line, so that a text the English file leaves empty stays empty and the files end alike.
TEST_P(NumberedFileTest, EveryRequiredNumberHasItsTextInTheEnglishNumbering) {
    const FileCase& file = GetParam();
    const auto required = ReadRequiredList();
    ASSERT_TRUE(required.contains(file.kind));
    const LanguageFile read = ReadLanguageFile(file.name);
    for (const Required& entry : required.at(file.kind)) {
        ASSERT_LT(static_cast<std::size_t>(entry.number), read.texts.size())
            << file.kind << " text " << entry.number;
        EXPECT_FALSE(read.texts[entry.number].empty()) << file.kind << " text " << entry.number;
    }
    const LanguageFile english = ReadLanguageFile(file.kind == "gui" ? "guilang.en.txt" : "language.en.txt");
    ASSERT_EQ(read.texts.size(), english.texts.size());
    for (std::size_t n = 0; n < read.texts.size(); ++n)
        EXPECT_EQ(read.texts[n].empty(), english.texts[n].empty()) << file.kind << " text " << n;
}

// Where a caller writes a separator directly after a text ("213. 214." , "317! 318!", "233: n"), the text
// itself must not end with it.
TEST_P(NumberedFileTest, NoTextEndsWithTheSeparatorItsCallerWrites) {
    const FileCase& file = GetParam();
    const LanguageFile read = ReadLanguageFile(file.name);
    const auto required = ReadRequiredList();
    for (const Required& entry : required.at(file.kind)) {
        if (entry.followedBy == 0 || static_cast<std::size_t>(entry.number) >= read.texts.size())
            continue;
        const std::wstring& text = read.texts[entry.number];
        EXPECT_FALSE(!text.empty() && text.back() == entry.followedBy)
            << file.kind << " text " << entry.number;
    }
}

// Report texts go into the HTML pages unescaped: a < may only open the few inline tags, an & only an entity.
// Those that also appear in message boxes, dialogs and the drawing hold no markup at all. GUI texts are
// plain; an ampersand only marks the mnemonic letter of a menu item or label.
TEST_P(NumberedFileTest, MarkupOnlyWhereTheTextsPlaceTakesIt) {
    const FileCase& file = GetParam();
    const LanguageFile read = ReadLanguageFile(file.name);
    if (file.kind == "report") {
        std::set<int> plain;
        const auto required = ReadRequiredList();
        for (const Required& entry : required.at("report"))
            if (entry.plain)
                plain.insert(entry.number);
        ASSERT_FALSE(plain.empty());
        for (std::size_t n = 0; n < read.texts.size(); ++n) {
            const std::wstring& text = read.texts[n];
            EXPECT_EQ(WithoutMarkup(text).find_first_of(L"<&"), std::wstring::npos) << "report text " << n;
            if (plain.contains(static_cast<int>(n))) {
                EXPECT_EQ(text.find_first_of(L"<>&"), std::wstring::npos) << "report text " << n;
            }
        }
        return;
    }
    for (std::size_t n = 0; n < read.texts.size(); ++n) {
        const std::wstring& text = read.texts[n];
        EXPECT_EQ(text.find(L'<'), std::wstring::npos) << "GUI text " << n;
        EXPECT_LE(std::count(text.begin(), text.end(), L'&'), 1) << "GUI text " << n;
        const std::size_t at = text.find(L'&');
        if (at != std::wstring::npos) {
            EXPECT_TRUE(at + 1 < text.size() && std::iswalnum(text[at + 1])) << "GUI text " << n;
        }
    }
}

// The special-character grids show one character per cell: every entry one character, none twice, and no
// line end after the last, since the reader takes every line to the end of the file, an empty one included.
TEST(LanguageFiles, SpecialCharactersAreSingleDistinctCharacters) {
    const std::string bytes = LanguageFileBytes("char.txt");
    EXPECT_FALSE(bytes.ends_with(std::string("\r\0\n\0", 4)));
    const LanguageFile file = ReadLanguageFile("char.txt");
    ASSERT_FALSE(file.texts.empty());
    std::set<std::wstring> seen;
    for (const std::wstring& entry : file.texts) {
        EXPECT_EQ(entry.size(), 1u) << ToUtf8(entry);
        EXPECT_TRUE(seen.insert(entry).second) << ToUtf8(entry);
    }
}

// --- each translation against its English text -----------------------------------------------------------

struct TranslationCase {
    std::string language;
    std::string kind;
};

void PrintTo(const TranslationCase& c, std::ostream* out) {
    *out << c.language << " " << c.kind;
}

std::vector<TranslationCase> AllTranslations() {
    std::vector<TranslationCase> cases;
    for (const char* language : kTranslated)
        for (const char* kind : {"gui", "report"})
            cases.push_back({language, kind});
    return cases;
}

class TranslationTest : public ::testing::TestWithParam<TranslationCase> {
protected:
    void SetUp() override {
        const std::string base = GetParam().kind == "gui" ? "guilang." : "language.";
        english = ReadLanguageFile(base + "en.txt");
        translated = ReadLanguageFile(base + GetParam().language + ".txt");
        ASSERT_TRUE(english.opened);
        ASSERT_TRUE(translated.opened);
        ASSERT_EQ(translated.texts.size(), english.texts.size());
    }

    // The numbers with an English text, as "kind n" for the messages.
    template <typename Check> void ForEachText(Check check) const {
        for (std::size_t n = 0; n < english.texts.size(); ++n) {
            if (english.texts[n].empty())
                continue;
            SCOPED_TRACE(GetParam().kind + " text " + std::to_string(n) + ": " + ToUtf8(translated.texts[n]));
            check(static_cast<int>(n), english.texts[n], translated.texts[n]);
        }
    }

    LanguageFile english;
    LanguageFile translated;
};

std::string TranslationCaseName(const ::testing::TestParamInfo<TranslationCase>& info) {
    return info.param.language + "_" + info.param.kind;
}

INSTANTIATE_TEST_SUITE_P(AllTranslations, TranslationTest, ::testing::ValuesIn(AllTranslations()),
                         TranslationCaseName);

// Callers join texts with blanks they do not write themselves (" model column" after "non-sway", the three
// parts of one sentence), put numbers into them, and the report pages take their tags and entities as
// markup: a translation keeps all of these as its English text has them.
TEST_P(TranslationTest, KeepsBlanksNumbersSpecifiersMarkupAndEscapes) {
    ForEachText([](int, const std::wstring& english, const std::wstring& text) {
        EXPECT_EQ(Describe(PartsOf(text)), Describe(PartsOf(english)));
    });
}

// A text equal to its English one is an untranslated text, unless it is a symbol, a code or unit, or a word
// the language shares with English: those are listed in same_as_english.txt, and every listed text is
// still equal, so that the list keeps to what it has to hold.
TEST_P(TranslationTest, DiffersFromEnglishOutsideTheReviewedList) {
    const auto same = ReadSameAsEnglish();
    const std::string& language = GetParam().language;
    ForEachText([&](int n, const std::wstring& english, const std::wstring& text) {
        EXPECT_EQ(text == english, same.contains({language, GetParam().kind, n}));
    });
}

// Chinese wherever the English text has a word; no Cyrillic in Serbian (Latin script); nowhere a replacement
// character or a question mark the English text lacks (what a lossy conversion leaves behind).
TEST_P(TranslationTest, WrittenInTheLanguagesScriptWithoutConversionDamage) {
    const std::string& language = GetParam().language;
    ForEachText([&](int, const std::wstring& english, const std::wstring& text) {
        EXPECT_EQ(text.find(L'\xFFFD'), std::wstring::npos);
        EXPECT_LE(std::count(text.begin(), text.end(), L'?'),
                  std::count(english.begin(), english.end(), L'?'));
        if (language == "cn") {
            std::size_t letters = 0, longest = 0;
            for (wchar_t c : english) {
                letters = (c < 128 && std::iswalpha(c)) ? letters + 1 : 0;
                longest = std::max(longest, letters);
            }
            const bool chinese =
                std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x4E00 && c <= 0x9FFF; });
            EXPECT_TRUE(longest < 3 || chinese) << "English has a word, the text no Chinese";
            EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](wchar_t c) {
                return c >= 0xFF10 && c <= 0xFF19;
            })) << "full-width digits";
        }
        if (language == "sr") {
            EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](wchar_t c) {
                return c >= 0x400 && c <= 0x52F;
            })) << "Cyrillic";
        }
    });
}

// No word written twice in a row ("una sezione in legno legno"), what an ellipsis edited halfway leaves
// behind; a word repeated after a comma ("de madera, madera,") is an ellipsis and stays.
TEST_P(TranslationTest, NoWordWrittenTwiceInARow) {
    ForEachText([](int, const std::wstring&, const std::wstring& text) {
        const auto words = Split(text, L' ');
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            const std::wstring& word = words[i];
            const bool punctuated = !word.empty() && std::wcschr(L",;:.!?()-/", word.back()) != nullptr;
            EXPECT_FALSE(word.size() >= 3 && !punctuated && word == words[i + 1]) << ToUtf8(word) << " twice";
        }
    });
}

// Wherever the English text holds a glossary term, the translation holds that term's translation (one of the
// stems of its inflected forms); a stacked report heading counts as one text.
TEST_P(TranslationTest, UsesTheGlossaryTerms) {
    const auto glossary = ReadGlossary();
    ASSERT_FALSE(glossary.empty());
    const std::string& language = GetParam().language;
    const bool report = GetParam().kind == "report";
    ForEachText([&](int n, const std::wstring& english, const std::wstring& text) {
        std::vector<std::wstring> readings = {Lower(text)};
        for (const auto& stack : kStackedHeadings) {
            if (!report || std::find(stack.begin(), stack.end(), n) == stack.end())
                continue;
            std::wstring joined;
            for (int line : stack)
                joined += translated.texts.at(line) + L" ";
            readings.push_back(Lower(joined));
        }
        for (const GlossaryTerm& term : glossary) {
            if (!HoldsAny(Lower(english), term.englishStems))
                continue;
            const auto& stems = term.stems.at(language);
            EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                    [&](const std::wstring& reading) { return HoldsAny(reading, stems); }))
                << "lacks " << ToUtf8(term.translation.at(language)) << " (" << ToUtf8(term.term) << ")";
        }
    });
}

// Each glossary term is found by its own stems, in English and in every language, and has them all.
TEST(Glossary, EveryTermIsFoundByItsOwnStems) {
    const auto glossary = ReadGlossary();
    ASSERT_FALSE(glossary.empty());
    for (const GlossaryTerm& term : glossary) {
        SCOPED_TRACE(ToUtf8(term.term));
        EXPECT_TRUE(HoldsAny(Lower(term.term), term.englishStems));
        for (const char* language : kTranslated) {
            ASSERT_TRUE(term.translation.contains(language));
            EXPECT_FALSE(term.translation.at(language).empty()) << language;
            EXPECT_TRUE(HoldsAny(Lower(term.translation.at(language)), term.stems.at(language))) << language;
        }
    }
}

} // namespace
