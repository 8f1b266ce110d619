// ElementLoadSymbol: the text style and the element lookup of the element-load symbols.
#include "graphics/ElementLoadSymbol.h"

#include "model/FrameModel.h"

ElementLoadSymbol::ElementLoadSymbol(DrawDocument* doc) : DrawObj(doc) {
    textStyleName = L"Loads";
}

VexaBeam* ElementLoadSymbol::GetBeam() const {
    const FrameModel* model = ModelOf(*this);
    return model ? model->FindBeam(beamName) : nullptr;
}
