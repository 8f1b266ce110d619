// CachedReference: a reference by name that remembers the object it found. The object is taken again without
// a search while the model's revision (FrameModel::GetRevision, advanced by every change) is the one of the
// search, the object still sits at its place in the list and its name still matches; otherwise the list is
// searched anew. The answer is that of the list's own search, the first match in list order.
#pragma once

#include <cstdint>

#include "core/ObjectVector.h"

template <class T> class CachedReference {
public:
    CachedReference() = default;
    // A copy searches anew: it may refer into another model.
    CachedReference(const CachedReference&) {}
    CachedReference& operator=(const CachedReference&) {
        Forget();
        return *this;
    }

    // The first object of list for which matches(object) holds, or null.
    template <class Matches>
    T* Find(const ObjectPtrVector<T>& list, std::uint64_t revision, Matches matches) const {
        // The place is tested before the object is read: a removed object is never touched.
        if (object && stamp == revision && list.GetAt(index) == object && matches(*object))
            return object;
        Forget();
        for (int i = 0; i < list.GetCount(); ++i)
            if (T* candidate = list.GetAt(i); candidate && matches(*candidate)) {
                Remember(candidate, i, revision);
                break;
            }
        return object;
    }

    // Takes the result of a search made elsewhere (object at index of its list, found under revision).
    void Remember(T* found, int at, std::uint64_t revision) const {
        object = found;
        index = at;
        stamp = revision;
    }

    void Forget() const {
        object = nullptr;
        index = -1;
    }

private:
    mutable T* object = nullptr;
    mutable int index = -1;
    mutable std::uint64_t stamp = 0;
};
