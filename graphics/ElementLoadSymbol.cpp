// ElementLoadSymbol: the text style, the element lookup and the render list of the element-load symbols.
#include "graphics/ElementLoadSymbol.h"

#include "drafting/DrawDocument.h"
#include "model/FrameModel.h"

ElementLoadSymbol::ElementLoadSymbol(DrawDocument* doc) : DrawObj(doc) {
    textStyleName = L"Loads";
}

VexaBeam* ElementLoadSymbol::GetBeam() const {
    const FrameModel* model = ModelOf(*this);
    return model ? model->FindBeam(beamName) : nullptr;
}

bool ElementLoadSymbol::AddToRenderList() {
    if (!document)
        return false;
    document->AppendToRenderList(this);
    return true;
}
