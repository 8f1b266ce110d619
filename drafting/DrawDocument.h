// DrawDocument: what the drawing objects need of their document — the drawing tables with their fallback
// lookups, the first view, the current entries, adding objects, the render list and the page settings they
// read. The program's document implements it; tests use a stand-in.
#pragma once

#include <memory>
#include <string>

class Attribute;
class DimensionStyle;
class DocDrawOptions;
class DrawObj;
class DrawView;
class FrameModel;
class Layer;
class TextStyle;

class DrawDocument {
public:
    virtual ~DrawDocument() = default;

    virtual DrawView* GetFirstView() = 0;

    // By index: an index outside the table gives entry 0, an empty table null.
    virtual Attribute* GetAttribute(int index) = 0;
    // The index of an equal attribute, appended first when there is none.
    virtual int FindOrAddAttribute(const Attribute& attribute) = 0;

    virtual int GetLayerCount() = 0;
    virtual Layer* GetLayer(int index) = 0;
    virtual int GetTextStyleCount() = 0;
    virtual TextStyle* GetTextStyle(int index) = 0;
    virtual int GetDimensionStyleCount() = 0;
    virtual DimensionStyle* GetDimensionStyle(int index) = 0;

    // GUI text n of the current GUI language; empty when n is beyond the table.
    virtual std::wstring GetGuiText(int number) const = 0;

    virtual std::wstring GetCurrentLayerName() = 0;
    virtual int GetCurrentAttributeIndex() = 0;

    // Appends to the drawing list, which takes ownership; a full list drops the object.
    virtual void AddObject(std::unique_ptr<DrawObj> object) = 0;
    // Appends to the render list (not owning); false when the list is full.
    virtual bool AppendToRenderList(DrawObj* object) = 0;
    virtual bool IsRenderMode() = 0;

    // Page settings: the print scale n of 1:n and the "PS-compatible" option.
    virtual double GetPrintScale() = 0;
    virtual bool IsPSCompatible() = 0;

    virtual void UpdateAllViews(DrawObj* hint) = 0;
    virtual void SetModifiedFlag() = 0;
    // The structural model's results-valid flag.
    virtual void SetResultsValid(bool valid) = 0;

    // The structural model that the structural drawing objects show; null in a document without one.
    virtual FrameModel* GetModel() { return nullptr; }
    // The switches of the shaded view; null: their defaults.
    virtual const DocDrawOptions* GetDrawOptions() { return nullptr; }
    // After an edit of the model: back to the model view of the selected result case.
    virtual void ResetResultView() {}
};
