#include "platform/gfx/RecordingDC.h"
#include "platform/qt/QtDeviceContext.h"
#include "platform/qt/QtFonts.h"

#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace gfx;

namespace {

constexpr QRgb White = 0xffffffff;

// Paints on a white image of the given size and returns it once the painter has finished.
QImage Render(int width, int height, const std::function<void(QtDeviceContext&)>& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtDeviceContext dc(&image);
        draw(dc);
    }
    return image;
}

bool IsInk(const QImage& image, int x, int y) {
    return image.valid(x, y) && image.pixel(x, y) != White;
}

// The rectangle (right and bottom exclusive) that holds every non-white pixel; empty when there is none.
Rect InkBox(const QImage& image) {
    Rect box;
    bool any = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image, x, y)) {
                if (!any)
                    box = {x, y, x + 1, y + 1};
                box = box.United({x, y, x + 1, y + 1});
                any = true;
            }
    return box;
}

// Lengths of the alternating ink and blank runs along row y from x0 to x1 (exclusive), starting with ink.
std::vector<int> Runs(const QImage& image, int y, int x0, int x1) {
    std::vector<int> runs;
    bool ink = true;
    int length = 0;
    for (int x = x0; x < x1; ++x) {
        if (IsInk(image, x, y) != ink) {
            runs.push_back(length);
            ink = !ink;
            length = 0;
        }
        ++length;
    }
    runs.push_back(length);
    return runs;
}

Font MakeFont(int height, int escapement = 0, const std::wstring& face = L"Microsoft Sans Serif") {
    LogFont lf;
    lf.height = height;
    lf.escapement = escapement;
    lf.faceName = face;
    return Font::Create(lf);
}

TEST(QtDeviceContext, RectangleLeavesOutRightAndBottomEdge) {
    const QImage filled = Render(60, 40, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_NULL, 0, 0));
        dc.SelectBrush(Brush::Solid(RGB(255, 0, 0)));
        dc.Rectangle({10, 10, 30, 20});
    });
    EXPECT_EQ(filled.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(filled.pixel(29, 19), qRgb(255, 0, 0));
    EXPECT_EQ(filled.pixel(30, 15), White); // right edge excluded
    EXPECT_EQ(filled.pixel(20, 20), White); // bottom edge excluded
    EXPECT_EQ(filled.pixel(9, 15), White);
    EXPECT_EQ(InkBox(filled), (Rect{10, 10, 30, 20}));

    const QImage outlined = Render(60, 40, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_SOLID, 1, RGB(0, 0, 0)));
        dc.SelectBrush(Brush::Solid(RGB(0, 0, 255)));
        dc.Rectangle({10, 10, 30, 20});
    });
    // A 1-unit outline on the box's first and last pixels (x 10 and 29, y 10 and 19), the brush inside.
    EXPECT_EQ(outlined.pixel(10, 15), qRgb(0, 0, 0));
    EXPECT_EQ(outlined.pixel(29, 15), qRgb(0, 0, 0));
    EXPECT_EQ(outlined.pixel(20, 10), qRgb(0, 0, 0));
    EXPECT_EQ(outlined.pixel(20, 19), qRgb(0, 0, 0));
    EXPECT_EQ(outlined.pixel(20, 15), qRgb(0, 0, 255));
    EXPECT_EQ(outlined.pixel(11, 11), qRgb(0, 0, 255));
    EXPECT_EQ(InkBox(outlined), (Rect{10, 10, 30, 20}));
}

TEST(QtDeviceContext, EllipseInscribedInItsBox) {
    const QImage image = Render(60, 60, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_NULL, 0, 0));
        dc.SelectBrush(Brush::Solid(RGB(0, 0, 0)));
        dc.Ellipse({10, 10, 50, 50});
    });
    // Circle of radius 20 about (30, 30): pixel centre 49.5 lies 19.5 from the centre, 50.5 beyond it.
    EXPECT_TRUE(IsInk(image, 30, 30));
    EXPECT_TRUE(IsInk(image, 49, 30));
    EXPECT_TRUE(IsInk(image, 30, 49));
    EXPECT_TRUE(IsInk(image, 10, 30));
    EXPECT_FALSE(IsInk(image, 50, 30));
    EXPECT_FALSE(IsInk(image, 30, 50));
    EXPECT_FALSE(IsInk(image, 12, 12)); // outside the circle near the box corner
    EXPECT_EQ(InkBox(image), (Rect{10, 10, 50, 50}));
}

TEST(QtDeviceContext, WidePenWidthInDeviceUnits) {
    const QImage image = Render(100, 100, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_SOLID, 5, RGB(0, 0, 0)));
        dc.MoveTo({20, 50});
        dc.LineTo({80, 50});
    });
    // Five rows centred on row 50.
    for (int y = 48; y <= 52; ++y)
        EXPECT_TRUE(IsInk(image, 50, y)) << y;
    EXPECT_FALSE(IsInk(image, 50, 47));
    EXPECT_FALSE(IsInk(image, 50, 53));
}

