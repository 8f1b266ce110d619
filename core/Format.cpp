// Number, unit and colour formatting.
#include "core/Format.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <system_error>

std::wstring ForceUnitLabel(bool kN) {
    return kN ? L"[kN]" : L"[N]";
}

std::wstring MomentUnitLabel(bool kN) {
    return kN ? L"[kNm]" : L"[Nm]";
}

std::wstring LineLoadUnitLabel(bool kN) {
    return kN ? L"[kN/m]" : L"[N/m]";
}

std::wstring FormatNumber(double value, int decimals) {
    // The largest double has 309 integer digits; with blank, sign, point and nine decimals 321 suffice.
    char buffer[400];
    buffer[0] = ' ';
    const auto [end, error] = std::to_chars(buffer + 1, std::end(buffer), value, std::chars_format::fixed,
                                            std::clamp(decimals, 0, 9));
    return error == std::errc() ? std::wstring(buffer, end) : std::wstring();
}

std::wstring FormatScreenNumber(double value, int decimals) {
    std::wstring text = FormatNumber(value, decimals);
    // A separator of more than one byte (none of the user-interface locales has one) keeps the point.
    const char* const separator = std::localeconv()->decimal_point;
    if (separator && separator[0] != '\0' && separator[1] == '\0')
        std::replace(text.begin(), text.end(), L'.',
                     static_cast<wchar_t>(static_cast<unsigned char>(separator[0])));
    return text;
}

float RoundToHundredths(float value) {
    const float magnitude = std::fabs(value);
    if (magnitude < 0.005)
        return 0.0f;
    // From 2^23 on every float is a whole number; NaN and infinity have no decimals to round.
    if (!(magnitude < 8388608.0f))
        return value;
    const auto thousandths = static_cast<std::int64_t>(static_cast<double>(magnitude) * 1000.0);
    const auto hundredths = static_cast<std::int64_t>(static_cast<double>(magnitude) * 100.0);
    float rounded = static_cast<float>(static_cast<double>(hundredths) / 100.0);
    if (thousandths % 10 > 4)
        rounded = rounded + 0.01f;
    return value < 0 ? -rounded : rounded;
}

std::wstring ColorText(int color) {
    const auto rgb = static_cast<std::uint32_t>(color);
    return L"RGB " + FormatNumber(rgb & 0xFF, 0) + L"." + FormatNumber((rgb >> 8) & 0xFF, 0) + L"." +
           FormatNumber((rgb >> 16) & 0xFF, 0);
}

std::wstring BackslashesToSlashes(std::wstring path) {
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return path;
}
