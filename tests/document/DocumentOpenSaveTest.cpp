// Opening, converting, saving and inserting documents, with every refusal leaving files and document as they
// were, and damaged files ending reading with a message.
#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"

#include "core/TextStream.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPoint.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The tests write a document through the save path, change its bytes or its surroundings, and then
// open, insert or save again. SavedSample supplies the starting file, and its text is cut or
// patched as UTF-16 to produce the bad variants. Checks then compare the object count, the file
// bytes and the shown messages with the state before the step. The fixture's scripted prompt holds
// both the planned answers and the texts shown, so a test clears it just before the step whose
// messages it inspects.
class DocumentOpenSaveTest : public DocumentTest {
protected:
    // A saved document with the sample drawing; its path.
    fs::path SavedSample(const std::string& name) {
        // The document ends with this function, so callers get only the file and must open it to
        // see its objects.
        auto doc = NewDocument();
        AddSampleDrawing(*doc);
        const auto path = TempPath(name);
        EXPECT_TRUE(doc->OnSaveDocument(PathOf(path)));
        return path;
    }
    // A match on a part is enough, so a test can name a few telling words instead of the whole
    // message.
    bool AnyMessageContains(const std::wstring& part) {
        for (const std::wstring& text : prompt.Texts())
            if (text.find(part) != std::wstring::npos)
                return true;
        return false;
    }
};

// Each case first opens the good sample, so there is a loaded document and a current path that the
// refused open could spoil. The three files fail at different points: a higher version number, a
// missing [ATTRIBUTES] section, and an eight-bit file whose conversion question is closed
// unanswered.
TEST_F(DocumentOpenSaveTest, RefusedFilesLeaveFilesAndDocumentAsTheyWere) {
    const auto sample = SavedSample("current.vmd");
    const std::wstring text = FromUtf16Bytes(ReadBytes(sample));
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<PromptAnswer> answers;
        const wchar_t* message;
    } cases[] = {
        {"newer.vmd",
         Utf16Bytes(std::wstring(text).replace(text.find(L"218.000000"), 10, L"300.000000")),
         {},
         L"newer version"},
        {"noattributes.vmd",
         Utf16Bytes(L"Unicode Data File for Velmora.\r\n\r\n[VERSION]\r\nx\r\n100\r\n[END]\r\n"),
         {},
         L"Not a document"},
        {"ansi.vmd",
         "Data File for Velmora.\r\n[ATTRIBUTES]\r\n",
         {PromptAnswer::Closed},
         L"Convert the old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = TempPath(c.name);
        WriteBytes(path, c.bytes);
        auto doc = std::make_unique<CDravDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(sample)));
        const int objects = doc->GetObjectCount();
        prompt.Clear();
        // Answers must be planned before the open, since the question comes up while
        // OnOpenDocument runs.
        for (PromptAnswer answer : c.answers)
            prompt.Plan(answer);
        EXPECT_FALSE(doc->OnOpenDocument(PathOf(path)));
        EXPECT_TRUE(AnyMessageContains(c.message));
        EXPECT_EQ(doc->GetObjectCount(), objects);
        EXPECT_EQ(doc->GetPathName(), PathOf(sample));
        // The document path is also held program-wide, apart from the document's own path name, so
        // both must still point to the sample.
        EXPECT_EQ(GetProgramPaths().GetDocumentPath(), PathOf(sample));
        EXPECT_EQ(ReadBytes(path), c.bytes);
        // The next save goes to the document's own file, never to the refused one.
        doc->OnFileSave();
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

