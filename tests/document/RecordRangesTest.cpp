// The ranges of the values the document's records hold: every record of the drawing tables, the drawing
// objects and the structural model read back at the largest and smallest values its reader accepts, a value
// beyond them refused as a damaged record, and the report's text sizes held to the ranges of their edits.
#include "tests/document/DocumentTestSupport.h"
#include "tests/modelfile/SampleModel.h"

#include "core/TextStream.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "sections/ModelRecord.h"
#include "platform/sys/Utf8.h"

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sections whose real numbers the record readers bound by MaxFileReal.
const std::set<std::wstring> BoundedSections = {
    L"[ATTRIBUTES]", L"[TEXTSTYLES]",  L"[DIMENSIONSTYLES]", L"[POINTS]",       L"[LINES]",
    L"[RECTANGLES]", L"[POLYLINES]",   L"[GRAPHS]",          L"[CIRCLES]",      L"[ARCS]",
    L"[LINEARDIMENSIONS]", L"[TEXT]",  L"[GLOBALS]",         L"[NODES]",        L"[SUPPORTS]",
    L"[MATERIAL]",   L"[SECTIONS]",    L"[BEAMS]",           L"[LOADCASES]",    L"[LOADCOMBINATIONS]",
    L"[DISTRIBUTED_LOADS]", L"[IMPERFECTIONS]", L"[CONCENTRATED_LOADS]", L"[THERMAL_LOADS]",
    L"[NODE_LOADS]"};

// value in fixed notation with the decimals of the number it stands for.
std::wstring Fixed(double value, int decimals) {
    std::vector<char> buffer(512);
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return FromUtf8(std::string(buffer.data(), static_cast<std::size_t>(n)));
}

// The decimals of a real number as the writers write it ("-12.500000" has 6), or -1 for any other word.
int Decimals(const std::wstring& word) {
    const std::size_t point = word.find(L'.');
    if (point == std::wstring::npos || point == 0 || point + 1 == word.size())
        return -1;
    for (std::size_t i = word[0] == L'-' ? 1 : 0; i < word.size(); ++i)
        if (i != point && (word[i] < L'0' || word[i] > L'9'))
            return -1;
    return static_cast<int>(word.size() - point - 1);
}

// A line of a document text and the section it stands in.
struct Line {
    std::wstring section;
    std::wstring text;
};

std::vector<Line> Lines(const std::wstring& text) {
    std::vector<Line> lines;
    std::wstring section;
    std::wistringstream in(text);
    std::wstring line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (line.size() > 2 && line.front() == L'[' && line.back() == L']')
            section = line;
        lines.push_back({section, line});
    }
    return lines;
}

std::wstring Join(const std::vector<Line>& lines) {
    std::wstring text;
    for (const Line& line : lines)
        text += line.text + L"\r\n";
    return text;
}

// Each real number of the bounded sections' records replaced by value, the words between them kept.
std::vector<Line> AtExtreme(const std::vector<Line>& lines, double value) {
    std::vector<Line> result = lines;
    for (Line& line : result) {
        // The section of extreme stored values (Sample) keeps them: its file values are in other units.
        if (!BoundedSections.count(line.section) || line.text == line.section ||
            line.text.find(L" EXT ") != std::wstring::npos)
            continue;
        std::wstring replaced;
        std::size_t at = 0;
        while (at < line.text.size()) {
            const std::size_t start = line.text.find_first_not_of(L" \t", at);
            replaced += line.text.substr(at, std::min(start, line.text.size()) - at);
            if (start == std::wstring::npos)
                break;
            const std::size_t end = std::min(line.text.find_first_of(L" \t", start), line.text.size());
            const std::wstring word = line.text.substr(start, end - start);
            const int decimals = Decimals(word);
            replaced += decimals < 0 ? word : Fixed(value, decimals);
            at = end;
        }
        line.text = replaced;
    }
    return result;
}

class RecordRangesTest : public DocumentTest {
protected:
    std::wstring Saved(CDravDoc& doc, const std::string& name) {
        const fs::path path = TempPath(name);
        EXPECT_TRUE(doc.OnSaveDocument(PathOf(path)));
        return FromUtf16Bytes(ReadBytes(path));
    }
    std::unique_ptr<CDravDoc> Opened(const std::wstring& text, const std::string& name) {
        const fs::path path = TempPath(name);
        WriteBytes(path, Utf16Bytes(text));
        prompt.Clear();
        auto doc = NewDocument();
        EXPECT_TRUE(doc->OnOpenDocument(PathOf(path)));
        return doc;
    }
    std::string Messages() const {
        std::string all;
        for (const std::wstring& text : prompt.Texts())
            all += ToUtf8(text) + "\n";
        return all;
    }
};

