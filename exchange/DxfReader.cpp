// DXF group code/value pairs: decoding, pairing and the value conversions.
#include "exchange/DxfReader.h"

#include <charconv>
#include <cmath>

#include "core/TextStream.h"
#include "platform/sys/Utf8.h"

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r';
}

// The value of the header variable $ACADVER; empty when the text has none before its first entity section.
std::wstring AcadVersion(const std::wstring& text) {
    const DxfPairs pairs = ReadDxfPairs(text);
    for (std::size_t i = 0; i + 1 < pairs.pairs.size(); ++i) {
        const DxfPair& pair = pairs.pairs[i];
        if (pair.code == 0 && TrimDxfValue(pair.value) != L"SECTION")
            break; // the header, when there is one, is the first section
        if (pair.code == 9 && TrimDxfValue(pair.value) == L"$ACADVER")
            return TrimDxfValue(pairs.pairs[i + 1].value);
    }
    return {};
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
    // The version is ASCII in every encoding, so the 8-bit reading finds it.
    const std::wstring ansi = AnsiToWide(utf8Mark ? bytes.substr(3) : bytes);
    const std::wstring version = AcadVersion(ansi);
    if (utf8Mark || (version.size() == 6 && version.compare(0, 2, L"AC") == 0 && version >= L"AC1021"))
        return FromUtf8(utf8Mark ? bytes.substr(3) : bytes);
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
            break;
    }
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

std::wstring DecodeDxfString(const std::wstring& value) {
    std::wstring decoded;
    decoded.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == L'\\' && i + 6 < value.size() && (value[i + 1] == L'U' || value[i + 1] == L'u') &&
            value[i + 2] == L'+') {
            unsigned code = 0;
            bool hex = true;
            for (std::size_t k = 3; k < 7; ++k) {
                const int digit = HexDigit(value[i + k]);
                hex = hex && digit >= 0;
                code = code * 16 + static_cast<unsigned>(digit < 0 ? 0 : digit);
            }
            if (hex) {
                decoded.push_back(static_cast<wchar_t>(code));
                i += 6;
                continue;
            }
        }
        decoded.push_back(value[i]);
    }
    return decoded;
}