TEST_F(DocumentOpenSaveTest, EightBitDocumentIsConvertedWithItsBackupKept) {
    const auto sample = SavedSample("source.vmd");
    const std::string ansi = WideToAnsi(FromUtf16Bytes(ReadBytes(sample)).substr(8)); // without "Unicode "
    // The backup name depends on the ending: old8bit.vmd is kept as old8bit.old.vmd, while
    // old8bit.cad is kept as old8bit.cad.old. The converted text takes the original name in both
    // cases.
    for (const char* name : {"old8bit.vmd", "old8bit.cad"}) {
        SCOPED_TRACE(name);
        const auto path = TempPath(name);
        WriteBytes(path, ansi);
        prompt.Clear();
        prompt.Plan(PromptAnswer::Ok);
        auto doc = std::make_unique<CDravDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        // Nine is the number of objects that AddSampleDrawing puts in, so nothing was lost in the
        // conversion.
        EXPECT_EQ(doc->GetObjectCount(), 9);
        EXPECT_EQ(FromUtf16Bytes(ReadBytes(path)).substr(0, 8), L"Unicode ");
        const fs::path backup = std::string(name).ends_with(".vmd")
                                    ? fs::path(path.string().substr(0, path.string().size() - 4) + ".old.vmd")
                                    : fs::path(path.string() + ".old");
        EXPECT_EQ(ReadBytes(backup), ansi);
    }
}

