// Rigidbody2D: a Box2D body moving an object, with its colliders (and those of its children) as fixtures.
#pragma once

#include "engine/object/Component.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

/// How a body moves: by forces and velocity and pushed by others, only by its velocity, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// A physics body. Each physics step, a transform moved by game code moves the body first; after the step the
/// body's position and rotation are written back to the transform. Velocities are in units per second.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    /// The body type (Dynamic for a new body).
    RigidbodyType2D bodyType() const { return m_type; }
    /// Changes the body type at once.
    void SetBodyType(RigidbodyType2D type);
    /// True for a kinematic body.
    bool isKinematic() const { return m_type == RigidbodyType2D::Kinematic; }
    /// Kinematic (true) or dynamic (false).
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    /// Whether the body is simulated; an unsimulated body and its colliders are not touched,
    /// cast against or moved.
    bool simulated() const { return m_simulated; }
    /// Turns simulation on or off; off ends its contacts.
    void SetSimulated(bool simulated);

    /// Linear velocity in units per second.
    glm::vec2 velocity() const;
    /// Sets the linear velocity (wakes the body).
    void SetVelocity(glm::vec2 v);
    /// Angular velocity in degrees per second.
    float angularVelocity() const;
    /// Sets the angular velocity in degrees per second.
    void SetAngularVelocity(float degreesPerSecond);
    /// The body's position (ahead of the transform between a set and the next step).
    glm::vec2 position() const;
    /// Moves the body at once; the transform follows after the next physics step.
    void SetPosition(glm::vec2 p);
    /// The body's rotation in degrees.
    float rotation() const;
    /// Turns the body at once; the transform follows after the next physics step.
    void SetRotation(float degrees);
    /// Moves the body to the point during the next physics step, sweeping through what lies between.
    void MovePosition(glm::vec2 p);
    /// Multiplier of the world's gravity on this body (1 by default).
    float gravityScale() const { return m_gravityScale; }
    /// Sets the gravity multiplier.
    void SetGravityScale(float scale);
    /// Whether the body never turns.
    bool freezeRotation() const { return m_freezeRotation; }
    /// Locks or frees the body's rotation.
    void SetFreezeRotation(bool freeze);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    b2Body* EnsureBody();
    void SyncFromTransform();
    void Wake();
    void BeforeStep(float dt);
    void AfterStep();
    void WriteBack();

    PhysicsWorld* m_physics = nullptr;
    b2Body* m_body = nullptr;
    std::vector<Collider2D*> m_colliders; // attached; each unlinks itself when it leaves
    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    glm::vec2 m_velocity{0.0f};
    float m_angularVelocity = 0.0f;
    float m_gravityScale = 1.0f;
    glm::vec2 m_lastPosition{0.0f}; // the pose the transform was last given or took from
    float m_lastAngle = 0.0f;
    std::optional<glm::vec2> m_moveTarget;
    glm::vec2 m_velocityBeforeMove{0.0f};
    bool m_moving = false; // a MovePosition is under way in this step
    bool m_simulated = true;
    bool m_freezeRotation = false;
    bool m_active = false; // between OnEnable and OnDisable
    bool m_moveQueued = false;
    bool m_transformMoved = false;
};

} // namespace engine
