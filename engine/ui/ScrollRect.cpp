// ScrollRect: bounds of content and view, drag following, inertia, the elastic spring and normalized positions.
#include "engine/ui/ScrollRect.h"

#include "engine/base/CachedCast.h"
#include "engine/base/SmoothDamp.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Scrolls a content rectangle by changing its anchored position. UpdateBounds measures view and
// content in the viewport's local space, and CalculateOffset works from those stored bounds, so
// they must be fresh before it is called. Drag events place the content directly; LateUpdate moves
// it by spring or inertia when no drag is on, and samples the velocity while one is. LateUpdate
// also compares position and bounds with those it last recorded, which is how listeners learn of
// changes from any source.
void ScrollRect::SetContent(RectTransform* content) { m_content = Ref<RectTransform>(content); }

// A viewport that was never set, or whose reference now yields null, falls back to the object's
// own rectangle. Callers still check the result for null.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.get()) return v;
    return CachedCast<RectTransform>(&transform());
}

void ScrollRect::SetViewport(RectTransform* viewport) { m_viewport = Ref<RectTransform>(viewport); }

// The floor keeps the smoothing time handed to SmoothDamp above zero.
void ScrollRect::SetElasticity(float seconds) { m_elasticity = std::max(0.0001f, seconds); }

void ScrollRect::SetDecelerationRate(float rate) { m_decelerationRate = std::clamp(rate, 0.0f, 1.0f); }

// The result grows with the pull but stays below viewSize, and keeps the sign of overStretch. With
// a view of 100 and a pull of 100, s is 1.55 and the content is drawn out by about 35.5.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float s = std::abs(overStretch) * 0.55f / viewSize + 1.0f;
    return (1.0f - 1.0f / s) * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

glm::vec2 ScrollRect::ViewportLocal(glm::vec2 screen) const {
    const RectTransform* v = viewport();
    return v ? glm::vec2(v->InverseTransformPoint({screen.x, screen.y, 0.0f})) : screen;
}

void ScrollRect::UpdateBounds() {
    const RectTransform* v = viewport();
    const RectTransform* c = m_content.get();
    m_viewBounds = v ? v->rect() : Rect{};
    if (!c || !v) {
        m_contentBounds = {};
        return;
    }
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    // Going through world corners takes the content's own scale and rotation into account; the
    // bounds are the upright box around the four converted points.
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 p = glm::vec2(v->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    glm::vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    // A content smaller than the view counts as view-sized, placed by its pivot, so it rests at one end.
    const glm::vec2 excess = m_viewBounds.size() - size;
    // Example: a view spanning 0..100 and a content at 60..100 with pivot 1 have an excess of 60.
    // The center moves from 80 to 50 and the size becomes 100, so the bounds match the view and no
    // correction is due.
    for (int i = 0; i < 2; ++i)
        if (excess[i] > 0.0f) {
            center[i] -= excess[i] * (c->pivot()[i] - 0.5f);
            size[i] = m_viewBounds.size()[i];
        }
    m_contentBounds = Rect::FromCenter(center, size);
}

// Returns the correction needed if the content were moved by delta, without moving it. With a view
// of 0..100 and a content of 0..300, a delta of 20 opens a gap at the left and gives -20. Gaps up
// to 0.001 are ignored as rounding noise, and an axis that does not scroll gets no correction.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (m_movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 min = m_contentBounds.min() + delta, max = m_contentBounds.max() + delta;
    const glm::vec2 vmin = m_viewBounds.min(), vmax = m_viewBounds.max();
    if (m_horizontal) {
        if (vmin.x - min.x < -0.001f) offset.x = vmin.x - min.x;
        else if (vmax.x - max.x > 0.001f) offset.x = vmax.x - max.x;
    }
    if (m_vertical) {
        if (vmax.y - max.y > 0.001f) offset.y = vmax.y - max.y;
        else if (vmin.y - min.y < -0.001f) offset.y = vmin.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = m_content.get();
    if (!c) return;
    const glm::vec2 now = c->anchoredPosition();
    // An axis that is switched off keeps its present position, whatever the drag or inertia asked
    // for.
    if (!m_horizontal) p.x = now.x;
    if (!m_vertical) p.y = now.y;
    if (p != now) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

unsigned ScrollRect::handledEvents() const {
    return EventBit(UIEventType::InitializePotentialDrag) | EventBit(UIEventType::BeginDrag) |
           EventBit(UIEventType::Drag) | EventBit(UIEventType::EndDrag);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    (void)e;
    m_velocity = glm::vec2(0.0f); // a finger put down catches a coasting list
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!m_content || !isActiveAndEnabled()) return;
    UpdateBounds();
    // From where the finger went down, so the content stays under it once the drag threshold is passed.
    m_pointerStart = ViewportLocal(e.pressPosition);
    m_contentStart = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || !m_content) return;
    UpdateBounds();
    // Worked out from the start of the drag instead of adding up steps, so errors do not build up
    // and the content returns with the pointer after being pulled past an end.
    glm::vec2 position = m_contentStart + (ViewportLocal(e.position) - m_pointerStart);
    const glm::vec2 offset = CalculateOffset(position - m_content->anchoredPosition());
    // This puts the content exactly at its end. Elastic movement then gives back a damped part of
    // the pull: 100 too far in a view of 100 has offset -100, and subtracting RubberDelta leaves
    // it about 35.5 past the end.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    (void)e;
    m_dragging = false;
}

