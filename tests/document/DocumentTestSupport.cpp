// Helpers of the document tests.
#include "tests/document/DocumentTestSupport.h"

#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "platform/sys/Utf8.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The folder of this test process, made afresh: a folder named by the process number could be one that an
// earlier process left, its links pointing into another tree. Removed when the process ends.
struct ProcessFolder {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
    // pattern holds the real name afterwards. If it fails, the process number names the folder,
    // which TempFolder then creates.
    ProcessFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmora-doc-XXXXXX").string();
        path = ::mkdtemp(pattern.data())
                   ? fs::path(pattern)
                   : fs::temp_directory_path() / ("velmora-doc-" + std::to_string(::getpid()));
    }
    // The error code overload keeps a failed removal from throwing out of a destructor. Links are
    // removed as links, so the resource folders they point to stay untouched.
    ~ProcessFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};
} // namespace

// The static object is built on the first call and lives until the process exits normally.
// Creating the directories on each call covers the fallback name and a folder that was removed
// meanwhile.
fs::path TempFolder() {
    static const ProcessFolder folder;
    fs::create_directories(folder.path);
    return folder.path;
}

fs::path TempPath(const std::string& name) {
    static std::atomic<int> counter{0};
    return TempFolder() / (std::to_string(counter++) + "-" + name);
}

// A file that cannot be opened gives an empty string, so comparing it with expected non-empty
// bytes fails.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The low byte goes first: the letter A, 0x41, becomes 41 00. Only the lower 16 bits are kept, so
// the text must not hold characters above 0xFFFF.
std::string Utf16Bytes(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        const auto code = static_cast<unsigned>(c);
        bytes.push_back(static_cast<char>(code & 0xFF));
        bytes.push_back(static_cast<char>((code >> 8) & 0xFF));
    }
    return bytes;
}

// An odd last byte is dropped. The casts to unsigned char matter: a byte such as 0xE4 could
// otherwise be negative and fill the upper bits. A byte-order mark is not removed and would appear
// as the first character.
std::wstring FromUtf16Bytes(const std::string& bytes) {
    std::wstring text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return text;
}

std::wstring PathOf(const fs::path& path) {
    return FromUtf8(path.string());
}

// Tests search for parts of these wordings, such as "newer version" in 213 and "Convert the old"
// in 233, so a change here must be matched there.
std::wstring GuiTextOf(int n) {
    switch (n) {
    case 107:
        return L"Not a document";
    case 143:
        return L"Loads";
    case 213:
        return L"This file was written by a newer version";
    case 214:
        return L"Please update the program";
    case 218:
        return L"New Layer";
    case 219:
        return L"Text Style";
    case 220:
        return L"Dim Style";
    case 233:
        return L"Convert the old document?";
    case 234:
        return L"A copy is kept";
    default:
        return L"T" + std::to_wstring(n);
    }
}

namespace {
fs::path ProgramFolder() {
    const fs::path folder = TempFolder() / "program";
    // This is the last GUI language file written below, so finding it means an earlier test of
    // this process has already built the folder.
    if (fs::exists(folder / "language" / "guilang.es.txt"))
        return folder;
    fs::create_directories(folder / "language");
    // The heading line is not a text: number 0 stands on the line after it.
    std::wstring english = L"GUILanguage-file  English\r\n";
    for (int i = 0; i < GuiTextCount; ++i)
        english += GuiTextOf(i) + L"\r\n";
    WriteBytes(folder / "language" / "guilang.en.txt", Utf16Bytes(english));
    WriteBytes(folder / "language" / "guilang.de.txt",
               Utf16Bytes(L"GUILanguage-file  Deutsch\r\nRahmen\r\nKnoten\r\n"));
    for (const char* other : {"sr", "cn", "it", "es"})
        WriteBytes(folder / "language" / ("guilang." + std::string(other) + ".txt"),
                   Utf16Bytes(L"GUILanguage-file\r\n"));
    // Every report language links to the same English file. Errors go into a local code, so a link
    // that already exists does not throw.
    for (const char* report : {"en", "de", "sr", "cn", "it", "es"}) {
        const std::string name = "language." + std::string(report) + ".txt";
        std::error_code error;
        fs::create_symlink(fs::path(VELMORA_SOURCE_DIR) / "resources" / "language" / "language.en.txt",
                           folder / "language" / name, error);
    }
    for (const char* catalogue : {"material", "section", "design"}) {
        std::error_code error;
        fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "resources" / catalogue,
                                     folder / catalogue, error);
    }
    return folder;
}
} // namespace

