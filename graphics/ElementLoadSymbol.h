// ElementLoadSymbol: the base of the symbols of an element's loads drawn beside the element rather than as
// force arrows (distributed loads, temperature loads, imperfections): the names of the element and of its
// load, both looked up at every use, the text style "Loads" and no record of its own in the document file.
#pragma once

#include "drafting/DrawObj.h"
#include "graphics/StructuralObject.h"

#include <string>

class VexaBeam;

class ElementLoadSymbol : public DrawObj, public StructuralObject {
public:
    std::wstring GetName() const override { return loadName; }
    std::wstring GetBeamName() const { return beamName; }
    void SetBeamName(const std::wstring& name) { beamName = name; }
    LoadCarrier GetCarrierKind() const override { return LoadCarrier::Element; }
    std::wstring GetCarrierName() const override { return beamName; }
    // The element of the document's model; null when the lookup fails.
    VexaBeam* GetBeam() const;

    bool IsRenderable() override { return true; }
    bool AddToRenderList() override;
    void SetDepthKey(Pt) override { depthKey = 0.0; }
    void Read(std::wistream&) override {}
    void Write(std::wostream&) override {}

protected:
    explicit ElementLoadSymbol(DrawDocument* doc);

    std::wstring loadName;
    std::wstring beamName;
};
