// Turns a GDI font request into a QFont: maps the Windows face names to the installed Liberation faces (any
// face that is not installed falls back to Liberation Sans) and sizes the font in device pixels as GDI does
// (negative height: character height, positive: cell height, width: average character width), at most 12000
// pixels high and wide, beyond which Qt's metrics overflow. The faces made keep what the device contexts ask
// of a font again at every paint: its metrics, the widths of strings and their shaped glyphs.
#pragma once

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Font.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class QPaintDevice;

namespace QtFonts {

// The installed family that stands in for a face name.
QString MapFaceName(const std::wstring& faceName);

// A font made for one request at one resolution, with its metrics and, by string, the advance width and the
// glyphs as QPainter::drawText shapes them. Shared by every device context of that resolution (user-interface
// thread only); the strings it keeps are bounded.
class Face {
public:
    // What the face keeps of one string: the string itself for Qt, its advance width and its glyph runs,
    // each found the first time it is asked for.
    class Shaped {
    public:
        const QString& Text() const { return text; }
        // The glyph runs (once GlyphRuns has made them) are all in the device font itself, none in a
        // fallback font: the same font made on another thread draws them.
        bool InOwnFont() const { return ownFont; }

    private:
        friend class Face;
        QString text;
        std::optional<double> advance;
        std::optional<QList<QGlyphRun>> runs;                    // an empty list: drawn by drawText
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto; // of the runs
        bool ownFont = false;
    };

    Face(const QFont& font, QPaintDevice* device);

    const QFont& Font() const { return font; }
    // The font at the device's resolution, with which the strings are measured and shaped.
    const QFont& DeviceFont() const { return deviceFont; }
    // GetTextMetrics of the font on its device.
    const gfx::TextMetrics& Metrics();
    // The entry of a string, valid until the next call of Entry.
    Shaped& Entry(const std::wstring& text);
    // QFontMetricsF::horizontalAdvance of the entry's string.
    double Advance(Shaped& entry);
    // The glyph runs that QPainter::drawText paints for the entry's string as one line in the painter's
    // layout direction, positions from the start of its baseline; null when drawText must paint it itself
    // (underlined or struck-out fonts, control characters, a layout of more than one line).
    const QList<QGlyphRun>* GlyphRuns(Shaped& entry, Qt::LayoutDirection direction);

private:
    QFont font;       // as made for the request
    QFont deviceFont; // the same at the device's resolution, as a painter on the device holds it
    std::optional<gfx::TextMetrics> metrics;
    std::unordered_map<std::wstring, Shaped> shaped;
};

// The face for a request on a device (null: the screen); the faces made are kept for later requests.
std::shared_ptr<Face> MakeFace(const gfx::LogFont& request, QPaintDevice* device);
// Its font.
QFont MakeFont(const gfx::LogFont& request, QPaintDevice* device);
// The font made anew.
QFont MakeFontUncached(const gfx::LogFont& request, QPaintDevice* device);

} // namespace QtFonts
