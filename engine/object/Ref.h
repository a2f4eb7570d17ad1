// Ref<T>: the one way to keep a reference to an engine object beyond a call; empty once the target is gone.
#pragma once

#include "engine/object/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

/// A reference to an engine object that reads as empty once its target is destroyed.
/// It never dereferences freed memory: the raw pointer is used only while the shared life token says alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Refers to the given object (or to nothing for nullptr).
    Ref(T* target) : m_ptr(target), m_life(target ? static_cast<const Object*>(target)->lifeToken() : nullptr) {}
    /// Converts from a reference to a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr when it is empty or destroyed.
    T* get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// True while the target is alive.
    explicit operator bool() const { return get() != nullptr; }
    /// Forgets the target.
    void reset() {
        m_ptr = nullptr;
        m_life.reset();
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_life;
};

} // namespace engine
