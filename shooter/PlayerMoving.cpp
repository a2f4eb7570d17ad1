// PlayerMoving: following the finger, the arrow keys, and the borders.
#include "shooter/PlayerMoving.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

// Moves the ship each frame from touch or arrow keys and keeps it inside a rectangle derived from
// the camera's view. Start computes that rectangle once, so ResizeBorders has to be called again
// if the view or the margins change. Clearing controlIsActive stops both the steering and the
// clamping.
engine::Ref<PlayerMoving> PlayerMoving::instance;

void PlayerMoving::Awake() {
    if (!instance) instance = this;
    if (auto* input = engine::InputSystem::Ensure()) input->SetArrowKeysSwipe(false);
}

void PlayerMoving::OnDestroy() {
    if (instance.get() == this) instance.reset();
    if (auto* input = engine::InputSystem::Current()) input->SetArrowKeysSwipe(true);
}

void PlayerMoving::Start() {
    mainCamera = engine::Camera::main();
    ResizeBorders();
}

void PlayerMoving::ResizeBorders() {
    if (!mainCamera) return;
    const engine::Rect view = mainCamera->view().WorldBounds();
    // Margins shrink the view inwards: a left edge at -10 with an offset of 1 gives minX -9, a
    // right edge at 10 gives maxX 9.
    borders.minX = view.min().x + borders.minXOffset;
    borders.minY = view.min().y + borders.minYOffset;
    borders.maxX = view.max().x - borders.maxXOffset;
    borders.maxY = view.max().y - borders.maxYOffset;
}

void PlayerMoving::Update() {
    if (!controlIsActive) return;
    glm::vec3 p = transform().position();
    const float dt = engine::Time::deltaTime();
    if (engine::Input::touchCount() == 1 && mainCamera) {
        const glm::vec3 target =
            mainCamera->ScreenToWorldPoint(glm::vec3(engine::Input::GetTouch(0).position, p.z));
        const glm::vec2 to = glm::vec2(target) - glm::vec2(p);
        const float step = MAX_SPEED * dt;
        const float distance = glm::length(to);
        // With a frame of 0.02 s the step is 0.6 units: a finger 3 units away moves the ship 0.6,
        // one 0.5 away is reached exactly. Landing on the target prevents overshoot and also
        // avoids dividing by a distance of zero.
        const glm::vec2 moved = distance <= step ? glm::vec2(target) : glm::vec2(p) + to / distance * step;
        p = glm::vec3(moved, p.z);
    } else if (engine::Input::touchCount() == 0) {
        glm::vec2 keys{0.0f};
        if (engine::Input::GetKey(engine::Key::Left)) keys.x -= 1.0f;
        if (engine::Input::GetKey(engine::Key::Right)) keys.x += 1.0f;
        if (engine::Input::GetKey(engine::Key::Down)) keys.y -= 1.0f;
        if (engine::Input::GetKey(engine::Key::Up)) keys.y += 1.0f;
        // Normalizing makes diagonal flight as fast as straight flight. Opposite keys cancel to
        // zero, which must be skipped because a zero vector has no direction.
        if (keys != glm::vec2(0.0f)) p += glm::vec3(glm::normalize(keys) * KEY_SPEED * dt, 0.0f);
    }
    // std::clamp needs each minimum to be no greater than its maximum, so the margins must leave
    // room within the view.
    transform().SetPosition(
        {std::clamp(p.x, borders.minX, borders.maxX), std::clamp(p.y, borders.minY, borders.maxY), 0.0f});
}
