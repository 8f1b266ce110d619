#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <cstdlib>

#include "TemporaryFolderTest.h"
#include "core/LanguageText.h"
#include "core/TextStream.h"
#include "platform/sys/Prompt.h"
#include "platform/sys/Utf8.h"

namespace fs = std::filesystem;

namespace {

// UTF-16LE bytes of text, built by hand: each code unit low byte first.
std::string Utf16Bytes(const std::u16string& text) {
    std::string bytes;
    for (char16_t unit : text)
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

class TextStreamTest : public TemporaryFolderTest {
protected:
    TextStreamTest() : TemporaryFolderTest("velmora-text") {}

    void TearDown() override {
        TemporaryFolderTest::TearDown();
        SetTextLanguage(0);
        std::setlocale(LC_NUMERIC, "C");
    }

    std::wstring PathOf(const std::string& name) const { return FromUtf8(dir + "/" + name); }

    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteUtf16(const std::string& name, const std::u16string& text) const {
        WriteBytes(name, Utf16Bytes(text));
    }
    // The whole file read through a UTF-16 stream, and whether the stream failed on it.
    std::wstring ReadWhole(const std::string& name, bool* failed = nullptr) const {
        std::wifstream in;
        EXPECT_TRUE(OpenUtf16File(in, PathOf(name)));
        std::wstring text;
        wchar_t c;
        while (in.get(c))
            text.push_back(c);
        if (failed)
            *failed = in.bad() || !in.eof();
        return text;
    }
};

TEST_F(TextStreamTest, WritesUtf16LeCodeUnitsWithoutByteOrderMark) {
    {
        std::wofstream out;
        ASSERT_TRUE(OpenUtf16File(out, PathOf("golden.txt")));
        // A, e acute, euro sign, U+1F600 (a surrogate pair), CR LF.
        out << L"A\u00e9\u20ac\U0001F600\r\n";
    }
    EXPECT_EQ(ReadBytes("golden.txt"),
              std::string("\x41\x00\xe9\x00\xac\x20\x3d\xd8\x00\xde\x0d\x00\x0a\x00", 14));
}

TEST_F(TextStreamTest, ReadsGoldenBytesBackAsCharacters) {
    WriteBytes("golden.txt", std::string("\x41\x00\xe9\x00\xac\x20\x3d\xd8\x00\xde\x0d\x00\x0a\x00", 14));
    EXPECT_EQ(ReadWhole("golden.txt"), L"A\u00e9\u20ac\U0001F600\r\n");
}

TEST_F(TextStreamTest, UnpairedSurrogatesPassThroughUnchanged) {
    // A low surrogate alone, and a high surrogate followed by a letter.
    const std::string bytes = Utf16Bytes(u"a\xDC00"
                                         u"b\xD800"
                                         u"c");
    WriteBytes("lone.txt", bytes);
    const std::wstring text = ReadWhole("lone.txt");
    EXPECT_EQ(text, (std::wstring{L'a', wchar_t(0xDC00), L'b', wchar_t(0xD800), L'c'}));
    {
        std::wofstream out;
        ASSERT_TRUE(OpenUtf16File(out, PathOf("again.txt")));
        out << text;
    }
    EXPECT_EQ(ReadBytes("again.txt"), bytes);
}

TEST_F(TextStreamTest, ValuesBeyondUnicodeAreWrittenAsReplacementCharacter) {
    {
        std::wofstream out;
        ASSERT_TRUE(OpenUtf16File(out, PathOf("big.txt")));
        out << std::wstring{L'x', wchar_t(0x110000), wchar_t(-1)};
        EXPECT_TRUE(out.good());
    }
    EXPECT_EQ(ReadBytes("big.txt"), Utf16Bytes(u"x\xFFFD\xFFFD"));
}

TEST_F(TextStreamTest, IncompleteTrailingUnitsFailTheStreamAfterTheWholeCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::wstring text;
    };
    const Case cases[] = {
        {"odd byte", Utf16Bytes(u"AB") + "C", L"AB"},
        {"one byte", "C", L""},
        {"high surrogate at the end", Utf16Bytes(u"AB\xD83D"), L"AB"},
        {"half a low surrogate", Utf16Bytes(u"AB\xD83D") + "\x00", L"AB"},
    };
    for (const Case& c : cases) {
        WriteBytes("short.txt", c.bytes);
        bool failed = false;
        EXPECT_EQ(ReadWhole("short.txt", &failed), c.text) << c.name;
        EXPECT_TRUE(failed) << c.name;

        std::wifstream in;
        ASSERT_TRUE(OpenUtf16File(in, PathOf("short.txt")));
        EXPECT_EQ(ReadLine(in), c.text) << c.name;
        EXPECT_EQ(ReadLine(in), L"") << c.name;
        EXPECT_TRUE(in.fail()) << c.name;
    }
}

TEST_F(TextStreamTest, LongFilesWithPairsAcrossBufferBoundariesRoundTrip) {
    std::wstring text;
    for (int i = 0; i < 20000; ++i)
        text += i % 7 == 0 ? L"\U00010348\r\n" : L"x\U0001F600";
    {
        std::wofstream out;
        ASSERT_TRUE(OpenUtf16File(out, PathOf("long.txt")));
        out << text;
    }
    // Every one of the 20000 pieces holds one character above U+FFFF, which takes two units.
    EXPECT_EQ(ReadBytes("long.txt").size(), 2 * (text.size() + 20000));
    EXPECT_EQ(ReadWhole("long.txt"), text);
}

TEST_F(TextStreamTest, TellgAndSeekgReturnToALine) {
    std::u16string content;
    for (int i = 0; i < 3000; ++i)
        content += u"line \xD83D\xDE00 " + std::u16string(1, u'0' + i % 10) + u"\r\n";
    WriteUtf16("seek.txt", content);
    std::wifstream in;
    ASSERT_TRUE(OpenUtf16File(in, PathOf("seek.txt")));
    for (int i = 0; i < 1234; ++i)
        ReadLine(in);
    const std::streampos mark = in.tellg();
    ASSERT_NE(mark, std::streampos(-1));
    const std::wstring line = ReadLine(in);
    EXPECT_EQ(line, L"line \U0001F600 4");
    for (int i = 0; i < 500; ++i)
        ReadLine(in);
    in.seekg(mark);
    EXPECT_EQ(ReadLine(in), line);
}

TEST_F(TextStreamTest, OpeningFailsCleanly) {
    std::wifstream missing;
    EXPECT_FALSE(OpenUtf16File(missing, PathOf("missing.txt")));
    EXPECT_TRUE(missing.fail());
    std::wofstream nul;
    EXPECT_FALSE(OpenUtf16File(nul, PathOf(std::string("a\0b", 3))));
    std::wfstream both;
    EXPECT_TRUE(OpenUtf16File(both, PathOf("both.txt"), std::ios::in | std::ios::out | std::ios::trunc));
    EXPECT_FALSE(OpenUtf16File(both, PathOf("other.txt"), std::ios::out));
    EXPECT_TRUE(both.is_open());
    EXPECT_FALSE(fs::exists(dir + "/other.txt"));
}

struct LineCase {
    const char* name;
    std::wstring input;
    std::wstring line;
    bool good; // the stream is good after the line
    std::wstring next;
};

TEST(ReadLine, Lines) {
    const std::wstring x509(509, L'x');
    const std::wstring x510(510, L'x');
    const LineCase cases[] = {
        {"CR LF", L"abc\r\nnext", L"abc", true, L"next"},
        {"CR inside", L"a\rb\r\nnext", L"ab", true, L"next"},
        {"LF only", L"abc\nnext", L"abc", true, L"next"},
        {"empty line", L"\r\nnext", L"", true, L"next"},
        {"509 characters", x509 + L"\r\nnext", x509, true, L"next"},
        // 510 units before the CR: the first 510 come back and the stream fails.
        {"510 characters", x510 + L"\r\nnext", x510, false, L""},
        {"510 without CR", x510 + L"\nnext", x510, true, L"next"},
        {"pair within the limit", std::wstring(507, L'x') + L"\U0001F600\r\nnext",
         std::wstring(507, L'x') + L"\U0001F600", true, L"next"},
        // A pair counts two units and is never split.
        {"pair across the limit", x509 + L"\U0001F600\r\n", x509, false, L""},
    };
    for (const LineCase& c : cases) {
        std::wistringstream in(c.input);
        EXPECT_EQ(ReadLine(in), c.line) << c.name;
        EXPECT_EQ(in.good(), c.good) << c.name;
        EXPECT_EQ(ReadLine(in), c.next) << c.name;
    }
}

TEST(ReadLine, LastLineWithoutLineFeedLeavesTheStreamAtItsEnd) {
    std::wistringstream in(L"first\r\nlast");
    EXPECT_EQ(ReadLine(in), L"first");
    EXPECT_EQ(ReadLine(in), L"last");
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(ReadLine(in), L"");
    EXPECT_TRUE(in.fail());
    std::wistringstream empty;
    EXPECT_EQ(ReadLine(empty), L"");
    EXPECT_TRUE(empty.fail());
}

// Every number of a record is a whole word: an integer or a flag stops at the first character that is no
// digit, and unless that is white space or the end of the text, the word is damaged. A failed read keeps the
// target.
TEST(RecordNumbers, AreWholeWords) {
    constexpr int Kept = 99;
    const struct {
        const wchar_t* word;
        int integer; // Kept when refused
        int flag;    // 0 or 1, Kept when refused
        double real; // Kept when refused
    } cases[] = {
        {L"7", 7, Kept, 7.0},
        {L"1", 1, 1, 1.0},
        {L"0\r\n", 0, 0, 0.0},
        {L" \t+3 ", 3, Kept, 3.0},
        {L"-1", -1, Kept, -1.0},
        {L"2", 2, Kept, 2.0},
        {L"1.5", Kept, Kept, 1.5},
        {L"1e300", Kept, Kept, Kept},
        {L"1e100", Kept, Kept, 1e100},
        {L"1x", Kept, Kept, Kept},
        {L"1.5x", Kept, Kept, Kept},
        {L"0x10", Kept, Kept, Kept},
        {L"2147483648", Kept, Kept, 2147483648.0},
        {L"abc", Kept, Kept, Kept},
        {L"", Kept, Kept, Kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.word));
        std::wistringstream intIn(c.word), flagIn(c.word), realIn(c.word);
        int integer = Kept;
        EXPECT_EQ(ReadFileInt(intIn, integer), c.integer != Kept);
        EXPECT_EQ(integer, c.integer);
        EXPECT_EQ(intIn.fail(), c.integer == Kept);
        bool flag = false;
        EXPECT_EQ(ReadFlag(flagIn, flag), c.flag != Kept);
        EXPECT_EQ(flag, c.flag == 1);
        double real = Kept;
        EXPECT_EQ(ReadFileReal(realIn, real), c.real != Kept);
        EXPECT_EQ(real, c.real);
    }
    // A kind outside the values given fails too.
    for (const auto& [word, read] : {std::pair{L"0", true}, {L"3", true}, {L"4", false}, {L"-1", false}}) {
        std::wistringstream in(word);
        int kind = Kept;
        EXPECT_EQ(ReadFileInt(in, kind, 0, 3), read) << ToUtf8(word);
        EXPECT_EQ(kind == Kept, !read);
    }
}

