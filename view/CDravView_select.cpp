// CDravView: picking and window selection, the select commands, the selection counts by exact class, and
// Delete, Explode and the copy of the view's picture to the clipboard.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "drafting/Layer.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"
#include "platform/qt/QtDeviceContext.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace {
// Objects on a visible layer that is not locked are the ones a click, a window or a command may select.
bool IsSelectable(DrawObj& object) {
    const Layer* layer = object.GetLayer();
    return layer && layer->visible && !layer->locked;
}

template <class T> int CountSelectedExactly(const CDravDoc* doc) {
    if (!doc)
        return 0;
    int n = 0;
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        if (const DrawObj* object = doc->GetObject(i); object->selected && typeid(*object) == typeid(T))
            ++n;
    return n;
}

// Deletes, from the last object to the first, every object that doom names. A deletion may take further
// objects along, before or after it: each step reads the list afresh from the place of the last deletion
// downwards (the objects before it only move down), so no index or pointer outlives a deletion.
void DeleteFromLast(CDravDoc& doc, const std::function<bool(DrawObj&)>& doom) {
    for (int i = doc.GetObjectCount() - 1; i >= 0; --i) {
        i = std::min(i, doc.GetObjectCount() - 1);
        if (i < 0)
            break;
        if (DrawObj* object = doc.GetObject(i); object && doom(*object))
            doc.DeleteObjectAt(i);
    }
}
} // namespace

DrawObj* CDravView::PickAt(gfx::Point client) {
    if (!document)
        return nullptr;
    DrawObj* first = nullptr;
    for (int i = 0; i < document->GetObjectCount(); ++i) {
        DrawObj* object = document->GetObject(i);
        if (!IsSelectable(*object))
            continue;
        // The flag says the region is for picking: a polyline gives its bands only then.
        const std::unique_ptr<gfx::Region> region = object->CreateSelectionRegion(*this, 1);
        if (!region || !region->Contains(client))
            continue;
        object->selected = !object->selected;
        document->UpdateAllViews(object);
        if (object->selected && !first)
            first = object;
    }
    if (first)
        hasSelection = true;
    return first;
}

bool CDravView::SelectInWindow(int keyState, const gfx::Rect& window) {
    if (!document)
        return false;
    const bool keep = keyState == (LeftButton | ControlKey);
    bool toggled = false;
    for (int i = 0; i < document->GetObjectCount(); ++i) {
        DrawObj* object = document->GetObject(i);
        if (!IsSelectable(*object))
            continue;
        const gfx::Rect r = object->GetSelectionRect(*this).Normalized();
        const bool hit = crossing ? r.Intersects(window)
                                  : r.top >= window.top && r.bottom <= window.bottom &&
                                        r.left >= window.left && r.right <= window.right;
        if (hit) {
            object->selected = !object->selected;
            toggled = true;
        } else if (object->selected && !keep) {
            object->selected = false;
        } else {
            continue;
        }
        document->UpdateAllViews(object);
    }
    return toggled;
}

void CDravView::DeselectAll() {
    if (!document)
        return;
    document->DeselectAll();
    hasSelection = false;
}

int CDravView::CountSelectedLines() {
    return CountSelectedExactly<DrawLine>(document);
}
int CDravView::CountSelectedTexts() {
    return CountSelectedExactly<DrawTxt>(document);
}
int CDravView::CountSelectedPolyLines() {
    return CountSelectedExactly<DrawPolyLine>(document);
}
int CDravView::CountSelectedDimensions() {
    return CountSelectedExactly<DrawLinearDimension>(document);
}

void CDravView::OnSelectOneByOne() {
    windowSelection = false;
    crossing = false;
}

void CDravView::OnSelectWindow() {
    windowSelection = !windowSelection;
    if (!windowSelection)
        crossing = false;
    else
        secondPoint = false; // the next click is the window's first corner
    dragMode = false;
}

void CDravView::OnWindowSelectionMode() {
    crossing = !crossing;
    if (crossing && !windowSelection) {
        windowSelection = true;
        secondPoint = false;
    }
    dragMode = false;
}

