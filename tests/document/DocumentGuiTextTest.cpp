// The document's GUI texts as the drawing objects reach them, through their drawing-document interface.
#include <gtest/gtest.h>

#include "drafting/DrawLine.h"
#include "tests/document/DocumentTestSupport.h"

namespace {

using DocumentGuiTextTest = DocumentTest;

TEST_F(DocumentGuiTextTest, DrawingObjectsReadTheDocumentsTexts) {
    auto doc = NewDocument();
    DrawDocument& drawing = *doc;
    EXPECT_EQ(drawing.GetGuiText(218), GuiTextOf(218));
    EXPECT_EQ(drawing.GetGuiText(GuiTextCount + 10), L"");
    // A drawing object's message about a node in the way names it with GUI texts 93 and 94.
    DrawLine line(doc.get(), Pt(0, 0, 0), Pt(1, 0, 0));
    line.ReportNodeCollision(Pt(1.5, 2.25, 0));
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::wstring>{GuiTextOf(93) + L" x = 1.50, z = 2.25 " + GuiTextOf(94)});
}

} // namespace
