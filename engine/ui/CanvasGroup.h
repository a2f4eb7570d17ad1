// CanvasGroup: alpha, interactivity and ray cast blocking for a whole branch of a canvas.
#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class GameObject;

/// Applies to its object and every descendant while enabled. Alphas multiply down the tree; a group that is
/// not interactable makes every selectable below it non-interactable; a group that does not block ray casts
/// lets pointers through to whatever lies behind its branch. `ignoreParentGroups` stops the groups above from
/// applying here.
class CanvasGroup : public Behaviour {
public:
    /// Opacity multiplied into every graphic below (0 to 1).
    float alpha() const { return m_alpha; }
    /// Sets the opacity (clamped to 0..1).
    void SetAlpha(float alpha);
    /// Whether selectables below take input.
    bool interactable() const { return m_interactable; }
    /// Sets whether selectables below take input.
    void SetInteractable(bool on) {
        m_interactable = on;
        ++s_version;
    }
    /// Whether graphics below can be hit by pointers.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    /// Sets whether graphics below can be hit by pointers.
    void SetBlocksRaycasts(bool on) {
        m_blocksRaycasts = on;
        ++s_version;
    }
    /// Whether the groups above this one are ignored from here down.
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    /// Sets whether the groups above are ignored.
    void SetIgnoreParentGroups(bool on) {
        m_ignoreParentGroups = on;
        ++s_version;
    }

    /// The combined alpha of the enabled groups on the object and above it.
    static float AlphaAt(const GameObject& object);
    /// False when an enabled group on the object or above it is not interactable.
    static bool InteractableAt(const GameObject& object);
    /// False when an enabled group on the object or above it does not block ray casts.
    static bool BlocksRaycastsAt(const GameObject& object);
    /// Changes whenever any group's interactivity, blocking or enabled state changes, or a group comes or goes;
    /// with Transform::hierarchyVersion() it lets selectables keep what InteractableAt said.
    static unsigned long long version() { return s_version; }

    void Awake() override { ++s_version; }
    void OnEnable() override { ++s_version; }
    void OnDisable() override { ++s_version; }
    void OnDestroy() override { ++s_version; }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
    static inline unsigned long long s_version = 0;
};

} // namespace engine
