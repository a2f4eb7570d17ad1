// TriggerContacts: pair counts from Box2D's contact events, and their delivery to the objects' components.
#include "engine/physics/detail/TriggerContacts.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace engine {
namespace {

// Counts the touching fixture contacts of each collider pair and turns changes into trigger
// callbacks. Box2D's begin and end events adjust the count and queue the pair's key when it rises
// to one or falls to zero. Deliver later compares the count with whether an enter was sent, and
// calls the hooks of both sides through Send. As it judges the state at delivery, a pair that
// began and ended before it causes no callback.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Objects being torn down (destroyed themselves or below a destroyed object) hear no more contacts.
bool Receives(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (t->gameObject().IsDestroyRequested()) return false;
    return true;
}

} // namespace

TriggerContacts::Key TriggerContacts::KeyOf(b2Contact* contact, Collider2D*& a, Collider2D*& b) {
    a = ColliderOf(contact->GetFixtureA());
    b = ColliderOf(contact->GetFixtureB());
    // Ordering by address gives a pair one key whichever way round Box2D names its fixtures.
    if (b < a) std::swap(a, b);
    return {a, b};
}

void TriggerContacts::BeginContact(b2Contact* contact) {
    Collider2D *a, *b;
    Key key = KeyOf(contact, a, b);
    if (!a || !b || a == b) return;
    auto [it, fresh] = m_pairs.try_emplace(key);
    if (fresh) {
        it->second.a = a;
        it->second.b = b;
    }
    if (++it->second.touching == 1) m_changed.push_back(key);
}

void TriggerContacts::EndContact(b2Contact* contact) {
    Collider2D *a, *b;
    Key key = KeyOf(contact, a, b);
    auto it = m_pairs.find(key);
    if (it == m_pairs.end()) return; // forgotten with a freed collider
    // The pair stays in the map at zero, because Deliver still needs its entered flag to send the
    // exit.
    if (--it->second.touching == 0) m_changed.push_back(key);
}

void TriggerContacts::Forget(const Collider2D& collider) {
    // Keys left in m_changed do no harm: Deliver skips those it no longer finds in the map.
    std::erase_if(m_pairs, [&](const auto& kv) { return kv.first.first == &collider || kv.first.second == &collider; });
}

int TriggerContacts::touchingPairs() const {
    int n = 0;
    for (const auto& kv : m_pairs) n += kv.second.touching > 0 ? 1 : 0;
    return n;
}

void TriggerContacts::Deliver() {
    // A call made from inside a callback returns here, and the outer call's loop picks up whatever
    // that callback queued.
    if (m_stepping || m_delivering) return;
    m_delivering = true;
    while (!m_changed.empty()) {
        std::vector<Key> changed;
        changed.swap(m_changed);
        for (const Key& key : changed) {
            auto it = m_pairs.find(key);
            if (it == m_pairs.end()) continue;
            Collider2D* a = it->second.a.get();
            Collider2D* b = it->second.b.get();
            if (!a || !b) {
                m_pairs.erase(it);
                continue;
            }
            bool touching = it->second.touching > 0;
            bool enter = touching && !it->second.entered && (a->isTrigger() || b->isTrigger());
            // The trigger flags are not asked again, so an entered pair gets its exit even if
            // neither collider is a trigger by then.
            bool exit = !touching && it->second.entered;
            if (!touching) m_pairs.erase(it); // erased before the callbacks, which may change the map
            else if (enter) it->second.entered = true;
            if (!enter && !exit) continue;
            // Both colliders stay alive through the calls (destruction waits for the end of the frame).
            Ref<Collider2D> ra = a, rb = b;
            Send(enter, *a, *b);
            if (ra && rb) Send(enter, *b, *a);
        }
    }
    m_delivering = false;
}

void TriggerContacts::Send(bool enter, Collider2D& self, Collider2D& other) {
    Ref<Collider2D> otherRef = &other;
    // The collider's own object hears first, then its body's object if that is another one. Refs
    // are held because a callback may affect later receivers.
    std::vector<Ref<GameObject>> receivers{&self.gameObject()};
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        receivers.emplace_back(&rb->gameObject());
    for (const Ref<GameObject>& r : receivers) {
        GameObject* go = r.get();
        if (!go || !Receives(*go)) continue;
        // Size and element are read afresh each round, since a hook may change the component list.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Collider2D* o = otherRef.get();
            if (!o) return;
            Component* c = go->components()[i].get();
            if (enter) c->OnTriggerEnter2D(*o);
            else c->OnTriggerExit2D(*o);
        }
    }
}

} // namespace engine
