// TextStyle: copying without the font cache, the font made for a view and device context, and the style's
// line in the [TEXTSTYLES] section.
#include "drafting/TextStyle.h"

#include "drafting/DraftingSettings.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/RecordIO.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

TextStyle::TextStyle() {
    logFont.height = 10;
    logFont.width = 0;
    logFont.weight = weight;
    logFont.faceName = L"Microsoft Sans Serif";
}

TextStyle::TextStyle(const TextStyle& other)
    : name(other.name), height(other.height), width(other.width), angle(other.angle), italic(other.italic),
      underline(other.underline), colour(other.colour), weight(other.weight), logFont(other.logFont),
      modelSpace(other.modelSpace), application(other.application) {}

TextStyle& TextStyle::operator=(const TextStyle& other) {
    if (this != &other) {
        name = other.name;
        height = other.height;
        width = other.width;
        angle = other.angle;
        italic = other.italic;
        underline = other.underline;
        colour = other.colour;
        weight = other.weight;
        logFont = other.logFont;
        modelSpace = other.modelSpace;
        application = other.application;
        font.reset();
    }
    return *this;
}

TextStyle::~TextStyle() = default;

bool TextStyle::CreateFont(DrawView& view, gfx::DeviceContext& dc) {
    view.OnPrepareDC(dc);

    // Units per metre of the device's surface.
    const int horzSize = dc.GetDeviceCaps(gfx::HORZSIZE);
    const int vertSize = dc.GetDeviceCaps(gfx::VERTSIZE);
    const double surfaceX = horzSize > 0 ? dc.GetDeviceCaps(gfx::HORZRES) * 1000.0 / horzSize : 0.0;
    const double surfaceY = vertSize > 0 ? dc.GetDeviceCaps(gfx::VERTRES) * 1000.0 / vertSize : 0.0;

    DrawDocument* doc = view.GetDocument();
    const double printScale = doc ? doc->GetPrintScale() : 1.0;
    const double s = DraftingSettings::TxtStyleScale * printScale;

    // Units per metre of the drawing.
    double ux = 0.0;
    double uy = 0.0;
    if (dc.IsPrinting()) {
        const gfx::Size metre = dc.HIMETRICtoDP({100000, 100000});
        if (printScale != 0.0) {
            ux = metre.cx / printScale;
            uy = metre.cy / printScale;
        }
    } else {
        const gfx::Point p1 = view.WorldToScreen(Pt(1, 1, 0));
        const gfx::Point p2 = view.WorldToScreen(Pt(2, 2, 0));
        ux = std::abs(p2.x - p1.x);
        uy = std::abs(p2.y - p1.y);
    }

    // Tenths of a degree, of the angle less its whole turns.
    logFont.escapement = static_cast<int>(WithinTurn(angle) * 10);
    logFont.orientation = logFont.escapement;

    // Character height to cell height.
    const gfx::TextMetrics tm = dc.GetTextMetrics();
    const int charHeight = tm.tmHeight - tm.tmInternalLeading - tm.tmExternalLeading - tm.tmDescent;
    const double q = charHeight > 0 ? static_cast<double>(tm.tmHeight) / charHeight : 1.0;

    double h = 0.0;
    double w = 0.0;
    if (modelSpace) {
        h = height * uy * s * q;
        w = width * ux * s;
    } else {
        h = height * surfaceY * q;
        w = width * surfaceX;
    }
    int fontHeight = gfx::ToDeviceUnits(h);
    int fontWidth = gfx::ToDeviceUnits(w);

    if (fontHeight < 5) {
        fontHeight = 3;
        fontWidth = 1;
    } else if (fontHeight < 6) {
        fontWidth = 1;
    }
    if (fontWidth < 1)
        fontWidth = 1;
    if (!dc.IsPrinting()) {
        fontHeight = std::min(fontHeight, 4096);
        fontWidth = std::min(fontWidth, 1365);
    } else {
        // The font record itself cannot hold more.
        fontHeight = std::min(fontHeight, gfx::Font::MaxSize);
        fontWidth = std::min(fontWidth, gfx::Font::MaxSize);
    }
    logFont.height = fontHeight;
    logFont.width = fontWidth;
    logFont.weight = weight;
    logFont.italic = italic;
    logFont.underline = underline;

    // The cached font object takes the new request (a paint makes the fonts of its texts again and again).
    if (!font)
        font = std::make_unique<gfx::Font>();
    return font->CreateFontIndirect(logFont);
}

void TextStyle::Write(std::wostream& out) const {
    out << FileWord(name, L"_") << L"  " << height << L"  " << width << L"  " << angle << L"  " << colour
        << L"  " << weight << L"  " << Flag(italic) << L"  " << Flag(underline) << L"  " << Flag(modelSpace)
        << L"  " << Flag(application) << L"  " << StoredFaceName(logFont.faceName) << L"\r\n";
}

std::wstring TextStyle::StoredFaceName(const std::wstring& faceName) {
    std::wstring face = faceName;
    std::erase_if(face, [](wchar_t c) { return c == L'\t' || c == L'\r' || c == L'\n'; });
    face.erase(0, std::min(face.find_first_not_of(L' '), face.size()));
    if (face.size() > 31)
        face.resize(31);
    return face;
}

void TextStyle::Read(std::wistream& in) {
    in >> name;
    for (double* value : {&height, &width, &angle})
        ReadFileReal(in, *value);
    ReadFileInt(in, colour);
    ReadFileInt(in, weight);
    ReadFlag(in, italic);
    ReadFlag(in, underline);
    ReadFlag(in, modelSpace);
}
