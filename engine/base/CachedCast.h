// CachedCast: dynamic_cast worked out once per class and then looked up.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

/// The same answer as dynamic_cast<T*>(object) for a polymorphic object: a component cast to a component class
/// or to an interface it implements, a tile to a tile class. Whether, and at which offset, an object is a T
/// depends only on its class, so the cast itself runs once per class and target; later calls look the class up.
/// Components and tiles are found by type thousands of times while a level loads, and the cast walks the class
/// graph, comparing names, every time.
template <class T, class C>
T* CachedCast(C* object) {
    static_assert(std::is_polymorphic_v<C>, "CachedCast needs a polymorphic source");
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<C>>) {
        return object;
    } else {
        struct Answer {
            bool is = false;
            std::ptrdiff_t offset = 0;
        };
        thread_local std::unordered_map<const std::type_info*, Answer> answers;
        // The last class asked about, in front of the table: casts come in runs over objects of one class.
        thread_local const std::type_info* lastType = nullptr;
        thread_local Answer last;
        const std::type_info* type = &typeid(*object);
        if (type != lastType) {
            auto it = answers.find(type);
            if (it == answers.end()) {
                Answer answer;
                if (auto* cast = dynamic_cast<T*>(object)) {
                    answer.is = true;
                    answer.offset = reinterpret_cast<const volatile char*>(cast) -
                                    reinterpret_cast<const volatile char*>(object);
                }
                it = answers.emplace(type, answer).first;
            }
            lastType = type;
            last = it->second;
        }
        if (!last.is) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + last.offset);
    }
}

} // namespace engine
