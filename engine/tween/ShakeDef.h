// ShakeDef: how a position shake moves (strength, vibrato, randomness, snapping, fade out).
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// The shape of a position shake. The shake swings `vibrato` times a second, alternately to each side of the
/// start position, each swing `strength` far per axis (shrinking to nothing by the end with `fadeOut`), and
/// returns exactly to the start at its end.
struct ShakeDef {
    /// Reach of a swing along each axis (world units); the sign picks the side of the first swing.
    glm::vec3 strength{1.f, 1.f, 0.f};
    /// Swings per second.
    int vibrato = 10;
    /// Up to how many degrees each swing is turned at random about the view axis; 0 repeats exactly.
    float randomness = 90.f;
    /// Rounds every position written to whole numbers.
    bool snapping = false;
    /// Shrinks the swings linearly over the shake.
    bool fadeOut = true;
};

} // namespace engine
