// A curve of keyframes, Hermite-interpolated; tweens use it as an ease.
#pragma once

#include "engine/tween/Keyframe.h"

#include <vector>

namespace engine {

/// A value over time given by keys with tangents. Between two keys the curve is the cubic Hermite spline of
/// their values and tangents; before the first key and after the last it holds their values.
class AnimationCurve {
public:
    /// An empty curve (evaluates to 0 everywhere).
    AnimationCurve() = default;
    /// A curve through the given keys; they are sorted by time, and keys sharing a time keep the last one.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A curve from (t0, v0) to (t1, v1) with flat ends, easing in and out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// Adds a key, keeping the keys in time order (a key at an existing time replaces it).
    void AddKey(const Keyframe& key);
    /// The keys in time order.
    const std::vector<Keyframe>& keys() const { return m_keys; }
    /// Number of keys.
    int length() const { return static_cast<int>(m_keys.size()); }
    /// True when the curve has no key.
    bool empty() const { return m_keys.empty(); }

    /// The curve's value at time t.
    float Evaluate(float t) const;
    /// Time of the first key (0 for an empty curve).
    float startTime() const;
    /// Time of the last key (0 for an empty curve).
    float endTime() const;

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
