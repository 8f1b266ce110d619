// A document with a frame read from its file shows its elements, nodes and supports: the objects come back in
// the rebuild order, and drawn through the Qt device context a clamped column foot has its hatching below
// the node, away from the column.
#include "tests/graphics/StructureTestSupport.h"

#include "graphics/DrawBeam.h"
#include "graphics/DrawSupport.h"
#include "platform/qt/QtDeviceContext.h"

#include <QImage>

namespace {

class StructureImageTest : public StructureTest {};

bool DarkIn(const QImage& image, int left, int top, int right, int bottom, int skipX = -1) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (x != skipX && qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST_F(StructureImageTest, ReadDocumentShowsTheClampedColumnFoot) {
    AddNode(0, 0);
    AddNode(0, 3);
    AddBeam(L"N01", L"N02");
    AddSupport(L"N01", -1, -1, -1);
    const std::wstring path = PathOf(TempPath("column.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));

    NewModel();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    EXPECT_EQ(StructureObjects(),
              (std::vector<std::wstring>{L"Beam FE01", L"Node N01", L"Node N02", L"Support N01"}));
    StructureDrawSettings::AnnotateNodeNames = false;
    StructureDrawSettings::AnnotateElementNames = false;
    doc->pageSettings.SetScale(100);

    QImage image(1000, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtDeviceContext context(&image);
        for (int i = doc->GetObjectCount() - 1; i >= 0; --i) {
            DrawObj* object = doc->GetObject(i);
            if (object->GetLayer()->visible)
                object->Draw(*view, context);
        }
    }
    // The node at device (500, 400); the column runs up from it. The base line is the row 400 from 494 to
    // 506, the hatch strokes reach 3 units below it; above the node only the column's own line (x = 500).
    EXPECT_TRUE(DarkIn(image, 494, 400, 506, 400));
    EXPECT_TRUE(DarkIn(image, 490, 401, 510, 403));
    EXPECT_FALSE(DarkIn(image, 490, 396, 510, 399, 500));
    EXPECT_TRUE(DarkIn(image, 500, 300, 500, 390)); // the column
}

} // namespace