struct DashCase {
    const char* what;
    Pen pen;
    std::vector<int> runs; // ink, blank, ink, ... along the line, in device units
};

class DashedLine : public ::testing::TestWithParam<DashCase> {};

TEST_P(DashedLine, RunsInDeviceUnits) {
    const DashCase& c = GetParam();
    const QImage image = Render(120, 30, [&](QtDeviceContext& dc) {
        dc.SetBkMode(TRANSPARENT);
        dc.SelectPen(c.pen);
        dc.MoveTo({0, 15});
        dc.LineTo({100, 15});
    });
    std::vector<int> runs = Runs(image, 15, 0, 100);
    runs.resize(c.runs.size());
    EXPECT_EQ(runs, c.runs) << c.what;
}

Pen FlatPen(int width, std::vector<std::uint32_t> pattern) {
    Pen p;
    p.CreateExtPen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, width, Brush::Solid(0), pattern);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, DashedLine,
    ::testing::Values(
        DashCase{
            "user 6/4, 1 wide", Pen::Geometric(1, 0, std::vector<std::uint32_t>{6, 4}), {6, 4, 6, 4, 6, 4}},
        // Qt counts in pen widths: 9/6 units at width 3 must stay 9/6 units, not 27/18.
        DashCase{"user 9/6, 3 wide", FlatPen(3, {9, 6}), {9, 6, 9, 6, 9, 6}},
        DashCase{"user 3,4,3,0 three times",
                 FlatPen(1, {3, 4, 3, 0, 3, 4, 3, 0, 3, 4, 3, 0}),
                 {3, 4, 6, 4, 6, 4, 6}},
        DashCase{"standard dash", Pen::Standard(PS_DASH, 1, 0), {18, 6, 18, 6}},
        DashCase{"standard dot", Pen::Standard(PS_DOT, 1, 0), {3, 3, 3, 3}},
        DashCase{"standard dash-dot-dot", Pen::Standard(PS_DASHDOTDOT, 1, 0), {9, 3, 3, 3, 3, 3, 9}}));

TEST(QtDeviceContext, DashesRunOnAcrossConnectedLines) {
    const QImage image = Render(120, 30, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Geometric(1, 0, std::vector<std::uint32_t>{6, 4}));
        dc.MoveTo({0, 15});
        dc.LineTo({4, 15});
        dc.LineTo({100, 15}); // continues 4 units into the first dash
    });
    std::vector<int> runs = Runs(image, 15, 0, 100);
    runs.resize(4);
    EXPECT_EQ(runs, (std::vector<int>{6, 4, 6, 4}));
}

TEST(QtDeviceContext, PolylineKeepsTheDashesAndLeavesOutItsLastPoint) {
    const QImage image = Render(120, 30, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Geometric(1, 0, std::vector<std::uint32_t>{6, 4}));
        const std::vector<Point> p = {{0, 15}, {4, 15}, {100, 15}};
        dc.Polyline(p);
        dc.SelectPen(Pen::Standard(PS_SOLID, 1, 0));
        dc.MoveTo({10, 25});
        dc.LineTo({20, 25});
    });
    std::vector<int> runs = Runs(image, 15, 0, 100);
    runs.resize(4);
    EXPECT_EQ(runs, (std::vector<int>{6, 4, 6, 4}));
    // A line from 10 to 20 covers pixels 10 to 19.
    EXPECT_TRUE(IsInk(image, 10, 25));
    EXPECT_TRUE(IsInk(image, 19, 25));
    EXPECT_FALSE(IsInk(image, 20, 25));
    EXPECT_FALSE(IsInk(image, 9, 25));
}

TEST(QtDeviceContext, ExtremeCoordinatesNeitherCrashNorHang) {
    const int far = 2000000000;
    const QImage image = Render(200, 100, [&](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Geometric(1, 0, std::vector<std::uint32_t>{1, 1}));
        dc.MoveTo({-far, 30});
        dc.LineTo({far, 30});
        dc.SelectBrush(Brush::Solid(RGB(255, 0, 0)));
        const std::vector<Point> p = {{-far, -far}, {far, -far}, {far, 60}, {-far, 60}};
        dc.Polygon(p);
        dc.Ellipse({-far, -far, far, far});
        dc.Rectangle({-far, -far, far, far});
        const std::vector<TriVertex> v = {
            {-far, -far, 0xff00, 0, 0, 0}, {far, 0, 0, 0xff00, 0, 0}, {0, far, 0, 0, 0xff00, 0}};
        const std::vector<GradientTriangle> mesh = {{0, 1, 2}};
        dc.GradientFill(v, mesh);
        // The largest fonts, as character and as cell height: the size search ends and the metrics stay sane
        // (Qt's own overflow above 16384 pixels of ascent would make them negative).
        for (const int height : {-Font::MaxSize, Font::MaxSize}) {
            LogFont huge;
            huge.height = height;
            huge.width = Font::MaxSize;
            dc.SelectFont(Font::Create(huge));
            const TextMetrics m = dc.GetTextMetrics();
            EXPECT_GT(m.tmAscent, 10000) << height;
            EXPECT_GT(m.tmDescent, 0) << height;
            EXPECT_LE(m.tmHeight, Font::MaxSize) << height;
            EXPECT_GT(m.tmAveCharWidth, 0) << height;
            EXPECT_GT(dc.GetTextExtent(L"Huge").cx, 0) << height;
            dc.TextOut({0, 0}, L"Huge");
        }
    });
    EXPECT_EQ(image.size(), QSize(200, 100));
}

