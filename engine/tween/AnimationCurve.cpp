// Hermite evaluation of keyframed curves.
#include "engine/tween/AnimationCurve.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.f, 0.f}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v1, 0.f, 0.f}});
    return AnimationCurve({Keyframe{t0, v0, 0.f, 0.f}, Keyframe{t1, v1, 0.f, 0.f}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
        // A key off the number line would poison every value of the curve.
        Log::Warningf("AnimationCurve: ignored a key with time {} and value {}", key.time, key.value);
        return;
    }
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) *at = key;
    else m_keys.insert(at, key);
}

float AnimationCurve::Evaluate(float t) const {
    if (m_keys.empty()) return 0.f;
    if (!(t > m_keys.front().time)) return m_keys.front().value;
    if (t >= m_keys.back().time) return m_keys.back().value;
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite tangent is a step: the curve holds the earlier key's value up to the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis; the tangents are slopes, so they scale with the segment's length.
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::startTime() const { return m_keys.empty() ? 0.f : m_keys.front().time; }

float AnimationCurve::endTime() const { return m_keys.empty() ? 0.f : m_keys.back().time; }

} // namespace engine
