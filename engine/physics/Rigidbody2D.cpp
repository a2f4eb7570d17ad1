// Rigidbody2D: the body's life, its properties, and what it does in the fixed step.
#include "engine/physics/Rigidbody2D.h"

#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/TriggerContacts.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

} // namespace

Rigidbody2D::~Rigidbody2D() {
    if (!m_body) return;
    // Colliders still here are being freed with the world; they forget this body without callbacks.
    std::vector<Collider2D*> colliders = m_colliders;
    for (Collider2D* c : colliders) c->Unlink();
    m_physics->RemoveBody(*this);
    m_physics->box2d().DestroyBody(m_body);
}

b2Body* Rigidbody2D::EnsureBody() {
    if (m_body) return m_body;
    m_physics = &World::Get().GetSubsystem<PhysicsWorld>();
    const Transform& t = transform();
    b2BodyDef def;
    def.type = ToBox2D(m_type);
    def.position.Set(t.position().x, t.position().y);
    def.angle = glm::radians(t.rotation());
    def.linearVelocity.Set(m_velocity.x, m_velocity.y);
    def.angularVelocity = glm::radians(m_angularVelocity);
    def.gravityScale = m_gravityScale;
    def.fixedRotation = m_freezeRotation;
    def.enabled = false; // switched on in OnEnable
    // A still kinematic body (a level's merged walls) starts asleep, so its many fixtures cost nothing per step.
    def.awake = !(m_type == RigidbodyType2D::Kinematic && m_velocity == glm::vec2(0.0f));
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = m_physics->box2d().CreateBody(&def);
    m_lastPosition = {def.position.x, def.position.y};
    m_lastAngle = def.angle;
    m_physics->AddBody(*this);
    return m_body;
}

void Rigidbody2D::OnEnable() {
    EnsureBody();
    m_active = true;
    SyncFromTransform();
    m_body->SetEnabled(m_simulated);
    // Colliders below that sit elsewhere (on bodies of their own) move onto this body.
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
        if (c->m_attached && c->FindRigidbody() != c->m_rigidbody.get()) c->Reattach();
}

void Rigidbody2D::OnDisable() {
    m_active = false;
    std::vector<Collider2D*> colliders = m_colliders;
    for (Collider2D* c : colliders) c->Reattach(); // onto another body, or off when they go too
    if (m_body) m_body->SetEnabled(false);
    if (m_physics) m_physics->contacts().Deliver();
}

void Rigidbody2D::OnTransformChanged() {
    if (!m_body || m_physics->writingBack()) return;
    m_transformMoved = true;
    m_physics->QueueMoved(*this, m_moveQueued);
}

void Rigidbody2D::SyncFromTransform() {
    if (!m_body || !m_transformMoved) return;
    m_transformMoved = false;
    const Transform& t = transform();
    b2Vec2 p(t.position().x, t.position().y);
    float a = glm::radians(t.rotation());
    m_body->SetTransform(p, a);
    Wake();
    m_lastPosition = {p.x, p.y};
    m_lastAngle = a;
}

void Rigidbody2D::Wake() {
    // A still kinematic body (merged walls moved into place) stays asleep: waking it would resync every fixture
    // each step until it sleeps again, and it has no contacts of its own to update.
    if (m_type == RigidbodyType2D::Dynamic || (m_type == RigidbodyType2D::Kinematic && velocity() != glm::vec2(0.0f)))
        m_body->SetAwake(true);
}

void Rigidbody2D::BeforeStep(float dt) {
    if (!m_moveTarget || !m_body) return;
    b2Vec2 v = m_body->GetLinearVelocity();
    m_velocityBeforeMove = {v.x, v.y};
    b2Vec2 p = m_body->GetPosition();
    m_body->SetLinearVelocity({(m_moveTarget->x - p.x) / dt, (m_moveTarget->y - p.y) / dt});
    m_moving = true;
}

void Rigidbody2D::AfterStep() {
    if (!m_moving) return;
    m_moving = false;
    m_moveTarget.reset();
    m_body->SetLinearVelocity({m_velocityBeforeMove.x, m_velocityBeforeMove.y});
}

void Rigidbody2D::WriteBack() {
    if (!m_body || !m_body->IsEnabled()) return;
    b2Vec2 p = m_body->GetPosition();
    float a = m_body->GetAngle();
    if (p.x == m_lastPosition.x && p.y == m_lastPosition.y && a == m_lastAngle) return;
    m_lastPosition = {p.x, p.y};
    m_lastAngle = a;
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    t.SetRotation(glm::degrees(a));
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_type = type;
    if (m_body) m_body->SetType(ToBox2D(type));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (m_simulated == simulated) return;
    m_simulated = simulated;
    if (!m_body || !m_active) return;
    m_body->SetEnabled(simulated);
    m_physics->contacts().Deliver();
}

glm::vec2 Rigidbody2D::velocity() const {
    if (!m_body) return m_velocity;
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
    m_velocity = v;
    if (m_body) m_body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? glm::degrees(m_body->GetAngularVelocity()) : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::position() const {
    if (!m_body) return glm::vec2(transform().position());
    b2Vec2 p = m_body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(glm::vec2 p) {
    if (!m_body) {
        Transform& t = transform();
        t.SetPosition({p.x, p.y, t.position().z});
        return;
    }
    m_transformMoved = false; // the body is now newer than any earlier transform move
    m_body->SetTransform({p.x, p.y}, m_body->GetAngle());
    Wake();
}

float Rigidbody2D::rotation() const { return m_body ? glm::degrees(m_body->GetAngle()) : transform().rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (!m_body) {
        transform().SetRotation(degrees);
        return;
    }
    m_transformMoved = false;
    m_body->SetTransform(m_body->GetPosition(), glm::radians(degrees));
    Wake();
}

void Rigidbody2D::MovePosition(glm::vec2 p) {
    if (!m_body || m_type == RigidbodyType2D::Static) {
        SetPosition(p);
        return;
    }
    m_moveTarget = p;
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (m_body) m_body->SetFixedRotation(freeze);
}

} // namespace engine