TEST(QtDeviceContext, PaintsWithTheCallersPainter) {
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(30, 30); // the context paints in device units whatever the caller set
        QtDeviceContext dc(painter);
        dc.IntersectClipRect({0, 0, 50, 60}); // a paint event's update rectangle
        dc.FillSolidRect({0, 0, 100, 60}, RGB(0, 0, 255));
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(49, 59), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(50, 0), White);
}

TEST(QtDeviceContext, OpaqueModeFillsTheGapsWithTheBackground) {
    const QImage image = Render(60, 30, [](QtDeviceContext& dc) {
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(RGB(0, 255, 0));
        dc.SelectPen(Pen::Standard(PS_DASH, 1, RGB(0, 0, 0)));
        dc.MoveTo({0, 15});
        dc.LineTo({50, 15});
    });
    EXPECT_EQ(image.pixel(5, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 15), qRgb(0, 255, 0)); // in the first gap, 18 to 23
}

TEST(QtDeviceContext, AlternateAndWindingFillOfAStar) {
    const std::vector<Point> star = {{100, 0}, {41, 181}, {195, 69}, {5, 69}, {159, 181}};
    auto fill = [&](int mode) {
        return Render(200, 200, [&](QtDeviceContext& dc) {
            dc.SelectPen(Pen::Standard(PS_NULL, 0, 0));
            dc.SelectBrush(Brush::Solid(0));
            dc.SetPolyFillMode(mode);
            dc.Polygon(star);
        });
    };
    const QImage alternate = fill(ALTERNATE), winding = fill(WINDING);
    // The inner pentagon (radius 38 about the centre) is wound twice; the top tip at y 20 once.
    EXPECT_FALSE(IsInk(alternate, 100, 100));
    EXPECT_TRUE(IsInk(winding, 100, 100));
    EXPECT_TRUE(IsInk(alternate, 100, 20));
    EXPECT_TRUE(IsInk(winding, 100, 20));
    EXPECT_FALSE(IsInk(alternate, 10, 10));
    EXPECT_FALSE(IsInk(winding, 10, 10));
    // The default mode is alternate.
    const QImage byDefault = Render(200, 200, [&](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_NULL, 0, 0));
        dc.SelectBrush(Brush::Solid(0));
        dc.Polygon(star);
    });
    EXPECT_EQ(byDefault, alternate);
}

TEST(QtDeviceContext, HatchBrushes) {
    auto hatch = [](int style, int mode) {
        return Render(64, 64, [&](QtDeviceContext& dc) {
            dc.SelectPen(Pen::Standard(PS_NULL, 0, 0));
            dc.SetBkMode(mode);
            dc.SetBkColor(RGB(0, 255, 0));
            dc.SelectBrush(Brush::Hatched(style, RGB(0, 0, 255)));
            dc.Rectangle({8, 8, 56, 56});
        });
    };
    // Every 8th line: "\" for the forward diagonal (x - y constant), "/" for the backward one (x + y
    // constant).
    struct Case {
        int style;
        std::function<int(int, int)> key;
    };
    const std::vector<Case> cases = {
        {HS_HORIZONTAL, [](int, int y) { return y % 8; }},
        {HS_VERTICAL, [](int x, int) { return x % 8; }},
        {HS_FDIAGONAL, [](int x, int y) { return ((x - y) % 8 + 8) % 8; }},
        {HS_BDIAGONAL, [](int x, int y) { return (x + y) % 8; }},
    };
    for (const Case& c : cases) {
        const QImage image = hatch(c.style, TRANSPARENT);
        int lineKey = -1;
        int blue = 0, white = 0;
        for (int y = 8; y < 56; ++y)
            for (int x = 8; x < 56; ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == qRgb(0, 0, 255)) {
                    ++blue;
                    if (lineKey < 0)
                        lineKey = c.key(x, y);
                    EXPECT_EQ(c.key(x, y), lineKey) << "style " << c.style << " at " << x << "," << y;
                } else {
                    ++white;
                    EXPECT_EQ(p, White);
                }
            }
        // One pixel in eight on the lines: 48 × 48 / 8 = 288.
        EXPECT_EQ(blue, 288) << "style " << c.style;
        EXPECT_EQ(white, 48 * 48 - 288);
    }
    const QImage opaque = hatch(HS_CROSS, OPAQUE);
    int green = 0;
    for (int y = 8; y < 56; ++y)
        for (int x = 8; x < 56; ++x) {
            const QRgb p = opaque.pixel(x, y);
            EXPECT_TRUE(p == qRgb(0, 0, 255) || p == qRgb(0, 255, 0));
            green += p == qRgb(0, 255, 0);
        }
    // A cross hatch leaves 7 × 7 of every 8 × 8 cell: 36 cells × 49.
    EXPECT_EQ(green, 36 * 49);
}

