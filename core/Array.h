// Array<T, N>: a fixed-length array field with reference semantics, reset for every holder on destroy.
#pragma once

#include "core/ReleasableField.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>

namespace Kelvo {

/// A reference to an array of N elements, as a component field. Copies refer to the same elements; when the
/// owning component is destroyed every element is reset to its empty or zero value for all holders, and the
/// field starts over with a fresh array of default elements.
template <class T, std::size_t N>
class Array final : public ReleasableField {
public:
    using value_type = T;
    using iterator = typename std::array<T, N>::iterator;
    using const_iterator = typename std::array<T, N>::const_iterator;

    /// An array of default elements.
    Array() : m_Items(std::make_shared<std::array<T, N>>()) {}
    /// An array starting with the values (at most N; the rest are default).
    Array(std::initializer_list<T> values) : Array() {
        std::size_t i = 0;
        for (const T& v : values)
            if (i < N) (*m_Items)[i++] = v;
    }
    /// Another reference to the same elements.
    Array(const Array& other) : ReleasableField(other), m_Items(other.m_Items) {}
    /// Refers to the other's elements from now on.
    Array& operator=(const Array& other) {
        m_Items = other.m_Items;
        return *this;
    }

    /// Number of elements, N.
    static constexpr int Length() { return static_cast<int>(N); }
    /// Number of elements, for standard algorithms.
    static constexpr std::size_t size() { return N; }
    /// The element at the index (the index must be in range).
    T& operator[](int index) { return (*m_Items)[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return (*m_Items)[static_cast<std::size_t>(index)]; }
    /// True when both fields refer to the same elements.
    bool SharesWith(const Array& other) const { return m_Items == other.m_Items; }
    /// The elements as a standard array (the storage every holder sees).
    std::array<T, N>& items() { return *m_Items; }
    const std::array<T, N>& items() const { return *m_Items; }

    iterator begin() { return m_Items->begin(); }
    iterator end() { return m_Items->end(); }
    const_iterator begin() const { return m_Items->begin(); }
    const_iterator end() const { return m_Items->end(); }

    /// Resets every element for all holders, then lets this field start a fresh array.
    void Release() override {
        auto old = std::move(m_Items);
        m_Items = std::make_shared<std::array<T, N>>();
        old->fill(T{});
    }

private:
    std::shared_ptr<std::array<T, N>> m_Items;
};

} // namespace Kelvo
