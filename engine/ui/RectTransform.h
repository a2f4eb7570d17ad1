// RectTransform: the placement of a UI element as a rectangle anchored inside its parent's rectangle.
#pragma once

#include "engine/object/Transform.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace engine {

/// A transform with a rectangle. The anchors are fractions of the parent's rectangle; the element's own
/// size is the anchored span plus `sizeDelta`; `anchoredPosition` is the pivot's offset from the anchor
/// reference point (the anchors blended by the pivot). The local position always follows: setting the
/// anchors, size or pivot, or a change of the parent's rectangle, moves it so the anchored position is
/// kept, and moving the transform directly (localPosition, position, a tween) updates the anchored
/// position instead. Local scale and rotation apply as for any transform. A parent that is a plain
/// Transform counts as a rectangle of size zero at its origin. Add one with
/// GameObject::AddComponent<RectTransform>(), which replaces the plain transform in place.
class RectTransform : public Transform {
public:
    /// The two axes of a rectangle.
    enum class Axis { Horizontal, Vertical };

    /// A new active object with a RectTransform, made a child of `parent` (keeping its local values).
    static RectTransform* Create(const std::string& name, Transform* parent = nullptr);

    /// Lower-left anchor, as a fraction of the parent's rectangle.
    glm::vec2 anchorMin() const;
    /// Sets the lower-left anchor.
    void SetAnchorMin(glm::vec2 v);
    /// Upper-right anchor, as a fraction of the parent's rectangle.
    glm::vec2 anchorMax() const;
    /// Sets the upper-right anchor.
    void SetAnchorMax(glm::vec2 v);
    /// Sets both anchors at once.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The pivot's position relative to the anchor reference point, in the parent's units.
    glm::vec2 anchoredPosition() const;
    /// Moves the element by its anchored position.
    void SetAnchoredPosition(glm::vec2 v);
    /// The size beyond the span of the anchors (the plain size when both anchors coincide).
    glm::vec2 sizeDelta() const;
    /// Sets the size beyond the span of the anchors.
    void SetSizeDelta(glm::vec2 v);
    /// The point the element turns and scales about, as a fraction of its own rectangle.
    glm::vec2 pivot() const;
    /// Sets the pivot, keeping the anchored position (so the rectangle moves around the pivot).
    void SetPivot(glm::vec2 v);
    /// Lower-left corner relative to the lower-left anchor.
    glm::vec2 offsetMin() const;
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(glm::vec2 v);
    /// Upper-right corner relative to the upper-right anchor.
    glm::vec2 offsetMax() const;
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(glm::vec2 v);
    /// Sets the size along one axis keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Sets anchors, pivot, size delta and anchored position in one layout pass.
    void SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta,
                   glm::vec2 anchoredPosition);

    /// The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    /// The corners in world space, counter-clockwise from the bottom-left: bottom-left, top-left,
    /// top-right, bottom-right (for a screen canvas, world space is screen pixels).
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The axis-aligned world rectangle around the corners.
    Rect worldRect() const;
    /// True when the world point lies in the rectangle (rotation and scale taken into account).
    bool ContainsWorldPoint(glm::vec2 point) const;
    /// Whether this element promises that it and everything below it draw inside its rectangle.
    bool cullsBranch() const { return m_cullsBranch; }
    /// Makes that promise: the canvas then skips the whole branch, drawing and hit testing, while the
    /// rectangle lies outside the visible area (long scroll views stay cheap however many items they hold).
    void SetCullsBranch(bool on) { m_cullsBranch = on; }

protected:
    void OnPlacementChanged() override;

private:
    void EnsureInit() const;
    Rect ParentRect() const;
    static glm::vec2 AnchorReference(const Rect& parent, glm::vec2 amin, glm::vec2 amax, glm::vec2 pivot);
    void ComputeRect() const;
    void Relayout();

    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
    // The layout is derived lazily the first time it is read, since the transform this one replaced may
    // have carried a placement and parent before any setter ran.
    mutable glm::vec2 m_anchoredPosition{0.0f};
    mutable Rect m_rect;
    mutable Rect m_parentRect;
    mutable glm::vec3 m_laidOutLocal{0.0f}; // the local position the layout last wrote or read
    mutable bool m_init = false;
    bool m_cullsBranch = false;
};

} // namespace engine
