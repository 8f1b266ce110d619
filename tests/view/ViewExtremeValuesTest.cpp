// Documents with values far beyond any screen, opened through the program as File Open opens them and painted
// by its view: lines out to ±1e100 m, dimension styles whose text gap (2147483647 m) and extension-line
// offset (999999999 m) no device unit can hold, a text turned by 1e9 degrees (also from a DXF file), a text
// style 1e10 m high, hinge and force sizes far beyond their pages' ranges. The sanitizer build paints them
// too. Pixels follow the fixture's transform (InputTestSupport.h): world (x, y) is logical (trunc(240 +
// 66.6667 x), trunc(475 - 66.6667 y)), client = logical - (133, 66).
#include "InputTestSupport.h"

#include "drafting/DrawTxt.h"
#include "graphics/StructureDrawSettings.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

class ExtremeValuesTest : public InputTest {
protected:
    void Open(const char* name) {
        Open(QStringLiteral(VELMORA_SOURCE_DIR "/tests/view/data/") + QLatin1String(name));
    }
    // A fixture of the document reader's fuzz corpus.
    static QString Corpus(const char* name) {
        return QStringLiteral(VELMORA_SOURCE_DIR "/tests/fuzz/corpus/document_fuzz/") + QLatin1String(name);
    }
    void Open(const QString& path) {
        doc->SetModifiedFlag(false);
        ASSERT_TRUE(program->app->OpenDocumentFile(path.toStdWString()));
        ProcessEvents();
    }
    // The drawing's one text.
    DrawTxt* Text() {
        for (int i = 0; i < doc->GetObjectCount(); ++i)
            if (auto* text = dynamic_cast<DrawTxt*>(doc->GetObject(i)))
                return text;
        return nullptr;
    }
    QImage Picture() {
        view->viewport()->repaint();
        ProcessEvents();
        return view->viewport()->grab().toImage();
    }

public:
    // Dark pixels in the client rectangle from (x0, y0) to (x1, y1), both included.
    static int Ink(const QImage& image, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    }
};

// Two lines along the axes from -1e100 to 1e100, the largest coordinates a document holds. Zoom All fits
// their box of 2e100 m: s = min(1200 / 2e100, 500 / 2e100) x 0.666667 = 1.6666675e-98 pixels per metre, the
// scroll offset trunc(0.2 s 2e100) = 66 both ways, the world origin at logical (240, 475), client (174, 409).
// Each line reaches s 1e100 = 166.67 pixels either side of it.
TEST_F(ExtremeValuesTest, FarCoordinatesZoomToTheirBoxAndRefuseTheGrid) {
    Open("far-coordinates.vmd");
    const double s = 500 / 2e100 * 0.666667;
    EXPECT_NEAR(view->GetViewMatrix()[0][0], s, s * 1e-9);
    EXPECT_EQ(view->GetScrollPosition(), (gfx::Point{66, 66}));
    EXPECT_TRUE(frame->PaneText(8).contains(QLatin1String("1 / ")));
    EXPECT_FALSE(frame->PaneText(8).contains(QLatin1String("inf")));
    const QImage image = Picture();
    // A 1 m grid over 2e100 m: far more than 2000 lines, refused with GUI text 120 and switched off.
    const std::vector<std::wstring> texts = program->prompt.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), doc->GetGuiText(120)), texts.end());
    EXPECT_EQ(doc->viewSettings.grid, 0);
    // y = 0 along row 409 from column 174 - 166 = 8 to 174 + 166 = 340; x = 0 down column 174 from row
    // 409 - 166 = 243 to the bottom of the view.
    for (int x : {10, 100, 174, 338})
        EXPECT_EQ(PixelRgb(image, x, 409), 0u) << x;
    for (int y : {245, 300, 450, 499})
        EXPECT_EQ(PixelRgb(image, 174, y), 0u) << y;
    EXPECT_EQ(Ink(image, 0, 0, 1199, 240), 0);
    EXPECT_EQ(Ink(image, 343, 0, 1199, 499), 0);
    EXPECT_EQ(Ink(image, 0, 0, 5, 499), 0);
    EXPECT_EQ(Ink(image, 0, 412, 171, 499), 0);
}

