// DxfReader: a DXF file as the list of its group code/value pairs, decoded in memory. Every value is read
// together with its group code, so a value is never taken for a code (a handle "62" stays a handle), and the
// line of each pair is kept for the message about a damaged file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct DxfPair {
    int code = 0;
    std::wstring value; // the value line without its line end
    int line = 0;       // line number of the group code, from 1
};

// The pairs of a file, or why it could not be paired.
struct DxfPairs {
    std::vector<DxfPair> pairs; // up to and including (0, EOF)
    std::wstring failure;       // empty when the text was paired
};

// The text of the bytes of a DXF file: UTF-16LE for the program's own UTF-16 copies (utf16; a byte-order mark
// is skipped), UTF-8 for the releases that store it (2007 on, $ACADVER AC1021 and later; a byte-order mark is
// skipped), else the code page of $DWGCODEPAGE (ANSI_1250, ANSI_936 ...), Windows-1252 without one or for
// one that is not known.
std::wstring DecodeDxfBytes(const std::string& bytes, bool utf16);

// Pairs the lines of text (LF or CR LF ends) as group code and value, up to the pair (0, EOF). A group code
// that is not a whole number, a code without its value line, or a text that ends before (0, EOF) ends the
// pairing with a failure naming the line.
DxfPairs ReadDxfPairs(const std::wstring& text);

// The value without the blanks and tabs around it, as names, markers and numbers are compared.
std::wstring TrimDxfValue(const std::wstring& value);

// Numbers of a value under the C locale, blanks around them allowed: false when the whole value is no number
// or not finite.
bool ParseDxfReal(const std::wstring& value, double& number);
bool ParseDxfInteger(const std::wstring& value, int& number);

// A string value with the escapes \U+XXXX of characters outside the file's code page as the characters; two
// escapes of a UTF-16 surrogate pair give the one character.
std::wstring DecodeDxfString(const std::wstring& value);
// A string value for a file in Windows-1252: every character that code page lacks as its escape \U+XXXX
// (one above U+FFFF as the escapes of its UTF-16 surrogate pair).
std::wstring EncodeDxfString(const std::wstring& value);
