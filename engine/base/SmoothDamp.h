// SmoothDamp: one step of critically damped smoothing, for cameras that follow and views that spring back.
#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// Moves `current` one step of `deltaTime` seconds towards `target` like a critically damped spring that
/// arrives in about `smoothTime` seconds (at least 0.0001), never passing the target: a step that would cross
/// it lands on it and stops. `velocity` carries the spring's speed from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// The same on each axis of a vector.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime);

} // namespace engine
