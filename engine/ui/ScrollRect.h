// ScrollRect: a scroll view: drags move its content inside the viewport, with inertia and elastic ends.
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/UIBehaviour.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

/// Scrolls `content` (a RectTransform, normally a child of the viewport) by its anchored position. While
/// dragged the content follows the pointer; past an end, with Elastic movement, it stretches less and less
/// the further it is pulled. Released, it keeps the drag's velocity, which falls by `decelerationRate` per
/// second (inertia), and a content past an end springs back over about `elasticity` seconds. Clamped
/// movement never leaves the ends. All of this runs on real (unscaled) time in LateUpdate. Normalized
/// positions are 0 at the bottom (left) end and 1 at the top (right). The object needs a ray cast target
/// graphic (a clear image will do) so that drags between items reach it.
class ScrollRect : public UIBehaviour {
public:
    /// How the content behaves at its ends.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// The scrolled content (nullptr for none: nothing scrolls).
    RectTransform* content() const { return m_content.get(); }
    /// Sets the scrolled content.
    void SetContent(RectTransform* content);
    /// The visible area (its own rectangle unless set).
    RectTransform* viewport() const;
    /// Sets the visible area.
    void SetViewport(RectTransform* viewport);
    /// Whether it scrolls sideways.
    bool horizontal() const { return m_horizontal; }
    /// Sets whether it scrolls sideways.
    void SetHorizontal(bool on) { m_horizontal = on; }
    /// Whether it scrolls up and down.
    bool vertical() const { return m_vertical; }
    /// Sets whether it scrolls up and down.
    void SetVertical(bool on) { m_vertical = on; }
    /// Behaviour at the ends.
    MovementType movementType() const { return m_movementType; }
    /// Sets the behaviour at the ends.
    void SetMovementType(MovementType t) { m_movementType = t; }
    /// Seconds an elastic content takes to come back (about).
    float elasticity() const { return m_elasticity; }
    /// Sets the spring-back time (at least 0.0001 s).
    void SetElasticity(float seconds);
    /// Whether a released content keeps moving.
    bool inertia() const { return m_inertia; }
    /// Sets whether a released content keeps moving.
    void SetInertia(bool on) { m_inertia = on; }
    /// Fraction of the velocity kept after one second (0..1).
    float decelerationRate() const { return m_decelerationRate; }
    /// Sets the fraction kept per second (clamped to 0..1).
    void SetDecelerationRate(float rate);

    /// The content's velocity in units per second.
    glm::vec2 velocity() const { return m_velocity; }
    /// Sets the velocity (a fling from code).
    void SetVelocity(glm::vec2 v) { m_velocity = v; }
    /// Stops the content where it is.
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    /// True while a pointer drags the content.
    bool dragging() const { return m_dragging; }

    /// Both normalized positions.
    glm::vec2 normalizedPosition();
    /// Scrolls to both normalized positions.
    void SetNormalizedPosition(glm::vec2 v);
    /// 0 at the left end, 1 at the right.
    float horizontalNormalizedPosition();
    /// Scrolls sideways to a normalized position.
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    /// 0 at the bottom end, 1 at the top.
    float verticalNormalizedPosition();
    /// Scrolls up or down to a normalized position.
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    /// Called with the normalized position whenever the content or the view moved or resized.
    Listeners<glm::vec2>& onValueChanged() { return m_onValueChanged; }

    unsigned handledEvents() const override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

    /// How far a content pulled `overStretch` past an end is drawn out, for a view of `viewSize`.
    static float RubberDelta(float overStretch, float viewSize);

private:
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 p);
    float NormalizedAt(int axis);
    void SetNormalized(float value, int axis);
    glm::vec2 ViewportLocal(glm::vec2 screen) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    float m_decelerationRate = 0.135f;
    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_inertia = true;
    bool m_dragging = false;
    glm::vec2 m_velocity{0.0f};
    glm::vec2 m_pointerStart{0.0f};
    glm::vec2 m_contentStart{0.0f};
    glm::vec2 m_prevPosition{0.0f};
    Rect m_viewBounds, m_contentBounds, m_prevViewBounds, m_prevContentBounds;
    bool m_hasPrev = false;
    Listeners<glm::vec2> m_onValueChanged;
};

} // namespace engine
