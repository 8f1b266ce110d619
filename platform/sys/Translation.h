// The GUI language's wording of the program's own fixed texts (the messages it builds itself), as the engine
// sees it without Qt. The GUI installs the translator of its language module; without one every text stays
// English. lupdate takes TranslateText for QCoreApplication::translate, so the texts enter the modules.
#pragma once

#include <string>
#include <utility>

// The translation of text (UTF-8) in context, or the text itself; never empty for a non-empty text.
using TextTranslator = std::wstring (*)(const char* context, const char* text);

namespace translation_detail {
inline TextTranslator& Installed() {
    static TextTranslator installed = nullptr;
    return installed;
}
} // namespace translation_detail

// Makes translator the active one; nullptr removes it. Returns the previous one.
inline TextTranslator InstallTextTranslator(TextTranslator translator) {
    return std::exchange(translation_detail::Installed(), translator);
}

// text in the GUI language: the installed translator's wording, else text itself.
std::wstring TranslateText(const char* context, const char* text);

// pattern with its first occurrence of placeholder ("%s", "%d") replaced by value; the value is not scanned
// for further placeholders.
std::wstring FillIn(std::wstring pattern, const std::wstring& placeholder, const std::wstring& value);
