#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <string>

#include <cstdlib>

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/TextStream.h"
#include "platform/sys/Utf8.h"

namespace {

// Every test starts and ends in English with the decimal point.
class LanguageTextTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        SetTextLanguage(0);
        std::setlocale(LC_NUMERIC, "C");
    }

    // The text of one column, read the way every lookup reads it.
    static std::wstring TextIn(const LanguageText& text, int language) {
        const int previous = GetTextLanguage();
        SetTextLanguage(language);
        std::wstring result = text.GetText();
        SetTextLanguage(previous);
        return result;
    }

    static LanguageText AllColumns(const std::wstring& prefix) {
        LanguageText text;
        for (int language = 0; language < TextLanguageCount; ++language)
            text.SetText(prefix + std::to_wstring(language), language);
        return text;
    }
};

TEST_F(LanguageTextTest, ANewTextIsEmptyInEveryLanguage) {
    const LanguageText text;
    for (int language = 0; language < TextLanguageCount; ++language)
        EXPECT_EQ(TextIn(text, language), L"") << language;
}

TEST_F(LanguageTextTest, SetTextChangesOnlyItsColumn) {
    LanguageText text = AllColumns(L"t");
    text.SetText(L"Čvor", 2);
    for (int language = 0; language < TextLanguageCount; ++language)
        EXPECT_EQ(TextIn(text, language), language == 2 ? L"Čvor" : L"t" + std::to_wstring(language));
    // Languages outside 0 to 5 name no column.
    text.SetText(L"x", 6);
    text.SetText(L"x", -1);
    EXPECT_EQ(TextIn(text, 5), L"t5");
}

TEST_F(LanguageTextTest, GetTextFollowsTheLanguageAtTheMomentOfTheCall) {
    LanguageText text;
    text.SetText(L"Node", 0);
    text.SetText(L"Knoten", 1);
    SetTextLanguage(1);
    EXPECT_EQ(text.GetText(), L"Knoten");
    SetTextLanguage(0);
    EXPECT_EQ(text.GetText(), L"Node");
    SetTextLanguage(6);
    EXPECT_EQ(text.GetText(), L"");
    SetTextLanguage(-1);
    EXPECT_EQ(text.GetText(), L"");
    // The start-up writes the program-wide variable directly; the accessors see the same value.
    TextLanguage = 1;
    EXPECT_EQ(GetTextLanguage(), 1);
    EXPECT_EQ(text.GetText(), L"Knoten");
}

TEST_F(LanguageTextTest, CopiesAreDeepAndClearEmptiesAllColumns) {
    LanguageText original = AllColumns(L"a");
    LanguageText copy = original;
    LanguageText assigned;
    assigned = original;
    original.Clear();
    for (int language = 0; language < TextLanguageCount; ++language) {
        EXPECT_EQ(TextIn(original, language), L"");
        EXPECT_EQ(TextIn(copy, language), L"a" + std::to_wstring(language));
        EXPECT_EQ(TextIn(assigned, language), L"a" + std::to_wstring(language));
    }
}

TEST_F(LanguageTextTest, LookupBeyondTheTableGivesTheEmptyText) {
    LanguageTable table(10);
    for (int n = 0; n < 10; ++n)
        table[n].SetText(L"text " + std::to_wstring(n), 0);
    EXPECT_EQ(LookupText(table, 0), L"text 0");
    EXPECT_EQ(LookupText(table, 9), L"text 9");
    EXPECT_EQ(LookupText(table, 10), L"");
    EXPECT_EQ(LookupText(table, -1), L"");
    EXPECT_EQ(LookupText(LanguageTable(), 0), L"");
}

TEST_F(LanguageTextTest, SpanishLookupsAreEmptyInATableOfTheFiveLanguageFiles) {
    // The loaders fill columns 0 to 4 only.
    LanguageTable table(3);
    for (LanguageText& text : table)
        for (int language = 0; language < 5; ++language)
            text.SetText(L"x", language);
    SetTextLanguage(5);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(LookupText(table, n), L"");
}

// The decimal separator that printf-style formatting writes now.
std::wstring FormattedOneAndAHalf() {
    wchar_t buffer[16];
    std::swprintf(buffer, std::size(buffer), L"%.1f", 1.5);
    return buffer;
}

TEST_F(LanguageTextTest, NumericLocaleFollowsTheTextLanguage) {
    struct Case {
        int language;
        const char* locale;
        const wchar_t* formatted;
    };
    // German, Serbian (or Croatian) and Italian write the decimal comma; the others the point.
    const Case cases[] = {
        {0, nullptr, L"1.5"}, {1, "de_DE.UTF-8", L"1,5"}, {2, "hr_HR.UTF-8", L"1,5"},
        {3, nullptr, L"1.5"}, {4, "it_IT.UTF-8", L"1,5"}, {5, nullptr, L"1.5"},
        {9, nullptr, L"1.5"},
    };
    for (const Case& c : cases) {
        if (c.locale && !std::setlocale(LC_NUMERIC, c.locale)) {
            std::printf("locale %s not installed; language %d not checked\n", c.locale, c.language);
            continue;
        }
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // a comma left over from before must not stay
        SetTextLanguage(c.language);
        SetNumericLocale();
        EXPECT_EQ(FormattedOneAndAHalf(), c.formatted) << c.language;
        SetFileNumericLocale();
        EXPECT_EQ(FormattedOneAndAHalf(), L"1.5") << c.language;
    }
}

TEST_F(LanguageTextTest, GermanScreenNumbersUseTheCommaWhileFilesKeepThePoint) {
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    SetTextLanguage(1);
    SetNumericLocale();
    EXPECT_EQ(FormatScreenNumber(1234.5, 2), L" 1234,50");
    EXPECT_EQ(FormatNumber(1234.5, 2), L" 1234.50");

    char pattern[] = "/tmp/velmora-locale-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/numbers.txt";
    {
        // Not even a German global C++ locale reaches a file stream.
        std::locale::global(std::locale("de_DE.UTF-8"));
        std::wofstream out;
        const bool opened = OpenUtf16File(out, FromUtf8(path));
        std::locale::global(std::locale::classic());
        SetNumericLocale();
        ASSERT_TRUE(opened);
        out << 1234.5 << L"  " << 1000000 << L"  \r\n";
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The ASCII text "1234.5  1000000  " CR LF, two bytes a character, low byte first.
    std::string expected;
    for (char c : std::string("1234.5  1000000  \r\n"))
        expected += {c, '\0'};
    EXPECT_EQ(bytes, expected);
    std::filesystem::remove_all(pattern);
}

} // namespace
