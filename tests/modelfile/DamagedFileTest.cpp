// Damaged documents: the reader stops at the first record it cannot read, keeps what it read before, and
// tells the user once; nothing loops, crashes or grows without bound.
#include "tests/modelfile/ModelFileTestSupport.h"
#include "tests/modelfile/SampleModel.h"

namespace {

class DamagedFile : public ModelFileTest {
protected:
    // The sample model's document text with the first occurrence of from replaced by to.
    static std::wstring SampleDocument(const std::wstring& from = L"", const std::wstring& to = L"") {
        FrameModel model;
        BuildSampleModel(model);
        model.WriteText();
        std::wstring text = DocumentAround(model.WriteBuffer);
        if (!from.empty()) {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::wstring::npos) << "no " << std::string(from.begin(), from.end());
            if (at != std::wstring::npos)
                text.replace(at, from.size(), to);
        }
        return text;
    }

    // Reads text as a document into a new model and expects one message that names the damage.
    void ReadDamaged(FrameModel& model, const std::wstring& text, const std::wstring& reason) {
        EXPECT_FALSE(model.ReadText(WriteDocument(text)));
        const std::vector<std::wstring> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(Holds(messages[0], L"is damaged")) << std::string(messages[0].begin(), messages[0].end());
        EXPECT_TRUE(Holds(messages[0], reason)) << std::string(messages[0].begin(), messages[0].end());
        EXPECT_FALSE(model.ResultsValid);
    }
};

} // namespace

// A drawing text holding "[END]", "[NODES]" and "[BEAMS]" in the document's own sections is no header.
TEST_F(DamagedFile, HeaderWordsInsideTextsAreNoHeaders) {
    FrameModel model;
    EXPECT_TRUE(model.ReadText(WriteDocument(SampleDocument(L"Portal frame, axis B", L"[END] of [NODES]"))));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(model.Description, L"[END] of [NODES]");
    EXPECT_EQ(model.GetNodeCount(), 4);
    EXPECT_EQ(model.GetBeamCount(), 3);
    EXPECT_EQ(model.GetNode(1)->NodeLoads.size(), 1u);
}

TEST_F(DamagedFile, WordWhereANumberBelongsKeepsTheRecordsBefore) {
    FrameModel model;
    ReadDamaged(model, SampleDocument(L"N03  6.250000", L"N03  six"), L"record 3 of 4 of section [NODES]");
    EXPECT_EQ(model.GetNodeCount(), 2);
    EXPECT_EQ(model.GetMaterialCount(), 0);
    EXPECT_EQ(model.GetLoadCaseCount(), 1);
    EXPECT_TRUE(Holds(Messages()[0], L"2 nodes"));
}

TEST_F(DamagedFile, FlagOtherThanZeroOrOne) {
    FrameModel model;
    ReadDamaged(model, SampleDocument(L"LC02  5  1", L"LC02  5  2"), L"record 2 of 2 of section [LOADCASES]");
    EXPECT_EQ(model.GetBeamCount(), 3);
    EXPECT_EQ(model.GetLoadCaseCount(), 1);
    EXPECT_EQ(model.GetLoadCombinationCount(), 0);
}

TEST_F(DamagedFile, UnknownSectionTypeEndsTheReading) {
    FrameModel model;
    ReadDamaged(model, SampleDocument(L"\r\n2  IPE  300", L"\r\n11  IPE  300"), L"unknown section type 11");
    EXPECT_EQ(model.GetSectionCount(), 1);
    EXPECT_EQ(model.GetMaterialCount(), 3);
    EXPECT_EQ(model.GetBeamCount(), 0);
    EXPECT_TRUE(Holds(Messages()[0], L"1 sections"));
}

TEST_F(DamagedFile, CountsThatDoNotMatchTheRecords) {
    {
        // More counted than present: the next header is no node.
        FrameModel model;
        ReadDamaged(model, SampleDocument(L"z[m]:\r\n4\r\n", L"z[m]:\r\n5\r\n"),
                    L"record 5 of 5 of section [NODES]");
        EXPECT_EQ(model.GetNodeCount(), 4);
    }
    prompt.Clear();
    {
        // Fewer counted than present: a record is left before the next header.
        FrameModel model;
        ReadDamaged(model, SampleDocument(L"z[m]:\r\n4\r\n", L"z[m]:\r\n3\r\n"),
                    L"more records than the count");
        EXPECT_EQ(model.GetNodeCount(), 3);
        EXPECT_EQ(model.GetBeamCount(), 0);
    }
    prompt.Clear();
    {
        FrameModel model;
        ReadDamaged(model, SampleDocument(L"z[m]:\r\n4\r\n", L"z[m]:\r\n2147483647\r\n"),
                    L"of section [NODES]");
        EXPECT_EQ(model.GetNodeCount(), 4);
    }
    prompt.Clear();
    {
        FrameModel model;
        ReadDamaged(model, SampleDocument(L"z[m]:\r\n4\r\n", L"z[m]:\r\n-4\r\n"),
                    L"no valid count in section [NODES]");
    }
    prompt.Clear();
    {
        // Below the range of int: no count, not the positive number it would wrap to.
        FrameModel model;
        ReadDamaged(model, SampleDocument(L"z[m]:\r\n4\r\n", L"z[m]:\r\n-3000000000\r\n"),
                    L"no valid count in section [NODES]");
        EXPECT_EQ(model.GetNodeCount(), 0);
    }
}