TEST_F(DocumentOpenSaveTest, FailedSaveSaysSoAndKeepsTheOldFile) {
    const auto path = SavedSample("kept.vmd");
    const std::string before = ReadBytes(path);
    auto doc = NewDocument();
    AddSampleDrawing(*doc);
    doc->SetModifiedFlag(true);
    prompt.Clear();
    // The new text cannot be put down: a file-size limit below it, in a child process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit is set in a child because it holds for the whole process and a lowered hard limit
    // cannot normally be raised again. The child leaves through _exit, which skips static
    // destructors; a normal exit would delete the temporary folder that the parent still uses.
    if (child == 0) {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = doc->OnSaveDocument(PathOf(path));
        ::_exit(saved ? 1 : !doc->IsModified() ? 2 : prompt.Texts().empty() ? 3 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: not modified, 3: no message";
    EXPECT_EQ(ReadBytes(path), before);
    // A second kind of failure, in the parent: the target folder does not exist. The child's
    // messages stayed in its own copy of memory, so the text checked below comes from this save.
    EXPECT_FALSE(doc->OnSaveDocument(PathOf(TempFolder() / "missing" / "x.vmd")));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(prompt.Texts().empty());
}

TEST_F(DocumentOpenSaveTest, SaveWithoutAPathCreatesNothingInTheCurrentFolder) {
    const fs::path folder = TempFolder() / "cwd";
    fs::create_directories(folder);
    // The current folder belongs to the whole process and is put back before the last checks, so
    // that later tests do not run inside the temporary folder.
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    auto doc = NewDocument();
    doc->OnFileSave();
    EXPECT_TRUE(fs::is_empty(folder));
    // With a chooser the save goes to the chosen path; ".cad" becomes ".vmd".
    const fs::path chosen = TempPath("chosen.cad");
    doc->saveAsChooser = [&] { return PathOf(chosen); };
    doc->OnFileSave();
    fs::current_path(previous);
    const fs::path saved = chosen.string().substr(0, chosen.string().size() - 4) + ".vmd";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(doc->GetPathName(), PathOf(saved));
    EXPECT_FALSE(doc->IsModified());
}

// Each variant damages the line section differently: a word where a number belongs, a 3000-digit
// number, a count far above the records present, and a file cut off seven characters into a
// record.
TEST_F(DocumentOpenSaveTest, DamagedFilesStopAtTheFirstFailedRead) {
    const auto sample = SavedSample("good.vmd");
    const std::wstring text = FromUtf16Bytes(ReadBytes(sample));
    const std::size_t lines = text.find(L"[LINES]");
    // Skips the [LINES] heading and the two lines after it, giving the start of the next line.
    // Each search begins two characters past the break found before, or it would find the same
    // break again.
    const std::size_t record = text.find(L"\r\n", text.find(L"\r\n", text.find(L"\r\n", lines) + 2) + 2) + 2;
    struct Case {
        const char* name;
        std::wstring text;
    } cases[] = {
        {"word.vmd", std::wstring(text).insert(record, L"abc  ")},
        {"longline.vmd", std::wstring(text).insert(record, std::wstring(3000, L'7') + L"  ")},
        {"hugecount.vmd",
         std::wstring(text).replace(text.find(L"\r\n1\r\n", lines), 5, L"\r\n999999999\r\n")},
        {"truncated.vmd", text.substr(0, record + 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = TempPath(c.name);
        WriteBytes(path, Utf16Bytes(c.text));
        auto doc = NewDocument();
        prompt.Clear();
        // Damage is not a refusal: the open succeeds with what was read up to that place, and the
        // message tells the user.
        EXPECT_TRUE(doc->OnOpenDocument(PathOf(path)));
        EXPECT_TRUE(AnyMessageContains(L"damaged"));
        EXPECT_LE(doc->GetObjectCount(), 2); // the point, and at most the line read before the damage
    }
}

// The inserted objects keep their own attributes, which are appended behind those of the document.
// An index from the other file therefore grows by the old count, and the total doubles because
// both documents started with the same number.
TEST_F(DocumentOpenSaveTest, InsertedDrawingMovesIntoTheUserCoordinateSystem) {
    const auto other = SavedSample("other.vmd");
    auto doc = NewDocument();
    Layer own(L"Own", 0, true);
    doc->AddLayer(own);
    TestView view(nullptr);
    view.ucsOrigin = Pt(2.0, 1.0, 0.0);
    doc->SetFirstView(&view);
    const int attributes = doc->GetAttributeCount();
    doc->InsertDrawing(PathOf(other));
    ASSERT_EQ(doc->GetObjectCount(), 9);
    auto* point = dynamic_cast<DrawPoint*>(doc->GetObject(0));
    ASSERT_NE(point, nullptr);
    // The point (1.25, -2.5) of the other file, moved by the origin (2, 1).
    EXPECT_DOUBLE_EQ(point->GetMaxX(), 3.25);
    EXPECT_DOUBLE_EQ(point->GetMaxY(), -1.5);
    EXPECT_EQ(point->attributeIndex, 1 + attributes);
    EXPECT_EQ(doc->GetAttributeCount(), 2 * attributes);
    // The other file's layer has the same name as the document's first layer: not taken again.
    EXPECT_EQ(doc->GetFirstApplicationLayerIndex(), 2);
    // The view is a local declared after the document and is destroyed first, so the document must
    // let go of its pointer here.
    doc->SetFirstView(nullptr);
}

// The language is switched on a living document, and the next lookup already follows it. The
// German file has two texts, Rahmen at 0 and Knoten at 1, so number 5 gives an empty text, as do
// numbers outside the range.
TEST_F(DocumentOpenSaveTest, GuiTextsFollowTheEnglishFile) {
    auto doc = NewDocument();
    // 240 text lines ending with a line break: one more, empty text.
    EXPECT_EQ(doc->guiTexts.size(), static_cast<std::size_t>(GuiTextCount + 1));
    EXPECT_EQ(doc->GetGuiText(5), L"T5");
    EXPECT_EQ(doc->GetGuiText(-1), L"");
    EXPECT_EQ(doc->GetGuiText(GuiTextCount + 1), L"");
    SetTextLanguage(1);
    EXPECT_EQ(doc->GetGuiText(1), L"Knoten");
    EXPECT_EQ(doc->GetGuiText(5), L"");
    SetTextLanguage(5);
    EXPECT_EQ(doc->GetGuiText(1), L"");
    SetTextLanguage(0);
}

// ReadDocument is called directly to see its result value. The sample has drawing objects but no
// frame model, and that absence must not count as damage.
TEST_F(DocumentOpenSaveTest, DrawingWithoutModelReadsUndamaged) {
    const auto path = SavedSample("drawing-only.vmd");
    auto doc = NewDocument();
    prompt.Clear();
    EXPECT_EQ(doc->ReadDocument(PathOf(path)), CDravDoc::ReadResult::Read);
    EXPECT_FALSE(AnyMessageContains(L"damaged"));
}
