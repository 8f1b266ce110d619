// File safety: damaged, cut and unusual document files never lose the structural model, every file the
// program writes reads back, and saving keeps the file the user had. The fixtures are small hand-written
// documents in the document reader's fuzz corpus (tests/fuzz/corpus/document_fuzz), UTF-16LE with CR LF.
#include "tests/document/DocumentTestSupport.h"
#include "tests/core/Unprivileged.h"
#include "tests/drafting/DraftingFixtures.h"

#include "core/Globals.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "platform/sys/Utf8.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path Fixture(const std::string& name) {
    return fs::path(VELMORA_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "document_fuzz" / name;
}

// A copy of a fixture that opening and saving may change.
fs::path CopyOf(const std::string& name) {
    const fs::path copy = TempPath(name);
    fs::copy_file(Fixture(name), copy);
    return copy;
}

template <class T> int CountOf(const CDravDoc& doc) {
    int n = 0;
    for (int i = 0; i < doc.GetObjectCount(); ++i) {
        const DrawObj& object = *doc.GetObject(i);
        n += typeid(object) == typeid(T) ? 1 : 0;
    }
    return n;
}

// The objects of the drawing sections; the structural objects rebuilt from the model are not counted.
int DrawingObjects(const CDravDoc& doc) {
    return doc.CountPoints() + doc.CountLines() + doc.CountRectangles() + doc.CountPolyLines() +
           doc.CountUserGraphs() + doc.CountCircles() + doc.CountArcs() + doc.CountLinearDimensions() +
           doc.CountTexts();
}

// The structural model of the fixtures, as their [NODES] to [NODE_LOADS] sections give it: a portal leg and
// girder, N01 (0, 0) fixed, N02 (0, 4), N03 (5, 4); FE01 N01-N02, FE02 N02-N03, IPE 200 of S235; load case
// LC01 "dead load" with -10 kN/m on FE02 and 5 kN in x at N02.
void ExpectFixtureModel(const FrameModel& model) {
    EXPECT_EQ(model.Element, L"Hall 3");
    EXPECT_EQ(model.Description, L"Portal of axis C");
    ASSERT_EQ(model.GetNodeCount(), 3);
    EXPECT_EQ(model.GetNode(2)->Name, L"N03");
    EXPECT_EQ(model.GetNode(2)->GetPosition().x, 5.0);
    EXPECT_EQ(model.GetNode(2)->GetPosition().y, 4.0);
    ASSERT_NE(model.GetNode(0)->GetSupport(), nullptr);
    EXPECT_EQ(model.GetNode(0)->GetSupport()->StiffnessX, -1.0);
    EXPECT_EQ(model.GetNode(1)->GetSupport(), nullptr);
    ASSERT_EQ(model.GetMaterialCount(), 1);
    ASSERT_EQ(model.GetSectionCount(), 1);
    ASSERT_EQ(model.GetBeamCount(), 2);
    const VexaBeam* girder = model.FindBeam(L"FE02");
    ASSERT_NE(girder, nullptr);
    EXPECT_EQ(girder->StartNodeName, L"N02");
    EXPECT_EQ(girder->EndNodeName, L"N03");
    EXPECT_EQ(girder->MaterialName, L"S235");
    ASSERT_EQ(girder->DistributedLoads.GetCount(), 1);
    EXPECT_EQ(girder->DistributedLoads.GetAt(0)->lleft, -10.0);
    ASSERT_EQ(model.GetLoadCaseCount(), 1);
    EXPECT_EQ(model.GetLoadCase(0)->Name, L"LC01");
    EXPECT_EQ(model.GetLoadCase(0)->Comments, L"dead load");
    ASSERT_EQ(model.GetNode(1)->NodeLoads.size(), 1u);
    EXPECT_EQ(model.GetNode(1)->NodeLoads[0].X, 5.0);
}

std::string Narrow(const std::wstring& text) {
    return ToUtf8(text);
}

// The user's layers and text styles: those before the first of the program's, in the table's order.
void ExpectUserEntries(CDravDoc& doc, const std::vector<std::wstring>& layers,
                       const std::vector<std::wstring>& styles) {
    std::vector<std::wstring> names;
    for (int i = 0; i < doc.GetFirstApplicationLayerIndex(); ++i)
        names.push_back(doc.GetLayer(i)->name);
    EXPECT_EQ(names, layers);
    names.clear();
    for (int i = 0; i < doc.GetFirstApplicationTextStyleIndex(); ++i)
        names.push_back(doc.GetTextStyle(i)->name);
    EXPECT_EQ(names, styles);
}

class FileSafetyTest : public DocumentTest {
protected:
    void TearDown() override {
        DraftingSettings::ValuePrecision = 2;
        DocumentTest::TearDown();
    }

    std::string Messages() const {
        std::string all;
        for (const std::wstring& text : prompt.Texts())
            all += Narrow(text) + "\n";
        return all;
    }
    bool Said(const std::string& part) const { return Messages().find(part) != std::string::npos; }
};

} // namespace

