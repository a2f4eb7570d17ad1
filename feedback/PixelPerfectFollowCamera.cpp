// PixelPerfectFollowCamera: the pixel-exact size, the critically damped follow and the snap to art pixels.
#include "feedback/PixelPerfectFollowCamera.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace Kelvo::Trezmo {
namespace {

// One step of critically damped smoothing towards target, arriving in about smoothTime without overshoot.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the target: a step that would cross it lands on it and stops.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

} // namespace

void PixelPerfectFollowCamera::MakeCameraPixelPerfect() {
    if (m_zoom == 0.0f) m_zoom = 0.01f;
    if (m_pixelsPerUnit == 0) m_pixelsPerUnit = 1;
    m_gridSize = 1.0f / static_cast<float>(m_pixelsPerUnit);
    if (!m_camera) return;
    const float wanted = m_gridSize * (static_cast<float>(engine::Screen::height()) * 0.5f) / m_zoom;
    const float size = SmoothDamp(m_camera->orthographicSize(), wanted, m_orthoSizeVelocity, m_zoomSmoothTime,
                                  engine::Time::deltaTime());
    m_camera->SetOrthographicSize(size);
}

glm::vec3 PixelPerfectFollowCamera::RoundVector3(glm::vec3 value) {
    // std::nearbyint rounds halves to the even neighbour under the default rounding mode.
    return {std::nearbyint(value.x), std::nearbyint(value.y), std::nearbyint(value.z)};
}

void PixelPerfectFollowCamera::Start() {
    m_camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    m_zDistance = transform().position().z;
    if (m_target) m_position = {m_target->position().x, m_target->position().y, m_zDistance};
    MakeCameraPixelPerfect();
}

void PixelPerfectFollowCamera::LateUpdate() {
    // LateUpdate, so the camera follows where the target ended up this frame.
    if (!m_trackingEnabled) return;
    MakeCameraPixelPerfect();
    if (m_target) {
        const glm::vec3 goal{m_target->position().x, m_target->position().y, m_zDistance};
        m_position = SmoothDamp(m_position, goal, m_velocity, m_smoothTime, engine::Time::deltaTime());
    }
    const float ppu = static_cast<float>(m_pixelsPerUnit);
    const float halfW = (static_cast<float>(engine::Screen::width()) / m_zoom) * m_gridSize * 0.5f;
    const float halfH = (static_cast<float>(engine::Screen::height()) / m_zoom) * m_gridSize * 0.5f;
    const glm::vec3 p = RoundVector3({(m_position.x - halfW) * ppu, (m_position.y - halfH) * ppu, m_position.z * ppu});
    transform().SetPosition({halfW + p.x * m_gridSize, halfH + p.y * m_gridSize, p.z * m_gridSize});
}

} // namespace Kelvo::Trezmo