TEST(QtDeviceContext, FontFacesMapToLiberationSans) {
    EXPECT_EQ(QtFonts::MapFaceName(L"Microsoft Sans Serif"), "Liberation Sans");
    EXPECT_EQ(QtFonts::MapFaceName(L"MS Shell Dlg"), "Liberation Sans");
    EXPECT_EQ(QtFonts::MapFaceName(L"Arial"), "Liberation Sans");
    EXPECT_EQ(QtFonts::MapFaceName(L"Times New Roman"), "Liberation Serif");
    EXPECT_EQ(QtFonts::MapFaceName(L"DejaVu Sans"), "DejaVu Sans"); // installed faces stay
    EXPECT_EQ(QtFonts::MapFaceName(L"No Such Face 4711"), "Liberation Sans");
    EXPECT_EQ(QtFonts::MapFaceName(L""), "Liberation Sans");

    // Liberation Sans: ascender 1854 and descender 434 of 2048 units per em. A character height of 40 pixels
    // gives ascent 36.2 and descent 8.5, rounded up to 37 and 9; internal leading 46 - 40 = 6.
    for (const std::wstring face : {L"Microsoft Sans Serif", L"No Such Face 4711"}) {
        Render(10, 10, [&](QtDeviceContext& dc) {
            dc.SelectFont(MakeFont(-40, 0, face));
            const TextMetrics m = dc.GetTextMetrics();
            EXPECT_EQ(m.tmAscent, 37);
            EXPECT_EQ(m.tmDescent, 9);
            EXPECT_EQ(m.tmHeight, 46);
            EXPECT_EQ(m.tmInternalLeading, 6);
            EXPECT_EQ(dc.GetTextExtent(L"H").cy, 46);
        });
    }
}

TEST(QtDeviceContext, UnderlineRunsBelowTheBaseline) {
    auto draw = [](bool underline) {
        return Render(200, 100, [&](QtDeviceContext& dc) {
            LogFont lf;
            lf.height = -40;
            lf.underline = underline;
            dc.SelectFont(Font::Create(lf));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextAlign(TA_LEFT | TA_BASELINE);
            dc.TextOut({20, 50}, L"HH");
        });
    };
    // "H" has no descender: without the underline nothing lies below the baseline at row 50.
    EXPECT_EQ(InkBox(draw(false)).bottom, 50);
    const Rect underlined = InkBox(draw(true));
    EXPECT_GT(underlined.bottom, 50);
    EXPECT_LE(underlined.bottom, 50 + 9); // within the descent
}

TEST(QtDeviceContext, WeightAndItalicReachTheFace) {
    auto draw = [](int weight, bool italic) {
        return Render(200, 100, [&](QtDeviceContext& dc) {
            LogFont lf;
            lf.height = -40;
            lf.weight = weight;
            lf.italic = italic;
            dc.SelectFont(Font::Create(lf));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextAlign(TA_LEFT | TA_BASELINE);
            dc.TextOut({20, 60}, L"I");
        });
    };
    auto inkCount = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += IsInk(image, x, y);
        return n;
    };
    const QImage normal = draw(FW_NORMAL, false), bold = draw(FW_BOLD, false), italic = draw(FW_NORMAL, true);
    // Liberation Sans' upright "I" is a bar about 0.09 em wide, the bold one about 0.14 em.
    EXPECT_GT(inkCount(bold), inkCount(normal) * 13 / 10);
    // The italic bar leans: its top row starts further right than its bottom row.
    const Rect box = InkBox(italic);
    int topLeft = -1, bottomLeft = -1;
    for (int x = 0; x < italic.width() && (topLeft < 0 || bottomLeft < 0); ++x) {
        if (topLeft < 0 && IsInk(italic, x, box.top))
            topLeft = x;
        if (bottomLeft < 0 && IsInk(italic, x, box.bottom - 1))
            bottomLeft = x;
    }
    EXPECT_GT(topLeft, bottomLeft + 3);
    EXPECT_EQ(InkBox(normal).Width(), InkBox(draw(0, false)).Width()); // weight 0 is normal
}