// A project text longer than a line of the file keeps is read as its first 509 characters, and the rest of
// the model is read.
TEST_F(DamagedFile, OverlongTextLine) {
    FrameModel model;
    ReadDamaged(model, SampleDocument(L"Portal frame, axis B", std::wstring(700, L'd')),
                L"a text of section [PROJECT] is longer than a line of the file keeps");
    EXPECT_EQ(model.Description, std::wstring(509, L'd'));
    EXPECT_EQ(model.GetNodeCount(), 4);
    EXPECT_EQ(model.GetBeamCount(), 3);
}

// Cut anywhere, even inside a code unit, the file reads without a crash and with one message.
TEST_F(DamagedFile, TruncatedFiles) {
    const std::string bytes = Utf16Bytes(SampleDocument());
    const std::size_t model = bytes.find(Utf16Bytes(L"[PROJECT]"));
    ASSERT_NE(model, std::string::npos);
    for (std::size_t length = model + 40; length < bytes.size() - 200; length += 97) {
        SCOPED_TRACE(length);
        prompt.Clear();
        const std::filesystem::path path = TempPath("cut.vmd");
        WriteBytes(path, bytes.substr(0, length));
        FrameModel copy;
        EXPECT_FALSE(copy.ReadText(WidePath(path)));
        EXPECT_EQ(Messages().size(), 1u);
    }
}

// The end of the text between two sections is no damage of a record, but the rest of the model is missing.
TEST_F(DamagedFile, TextEndingBetweenSections) {
    std::wstring text = SampleDocument();
    text.resize(text.find(L"\r\n[BEAMS]\r\n") + 2);
    FrameModel model;
    ReadDamaged(model, text, L"the text ends before section [BEAMS]");
    EXPECT_EQ(model.GetSectionCount(), 5);
}

TEST_F(DamagedFile, ElementWithAbsurdNumberOfPlaces) {
    FrameModel model;
    ReadDamaged(model, SampleDocument(L"1.00 1.00 1.00 14", L"1.00 1.00 1.00 2000000000"),
                L"record 1 of 3 of section [BEAMS]");
    EXPECT_EQ(model.GetBeamCount(), 0);
}

// A drawing text on a line of its own that reads like a header is no header: the model's sections are those
// after it, and the reading takes the whole model.
TEST_F(DamagedFile, HeaderLinesOfTheDrawingAreNoHeaders) {
    FrameModel sample;
    BuildSampleModel(sample);
    sample.WriteText();
    for (const wchar_t* line :
         {L"[END]", L"[END] of the notes", L"[PROJECT]", L"[PROJECT] phase 2", L"[NODES]"}) {
        SCOPED_TRACE(std::string(line, line + std::wcslen(line)));
        prompt.Clear();
        FrameModel model;
        EXPECT_TRUE(model.ReadText(WriteDocument(DocumentAround(sample.WriteBuffer, 218, line))));
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(model.GetNodeCount(), 4);
        EXPECT_EQ(model.GetBeamCount(), 3);
        EXPECT_EQ(model.GetNode(3)->NodeLoads.size(), 1u);
    }
}

// A document that ends before its model's sections says so; one that ends properly holds no model.
TEST_F(DamagedFile, TextEndingBeforeTheModel) {
    const std::wstring text = SampleDocument();
    FrameModel model;
    ReadDamaged(model, text.substr(0, text.find(L"\r\n\r\n\r\n[PROJECT]")),
                L"the text ends before section [PROJECT]");
    EXPECT_EQ(model.GetNodeCount(), 0);
    prompt.Clear();
    FrameModel none;
    EXPECT_TRUE(none.ReadText(WriteDocument(DocumentAround(L""))));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(none.GetNodeCount(), 0);
}

// Values the model accepts are read as they stand, and everything after them too: any number of passes (at
// least one runs), any number of places (one at least is used) and any direction code of a distributed
// load (codes other than 0, 1 and 2 act like 0).
TEST_F(DamagedFile, AcceptedValuesAreNoDamage) {
    struct Case {
        const wchar_t* from;
        const wchar_t* to;
        int numIt;
        int places;
        int direction;
    } cases[] = {
        {L"0.01  3  1  1  10", L"0.01  0  1  1  0", 0, 0, 2},
        {L"0.01  3  1  1  10", L"0.01  -2  1  1  -3", -2, -3, 2},
        {L"0.01  3  1  1  10", L"0.01  5000  1  1  10", 5000, 10, 2},
        {L"0.250000  0.500000  2\r\n", L"0.250000  0.500000  5\r\n", 3, 10, 5},
        {L"0.250000  0.500000  2\r\n", L"0.250000  0.500000  -1\r\n", 3, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to, c.to + std::wcslen(c.to)));
        prompt.Clear();
        Globals.GraficsPlaces = 10;
        FrameModel model;
        EXPECT_TRUE(model.ReadText(WriteDocument(SampleDocument(c.from, c.to))));
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(model.NumIt, c.numIt);
        EXPECT_EQ(Globals.GraficsPlaces, c.places);
        ASSERT_EQ(model.GetBeamCount(), 3);
        ASSERT_EQ(model.GetBeam(1)->DistributedLoads.GetCount(), 3);
        EXPECT_EQ(model.GetBeam(1)->DistributedLoads.GetAt(0)->Direction, c.direction);
        ASSERT_EQ(model.GetNodeCount(), 4);
        EXPECT_EQ(model.GetNode(3)->NodeLoads.size(), 1u);
    }
}