void CDravView::OnSelectAll() {
    if (!document)
        return;
    for (int i = 0; i < document->GetObjectCount(); ++i) {
        DrawObj* object = document->GetObject(i);
        if (object->selected || !IsSelectable(*object))
            continue;
        object->selected = true;
        document->UpdateAllViews(object);
        hasSelection = true;
    }
}

void CDravView::SetSelectableObjects(const std::function<bool(DrawObj&)>& choose) {
    if (!document)
        return;
    hasSelection = false;
    for (int i = 0; i < document->GetObjectCount(); ++i) {
        DrawObj* object = document->GetObject(i);
        if (!IsSelectable(*object))
            continue;
        object->selected = choose(*object);
        hasSelection = hasSelection || object->selected;
    }
    OnRedraw();
}

void CDravView::OnInvertSelection() {
    SetSelectableObjects([](DrawObj& object) { return !object.selected; });
}

void CDravView::OnSelectFrameElements() {
    SetSelectableObjects([](DrawObj& object) { return dynamic_cast<DrawBeam*>(&object) != nullptr; });
}

void CDravView::OnDelete() {
    if (!document)
        return;
    if (!document->GetSelectedObject(0)) {
        AskUser(document->GetGuiText(40), document->GetGuiText(41), PromptButtons::Ok);
        hasSelection = false;
        return;
    }
    if (document->GetSelectedObject(1)) {
        // Two or more: all of them, or the one chosen from the list.
        if (MessageDlg(document->GetGuiText(39), 4).DoModal() != 1) {
            const int chosen = objectChooser ? objectChooser() : -1;
            DrawObj* keep = chosen >= 0 ? document->GetSelectedObject(chosen) : nullptr;
            if (!keep)
                return;
            DeselectAll();
            keep->selected = true;
        }
    }
    // A node goes only with the elements that leave it alone; a support or node whose model node has gone
    // goes after them.
    DeleteFromLast(*document,
                   [](DrawObj& object) { return object.selected && !dynamic_cast<DrawNode*>(&object); });
    const FrameModel& model = document->model;
    DeleteFromLast(*document, [&model](DrawObj& object) {
        if (const auto* node = dynamic_cast<DrawNode*>(&object))
            return !model.HasNode(node->GetName());
        if (const auto* support = dynamic_cast<DrawSupport*>(&object))
            return !model.HasNode(support->GetName());
        return false;
    });
    OnRedraw();
    document->SetModifiedFlag(true);
    document->model.SetResultsValid(false);
    hasSelection = false;
}

void CDravView::OnExplode() {
    if (!document)
        return;
    // The pieces are appended behind the walk's end and are not visited. They are tried first: the file must
    // keep every one.
    int end = document->GetObjectCount();
    const bool kept = document->AdditionsKept([&] {
        for (int i = 0; i < end; ++i)
            if (DrawObj* object = document->GetObject(i); object->selected)
                object->Explode();
    });
    if (!kept) {
        ReportResultNotKept(L"Explode");
        return;
    }
    bool exploded = false;
    for (int i = 0; i < std::min(end, document->GetObjectCount());) {
        DrawObj* object = document->GetObject(i);
        if (object->selected && document->ExplodeObject(i)) {
            exploded = true;
            --end;
        } else {
            ++i;
        }
    }
    if (!exploded)
        return;
    DeselectAll();
    OnRedraw();
    document->SetModifiedFlag(true);
}

void CDravView::OnCopyClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        ShowMessage(L"Cannot open the Clipboard");
        return;
    }
    clipboard->clear();
    const std::unique_ptr<gfx::DeviceContext> windowDC = CreateWindowDC();
    OnPrepareDC(*windowDC);
    const std::unique_ptr<gfx::DeviceContext> image =
        windowDC->CreateImageContext(viewport()->width(), viewport()->height());
    const auto* picture = dynamic_cast<const QtDeviceContext*>(image.get());
    if (!picture || !picture->Image()) {
        ShowMessage(L"Unable to set Clipboard data");
        return;
    }
    OnPrepareDC(*image);
    OnDraw(*image);
    clipboard->setImage(*picture->Image());
    if (clipboard->image().isNull())
        ShowMessage(L"Unable to set Clipboard data");
}
