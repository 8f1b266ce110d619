// CDravDoc: the render list of the shaded view — the renderable objects of the repainted area, farthest
// first.
#include "document/CDravDoc.h"

#include "platform/gfx/DeviceContext.h"

void CDravDoc::PrepareRender(Pt eye, DrawView& view, gfx::DeviceContext& dc) {
    if (!drawOptions.renderMode)
        return;
    for (DrawObj* object : objects) {
        const Layer* layer = object->GetLayer();
        if (!layer || !layer->visible)
            continue;
        if (dc.RectVisible(object->GetInvalidateRect(view)) && object->IsRenderable())
            object->AddToRenderList();
    }
    for (DrawObj* entry : renderList)
        entry->SetDepthKey(eye);
    renderList.Sort(DrawObjDepthGreater);
}

bool CDravDoc::AppendToRenderList(DrawObj* object) {
    return renderList.Add(object);
}
