// TextStyle: one entry of the document's text-style table — character height and width in metres on paper,
// angle in degrees, colour (-1 by layer), weight, italic, underline, the font request and the font last made
// for a view and device context. Model-space styles follow the drawing and the print scale; the others keep
// their size on the device.
#pragma once

#include "platform/gfx/Font.h"

#include <iosfwd>
#include <memory>
#include <string>

class DrawView;
namespace gfx {
class DeviceContext;
}

class TextStyle {
public:
    TextStyle();
    // Copies every field but the font cache, which the copy leaves empty.
    TextStyle(const TextStyle& other);
    TextStyle& operator=(const TextStyle& other);
    ~TextStyle();

    std::wstring GetName() const { return name; }
    void SetHeight(double metres) { height = metres; }
    void SetWidth(double metres) { width = metres; }
    void SetAngle(double degrees) { angle = degrees; }
    // -1 takes the colour of the object's layer.
    void SetColor(int value) { colour = value; }
    void SetApplicationFlag(bool value) { application = value; }

    // Makes the style's font for the view and device context and keeps it in the cache; false when the font
    // could not be created (the cache then holds the request without a font).
    bool CreateFont(DrawView& view, gfx::DeviceContext& dc);
    // The font made by the last CreateFont, or null.
    const gfx::Font* GetFont() const { return font.get(); }

    // Name, height, width, angle, colour, weight, italic, underline, model space, application and face name,
    // separated by two blanks, then CR LF.
    void Write(std::wostream& out) const;
    // The first nine values (up to the model-space flag); the document reader takes the rest.
    void Read(std::wistream& in);
    // A face name as the file keeps it, written and read alike: tabs and line breaks removed, leading blanks
    // dropped, cut to 31 characters.
    static std::wstring StoredFaceName(const std::wstring& faceName);

    std::wstring name = L"TextStyle";
    double height = 0.0025;  // metres on paper
    double width = 0.000875; // metres on paper
    double angle = 0.0;      // degrees, counter-clockwise
    bool italic = false;
    bool underline = false;
    int colour = -1; // -1 = the colour of the object's layer
    int weight = 400;
    gfx::LogFont logFont;
    bool modelSpace = true;
    bool application = false;

private:
    std::unique_ptr<gfx::Font> font;
};
