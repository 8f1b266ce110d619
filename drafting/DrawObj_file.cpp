// DrawObj: the base part of every drawing object's record in the document file.
#include "drafting/DrawObj.h"

#include "core/TextStream.h"
#include "drafting/DrawDocument.h"
#include "drafting/Layer.h"
#include "drafting/RecordIO.h"

#include <istream>
#include <locale>
#include <ostream>
#include <sstream>

void DrawObj::Write(std::wostream& out) {
    if (!document)
        return;
    if (layerName.empty()) {
        if (const Layer* first = document->GetLayer(0))
            layerName = first->name;
    }
    out << FileWord(layerName, L"_") << L"  " << attributeIndex;
}

void DrawObj::Read(std::wistream& in) {
    if (!document)
        return;
    if (FileVersionAbove(1.01)) {
        in >> layerName;
    } else {
        int index = 0;
        if (ReadFileInt(in, index)) {
            // An index outside the table gives layer 0.
            const Layer* layer = (index >= 0 && index < document->GetLayerCount()) ? document->GetLayer(index)
                                                                                   : document->GetLayer(0);
            if (layer)
                layerName = layer->name;
        }
    }
    ReadAttributeIndex(in, attributeIndex);
}

bool DrawObj::RecordKept() {
    std::wostringstream record;
    record.imbue(std::locale::classic());
    FileRealCheck check;
    check.Watch(record);
    record << std::fixed;
    Write(record);
    return check.Passed();
}