// Files the reader takes whole, damaged or not: read, saved under a new name and read again, they keep the
// drawing objects and the model, and the message (if any) says what happened.
TEST_F(FileSafetyTest, FixturesKeepTheirModelThroughSaveAndRead) {
    struct Case {
        const char* file;
        int objects;                   // drawing objects read (typed from the fixture)
        std::vector<std::string> said; // parts of the one message; none for no message
    } cases[] = {
        // Drawing texts "[END]", "[END] of the notes", "[PROJECT] phase 2" and "[NODES]" are no headers.
        {"text-like-headers.vmd", 7, {}},
        // Line 2 of 2 holds a word where a number belongs: the drawing stops there, the model is intact.
        {"damaged-drawing.vmd",
         2,
         {"record 2 of 2 of section [LINES] cannot be read", "(2 drawing objects)",
          "structural model was read completely: 3 nodes, 1 supports, 1 materials, 1 sections, 2 frame "
          "elements",
          "Saving asks"}},
        // A development chain of 80 elements and a polyline of 60 vertices: lines of over 510 units.
        {"long-lines.vmd", 5, {}},
        // UTF-16 with a byte-order mark: read, never offered for conversion.
        {"byte-order-mark.vmd", 4, {}},
        // UTF-16 whose first word lost a byte: damaged, never converted as 8-bit text.
        {"damaged-marker.vmd", 4, {"does not begin with the word \"Unicode\""}},
        // NumIt 0, GraficsPlaces 0 and the direction code 5 are values the model accepts.
        {"accepted-values.vmd", 4, {}},
        // Attribute indexes 2147483645 (inside the table's room) and a value precision of 2147483647.
        {"huge-indices.vmd", 4, {}},
        // The second of three user layers and of five user text styles with the application flag set.
        {"application-flags.vmd", 7, {}},
        // A value of each settings line that is no number of its kind: each takes its default, the rest is
        // read.
        {"settings-not-numbers.vmd",
         4,
         {"the setting HingeSize (\"nan\") of section [SETTINGS] cannot be read; it takes its default",
          "the setting Layer (\"2147483648\") of section [DRAVDOCSETTINGS]",
          "GridX (\"nan\") of section [DRAVVIEWSETTINGS]", "vertDist (\"nan\") of section [DEVELOPMENT]",
          "Scale (\"nan\") of section [PAGESETTINGS]", "the rest of the drawing was read (4 drawing objects)",
          "The structural model is damaged too: the setting NumIt (\"2147483648\") of section [GLOBALS] "
          "cannot be read; it takes its default; it was read apart from that: 3 nodes",
          "Saving asks"}},
        // Every settings line cut short, one of them empty: the values missing take their defaults, and no
        // line takes the next section's header.
        {"settings-cut-lines.vmd",
         4,
         {"HingeSize (missing)", "of section [SETTINGS] cannot be read; they take their defaults",
          "Attribute (missing)", "Snap (missing)", "N (missing)", "LeftMargin (missing)",
          "the rest of the drawing was read (4 drawing objects)", "CalcWithShearDisp (missing)",
          "it was read apart from that: 3 nodes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = CopyOf(c.file);
        prompt.Clear();
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        if (c.said.empty()) {
            EXPECT_EQ(Messages(), "");
        } else {
            ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
            for (const std::string& part : c.said)
                EXPECT_TRUE(Said(part)) << part << "\n" << Messages();
        }
        EXPECT_EQ(DrawingObjects(*doc), c.objects);
        ExpectFixtureModel(doc->model);

        const fs::path saved = TempPath(std::string("saved-") + c.file);
        ASSERT_TRUE(doc->OnSaveDocument(PathOf(saved)));
        prompt.Clear();
        auto back = NewDocument();
        ASSERT_TRUE(back->OnOpenDocument(PathOf(saved)));
        EXPECT_EQ(Messages(), "");
        EXPECT_EQ(DrawingObjects(*back), c.objects);
        ExpectFixtureModel(back->model);
    }
}

// What each fixture holds beyond the model, once read and once more after saving and reading.
TEST_F(FileSafetyTest, FixtureValuesComeBack) {
    for (bool again : {false, true}) {
        SCOPED_TRACE(again ? "saved and read again" : "read");
        auto open = [&](const char* file) {
            auto doc = NewDocument();
            EXPECT_TRUE(doc->OnOpenDocument(PathOf(CopyOf(file))));
            if (!again)
                return doc;
            const fs::path saved = TempPath(std::string("again-") + file);
            EXPECT_TRUE(doc->OnSaveDocument(PathOf(saved)));
            auto back = NewDocument();
            EXPECT_TRUE(back->OnOpenDocument(PathOf(saved)));
            return back;
        };
        {
            auto doc = open("text-like-headers.vmd");
            ASSERT_EQ(CountOf<DrawTxt>(*doc), 4);
            EXPECT_EQ(static_cast<DrawTxt*>(doc->GetObject(3))->GetText(), L"[END]");
            EXPECT_EQ(static_cast<DrawTxt*>(doc->GetObject(5))->GetText(), L"[PROJECT] phase 2");
        }
        {
            auto doc = open("long-lines.vmd");
            ASSERT_EQ(doc->developmentSettings.chain.size(), 80u);
            EXPECT_EQ(doc->developmentSettings.chain[79], L"FE80");
            EXPECT_EQ(doc->developmentSettings.name, L"Chain_of_frame_C");
            ASSERT_EQ(CountOf<DrawPolyLine>(*doc), 1);
            auto* poly = static_cast<DrawPolyLine*>(doc->GetObject(3));
            ASSERT_EQ(poly->GetVertexCount(), 60);
            EXPECT_EQ(poly->GetVertex(59)->x, 59.0);
            EXPECT_EQ(poly->GetVertex(59)->y, 59 % 7);
        }
        {
            auto doc = open("accepted-values.vmd");
            EXPECT_EQ(doc->model.NumIt, 0);
            EXPECT_EQ(Globals.GraficsPlaces, 0);
            EXPECT_EQ(doc->model.FindBeam(L"FE02")->DistributedLoads.GetAt(0)->Direction, 5);
        }
        {
            auto doc = open("huge-indices.vmd");
            EXPECT_EQ(DraftingSettings::ValuePrecision, 9);
            EXPECT_EQ(doc->GetObject(0)->attributeIndex, 2147483645);
            EXPECT_EQ(doc->GetLayer(0)->attributeIndex, 2147483645);
        }
        {
            // Every layer and text style the file stores is one of the user's, in the file's order.
            auto doc = open("application-flags.vmd");
            ExpectUserEntries(*doc, {L"Layer0", L"Walls", L"Roof"},
                              {L"Std", L"Title", L"Note", L"Plan", L"Small"});
            EXPECT_EQ(doc->FindLayer(L"Walls")->attributeIndex, 1);
            EXPECT_FALSE(doc->FindLayer(L"Roof")->visible);
            EXPECT_TRUE(doc->FindLayer(L"Roof")->locked);
            EXPECT_EQ(doc->FindTextStyle(L"Title")->weight, 700);
            EXPECT_EQ(doc->FindTextStyle(L"Plan")->colour, 255);
            EXPECT_EQ(doc->FindTextStyle(L"Plan")->logFont.faceName, L"Courier New");
            EXPECT_FALSE(doc->FindTextStyle(L"Small")->modelSpace);
        }
        {
            // Attribute 99 of two, layer 5 of two user layers, text style 7 of one, dimension style 3 of one:
            // each is the first entry.
            auto doc = open("current-indexes.vmd");
            ASSERT_EQ(doc->GetFirstApplicationLayerIndex(), 2);
            EXPECT_EQ(doc->currentAttribute, 0);
            EXPECT_EQ(doc->currentLayer, 0);
            EXPECT_EQ(doc->GetCurrentLayerName(), L"Layer0");
            EXPECT_EQ(doc->currentTextStyle, 0);
            EXPECT_EQ(doc->currentDimensionStyle, 0);
        }
    }
}

// Inserted, the stored layers and text styles of a file join the user's entries whatever their application
// flag says, and the next save keeps every one of them.
TEST_F(FileSafetyTest, InsertedLayersAndTextStylesAreAllTheUsers) {
    auto doc = NewDocument();
    const std::wstring layer = doc->GetLayer(0)->name;
    const std::wstring style = doc->GetTextStyle(0)->name;
    doc->InsertDrawing(PathOf(CopyOf("application-flags.vmd")));
    const std::vector<std::wstring> layers = {layer, L"Layer0", L"Walls", L"Roof"};
    const std::vector<std::wstring> styles = {style, L"Std", L"Title", L"Note", L"Plan", L"Small"};
    ExpectUserEntries(*doc, layers, styles);
    const fs::path saved = TempPath("inserted-flags.vmd");
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(saved)));
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(saved)));
    ExpectUserEntries(*back, layers, styles);
}

