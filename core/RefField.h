// RefField<T>: a reference to an engine object as a component field, dropped when its component is destroyed.
#pragma once

#include "core/ReleasableField.h"

#include "engine/object/Ref.h"

#include <cstddef>

namespace Kelvo {

/// An engine::Ref kept as a component field. It reads empty once the target is destroyed, and the owning
/// component's destruction drops it even when the target lives on.
template <class T>
class RefField final : public ReleasableField {
public:
    RefField() = default;
    RefField(std::nullptr_t) {}
    /// Refers to the object (or to nothing for nullptr).
    RefField(T* target) : m_Ref(target) {}
    /// Refers to the target of the reference.
    RefField(const engine::Ref<T>& ref) : m_Ref(ref) {}
    RefField(const RefField& other) : ReleasableField(other), m_Ref(other.m_Ref) {}
    RefField& operator=(const RefField& other) {
        m_Ref = other.m_Ref;
        return *this;
    }
    RefField& operator=(T* target) {
        m_Ref = engine::Ref<T>(target);
        return *this;
    }
    RefField& operator=(const engine::Ref<T>& ref) {
        m_Ref = ref;
        return *this;
    }

    /// The target, or nullptr when empty or destroyed.
    T* get() const { return m_Ref.get(); }
    T* operator->() const { return m_Ref.get(); }
    T& operator*() const { return *m_Ref.get(); }
    /// True while the target is alive.
    explicit operator bool() const { return m_Ref.get() != nullptr; }
    /// The reference itself, to hand on.
    const engine::Ref<T>& ref() const { return m_Ref; }
    operator engine::Ref<T>() const { return m_Ref; }
    /// Forgets the target.
    void reset() { m_Ref.reset(); }

    bool operator==(const T* p) const { return m_Ref.get() == p; }
    bool operator==(std::nullptr_t) const { return m_Ref.get() == nullptr; }
    bool operator==(const RefField& o) const { return m_Ref.get() == o.m_Ref.get(); }

    /// Drops the reference.
    void Release() override { m_Ref.reset(); }

private:
    engine::Ref<T> m_Ref;
};

} // namespace Kelvo
