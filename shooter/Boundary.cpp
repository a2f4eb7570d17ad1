// Boundary: sizing the play area and clearing what leaves it.
#include "shooter/Boundary.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"

// Start sizes a trigger box larger than the view, and whatever carries the Projectile or Bonus tag
// is destroyed on leaving it, so strays do not pile up.
void Boundary::Start() {
    boundareCollider = GetComponent<engine::BoxCollider2D>();
    ResizeCollider();
}

void Boundary::ResizeCollider() {
    engine::Camera* camera = engine::Camera::main();
    if (!boundareCollider || !camera) return;
    // The top right corner serves as half the view: a corner at (4, 6) gives a box of 12 by 18.
    const glm::vec2 p = camera->view().WorldBounds().max();
    boundareCollider->SetSize({2.0f * p.x * 1.5f, 2.0f * p.y * 1.5f});
}

void Boundary::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Projectile") || go.CompareTag("Bonus")) engine::Destroy(&go);
}
