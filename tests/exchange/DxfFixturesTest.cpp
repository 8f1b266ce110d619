// The DXF files of the import's fuzz corpus (tests/fuzz/corpus/dxf_import_fuzz), each showing one way a file
// from elsewhere goes wrong: imported through the document as the command does, then saved and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawTxt.h"
#include "exchange/DxfImport.h"
#include "platform/sys/Utf8.h"
#include "tests/exchange/ExchangeTestSupport.h"

namespace fs = std::filesystem;

namespace {

fs::path Fixture(const std::string& name) {
    return fs::path(VELMORA_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "dxf_import_fuzz" / name;
}

// The number of the value line of the pair (code, value) in bytes, counted from 1; 0 when there is none.
int ValueLine(const std::string& bytes, const std::string& code, const std::string& value) {
    const std::size_t at = bytes.find("\n" + code + "\r\n" + value + "\r\n");
    if (at == std::string::npos)
        return 0;
    return static_cast<int>(
               std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at) + 1, '\n')) +
           2;
}

class DxfFixturesTest : public ExchangeTest {
protected:
    // Imports a copy of the fixture at the default scales (millimetres, 1:100).
    bool Import(const std::string& name) {
        fs::copy_file(Fixture(name), File(name));
        return ImportDxf(*doc, PathOf(File(name)), [] { return std::optional(DxfImportOptions{}); });
    }

    // The document saved and opened again; no message may come.
    std::unique_ptr<CDravDoc> SavedAndOpened(const std::string& name) {
        const fs::path saved = File(name + ".vmd");
        EXPECT_TRUE(doc->OnSaveDocument(PathOf(saved)));
        prompt.Clear();
        auto back = NewDocument();
        EXPECT_TRUE(back->OnOpenDocument(PathOf(saved)));
        EXPECT_TRUE(prompt.Records().empty())
            << (prompt.Records().empty() ? "" : ToUtf8(prompt.Records()[0].text));
        return back;
    }
};

