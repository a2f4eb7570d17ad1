// Transform: local and world placement and the sibling order of children.
#include "engine/object/Transform.h"

#include "engine/loop/World.h"
#include "engine/object/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps the parent and child links together with the local placement, and derives the world values
// from them. Setters write local values and then call NotifyChanged, which marks the cached
// matrices of the whole subtree as stale and tells the components; the matrices are rebuilt on the
// next read. Points and positions go through the matrices, while rotation and scale are combined
// directly up the parent chain. Code that writes a local field or a parent link must mark the
// caches too.
Transform::~Transform() = default;

void Transform::TakeOver(Transform& old) {
    m_parent = old.m_parent;
    m_children = old.m_children;
    m_localPosition = old.m_localPosition;
    m_localRotation = old.m_localRotation;
    m_localScale = old.m_localScale;
    for (Transform* c : m_children) c->m_parent = this;
    // Takes the old transform's slot in the parent's list, so the sibling order does not change.
    if (m_parent) std::replace(m_parent->m_children.begin(), m_parent->m_children.end(), &old, this);
    old.m_parent = nullptr;
    old.m_children.clear();
    m_worldDirty = m_inverseDirty = true;
}

// Marks only this transform and tells nobody; SetParent reaches the descendants with its
// NotifyChanged at the end.
void Transform::DetachFromParent() {
    if (!m_parent) return;
    std::erase(m_parent->m_children, this);
    m_parent = nullptr;
    m_worldDirty = m_inverseDirty = true;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) return; // never make a cycle
    // The world values depend on the old parent, so they are read before the link is cut.
    glm::vec3 worldPos = position();
    float worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    ++s_hierarchyVersion;
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // A parent scale of 0 cannot be divided out, so the world value is kept as the local one:
        // world scale 6 under a parent scale of 2 gives 3, under 0 it gives 6.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        m_localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                        safeDiv(worldScale.z, parentScale.z)};
        m_localRotation = worldRot - (parent ? parent->rotation() : 0.0f);
        m_localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    GameObject& go = gameObject();
    if (parent && parent->gameObject().scene() != go.scene()) World::Get().MoveToScene(go, *parent->gameObject().scene());
    // The active state follows the new parent, and a root counts as having an active one.
    go.UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
    NotifyChanged();
}

// The last index still counts this transform: with 3 children it is 2, and once SetSiblingIndex
// has taken this one out, inserting at 2 is the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(m_parent ? m_parent->childCount() - 1 : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    std::erase(s, this);
    // The index counts the siblings without this transform: moving A to 1 in A, B, C gives B, A,
    // C. Values out of range land at the nearest end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    NotifyChanged();
}

Transform* Transform::Find(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    // Only the first child that matches the head of the path is searched further; a later sibling
    // of the same name is not tried.
    for (Transform* c : m_children)
        if (c->gameObject().name == head)
            return slash == std::string::npos ? c : c->Find(nameOrPath.substr(slash + 1));
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform itself, so the check in SetParent also refuses an object as its own
    // parent.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &other) return true;
    return false;
}

void Transform::SetLocalPosition(glm::vec3 p) {
    m_localPosition = p;
    NotifyChanged();
}

void Transform::SetLocalRotation(float degrees) {
    m_localRotation = degrees;
    NotifyChanged();
}

void Transform::SetLocalScale(glm::vec3 s) {
    m_localScale = s;
    NotifyChanged();
}

glm::mat4 Transform::localToWorld() const {
    if (m_worldDirty) {
        // Built so that a point is scaled first, then turned, then moved.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
        if (m_localRotation != 0.0f) m = glm::rotate(m, glm::radians(m_localRotation), glm::vec3(0, 0, 1));
        m = glm::scale(m, m_localScale);
        m_worldMatrix = m_parent ? m_parent->localToWorld() * m : m;
        m_worldDirty = false;
    }
    return m_worldMatrix;
}

glm::mat4 Transform::worldToLocal() const {
    // The world matrix may be stale as well, so either flag forces a new inverse.
    if (m_inverseDirty || m_worldDirty) {
        m_inverseMatrix = glm::inverse(localToWorld());
        m_inverseDirty = false;
    }
    return m_inverseMatrix;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::position() const {
    if (!m_parent) return m_localPosition;
    return m_parent->TransformPoint(m_localPosition);
}

void Transform::SetPosition(glm::vec3 p) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
    NotifyChanged();
}

float Transform::rotation() const { return m_localRotation + (m_parent ? m_parent->rotation() : 0.0f); }

void Transform::SetRotation(float degrees) {
    m_localRotation = degrees - (m_parent ? m_parent->rotation() : 0.0f);
    NotifyChanged();
}

glm::vec3 Transform::lossyScale() const { return m_localScale * (m_parent ? m_parent->lossyScale() : glm::vec3(1.0f)); }

glm::vec3 Transform::right() const {
    // Taken from the angle and not from the matrix, so the axis has unit length whatever the
    // scale.
    float r = glm::radians(rotation());
    return {std::cos(r), std::sin(r), 0.0f};
}

glm::vec3 Transform::up() const {
    float r = glm::radians(rotation());
    return {-std::sin(r), std::cos(r), 0.0f};
}

void Transform::NotifyChanged() {
    m_worldDirty = m_inverseDirty = true;
    OnPlacementChanged();
    // Bodies on this object and below read their new place before the next physics step.
    GameObject& go = gameObject();
    // Goes by index and reads the size again each time, so a component added during a callback
    // does not break the loop. The loop over the children has no such protection: callbacks must
    // not change this child list.
    for (size_t i = 0; i < go.components().size(); ++i) go.components()[i]->OnTransformChanged();
    for (Transform* c : m_children) c->NotifyChanged();
}

} // namespace engine
