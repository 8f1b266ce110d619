// Turns a GDI font request into a QFont: maps the Windows face names to the installed Liberation faces (any
// face that is not installed falls back to Liberation Sans) and sizes the font in device pixels as GDI does
// (negative height: character height, positive: cell height, width: average character width), at most 12000
// pixels high and wide, beyond which Qt's metrics overflow.
#pragma once

#include "platform/gfx/Font.h"

#include <QFont>
#include <QString>

#include <string>

class QPaintDevice;

namespace QtFonts {

// The installed family that stands in for a face name.
QString MapFaceName(const std::wstring& faceName);

// The font for a request on a device (null: the screen); the fonts made are kept for later requests.
QFont MakeFont(const gfx::LogFont& request, QPaintDevice* device);
// The same, made anew.
QFont MakeFontUncached(const gfx::LogFont& request, QPaintDevice* device);

} // namespace QtFonts
