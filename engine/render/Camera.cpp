// The camera's view and the choice of the main camera.
#include "engine/render/Camera.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer2D.h"

namespace engine {

Camera::Camera() {
    // Taken before registering, and also when no world exists, so creation order is set in either
    // case.
    m_CreationIndex = Renderer2D::NextCreationIndex();
    if (World::Exists()) World::Get().GetSubsystem<Renderer2D>().Register(this);
}

Camera* Camera::main() {
    if (!World::Exists()) return nullptr;
    return World::Get().GetSubsystem<Renderer2D>().mainCamera();
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(size > 0.0f)) {
        Log::Warningf("Camera \"{}\": orthographic size must be positive, keeping {}", gameObject().name,
                      m_OrthographicSize);
        return;
    }
    m_OrthographicSize = size;
}

CameraView Camera::view() const {
    // Built anew on each call, so it follows the transform at once. Without a world, screenSize
    // keeps CameraView's default.
    CameraView v;
    const glm::vec3 p = transform().position();
    v.position = {p.x, p.y};
    v.orthographicSize = m_OrthographicSize;
    if (World::Exists()) v.screenSize = World::Get().GetSubsystem<Renderer2D>().screenSize();
    return v;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    // Only x and y are converted; z passes through, so ScreenToWorldPoint can hand the same z
    // back.
    const glm::vec2 s = view().WorldToScreen({world.x, world.y});
    return {s.x, s.y, world.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec2 w = view().ScreenToWorld({screen.x, screen.y});
    return {w.x, w.y, screen.z};
}

} // namespace engine