// Files that end early or hold what no reader takes: each says it is damaged and what was lost, keeps what
// came before, and the next save asks before it replaces the file.
TEST_F(FileSafetyTest, DamagedFilesSayWhatWasLostAndAskBeforeTheyAreReplaced) {
    struct Case {
        const char* file;
        int objects;
        int nodes;
        std::vector<std::string> said;
    } cases[] = {
        // The text ends after the [TEXT] records: no page layout, no model.
        {"cut-after-text.vmd",
         4,
         0,
         {"the text ends before section [PAGESETTINGS]", "the text ends before section [PROJECT]"}},
        // The text ends right after the [RECTANGLES] section.
        {"cut-at-section.vmd", 3, 0, {"the text ends before section [POLYLINES]"}},
        // Every record is there, but not the final "[END]".
        {"cut-before-end.vmd", 4, 3, {"the text ends before [END]", "keeps what was read before"}},
        // An attribute index that no table can reach (2147483647) is a damaged record.
        {"index-out-of-range.vmd",
         0,
         3,
         {"record 1 of 1 of section [POINTS] cannot be read", "structural model was read completely"}},
        // A misspelt header: the model keeps its nodes and nothing from the supports on.
        {"misspelt-supports.vmd",
         7,
         3,
         {"section [SUPPORTS] is missing: [SUPPORTZ] stands in its place",
          "3 nodes, 0 supports, 0 materials"}},
        // The count of [LINES] says 1 of its 2 records: the second is passed over, the rest is read.
        {"lowered-line-count.vmd",
         6,
         3,
         {"more records than the count of section [LINES] says", "(6 drawing objects)",
          "structural model was read completely"}},
        // A section no reader knows, before [LAYERS]: passed over, the rest is read.
        {"unknown-section.vmd",
         7,
         3,
         {"[EXTRA] stands before section [LAYERS]", "(7 drawing objects)",
          "structural model was read completely"}},
        // Version 1.29 kept the model in a file of its own, but this file holds it: read as the program's
        // version.
        {"damaged-version.vmd",
         7,
         3,
         {"the value 129 of section [VERSION]", "read as one of version 2.18", "(7 drawing objects)",
          "structural model was read completely"}},
        // A misspelt drawing header: the point before it stays, the model is read whole.
        {"misspelt-lines.vmd",
         1,
         3,
         {"section [LINES] is missing: [LINEZ] stands in its place", "(1 drawing object)",
          "structural model was read completely"}},
        // Without the header line of [PROTOCOL] the model keeps only its project texts.
        {"no-protocol-header.vmd", 7, 0, {"section [PROTOCOL] is missing: [GLOBALS] stands in its place"}},
        // Without the legend of [ATTRIBUTES] its count is taken for the legend and the first record for the
        // count: no count stands alone on its line.
        {"no-attributes-legend.vmd",
         0,
         3,
         {"no valid count in section [ATTRIBUTES]", "structural model was read completely"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = CopyOf(c.file);
        const std::string bytes = ReadBytes(path);
        prompt.Clear();
        auto doc = NewDocument();
        ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
        ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
        EXPECT_TRUE(Said("is damaged")) << Messages();
        for (const std::string& part : c.said)
            EXPECT_TRUE(Said(part)) << part << "\n" << Messages();
        EXPECT_EQ(DrawingObjects(*doc), c.objects);
        EXPECT_EQ(doc->model.GetNodeCount(), c.nodes);

        // Declined: the file stays as it was, the document stays modified for a later save.
        prompt.Clear();
        prompt.Plan(PromptAnswer::No);
        doc->OnFileSave();
        ASSERT_EQ(prompt.Records().size(), 1u) << Messages();
        EXPECT_EQ(prompt.Records()[0].buttons, PromptButtons::YesNo);
        EXPECT_TRUE(Said("damaged file"));
        EXPECT_EQ(ReadBytes(path), bytes);
        // Agreed: saved, and the file reads without damage.
        prompt.Clear();
        prompt.Plan(PromptAnswer::Yes);
        doc->OnFileSave();
        EXPECT_NE(ReadBytes(path), bytes);
        prompt.Clear();
        auto back = NewDocument();
        ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
        EXPECT_EQ(Messages(), "");
        EXPECT_EQ(DrawingObjects(*back), c.objects);
        EXPECT_EQ(back->model.GetNodeCount(), c.nodes);
        // A save under another name asks nothing.
        prompt.Clear();
        auto again = NewDocument();
        ASSERT_TRUE(again->OnOpenDocument(PathOf(CopyOf(c.file))));
        prompt.Clear();
        EXPECT_TRUE(again->OnSaveDocument(PathOf(TempPath("elsewhere.vmd"))));
        EXPECT_EQ(Messages(), "");
    }
}

// Inserting a drawing whose header is misspelt says so and takes what stands before the damage: the point.
TEST_F(FileSafetyTest, AnInsertedDrawingWithAMisspeltHeaderSaysWhichSection) {
    auto doc = NewDocument();
    prompt.Clear();
    doc->InsertDrawing(PathOf(CopyOf("misspelt-lines.vmd")));
    ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
    EXPECT_TRUE(Said("is damaged: section [LINES] is missing: [LINEZ] stands in its place")) << Messages();
    EXPECT_EQ(DrawingObjects(*doc), 1);
}

// The messages of refused files are made of the GUI texts also on a document that was never set up.
TEST_F(FileSafetyTest, RefusalsOfAFreshDocumentShowTheirTexts) {
    {
        CDravDoc doc;
        prompt.Clear();
        EXPECT_FALSE(doc.OnOpenDocument(PathOf(CopyOf("newer-version.vmd"))));
        ASSERT_EQ(prompt.Texts().size(), 1u);
        EXPECT_EQ(prompt.Texts()[0], GuiTextOf(213) + L". " + GuiTextOf(214) + L".");
    }
    {
        CDravDoc doc;
        prompt.Clear();
        prompt.Plan(PromptAnswer::Closed);
        const fs::path path = CopyOf("eight-bit.vmd");
        EXPECT_FALSE(doc.OnOpenDocument(PathOf(path)));
        ASSERT_EQ(prompt.Texts().size(), 1u);
        EXPECT_EQ(prompt.Texts()[0], GuiTextOf(233) + L" " + GuiTextOf(234));
        EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("eight-bit.vmd")));
    }
    {
        // An empty file is no document: never offered for conversion, and no copy of it is made.
        CDravDoc doc;
        prompt.Clear();
        const fs::path path = CopyOf("zero-bytes.vmd");
        EXPECT_FALSE(doc.OnOpenDocument(PathOf(path)));
        ASSERT_EQ(prompt.Records().size(), 1u);
        EXPECT_EQ(prompt.Texts()[0], GuiTextOf(107));
        EXPECT_EQ(fs::file_size(path), 0u);
        EXPECT_FALSE(fs::exists(path.string().substr(0, path.string().size() - 4) + ".old.vmd"));
    }
}

