// Field<T>: a structure or enumeration field, set back to its default value when its component is destroyed.
#pragma once

#include "core/ReleasableField.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace Kelvo {

/// A value of a structure or enumeration type kept as a component field; the owning component's destruction
/// sets it back to T{}. Primitive fields (integers, floating point, bool, char) keep their values on destroy,
/// so they are plain members and never wrapped.
template <class T>
class Field final : public ReleasableField {
    static_assert(!std::is_arithmetic_v<T>, "primitive fields keep their values: declare them as plain members");
    static_assert(std::is_default_constructible_v<T>, "a released field goes back to T{}");

public:
    Field() : m_Value{} {}
    /// Holds the value.
    Field(T value) : m_Value(std::move(value)) {}
    Field(const Field& other) : ReleasableField(other), m_Value(other.m_Value) {}
    Field& operator=(const Field& other) {
        m_Value = other.m_Value;
        return *this;
    }
    Field& operator=(T value) {
        m_Value = std::move(value);
        return *this;
    }

    /// The value, to change in place.
    T& get() { return m_Value; }
    /// The value.
    const T& get() const { return m_Value; }
    operator const T&() const { return m_Value; }
    T* operator->() { return &m_Value; }
    const T* operator->() const { return &m_Value; }

    friend bool operator==(const Field& a, const Field& b) requires std::equality_comparable<T> {
        return a.m_Value == b.m_Value;
    }
    friend bool operator==(const Field& a, const T& b) requires std::equality_comparable<T> { return a.m_Value == b; }

    /// Sets the value back to T{}.
    void Release() override { m_Value = T{}; }

private:
    T m_Value;
};

} // namespace Kelvo
