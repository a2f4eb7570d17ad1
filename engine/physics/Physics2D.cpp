// Physics2D: forwards to the running world's PhysicsWorld.
#include "engine/physics/Physics2D.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
namespace {

// Looks up the running world's PhysicsWorld afresh on each call and forwards to it, so no pointer
// is held from one world to the next. With no world, the lookup logs an error and returns null;
// setters then do nothing and the other calls return a neutral value.
PhysicsWorld* Physics() {
    if (!World::Exists()) {
        Log::Error("Physics2D was used with no world running; nothing happens.");
        return nullptr;
    }
    return &World::Get().GetSubsystem<PhysicsWorld>();
}

} // namespace

glm::vec2 Physics2D::gravity() {
    PhysicsWorld* p = Physics();
    // Without a world this equals the unset gravity, so only the log tells the two apart.
    return p ? p->gravity() : glm::vec2(0.0f);
}

void Physics2D::SetGravity(glm::vec2 g) {
    if (PhysicsWorld* p = Physics()) p->SetGravity(g);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* p = Physics()) p->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* p = Physics();
    return p && p->GetIgnoreLayerCollision(layerA, layerB);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
    PhysicsWorld* p = Physics();
    // The default hit has no collider and so reads false, just as a miss does.
    return p ? p->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) {
    PhysicsWorld* p = Physics();
    return p ? p->OverlapPoint(point, layerMask) : nullptr;
}

Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask) {
    PhysicsWorld* p = Physics();
    return p ? p->OverlapBox(center, size, angleDegrees, layerMask) : nullptr;
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* p = Physics()) p->SyncTransforms();
}

} // namespace engine
