#include "platform/qt/QtFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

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

QFont MakeFont(const gfx::LogFont& request, QPaintDevice* device) {
    // Finding the size of a cell takes several measurements: a drawing asks for the same few fonts again and
    // again, so the fonts made are kept by request and resolution (user-interface thread only).
    using Key = std::tuple<int, int, int, bool, bool, bool, std::wstring, int, int>;
    static std::map<Key, QFont> made;
    const Key key{request.height,
                  request.width,
                  request.weight,
                  request.italic,
                  request.underline,
                  request.strikeOut,
                  request.faceName,
                  device ? device->logicalDpiX() : 0,
                  device ? device->logicalDpiY() : 0};
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    if (made.size() >= 512)
        made.clear();
    return made.emplace(key, MakeFontUncached(request, device)).first->second;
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
