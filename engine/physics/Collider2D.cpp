// Collider2D: finding its body, turning its shapes into fixtures, and following layer and transform changes.
#include "engine/physics/Collider2D.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/TriggerContacts.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Turns the shapes that a derived collider builds into Box2D fixtures, on the body of the nearest
// active Rigidbody2D or else on a static body of its own. OnEnable and OnDisable lead to Attach
// and Detach, and m_body may be used only while m_attached is set. Changes to the shape go through
// RefreshShapes, which alters the fixtures in place if it can and makes new ones if not. Transform
// changes are queued with the PhysicsWorld, and SyncPose brings body and fixtures in line with the
// transform.
constexpr float kFriction = 0.4f;
// Box2D welds corners closer than half its linear slop; smaller pieces cannot be simulated.
constexpr float kMinEdge = b2_linearSlop;

glm::vec2 Rotate(glm::vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Half the absolute sum of the cross products of neighbouring corners, so the winding does not
// matter. The unit square sums to 2 and gives 1.
float Area(const std::vector<glm::vec2>& pts) {
    float a = 0.0f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2& p = pts[i];
        const glm::vec2& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * std::fabs(a);
}

// Screens corners before they reach Box2D. The upper limit also keeps them within the fixed arrays
// that the callers fill, and the area test drops corners on one line, such as (0,0), (1,0), (2,0).
bool Usable(const std::vector<glm::vec2>& pts) {
    if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < pts.size(); ++i) {
        glm::vec2 d = pts[(i + 1) % pts.size()] - pts[i];
        if (std::sqrt(d.x * d.x + d.y * d.y) < kMinEdge) return false;
    }
    return Area(pts) >= kMinEdge * kMinEdge;
}

// The object's layer as a fixture carries it; a layer outside 0..31 is reported and treated as "Default".
uint16 FixtureLayer(const GameObject& go) {
    int layer = go.layer();
    if (layer >= 0 && layer < LayerMask::kLayerCount) return static_cast<uint16>(layer);
    Log::Errorf("\"{}\" is on layer {}, which does not exist (layers are 0 to 31); its colliders use \"Default\".",
                go.name, layer);
    return 0;
}

} // namespace

Collider2D::~Collider2D() {
    if (!m_attached) return;
    // Freed without OnDisable (the world is going): no callbacks any more, just let go of Box2D.
    m_physics->contacts().Forget(*this);
    // Must come before the body goes, as destroying a body frees its fixtures and m_fixtures would
    // be left with dangling pointers.
    DestroyFixtures();
    // The Ref reads as empty if the rigid body was destroyed first; then there is no list to
    // leave.
    if (Rigidbody2D* rb = m_rigidbody.get()) std::erase(rb->m_colliders, this);
    if (m_ownBody) m_physics->box2d().DestroyBody(m_ownBody);
    m_physics->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    // Remembers that the collider is enabled, apart from whether it is attached, so that Reattach
    // knows whether to attach again.
    m_wanted = true;
    Attach();
}

void Collider2D::OnDisable() {
    m_wanted = false;
    Detach(true);
}

bool Collider2D::IsBeingDestroyed() const {
    if (IsDestroyRequested()) return true;
    // Destroying an object takes its descendants along, so a request on an ancestor counts as
    // well.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().IsDestroyRequested()) return true;
    return false;
}

// Starts at the collider's own object and climbs. A rigid body that is not active is passed over,
// and the search goes on above it.
Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->m_active) return rb;
    return nullptr;
}

