// Wordings that an engineer's reading of the translations settled, where they stand: in the language files
// by kind and text number, and in the forms' translations (resources/translations/velmo_<lang>.ts) by their
// English source text.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/sys/Utf8.h"
#include "tests/language/LanguageFileReader.h"

namespace {

// The translation of the first message with that source (as the .ts file writes it, XML-escaped); empty when
// there is none.
std::string TsTranslation(const std::string& language, const std::string& source) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/translations/velmo_" + language + ".ts");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t at = text.find("<source>" + source + "</source>");
    if (at == std::string::npos)
        return {};
    const std::size_t start = text.find('>', text.find("<translation", at)) + 1;
    return text.substr(start, text.find("</translation>", start) - start);
}

TEST(ReviewedWordings, LanguageFilesHoldThem) {
    const struct {
        const char* file;
        int number;
        const char* holds;
    } cases[] = {
        {"language.de.txt", 333, "Das Tragwerk ist kinematisch verschieblich:"},
        {"guilang.cn.txt", 141, "\u8BBE\u8BA1\u4EBA"}, // the title block's "designed by"
        {"language.cn.txt", 402, "\u5F2F\u77E9"},      // bending moment, not "bending" and "moment"
    };
    for (const auto& c : cases) {
        const LanguageFile file = ReadLanguageFile(c.file);
        ASSERT_GT(file.texts.size(), static_cast<std::size_t>(c.number)) << c.file;
        EXPECT_NE(ToUtf8(file.texts[c.number]).find(c.holds), std::string::npos)
            << c.file << " " << c.number << ": " << ToUtf8(file.texts[c.number]);
    }
}

TEST(ReviewedWordings, FormTranslationsHoldThem) {
    const std::string prestressing = "Translations\nand Rotations\n(Influence Lines;Pre-\nstressing):";
    const struct {
        const char* language;
        std::string source;
        const char* holds;
        const char* lacks; // the wording it replaced
    } cases[] = {
        {"it", "&amp;Buckling Design", "Verifica di stabilit\u00E0", "Progetto"},
        // Prestressing is the action, not a stress.
        {"it", prestressing, "precompressione", "tensione"},
        {"es", prestressing, "pretensado", "tensi\u00F3n"},
        {"sr", prestressing, "prednaprezanje", "napon"},
    };
    for (const auto& c : cases) {
        const std::string translation = TsTranslation(c.language, c.source);
        EXPECT_NE(translation.find(c.holds), std::string::npos) << c.language << ": " << translation;
        EXPECT_EQ(translation.find(c.lacks), std::string::npos) << c.language << ": " << translation;
    }
}

} // namespace