// The copy kept by the conversion is the old file itself: bare line feeds, the 8-bit letter and the mode.
TEST_F(FileSafetyTest, ConversionKeepsTheOldFileByteForByte) {
    const fs::path path = CopyOf("eight-bit.vmd");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::string old = ReadBytes(path);
    ASSERT_NE(old.find("[LINES]\n"), std::string::npos); // a bare line feed
    ASSERT_NE(old.find("Caf\xE9"), std::string::npos);   // é in Windows-1252
    prompt.Clear();
    prompt.Plan(PromptAnswer::Ok);
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
    const fs::path backup = path.string().substr(0, path.string().size() - 4) + ".old.vmd";
    EXPECT_EQ(ReadBytes(backup), old);
    EXPECT_EQ(fs::status(backup).permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0640));
    ExpectFixtureModel(doc->model);
    ASSERT_EQ(CountOf<DrawTxt>(*doc), 1);
    EXPECT_EQ(static_cast<DrawTxt*>(doc->GetObject(3))->GetText(), L"Caf\u00e9 axis");
}

// A save writes the file the user has: its mode, a symbolic link's target, every hard link.
TEST_F(FileSafetyTest, SavingKeepsModeLinksAndNewFileMode) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(CopyOf("text-like-headers.vmd"))));
    const fs::path folder = TempFolder() / ("links-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    auto saveAndCheck = [&](const fs::path& path) {
        prompt.Clear();
        EXPECT_TRUE(doc->OnSaveDocument(PathOf(path))) << Messages();
        auto back = NewDocument();
        EXPECT_TRUE(back->OnOpenDocument(PathOf(path)));
        EXPECT_EQ(DrawingObjects(*back), 7);
        EXPECT_EQ(back->model.GetNodeCount(), 3);
    };
    // Mode 0600 stays 0600.
    const fs::path privateFile = folder / "private.vmd";
    WriteBytes(privateFile, "old");
    ASSERT_EQ(::chmod(privateFile.c_str(), 0600), 0);
    saveAndCheck(privateFile);
    EXPECT_EQ(fs::status(privateFile).permissions() & fs::perms::all, fs::perms(0600));
    // A symbolic link stays a link (a relative one, through a second link); its target gets the text.
    const fs::path target = folder / "target.vmd";
    WriteBytes(target, "old");
    fs::create_symlink("target.vmd", folder / "first-link.vmd");
    fs::create_symlink("first-link.vmd", folder / "link.vmd");
    saveAndCheck(folder / "link.vmd");
    EXPECT_TRUE(fs::is_symlink(folder / "link.vmd"));
    EXPECT_TRUE(fs::is_symlink(folder / "first-link.vmd"));
    EXPECT_EQ(ReadBytes(target), ReadBytes(folder / "link.vmd"));
    EXPECT_EQ(FromUtf16Bytes(ReadBytes(target)).substr(0, 7), L"Unicode");
    // A hard link keeps seeing the saved text.
    const fs::path linked = folder / "linked.vmd";
    const fs::path other = folder / "other-name.vmd";
    WriteBytes(linked, "old");
    fs::create_hard_link(linked, other);
    saveAndCheck(linked);
    EXPECT_EQ(fs::hard_link_count(linked), 2u);
    EXPECT_TRUE(fs::equivalent(linked, other));
    EXPECT_EQ(ReadBytes(other), ReadBytes(linked));
    // A new file gets 0666 less the umask (022 here).
    const mode_t previous = ::umask(022);
    saveAndCheck(folder / "new.vmd");
    ::umask(previous);
    EXPECT_EQ(fs::status(folder / "new.vmd").permissions() & fs::perms::all, fs::perms(0644));
    // Nothing but the files themselves is left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 7);
}

