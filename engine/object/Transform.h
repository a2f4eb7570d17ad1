// Transform: position, rotation about the view axis and scale of an object, and its place in the hierarchy.
#pragma once

#include "engine/object/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

/// Every GameObject has exactly one Transform (or a RectTransform, which derives from it). Children are kept in
/// sibling order; the hierarchy never owns objects, the world does.
class Transform : public Component {
public:
    ~Transform() override;

    /// The parent, or nullptr for a root object.
    Transform* parent() const { return m_parent; }
    /// Re-parents this transform (nullptr makes it a root). With `worldPositionStays` the world placement is kept,
    /// otherwise the local values are kept. The object moves into the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Number of children.
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The child at the sibling index.
    Transform* GetChild(int index) const { return m_children.at(static_cast<size_t>(index)); }
    /// The children in sibling order.
    const std::vector<Transform*>& children() const { return m_children; }
    /// Moves this transform to the end of its parent's children (drawn last among UI siblings).
    void SetAsLastSibling();
    /// Moves this transform to the front of its parent's children.
    void SetAsFirstSibling();
    /// Index among the parent's children (0 for a root).
    int GetSiblingIndex() const;
    /// Moves this transform to the sibling index.
    void SetSiblingIndex(int index);
    /// The first direct child with that name, or a path "a/b" of names; nullptr when none.
    Transform* Find(const std::string& nameOrPath) const;
    /// The topmost ancestor (itself for a root).
    Transform& root();
    /// Changes whenever any transform anywhere gets a new parent (caches of ancestor lookups compare it).
    static unsigned long long hierarchyVersion() { return s_hierarchyVersion; }
    /// True when `other` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& other) const;

    glm::vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(glm::vec3 p);
    /// Rotation about the view axis, in degrees, relative to the parent.
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees);
    glm::vec3 localScale() const { return m_localScale; }
    void SetLocalScale(glm::vec3 s);

    /// World position.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 p);
    /// World rotation about the view axis, in degrees.
    float rotation() const;
    void SetRotation(float degrees);
    /// World scale (the product of the local scales up the hierarchy).
    glm::vec3 lossyScale() const;
    /// The world x axis of this transform.
    glm::vec3 right() const;
    /// The world y axis of this transform.
    glm::vec3 up() const;
    /// Moves by a world offset.
    void Translate(glm::vec3 delta) { SetPosition(position() + delta); }

    /// Local-to-world matrix.
    glm::mat4 localToWorld() const;
    /// World-to-local matrix.
    glm::mat4 worldToLocal() const;
    /// A local point in world space.
    glm::vec3 TransformPoint(glm::vec3 local) const;
    /// A world point in local space.
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

protected:
    /// Called after any change of this transform's placement (RectTransform recomputes its layout).
    virtual void OnPlacementChanged() {}
    /// Copies hierarchy and placement from the transform this one replaces.
    void TakeOver(Transform& old);

private:
    friend class GameObject;
    friend class World;
    void NotifyChanged();
    void DetachFromParent();

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    float m_localRotation = 0;
    glm::vec3 m_localScale{1.0f};
    // The local-to-world matrix and its inverse, rebuilt on first use after this transform or an ancestor moved.
    mutable glm::mat4 m_worldMatrix{1.0f};
    mutable glm::mat4 m_inverseMatrix{1.0f};
    mutable bool m_worldDirty = true;
    mutable bool m_inverseDirty = true;
    static inline unsigned long long s_hierarchyVersion = 0;
};

} // namespace engine
