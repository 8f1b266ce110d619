// Under a GUI language with the decimal comma (German, Serbian, Italian) the numeric locale of the C library
// writes "1,35": the files the program writes (the document, the three report pages, the XML, DXF and VRML
// exports, the design defaults) still hold every number with the decimal point, as under the C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "document/CDravDoc.h"
#include "core/Globals.h"
#include "core/LanguageText.h"
#include "core/ProgramPaths.h"
#include "exchange/DxfExport.h"
#include "exchange/VrmlExport.h"
#include "platform/sys/Prompt.h"
#include "platform/sys/Utf8.h"
#include "report/Protocol.h"
#include "tests/language/LanguageFileReader.h"
#include "tests/support/ProgramSettingsGuard.h"

namespace {

namespace fs = std::filesystem;

// The file's text: UTF-16LE after its byte-order mark or when its second byte is 0 (every text file of the
// program starts with an ASCII character), else the bytes as they are.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.starts_with("\xFF\xFE"))
        bytes.erase(0, 2);
    else if (bytes.size() < 2 || bytes[1] != '\0')
        return bytes;
    std::wstring text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    return ToUtf8(text);
}

class FileNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFolder = GetProgramPaths().GetProgramFolder();
        savedDocument = GetProgramPaths().GetDocumentPath();
        folder = ShippedProgramFolder();
        ASSERT_FALSE(folder.empty());
        // The design defaults are written: a copy of their own.
        fs::remove(folder / "design");
        fs::create_directory(folder / "design");
        fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "resources" / "design" / "design.txt",
                      folder / "design" / "design.txt");
        GetProgramPaths().SetProgramFolder(FromUtf8(folder.string() + "/"));
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, "C");
        SetTextLanguage(0);
        OutputLanguage = 0;
        GetProgramPaths().SetProgramFolder(savedFolder);
        GetProgramPaths().SetDocumentPath(savedDocument);
        std::error_code error;
        fs::remove_all(folder, error);
    }

    ProgramSettingsGuard settings;
    ScriptedPrompt prompt;
    std::wstring savedFolder, savedDocument;
    fs::path folder;
};

class FileNumbersUnderGuiTest : public FileNumbersTest, public ::testing::WithParamInterface<int> {};

TEST_P(FileNumbersUnderGuiTest, EveryFileKeepsTheDecimalPoint) {
    SetTextLanguage(GetParam());
    SetNumericLocale();
    if (std::string(std::localeconv()->decimal_point) != ",")
        GTEST_SKIP() << "no decimal-comma locale of GUI language " << GetParam() << " is installed";
    CDravDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.ReadDocument(FromUtf8((fs::path(VELMORA_SOURCE_DIR) / "examples" / "portal.vmd").string())),
              CDravDoc::ReadResult::Read);
    // The reading ends in the GUI's locale again, which every writer below runs in.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    FrameModel& model = doc.model;
    model.FindNode(L"N02")->OrgZ = 4.25;
    ASSERT_TRUE(model.Analyse(false));
    // The chapters that write the combination's formula and the partial factors.
    model.Report.SetCombinationResponses(true);
    model.Report.SetEnvelopes(true);
    Globals.Factors.LCEnvelopes = true;

    const fs::path document = folder / "portal.vmd";
    ASSERT_TRUE(doc.WriteDocument(FromUtf8(document.string())));
    GetProgramPaths().SetDocumentPath(FromUtf8(document.string()));
    Protocol report(model);
    report.BuildReport(true);
    ASSERT_TRUE(report.WriteReport());
    ASSERT_TRUE(model.SaveXml(FromUtf8((folder / "portal.xml").string())));
    ASSERT_TRUE(ExportDxf(doc, FromUtf8((folder / "portal.dxf").string())));
    ASSERT_TRUE(WriteVrml(model, FromUtf8((folder / "portal.wrl").string())));
    model.WriteDesignDefaults();
    EXPECT_TRUE(prompt.Texts().empty()) << ToUtf8(prompt.Texts().front());

    const struct {
        fs::path file;
        const char* number; // a number the file must hold as written with the point
    } files[] = {
        {document, "1.350000"},
        {folder / "portal.htm", "LC01 *  1.350"},
        {folder / "portal.htm", "=  1.350"},
        {folder / "portal.xml", "<OrgZ>4.25</OrgZ>"},
        {folder / "portal.dxf", "4.25"},
        {folder / "portal.wrl", "4.25"},
        {folder / "design" / "design.txt", "1.35"},
    };
    const std::regex comma(R"(\d,\d)");
    for (const auto& f : files) {
        SCOPED_TRACE(f.file.filename().string());
        const std::string text = FileText(f.file);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find(f.number), std::string::npos) << f.number;
        std::smatch match;
        EXPECT_FALSE(std::regex_search(text, match, comma))
            << "\"" << text.substr(std::max<std::ptrdiff_t>(0, match.position() - 40), 80) << "\"";
    }
}

// German, Serbian, Italian.
INSTANTIATE_TEST_SUITE_P(DecimalCommaLanguages, FileNumbersUnderGuiTest, ::testing::Values(1, 2, 4));

} // namespace
