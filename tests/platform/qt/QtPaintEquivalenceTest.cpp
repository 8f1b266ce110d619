// The context's short ways on the raster engine paint what QPainter's plain calls paint, pixel for pixel:
// texts drawn from the glyphs a face keeps against QPainter::drawText, and thin solid polylines drawn as
// polygons against a stroked path. The plain calls stand here as the context made them before it kept shaped
// text.
#include "platform/qt/QtDeviceContext.h"
#include "platform/qt/QtFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace gfx;

namespace {

QImage White(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The number of pixels that differ, and where the first one is.
std::string Differences(const QImage& a, const QImage& b) {
    long count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = {x, y};
    return count == 0 ? std::string()
                      : std::to_string(count) + " pixels differ, the first at (" + std::to_string(first.x()) +
                            ", " + std::to_string(first.y()) + ")";
}

struct TextCase {
    const char* what;
    const wchar_t* face;
    int height; // GDI request: negative the character height, positive the cell
    int weight;
    bool italic, underline;
    int escapement;
    unsigned align;
    std::wstring text;
};

// QPainter::drawText of the text as the context places it: the baseline start moved by the alignment, turned
// by the escapement about the reference point.
void PlainText(QImage& image, const TextCase& c, Point reference) {
    LogFont request;
    request.height = c.height;
    request.weight = c.weight;
    request.italic = c.italic;
    request.underline = c.underline;
    request.faceName = c.face;
    const QFont font = QtFonts::MakeFontUncached(request, &image);
    QPainter painter(&image);
    const QFontMetricsF m(font, &image);
    const QString s = QString::fromStdWString(c.text);
    const double width = m.horizontalAdvance(s);
    const unsigned horizontal = c.align & TA_HORIZONTAL_MASK, vertical = c.align & TA_VERTICAL_MASK;
    const double dx = horizontal == TA_CENTER ? -width / 2 : horizontal == TA_RIGHT ? -width : 0.0;
    const double dy = vertical == TA_BASELINE ? 0.0
                      : vertical == TA_BOTTOM ? -std::ceil(m.descent())
                                              : std::ceil(m.ascent());
    painter.setClipRect(image.rect());
    painter.translate(reference.x, reference.y);
    painter.rotate(-c.escapement / 10.0);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(QPointF(dx, dy), s);
}

void ContextText(QImage& image, const TextCase& c, Point reference) {
    QtDeviceContext dc(&image);
    LogFont request;
    request.height = c.height;
    request.weight = c.weight;
    request.italic = c.italic;
    request.underline = c.underline;
    request.escapement = request.orientation = c.escapement;
    request.faceName = c.face;
    dc.SelectFont(Font::Create(request));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(c.align);
    dc.TextOut(reference, c.text);
}

TEST(QtPaintEquivalence, TextsFromKeptGlyphsPaintWhatDrawTextPaints) {
    const TextCase cases[] = {
        {"left top", L"Arial", -13, 400, false, false, 0, TA_LEFT | TA_TOP, L"Label 4711"},
        {"centred on the baseline: an odd width", L"Arial", -13, 400, false, false, 0,
         TA_CENTER | TA_BASELINE, L"Label 4712"},
        {"right bottom", L"Arial", -17, 400, false, false, 0, TA_RIGHT | TA_BOTTOM, L"12.50 m"},
        {"cell height", L"Arial", 46, 400, false, false, 0, TA_CENTER | TA_TOP, L"HEA 200"},
        {"serif bold italic", L"Times New Roman", -24, 700, true, false, 0, TA_LEFT | TA_BASELINE,
         L"First line"},
        {"mono", L"Courier New", -11, 400, false, false, 0, TA_CENTER | TA_BOTTOM, L"N01 N02"},
        {"turned 30", L"Arial", -15, 400, false, false, 300, TA_CENTER | TA_BASELINE, L"Angle 30"},
        {"turned 90", L"Arial", -15, 400, false, false, 900, TA_LEFT | TA_TOP, L"Angle 90"},
        {"turned 135", L"Arial", -15, 400, false, false, 1350, TA_CENTER | TA_TOP, L"Angle 135"},
        {"upside down", L"Arial", -15, 400, false, false, 1800, TA_RIGHT | TA_BOTTOM, L"Angle 180"},
        {"turned 270", L"Arial", -15, 400, false, false, 2700, TA_CENTER | TA_BASELINE, L"Angle 270"},
        {"turned -45", L"Arial", -9, 400, false, false, -450, TA_CENTER | TA_BASELINE, L"Angle -45"},
        {"turned 12.5", L"Times New Roman", -21, 400, true, false, 125, TA_CENTER | TA_TOP, L"Skew 12.5"},
        {"umlauts and signs", L"Arial", -14, 400, false, false, 0, TA_CENTER | TA_BASELINE,
         L"\u00C4\u00D6\u00DC \u00DF \u00B5\u00B0\u00B1"},
        {"Cyrillic and Chinese", L"Arial", -16, 400, false, false, 200, TA_CENTER | TA_BASELINE,
         L"\u0402\u0443\u0440\u0452\u0435\u0432\u0434\u0430\u043D \u4E2D\u6587"},
        {"right to left first", L"Arial", -16, 400, false, false, 0, TA_CENTER | TA_BASELINE,
         L"\u05E9\u05DC\u05D5\u05DD abc 12"},
        {"ligatures", L"Times New Roman", -20, 400, false, false, 0, TA_CENTER | TA_BASELINE, L"fi fl ffi"},
        {"a tab: drawText's own", L"Arial", -14, 400, false, false, 0, TA_CENTER | TA_BASELINE, L"a\tb"},
        {"underlined: drawText's own", L"Arial", -14, 400, false, true, 300, TA_CENTER | TA_BASELINE,
         L"Underlined"},
    };
    for (const TextCase& base : cases) {
        // Widths of every sixty-fourth of a pixel: a centred text starts at half of it.
        for (const wchar_t* suffix : {L"", L"1", L"27", L"308", L"4096"}) {
            TextCase c = base;
            c.text += suffix;
            SCOPED_TRACE(std::string(c.what) + " + " + std::to_string(std::wstring(suffix).size()) +
                         " digits");
            for (const Point reference : {Point{160, 100}, Point{163, 97}}) {
                QImage plain = White(320, 200);
                PlainText(plain, c, reference);
                // The first paint shapes and keeps the glyphs, the second draws what was kept.
                for (int paint = 1; paint <= 2; ++paint) {
                    QImage kept = White(320, 200);
                    ContextText(kept, c, reference);
                    EXPECT_EQ(Differences(plain, kept), "") << "paint " << paint << " at " << reference.x;
                }
            }
        }
    }
}

// The stroke of a polyline as the context made it: through the pixel centres, the first and last point moved
// half a pixel back along their segments.
void PlainPolyline(QImage& image, const std::vector<Point>& points, const QPen& pen, const QRect& clip) {
    auto centre = [](Point p) { return QPointF(p.x + 0.5, p.y + 0.5); };
    auto halfBack = [&](Point p, Point from, Point to) {
        const double dx = double(to.x) - from.x, dy = double(to.y) - from.y, length = std::hypot(dx, dy);
        return length == 0.0 ? centre(p) : centre(p) - QPointF(dx, dy) * (0.5 / length);
    };
    const std::size_t n = points.size();
    QPainterPath path(halfBack(points[0], points[0], points[1]));
    for (std::size_t i = 1; i + 1 < n; ++i)
        path.lineTo(centre(points[i]));
    path.lineTo(halfBack(points[n - 1], points[n - 2], points[n - 1]));
    QPainter painter(&image);
    if (!clip.isEmpty())
        painter.setClipRect(clip);
    painter.strokePath(path, pen);
}

TEST(QtPaintEquivalence, ThinSolidPolylinesPaintWhatTheirStrokedPathPaints) {
    std::mt19937 random(16);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int width : {0, 1}) {
        for (bool clipped : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (clipped ? " clipped" : ""));
            const QRect clip = clipped ? QRect(30, 20, 260, 160) : QRect();
            QImage plain = White(320, 200), context = White(320, 200);
            auto dc = std::make_unique<QtDeviceContext>(&context);
            if (clipped)
                dc->IntersectClipRect({30, 20, 290, 180});
            for (int k = 0; k < 300; ++k) {
                // Circles from a pixel to beyond the image as the view draws them, and zigzags that leave it.
                std::vector<Point> points;
                if (k % 2 == 0) {
                    const double cx = unit(random) * 360 - 20, cy = unit(random) * 240 - 20;
                    const double r = 0.3 + unit(random) * unit(random) * 120;
                    for (int i = 0; i <= 64; ++i)
                        points.push_back(
                            {int(cx + r * std::cos(i * M_PI / 32)), int(cy - r * std::sin(i * M_PI / 32))});
                } else {
                    const int count = 2 + int(unit(random) * 6);
                    for (int i = 0; i < count; ++i)
                        points.push_back({int(unit(random) * 400 - 40), int(unit(random) * 280 - 40)});
                }
                const Colour colour = RGB(int(unit(random) * 200), int(unit(random) * 200), 40);
                dc->SelectPen(Pen::Standard(PS_SOLID, width, colour));
                dc->Polyline(points);
                QPen pen{QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour))};
                pen.setWidth(1);
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::RoundJoin);
                PlainPolyline(plain, points, pen, clip);
            }
            dc.reset(); // the painter lets go of the image
            EXPECT_EQ(Differences(plain, context), "");
        }
    }
}

} // namespace
