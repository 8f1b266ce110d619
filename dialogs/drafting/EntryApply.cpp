// The entry pages' Apply.
#include "dialogs/drafting/EntryApply.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingPage.h"
#include "drafting/DrawObj.h"

DrawObj* ApplyEntryPage(DraftingPage& page, const EntryMaker& make) {
    DrawView* view = page.GetView();
    CDravDoc* doc = page.GetDocument();
    if (!view || !doc)
        return nullptr;
    if (!page.UpdateData(true))
        return nullptr;
    EntryObject made = make(*doc, *view);
    DrawObj* object = made.changed;
    if (made.created) {
        object = made.created.get();
        object->SetDocument(doc);
        object->attributeIndex = doc->GetCurrentAttributeIndex();
        object->SetLayerName(doc->GetCurrentLayerName());
        doc->AddObject(std::move(made.created));
        if (!IsInDocument(*doc, object))
            return nullptr;
    }
    if (!object)
        return nullptr;
    doc->SetModifiedFlag(true);
    doc->UpdateAllViews(object);
    return object;
}

bool IsInDocument(const CDravDoc& doc, const DrawObj* object) {
    for (int i = doc.GetObjectCount() - 1; i >= 0; --i)
        if (doc.GetObject(i) == object)
            return true;
    return false;
}
