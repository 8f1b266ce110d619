// The translation of the program's fixed texts.
#include "platform/sys/Translation.h"

#include "platform/sys/Utf8.h"

std::wstring TranslateText(const char* context, const char* text) {
    const TextTranslator translator = translation_detail::Installed();
    std::wstring translated = translator ? translator(context, text) : std::wstring();
    return translated.empty() ? FromUtf8(text) : translated;
}

std::wstring FillIn(std::wstring pattern, const std::wstring& placeholder, const std::wstring& value) {
    const std::size_t at = pattern.find(placeholder);
    if (at != std::wstring::npos && !placeholder.empty())
        pattern.replace(at, placeholder.size(), value);
    return pattern;
}
