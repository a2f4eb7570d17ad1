// Position shakes: swing points drawn at the start, walked linearly, back at the start at the end.
#include "engine/tween/ShakeTween.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Moves a position along straight lines between offsets from where it stood at the start. The
// constructor corrects bad settings, Startup reads the origin and lays out the points, and Apply
// turns loop time into a place on that path. The base clock calls Startup once, so later loops
// retrace the same points, random turns included. Rewind writes the origin back.
ShakeTween::ShakeTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       float duration, const ShakeDef& settings)
    : m_get(std::move(getter)), m_set(std::move(setter)), m_settings(settings) {
    m_duration = duration;
    m_ease = Ease::Linear;  // the swings themselves carry the motion's shape
    // Apply reads the node's flag and not the settings, so Tween::SetSnapping can still change it.
    m_snapping = settings.snapping;
    if (m_settings.vibrato < 1) {
        Log::Warningf("Shake: vibrato {} raised to 1", m_settings.vibrato);
        m_settings.vibrato = 1;
    }
    if (!std::isfinite(m_settings.randomness) || m_settings.randomness < 0.f || m_settings.randomness > 180.f) {
        Log::Warningf("Shake: randomness {} clamped to [0, 180] degrees", m_settings.randomness);
        m_settings.randomness = std::isfinite(m_settings.randomness) ? std::clamp(m_settings.randomness, 0.f, 180.f) : 0.f;
    }
    if (!std::isfinite(m_settings.strength.x) || !std::isfinite(m_settings.strength.y) ||
        !std::isfinite(m_settings.strength.z)) {
        Log::Warning("Shake: strength is not a number; the shake stays still");
        m_settings.strength = glm::vec3(0.f);
    }
}

void ShakeTween::Startup() {
    if (m_get) m_origin = m_get();
    // At least one swing, however short the shake: 10 a second over 0.5 s gives 5. With the zero
    // offsets at both ends that makes 7 points and 6 segments.
    const int swings = std::max(1, static_cast<int>(std::lround(m_settings.vibrato * m_duration)));
    m_points.assign(1, glm::vec3(0.f));
    for (int i = 1; i <= swings; ++i) {
        // Of 5 swings the fade gives 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = m_settings.fadeOut ? static_cast<float>(swings - i + 1) / static_cast<float>(swings) : 1.f;
        const float side = (i % 2 == 1) ? 1.f : -1.f;
        glm::vec3 p = m_settings.strength * (side * fade);
        if (m_settings.randomness > 0.f) {
            const float a = glm::radians(Random::Range(-m_settings.randomness, m_settings.randomness));
            const float c = std::cos(a), s = std::sin(a);
            p = glm::vec3(c * p.x - s * p.y, s * p.x + c * p.y, p.z);
        }
        m_points.push_back(p);
    }
    m_points.push_back(glm::vec3(0.f));
}

void ShakeTween::Apply(float loopTime) {
    const float t = m_duration > 0.f ? loopTime / m_duration : 1.f;
    // An ease may overshoot; without the clamp the segment index could leave the points.
    const float e = std::clamp(Eased(t), 0.f, 1.f);
    const int segments = static_cast<int>(m_points.size()) - 1;
    glm::vec3 offset(0.f);
    if (segments > 0 && e < 1.f) {
        const float x = e * static_cast<float>(segments);
        // Rounding may lift x to the segment count, and i + 1 must stay a valid index.
        const int i = std::min(static_cast<int>(x), segments - 1);
        offset = glm::mix(m_points[i], m_points[i + 1], x - static_cast<float>(i));
    }
    glm::vec3 v = m_origin + offset;
    if (m_snapping) v = glm::round(v);
    if (m_set) m_set(v);
}

void ShakeTween::Rewind() {
    if (m_set) m_set(m_origin);
}

} // namespace engine
