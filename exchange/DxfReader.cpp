// DXF group code/value pairs: decoding, pairing and the value conversions.
#include "exchange/DxfReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cwctype>

#include "core/TextStream.h"
#include "platform/sys/Utf8.h"

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r';
}

// The header variables that tell the encoding: the release and the code page of the 8-bit text.
struct Encoding {
    std::wstring version;  // $ACADVER
    std::wstring codePage; // $DWGCODEPAGE
};

// The values of the header variables; empty for those the text lacks before its first section ends.
Encoding HeaderEncoding(const std::wstring& text) {
    const DxfPairs pairs = ReadDxfPairs(text);
    Encoding encoding;
    for (std::size_t i = 0; i + 1 < pairs.pairs.size(); ++i) {
        const DxfPair& pair = pairs.pairs[i];
        if (pair.code == 0 && TrimDxfValue(pair.value) != L"SECTION")
            break; // the header, when there is one, is the first section
        if (pair.code != 9)
            continue;
        const std::wstring name = TrimDxfValue(pair.value);
        if (name == L"$ACADVER")
            encoding.version = TrimDxfValue(pairs.pairs[i + 1].value);
        else if (name == L"$DWGCODEPAGE")
            encoding.codePage = TrimDxfValue(pairs.pairs[i + 1].value);
    }
    return encoding;
}

// The iconv name of a code page of the header ("ANSI_1250" is "CP1250", in any case); empty for another
// name.
std::string IconvCodePage(const std::wstring& codePage) {
    const std::wstring prefix = L"ANSI_";
    if (codePage.size() <= prefix.size() || codePage.size() > prefix.size() + 5)
        return {};
    std::string name = "CP";
    for (std::size_t i = 0; i < codePage.size(); ++i) {
        const wchar_t c = codePage[i];
        if (i < prefix.size()) {
            if (std::towupper(static_cast<wint_t>(c)) != static_cast<wint_t>(prefix[i]))
                return {};
        } else if (c >= L'0' && c <= L'9') {
            name.push_back(static_cast<char>(c));
        } else {
            return {};
        }
    }
    return name;
}

// The narrow text of a number value, or empty when it holds characters no number has.
std::string NumberText(const std::wstring& value) {
    const std::wstring trimmed = TrimDxfValue(value);
    std::string text;
    for (wchar_t c : trimmed) {
        if (c > 0x7F)
            return {};
        text.push_back(static_cast<char>(c));
    }
    // from_chars takes no leading plus sign.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.erase(0, 1);
    return text;
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

} // namespace

std::wstring DecodeDxfBytes(const std::string& bytes, bool utf16) {
    if (utf16) {
        std::size_t i = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                                static_cast<unsigned char>(bytes[1]) == 0xFE
                            ? 2
                            : 0;
        std::wstring text;
        text.reserve(bytes.size() / 2);
        for (; i + 1 < bytes.size(); i += 2) {
            unsigned unit =
                static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
                const unsigned low = static_cast<unsigned char>(bytes[i + 2]) |
                                     (static_cast<unsigned char>(bytes[i + 3]) << 8);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            text.push_back(static_cast<wchar_t>(unit));
        }
        return text;
    }
    const bool utf8Mark = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    // The header variables are ASCII in every encoding, so the 8-bit reading finds them.
    const std::wstring ansi = AnsiToWide(utf8Mark ? bytes.substr(3) : bytes);
    const Encoding encoding = HeaderEncoding(ansi);
    const std::wstring& version = encoding.version;
    if (utf8Mark || (version.size() == 6 && version.compare(0, 2, L"AC") == 0 && version >= L"AC1021"))
        return FromUtf8(utf8Mark ? bytes.substr(3) : bytes);
    // Releases before 2007 store the text in the code page of the drawing; an unknown one is read as
    // Windows-1252.
    std::wstring text;
    const std::string codePage = IconvCodePage(encoding.codePage);
    if (!codePage.empty() && CodePageToWide(bytes, codePage.c_str(), text))
        return text;
    return ansi;
}

