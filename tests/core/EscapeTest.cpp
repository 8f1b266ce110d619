// Escaping for markup, URLs and script strings: each place gets back the text it was given, never markup.
#include <gtest/gtest.h>

#include <string>

#include "core/Escape.h"

namespace {

TEST(Escape, MarkupCharactersBecomeReferences) {
    const struct {
        const wchar_t* text;
        const wchar_t* escaped;
    } cases[] = {
        {L"IPE 200", L"IPE 200"},
        {L"<script>alert(1)</script>", L"&lt;script&gt;alert(1)&lt;/script&gt;"},
        {L"A&B", L"A&amp;B"},
        {L"say \"hi\"", L"say &quot;hi&quot;"},
        {L"it's", L"it&#39;s"},
        {L"&amp;", L"&amp;amp;"}, // an entity in a name is text, shown as typed
        {L"\u0421\u0442\u0430\u043B\u044C #1", L"\u0421\u0442\u0430\u043B\u044C #1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeMarkup(c.text), c.escaped);
}

// Characters XML 1.0 does not admit become U+FFFD; tab, LF, CR and everything else, also above the BMP, stay.
TEST(Escape, MarkupKeepsOnlyCharactersXmlAdmits) {
    const struct {
        std::wstring text, escaped;
    } cases[] = {
        {L"tab\tLF\nCR\r", L"tab\tLF\nCR\r"},
        {std::wstring(L"nul\0bel\x07", 8), L"nul\uFFFDbel\uFFFD"},
        {L"\xD800\xDFFF\xFFFE\xFFFF", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {L"\u00C4\u4E2D\U0001F600\uFFFD", L"\u00C4\u4E2D\U0001F600\uFFFD"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeMarkup(c.text), c.escaped);
}

// Percent-encoding by UTF-8 bytes: Ž is C5 BD, 日 is E6 97 A5, 😀 (U+1F600) is F0 9F 98 80.
TEST(Escape, PercentEncodingKeepsOnlyUnreservedCharacters) {
    const struct {
        const wchar_t* text;
        const wchar_t* keep;
        const wchar_t* encoded;
    } cases[] = {
        {L"Az09-._~", L"", L"Az09-._~"},
        {L"a b#%?&\"<", L"", L"a%20b%23%25%3F%26%22%3C"},
        {L"/home/a b", L"/", L"/home/a%20b"},
        {L"/home/a b", L"", L"%2Fhome%2Fa%20b"},
        {L"\u017D\u65E5", L"", L"%C5%BD%E6%97%A5"},
        {L"\U0001F600", L"", L"%F0%9F%98%80"},
        {L"a\\b", L"/", L"a%5Cb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentEncode(c.text, c.keep), c.encoded);
}

TEST(Escape, FileUrlsNameTheWholePathAndTheirFragment) {
    EXPECT_EQ(FileUrl(L"/home/anna/Hall 2.htm"), L"file:///home/anna/Hall%202.htm");
    EXPECT_EQ(FileUrl(L"/home/anna/Frame #2 ?100%.htm", L"responseA&B #1"),
              L"file:///home/anna/Frame%20%232%20%3F100%25.htm#responseA%26B%20%231");
    EXPECT_EQ(FileUrl(L"/r.htm", L""), L"file:///r.htm");
    // A relative path is taken from the current folder.
    const std::wstring relative = FileUrl(L"report.htm");
    EXPECT_EQ(relative.rfind(L"file:///", 0), 0u);
    EXPECT_EQ(relative.substr(relative.size() - 11), L"/report.htm");
}

TEST(Escape, ScriptStringsCannotEndEarlyOrCloseTheScript) {
    const struct {
        const wchar_t* text;
        const wchar_t* literal;
    } cases[] = {
        {L"Nodes", L"\"Nodes\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"it's", L"\"it\\'s\""},
        {L"a\\b", L"\"a\\\\b\""},
        {L"</script><script>", L"\"\\u003C/script\\u003E\\u003Cscript\\u003E\""},
        {L"A&B", L"\"A\\u0026B\""},
        {L"line\r\nend\t", L"\"line\\u000D\\u000Aend\\u0009\""},
        {L"\u2028\u2029", L"\"\\u2028\\u2029\""},
        {L"\u0421\u0442", L"\"\u0421\u0442\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptString(c.text), c.literal);
}

} // namespace
