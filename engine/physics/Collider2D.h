// Collider2D: the base of the 2D colliders, which put their shapes on a Box2D body as fixtures.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderShape.h"

#include <glm/vec2.hpp>

#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// A collision shape on an object. While active and enabled it sits on the body of the nearest Rigidbody2D on its
/// object or an ancestor, or else on a static body of its own that follows its transform. Its shapes are scaled by
/// the transform's lossy scale and its fixtures carry the object's layer. A trigger collider does not push bodies
/// away; contacts in which either collider is a trigger call OnTriggerEnter2D / OnTriggerExit2D.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    /// Whether the collider is a trigger.
    bool isTrigger() const { return m_isTrigger; }
    /// Makes the collider a trigger or a solid; touching contacts stay as they are (no exit and enter).
    void SetIsTrigger(bool trigger);
    /// Offset of the shape from the object's origin, in the object's local space.
    glm::vec2 offset() const { return m_offset; }
    /// Moves the shape within the object.
    void SetOffset(glm::vec2 offset);
    /// Whether a CompositeCollider2D on the object takes this collider's shape instead of the collider itself.
    bool usedByComposite() const { return m_usedByComposite; }
    /// Hands the shape to the object's CompositeCollider2D (or takes it back).
    void SetUsedByComposite(bool used);

    /// The Rigidbody2D whose body the collider sits on, or null when it sits on a static body of its own.
    Rigidbody2D* attachedRigidbody() const;
    /// The world box around the collider's shapes (its position and no size when it has none).
    Bounds2D bounds() const;
    /// True when the world point lies inside one of the collider's shapes.
    bool OverlapPoint(glm::vec2 point) const;
    /// Number of Box2D fixtures the collider has now (a merged composite reports its rectangles this way).
    int shapeCount() const { return static_cast<int>(m_fixtures.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;
    void OnTransformChanged() override;

protected:
    /// Appends the collider's convex pieces in its object's local space (offset applied, scale not).
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;
    /// Puts changed shapes on the body (subclasses call it from their setters).
    void RefreshShapes();
    /// Called before each physics step while attached; sources that change by themselves (tile maps) check here.
    virtual void PollSource() {}

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    struct Placement {
        glm::vec2 position{0.0f}; // of the object's origin in the body's frame
        float rotation = 0.0f;    // radians, relative to the body
        glm::vec2 scale{1.0f};
        bool operator==(const Placement&) const = default;
    };

    Rigidbody2D* FindRigidbody() const;
    Placement ComputePlacement() const;
    void Attach();
    void Detach(bool deliverExits);
    void Reattach();
    void Unlink(); // the body is going away with the world or its Rigidbody2D: forget it without callbacks
    void CreateFixtures(const std::vector<ColliderShape>& shapes);
    void DestroyFixtures();
    bool ReshapeInPlace(const std::vector<ColliderShape>& shapes);
    void SyncPose();
    bool IsBeingDestroyed() const;
    int SolidFixtures() const; // fixtures that are not sensors

    PhysicsWorld* m_physics = nullptr;
    b2Body* m_body = nullptr;
    b2Body* m_ownBody = nullptr;
    Ref<Rigidbody2D> m_rigidbody;
    std::vector<b2Fixture*> m_fixtures;
    Placement m_placement;
    bool m_attached = false;
    bool m_wanted = false; // between OnEnable and OnDisable
    bool m_moveQueued = false;
    bool m_isTrigger = false;
    bool m_usedByComposite = false;
    glm::vec2 m_offset{0.0f};
};

} // namespace engine
