// Escaping for markup, URLs and script strings.
#include "core/Escape.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/sys/Utf8.h"

namespace {
bool IsUnreserved(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'-' ||
           c == L'.' || c == L'_' || c == L'~';
}

// A character XML 1.0 admits in text: tab, line feed, carriage return and the code points from the blank on,
// without surrogates and the two non-characters U+FFFE and U+FFFF.
bool IsXmlCharacter(wchar_t c) {
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x20)
        return c == L'\t' || c == L'\n' || c == L'\r';
    return (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}

const wchar_t HexDigits[] = L"0123456789ABCDEF";

void AppendHexUnit(std::wstring& out, unsigned unit) {
    out += L"\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += HexDigits[(unit >> shift) & 0xF];
}
} // namespace

std::wstring EscapeMarkup(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        switch (c) {
        case L'&':
            out += L"&amp;";
            break;
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'"':
            out += L"&quot;";
            break;
        case L'\'':
            out += L"&#39;";
            break;
        default:
            out += IsXmlCharacter(c) ? c : L'\xFFFD';
        }
    }
    return out;
}

std::wstring PercentEncode(const std::wstring& text, const std::wstring& keep) {
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        if (IsUnreserved(c) || keep.find(c) != std::wstring::npos) {
            out += c;
            continue;
        }
        for (const char byte : ToUtf8(std::wstring(1, c))) {
            const auto b = static_cast<unsigned char>(byte);
            out += L'%';
            out += HexDigits[b >> 4];
            out += HexDigits[b & 0xF];
        }
    }
    return out;
}

std::wstring FileUrl(const std::wstring& path, const std::wstring& fragment) {
    std::wstring absolute = path;
    if (absolute.empty() || absolute.front() != L'/') {
        std::error_code error;
        const std::filesystem::path full =
            std::filesystem::absolute(std::filesystem::path(ToUtf8(path)), error);
        if (!error)
            absolute = FromUtf8(full.string());
    }
    std::wstring url = L"file://" + PercentEncode(absolute, L"/");
    if (!fragment.empty())
        url += L"#" + PercentEncode(fragment);
    return url;
}

std::wstring ScriptString(const std::wstring& text) {
    std::wstring out = L"\"";
    for (const wchar_t c : text) {
        const auto unit = static_cast<unsigned>(c);
        if (c == L'\\' || c == L'"' || c == L'\'') {
            out += L'\\';
            out += c;
        } else if (unit < 0x20 || unit == 0x7F || c == L'<' || c == L'>' || c == L'&' || unit == 0x2028 ||
                   unit == 0x2029) {
            AppendHexUnit(out, unit);
        } else {
            out += c;
        }
    }
    out += L'"';
    return out;
}