TEST(QtDeviceContext, FontHeightAndWidthAsGdiTakesThem) {
    Render(10, 10, [](QtDeviceContext& dc) {
        // A positive height is the cell: 46 gives the 40-pixel character height of the case above.
        dc.SelectFont(MakeFont(46));
        EXPECT_EQ(dc.GetTextMetrics().tmHeight, 46);
        dc.SelectFont(MakeFont(-40));
        const int natural = dc.GetTextExtent(L"HHHHHHHHHH").cx;
        LogFont wide;
        wide.height = -40;
        wide.width = 2 * dc.GetTextMetrics().tmAveCharWidth;
        wide.faceName = L"Arial";
        dc.SelectFont(Font::Create(wide));
        const int stretched = dc.GetTextExtent(L"HHHHHHHHHH").cx;
        // Doubling the average character width doubles the text (within the rounding of the stretch factor).
        EXPECT_NEAR(stretched, 2 * natural, 0.03 * natural);
    });
}

struct AlignCase {
    unsigned align;
    int inkBottom; // last ink row of "H" drawn at y 50 with the 40-pixel font (ascent 37, descent 9)
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBaseline) {
    const AlignCase& c = GetParam();
    const QImage image = Render(200, 120, [&](QtDeviceContext& dc) {
        dc.SelectFont(MakeFont(-40));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(c.align);
        dc.TextOut({100, 50}, L"H");
    });
    const Rect ink = InkBox(image);
    // "H" sits on the baseline: its last row is the one above it; its cap height is 1409 / 2048 × 40 = 27.5.
    EXPECT_EQ(ink.bottom - 1, c.inkBottom);
    EXPECT_NEAR(ink.Height(), 27.5, 1.0);
}

// Baseline: TA_TOP at 50 + ascent 37 = 87, TA_BASELINE at 50, TA_BOTTOM at 50 - descent 9 = 41.
INSTANTIATE_TEST_SUITE_P(Vertical, TextAlignment,
                         ::testing::Values(AlignCase{TA_LEFT | TA_TOP, 86},
                                           AlignCase{TA_LEFT | TA_BASELINE, 49},
                                           AlignCase{TA_LEFT | TA_BOTTOM, 40}));

TEST(QtDeviceContext, HorizontalAlignment) {
    auto inkOf = [](unsigned align) {
        return InkBox(Render(300, 100, [&](QtDeviceContext& dc) {
            dc.SelectFont(MakeFont(-40));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextAlign(align | TA_BASELINE);
            dc.TextOut({150, 60}, L"HH");
        }));
    };
    const Rect left = inkOf(TA_LEFT), centre = inkOf(TA_CENTER), right = inkOf(TA_RIGHT);
    EXPECT_GE(left.left, 150);
    EXPECT_LE(left.left, 155); // the side bearing of "H"
    EXPECT_LE(right.right, 150);
    EXPECT_GE(right.right, 145);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 150, 1.5);
}

struct RotatedCase {
    int escapement;
    unsigned align;
    int quadrantX; // sign of ink x relative to the reference point: +1 right, -1 left
    int quadrantY; // +1 below, -1 above
    bool tall;     // the text runs vertically
};

class RotatedText : public ::testing::TestWithParam<RotatedCase> {};

TEST_P(RotatedText, InkLiesInTheQuadrantOfTheAlignment) {
    const RotatedCase& c = GetParam();
    const QImage image = Render(300, 300, [&](QtDeviceContext& dc) {
        dc.SelectFont(MakeFont(-30, c.escapement));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(c.align);
        dc.TextOut({150, 150}, L"HHHH");
    });
    const Rect ink = InkBox(image);
    ASSERT_FALSE(ink.IsEmpty());
    if (c.quadrantX > 0)
        EXPECT_GE(ink.left, 149);
    else
        EXPECT_LE(ink.right, 151);
    if (c.quadrantY > 0)
        EXPECT_GE(ink.top, 149);
    else
        EXPECT_LE(ink.bottom, 151);
    EXPECT_EQ(ink.Height() > ink.Width(), c.tall);
}

// At 90° the text runs up the screen and the tops of its letters point left; at 270° it runs down with the
// tops pointing right. Left/top puts the cell after the reference point along the text and below it across.
INSTANTIATE_TEST_SUITE_P(Corners, RotatedText,
                         ::testing::Values(RotatedCase{0, TA_LEFT | TA_TOP, +1, +1, false},
                                           RotatedCase{0, TA_RIGHT | TA_BOTTOM, -1, -1, false},
                                           RotatedCase{900, TA_LEFT | TA_BASELINE, -1, -1, true},
                                           RotatedCase{900, TA_LEFT | TA_TOP, +1, -1, true},
                                           RotatedCase{900, TA_RIGHT | TA_TOP, +1, +1, true},
                                           RotatedCase{900, TA_RIGHT | TA_BOTTOM, -1, +1, true},
                                           RotatedCase{2700, TA_LEFT | TA_BASELINE, +1, +1, true},
                                           RotatedCase{1800, TA_LEFT | TA_TOP, -1, -1, false}));

