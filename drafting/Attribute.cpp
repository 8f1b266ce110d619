// Attribute record in the [ATTRIBUTES] section and the rule that resolves by-layer fields.
#include "drafting/Attribute.h"

#include "core/TextStream.h"
#include "drafting/DrawDocument.h"
#include "drafting/Layer.h"

#include <istream>
#include <ostream>

void Attribute::Write(std::wostream& out) const {
    out << LType << L"  " << LTScale << L"  " << Thickness << L"  " << Color;
}

void Attribute::Read(std::wistream& in) {
    ReadFileInt(in, LType);
    ReadFileReal(in, LTScale);
    ReadFileInt(in, Thickness);
    ReadFileInt(in, Color);
}

Attribute ResolveAttribute(DrawDocument& document, int attributeIndex, const std::wstring& layerName) {
    const Attribute* own = document.GetAttribute(attributeIndex);
    Attribute result = own ? *own : Attribute();
    const Layer* layer = nullptr;
    for (int i = 0; i < document.GetLayerCount() && !layer; ++i) {
        const Layer* candidate = document.GetLayer(i);
        if (candidate && candidate->name == layerName)
            layer = candidate;
    }
    if (!layer)
        layer = document.GetLayer(0);
    const Attribute* byLayer = layer ? layer->GetAttribute() : nullptr;
    if (byLayer) {
        if (result.Color == -1)
            result.Color = byLayer->Color;
        if (result.LType == -1)
            result.LType = byLayer->LType;
        if (result.Thickness == -1)
            result.Thickness = byLayer->Thickness;
    }
    return result;
}
