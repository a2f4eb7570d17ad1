// Slider: value cleaning, fill and handle anchors, and following the pointer.
#include "engine/ui/Slider.h"

#include "engine/base/CachedCast.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps a number within a range and shows it purely through the anchors of a fill and a handle.
// Value changes go through Set, which cleans, stores, redraws and then notifies. Pointer input
// arrives by FollowPointer, which turns a screen point into a fraction of the track and hands it
// to SetNormalizedValue, so dragging and setting from code share one path.
int Slider::axis() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }

float Slider::Clean(float v) const {
    v = std::clamp(v, m_min, m_max);
    return m_wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    const bool changed = v != m_value;
    m_value = v;
    // Runs even when the value is unchanged, because the range may have changed: 5 moves from 0.5
    // to 0.25 when 0..10 becomes 0..20. It comes before the listeners so that they find the
    // visuals up to date.
    UpdateVisuals();
    if (changed && notify) m_onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// A range of zero length counts as 0, which avoids dividing by zero.
float Slider::normalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(m_min + (m_max - m_min) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetRange(float min, float max) {
    // Clean relies on this order, since std::clamp requires min not to exceed max.
    if (min > max) std::swap(min, max);
    m_min = min;
    m_max = max;
    // Fits the old value to the new range: 8 becomes 5 in 0..5, and listeners are told.
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    m_fill = Ref<RectTransform>(rt);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    m_handle = Ref<RectTransform>(rt);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    if (RectTransform* fill = m_fill.get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        // The fill grows from the far end when reversed: at t = 0.3 it spans 0.7..1. The other
        // axis stays stretched over 0..1.
        if (reversed()) lo[a] = 1.0f - t;
        else hi[a] = t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = m_handle.get()) {
        glm::vec2 lo{0.0f}, hi{1.0f};
        lo[a] = hi[a] = reversed() ? 1.0f - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::FollowPointer(glm::vec2 screen) {
    // The track is the parent of the handle (or of the fill): the value follows the pointer along it.
    RectTransform* moving = m_handle ? m_handle.get() : m_fill.get();
    auto* track = moving ? CachedCast<RectTransform>(moving->parent()) : nullptr;
    if (!track) track = CachedCast<RectTransform>(&transform());
    if (!track) return;
    const glm::vec2 local = glm::vec2(track->InverseTransformPoint({screen.x, screen.y, 0.0f}));
    const Rect r = track->rect();
    const int a = axis();
    const float length = r.size()[a];
    if (length <= 0.0f) return;
    // Local space starts at the pivot, so the lower edge is subtracted first. A track 200 long
    // with a centred pivot runs from -100 to 100; a pointer at 50 gives 0.75, or 0.25 when
    // reversed.
    float t = std::clamp((local[a] - r.min()[a]) / length, 0.0f, 1.0f);
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

unsigned Slider::handledEvents() const {
    return Selectable::handledEvents() | EventBit(UIEventType::InitializePotentialDrag) | EventBit(UIEventType::Drag);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base handler comes first, so the press and selection are registered before listeners
    // hear of a new value.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each move, so a slider switched off in mid-drag stops following.
    if (IsInteractable()) FollowPointer(e.position);
}

} // namespace engine
