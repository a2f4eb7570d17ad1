// One key of an animation curve: a value at a time, with the slopes entering and leaving it.
#pragma once

namespace engine {

/// A curve key. Tangents are slopes (value per unit of time) on each side of the key.
struct Keyframe {
    float time = 0.f;        ///< where the key sits on the curve's time axis
    float value = 0.f;       ///< the curve's value at that time
    float inTangent = 0.f;   ///< slope arriving from the previous key
    float outTangent = 0.f;  ///< slope leaving towards the next key
};

} // namespace engine
