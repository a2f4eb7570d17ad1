// ComponentCast: dynamic_cast from a component, worked out once per class and then looked up.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// The same answer as dynamic_cast<T*>(component), for any T: a component class or an interface a component
/// implements. Whether, and at which offset, an object is a T depends only on its class, so the cast itself
/// runs once per class and target; later calls look the class up. Components are found by type thousands of
/// times while a level loads, and the cast walks the class graph by name every time.
template <class T, class C>
T* ComponentCast(C* component) {
    static_assert(std::is_polymorphic_v<C>, "ComponentCast needs a polymorphic source");
    if (component == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<C>>) {
        return component;
    } else {
        struct Answer {
            bool is = false;
            std::ptrdiff_t offset = 0;
        };
        thread_local std::unordered_map<const std::type_info*, Answer> answers;
        const std::type_info* type = &typeid(*component);
        auto it = answers.find(type);
        if (it == answers.end()) {
            Answer answer;
            if (auto* cast = dynamic_cast<T*>(component)) {
                answer.is = true;
                answer.offset = reinterpret_cast<const volatile char*>(cast) -
                                reinterpret_cast<const volatile char*>(component);
            }
            it = answers.emplace(type, answer).first;
        }
        if (!it->second.is) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + it->second.offset);
    }
}

} // namespace engine