const wchar_t* const NodesFile = L"Unicode 218\r\n"
                                 L"[NODES]  extra words\r\n"
                                 L"Name  x  z\r\n"
                                 L"3\r\n"
                                 L"N01  0  0\r\n"
                                 L"EOF\r\n"
                                 L"[AFTER]\r\n";

TEST(SkipToKeyword, LeavesTheStreamAfterTheLegendLines) {
    std::wistringstream in(NodesFile);
    ASSERT_TRUE(SkipToKeyword(in, L"[NODES]", 1));
    int count = 0;
    in >> count;
    EXPECT_EQ(count, 3);
    // Each search starts again at the beginning.
    EXPECT_TRUE(SkipToKeyword(in, L"[NODES]", 0));
    EXPECT_EQ(ReadLine(in), L"Name  x  z");
    EXPECT_TRUE(SkipToDxfKeyword(in, L"[NODES]", 2));
    EXPECT_EQ(ReadLine(in), L"N01  0  0");
}

TEST(SkipToKeyword, StopsAtEofAndComparesExactly) {
    struct Case {
        const wchar_t* keyword;
        bool found;
    };
    for (Case c : {Case{L"[AFTER]", false}, Case{L"[nodes]", false}, Case{L"[NODES", false},
                   Case{L"N01", true}, Case{L"EOF", true}}) {
        std::wistringstream in(NodesFile);
        EXPECT_EQ(SkipToKeyword(in, c.keyword, 0), c.found) << c.keyword;
        EXPECT_EQ(SkipToDxfKeyword(in, c.keyword, 0), c.found) << c.keyword;
    }
    // FindWord reads past "EOF".
    std::wistringstream in(NodesFile);
    EXPECT_TRUE(FindWord(in, L"[AFTER]"));
}