// Between the axis lines (0, 0)-(10, 0) and (0, 0)-(0, 5), which give the fixture's transform, two dimensions
// of 3 m, their points 1 m above the axis: "Offset" (extension-line offset 999999999 m) with its line at y =
// 3, "Gap" (text gap 2147483647 m) with its line at y = 2. Units per metre on paper: 67 x print scale 100 =
// 6700.
TEST_F(ExtremeValuesTest, DimensionStylesBeyondTheDeviceRangeSaturate) {
    Open("huge-dimension-style.vmd");
    ASSERT_EQ(doc->CountLinearDimensions(), 2);
    EXPECT_NEAR(view->GetViewMatrix()[0][0], S, 1e-9);
    ASSERT_EQ(view->GetScrollPosition(), (gfx::Point{133, 66}));
    const QImage image = Picture();

    // "Offset", from (2, 1) to (5, 1): client columns 373 - 133 = 240 and 573 - 133 = 440, the measured
    // points at row 408 - 66 = 342, the dimension line at row 274 - 66 = 208. Each extension line
    // starts 6.7e12 units above its point, saturated, and ends on the dimension line: it runs down from the
    // top of the view.
    for (int x : {240, 440}) {
        for (int y : {0, 100, 205})
            EXPECT_EQ(PixelRgb(image, x, y), 0u) << x << ", " << y;
        EXPECT_EQ(Ink(image, x - 1, 212, x + 1, 400), 0) << x;
    }
    EXPECT_EQ(PixelRgb(image, 300, 208), 0u);
    // Its text "3.00" stands 0.0015 x 6700 = 10 units above the line, centred on column 473 - 133 = 340.
    EXPECT_GT(Ink(image, 310, 180, 370, 206), 10);

    // "Gap", from (6, 1) to (9, 1): columns 640 - 133 = 507 and 840 - 133 = 707, the line at row 341 - 66 =
    // 275. The extension lines start trunc(0.0005 x 6700) = 3 units above the points, at row 339.
    EXPECT_EQ(PixelRgb(image, 600, 275), 0u);
    for (int x : {507, 707}) {
        EXPECT_EQ(PixelRgb(image, x, 300), 0u) << x;
        EXPECT_EQ(PixelRgb(image, x, 342), 0xFFFFFFu) << x;
    }
    // Its text is moved 1.4e13 units up, saturated: nothing above the line, nothing in the view but the
    // lines.
    EXPECT_EQ(Ink(image, 510, 0, 704, 272), 0);
}

// A saturated device point, at either end of the int range, still has its world point: X = 240 + S x,
// Y = 475 - S y, with the scroll position (133, 66) no part of it.
TEST_F(ExtremeValuesTest, DevicePointsAtTheEndsOfTheIntRangeHaveTheirWorldPoints) {
    ASSERT_EQ(view->GetScrollPosition(), (gfx::Point{133, 66}));
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    const Pt low = view->ScreenToWorld({Min, Max});
    EXPECT_NEAR(low.x, (-2147483648.0 - 240) / S, 1e-6);
    EXPECT_NEAR(low.y, (475 - 2147483647.0) / S, 1e-6);
    const Pt high = view->ScreenToWorld({Max, Min});
    EXPECT_NEAR(high.x, (2147483647.0 - 240) / S, 1e-6);
    EXPECT_NEAR(high.y, (475 + 2147483648.0) / S, 1e-6);
}

// "IIIIIIIIIIII" 0.0025 m high on paper (16 units) with its baseline starting at (5, 3), client (440, 209),
// turned by 1e9 degrees: 2777777 whole turns and 280 degrees. Its baseline runs along (cos 280, -sin 280) =
// (0.17, 0.98), down the view, the glyphs on its right (toward the top of the text); nothing stands where the
// text would stand unturned, nor left of its baseline.
void ExpectTurnedText(const QImage& image) {
    EXPECT_GT(ExtremeValuesTest::Ink(image, 438, 209, 475, 290), 20);
    EXPECT_EQ(ExtremeValuesTest::Ink(image, 446, 185, 560, 200), 0);
    EXPECT_EQ(ExtremeValuesTest::Ink(image, 380, 200, 434, 300), 0);
}

TEST_F(ExtremeValuesTest, ATextTurnedByManyTurnsPaintsAsItsRemainder) {
    Open(Corpus("huge-text-angle.vmd"));
    ASSERT_EQ(doc->CountTexts(), 1);
    ASSERT_EQ(view->GetScrollPosition(), (gfx::Point{133, 66}));
    const QImage turned = Picture();
    ExpectTurnedText(turned);
    DrawTxt* text = Text();
    ASSERT_TRUE(text);
    text->angle = 280;
    EXPECT_EQ(Picture(), turned);
}

// The same text as a DXF TEXT of rotation 1e9 (millimetres, 1:100: height 250 mm is 0.0025 m on paper),
// beside lines along the axes that keep the fixture's transform, imported as File > Import DXF imports it.
TEST_F(ExtremeValuesTest, ADxfTextTurnedByManyTurnsImportsWithinATurn) {
    const QString path =
        QStringLiteral(VELMORA_SOURCE_DIR "/tests/fuzz/corpus/dxf_import_fuzz/text-rotation-1e9.dxf");
    WhenModalWidget(
        "DxfInDlg", [](QWidget* options) { FindControlAs<QAbstractButton>(options, 1)->click(); },
        [&] {
            WhenModalWidget("QFileDialog", ChooseInFileDialog(path),
                            [&] { program->app->Router().Execute(32898); });
        });
    EXPECT_TRUE(program->prompt.Texts().empty());
    ASSERT_EQ(doc->CountTexts(), 1);
    const DrawTxt* text = Text();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->angle, 280.0);
    ASSERT_EQ(view->GetScrollPosition(), (gfx::Point{133, 66}));
    ExpectTurnedText(Picture());
}

