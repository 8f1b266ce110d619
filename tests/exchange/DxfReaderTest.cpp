// The DXF pair reader: pairing, decoding in memory, number and string values.
#include <gtest/gtest.h>

#include "exchange/DxfReader.h"

namespace {

// Line ends may be mixed: the third pair's code ends in a bare LF while the others end in CRLF.
// Text after EOF is not an error either, since "garbage" would otherwise leave a failure message.
TEST(DxfReader, PairsCodesWithTheirValuesUpToEof) {
    // A handle that looks like a group code stays the value of group 5; blanks around the codes as other
    // programs write them; nothing after EOF is read.
    const DxfPairs read =
        ReadDxfPairs(L"  0\r\nLINE\r\n  5\r\n10\r\n 10\n1.5\r\n  0\r\nEOF\r\n  0\r\ngarbage");
    ASSERT_TRUE(read.failure.empty());
    // This must be an ASSERT, because the checks below index up to pairs[3] and would read past
    // the end of a shorter result.
    ASSERT_EQ(read.pairs.size(), 4u);
    EXPECT_EQ(read.pairs[1].code, 5);
    EXPECT_EQ(read.pairs[1].value, L"10");
    EXPECT_EQ(read.pairs[2].code, 10);
    EXPECT_EQ(read.pairs[2].value, L"1.5");
    EXPECT_EQ(read.pairs[2].line, 5);
    EXPECT_EQ(read.pairs[3].value, L"EOF");
}

TEST(DxfReader, NamesTheLineThatCannotBePaired) {
    struct Case {
        const wchar_t* text;
        const wchar_t* failure;
    };
    // Lines are taken strictly in twos, so after two complete pairs LINE lands where a code is
    // due. A code without a value is reported on the code's own line. None of these texts reaches
    // EOF, yet the pairing failure is the one reported.
    const Case cases[] = {
        {L"0\nSECTION\n2\nENTITIES\nLINE\n", L"line 5 should hold a group code, not \"LINE\""},
        {L"0\nSECTION\n1.5\nX\n", L"line 3 should hold a group code, not \"1.5\""},
        {L"0\nSECTION\n8", L"the value of group code 8 on line 3 is missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDxfPairs(c.text).failure, c.failure) << c.text;
    // Blank lines after the last pair end the text.
    EXPECT_TRUE(ReadDxfPairs(L"0\nSECTION\n0\nEOF\n\n\r\n").failure.empty());
}

TEST(DxfReader, ATextWithoutItsEndIsDamagedWhereverItWasCut) {
    struct Case {
        const wchar_t* text;
        const wchar_t* failure;
    };
    const Case cases[] = {
        {L"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1.5\n", L"the text ends on line 8 without the end of file (0, EOF)"},
        {L"0\nLINE\n100\nAcDbLine", L"the text ends on line 4 without the end of file (0, EOF)"},
        {L"0\nENDSEC\n\n\r\n", L"the text ends on line 2 without the end of file (0, EOF)"},
        {L"", L"the text ends on line 0 without the end of file (0, EOF)"},
    };
    for (const Case& c : cases) {
        const DxfPairs read = ReadDxfPairs(c.text);
        EXPECT_EQ(read.failure, c.failure) << c.text;
    }
}

TEST(DxfReader, DecodesTheEncodingOfTheRelease) {
    // "Straße" in each encoding: Windows-1252 up to release 2004 (AC1018), UTF-8 from 2007 (AC1021).
    const std::string header2000 = "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1015\r\n";
    const std::string header2018 = "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1032\r\n";
    // The literal is split because a hex escape takes every hex digit that follows, so "\xDFe"
    // would be read as one oversized character.
    const std::string ansi = "Stra\xDF"
                             "e";
    const std::string utf8 = "Stra\xC3\x9F"
                             "e";
    EXPECT_NE(DecodeDxfBytes(header2000 + ansi, false).find(L"Straße"), std::wstring::npos);
    EXPECT_NE(DecodeDxfBytes(header2018 + utf8, false).find(L"Straße"), std::wstring::npos);
    // A UTF-8 byte-order mark selects the encoding without any header.
    EXPECT_NE(DecodeDxfBytes("\xEF\xBB\xBF" + utf8, false).find(L"Straße"), std::wstring::npos);
    EXPECT_NE(DecodeDxfBytes(ansi, false).find(L"Straße"), std::wstring::npos); // no header: 8-bit
    // The UTF-16 copies: little-endian code units, a byte-order mark skipped, a pair above U+FFFF joined.
    const std::string utf16("\xFF\xFE"
                            "0\0\n\0\x3D\xD8\x00\xDE",
                            10);
    // The length of 10 is passed explicitly because the text holds zero bytes, at which a plain
    // literal would be cut off. The last four bytes are the units D83D and DE00: 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600.
    EXPECT_EQ(DecodeDxfBytes(utf16, true), L"0\n\U0001F600");
}

TEST(DxfReader, ReadsNumbersUnderTheCLocale) {
    struct Case {
        const wchar_t* text;
        bool real;
        double value;
    };
    // The whole text must be one number once outer blanks are gone. One leading plus is accepted
    // but not a plus before a minus, a comma is no decimal point, and a superscript two is no
    // digit.
    const Case reals[] = {
        {L"1.5", true, 1.5},    {L"  -0.125 ", true, -0.125}, {L"+2", true, 2.0},
        {L"1e-05", true, 1e-5}, {L"1,5", false, 0},           {L"", false, 0},
        {L"abc", false, 0},     {L"nan", false, 0},           {L"inf", false, 0},
        {L"1.5x", false, 0},    {L"+-1", false, 0},           {L"2\u00B2", false, 0},
    };
    for (const Case& c : reals) {
        // The preset -99 shows that a failed parse leaves the caller's variable untouched, so a
        // default placed there survives.
        double number = -99.0;
        EXPECT_EQ(ParseDxfReal(c.text, number), c.real) << c.text;
        if (c.real)
            EXPECT_EQ(number, c.value) << c.text;
        else
            EXPECT_EQ(number, -99.0) << c.text;
    }
    // Here the field real means that parsing succeeds. A fraction is refused even when it is zero,
    // and 99999999999 is refused because it exceeds the 2147483647 a 32-bit int can hold.
    const Case integers[] = {{L"     5", true, 5}, {L"-7", true, -7}, {L"62", true, 62},
                             {L"1.0", false, 0},   {L"", false, 0},   {L"99999999999", false, 0}};
    for (const Case& c : integers) {
        int number = -99;
        EXPECT_EQ(ParseDxfInteger(c.text, number), c.real) << c.text;
        EXPECT_EQ(number, c.real ? static_cast<int>(c.value) : -99) << c.text;
    }
}

TEST(DxfReader, ReleasesBefore2007AreReadInTheirDeclaredCodePage) {
    struct Case {
        const char* codePage;
        std::string bytes;
        std::wstring text;
    };
    // The byte C8 tells the code pages apart: it is U+010C in 1250 but U+00C8 in 1252, so the
    // fallback rows can't pass by accident. In code page 936 two bytes form one character, so CD
    // BC and B2 E3 give two characters and the final 0 stays a digit.
    const Case cases[] = {
        {"ANSI_1250", "\xC8vor", L"\u010Cvor"},
        {"ANSI_1251", "\xD3\xE7\xE5\xEB", L"\u0423\u0437\u0435\u043B"},
        {"ANSI_936", "\xCD\xBC\xB2\xE3" "0", L"\u56FE\u5C420"},
        {"ansi_1252", "Stra\xDF" "e", L"Stra\u00DFe"},
        // Unknown code pages: Windows-1252.
        {"DOS850", "\xC8vor", L"\u00C8vor"},
        {"ANSI_99999", "\xC8vor", L"\u00C8vor"},
        {"ANSI_12x0", "\xC8vor", L"\u00C8vor"},
    };
    for (const Case& c : cases) {
        // The sample bytes follow ENDSEC, so the code page named in the header has to apply to the
        // text after it as well.
        const std::string file = std::string("0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1015\r\n9\r\n"
                                             "$DWGCODEPAGE\r\n3\r\n") +
                                 c.codePage + "\r\n0\r\nENDSEC\r\n" + c.bytes;
        const std::wstring text = DecodeDxfBytes(file, false);
        // Only the tail is compared, as the decoded header comes before the sample.
        EXPECT_EQ(text.substr(text.size() - c.text.size()), c.text) << c.codePage;
    }
    // From release 2007 on the text is UTF-8 whatever code page the header names.
    const std::string utf8 = "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1021\r\n9\r\n$DWGCODEPAGE\r\n3\r\n"
                             "ANSI_1250\r\n0\r\nENDSEC\r\n\xC4\x8Cvor";
    // C4 8C is one character in UTF-8 but would be two in code page 1250, so the last four
    // characters match only if the declared page is ignored.
    EXPECT_EQ(DecodeDxfBytes(utf8, false).substr(DecodeDxfBytes(utf8, false).size() - 4), L"\u010Cvor");
}

TEST(DxfReader, CharactersOutsideTheCodePageGoOutAsEscapesAndComeBack) {
    struct Case {
        std::wstring text;
        std::wstring encoded;
    };
    // Characters that Windows-1252 has stay as they are; others become \U+ and exactly four hex
    // digits. The 0 after 5C42 is therefore ordinary text in both directions. A character above
    // U+FFFF goes out as its two surrogates, each with its own escape.
    const Case cases[] = {
        {L"W\u00E4nde \u00D8 50", L"W\u00E4nde \u00D8 50"},
        {L"\u56FE\u5C420", L"\\U+56FE\\U+5C420"},
        {L"\u010Cvor \u2300", L"\\U+010Cvor \\U+2300"},
        {L"\U0001F600", L"\\U+D83D\\U+DE00"},
        {L"\u0081", L"\\U+0081"}, // a byte Windows-1252 leaves undefined
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDxfString(c.text), c.encoded);
        EXPECT_EQ(DecodeDxfString(c.encoded), c.text);
    }
}

TEST(DxfReader, StringsKeepTheirEscapedCharacters) {
    // Decoding also accepts an escape for a character the encoder would write directly, such as
    // U+00D8, and the blank after the digits is kept.
    EXPECT_EQ(DecodeDxfString(L"\\U+00D8 50 \\U+2300"), L"\u00D8 50 \u2300");
    EXPECT_EQ(DecodeDxfString(L"a\\U+00G8"), L"a\\U+00G8"); // no hexadecimal number: kept as written
    // Two digits before the end of the text are too few, so the reader must not look beyond the
    // end for the other two.
    EXPECT_EQ(DecodeDxfString(L"end \\U+00"), L"end \\U+00");
    EXPECT_EQ(TrimDxfValue(L" \tAcDbLine \r"), L"AcDbLine");
}

} // namespace
