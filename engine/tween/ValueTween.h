// ValueTween<T>: a tween of one value read and written through a getter and a setter.
#pragma once

#include "engine/tween/TweenNode.h"

#include <glm/glm.hpp>

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// Blends two tweened values by eased progress t, which back and elastic eases may take outside [0, 1].
/// Numbers and glm vectors blend arithmetically; colour-like types (members r, g, b, a) channel by channel.
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    if constexpr (requires { a.r; a.g; a.b; a.a; } && !requires { a + (b - a) * t; }) {
        T out = a;
        out.r = a.r + (b.r - a.r) * t;
        out.g = a.g + (b.g - a.g) * t;
        out.b = a.b + (b.b - a.b) * t;
        out.a = a.a + (b.a - a.a) * t;
        return out;
    } else {
        return static_cast<T>(a + (b - a) * t);
    }
}

/// Rounds a tweened value to whole numbers (pixel snapping); values that are not numbers or vectors pass as
/// they are.
template <class T>
T TweenSnap(const T& v) {
    if constexpr (std::is_floating_point_v<T>) return std::round(v);
    else if constexpr (requires { glm::round(v); }) return glm::round(v);
    else return v;
}

/// Tweens a value of type T from what the getter reads when the delay ends to `end`.
template <class T>
class ValueTween : public TweenNode {
public:
    /// A tween of `duration` seconds over the given accessors (both are kept until the tween goes).
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration)
        : m_get(std::move(getter)), m_set(std::move(setter)), m_start(end), m_end(end) {
        m_duration = duration;
    }

protected:
    void Startup() override {
        if (m_get) m_start = m_get();
    }
    void Apply(float loopTime) override {
        const float t = m_duration > 0.f ? loopTime / m_duration : 1.f;
        const float e = Eased(t);
        // The ends are exact, so a finished tween lands on its end value without rounding error.
        T v = e == 1.f ? m_end : (e == 0.f ? m_start : TweenLerp(m_start, m_end, e));
        if (m_snapping) v = TweenSnap(v);
        if (m_set) m_set(v);
    }
    void Rewind() override {
        if (m_set) m_set(m_start);
    }

private:
    std::function<T()> m_get;
    std::function<void(const T&)> m_set;
    T m_start;
    T m_end;
};

} // namespace engine
