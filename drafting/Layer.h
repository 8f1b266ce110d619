// Layer: one entry of the document's layer table — a name that drawing objects refer to, an attribute index
// and the visible, locked and application flags. Plain value record.
#pragma once

#include <iosfwd>
#include <string>

class Attribute;
class DrawDocument;

class Layer {
public:
    Layer() = default;
    Layer(const std::wstring& layerName, int attribute, bool isVisible)
        : name(layerName), attributeIndex(attribute), visible(isVisible) {}

    std::wstring GetName() const { return name; }
    // The document's attribute at the layer's index (entry 0 when out of range); null without a document or
    // attributes.
    Attribute* GetAttribute() const;
    // Thickness class of the layer's attribute; 0 without one.
    int GetThickness() const;

    // Name, visible, locked, application and attribute index, separated by two blanks, then CR LF.
    void Write(std::wostream& out) const;
    // Files of version 1.01 and older hold no application flag. Nothing is read without a document.
    void Read(std::wistream& in);

    DrawDocument* document = nullptr; // not owned
    std::wstring name = L"Layer";
    int attributeIndex = 0;
    bool visible = true;
    bool locked = false;
    bool application = false;
};

class DrawObj;

// DrawObj::GetLayer for the objects of a drawing in turn while the layer table stays as it is: the layer
// found last serves every following object that names it, as a lookup would find it again.
class LayerLookup {
public:
    Layer* Of(DrawObj& object);
    void Reset() { last = nullptr; }

private:
    Layer* last = nullptr;
};
