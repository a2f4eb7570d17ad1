// PixelPerfectFollowCamera: a camera that follows a target smoothly and stays on whole art pixels.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Kelvo::Trezmo {

/// Sits on a camera's object. The camera is sized so that one screen pixel covers 1 / (pixels per unit x
/// zoom) world units, and placed only where the screen's lower-left corner falls on a whole art pixel, so the
/// pixel art never shimmers while the view follows the target. The engine's cameras are orthographic.
class PixelPerfectFollowCamera : public engine::Behaviour {
public:
    /// Transform to follow; may be empty (scene data).
    engine::Ref<engine::Transform> m_target;
    /// Seconds the smoothed position takes to catch up (scene data).
    float m_smoothTime = 0.1f;
    /// Art pixels per world unit (scene data).
    int32_t m_pixelsPerUnit = 16;
    /// Screen pixels per art pixel (scene data).
    float m_zoom = 1.0f;
    /// Seconds the orthographic size takes to settle (scene data).
    float m_zoomSmoothTime = 0.1f;

    /// Makes m_gridSize 1 / pixels per unit and eases the camera's size towards the pixel-exact one. A zero
    /// zoom becomes 0.01 and a zero pixels per unit 1, stored back into the fields.
    void MakeCameraPixelPerfect();
    /// Each component to the nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static glm::vec3 RoundVector3(glm::vec3 value);
    /// Lets the camera follow again from where it stopped.
    void EnableTracking() { m_trackingEnabled = true; }
    /// Freezes the camera where it is; the smoothing state is kept.
    void DisableTracking() { m_trackingEnabled = false; }

    /// Before the first frame: takes the camera, the z distance and the target's place, then sizes the camera.
    void Start() override;
    /// Every frame after the game has moved things, while tracking: size, smoothed position, pixel snap.
    void LateUpdate() override;

    /// The camera's z position.
    float zDistance() const { return m_zDistance; }
    /// World size of one art pixel.
    float gridSize() const { return m_gridSize; }
    /// The smoothed position before snapping.
    glm::vec3 smoothedPosition() const { return m_position; }
    /// Whether the camera follows.
    bool trackingEnabled() const { return m_trackingEnabled; }

private:
    float m_zDistance = 0.0f;
    float m_gridSize = 1.0f / 16.0f;
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_position{0.0f};
    float m_orthoSizeVelocity = 0.0f;
    bool m_trackingEnabled = true;
    engine::Ref<engine::Camera> m_camera;
};

} // namespace Kelvo::Trezmo