// A save that cannot be completed (here: the file-size limit is below the new text) leaves the old file
// and no temporary file behind, for a file with one link and one with two.
TEST_F(FileSafetyTest, FailedSaveLeavesTheOldFileWhole) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(CopyOf("text-like-headers.vmd"))));
    const fs::path folder = TempFolder() / ("limit-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path single = folder / "single.vmd";
    const fs::path linked = folder / "linked.vmd";
    WriteBytes(single, "the old contents");
    WriteBytes(linked, "the old contents");
    fs::create_hard_link(linked, folder / "second.vmd");
    for (const fs::path& path : {single, linked}) {
        SCOPED_TRACE(path.string());
        int status = 0;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::_exit(doc->OnSaveDocument(PathOf(path)) ? 1 : 0);
        }
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save reported success";
        EXPECT_EQ(ReadBytes(path), "the old contents");
    }
    EXPECT_EQ(ReadBytes(folder / "second.vmd"), "the old contents");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 3);
}

// Without permission nothing is read or replaced: a write-protected file is refused also where its folder
// may be written (a rename would replace it), and so is a file of another user. Run as an unprivileged user
// where the tests run as root.
TEST_F(FileSafetyTest, WithoutPermissionNothingIsReadOrReplaced) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(CopyOf("text-like-headers.vmd"))));
    const fs::path folder = TempFolder() / ("rights-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? UnprivilegedUser : ::geteuid();
    const gid_t group = root ? UnprivilegedGroup : ::getegid();
    ASSERT_EQ(::chmod(TempFolder().c_str(), 0755), 0);
    ASSERT_EQ(::chown(folder.c_str(), user, group), 0);
    const fs::path protectedFile = folder / "protected.vmd";
    WriteBytes(protectedFile, "protected");
    ASSERT_EQ(::chown(protectedFile.c_str(), user, group), 0);
    ASSERT_EQ(::chmod(protectedFile.c_str(), 0444), 0);
    const fs::path unreadable = folder / "unreadable.vmd";
    fs::copy_file(Fixture("text-like-headers.vmd"), unreadable);
    ASSERT_EQ(::chown(unreadable.c_str(), user, group), 0);
    ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
    const auto failures = RunUnprivileged([&] {
        std::string failed;
        prompt.Clear();
        if (doc->OnSaveDocument(PathOf(protectedFile)) || ReadBytes(protectedFile) != "protected")
            failed += "the write-protected file was replaced; ";
        if (!Said("Permission denied"))
            failed += "no permission message on saving: " + Messages();
        prompt.Clear();
        auto other = std::make_unique<CDravDoc>();
        if (other->OnOpenDocument(PathOf(unreadable)))
            failed += "an unreadable file was opened; ";
        if (!Said("Permission denied"))
            failed += "no permission message on opening: " + Messages();
        return failed;
    });
    if (!failures)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*failures, "");
    EXPECT_EQ(ReadBytes(protectedFile), "protected");
}