// A style 1e10 m high, 0.000875 m wide: the text's font is held at the largest height a screen font takes
// (4096 pixels), 5 pixels wide, and the second line of "A\nB" lies 1.5 x 1e10 x 6700 units below the first,
// beyond the int range. The first line's "A" stands on its baseline through the insertion point (client row
// 209) from column 440 on and reaches up past the top of the view; the box of the second line reaches down to
// the end of the int range, where the redraw rectangle around it stays.
TEST_F(ExtremeValuesTest, ATextStyleBeyondTheDeviceRangePaintsItsFirstLine) {
    Open(Corpus("huge-text-style.vmd"));
    ASSERT_TRUE(Text());
    EXPECT_EQ(Text()->GetInvalidateRect(*view).bottom, std::numeric_limits<int>::max());
    const QImage image = Picture();
    EXPECT_GT(Ink(image, 430, 0, 1199, 205), 300);
    EXPECT_EQ(Ink(image, 120, 0, 430, 205), 0);
    EXPECT_EQ(Ink(image, 120, 215, 1199, 400), 0);
}

// A frame whose element from N01 (2, 1) to N02 (8, 1) runs along client row 342 from column 240 to 640,
// released for the moment at its start, with a load of 10 kN down at N02 that stands 1.5 mm (10 units) above
// the node, its shaft up column 640 from row 332; units per metre on paper 67 x 100 = 6700. Hinge and force
// sizes of [SETTINGS] beyond the ranges of the drawing pages are held at their ends: 4294967296 m and 1e308 m
// at 20 mm and 100 mm, -1e308 m at 1 mm. The hinge circle has its centre trunc(0.55 h 6700) right of the
// node, the radius trunc(0.4 h 6700), the line starts trunc(0.95 h 6700) right of the node; the shaft is
// trunc(force size x 6700) long.
TEST_F(ExtremeValuesTest, SymbolSizesBeyondTheirRangeAreHeldAtTheEndsOfTheRange) {
    struct Case {
        const char* sizes;
        double hinge, force;
        int centre, radius, lineStart, shaftTop;
    } const cases[] = {
        {"4294967296  1e308", 0.02, 0.1, 240 + 73, 53, 240 + 127, 0},
        {"-1e308  -1e308", 0.001, 0.001, 240 + 3, 2, 240 + 6, 332 - 6},
    };
    QFile fixture(Corpus("huge-symbol-sizes.vmd"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(fixture.readAll().constData()),
                                            fixture.size() / 2);
    const QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes);
        const QString path = dir.filePath(QStringLiteral("sizes.vmd"));
        QFile copy(path);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString changed =
            QString(text).replace(QStringLiteral("4294967296  1e308"), QLatin1String(c.sizes));
        copy.write(reinterpret_cast<const char*>(changed.utf16()), changed.size() * 2);
        copy.close();
        Open(path);
        ASSERT_EQ(doc->model.GetBeamCount(), 1);
        EXPECT_EQ(StructureDrawSettings::HingeSize, c.hinge);
        EXPECT_EQ(StructureDrawSettings::ForceSize, c.force);
        const QImage image = Picture();
        const int x = c.centre, r = c.radius;
        EXPECT_GT(Ink(image, x - r - 1, 341, x - r + 1, 343), 0);         // the circle's left,
        EXPECT_GT(Ink(image, x + r - 1, 341, x + r + 1, 343), 0);         // right
        EXPECT_GT(Ink(image, x - 1, 342 - r - 1, x + 1, 342 - r + 1), 0); // and top
        const int inside = r * 7 / 10 - 2; // half the side of a square well within the circle
        if (inside > 0) {
            EXPECT_EQ(Ink(image, x - inside, 342 - inside, x + inside, 342 + inside), 0); // open inside
        }
        for (int column : {c.lineStart + 3, 450, 600})
            EXPECT_EQ(PixelRgb(image, column, 342), 0u) << column;
        for (int y = c.shaftTop + 1; y < 330; y += 7)
            EXPECT_GT(Ink(image, 639, y, 641, y), 0) << y;
        if (c.shaftTop > 2) {
            EXPECT_EQ(Ink(image, 639, 0, 641, c.shaftTop - 2), 0);
        }
    }
}

} // namespace
