// CDravDoc: the object under a point, the selection, the picked pair with Extend and Trim, and explode. No
// picked slot outlives the object it names.
#include "document/CDravDoc.h"

#include "drafting/DrawView.h"
#include "graphics/DrawNode.h"

#include <limits>
#include <typeinfo>

// Finds the object under a point, answers questions about the selection, and edits a picked pair.
// PickObject fills the first slot and then the second, and Extend and Trim do nothing until both
// are set. Each of them first tries its change on copies through PickedChangeKept, and only then
// touches the real objects and marks the document modified. DeselectAll clears the selection flags
// and releases the pair.
DrawObj* CDravDoc::FindObjectNear(const Pt& point, bool second) {
    DrawView* view = GetFirstView();
    if (!view)
        return nullptr;
    const double t = view->PixelsToMetres(view->GetSelectDistance());
    auto pickable = [](DrawObj* object) {
        const Layer* layer = object->GetLayer();
        return layer && layer->visible && !layer->locked;
    };
    // Gives the index of the nearest pickable object, or -1. Passing the best index as skip yields
    // the second nearest.
    auto nearest = [&](int skip) {
        int best = -1;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int i = 0; i < objects.GetCount(); ++i) {
            if (i == skip)
                continue;
            DrawObj* object = objects.GetAt(i);
            if (!pickable(object))
                continue;
            const double d = object->DistanceTo(point);
            // Both tests are strict: an object exactly at distance t is missed, and of two equally
            // near the earlier one wins. With t = 0.5 and distances 0.4, 0.2, 0.2 the result is
            // index 1, and skipping 1 gives index 2.
            if (d < t && d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    };
    if (!second) {
        // A node is the preferred target: the object of the first node within the distance.
        for (int n = 0; n < model.GetNodeCount(); ++n) {
            const Node* node = model.GetNode(n);
            if (node->GetPosition().DistanceTo(point) >= t)
                continue;
            // The exact type test makes the static_cast valid and leaves out classes derived from
            // DrawNode. If no pickable object bears the node's name, the search goes on with the
            // next node.
            for (DrawObj* object : objects)
                if (typeid(*object) == typeid(DrawNode) &&
                    static_cast<DrawNode*>(object)->GetName() == node->Name && pickable(object))
                    return object;
        }
    }
    const int candidate = nearest(-1);
    if (!second)
        return objects.GetAt(candidate);
    return candidate < 0 ? nullptr : objects.GetAt(nearest(candidate));
}

DrawObj* CDravDoc::GetSelectedObject(int n) const {
    for (DrawObj* object : objects)
        if (object->selected && n-- == 0)
            return object;
    return nullptr;
}

bool CDravDoc::IsApplicationObjectSelected() {
    for (DrawObj* object : objects) {
        if (!object->selected)
            continue;
        const Layer* layer = layers.FindByName(object->GetLayerName());
        if (layer && layer->application)
            return true;
    }
    return false;
}

void CDravDoc::ExtendPickedObject() {
    if (!pickedFirst || !pickedSecond)
        return;
    // The pair comes in as parameters so that the same change can run on the copies and then on
    // the originals.
    const auto extend = [](DrawObj& boundary, DrawObj& target) { return boundary.Extend(&target); };
    if (!PickedChangeKept(extend, L"Extend"))
        return;
    UpdateAllViews(pickedSecond);
    extend(*pickedFirst, *pickedSecond);
    SetModifiedFlag(true);
}

void CDravDoc::TrimPickedObject(const Pt& point) {
    if (!pickedFirst || !pickedSecond)
        return;
    // The roles differ from Extend: here the second object does the work and the first is its
    // boundary.
    const auto trim = [&point](DrawObj& boundary, DrawObj& target) { return target.Trim(&boundary, point); };
    if (!PickedChangeKept(trim, L"Trim"))
        return;
    UpdateAllViews(pickedSecond);
    trim(*pickedFirst, *pickedSecond);
    SetModifiedFlag(true);
}

// Returns false only when the change took effect on the copies and its result would not be kept;
// the user is then told and the originals stay untouched.
bool CDravDoc::PickedChangeKept(const std::function<bool(DrawObj& first, DrawObj& second)>& change,
                                const std::wstring& command) {
    if (!pickedFirst || !pickedSecond)
        return true;
    // Objects without a copy in place, the structural ones, are changed by none of the edits of a pair.
    const std::unique_ptr<DrawObj> first = pickedFirst->Clone(Pt(0, 0, 0));
    const std::unique_ptr<DrawObj> second = pickedSecond->Clone(Pt(0, 0, 0));
    if (!first || !second)
        return true;
    bool changed = false;
    const bool added = AdditionsKept([&] { changed = change(*first, *second); });
    // A change that does nothing on the copies passes, since there is no result that could be
    // lost.
    if (!changed || (added && first->RecordKept() && second->RecordKept()))
        return true;
    ReportResultNotKept(command);
    return false;
}

void CDravDoc::DeselectAll() {
    for (DrawObj* object : objects) {
        if (object->selected) {
            object->selected = false;
            UpdateAllViews(object);
        }
    }
    ReleasePickedAll();
}

void CDravDoc::PickObject(DrawObj* object) {
    if (!pickedFirst) {
        pickedFirst = object;
        pickedSecond = nullptr;
    } else {
        // A further pick replaces the second object and leaves the first: picking A, B, C gives
        // the pair A and C.
        pickedSecond = object;
    }
}

bool CDravDoc::ExplodeObject(int i) {
    DrawObj* object = objects.GetAt(i);
    if (!object || !object->Explode())
        return false;
    // The pieces were appended behind the object, so its index still holds.
    DeleteObjectAt(i);
    return true;
}