// A file that may be written in a folder that may not gets no temporary file beside it: it is written in
// place, and a save that cannot be completed (a file-size limit below the new text) leaves it as it was.
TEST_F(FileSafetyTest, AWritableFileInAClosedFolderIsWrittenInPlace) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(CopyOf("text-like-headers.vmd"))));
    const fs::path folder = TempFolder() / ("closed-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(TempFolder().c_str(), 0755), 0); // the unprivileged user passes through
    const bool root = ::geteuid() == 0;
    const fs::path file = folder / "open.vmd";
    WriteBytes(file, "the old contents");
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), UnprivilegedUser, UnprivilegedGroup), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), root ? 0755 : 0555), 0);
    struct stat before;
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const auto failures = RunUnprivileged([&] {
        std::string failed;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (doc->OnSaveDocument(PathOf(file)) || ReadBytes(file) != "the old contents")
            failed += "a save beyond the size limit changed the file; ";
        limit.rlim_cur = RLIM_INFINITY;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        prompt.Clear();
        if (!doc->OnSaveDocument(PathOf(file)))
            failed += "not saved: " + Messages();
        auto back = std::make_unique<CDravDoc>();
        back->OnNewDocument();
        if (!back->OnOpenDocument(PathOf(file)) || DrawingObjects(*back) != 7)
            failed += "not read back; ";
        return failed;
    });
    ::chmod(folder.c_str(), 0755);
    if (!failures)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*failures, "");
    struct stat after;
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 1);
}