// Re-enabling then starts at rest, with no drag still held and no old velocity to coast on.
void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = m_content.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!m_dragging && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_velocity[axis];
                // The target is the position at which the offset vanishes. SmoothDamp takes the
                // current speed and updates it, so a fling that runs past an end flows into the
                // spring without a jump.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity, dt);
                m_velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (m_inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a velocity of 1000 is 135 after one second however many frames that took. Below
                // 1 unit per second it is cut to zero, since the decay alone would only creep
                // towards it.
                m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                if (std::abs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        // The stored bounds still describe the content before this step, so the planned movement
        // is passed as the delta.
        if (m_movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Blends the measured velocity in by ten times dt, at most fully: a 0.02 s frame closes a
    // fifth of the gap. This smooths uneven pointer movement, and holding still before letting go
    // lets the velocity die away. The dt test avoids dividing by zero.
    if (m_dragging && m_inertia && dt > 0.0f) {
        const glm::vec2 now = (c->anchoredPosition() - m_prevPosition) / dt;
        m_velocity = m_velocity + (now - m_velocity) * std::min(1.0f, dt * 10.0f);
    }
    const glm::vec2 position = c->anchoredPosition();
    if (!m_hasPrev || !(m_viewBounds == m_prevViewBounds) || !(m_contentBounds == m_prevContentBounds) ||
        position != m_prevPosition) {
        // The first pass only records a baseline. The new state is stored before listeners run, so
        // a listener that moves the content is noticed on the next pass.
        const bool notify = m_hasPrev;
        m_prevPosition = position;
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
        m_hasPrev = true;
        if (notify) m_onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::NormalizedAt(int axis) {
    UpdateBounds();
    const float content = m_contentBounds.size()[axis], view = m_viewBounds.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (content <= view) return m_viewBounds.min()[axis] > m_contentBounds.min()[axis] ? 1.0f : 0.0f;
    return (m_viewBounds.min()[axis] - m_contentBounds.min()[axis]) / (content - view);
}

glm::vec2 ScrollRect::normalizedPosition() { return {NormalizedAt(0), NormalizedAt(1)}; }
float ScrollRect::horizontalNormalizedPosition() { return NormalizedAt(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedAt(1); }

void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}

// The inverse of NormalizedAt: with a view of 0..100 and a content 300 long, 0.25 puts the
// content's lower edge at -50. The value is not clamped, and the position is written directly, so
// this also works on an axis switched off for dragging. Stopping that axis keeps leftover velocity
// from carrying the content away.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = m_content.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    const float wantedMin = m_viewBounds.min()[axis] - value * hidden;
    glm::vec2 p = c->anchoredPosition();
    const float shift = wantedMin - m_contentBounds.min()[axis];
    if (std::abs(shift) <= 0.01f) return;
    p[axis] += shift;
    c->SetAnchoredPosition(p);
    m_velocity[axis] = 0.0f;
    UpdateBounds();
}

} // namespace engine
