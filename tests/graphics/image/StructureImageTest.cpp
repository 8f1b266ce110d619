// A document with a frame read from its file shows its elements, nodes and supports: the objects come back in
// the rebuild order, and drawn through the Qt device context a clamped column foot has its hatching below
// the node, away from the column. The bundled portal with its loads, written and read back, calculated and
// shown under its combination: the load symbols in the rebuild order, the distributed load in red at its
// pixels, the node load's factored label; its development's labels come back from the file at their places.
#include "tests/graphics/StructureTestSupport.h"

#include "drafting/DrawTxt.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawNodeLoad.h"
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

unsigned Rgb(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return static_cast<unsigned>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

TEST_F(StructureImageTest, PortalWithItsLoadsUnderItsCombination) {
    EmptyDocument();
    ASSERT_EQ(
        doc->ReadDocument(PathOf(std::filesystem::path(VELMORA_SOURCE_DIR) / "examples" / "portal.vmd")),
        CDravDoc::ReadResult::Read);
    const std::wstring path = PathOf(TempPath("portal.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));
    EmptyDocument();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    EXPECT_EQ(StructureObjects(),
              (std::vector<std::wstring>{L"Beam FE01", L"Beam FE02", L"Beam FE03", L"Node N01", L"Node N02",
                                         L"Node N03", L"Node N04", L"Support N01", L"Support N04",
                                         L"NodeLoad NL01", L"Distributed DL01"}));
    ASSERT_TRUE(Model().Analyse(true));
    // LC01, LC02, then LCB01 = 1.35 LC01 + 1.5 LC02, shown as loads.
    Model().SetResultKind(0);
    Model().SetSelectedResult(2);
    doc->HideResultLayers();
    doc->ShowResult(2, 0);
    StructureDrawSettings::AnnotateNodeNames = false;
    StructureDrawSettings::AnnotateElementNames = false;
    ASSERT_EQ(doc->GetPrintScale(), 50.0); // the portal's page: 1:50, 1600 device units per metre of paper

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
    // FE02 runs from N02 (0, 4) to N03 (6, 4): device y 272, x 500 to 692. Its load of -8.5 kN/m in global
    // directions stands over it, wholly negative and so in red: the base line 5 mm on paper (8 units) above,
    // the load line 5 mm further; ordinates at the fifths (576.8 rounded to 577), none midway at 596.
    const unsigned red = 0x0000FF;
    EXPECT_EQ(Rgb(image, 596, 264), red);
    EXPECT_EQ(Rgb(image, 596, 256), red);
    EXPECT_EQ(Rgb(image, 577, 260), red);
    EXPECT_EQ(Rgb(image, 596, 260), 0xFFFFFFu);
    // The wind load at N02: 6 kN of LC02, shown as 1.5 x 6.
    gfx::RecordingDC labels;
    Find<DrawNodeLoad>(L"NL01")->Draw(*view, labels);
    ASSERT_EQ(labels.CallsNamed("TextOut").size(), 1u);
    EXPECT_EQ(labels.CallsNamed("TextOut")[0].text, L" 9.00 ");
    Find<DrawDistributed>(L"DL01")->Draw(*view, labels);
    EXPECT_EQ(labels.CallsNamed("TextOut").size(), 3u);

    // The development of the three elements' moments under the combination, saved with the drawing.
    DevelopmentSettings& development = doc->developmentSettings;
    development.chain = {L"FE01", L"FE02", L"FE03"};
    development.N = development.V = false;
    development.M = true;
    development.loadCase = L"LCB01";
    doc->BuildDevelopment();
    ASSERT_TRUE(doc->WriteDocument(path));
    EmptyDocument();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    std::vector<std::pair<std::wstring, Pt>> texts;
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        if (const auto* text = dynamic_cast<const DrawTxt*>(doc->GetObject(i));
            text && text->GetLayerName() == L"Development")
            texts.emplace_back(text->text, text->insertionPoint);
    // 4 m, 6 m and 4 m with gaps of 0.5 m: the unit at 15.5, the element names at 2, 7.5 and 13, a row
    // higher.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0].first, L"Myy [kNm]");
    EXPECT_TRUE(texts[0].second.IsEqual(Pt(15.5, 1.5, 0)));
    const std::pair<const wchar_t*, double> names[] = {{L"FE01", 2.0}, {L"FE02", 7.5}, {L"FE03", 13.0}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(texts[1 + 3 * k].first, names[k].first);
        EXPECT_TRUE(texts[1 + 3 * k].second.IsEqual(Pt(names[k].second, 4.5, 0)));
    }
}

} // namespace