// Only regular files are opened: a folder, a named pipe and a device give a message at once, are never
// offered for conversion, and nothing is read, inserted or written.
TEST_F(FileSafetyTest, OnlyRegularFilesAreOpened) {
    const fs::path fifo = TempPath("pipe.vmd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = TempPath("folder.vmd");
    fs::create_directories(folder);
    const struct {
        fs::path path;
        const char* said;
    } cases[] = {
        {folder, "Is a directory"},
        {fifo, "a named pipe, not a regular file"},
        {"/dev/zero", "a device, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        auto doc = NewDocument();
        AddSampleDrawing(*doc);
        prompt.Clear();
        EXPECT_FALSE(doc->OnOpenDocument(PathOf(c.path)));
        ASSERT_EQ(prompt.Texts().size(), 1u) << Messages();
        EXPECT_TRUE(Said(c.said)) << Messages();
        EXPECT_EQ(doc->GetObjectCount(), 9);
        prompt.Clear();
        doc->InsertDrawing(PathOf(c.path));
        EXPECT_EQ(doc->GetObjectCount(), 9);
        EXPECT_TRUE(Said(c.said)) << Messages();
        prompt.Clear();
        EXPECT_FALSE(doc->OnSaveDocument(PathOf(c.path)));
        EXPECT_TRUE(Said(c.said)) << Messages();
        // A catalogue too.
        prompt.Clear();
        GetProgramPaths().SetMaterialPath(PathOf(c.path));
        EXPECT_FALSE(doc->model.ReadMaterialLibrary());
        GetProgramPaths().SetMaterialPath(L"");
        EXPECT_TRUE(Said(c.said)) << Messages();
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder));
}

// Every record written at its largest reads back: names with blanks, a face name with tabs, leading blanks
// and 600 characters, a development of 200 elements with a long name, a polyline of 500 vertices, a diagram
// of 400 values, texts of 2000 characters. Writing what was read gives the same text again.
TEST_F(FileSafetyTest, RecordsAtTheirLargestReadBack) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(CopyOf("text-like-headers.vmd"))));
    doc->AddLayer(Layer(L"Outer walls", 0, true));
    TextStyle style;
    style.name = L"Big title";
    style.logFont.faceName = L"\t  " + std::wstring(600, L'F');
    doc->AddTextStyle(style);
    DevelopmentSettings& development = doc->developmentSettings;
    development.name = std::wstring(700, L'D');
    development.loadCase = L"LC 01";
    development.chain.clear();
    for (int i = 1; i <= 200; ++i)
        development.chain.push_back(L"FE" + std::to_wstring(i));
    auto poly = std::make_unique<DrawPolyLine>(doc.get(), Pt(0, 0, 0), Pt(1, 1, 0));
    for (int i = 2; i < 500; ++i)
        poly->AddVertex(Pt(i * 0.5, (i % 11) * 0.25, 0));
    poly->SetLayerName(L"Outer walls");
    doc->AddObject(std::move(poly));
    auto graph = std::make_unique<DrawGraph>(doc.get());
    graph->userGraph = true;
    graph->distances.Resize(1, 400);
    graph->values.Resize(1, 400);
    for (int j = 0; j < 400; ++j) {
        graph->distances[0][j] = 0.125 * j;
        graph->values[0][j] = -3.5 + j;
    }
    graph->SetLayerName(L"Outer walls");
    doc->AddObject(std::move(graph));
    auto text = std::make_unique<DrawTxt>(doc.get(), Pt(1, 2, 0), std::wstring(2000, L't'));
    text->SetLayerName(L"Outer walls");
    text->SetTextStyleName(L"Big title");
    doc->AddObject(std::move(text));
    doc->pageSettings.project = std::wstring(2000, L'p');
    doc->model.Description = std::wstring(2000, L'm');
    doc->model.GetLoadCase(0)->Comments = std::wstring(2000, L'c');

    const fs::path first = TempPath("largest.vmd");
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(first)));
    prompt.Clear();
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(first)));
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(DrawingObjects(*back), 10);
    EXPECT_EQ(back->model.GetNodeCount(), 3);
    EXPECT_EQ(back->model.GetBeamCount(), 2);
    EXPECT_NE(back->FindLayerIndex(L"Outer_walls"), -1);
    ASSERT_NE(back->FindTextStyleIndex(L"Big_title"), -1);
    const TextStyle* big = back->GetTextStyle(back->FindTextStyleIndex(L"Big_title"));
    EXPECT_EQ(big->logFont.faceName, std::wstring(31, L'F'));
    EXPECT_EQ(back->developmentSettings.name, std::wstring(700, L'D'));
    EXPECT_EQ(back->developmentSettings.loadCase, L"LC_01");
    ASSERT_EQ(back->developmentSettings.chain.size(), 200u);
    EXPECT_EQ(back->developmentSettings.chain[199], L"FE200");
    int vertices = 0;
    int values = 0;
    for (int i = 0; i < back->GetObjectCount(); ++i) {
        DrawObj* object = back->GetObject(i);
        if (auto* p = dynamic_cast<DrawPolyLine*>(object))
            vertices = p->GetVertexCount();
        if (auto* g = dynamic_cast<DrawGraph*>(object)) {
            values = g->values.GetColumnCount();
            EXPECT_EQ(g->values[0][399], 395.5);
            EXPECT_EQ(g->GetLayerName(), L"Outer_walls");
        }
    }
    EXPECT_EQ(vertices, 500);
    EXPECT_EQ(values, 400);
    EXPECT_EQ(back->pageSettings.project.size(), 509u);
    EXPECT_EQ(back->model.Description.size(), 509u);
    EXPECT_EQ(back->model.GetLoadCase(0)->Comments.size(), 509u);

    const fs::path second = TempPath("largest-again.vmd");
    ASSERT_TRUE(back->OnSaveDocument(PathOf(second)));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

