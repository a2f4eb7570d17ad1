// PhysicsWorld: the fixed step (sync, step, write back, deliver), the layer matrix and the queries.
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/base/CachedCast.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/LayerContactFilter.h"
#include "engine/physics/detail/TriggerContacts.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Runs the fixed physics step and answers ray and overlap queries against one Box2D world. A step
// polls colliders for changed sources, applies queued transform moves, steps Box2D, writes poses
// back and last delivers trigger contacts. Queries apply the queued moves first too, so they see
// what game code moved since the last step. They then let Box2D find candidate fixtures, filter
// these by layer mask and reach the collider through the fixture's user data.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Rays longer than this are cut to it: Box2D needs a finite segment.
constexpr float kLongestRay = 1.0e6f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool OnMask(const b2Fixture* f, int mask) { return LayerMask::Contains(mask, LayerContactFilter::LayerOf(*f)); }

// Collects fixtures whose box overlaps a query box; the caller tests the exact shapes.
class BoxQuery : public b2QueryCallback {
public:
    explicit BoxQuery(int mask) : m_mask(mask) {}
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (OnMask(f, m_mask)) found.push_back(f);
        // True keeps the query going; false would end it at this fixture.
        return true;
    }

private:
    int m_mask;
};

// Keeps the nearest fixture on the mask along the ray.
class NearestRay : public b2RayCastCallback {
public:
    explicit NearestRay(int mask) : m_mask(mask) {}
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        if (!OnMask(f, m_mask)) return -1.0f; // skip it and go on
        // Overwriting without comparing is right: Box2D reports hits in no fixed order, but each
        // returned fraction shortens the ray, so a later report is the nearer one.
        fixture = f;
        point = p;
        normal = n;
        fraction = frac;
        return frac; // only nearer hits from now on
    }

private:
    int m_mask;
};

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

} // namespace

PhysicsWorld::PhysicsWorld()
    : m_world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), m_contacts(std::make_unique<TriggerContacts>()) {
    m_collides.fill(0xFFFFFFFFu);
    // The filter keeps a reference to m_collides, so later edits of the matrix reach it without
    // another call.
    m_filter = std::make_unique<LayerContactFilter>(m_collides);
    m_world->SetContactListener(m_contacts.get());
    m_world->SetContactFilter(m_filter.get());
}

// Members are destroyed in reverse order, so m_contacts is freed before m_world; clearing the
// listener keeps the world from holding a pointer to it.
PhysicsWorld::~PhysicsWorld() {
    // Bodies left by components still alive (none in a world torn down in order) go with the Box2D world; the
    // listener must not hear of them.
    m_world->SetContactListener(nullptr);
}

glm::vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 g) { m_world->SetGravity({g.x, g.y}); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Errorf("IgnoreLayerCollision: layers {} and {} must lie in 0..31; nothing changed.", a, b);
        return;
    }
    // Both rows are written to keep the matrix symmetric, since the filter reads only the row of
    // the first fixture it is handed. Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of
    // row 5.
    auto set = [&](int row, int col) {
        if (ignore) m_collides[static_cast<size_t>(row)] &= ~(1u << col);
        else m_collides[static_cast<size_t>(row)] |= 1u << col;
    };
    set(a, b);
    set(b, a);
    // Existing contacts between the two layers are filtered again in the next step.
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            int l = LayerContactFilter::LayerOf(*f);
            if (l == a || l == b) f->Refilter();
        }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // An invalid layer counts as not ignored, and unlike the setter this logs nothing.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return ((m_collides[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

void PhysicsWorld::AddBody(Rigidbody2D& body) { m_bodies.push_back(&body); }
// The list holds plain pointers that the step follows, so a body must be removed before it is
// freed, as ~Rigidbody2D does.
void PhysicsWorld::RemoveBody(Rigidbody2D& body) { std::erase(m_bodies, &body); }
void PhysicsWorld::AddCollider(Collider2D& collider) { m_colliders.push_back(&collider); }
void PhysicsWorld::RemoveCollider(Collider2D& collider) { std::erase(m_colliders, &collider); }

void PhysicsWorld::QueueMoved(Component& component, bool& queuedFlag) {
    // The flag lives in the component and stays set until SyncTransforms clears it, so ten moves
    // between two syncs queue it once.
    if (queuedFlag) return;
    queuedFlag = true;
    m_moved.emplace_back(&component);
}

void PhysicsWorld::SyncTransforms() {
    if (m_moved.empty()) return;
    std::vector<Ref<Component>> moved;
    // Taking the list out first means a component queued during the loops lands in the emptied
    // m_moved and waits for the next sync, instead of growing the vector being walked.
    moved.swap(m_moved);
    // Bodies first, so colliders on them measure their placement against the new pose.
    for (const auto& ref : moved)
        if (auto* rb = CachedCast<Rigidbody2D>(ref.get())) {
            rb->m_moveQueued = false;
            rb->SyncFromTransform();
        }
    for (const auto& ref : moved)
        if (auto* c = CachedCast<Collider2D>(ref.get())) {
            c->m_moveQueued = false;
            c->SyncPose();
        }
}

