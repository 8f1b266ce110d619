#include "platform/qt/QtFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace QtFonts {

namespace {

const QString SansFace = QStringLiteral("Liberation Sans");

// Qt's font metrics overflow (negative ascents) once the ascent passes 16384 pixels; larger requests are
// drawn at this size, which leaves room for faces whose ascent exceeds their em.
constexpr int MaxPixelSize = 12000;

QFontMetricsF Metrics(const QFont& font, QPaintDevice* device) {
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

} // namespace

QString MapFaceName(const std::wstring& faceName) {
    static const QHash<QString, QString> windowsFaces = {
        {QStringLiteral("microsoft sans serif"), SansFace},
        {QStringLiteral("ms shell dlg"), SansFace},
        {QStringLiteral("ms shell dlg 2"), SansFace},
        {QStringLiteral("ms sans serif"), SansFace},
        {QStringLiteral("arial"), SansFace},
        {QStringLiteral("helvetica"), SansFace},
        {QStringLiteral("tahoma"), SansFace},
        {QStringLiteral("system"), SansFace},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    const QString name = QString::fromStdWString(faceName).trimmed();
    const auto mapped = windowsFaces.constFind(name.toLower());
    if (mapped != windowsFaces.constEnd())
        return *mapped;
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return name;
    return SansFace;
}

Face::Face(const QFont& made, QPaintDevice* device)
    : font(made), deviceFont(device ? QFont(made, device) : made) {}

const gfx::TextMetrics& Face::Metrics() {
    if (!metrics) {
        const QFontMetricsF m(deviceFont);
        gfx::TextMetrics t;
        t.tmAscent = int(std::ceil(m.ascent()));
        t.tmDescent = int(std::ceil(m.descent()));
        t.tmHeight = t.tmAscent + t.tmDescent;
        t.tmInternalLeading = std::max(0, t.tmHeight - font.pixelSize());
        t.tmExternalLeading = std::max(0, int(std::lround(m.leading())));
        t.tmAveCharWidth = int(std::lround(m.averageCharWidth()));
        t.tmMaxCharWidth = int(std::lround(m.maxWidth()));
        t.tmWeight = font.weight();
        t.tmItalic = font.italic();
        metrics = t;
    }
    return *metrics;
}

Face::Shaped& Face::Entry(const std::wstring& text) {
    // Labels of a drawing repeat from paint to paint; a face that meets ever new strings starts again.
    constexpr std::size_t MaxStrings = 4096;
    auto found = shaped.find(text);
    if (found != shaped.end())
        return found->second;
    if (shaped.size() >= MaxStrings)
        shaped.clear();
    Shaped& entry = shaped[text];
    entry.text = QString::fromStdWString(text);
    return entry;
}

double Face::Advance(Shaped& entry) {
    if (!entry.advance)
        entry.advance = QFontMetricsF(deviceFont).horizontalAdvance(entry.text);
    return *entry.advance;
}

const QList<QGlyphRun>* Face::GlyphRuns(Shaped& entry, Qt::LayoutDirection direction) {
    const QString& text = entry.text;
    if (!entry.runs || entry.direction != direction) {
        entry.runs.emplace();
        entry.direction = direction;
        entry.ownFont = false;
        const bool plain =
            !deviceFont.underline() && !deviceFont.strikeOut() && !deviceFont.overline() &&
            std::none_of(text.begin(), text.end(), [](QChar c) {
                return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
            });
        if (plain && !text.isEmpty()) {
            // The line as drawText shapes it: the same engine and direction, not wrapped.
            QTextLayout layout(text, deviceFont);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            option.setTextDirection(direction);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            if (layout.lineCount() == 1 && line.textLength() == text.size()) {
                const double ascent = line.ascent();
                QList<QGlyphRun> runs = layout.glyphRuns();
                for (QGlyphRun& run : runs) {
                    QList<QPointF> positions = run.positions();
                    for (QPointF& p : positions)
                        p.ry() -= ascent;
                    run.setPositions(positions);
                }
                const QRawFont own = QRawFont::fromFont(deviceFont);
                entry.ownFont = std::all_of(runs.begin(), runs.end(),
                                            [&](const QGlyphRun& run) { return run.rawFont() == own; });
                *entry.runs = std::move(runs);
            }
        }
    }
    return entry.runs->isEmpty() ? nullptr : &*entry.runs;
}

std::shared_ptr<Face> MakeFace(const gfx::LogFont& request, QPaintDevice* device) {
    // Finding the size of a cell takes several measurements: a drawing asks for the same few fonts again and
    // again, so the faces made are kept by request and resolution (user-interface thread only).
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    // The face asked for last, before the search: contexts made for one measurement start without a face.
    static struct {
        gfx::LogFont request;
        int dpiX = 0, dpiY = 0;
        std::shared_ptr<Face> face;
    } last;
    const gfx::LogFont& l = last.request;
    if (last.face && l.height == request.height && l.width == request.width && l.weight == request.weight &&
        l.italic == request.italic && l.underline == request.underline && l.strikeOut == request.strikeOut &&
        last.dpiX == dpiX && last.dpiY == dpiY && l.faceName == request.faceName)
        return last.face;
    using Key = std::tuple<int, int, int, bool, bool, bool, std::wstring, int, int>;
    static std::map<Key, std::shared_ptr<Face>> made;
    const Key key{request.height,
                  request.width,
                  request.weight,
                  request.italic,
                  request.underline,
                  request.strikeOut,
                  request.faceName,
                  dpiX,
                  dpiY};
    auto found = made.find(key);
    if (found == made.end()) {
        if (made.size() >= 512)
            made.clear();
        found = made.emplace(key, std::make_shared<Face>(MakeFontUncached(request, device), device)).first;
    }
    last.request = request;
    last.dpiX = dpiX;
    last.dpiY = dpiY;
    last.face = found->second;
    return found->second;
}

QFont MakeFont(const gfx::LogFont& request, QPaintDevice* device) {
    return MakeFace(request, device)->Font();
}

QFont MakeFontUncached(const gfx::LogFont& request, QPaintDevice* device) {
    QFont font(MapFaceName(request.faceName));
    const int weight = request.weight == gfx::FW_DONTCARE ? gfx::FW_NORMAL : request.weight;
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setStrikeOut(request.strikeOut);

    // A positive height is the cell (ascent + descent, each rounded up): the largest font whose cell fits.
    constexpr int DefaultCell = 16;
    int pixels = -request.height;
    if (request.height >= 0) {
        const int cell = request.height > 0 ? request.height : DefaultCell;
        auto cellOf = [&](int size) {
            QFont probe = font;
            probe.setPixelSize(size);
            const QFontMetricsF m = Metrics(probe, device);
            return int(std::ceil(m.ascent())) + int(std::ceil(m.descent()));
        };
        const int probeCell = cellOf(100);
        pixels = probeCell > 0 ? std::clamp(int(cell * 100.0 / probeCell), 1, MaxPixelSize) : cell;
        // A face without metrics (cell 0 at every size) keeps the estimate instead of searching forever.
        if (probeCell > 0) {
            while (pixels > 1 && cellOf(pixels) > cell)
                --pixels;
            while (pixels < std::min(cell, MaxPixelSize) && cellOf(pixels + 1) <= cell)
                ++pixels;
        }
    }
    font.setPixelSize(std::clamp(pixels, 1, MaxPixelSize));

    if (request.width > 0) {
        const double natural = Metrics(font, device).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(
                int(std::lround(100.0 * std::min(request.width, MaxPixelSize) / natural)), 1, 4000));
    }
    return font;
}

} // namespace QtFonts