// Inserting a drawing of version 1.01 reads it by that version's rules and leaves the open document's
// version in effect.
TEST_F(FileSafetyTest, InsertingLeavesTheDocumentsFileVersion) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(CopyOf("text-like-headers.vmd"))));
    EXPECT_EQ(GetProgramPaths().GetFileVersion(), 2.18);
    doc->InsertDrawing(PathOf(CopyOf("version-101-layers.vmd")));
    EXPECT_EQ(GetProgramPaths().GetFileVersion(), 2.18);
    EXPECT_EQ(CountOf<DrawLine>(*doc), 4); // two of the document, two inserted
}

// Inserting a file whose attribute indexes lie near the largest int into a document of more than two
// attributes, so that index plus offset would pass it: each index that names none of the other file's
// attributes becomes the inserted copy of its first attribute, without an overflow.
TEST_F(FileSafetyTest, InsertedAttributeIndexesStayInTheTable) {
    auto doc = NewDocument();
    for (int colour : {1, 2, 3})
        doc->FindOrAddAttribute(colour, 0, 1.0, 1);
    const int before = doc->GetAttributeCount();
    ASSERT_GE(before, 3);
    doc->InsertDrawing(PathOf(CopyOf("huge-indices.vmd")));
    EXPECT_EQ(doc->GetAttributeCount(), before + 2);
    ASSERT_EQ(CountOf<DrawPoint>(*doc), 1);
    EXPECT_EQ(doc->GetObject(0)->attributeIndex, before);
    // The inserted lines name attribute 1 of the other file.
    EXPECT_EQ(doc->GetObject(1)->attributeIndex, before + 1);
    EXPECT_EQ(doc->FindLayer(L"Layer0")->attributeIndex, before);
}

// A file of 1.01 stores no application flags: layers and text styles with the program's prefixes become
// application entries and move behind the user's, which are all stored at the next save.
TEST_F(FileSafetyTest, OldFilesMarkTheirApplicationLayersAndKeepTheUsersOnes) {
    auto doc = NewDocument();
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(CopyOf("version-101-layers.vmd"))));
    const std::vector<std::pair<std::wstring, bool>> layers = {
        {L"Layer0", false}, {L"Walls", false}, {L"AutoDim", false}, {L"Loads", false},
        {L"Roof", false},   {L"Beams", true},  {L"LC02", true}};
    ASSERT_EQ(doc->GetLayerCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(doc->GetLayer(i)->name, layers[i].first);
        EXPECT_EQ(doc->GetLayer(i)->application, layers[i].second) << i;
    }
    EXPECT_EQ(doc->GetTextStyle(2)->name, L"Nodes");
    EXPECT_TRUE(doc->GetTextStyle(2)->application);
    // The lines named layers 2 and 6 by their places in the file: "Walls" and "Roof".
    ASSERT_EQ(doc->GetObjectCount(), 2);
    EXPECT_EQ(doc->GetObject(0)->GetLayerName(), L"Walls");
    EXPECT_EQ(doc->GetObject(1)->GetLayerName(), L"Roof");
    const fs::path saved = TempPath("marked.vmd");
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(saved)));
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(saved)));
    // The five user layers and two user styles were stored; the program's own follow them.
    ASSERT_EQ(back->GetFirstApplicationLayerIndex(), 5);
    EXPECT_EQ(back->GetLayer(4)->name, L"Roof");
    EXPECT_FALSE(back->GetLayer(4)->visible);
    EXPECT_EQ(back->GetFirstApplicationTextStyleIndex(), 2);
    EXPECT_EQ(back->GetObject(1)->GetLayerName(), L"Roof");
}

// Automatic dimensions are made on an existing "AutoDim" layer, so saving leaves them there and the next
// run replaces them. The fixture's frame has its nodes at x 0 and 5, z 0 and 4 and its only load covers the
// whole girder: one overall dimension each way and no chain, which needs three positions.
TEST_F(FileSafetyTest, AutomaticDimensionsSurviveSaveAndRun) {
    auto doc = NewDocument();
    const fs::path path = CopyOf("text-like-headers.vmd");
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(path)));
    auto onAutoDim = [](CDravDoc& d) {
        int n = 0;
        for (int i = 0; i < d.GetObjectCount(); ++i) {
            const DrawObj& object = *d.GetObject(i);
            if (typeid(object) == typeid(DrawLinearDimension)) {
                EXPECT_EQ(object.GetLayerName(), L"AutoDim");
                ++n;
            }
        }
        return n;
    };
    // The layer may be gone (deleted by the user): the command makes it again.
    doc->DeleteLayer(L"AutoDim");
    ASSERT_FALSE(doc->HasLayer(L"AutoDim"));
    doc->AutoDimension();
    EXPECT_TRUE(doc->HasLayer(L"AutoDim"));
    EXPECT_EQ(onAutoDim(*doc), 2);
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(path)));
    doc->AutoDimension();
    EXPECT_EQ(onAutoDim(*doc), 2);
    auto back = NewDocument();
    ASSERT_TRUE(back->OnOpenDocument(PathOf(path)));
    EXPECT_EQ(onAutoDim(*back), 2);
    back->AutoDimension();
    EXPECT_EQ(onAutoDim(*back), 2);
    EXPECT_EQ(DrawingObjects(*back), 9);
}
