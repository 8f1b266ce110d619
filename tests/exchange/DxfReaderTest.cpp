// The DXF pair reader: pairing, decoding in memory, number and string values.
#include <gtest/gtest.h>

#include "exchange/DxfReader.h"

namespace {

TEST(DxfReader, PairsCodesWithTheirValuesUpToEof) {
    // A handle that looks like a group code stays the value of group 5; blanks around the codes as other
    // programs write them; nothing after EOF is read.
    const DxfPairs read =
        ReadDxfPairs(L"  0\r\nLINE\r\n  5\r\n10\r\n 10\n1.5\r\n  0\r\nEOF\r\n  0\r\ngarbage");
    ASSERT_TRUE(read.failure.empty());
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
    const Case cases[] = {
        {L"0\nSECTION\n2\nENTITIES\nLINE\n", L"line 5 should hold a group code, not \"LINE\""},
        {L"0\nSECTION\n1.5\nX\n", L"line 3 should hold a group code, not \"1.5\""},
        {L"0\nSECTION\n8", L"the value of group code 8 on line 3 is missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDxfPairs(c.text).failure, c.failure) << c.text;
    // Blank lines after the last pair end the text.
    EXPECT_TRUE(ReadDxfPairs(L"0\nSECTION\n\n\r\n").failure.empty());
}

TEST(DxfReader, DecodesTheEncodingOfTheRelease) {
    // "Straße" in each encoding: Windows-1252 up to release 2004 (AC1018), UTF-8 from 2007 (AC1021).
    const std::string header2000 = "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1015\r\n";
    const std::string header2018 = "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1032\r\n";
    const std::string ansi = "Stra\xDF"
                             "e";
    const std::string utf8 = "Stra\xC3\x9F"
                             "e";
    EXPECT_NE(DecodeDxfBytes(header2000 + ansi, false).find(L"Straße"), std::wstring::npos);
    EXPECT_NE(DecodeDxfBytes(header2018 + utf8, false).find(L"Straße"), std::wstring::npos);
    EXPECT_NE(DecodeDxfBytes("\xEF\xBB\xBF" + utf8, false).find(L"Straße"), std::wstring::npos);
    EXPECT_NE(DecodeDxfBytes(ansi, false).find(L"Straße"), std::wstring::npos); // no header: 8-bit
    // The UTF-16 copies: little-endian code units, a byte-order mark skipped, a pair above U+FFFF joined.
    const std::string utf16("\xFF\xFE"
                            "0\0\n\0\x3D\xD8\x00\xDE",
                            10);
    EXPECT_EQ(DecodeDxfBytes(utf16, true), L"0\n\U0001F600");
}

TEST(DxfReader, ReadsNumbersUnderTheCLocale) {
    struct Case {
        const wchar_t* text;
        bool real;
        double value;
    };
    const Case reals[] = {
        {L"1.5", true, 1.5},    {L"  -0.125 ", true, -0.125}, {L"+2", true, 2.0},
        {L"1e-05", true, 1e-5}, {L"1,5", false, 0},           {L"", false, 0},
        {L"abc", false, 0},     {L"nan", false, 0},           {L"inf", false, 0},
        {L"1.5x", false, 0},    {L"+-1", false, 0},           {L"2\u00B2", false, 0},
    };
    for (const Case& c : reals) {
        double number = -99.0;
        EXPECT_EQ(ParseDxfReal(c.text, number), c.real) << c.text;
        if (c.real)
            EXPECT_EQ(number, c.value) << c.text;
        else
            EXPECT_EQ(number, -99.0) << c.text;
    }
    const Case integers[] = {{L"     5", true, 5}, {L"-7", true, -7}, {L"62", true, 62},
                             {L"1.0", false, 0},   {L"", false, 0},   {L"99999999999", false, 0}};
    for (const Case& c : integers) {
        int number = -99;
        EXPECT_EQ(ParseDxfInteger(c.text, number), c.real) << c.text;
        EXPECT_EQ(number, c.real ? static_cast<int>(c.value) : -99) << c.text;
    }
}

TEST(DxfReader, StringsKeepTheirEscapedCharacters) {
    EXPECT_EQ(DecodeDxfString(L"\\U+00D8 50 \\U+2300"), L"\u00D8 50 \u2300");
    EXPECT_EQ(DecodeDxfString(L"a\\U+00G8"), L"a\\U+00G8"); // no hexadecimal number: kept as written
    EXPECT_EQ(DecodeDxfString(L"end \\U+00"), L"end \\U+00");
    EXPECT_EQ(TrimDxfValue(L" \tAcDbLine \r"), L"AcDbLine");
}

} // namespace
