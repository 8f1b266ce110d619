// Layer lookups and its line in the [LAYERS] section.
#include "drafting/Layer.h"

#include "drafting/Attribute.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawObj.h"
#include "drafting/RecordIO.h"

#include <istream>
#include <ostream>

Attribute* Layer::GetAttribute() const {
    return document ? document->GetAttribute(attributeIndex) : nullptr;
}

int Layer::GetThickness() const {
    const Attribute* attribute = GetAttribute();
    return attribute ? attribute->Thickness : 0;
}

Layer* LayerLookup::Of(DrawObj& object) {
    // The first layer of that name is the one found last: GetLayer gives an object the name of what it found.
    if (!last || object.GetLayerName() != last->name)
        last = object.GetLayer();
    return last;
}

void Layer::Write(std::wostream& out) const {
    out << FileWord(name, L"_") << L"  " << Flag(visible) << L"  " << Flag(locked) << L"  "
        << Flag(application) << L"  " << attributeIndex << L"\r\n";
}

void Layer::Read(std::wistream& in) {
    if (!document)
        return;
    in >> name;
    ReadFlag(in, visible);
    ReadFlag(in, locked);
    if (FileVersionAbove(1.01))
        ReadFlag(in, application);
    else
        application = false;
    ReadAttributeIndex(in, attributeIndex);
}
