// PhysicsWorld: the physics subsystem, a Box2D world stepped in the fixed steps of the frame.
#pragma once

#include "engine/loop/Subsystem.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class Component;
class LayerContactFilter;
class Rigidbody2D;
class TriggerContacts;

/// The engine's 2D physics (create it with World::Get().GetSubsystem<PhysicsWorld>(); components do so
/// themselves). Each fixed step it moves bodies whose transforms game code set, steps Box2D, writes dynamic and
/// kinematic bodies back to their transforms and then delivers the trigger contacts that began or ended in the
/// step. It owns the Box2D world; components own their bodies and fixtures in it. Game code uses Physics2D.
class PhysicsWorld : public Subsystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    /// Gravity in units per second squared; none by default.
    glm::vec2 gravity() const;
    /// Sets gravity.
    void SetGravity(glm::vec2 g);
    /// Makes two layers pass through each other (or collide again); both default to colliding.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    /// True when contacts between the two layers are ignored.
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    /// Moves bodies whose transforms changed since the last step (queries do this first themselves).
    void SyncTransforms();
    /// The nearest collider on the ray within `distance` on the mask's layers; see Physics2D::Raycast.
    RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask);
    /// The first collider on the mask's layers containing the point, or null.
    Collider2D* OverlapPoint(glm::vec2 point, int layerMask);
    /// The first collider on the mask's layers overlapping the box (centre, size, rotation in degrees), or null.
    Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask);

    /// The Box2D world, for the physics components.
    b2World& box2d() { return *m_world; }
    /// True while bodies are written back to transforms (their transform hooks ignore those moves).
    bool writingBack() const { return m_writingBack; }
    /// The trigger contact book-keeping, for the physics components.
    TriggerContacts& contacts() { return *m_contacts; }

    // Book-keeping for the physics components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void QueueMoved(Component& component, bool& queuedFlag);

private:
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<TriggerContacts> m_contacts;
    std::unique_ptr<LayerContactFilter> m_filter;
    std::array<std::uint32_t, LayerMask::kLayerCount> m_collides; // bit j of row i: layers i and j collide
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Collider2D*> m_colliders;
    std::vector<Ref<Component>> m_moved;
    bool m_writingBack = false;
};

} // namespace engine
