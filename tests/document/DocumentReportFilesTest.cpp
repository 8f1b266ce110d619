// Saving writes the report files beside the document only from a report built for this document, and only
// when its model has frame elements: a save before any report leaves report files on disk alone, and a
// document opened afterwards never writes the report of the one before.
#include "tests/document/DocumentTestSupport.h"

#include <filesystem>

#include "report/Protocol.h"

namespace fs = std::filesystem;

namespace {
// A model of one element between two nodes.
void AddFrameElement(CDravDoc& doc) {
    FrameModel& model = doc.model;
    for (const double x : {0.0, 5.0})
        model.AddNode(std::make_unique<Node>(x, 0.0))->Name = model.MakeNodeName();
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"FE01";
    beam->StartNodeName = L"N01";
    beam->EndNodeName = L"N02";
    model.AddBeam(std::move(beam));
}

fs::path WithEnding(const fs::path& document, const char* ending) {
    std::string path = document.string();
    return path.substr(0, path.size() - 3) + ending;
}
} // namespace

class DocumentReportFilesTest : public DocumentTest {};

TEST_F(DocumentReportFilesTest, OnlyAReportBuiltForThisDocumentIsWritten) {
    const fs::path first = TempPath("first.vmd");
    const fs::path second = TempPath("second.vmd");
    // An older report beside the second document, which no save may overwrite with an empty page.
    WriteBytes(WithEnding(second, "htm"), "old report");

    auto doc = NewDocument();
    AddFrameElement(*doc);
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(second)));
    EXPECT_FALSE(doc->ReportFilesWritten());
    EXPECT_EQ(ReadBytes(WithEnding(second, "htm")), "old report");
    EXPECT_FALSE(fs::exists(WithEnding(second, "mnu.htm")));

    // A report built for the document is written with it, as built.
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(first)));
    Protocol(doc->model).BuildReport(false);
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(first)));
    EXPECT_TRUE(doc->ReportFilesWritten());
    const std::string report = ReadBytes(WithEnding(first, "htm"));
    EXPECT_EQ(report, Utf16Bytes(doc->model.Report.DocumentText));
    EXPECT_NE(FromUtf16Bytes(report).find(L"<td align=left>FE01</td>"), std::wstring::npos);
    for (const char* ending : {"frm.htm", "mnu.htm"})
        EXPECT_EQ(ReadBytes(WithEnding(first, ending)).substr(0, 2), "\xFF\xFE") << ending;

    // Opening the second document forgets the first one's report.
    ASSERT_TRUE(doc->OnOpenDocument(PathOf(second)));
    ASSERT_EQ(doc->model.GetBeamCount(), 1);
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(second)));
    EXPECT_FALSE(doc->ReportFilesWritten());
    EXPECT_EQ(ReadBytes(WithEnding(second, "htm")), "old report");
}

TEST_F(DocumentReportFilesTest, AModelWithoutFrameElementsWritesNoReport) {
    auto doc = NewDocument();
    Protocol(doc->model).BuildReport(false);
    const fs::path path = TempPath("drawing.vmd");
    ASSERT_TRUE(doc->OnSaveDocument(PathOf(path)));
    EXPECT_FALSE(doc->ReportFilesWritten());
    EXPECT_FALSE(fs::exists(WithEnding(path, "htm")));
}
