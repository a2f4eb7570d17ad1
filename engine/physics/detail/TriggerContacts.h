// TriggerContacts: counts touching Box2D contacts per pair of colliders and turns changes into trigger callbacks.
#pragma once

#include "engine/object/Ref.h"

#include <box2d/b2_world_callbacks.h>

#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;

/// The contact listener of the physics world. Box2D reports fixture contacts while it steps (and when fixtures or
/// bodies go); this keeps how many touch per pair of colliders, and Deliver then calls OnTriggerEnter2D when a
/// pair with a trigger starts touching and OnTriggerExit2D when a pair that was entered stops. A collider with
/// several fixtures (a merged tile map) thus enters and exits once.
class TriggerContacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Calls the hooks for every pair that changed since the last delivery; callbacks that change contacts in
    /// turn are delivered in the same call. Does nothing while Box2D steps or a delivery runs.
    void Deliver();
    /// Drops every pair of a collider without callbacks (it is being freed).
    void Forget(const Collider2D& collider);
    /// Marks the world as stepping (deliveries wait for the end of the step).
    void SetStepping(bool stepping) { m_stepping = stepping; }
    /// Number of pairs that touch now.
    int touchingPairs() const;

private:
    using Key = std::pair<const Collider2D*, const Collider2D*>;
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int touching = 0;     // fixture contacts of the pair that touch
        bool entered = false; // OnTriggerEnter2D was delivered and no exit since
    };

    static Key KeyOf(b2Contact* contact, Collider2D*& a, Collider2D*& b);
    static void Send(bool enter, Collider2D& self, Collider2D& other);

    std::map<Key, Pair> m_pairs;
    std::vector<Key> m_changed;
    bool m_stepping = false;
    bool m_delivering = false;
};

} // namespace engine
