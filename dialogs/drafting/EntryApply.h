// The Apply of the drawing sheet's entry pages, one contract for all of them.
#pragma once

#include <functional>
#include <memory>

class CDravDoc;
class DraftingPage;
class DrawObj;
class DrawView;

// What an entry page's Apply makes from its fields: a new object, or an existing one it changed (the
// polyline under construction); neither when there is nothing to make.
struct EntryObject {
    std::unique_ptr<DrawObj> created;
    DrawObj* changed = nullptr; // not owned
};
using EntryMaker = std::function<EntryObject(CDravDoc& doc, DrawView& view)>;

// Without a view or a document nothing happens. The page's fields are read; a value the data exchange
// refuses has shown its message and stops the Apply, so that nothing is made from a stale field. make builds
// the object (typed points go through the view's UcsToWorld). A new object gets the document, its current
// attribute and current layer and is appended (a full drawing list keeps what it has). The document is then
// marked modified and the object redrawn. Returns the object made or changed, or null.
DrawObj* ApplyEntryPage(DraftingPage& page, const EntryMaker& make);

// Whether object (compared by address only) is still one of the document's drawing objects.
bool IsInDocument(const CDravDoc& doc, const DrawObj* object);