// The document needs a layer, a text style and a dimension style at index 0, so pass one from
// NewDocument. Order and number matter: tests expect the point at index 0 and nine objects in all.
void AddSampleDrawing(CDravDoc& doc) {
    const std::wstring layer = doc.GetLayer(0)->name;
    // Ownership passes to the document, so an object must be fully set up before it is put.
    auto put = [&](std::unique_ptr<DrawObj> object) {
        object->SetLayerName(layer);
        object->attributeIndex = 1;
        doc.AddObject(std::move(object));
    };
    put(std::make_unique<DrawPoint>(&doc, 1.25, -2.5, 1));
    put(std::make_unique<DrawLine>(&doc, Pt(0.5, 1.5, 0), Pt(7.25, 3.125, 0)));
    auto rect = std::make_unique<DrawRect>(&doc);
    rect->midPt = Pt(3.0, 2.0, 0);
    rect->SetWidth(4.5);
    rect->SetHeight(1.5);
    rect->SetAngle(30.0);
    put(std::move(rect));
    auto poly = std::make_unique<DrawPolyLine>(&doc, Pt(0, 0, 0), Pt(2, 0, 0));
    poly->AddVertex(Pt(2, 3, 0));
    poly->SetClosed(true);
    put(std::move(poly));
    auto graph = std::make_unique<DrawGraph>(&doc);
    graph->userGraph = true;
    graph->startPoint = Pt(0, -4, 0);
    graph->endPoint = Pt(6, -4, 0);
    // Both tables are one row of three. Distances become 0, 3 and 6, spanning the six units from
    // start to end point, and values fall from 10.5 over 6.5 to 2.5.
    graph->distances.Resize(1, 3);
    graph->values.Resize(1, 3);
    for (int j = 0; j < 3; ++j) {
        graph->distances[0][j] = 3.0 * j;
        graph->values[0][j] = 10.5 - 4.0 * j;
    }
    put(std::move(graph));
    put(std::make_unique<DrawCircle>(&doc, Pt(9, 9, 0), 1.75));
    put(std::make_unique<DrawArc>(&doc, Pt(-3, 4, 0), 2.5, 15.0, 120.0));
    auto dim = std::make_unique<DrawLinearDimension>(&doc);
    dim->SetTextStyleName(doc.GetTextStyle(0)->name);
    dim->SetDimensionStyleName(doc.GetDimensionStyle(0)->GetName());
    dim->SetFirstPoint(Pt(0, 0, 0));
    dim->SetSecondPoint(Pt(5, 0, 0));
    dim->SetDimensionLinePosition(Pt(0, 1, 0));
    // Called last, once both points and the line position are known.
    dim->ResetTextPosition();
    put(std::move(dim));
    // The doubled backslash puts a backslash and an n into the text, not a real line break.
    auto text = std::make_unique<DrawTxt>(&doc, Pt(4, 5, 0), L"Axis A\\nsecond line");
    text->SetTextStyleName(doc.GetTextStyle(0)->name);
    put(std::move(text));
}

// The old settings are read before anything is changed, since TearDown can restore only what was
// kept here.
void DocumentTest::SetUp() {
    savedFolder = GetProgramPaths().GetProgramFolder();
    savedTextScale = DraftingSettings::TxtStyleScale;
    savedDiagramScale = DraftingSettings::DiagramScale;
    savedHatch = DraftingSettings::HatchDiagrams;
    GetProgramPaths().SetProgramFolder(PathOf(ProgramFolder()));
    SetTextLanguage(0);
}

void DocumentTest::TearDown() {
    GetProgramPaths().SetProgramFolder(savedFolder);
    // Opening and saving leave a path and a file version in the program-wide object; both are
    // reset so that the next test does not inherit them.
    GetProgramPaths().SetDocumentPath(L"");
    GetProgramPaths().SetFileVersion(GetProgramPaths().GetProgramVersion());
    DraftingSettings::TxtStyleScale = savedTextScale;
    DraftingSettings::DiagramScale = savedDiagramScale;
    DraftingSettings::HatchDiagrams = savedHatch;
}

// OnNewDocument supplies the first layer and styles that the sample drawing looks up. Tests that
// open a file at once can construct the document directly.
std::unique_ptr<CDravDoc> DocumentTest::NewDocument() {
    auto doc = std::make_unique<CDravDoc>();
    doc->OnNewDocument();
    return doc;
}