TEST(QtDeviceContext, OpaqueTextFillsItsCell) {
    const QImage image = Render(200, 100, [](QtDeviceContext& dc) {
        dc.SelectFont(MakeFont(-40));
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(RGB(0, 255, 0));
        dc.SetTextColor(RGB(0, 0, 255));
        dc.TextOut({20, 10}, L"HH"); // TA_LEFT | TA_TOP: the cell is rows 10 to 10 + 46
    });
    const Rect ink = InkBox(image);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.bottom, 56);
    EXPECT_EQ(ink.left, 20);
    EXPECT_EQ(image.pixel(21, 11), qRgb(0, 255, 0));
}

TEST(QtDeviceContext, GradientTriangleCorners) {
    const QImage image = Render(200, 200, [](QtDeviceContext& dc) {
        const std::vector<TriVertex> v = {
            {10, 10, 0xff00, 0, 0, 0}, {190, 10, 0, 0xff00, 0, 0}, {10, 190, 0, 0, 0xff00, 0}};
        const std::vector<GradientTriangle> mesh = {{0, 1, 2}};
        EXPECT_TRUE(dc.GradientFill(v, mesh));
    });
    // Near each corner its own colour; the 16-bit 0xff00 gives 8-bit 255.
    const QColor a = image.pixelColor(11, 11), b = image.pixelColor(187, 11), c = image.pixelColor(11, 187);
    EXPECT_GE(a.red(), 250);
    EXPECT_LE(a.green() + a.blue(), 5);
    EXPECT_GE(b.green(), 245);
    EXPECT_LE(b.red() + b.blue(), 10);
    EXPECT_GE(c.blue(), 245);
    EXPECT_LE(c.red() + c.green(), 10);
    // Pixel (70, 70), centre (70.5, 70.5): weights 0.328, 0.336, 0.336 of 0xff00: 83.6, 85.7, 85.7.
    const QColor m = image.pixelColor(70, 70);
    EXPECT_NEAR(m.red(), 83, 1);
    EXPECT_NEAR(m.green(), 85, 1);
    EXPECT_NEAR(m.blue(), 85, 1);
    // Beyond the hypotenuse x + y = 200.
    EXPECT_EQ(image.pixel(150, 150), White);
    EXPECT_EQ(image.pixel(5, 5), White);
}

TEST(QtDeviceContext, ClipBoxLimitsPainting) {
    const QImage image = Render(200, 200, [](QtDeviceContext& dc) {
        dc.SetViewportOrg({-20, -10}); // scrolled by (20, 10)
        EXPECT_EQ(dc.GetClipBox(), (Rect{20, 10, 220, 210}));
        dc.IntersectClipRect({70, 60, 120, 110}); // device (50, 50, 100, 100)
        EXPECT_EQ(dc.GetClipBox(), (Rect{70, 60, 120, 110}));
        EXPECT_FALSE(dc.RectVisible({0, 0, 70, 60}));
        dc.FillSolidRect({0, 0, 400, 400}, RGB(255, 0, 0));
        dc.SelectPen(Pen::Standard(PS_SOLID, 1, 0));
        dc.MoveTo({20, 85});
        dc.LineTo({220, 85}); // device row 75
    });
    EXPECT_EQ(InkBox(image), (Rect{50, 50, 100, 100}));
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(99, 99), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(60, 75), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 75), White);
}

TEST(QtDeviceContext, EmptyClipDrawsNothing) {
    const QImage image = Render(100, 100, [](QtDeviceContext& dc) {
        dc.IntersectClipRect({500, 500, 600, 600});
        EXPECT_EQ(dc.GetClipBox(), (Rect{}));
        dc.FillSolidRect({0, 0, 100, 100}, RGB(255, 0, 0));
        dc.SelectBrush(Brush::Solid(0));
        dc.Rectangle({0, 0, 100, 100});
    });
    EXPECT_TRUE(InkBox(image).IsEmpty());
}

TEST(QtDeviceContext, DeviceThatCannotBePaintedOn) {
    QImage none; // a null image: the painter does not start
    QtDeviceContext dc(&none);
    EXPECT_EQ(dc.GetClipBox(), (Rect{}));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 0);
    EXPECT_TRUE(dc.Rectangle({0, 0, 10, 10}));
    dc.TextOut({0, 0}, L"nothing");
    EXPECT_GT(dc.GetTextMetrics().tmHeight, 0);
    EXPECT_EQ(dc.CreateImageContext(10, 10)->GetDeviceCaps(HORZRES), 10);
}

