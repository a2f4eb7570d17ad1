// DirectMoving: one step along the up axis each frame, or the body's velocity.
#include "shooter/DirectMoving.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

void DirectMoving::Awake() { body = GetComponent<engine::Rigidbody2D>(); }

void DirectMoving::Update() {
    const glm::vec3 velocity = transform().up() * speed;
    if (engine::Rigidbody2D* rb = body.get()) {
        if (rb->velocity() != glm::vec2(velocity)) rb->SetVelocity(glm::vec2(velocity));
        return;
    }
    transform().Translate(velocity * engine::Time::deltaTime());
}