// Gives the collider's place relative to its body. It stays at zero when the body sits on the same
// object or is the collider's own. The full world scale is always included, because Box2D bodies
// have none.
Collider2D::Placement Collider2D::ComputePlacement() const {
    const Transform& t = transform();
    Placement p;
    p.scale = glm::vec2(t.lossyScale());
    Rigidbody2D* rb = m_rigidbody.get();
    if (rb && &rb->gameObject() != &gameObject()) {
        const Transform& bt = rb->transform();
        float bodyAngle = glm::radians(bt.rotation());
        // Turns the world offset into the body's frame: with the body at (10,0) turned by 90
        // degrees and the collider at (10,2), the offset (0,2) becomes (2,0).
        p.position = Rotate(glm::vec2(t.position() - bt.position()), -bodyAngle);
        p.rotation = glm::radians(t.rotation()) - bodyAngle;
    }
    return p;
}

void Collider2D::Attach() {
    if (m_attached) return;
    m_physics = &World::Get().GetSubsystem<PhysicsWorld>();
    if (Rigidbody2D* rb = FindRigidbody()) {
        m_body = rb->EnsureBody();
        m_rigidbody = rb;
        rb->m_colliders.push_back(this);
    } else {
        const Transform& t = transform();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(t.position().x, t.position().y);
        def.angle = glm::radians(t.rotation());
        m_ownBody = m_body = m_physics->box2d().CreateBody(&def);
    }
    m_attached = true;
    m_physics->AddCollider(*this);
    // Reads m_rigidbody, so it has to wait until the body has been chosen above.
    m_placement = ComputePlacement();
    std::vector<ColliderShape> shapes;
    // A collider used by a composite still attaches, but gets no fixtures of its own.
    if (!m_usedByComposite) BuildShapes(shapes);
    CreateFixtures(shapes);
}

void Collider2D::Detach(bool deliverExits) {
    if (!m_attached) return;
    DestroyFixtures(); // Box2D ends the touching contacts here
    if (Rigidbody2D* rb = m_rigidbody.get()) std::erase(rb->m_colliders, this);
    m_rigidbody.reset();
    if (m_ownBody) m_physics->box2d().DestroyBody(m_ownBody);
    m_ownBody = m_body = nullptr;
    m_attached = false;
    m_physics->RemoveCollider(*this);
    // Comes last, so whatever reacts to the exits finds this collider fully detached.
    if (deliverExits) m_physics->contacts().Deliver();
}

void Collider2D::Reattach() {
    Detach(true);
    // Checked after Detach, since the exits delivered there may have changed the state. Attaching
    // again also looks up the nearest rigid body anew.
    if (m_wanted && gameObject().activeInHierarchy() && !IsBeingDestroyed()) Attach();
}

// Lets go of a body that is itself going away, so no fixture is destroyed here. It does not take
// the collider out of the rigid body's list; that is left to the caller.
void Collider2D::Unlink() {
    m_physics->contacts().Forget(*this);
    m_fixtures.clear(); // they go with the body
    m_rigidbody.reset();
    m_body = nullptr;
    m_attached = false;
    m_physics->RemoveCollider(*this);
}