TEST(SkipToKeyword, AFailedSearchFailsLaterSearchesUntilCleared) {
    std::wistringstream in(L"[A]\r\n[B]\r\n");
    EXPECT_FALSE(SkipToKeyword(in, L"[C]", 0));
    EXPECT_FALSE(SkipToKeyword(in, L"[A]", 0));
    EXPECT_FALSE(FindWord(in, L"[A]"));
    in.clear();
    EXPECT_TRUE(SkipToKeyword(in, L"[A]", 0));
}

TEST(SkipToKeyword, SearchesAgainAfterTheLastLineWasRead) {
    std::wistringstream in(L"[A]\r\nlast");
    EXPECT_TRUE(SkipToKeyword(in, L"[A]", 1));
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(SkipToKeyword(in, L"[A]", 0));
}

TEST_F(TextStreamTest, SearchesWithoutAnOpenFileGiveFalse) {
    std::wifstream wide;
    std::ifstream narrow;
    EXPECT_FALSE(SkipToKeyword(wide, L"[NODES]", 0));
    EXPECT_FALSE(SkipToDxfKeyword(wide, L"[NODES]", 0));
    EXPECT_FALSE(FindWord(wide, L"EOF"));
    EXPECT_FALSE(FindWordNarrow(narrow, "EOF"));
    EXPECT_FALSE(IsDxfFile(wide));
    EXPECT_FALSE(IsDxfFileNarrow(narrow));
}