TEST(QtDeviceContext, ArcRunsCounterClockwise) {
    const QImage image = Render(200, 200, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_SOLID, 1, 0));
        dc.Arc({50, 50, 150, 150}, {150, 100}, {100, 50}); // from 0° to 90°: the upper right quarter
    });
    auto near = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (IsInk(image, x + dx, y + dy))
                    return true;
        return false;
    };
    // Radius 49.5 about (100, 100) through pixel centres: at 45° the point (135, 65).
    EXPECT_TRUE(near(135, 65));
    EXPECT_FALSE(near(135, 135));
    EXPECT_FALSE(near(65, 65));
    EXPECT_FALSE(near(65, 135));
    const Rect ink = InkBox(image);
    EXPECT_NEAR(ink.left, 100, 1);
    EXPECT_NEAR(ink.bottom, 100, 1);
}

TEST(QtDeviceContext, BezierPassesItsMidpoint) {
    const QImage image = Render(200, 120, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_SOLID, 1, 0));
        const std::vector<Point> p = {{10, 100}, {100, 10}, {100, 10}, {190, 100}};
        dc.PolyBezier(p);
    });
    // B(0.5) = (P0 + 3 P1 + 3 P2 + P3) / 8 = (100, 32.5).
    EXPECT_TRUE(IsInk(image, 100, 32) || IsInk(image, 100, 33));
    EXPECT_FALSE(IsInk(image, 100, 10)); // the control point is not on the curve
    EXPECT_NEAR(InkBox(image).top, 32, 1);
}

TEST(QtDeviceContext, ImageContextsAndDoubleBuffering) {
    QImage target(300, 200, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QtDeviceContext dc(&target);
        EXPECT_EQ(dc.CreateImageContext(5001, 100), nullptr);
        EXPECT_EQ(dc.CreateImageContext(100, 5001), nullptr);
        EXPECT_EQ(dc.CreateImageContext(0, 100), nullptr);
        EXPECT_NE(dc.CreateImageContext(5000, 1), nullptr);
        auto buffer = dc.CreateImageContext(100, 80);
        ASSERT_NE(buffer, nullptr);
        const auto* qtBuffer = dynamic_cast<QtDeviceContext*>(buffer.get());
        ASSERT_NE(qtBuffer, nullptr);
        ASSERT_NE(qtBuffer->Image(), nullptr);
        EXPECT_EQ(qtBuffer->Image()->size(), QSize(100, 80));
        EXPECT_EQ(buffer->GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSX));
        buffer->FillSolidRect({10, 10, 20, 20}, RGB(255, 0, 0));
        // A copy within one image: the source is read before it is overwritten.
        EXPECT_TRUE(buffer->DrawImage(*buffer, {0, 0, 30, 30}, {5, 5}));
        EXPECT_TRUE(dc.DrawImage(*buffer, {0, 0, 100, 80}, {200, 100}));
        RecordingDC other; // not an image of this kind
        EXPECT_FALSE(dc.DrawImage(other, {0, 0, 10, 10}, {0, 0}));
    }
    // The buffer's red square (10, 10)-(20, 20), moved within the buffer to (15, 15)-(25, 25) (white from
    // (5, 5) taking its old corner), then copied to (200, 100).
    EXPECT_EQ(target.pixel(215, 115), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(224, 124), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(225, 125), White);
    EXPECT_EQ(target.pixel(210, 110), White);
    EXPECT_EQ(target.pixel(199, 110), White);
}

TEST(QtDeviceContext, RubberBandLeavesThePictureAsItWas) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage before;
    {
        QtDeviceContext dc(&image);
        dc.FillSolidRect({30, 30, 70, 70}, RGB(255, 0, 0));
        before = image.copy();
        dc.DrawRubberBand({20, 20, 50, 60});
        const QImage once = image.copy();
        // The outline is inverted: white turns black, red turns cyan; inside and outside stay.
        EXPECT_EQ(once.pixel(20, 20), qRgb(0, 0, 0));
        EXPECT_EQ(once.pixel(49, 40), qRgb(0, 255, 255));
        EXPECT_EQ(once.pixel(40, 59), qRgb(0, 255, 255));
        EXPECT_EQ(once.pixel(20, 59), qRgb(0, 0, 0));
        EXPECT_EQ(once.pixel(40, 40), qRgb(255, 0, 0));
        EXPECT_EQ(once.pixel(50, 40), qRgb(255, 0, 0));
        EXPECT_EQ(once.pixel(10, 10), White);
        dc.DrawRubberBand({50, 60, 20, 20}); // the same rectangle, corners swapped
    }
    EXPECT_EQ(image, before);
}