// A file cut inside an entity, and values that no document can keep once they are scaled (group 144 of a
// dimension style times the scale 1000 is beyond any double; a text of height 1e200 mm with the width factor
// 1e200): the file is refused with a message naming the place, and nothing changes.
TEST_F(DxfFixturesTest, DamagedFilesAreRefusedAndChangeNothing) {
    struct Case {
        const char* file;
        std::wstring (*place)(const std::string& bytes);
    };
    const Case cases[] = {
        {"cut-inside-line.dxf",
         [](const std::string& bytes) {
             const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
             return L"the text ends on line " + std::to_wstring(lines) + L" without the end of file (0, EOF)";
         }},
        {"dimension-style-overflow.dxf",
         [](const std::string& bytes) {
             return L"line " + std::to_wstring(ValueLine(bytes, "144", "1e306")) +
                    L", the value of group code 144, \"1e306\", should be a number that stays within -1e+100 "
                    L"and 1e+100 once scaled";
         }},
        {"text-height-overflow.dxf",
         [](const std::string& bytes) {
             return L"line " + std::to_wstring(ValueLine(bytes, "40", "1e200")) +
                    L", the value of group code 40, \"1e200\", should be a number that stays within -1e+100 "
                    L"and 1e+100 once scaled";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        doc = NewDocument();
        doc->SetFirstView(&view);
        doc->SetModifiedFlag(false);
        const int layers = doc->GetLayerCount();
        const int textStyles = doc->GetTextStyleCount();
        const int dimensionStyles = doc->GetDimensionStyleCount();
        const double printScale = doc->pageSettings.GetPrintScale();
        prompt.Clear();
        EXPECT_FALSE(Import(c.file));
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_EQ(prompt.Records()[0].text, L"The file " + PathOf(File(c.file)) + L" is damaged: " +
                                                c.place(ReadBytes(Fixture(c.file))) +
                                                L". Nothing was imported.");
        EXPECT_EQ(doc->GetObjectCount(), 0);
        EXPECT_EQ(doc->GetLayerCount(), layers);
        EXPECT_EQ(doc->GetTextStyleCount(), textStyles);
        EXPECT_EQ(doc->GetDimensionStyleCount(), dimensionStyles);
        EXPECT_EQ(doc->pageSettings.GetPrintScale(), printScale);
        EXPECT_FALSE(doc->IsModified());
    }
}

// A text line of the document keeps 509 UTF-16 units (510 up to its line feed, the carriage return included).
// long-texts.dxf holds a TEXT of 600 characters, one of exactly 509 and a dimension text of 600: the two long
// ones come in cut to their first 509 characters with one message that names the line of the first; the
// 509 stays whole; saved and opened again, the document keeps all three as imported.
TEST_F(DxfFixturesTest, TextsLongerThanALineOfTheDocumentAreCutWithAMessage) {
    const std::string bytes = ReadBytes(Fixture("long-texts.dxf"));
    // The fixture's text values, in file order: the lines of 500 characters or more.
    std::vector<std::string> values;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        if (end - start >= 500)
            values.push_back(bytes.substr(start, end - start));
    ASSERT_EQ(values.size(), 3u);
    ASSERT_EQ(values[0].size(), 600u);
    ASSERT_EQ(values[1].size(), 509u);
    ASSERT_EQ(values[2].size(), 600u);
    prompt.Clear();
    ASSERT_TRUE(Import("long-texts.dxf"));
    ASSERT_EQ(prompt.Records().size(), 1u);
    EXPECT_EQ(prompt.Records()[0].text,
              L"2 texts of the file " + PathOf(File("long-texts.dxf")) +
                  L" are longer than the 509 characters a text of the drawing keeps (the first on line " +
                  std::to_wstring(ValueLine(bytes, "1", values[0])) +
                  L"): each was cut to its first 509 characters.");
    const std::unique_ptr<CDravDoc> back = SavedAndOpened("long-texts.dxf");
    for (CDravDoc* d : {doc.get(), back.get()}) {
        std::vector<std::string> texts;
        std::vector<std::string> dimensionTexts;
        for (int i = 0; i < d->GetObjectCount(); ++i) {
            if (auto* text = dynamic_cast<DrawTxt*>(d->GetObject(i)))
                texts.push_back(ToUtf8(text->GetText()));
            else if (auto* dimension = dynamic_cast<DrawLinearDimension*>(d->GetObject(i)))
                dimensionTexts.push_back(ToUtf8(dimension->GetOverrideText()));
        }
        EXPECT_EQ(texts, (std::vector<std::string>{values[0].substr(0, 509), values[1]}));
        EXPECT_EQ(dimensionTexts, std::vector<std::string>{values[2].substr(0, 509)});
    }
}

// Files of release 2000 in the code page their header declares: names and texts come in as written, and
// the document keeps them through saving and opening.
TEST_F(DxfFixturesTest, Release2000FilesAreReadInTheirCodePage) {
    struct Case {
        const char* file;
        std::wstring layer;
        std::wstring text;
    };
    const Case cases[] = {
        {"code-page-1250.dxf", L"\u010Cvor", L"\u017Dica \u0160tap"},
        {"code-page-1251.dxf", L"\u0423\u0437\u0435\u043B", L"\u0421\u0442\u0435\u043D\u0430 \u0410"},
        {"code-page-936.dxf", L"\u56FE\u5C420", L"\u6881 \u67F1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        doc = NewDocument();
        doc->SetFirstView(&view);
        prompt.Clear();
        ASSERT_TRUE(Import(c.file));
        EXPECT_TRUE(prompt.Records().empty());
        const std::unique_ptr<CDravDoc> back = SavedAndOpened(c.file);
        for (CDravDoc* d : {doc.get(), back.get()}) {
            ASSERT_NE(d->FindLayer(c.layer), nullptr);
            ASSERT_EQ(d->GetObjectCount(), 2);
            const DrawObj& line = *d->GetObject(0);
            EXPECT_EQ(typeid(line), typeid(DrawLine));
            EXPECT_EQ(line.GetLayerName(), c.layer);
            const DrawObj& text = *d->GetObject(1);
            ASSERT_EQ(typeid(text), typeid(DrawTxt));
            EXPECT_EQ(static_cast<const DrawTxt&>(text).GetText(), c.text);
            EXPECT_EQ(text.GetLayerName(), c.layer);
        }
    }
}

// A TEXT turned by 1e9 degrees, 2777777 whole turns and 280 degrees: it comes in turned by 280 degrees,
// without a message, and keeps that angle through saving and opening.
TEST_F(DxfFixturesTest, ATextRotationOfManyTurnsComesInWithinATurn) {
    ASSERT_TRUE(Import("text-rotation-1e9.dxf"));
    EXPECT_TRUE(prompt.Records().empty());
    const std::unique_ptr<CDravDoc> back = SavedAndOpened("text-rotation-1e9.dxf");
    for (CDravDoc* d : {doc.get(), back.get()}) {
        ASSERT_EQ(d->GetObjectCount(), 3);
        const auto* text = dynamic_cast<const DrawTxt*>(d->GetObject(2));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), L"IIIIIIIIIIII");
        EXPECT_EQ(text->angle, 280.0);
    }
}

} // namespace
