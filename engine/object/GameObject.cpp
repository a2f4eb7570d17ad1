// GameObject: components, activation and layers.
#include "engine/object/GameObject.h"

#include "engine/loop/World.h"

namespace engine {

// Keeps an object's component list and active state in step with the world, which is told after a
// component joins and when the state in the hierarchy flips. That state is cached per object and
// pushed down through the transform's children.
GameObject::~GameObject() {
    // Later components go first, so the transform outlives everything that reads it.
    while (!m_components.empty()) m_components.pop_back();
}

void GameObject::SetLayer(int layer) {
    if (m_layer == layer) return;
    m_layer = layer;
    // Goes by index because a hook that adds a component may reallocate the vector.
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnLayerChanged();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    Join(std::move(c));
    Announce(ref);
}

void GameObject::Join(std::unique_ptr<Component> c) {
    c->m_gameObject = this;
    m_components.push_back(std::move(c));
}

void GameObject::Announce(Component& c) { World::Get().OnComponentAdded(c); }

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->m_gameObject = this;
    // The hierarchy is taken over while the old transform still exists; the swap below frees it.
    t->TakeOver(*m_transform);
    Transform* old = m_transform;
    m_transform = t.get();
    for (auto& c : m_components)
        if (c.get() == old) {
            World::Get().ForgetComponent(old); // while the old transform still exists
            Component& ref = *t;
            c = std::move(t); // the old transform is freed here
            World::Get().OnComponentAdded(ref);
            return;
        }
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    Transform* p = m_transform->parent();
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    // Stopping here spares the subtree: under an inactive parent, SetActive changes only the
    // object's own flag.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    if (now) {
        World::Get().OnActivationChanged(*this, true);
        // The flag is read again for each child, since hooks run above may have deactivated this
        // object.
        for (size_t i = 0; i < m_transform->children().size(); ++i)
            m_transform->children()[i]->gameObject().UpdateActiveInHierarchy(m_activeInHierarchy);
    } else {
        // Children go down before their parent, the reverse of activation.
        for (size_t i = 0; i < m_transform->children().size(); ++i)
            m_transform->children()[i]->gameObject().UpdateActiveInHierarchy(false);
        World::Get().OnActivationChanged(*this, false);
    }
}

} // namespace engine