TEST(QtDeviceContext, ScreenImageCapabilities) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    QtDeviceContext dc(&image);
    EXPECT_FALSE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 400);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 300);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 0);
    // 400 pixels at 3780 per metre: 105.8 mm.
    EXPECT_NEAR(dc.GetDeviceCaps(HORZSIZE), 105.8, 1.0);
    dc.SetPrinting(true); // a print preview page
    EXPECT_TRUE(dc.IsPrinting());
}

TEST(QtDeviceContext, PdfPageCapabilities) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter pdf(dir.filePath("page.pdf"));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    auto context = std::make_unique<QtDeviceContext>(&pdf);
    QtDeviceContext& dc = *context;
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    // A4 is 210 × 297 mm: 4960.6 × 7015.7 pixels at 600 dpi; a 10 mm margin is 236.2 pixels. Qt keeps page
    // sizes and margins in whole points (1/72 inch, 8.3 pixels here), hence the tolerance.
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 4960.6, 8.4);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALHEIGHT), 7015.7, 8.4);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALOFFSETX), 236.2, 8.4);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALOFFSETY), 236.2, 8.4);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES),
              dc.GetDeviceCaps(PHYSICALWIDTH) - 2 * dc.GetDeviceCaps(PHYSICALOFFSETX)); // equal margins
    // One metre, 100000 HIMETRIC, at 600 dpi: 23622 device units.
    EXPECT_EQ(dc.HIMETRICtoDP({100000, 100000}), (Size{23622, 23622}));
    // Text of character height 200 device units is 24 pt on the page (200 / 600 inch); drawn with its top
    // left at (100, 100) it starts 12 pt inside the margin, which Qt keeps in whole points (28 for 10 mm),
    // and it is as wide on the page as the extent the context measures (device units x 72 / 600).
    dc.SelectFont(MakeFont(-200));
    const Size extent = dc.GetTextExtent(L"Velmora");
    dc.TextOut({100, 100}, L"Velmora");
    context.reset(); // ends the page
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", dir.filePath("page.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const QString words = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                  "yMax=\"([0-9.]+)\">Velmora</word>");
    const QRegularExpressionMatch box = word.match(words);
    ASSERT_TRUE(box.hasMatch()) << words.toStdString();
    const double xMin = box.captured(1).toDouble(), yMin = box.captured(2).toDouble();
    const double xMax = box.captured(3).toDouble(), yMax = box.captured(4).toDouble();
    EXPECT_NEAR(xMin, 28.0 + 12.0, 0.5);
    EXPECT_NEAR(yMin, 28.0 + 12.0, 0.5);
    EXPECT_NEAR(xMax - xMin, extent.cx * 72.0 / 600.0, 0.5);
    // The word's box spans the font's ascent and descent: a little more than the 24 pt character height.
    EXPECT_GT(yMax - yMin, 24.0);
    EXPECT_LT(yMax - yMin, 30.0);
}

TEST(QtDeviceContext, PrinterReportsPrinting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("print.pdf"));
    QtDeviceContext dc(&printer);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_GT(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(HORZRES));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), printer.resolution());
}

// The context gives the painter only what changed between primitives: every change of pen, clip and
// background still reaches it, also after a text or a filled shape set the painter's pen themselves.
TEST(QtDeviceContext, EveryStateChangeReachesThePainterBetweenPrimitives) {
    const QImage image = Render(60, 40, [](QtDeviceContext& dc) {
        dc.SelectPen(Pen::Standard(PS_SOLID, 1, RGB(255, 0, 0)));
        dc.MoveTo({0, 2});
        dc.LineTo({60, 2});
        dc.SetTextColor(RGB(0, 0, 255));
        dc.TextOut({0, 10}, L"x");
        dc.MoveTo({0, 30}); // the same red pen after the blue text
        dc.LineTo({60, 30});
        dc.SelectBrush(Brush::Solid(RGB(0, 255, 0)));
        dc.SelectPen(Pen::Standard(PS_NULL, 1, 0));
        dc.Rectangle({50, 5, 55, 10});
        dc.SelectPen(Pen::Standard(PS_SOLID, 1, RGB(255, 0, 0)));
        dc.IntersectClipRect({0, 0, 30, 40});
        dc.MoveTo({0, 34}); // clipped at x = 30
        dc.LineTo({60, 34});
        dc.RemoveClip();
        dc.MoveTo({0, 36});
        dc.LineTo({60, 36});
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(RGB(0, 255, 0));
        dc.SelectPen(Pen::Standard(PS_DASH, 1, RGB(0, 0, 0)));
        dc.MoveTo({0, 38}); // a dash, then the gap in the background colour
        dc.LineTo({60, 38});
    });
    EXPECT_EQ(image.pixel(40, 30), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(40, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(20, 34), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(40, 34), White);
    EXPECT_EQ(image.pixel(40, 36), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(2, 38), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 38), qRgb(0, 255, 0)); // 18 on, 6 off: x = 18 .. 23 lies in the gap
}

} // namespace
