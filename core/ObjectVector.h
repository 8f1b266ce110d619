// The program's containers: ObjectVector holds values, ObjectPtrVector owns the objects it points to. Both
// add a fixed maximum count, index access that gives null outside the range, and lookups by exact name, which
// is how objects follow their references to one another.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace object_vector_detail {

// 0x7ffffffe; a container admits an element while its count is below this minus one.
constexpr int MaxCount = 0x7ffffffe;
constexpr int InitialCapacity = 16;

constexpr bool Admits(std::size_t count) {
    return count < static_cast<std::size_t>(MaxCount - 1);
}

// The name lookups compare: the element itself for strings, else its GetName(); a reference where the getter
// gives one, so that comparing copies nothing.
template <class T> decltype(auto) NameOf(const T& element) {
    if constexpr (std::is_convertible_v<const T&, std::wstring>)
        return element;
    else
        return element.GetName();
}

} // namespace object_vector_detail

// A vector of values in insertion order.
template <class T> class ObjectVector {
public:
    static constexpr int MaxCount = object_vector_detail::MaxCount;

    ObjectVector() { elements.reserve(object_vector_detail::InitialCapacity); }
    virtual ~ObjectVector() = default;
    ObjectVector(const ObjectVector&) = default;
    ObjectVector(ObjectVector&&) noexcept = default;
    ObjectVector& operator=(const ObjectVector&) = default;
    ObjectVector& operator=(ObjectVector&&) noexcept = default;

    void Reserve(int count) { elements.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int GetCount() const { return static_cast<int>(elements.size()); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }

    T* GetAt(int i) { return IsValidIndex(i) ? &elements[static_cast<std::size_t>(i)] : nullptr; }
    const T* GetAt(int i) const { return IsValidIndex(i) ? &elements[static_cast<std::size_t>(i)] : nullptr; }

    // Appends a copy unless the container is full; false when refused.
    bool Add(T value) {
        if (!object_vector_detail::Admits(elements.size()))
            return false;
        elements.push_back(std::move(value));
        return true;
    }

    // Inserts before element i; refused (false) when i is no valid index or the container is full. Appending
    // is Add's: the end is no valid index.
    bool InsertAt(T value, int i) {
        if (!IsValidIndex(i) || !object_vector_detail::Admits(elements.size()))
            return false;
        elements.insert(elements.begin() + i, std::move(value));
        return true;
    }

    // The first element, in index order, whose name equals name exactly; null when none.
    T* FindByName(const std::wstring& name) { return GetAt(IndexOfName(name)); }
    const T* FindByName(const std::wstring& name) const { return GetAt(IndexOfName(name)); }

    int IndexOfName(const std::wstring& name) const {
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (object_vector_detail::NameOf(elements[i]) == name)
                return static_cast<int>(i);
        return -1;
    }

    bool ContainsName(const std::wstring& name) const { return IndexOfName(name) >= 0; }

    // Erases the first element whose name equals name; nothing when none.
    void RemoveByName(const std::wstring& name) {
        const int i = IndexOfName(name);
        if (i >= 0)
            elements.erase(elements.begin() + i);
    }

    void Clear() { elements.clear(); }

    // The count and "\r\n", then each element's own record and "\r\n".
    void Write(std::wostream& out) const {
        out << GetCount() << L"\r\n";
        for (const T& element : elements) {
            element.Write(out);
            out << L"\r\n";
        }
    }

    // Sorts ascending and keeps one of every run of exactly equal values. NaNs sort last and are all kept.
    void SortAndRemoveDuplicates() requires std::is_same_v<T, double> {
        std::sort(elements.begin(), elements.end(),
                  [](double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
        RemoveAdjacentDuplicates();
    }

    // Keeps the first of every run of neighbours that are exactly equal.
    void RemoveAdjacentDuplicates() requires std::is_same_v<T, double> {
        elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
    }

    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

private:
    std::vector<T> elements;
};

// A vector of pointers that owns its objects unless told otherwise: the destructor deletes them. A list that
// only refers to objects owned elsewhere must be emptied with Clear(false) before it is destroyed. Add and
// InsertAt take over a pointer they accept and leave a refused one with the caller.
template <class T> class ObjectPtrVector {
public:
    static constexpr int MaxCount = object_vector_detail::MaxCount;

    ObjectPtrVector() { elements.reserve(object_vector_detail::InitialCapacity); }
    virtual ~ObjectPtrVector() { Clear(true); }
    ObjectPtrVector(const ObjectPtrVector&) = delete;
    ObjectPtrVector& operator=(const ObjectPtrVector&) = delete;
    ObjectPtrVector(ObjectPtrVector&& other) noexcept : elements(std::exchange(other.elements, {})) {}
    ObjectPtrVector& operator=(ObjectPtrVector&& other) noexcept {
        if (this != &other) {
            Clear(true);
            elements = std::exchange(other.elements, {});
        }
        return *this;
    }

    void Reserve(int count) { elements.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    int GetCount() const { return static_cast<int>(elements.size()); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }

    T* GetAt(int i) const { return IsValidIndex(i) ? elements[static_cast<std::size_t>(i)] : nullptr; }

    bool Add(T* object) {
        if (!object_vector_detail::Admits(elements.size()))
            return false;
        elements.push_back(object);
        return true;
    }

    bool InsertAt(T* object, int i) {
        if (!IsValidIndex(i) || !object_vector_detail::Admits(elements.size()))
            return false;
        elements.insert(elements.begin() + i, object);
        return true;
    }

    // The first object, in index order, whose name equals name exactly; null when none. Null entries match
    // no name.
    T* FindByName(const std::wstring& name) const { return GetAt(IndexOfName(name)); }

    int IndexOfName(const std::wstring& name) const {
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i] && object_vector_detail::NameOf(*elements[i]) == name)
                return static_cast<int>(i);
        return -1;
    }

    bool ContainsName(const std::wstring& name) const { return IndexOfName(name) >= 0; }

    // Erases entry i, then deletes its object when deleteObject is set; nothing when i is no valid index.
    void RemoveAt(int i, bool deleteObject) {
        if (!IsValidIndex(i))
            return;
        T* object = elements[static_cast<std::size_t>(i)];
        elements.erase(elements.begin() + i);
        if (deleteObject)
            delete object;
    }

    void RemoveByName(const std::wstring& name, bool deleteObject) {
        RemoveAt(IndexOfName(name), deleteObject);
    }

    // Deletes the objects, from the last to the first, when deleteObjects is set; empties the list either
    // way.
    void Clear(bool deleteObjects) {
        if (deleteObjects)
            for (auto it = elements.rbegin(); it != elements.rend(); ++it)
                delete *it;
        elements.clear();
    }

    // Orders the pointers so that greater(a, b) holds for a before b, such as the drawing objects by depth,
    // farthest first. A stable merge sort: a comparator that is no strict weak order (a NaN key) gives some
    // order but never reads outside the list.
    template <class Greater> void Sort(Greater greater) {
        std::stable_sort(elements.begin(), elements.end(), greater);
    }

    // The drawing list's order: by DrawObjDepthGreater, the greatest depth key first. Offered for every
    // element type with such a comparison (found with the type), which is only the drawing object.
    void Sort() requires requires(const T* a) {
        { DrawObjDepthGreater(a, a) } -> std::convertible_to<bool>;
    }
    {
        Sort([](const T* a, const T* b) { return DrawObjDepthGreater(a, b); });
    }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

private:
    std::vector<T*> elements;
};