// The words of a line; numbers compare by value, since a writer may choose another notation for one.
bool SameRecord(const std::wstring& a, const std::wstring& b) {
    std::wistringstream first(a), second(b);
    std::wstring x, y;
    while (true) {
        const bool more = static_cast<bool>(first >> x);
        if (more != static_cast<bool>(second >> y))
            return false;
        if (!more)
            return true;
        if (x == y)
            continue;
        wchar_t* endX = nullptr;
        wchar_t* endY = nullptr;
        const double u = std::wcstod(x.c_str(), &endX);
        const double v = std::wcstod(y.c_str(), &endY);
        if (*endX != L'\0' || *endY != L'\0' || u != v)
            return false;
    }
}

// The sample drawing and model, and a general section whose every value is extreme (its file holds them in
// mm, cm2 and cm4).
std::unique_ptr<CDravDoc> Sample(std::unique_ptr<CDravDoc> doc, double extreme) {
    AddSampleDrawing(*doc);
    BuildSampleModel(doc->model);
    auto section = std::make_unique<Section>();
    section->Series = L"EXT";
    section->Name = L"01";
    for (double* value : {&section->h, &section->b, &section->zs, &section->ys, &section->A, &section->Avy,
                          &section->Avz, &section->It, &section->Iy, &section->Iz})
        *value = extreme;
    doc->model.AddSection(std::move(section));
    // A section of every class the sample lacks, and a rotated dimension, whose angle only that kind writes.
    for (int type : {Section::TypeSteelO, Section::TypeSteelHollowSquare, Section::TypeSteelIPN,
                     Section::TypeSteelU, Section::TypeSteelUPE, Section::TypeSteelT, Section::TypeConcreteT}) {
        std::unique_ptr<Section> kind = ModelRecord::NewSectionOfType(type);
        kind->Series = L"KIND";
        kind->Name = std::to_wstring(type);
        doc->model.AddSection(std::move(kind));
    }
    auto rotated = std::make_unique<DrawLinearDimension>(doc.get());
    rotated->SetLayerName(doc->GetLayer(0)->name);
    rotated->SetTextStyleName(doc->GetTextStyle(0)->name);
    rotated->SetDimensionStyleName(doc->GetDimensionStyle(0)->GetName());
    rotated->SetKind(3);
    rotated->rotationAngle = 30.0;
    rotated->SetFirstPoint(Pt(0, 0, 0));
    rotated->SetSecondPoint(Pt(4, 2, 0));
    rotated->SetDimensionLinePosition(Pt(0, 2, 0));
    rotated->ResetTextPosition();
    doc->AddObject(std::move(rotated));
    return doc;
}

} // namespace

// A document of every drawing kind and every kind of the model's records, each real value of their records
// set to the largest and then to the smallest value the readers accept: it opens without a word, and the
// records come back as they were.
TEST_F(RecordRangesTest, EveryRecordReadsBackAtTheExtremesItsReaderAccepts) {
    for (double extreme : {MaxFileReal, -MaxFileReal}) {
        SCOPED_TRACE(extreme);
        auto sample = Sample(NewDocument(), extreme);
        const std::vector<Line> lines = AtExtreme(Lines(Saved(*sample, "sample.vmd")), extreme);
        auto doc = Opened(Join(lines), "extreme.vmd");
        EXPECT_EQ(Messages(), "");
        const Section* section = doc->model.FindSection(L"EXT", L"01");
        ASSERT_NE(section, nullptr);
        for (double value : {section->h, section->b, section->zs, section->ys, section->A, section->Avy,
                             section->Avz, section->It, section->Iy, section->Iz})
            EXPECT_EQ(value, extreme);
        const std::vector<Line> again = Lines(Saved(*doc, "again.vmd"));
        ASSERT_EQ(again.size(), lines.size());
        int values = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!BoundedSections.count(lines[i].section))
                continue;
            EXPECT_TRUE(SameRecord(again[i].text, lines[i].text))
                << ToUtf8(lines[i].section) << "\n" << ToUtf8(lines[i].text) << "\n" << ToUtf8(again[i].text);
            values += lines[i].text.find(Fixed(extreme, 0)) != std::wstring::npos ? 1 : 0;
        }
        EXPECT_GT(values, 40); // the records did hold the extreme
        auto back = Opened(Join(again), "back.vmd");
        EXPECT_EQ(Messages(), "");
    }
}

// Far beyond the largest value, in any record of a bounded section: damage of that section's first record.
TEST_F(RecordRangesTest, AValueBeyondTheRangeIsADamagedRecord) {
    auto sample = NewDocument();
    AddSampleDrawing(*sample);
    BuildSampleModel(sample->model);
    const std::vector<Line> lines = AtExtreme(Lines(Saved(*sample, "sample.vmd")), MaxFileReal);
    const std::wstring extreme = Fixed(MaxFileReal, 0);
    for (const std::wstring& section : BoundedSections) {
        SCOPED_TRACE(ToUtf8(section));
        std::vector<Line> beyond = lines;
        bool changed = false;
        for (Line& line : beyond) {
            const std::size_t at = line.section == section ? line.text.find(extreme) : std::wstring::npos;
            if (at == std::wstring::npos)
                continue;
            // 1e100 becomes 2e110, beyond the range also where the file holds centimetres to the fourth.
            line.text.replace(at, extreme.size(), L"2" + extreme.substr(1) + L"0000000000");
            changed = true;
            break;
        }
        ASSERT_TRUE(changed);
        Opened(Join(beyond), "beyond.vmd");
        ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
        EXPECT_NE(Messages().find(" is damaged: "), std::string::npos) << Messages();
        EXPECT_NE(Messages().find("section " + ToUtf8(section) + " cannot be read"), std::string::npos)
            << Messages();
    }
}