DxfPairs ReadDxfPairs(const std::wstring& text) {
    DxfPairs result;
    std::size_t start = 0;
    int line = 0;
    auto nextLine = [&](std::wstring& out) {
        if (start >= text.size())
            return false;
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        out.assign(text, start, end - start);
        if (!out.empty() && out.back() == L'\r')
            out.pop_back();
        start = end + 1;
        ++line;
        return true;
    };
    std::wstring codeLine;
    while (nextLine(codeLine)) {
        DxfPair pair;
        pair.line = line;
        if (!ParseDxfInteger(codeLine, pair.code)) {
            if (TrimDxfValue(codeLine).empty() &&
                text.find_first_not_of(L" \t\r\n", start) == std::wstring::npos)
                break; // blank lines at the very end
            result.failure = L"line " + std::to_wstring(line) + L" should hold a group code, not \"" +
                             TrimDxfValue(codeLine) + L"\"";
            return result;
        }
        if (!nextLine(pair.value)) {
            result.failure = L"the value of group code " + std::to_wstring(pair.code) + L" on line " +
                             std::to_wstring(line) + L" is missing";
            return result;
        }
        const bool end = pair.code == 0 && TrimDxfValue(pair.value) == L"EOF";
        result.pairs.push_back(std::move(pair));
        if (end)
            return result;
    }
    // A file cut anywhere, inside an entity too, lacks its last pair.
    const int last = result.pairs.empty() ? 0 : result.pairs.back().line + 1; // the last value line
    result.failure = L"the text ends on line " + std::to_wstring(last) + L" without the end of file (0, EOF)";
    return result;
}

std::wstring TrimDxfValue(const std::wstring& value) {
    std::size_t first = 0;
    std::size_t last = value.size();
    while (first < last && IsBlank(value[first]))
        ++first;
    while (last > first && IsBlank(value[last - 1]))
        --last;
    return value.substr(first, last - first);
}

bool ParseDxfReal(const std::wstring& value, double& number) {
    const std::string text = NumberText(value);
    if (text.empty())
        return false;
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    number = parsed;
    return true;
}

bool ParseDxfInteger(const std::wstring& value, int& number) {
    const std::string text = NumberText(value);
    if (text.empty())
        return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    number = parsed;
    return true;
}

namespace {
// The code of the escape \U+XXXX at value[i], or -1 when there is none.
long EscapeAt(const std::wstring& value, std::size_t i) {
    if (value[i] != L'\\' || i + 6 >= value.size() || (value[i + 1] != L'U' && value[i + 1] != L'u') ||
        value[i + 2] != L'+')
        return -1;
    long code = 0;
    for (std::size_t k = 3; k < 7; ++k) {
        const int digit = HexDigit(value[i + k]);
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

void AppendEscape(std::wstring& text, unsigned code) {
    const wchar_t* digits = L"0123456789ABCDEF";
    text += L"\\U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        text.push_back(digits[(code >> shift) & 0xF]);
}
} // namespace

std::wstring DecodeDxfString(const std::wstring& value) {
    std::wstring decoded;
    decoded.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const long code = EscapeAt(value, i);
        if (code < 0) {
            decoded.push_back(value[i]);
            continue;
        }
        i += 6;
        const long low = code >= 0xD800 && code <= 0xDBFF && i + 1 < value.size() ? EscapeAt(value, i + 1) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            decoded.push_back(static_cast<wchar_t>(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)));
            i += 7;
        } else {
            decoded.push_back(static_cast<wchar_t>(code));
        }
    }
    return decoded;
}

std::wstring EncodeDxfString(const std::wstring& value) {
    std::wstring encoded;
    encoded.reserve(value.size());
    for (wchar_t c : value) {
        const unsigned code = static_cast<std::uint32_t>(c);
        if (code < 0x80 || AnsiToWide(WideToAnsi(std::wstring(1, c))) == std::wstring(1, c)) {
            encoded.push_back(c);
        } else if (code > 0xFFFF && code <= 0x10FFFF) {
            AppendEscape(encoded, 0xD800 + ((code - 0x10000) >> 10));
            AppendEscape(encoded, 0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            AppendEscape(encoded, code > 0xFFFF ? 0xFFFD : code);
        }
    }
    return encoded;
}
