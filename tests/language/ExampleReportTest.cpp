// The bundled example's report, every chapter on, written in each of the six report languages and read as a
// browser reads it (tests/report/check_report_html.py, html5lib): the three files parse without errors, the
// frameset included; every table is whole and every link of the navigation page hits its one anchor; and the
// force, stress and section-modulus columns are headed by the whole phrases of the language, not by single
// words stacked in English order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/LanguageText.h"
#include "platform/sys/Prompt.h"
#include "platform/sys/Utf8.h"
#include "tests/language/ExampleReport.h"
#include "tests/language/LanguageFileReader.h"
#include "tests/report/ReportHtmlChecker.h"
#include "tests/support/ProgramSettingsGuard.h"

namespace {

namespace fs = std::filesystem;

class ExampleReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFolder = GetProgramPaths().GetProgramFolder();
        savedDocument = GetProgramPaths().GetDocumentPath();
        folder = ShippedProgramFolder();
        ASSERT_FALSE(folder.empty());
        GetProgramPaths().SetProgramFolder(FromUtf8(folder.string() + "/"));
    }
    void TearDown() override {
        GetProgramPaths().SetProgramFolder(savedFolder);
        GetProgramPaths().SetDocumentPath(savedDocument);
        SetTextLanguage(0);
        OutputLanguage = 0;
        std::error_code error;
        fs::remove_all(folder, error);
    }

    ProgramSettingsGuard settings;
    ScriptedPrompt prompt;
    std::wstring savedFolder, savedDocument;
    fs::path folder;
};

TEST_F(ExampleReportTest, ParsesInEveryLanguageWithWholePhraseHeadings) {
    // Headings as an engineer of each language writes them: the bending-moment column, the plastic and the
    // elastic section modulus of the steel section table (the elastic one not the modulus of elasticity), and
    // the z-direction of the distributed loads.
    const struct {
        int number;
        const char* text[TextLanguageCount];
    } phrases[] = {
        {402,
         {"Bending moment", "Biegemoment", "Moment savijanja", "\u5F2F\u77E9", "Momento flettente",
          "Momento flector"}},
        {405,
         {"Plastic section modulus", "Plastisches Widerstandsmoment", "Plasti\u010Dni otporni moment",
          "\u5851\u6027\u622A\u9762\u6A21\u91CF", "Modulo di resistenza plastico",
          "M\u00F3dulo resistente pl\u00E1stico"}},
        {406,
         {"Elastic section modulus", "Elastisches Widerstandsmoment", "Elasti\u010Dni otporni moment",
          "\u5F39\u6027\u622A\u9762\u6A21\u91CF", "Modulo di resistenza elastico",
          "M\u00F3dulo resistente el\u00E1stico"}},
        {407, {"z-direction", "z-Richtung", "pravac z", "z\u65B9\u5411", "direzione z", "direcci\u00F3n z"}},
    };
    for (int language = 0; language < TextLanguageCount; ++language) {
        const std::string suffix = kLanguageSuffixes[language];
        SCOPED_TRACE(suffix);
        const std::string stem = (folder / ("portal " + suffix + ".")).string();
        CDravDoc doc;
        ASSERT_TRUE(WriteExampleReport(doc, FromUtf8(stem + "vmd"), language, true));
        EXPECT_TRUE(prompt.Texts().empty()) << ToUtf8(prompt.Texts().front());

        // Normal, shear and bending-moment columns, the normal, bending and shear stress columns, the plastic
        // and elastic section moduli, and the two directions of the distributed loads (followed by a colon).
        const LanguageFile texts = ReadLanguageFile("language." + suffix + ".txt");
        ASSERT_GT(texts.texts.size(), 408u);
        for (const auto& phrase : phrases)
            EXPECT_EQ(ToUtf8(texts.texts[phrase.number]), phrase.text[language]);
        std::vector<std::string> arguments = {"--page",         stem + "htm",     "--uniform-rows",
                                              "--frameset",     stem + "frm.htm", "--navigation",
                                              stem + "mnu.htm", "--report-path",  stem + "htm"};
        for (const int n : {400, 401, 402, 297, 298, 299, 405, 406}) {
            arguments.push_back("--heading");
            arguments.push_back(ToUtf8(texts.texts[n]));
        }
        for (const int n : {407, 408}) {
            arguments.push_back("--heading");
            arguments.push_back(ToUtf8(texts.texts[n]) + ":");
        }
        std::string output;
        EXPECT_TRUE(RunReportChecker(arguments, output)) << output;
    }
}

} // namespace