void PhysicsWorld::FixedStep(float dt) {
    // Polling comes before the sync and the step, so changed sources count in this step. The index
    // loop stays valid even if m_colliders grows meanwhile.
    for (size_t i = 0; i < m_colliders.size(); ++i) m_colliders[i]->PollSource();
    SyncTransforms();
    // A pending MovePosition becomes a velocity that covers the distance in one step: from x = 1
    // to x = 2 with dt = 0.02 gives 50 units per second. AfterStep puts the earlier velocity back.
    for (Rigidbody2D* rb : m_bodies) rb->BeforeStep(dt);
    m_contacts->SetStepping(true);
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    m_contacts->SetStepping(false);
    for (Rigidbody2D* rb : m_bodies) rb->AfterStep();
    // While this is set, Rigidbody2D::OnTransformChanged returns early; otherwise each pose
    // written here would be queued as a move by game code and set on the body again at the next
    // sync.
    m_writingBack = true;
    for (size_t i = 0; i < m_bodies.size(); ++i) m_bodies[i]->WriteBack();
    m_writingBack = false;
    // Delivered last, so trigger callbacks see transforms that already match the stepped bodies.
    m_contacts->Deliver();
}

RaycastHit2D PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // The negated comparison also rejects a NaN length, because comparing NaN with anything gives
    // false.
    if (!(len > 1e-6f) || std::isnan(distance) || distance < 0.0f || std::isnan(origin.x) || std::isnan(origin.y)) {
        Log::Errorf("Raycast needs a direction and a distance of zero or more (got ({}, {}) and {}); nothing is hit.",
                    direction.x, direction.y, distance);
        return hit;
    }
    SyncTransforms();
    // With a unit direction, distance is in world units however long the given vector was: (3, 4)
    // has length 5 and becomes (0.6, 0.8).
    glm::vec2 dir = direction / len;
    distance = std::min(distance, kLongestRay);
    // A collider holding the origin is hit at once (Box2D's ray casts skip shapes they start in).
    b2Vec2 o(origin.x, origin.y);
    BoxQuery inside(layerMask);
    b2AABB box;
    box.lowerBound = o - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = o + b2Vec2(1e-4f, 1e-4f);
    m_world->QueryAABB(&inside, box);
    for (b2Fixture* f : inside.found)
        if (f->TestPoint(o)) {
            hit.collider = ColliderOf(f);
            hit.point = origin;
            // No surface was crossed, so the normal simply points back along the ray.
            hit.normal = -dir;
            return hit;
        }
    // A zero distance asks only about the origin, tested above; Box2D's ray cast needs a segment
    // with some length.
    if (distance <= 0.0f) return hit;
    NearestRay ray(layerMask);
    m_world->RayCast(&ray, o, o + distance * b2Vec2(dir.x, dir.y));
    if (!ray.fixture) return hit;
    hit.collider = ColliderOf(ray.fixture);
    hit.point = {ray.point.x, ray.point.y};
    hit.normal = {ray.normal.x, ray.normal.y};
    hit.fraction = ray.fraction;
    // The fraction refers to the segment after the cut to kLongestRay, so it is scaled by that
    // same distance: 0.25 of 8 gives 2.
    hit.distance = ray.fraction * distance;
    return hit;
}

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 point, int layerMask) {
    SyncTransforms();
    b2Vec2 p(point.x, point.y);
    BoxQuery query(layerMask);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    m_world->QueryAABB(&query, box);
    // If several colliders hold the point, the first in Box2D's query order wins; nothing ranks
    // them.
    for (b2Fixture* f : query.found)
        if (f->TestPoint(p)) return ColliderOf(f);
    return nullptr;
}

Collider2D* PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, int layerMask) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        Log::Errorf("OverlapBox needs a positive size (got {} x {}); nothing overlaps.", size.x, size.y);
        return nullptr;
    }
    SyncTransforms();
    b2PolygonShape shape;
    shape.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2Transform xf(b2Vec2(center.x, center.y), b2Rot(angleDegrees * b2_pi / 180.0f));
    b2AABB box;
    // The upright bounds only gather candidates. A 2 x 2 box turned by 45 degrees has bounds about
    // 2.8 wide, whose corners lie outside it, so b2TestOverlap decides below.
    shape.ComputeAABB(&box, xf, 0);
    BoxQuery query(layerMask);
    m_world->QueryAABB(&query, box);
    for (b2Fixture* f : query.found)
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&shape, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform()))
                return ColliderOf(f);
    return nullptr;
}

} // namespace engine
