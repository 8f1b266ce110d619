// Documents with values far beyond any screen, opened through the program as File Open opens them and painted
// by its view: lines out to ±1e308 m, and dimension styles whose text gap (2147483647 m) and extension-line
// offset (999999999 m) no device unit can hold. The sanitizer build paints them too. Pixels follow the
// fixture's transform (InputTestSupport.h): world (x, y) is logical (trunc(240 + 66.6667 x), trunc(475 -
// 66.6667 y)), client = logical - (133, 66).
#include "InputTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

class ExtremeValuesTest : public InputTest {
protected:
    void Open(const char* name) {
        doc->SetModifiedFlag(false);
        const QString path = QStringLiteral(VELMORA_SOURCE_DIR "/tests/view/data/") + QLatin1String(name);
        ASSERT_TRUE(program->app->OpenDocumentFile(path.toStdWString()));
        ProcessEvents();
    }
    QImage Picture() {
        view->viewport()->repaint();
        ProcessEvents();
        return view->viewport()->grab().toImage();
    }
    // Dark pixels in the client rectangle from (x0, y0) to (x1, y1), both included.
    static int Ink(const QImage& image, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    }
};

// Two lines along the axes from -1e308 to 1e308: their box (2e308 m) is beyond the range of a double, so
// Zoom All leaves the zoom of the drawing before, and every device point is clamped to +-65536.
TEST_F(ExtremeValuesTest, FarCoordinatesKeepTheZoomAndRefuseTheGrid) {
    const QString scale = frame->PaneText(8);
    ASSERT_TRUE(scale.contains(QLatin1String("1 / ")));
    Open("far-coordinates.vmd");
    EXPECT_NEAR(view->GetViewMatrix()[0][0], S, 1e-9);
    EXPECT_EQ(view->GetScrollPosition(), (gfx::Point{133, 66}));
    EXPECT_EQ(frame->PaneText(8), scale);
    EXPECT_FALSE(frame->PaneText(8).contains(QLatin1String("inf")));
    const QImage image = Picture();
    // A 1 m grid over 1e308 m: far more than 2000 lines, refused with GUI text 120 and switched off.
    const std::vector<std::wstring> texts = program->prompt.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), doc->GetGuiText(120)), texts.end());
    EXPECT_EQ(doc->viewSettings.grid, 0);
    // The line y = 0 at client row 475 - 66 = 409 across the whole width, x = 0 at column 240 - 133 = 107
    // over the whole height.
    for (int x : {0, 20, 900, 1199})
        EXPECT_EQ(PixelRgb(image, x, 409), 0u) << x;
    for (int y : {0, 20, 450, 499})
        EXPECT_EQ(PixelRgb(image, 107, y), 0u) << y;
    EXPECT_EQ(Ink(image, 0, 0, 100, 400), 0);
    EXPECT_EQ(Ink(image, 114, 0, 1199, 400), 0);
    EXPECT_EQ(Ink(image, 114, 416, 1199, 499), 0);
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

} // namespace