TEST_F(TextStreamTest, SkipToKeywordOnAFile) {
    WriteUtf16("doc.vmd", u"Unicode 218\r\n[NODES]  x\r\nlegend\r\n2\r\n");
    std::wifstream in;
    ASSERT_TRUE(OpenUtf16File(in, PathOf("doc.vmd")));
    EXPECT_TRUE(IsUnicodeDataFile(in));
    ASSERT_TRUE(SkipToKeyword(in, L"[NODES]", 1));
    EXPECT_EQ(ReadLine(in), L"2");
}

TEST(IsDxfFile, NeedsAllFourWordsInAnyOrder) {
    struct Case {
        const char* text;
        bool dxf;
    };
    const Case cases[] = {
        {"0\nSECTION\n2\nHEADER\n0\nENDSEC\n2\nTABLES\n2\nENTITIES\n0\nEOF\n", true},
        {"0\nEOF\n2\nHEADER\n2\nTABLES\n2\nENTITIES\n", true},
        {"2\nHEADER\n2\nTABLES\n0\nEOF\n", false},
        {"2\nheader\n2\nTABLES\n2\nENTITIES\n0\nEOF\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::istringstream narrow(c.text);
        EXPECT_EQ(IsDxfFileNarrow(narrow), c.dxf) << c.text;
        const std::string text(c.text);
        std::wistringstream wide(std::wstring(text.begin(), text.end()));
        EXPECT_EQ(IsDxfFile(wide), c.dxf) << c.text;
    }
}

TEST_F(TextStreamTest, IsUnicodeDataFileNeedsTheExactFirstWord) {
    struct Case {
        const char* name;
        std::string bytes;
        bool unicode;
    };
    const Case cases[] = {
        {"UTF-16 document", Utf16Bytes(u"Unicode 218\r\n"), true},
        {"lower case", Utf16Bytes(u"unicode 218\r\n"), false},
        {"longer word", Utf16Bytes(u"Unicode218\r\n"), false},
        {"8-bit document", "Unicode 218\r\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        WriteBytes("first.vmd", c.bytes);
        std::wifstream in;
        ASSERT_TRUE(OpenUtf16File(in, PathOf("first.vmd")));
        EXPECT_EQ(IsUnicodeDataFile(in), c.unicode) << c.name;
    }
}

TEST_F(TextStreamTest, ConvertAnsiDocumentKeepsACopyAndRewritesInUtf16) {
    // Windows-1252: 0xE9 is U+00E9, 0x80 is U+20AC (the code page's published table).
    const std::string old = "VMD 210\r\n[NODES]\r\nN\xe9\x80  1.5\r\nbare\rCR\r\n";
    WriteBytes("b.vmd", old);
    ScriptedPrompt script;
    ASSERT_TRUE(ConvertAnsiDocumentToUnicode(PathOf("b.vmd")));
    EXPECT_TRUE(script.Records().empty());
    EXPECT_EQ(ReadBytes("b.old.vmd"), old);
    EXPECT_EQ(ReadBytes("b.vmd"),
              Utf16Bytes(u"Unicode VMD 210\r\n[NODES]\r\nN\u00e9\u20ac  1.5\r\nbare\rCR\r\n"));

    std::wifstream in;
    ASSERT_TRUE(OpenUtf16File(in, PathOf("b.vmd")));
    EXPECT_TRUE(IsUnicodeDataFile(in));
}

TEST_F(TextStreamTest, ConvertAnsiDocumentWritesLineFeedsAsCrLf) {
    WriteBytes("lf.vmd", "VMD 210\n[END]\n");
    ScriptedPrompt script;
    ASSERT_TRUE(ConvertAnsiDocumentToUnicode(PathOf("lf.vmd")));
    // The copy is the old file byte for byte: bare line feeds stay bare.
    EXPECT_EQ(ReadBytes("lf.old.vmd"), "VMD 210\n[END]\n");
    EXPECT_EQ(ReadBytes("lf.vmd"), Utf16Bytes(u"Unicode VMD 210\r\n[END]\r\n"));
}

TEST_F(TextStreamTest, ConvertAnsiDocumentWithoutVmdInThePathKeepsNoCopy) {
    WriteBytes("doc.txt", "VMD 210\r\n");
    ScriptedPrompt script;
    ASSERT_TRUE(ConvertAnsiDocumentToUnicode(PathOf("doc.txt")));
    EXPECT_EQ(ReadBytes("doc.txt"), Utf16Bytes(u"Unicode VMD 210\r\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TextStreamTest, ConvertAnsiDocumentFailuresShowTheMessageAndLeaveTheDocument) {
    {
        ScriptedPrompt script;
        EXPECT_FALSE(ConvertAnsiDocumentToUnicode(PathOf("missing.vmd")));
        EXPECT_EQ(script.Records().size(), 1u);
        EXPECT_FALSE(fs::exists(dir + "/missing.vmd"));
        EXPECT_FALSE(fs::exists(dir + "/missing.old.vmd"));
    }
    {
        // The copy's path is a folder, so the copy cannot be written and the document stays 8-bit.
        WriteBytes("c.vmd", "VMD 210\r\n");
        fs::create_directory(dir + "/c.old.vmd");
        const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        SetTextLanguage(1);
        ScriptedPrompt script;
        EXPECT_FALSE(ConvertAnsiDocumentToUnicode(PathOf("c.vmd")));
        EXPECT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(ReadBytes("c.vmd"), "VMD 210\r\n");
        if (german) { // the numeric locale of the user-interface language is back
            EXPECT_STREQ(std::localeconv()->decimal_point, ",");
        }
    }
}

TEST_F(TextStreamTest, CopyAnsiDxfToUnicode) {
    const std::string dxf = "0\r\nSECTION\r\n1\r\nM\xfc"
                            "ller\n";
    WriteBytes("in.dxf", dxf);
    SetTextLanguage(1);
    ASSERT_TRUE(CopyAnsiDxfToUnicode(PathOf("in.dxf"), PathOf("crlf.txt"), true));
    // 0xFC is U+00FC in Windows-1252.
    EXPECT_EQ(ReadBytes("crlf.txt"), Utf16Bytes(u"0\r\nSECTION\r\n1\r\nM\u00fcller\r\n"));
    ASSERT_TRUE(CopyAnsiDxfToUnicode(PathOf("in.dxf"), PathOf("lf.txt"), false));
    EXPECT_EQ(ReadBytes("lf.txt"), Utf16Bytes(u"0\nSECTION\n1\nM\u00fcller\n"));
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        SetNumericLocale();
        CopyAnsiDxfToUnicode(PathOf("in.dxf"), PathOf("lf.txt"), false);
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }

    ScriptedPrompt script;
    EXPECT_FALSE(CopyAnsiDxfToUnicode(PathOf("missing.dxf"), PathOf("out.txt"), true));
    EXPECT_FALSE(fs::exists(dir + "/out.txt"));
    EXPECT_FALSE(CopyAnsiDxfToUnicode(PathOf("in.dxf"), PathOf("no/such/folder.txt"), true));
    EXPECT_TRUE(script.Records().empty());
}

TEST(AnsiConversion, WideToAnsiUsesWindows1252) {
    // Expected bytes from the published Windows-1252 table; U+0101, U+4E2D and U+1F600 are not in it.
    struct Case {
        std::wstring text;
        std::string ansi;
    };
    const Case cases[] = {
        {L"Beam 1.5", "Beam 1.5"},
        {L"\u00e9\u00fc\u00df", "\xe9\xfc\xdf"},
        {L"\u20ac\u201e\u0178", "\x80\x84\x9f"},
        {L"a\u0101b", "a?b"},
        {L"\u4e2d\U0001F600", "??"},
        {std::wstring{L'a', wchar_t(0xD800), wchar_t(0x110000), L'b'}, "a??b"},
        {std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
        {L"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideToAnsi(c.text), c.ansi);
}

TEST(AnsiConversion, AnsiToWideMapsEveryByte) {
    EXPECT_EQ(AnsiToWide("\x80\x84\x9f\xe9"), L"\u20ac\u201e\u0178\u00e9");
    // The five bytes Windows-1252 leaves undefined.
    EXPECT_EQ(AnsiToWide("a\x81\x8d\x8f\x90\x9d"
                         "b"),
              L"a\u0081\u008d\u008f\u0090\u009db");
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(AnsiToWide(all).size(), 256u);
    EXPECT_EQ(WideToAnsi(AnsiToWide(all)).substr(0, 0x80), all.substr(0, 0x80));
}

} // namespace
