// PixelPerfectFollowCamera: the pixel-exact size, the critically damped follow and the snap to art pixels.
#include "feedback/PixelPerfectFollowCamera.h"

#include "engine/base/SmoothDamp.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace Kelvo::Trezmo {

using engine::SmoothDamp;

// Sizes an orthographic camera to whole art pixels and moves it after its target in snapped steps.
// Start takes the camera and the starting place; each LateUpdate then refreshes the size, eases
// m_position towards the target and writes a rounded copy of it to the transform. Grid size and
// zoom are shared by both halves, so the size step has to come before the snap.
void PixelPerfectFollowCamera::MakeCameraPixelPerfect() {
    if (m_zoom == 0.0f) m_zoom = 0.01f;
    if (m_pixelsPerUnit == 0) m_pixelsPerUnit = 1;
    m_gridSize = 1.0f / static_cast<float>(m_pixelsPerUnit);
    if (!m_camera) return;
    // Half the screen height in world units, as an orthographic size is measured: height 640, 16
    // pixels per unit and zoom 2 give 0.0625 * 320 / 2 = 10.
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
    // Starting on the target avoids a sweep across the level in the first frames.
    if (m_target) m_position = {m_target->position().x, m_target->position().y, m_zDistance};
    MakeCameraPixelPerfect();
}

void PixelPerfectFollowCamera::LateUpdate() {
    // LateUpdate, so the camera follows where the target ended up this frame.
    if (!m_trackingEnabled) return;
    // Also replaces a zero zoom, by which the lines below divide.
    MakeCameraPixelPerfect();
    if (m_target) {
        const glm::vec3 goal{m_target->position().x, m_target->position().y, m_zDistance};
        m_position = SmoothDamp(m_position, goal, m_velocity, m_smoothTime, engine::Time::deltaTime());
    }
    const float ppu = static_cast<float>(m_pixelsPerUnit);
    const float halfW = (static_cast<float>(engine::Screen::width()) / m_zoom) * m_gridSize * 0.5f;
    const float halfH = (static_cast<float>(engine::Screen::height()) / m_zoom) * m_gridSize * 0.5f;
    // Rounds the lower-left corner, not the centre. With 16 pixels per unit, zoom 1 and width 320,
    // halfW is 10; x 3.03 gives -6.97 * 16 = -111.52, rounded to -112, so the camera goes to 10 -
    // 7 = 3. m_position stays unrounded, so the easing never builds on rounding errors.
    const glm::vec3 p = RoundVector3({(m_position.x - halfW) * ppu, (m_position.y - halfH) * ppu, m_position.z * ppu});
    transform().SetPosition({halfW + p.x * m_gridSize, halfH + p.y * m_gridSize, p.z * m_gridSize});
}

} // namespace Kelvo::Trezmo
