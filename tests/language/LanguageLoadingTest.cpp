// The shipped language files as the document set-up reads them: every text language, Spanish included, is
// loaded, each has every text the program looks up, and the report texts follow the language the report
// writer switches to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/CDravDoc.h"
#include "core/LanguageText.h"
#include "core/ProgramPaths.h"
#include "platform/sys/Prompt.h"
#include "platform/sys/Utf8.h"
#include "report/Protocol.h"
#include "tests/language/LanguageFileReader.h"

namespace {

namespace fs = std::filesystem;

class LanguageLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFolder = GetProgramPaths().GetProgramFolder();
        folder = ShippedProgramFolder();
        ASSERT_FALSE(folder.empty());
        GetProgramPaths().SetProgramFolder(FromUtf8(folder.string() + "/"));
    }
    void TearDown() override {
        GetProgramPaths().SetProgramFolder(savedFolder);
        std::error_code error;
        fs::remove_all(folder, error);
        SetTextLanguage(0);
        OutputLanguage = 0;
    }

    ScriptedPrompt prompt;
    std::wstring savedFolder;
    fs::path folder;
};

// Under each GUI language the set-up reads all six GUI and report files without a message and makes the
// GUI language the report language, Spanish (5) as the others.
TEST_F(LanguageLoadingTest, EveryGuiLanguageSetsUpWithAllLanguagesLoaded) {
    for (int gui = 0; gui < TextLanguageCount; ++gui) {
        SCOPED_TRACE("GUI language " + std::to_string(gui));
        SetTextLanguage(gui);
        OutputLanguage = -1;
        prompt.Clear();
        CDravDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_TRUE(prompt.Texts().empty()) << ToUtf8(prompt.Texts().front());
        EXPECT_EQ(OutputLanguage, gui);
        const LanguageFile guiFile =
            ReadLanguageFile(std::string("guilang.") + kLanguageSuffixes[gui] + ".txt");
        // The first layer takes its name from GUI text 218 of the running language.
        ASSERT_NE(doc.GetLayer(0), nullptr);
        EXPECT_EQ(doc.GetLayer(0)->name, guiFile.texts.at(218) + L"0");
    }
}

// Every text the program looks up is, in every language, the line of that language's file and not empty:
// the GUI texts, and the report texts as a report built with OutputLanguage 1 to 5 reads them (the report
// writer sets the text language to OutputLanguage while it writes).
TEST_F(LanguageLoadingTest, EveryLanguagesTextsComeFromItsOwnFiles) {
    SetTextLanguage(0);
    CDravDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const auto required = ReadRequiredList();
    for (int language = 0; language < TextLanguageCount; ++language) {
        SCOPED_TRACE(kLanguageSuffixes[language]);
        const std::string suffix = std::string(kLanguageSuffixes[language]) + ".txt";
        const LanguageFile gui = ReadLanguageFile("guilang." + suffix);
        const LanguageFile report = ReadLanguageFile("language." + suffix);
        SetTextLanguage(language);
        for (const Required& entry : required.at("gui")) {
            EXPECT_EQ(doc.GetGuiText(entry.number), gui.texts.at(entry.number))
                << "GUI text " << entry.number;
            EXPECT_FALSE(doc.GetGuiText(entry.number).empty()) << "GUI text " << entry.number;
        }
        for (const Required& entry : required.at("report")) {
            const std::wstring text = doc.model.Report.GetText(entry.number);
            EXPECT_EQ(text, report.texts.at(entry.number)) << "report text " << entry.number;
            EXPECT_FALSE(text.empty()) << "report text " << entry.number;
        }
    }
}

} // namespace