void Collider2D::CreateFixtures(const std::vector<ColliderShape>& shapes) {
    const Placement& pl = m_placement;
    // Scales a local point, turns it and shifts it into the body's frame.
    auto place = [&](glm::vec2 p) { return pl.position + Rotate(p * pl.scale, pl.rotation); };
    int skipped = 0;
    b2FixtureDef def;
    def.friction = kFriction;
    def.density = 0.0f; // set after all are made, so the mass is computed once
    def.isSensor = m_isTrigger;
    // Holds the layer number itself, not one bit per layer: layer 20 is stored as 20, as 32 layers
    // would not fit into 16 bits. Code that reads it must compare numbers.
    def.filter.categoryBits = FixtureLayer(gameObject());
    def.filter.maskBits = 0xFFFF;
    // Leads from a fixture back to its collider, so the fixtures must not outlive this object.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_fixtures.reserve(m_fixtures.size() + shapes.size());
    for (const ColliderShape& s : shapes) {
        if (s.kind == ColliderShape::Kind::Circle) {
            b2CircleShape circle;
            glm::vec2 c = place(s.center);
            circle.m_p.Set(c.x, c.y);
            // A circle cannot become an ellipse, so the larger axis counts, without its sign:
            // radius 0.5 at scale (2, -3) gives 1.5.
            circle.m_radius = s.radius * std::max(std::fabs(pl.scale.x), std::fabs(pl.scale.y));
            if (!(circle.m_radius >= kMinEdge)) {
                ++skipped;
                continue;
            }
            def.shape = &circle;
            m_fixtures.push_back(m_body->CreateFixture(&def));
            continue;
        }
        std::vector<glm::vec2> pts;
        for (glm::vec2 p : s.points) pts.push_back(place(p));
        if (!Usable(pts)) {
            ++skipped;
            continue;
        }
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < pts.size(); ++i) v[i].Set(pts[i].x, pts[i].y);
        b2PolygonShape poly;
        // Set works out the convex hull itself, so corners mirrored by a negative scale need no
        // reordering.
        poly.Set(v, static_cast<int32>(pts.size()));
        def.shape = &poly;
        // Box2D clones the shape, so the local one may go out of scope.
        m_fixtures.push_back(m_body->CreateFixture(&def));
    }
    if (skipped > 0)
        Log::Warningf("A collider on \"{}\" left out {} shape(s) too small or malformed for the physics.",
                      gameObject().name, skipped);
    // SetDensity leaves the mass of the body as it was; the one ResetMassData below then adds up
    // all its fixtures.
    for (b2Fixture* f : m_fixtures) f->SetDensity(1.0f);
    m_body->ResetMassData();
}

void Collider2D::DestroyFixtures() {
    // Newest first: Box2D keeps them newest first, so each is found at once.
    for (auto it = m_fixtures.rbegin(); it != m_fixtures.rend(); ++it) m_body->DestroyFixture(*it);
    m_fixtures.clear();
}

bool Collider2D::ReshapeInPlace(const std::vector<ColliderShape>& shapes) {
    // Shapes left out when the fixtures were made also cause a mismatch here, and the caller then
    // builds everything anew.
    if (shapes.size() != m_fixtures.size()) return false;
    const Placement& pl = m_placement;
    auto place = [&](glm::vec2 p) { return pl.position + Rotate(p * pl.scale, pl.rotation); };
    // Checks every shape before the second loop changes one, so a false result leaves all fixtures
    // as they were.
    for (size_t i = 0; i < shapes.size(); ++i) {
        bool circle = shapes[i].kind == ColliderShape::Kind::Circle;
        if (circle != (m_fixtures[i]->GetType() == b2Shape::e_circle)) return false;
        if (!circle) {
            std::vector<glm::vec2> pts;
            for (glm::vec2 p : shapes[i].points) pts.push_back(place(p));
            if (!Usable(pts)) return false;
        } else if (!(shapes[i].radius * std::max(std::fabs(pl.scale.x), std::fabs(pl.scale.y)) >= kMinEdge)) {
            return false;
        }
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ColliderShape& s = shapes[i];
        if (s.kind == ColliderShape::Kind::Circle) {
            auto* c = static_cast<b2CircleShape*>(m_fixtures[i]->GetShape());
            glm::vec2 p = place(s.center);
            c->m_p.Set(p.x, p.y);
            c->m_radius = s.radius * std::max(std::fabs(pl.scale.x), std::fabs(pl.scale.y));
        } else {
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t k = 0; k < s.points.size(); ++k) {
                glm::vec2 p = place(s.points[k]);
                v[k].Set(p.x, p.y);
            }
            static_cast<b2PolygonShape*>(m_fixtures[i]->GetShape())->Set(v, static_cast<int32>(s.points.size()));
        }
    }
    // Same fixtures, new shapes: contacts stay (no exit and enter), the broad phase learns the new boxes.
    m_body->ResetMassData();
    m_body->SetTransform(m_body->GetPosition(), m_body->GetAngle());
    return true;
}

