// List<T>: a list field with reference semantics, emptied for every holder when its component is destroyed.
#pragma once

#include "core/ReleasableField.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvo {

/// A reference to a list, as a component field. Copies refer to the same list, so a list handed to another
/// object is shared with it; when the owning component is destroyed the list is emptied for all holders and
/// the field itself starts over with a fresh empty list. Use Clone() for an independent copy.
template <class T>
class List final : public ReleasableField {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    /// A new empty list.
    List() : m_Items(std::make_shared<std::vector<T>>()) {}
    /// A new list holding the values.
    List(std::initializer_list<T> values) : m_Items(std::make_shared<std::vector<T>>(values)) {}
    /// A new list holding a copy of the values.
    explicit List(std::vector<T> values) : m_Items(std::make_shared<std::vector<T>>(std::move(values))) {}
    /// Another reference to the same list.
    List(const List& other) : ReleasableField(other), m_Items(other.m_Items) {}
    /// Refers to the other's list from now on (this field's previous list is left to its other holders).
    List& operator=(const List& other) {
        m_Items = other.m_Items;
        return *this;
    }
    /// Refers to a new list holding the values.
    List& operator=(std::initializer_list<T> values) {
        m_Items = std::make_shared<std::vector<T>>(values);
        return *this;
    }

    /// Number of elements.
    int Count() const { return static_cast<int>(m_Items->size()); }
    /// True when the list holds nothing.
    bool empty() const { return m_Items->empty(); }
    /// Number of elements, for standard algorithms.
    std::size_t size() const { return m_Items->size(); }
    /// The element at the index (the index must be in range).
    T& operator[](int index) { return (*m_Items)[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return (*m_Items)[static_cast<std::size_t>(index)]; }

    /// Appends a value.
    void Add(T value) { m_Items->push_back(std::move(value)); }
    /// Appends every value of a range.
    template <class R>
    void AddRange(const R& values) {
        m_Items->insert(m_Items->end(), std::begin(values), std::end(values));
    }
    /// Inserts a value before the index (0 to Count()); false when the index is out of range.
    bool Insert(int index, T value) {
        if (index < 0 || index > Count()) return false;
        m_Items->insert(m_Items->begin() + index, std::move(value));
        return true;
    }
    /// Removes the first element equal to the value; false when there is none.
    bool Remove(const T& value) {
        auto it = std::find(m_Items->begin(), m_Items->end(), value);
        if (it == m_Items->end()) return false;
        m_Items->erase(it);
        return true;
    }
    /// Removes the element at the index; false when the index is out of range.
    bool RemoveAt(int index) {
        if (index < 0 || index >= Count()) return false;
        m_Items->erase(m_Items->begin() + index);
        return true;
    }
    /// Removes every element (for every holder of the list).
    void Clear() { m_Items->clear(); }
    /// Whether an element equals the value.
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    /// Index of the first element equal to the value, or -1.
    int IndexOf(const T& value) const {
        auto it = std::find(m_Items->begin(), m_Items->end(), value);
        return it == m_Items->end() ? -1 : static_cast<int>(it - m_Items->begin());
    }

    /// An independent list with copies of the elements.
    List Clone() const { return List(*m_Items); }
    /// True when both fields refer to the same list.
    bool SharesWith(const List& other) const { return m_Items == other.m_Items; }
    /// The elements as a standard vector (the same storage every holder sees).
    std::vector<T>& items() { return *m_Items; }
    const std::vector<T>& items() const { return *m_Items; }

    iterator begin() { return m_Items->begin(); }
    iterator end() { return m_Items->end(); }
    const_iterator begin() const { return m_Items->begin(); }
    const_iterator end() const { return m_Items->end(); }

    /// Empties the list for every holder, then lets this field start a fresh one.
    void Release() override {
        auto old = std::move(m_Items);
        m_Items = std::make_shared<std::vector<T>>();
        old->clear();
    }

private:
    std::shared_ptr<std::vector<T>> m_Items;
};

} // namespace Kelvo
