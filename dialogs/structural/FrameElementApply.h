// The Apply of the frame element sheet as a plain function over the values of its five pages, the document
// and the view's coordinate system: it checks the entry, finds or creates the two end nodes, creates the
// element with every value of the pages and its drawing objects, and prepares the entry for the next element.
// Every refusal leaves the model and the drawing as they were.
#pragma once

#include "drafting/StructuralPages.h"

#include <string>

class CDravDoc;
class DrawBeam;
class DrawView;
class VexaBeam;

// The values the sheet's Apply reads from its pages.
struct FrameElementEntry {
    ElementPage element;           // "Frame Element": name, end points, releases, options, points, offsets
    std::wstring materialName;     // "Material": the selected material
    int sectionIndex = 0;          // "Section": index into the model's section list
    StabilityValuesPage stability; // "Stability"
    StructureDrawingPage drawing;  // "Drawing": the annotation flags, the hinge size and the changed flag
};

// How an Apply ended: a refusal names its notice (GUI text), the page to show and the control to focus
// (0 none); a success the new element and its drawing object.
struct FrameElementResult {
    int notice = 0;
    int page = -1;
    int focus = 0;
    VexaBeam* beam = nullptr;
    DrawBeam* symbol = nullptr;
    bool Created() const { return beam != nullptr; }
};

// Page indexes of the sheet.
enum FrameElementPageIndex {
    ElementPageIndex,
    MaterialPageIndex,
    SectionPageIndex,
    StabilityPageIndex,
    DrawingPageIndex
};

// Runs the checks and the creation; the notices are shown here. On a refused name the entry gets the next
// free name; after a success it holds the next free name and starts at the last end (user coordinates).
FrameElementResult ApplyFrameElement(FrameElementEntry& entry, CDravDoc& doc, DrawView& view);