// The document fixtures extreme-values.vmd and beyond-range.vmd: the second line of [LINES] runs from
// (-1e100, 1e100) to (1e100, -1e100), and in the second file to (2e100, -1e100).
TEST_F(RecordRangesTest, ALineAtTheBoundKeepsItsPlaceAndOneBeyondIsDamage) {
    const fs::path folder = fs::path(VELMORA_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "document_fuzz";
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(folder / "extreme-values.vmd")));
    EXPECT_EQ(Messages(), "");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "opened" : "saved and opened again");
        ASSERT_EQ(doc->CountLines(), 2);
        const DrawObj* object = doc->GetObject(2);
        const auto* line = dynamic_cast<const DrawLine*>(object);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->startPoint.x, -1e100);
        EXPECT_EQ(line->startPoint.y, 1e100);
        EXPECT_EQ(line->endPoint.x, 1e100);
        EXPECT_EQ(line->endPoint.y, -1e100);
        doc = Opened(Saved(*doc, "extreme-again.vmd"), "extreme-back.vmd");
        EXPECT_EQ(Messages(), "");
    }
    prompt.Clear();
    auto beyond = NewDocument();
    ASSERT_TRUE(beyond->OnOpenDocument(PathOf(folder / "beyond-range.vmd")));
    EXPECT_NE(Messages().find("record 2 of 2 of section [LINES] cannot be read"), std::string::npos)
        << Messages();
    EXPECT_EQ(beyond->CountLines(), 1);
}

// Report decimals of 20000000 and text sizes far outside their edits' ranges (document fixture
// report-text-sizes.vmd): held at the nearer end of each range on reading, and saved so.
TEST_F(RecordRangesTest, ReportSizesAreHeldToTheRangesOfTheirEdits) {
    const fs::path fixture =
        fs::path(VELMORA_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "document_fuzz" / "report-text-sizes.vmd";
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(fixture)));
    EXPECT_EQ(Messages(), "");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "opened" : "saved and opened again");
        const ReportSettings& report = doc->model.Report;
        EXPECT_EQ(report.Precision, 9);    // 20000000
        EXPECT_EQ(report.H4, 36);          // 100000
        EXPECT_EQ(report.H5, 6);           // -5
        EXPECT_EQ(report.Text, 36);        // 1000
        EXPECT_EQ(report.Caption, 6);      // 3
        EXPECT_EQ(report.TableHeader, 36); // 37
        EXPECT_EQ(report.TableData, 6);    // 0
        EXPECT_EQ(report.BorderSize, 10);  // 11
        EXPECT_EQ(report.CellSpacing, 0);  // -1
        EXPECT_EQ(report.ImageWidth, 2000); // 20000000
        EXPECT_EQ(report.THPos, 3);
        doc = Opened(Saved(*doc, "report.vmd"), "report-again.vmd");
        EXPECT_EQ(Messages(), "");
    }
}

// A number of a record is a whole word: one that holds more than the value its reader takes ("1.5" as a layer
// index, "1e300" as a flag), a missing value that pulls the next line's first word in, and a flag or a kind the
// program never writes are each a damaged record of their section, told on opening (document fixtures, each
// one value changed from a program-written document).
TEST_F(RecordRangesTest, ANumberThatIsNotAWholeValueOfItsKindIsADamagedRecord) {
    const fs::path folder = fs::path(VELMORA_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "document_fuzz";
    const std::pair<const char*, const char*> cases[] = {
        {"text-attribute-1.5.vmd", "[TEXT]"},
        {"attribute-token-missing.vmd", "[ATTRIBUTES]"},
        {"beam-hinge-value-missing.vmd", "[BEAMS]"},
        {"loadcase-secondorder-1e300.vmd", "[LOADCASES]"},
        {"concrete-sway-minus1.vmd", "[SECTIONS]"},
        {"hollow-coldformed-minus1.vmd", "[SECTIONS]"},
        {"dimension-orientation-minus1.vmd", "[LINEARDIMENSIONS]"},
        {"dimension-orientation-7.vmd", "[LINEARDIMENSIONS]"},
    };
    for (const auto& [file, section] : cases) {
        SCOPED_TRACE(file);
        prompt.Clear();
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(folder / file)));
        EXPECT_NE(Messages().find(" is damaged: "), std::string::npos) << Messages();
        EXPECT_NE(Messages().find("of section " + std::string(section) + " cannot be read"), std::string::npos)
            << Messages();
    }
}