void Collider2D::RefreshShapes() {
    // A change made while detached needs no work, as Attach builds the shapes from the current
    // values.
    if (!m_attached) return;
    m_placement = ComputePlacement();
    std::vector<ColliderShape> shapes;
    if (!m_usedByComposite) BuildShapes(shapes);
    // When the collider has just been given to a composite, the shape list is empty but the
    // fixtures are not, so this fails and the code below removes them.
    if (ReshapeInPlace(shapes)) return;
    DestroyFixtures();
    CreateFixtures(shapes);
    // Delivered once the new fixtures exist, so reactions to contacts that ended see the finished
    // collider.
    m_physics->contacts().Deliver();
}

void Collider2D::SyncPose() {
    if (!m_attached) return;
    // Only the collider's own static body is moved here; the pose of a shared body is left to its
    // Rigidbody2D.
    if (m_ownBody) {
        const Transform& t = transform();
        m_ownBody->SetTransform({t.position().x, t.position().y}, glm::radians(t.rotation()));
    }
    // When the collider moved along with its body, the relative placement is unchanged and the
    // fixtures can stay.
    if (ComputePlacement() != m_placement) RefreshShapes();
}

void Collider2D::OnLayerChanged() {
    // Without fixtures there is nothing to update; CreateFixtures reads the layer when it makes
    // some.
    if (m_fixtures.empty()) return;
    uint16 layer = FixtureLayer(gameObject());
    for (b2Fixture* f : m_fixtures) {
        // Changes a copy of the present filter, so the mask is kept.
        b2Filter filter = f->GetFilterData();
        filter.categoryBits = layer;
        f->SetFilterData(filter); // refilters its contacts; queries see the new layer at once
    }
}

void Collider2D::OnTransformChanged() {
    // Moves that come from the physics writing poses back are ignored, as queueing them would send
    // the bodies' own results round again.
    if (!m_attached || m_physics->writingBack()) return;
    m_physics->QueueMoved(*this, m_moveQueued);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Kept for fixtures made later; the present ones are switched in place without a rebuild.
    m_isTrigger = trigger;
    for (b2Fixture* f : m_fixtures) f->SetSensor(trigger);
}

void Collider2D::SetOffset(glm::vec2 offset) {
    m_offset = offset;
    RefreshShapes();
}

void Collider2D::SetUsedByComposite(bool used) {
    if (m_usedByComposite == used) return;
    m_usedByComposite = used;
    RefreshShapes();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return m_attached ? m_rigidbody.get() : nullptr; }

Bounds2D Collider2D::bounds() const {
    // Starts inside out, so the first fixture sets both corners. With no fixtures this would be no
    // box at all, which is why an empty one at the object's position is returned below.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const b2Fixture* f : m_fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        if (f->GetType() == b2Shape::e_circle) {
            auto* c = static_cast<const b2CircleShape*>(f->GetShape());
            b2Vec2 p = b2Mul(xf, c->m_p);
            lo = glm::min(lo, glm::vec2(p.x - c->m_radius, p.y - c->m_radius));
            hi = glm::max(hi, glm::vec2(p.x + c->m_radius, p.y + c->m_radius));
        } else if (f->GetType() == b2Shape::e_polygon) {
            auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
            // Measures the corners themselves, so the thin skin that Box2D keeps around polygons
            // is not part of the bounds.
            for (int i = 0; i < poly->m_count; ++i) {
                b2Vec2 p = b2Mul(xf, poly->m_vertices[i]);
                lo = glm::min(lo, glm::vec2(p.x, p.y));
                hi = glm::max(hi, glm::vec2(p.x, p.y));
            }
        }
    }
    if (m_fixtures.empty()) return {glm::vec2(transform().position()), glm::vec2(0.0f)};
    return Bounds2D::FromMinMax(lo, hi);
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    // Triggers count as well, and a collider without fixtures, such as one used by a composite,
    // contains no point.
    for (const b2Fixture* f : m_fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

} // namespace engine
