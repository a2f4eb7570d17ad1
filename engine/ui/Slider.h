// Slider: a selectable with a value between a minimum and a maximum, shown by a fill and a handle.
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

/// A value from minValue to maxValue (whole numbers only when asked). The fill rectangle's anchors span the
/// filled part of its parent and the handle's anchors sit at the value, along the direction. A pointer
/// pressed on the slider moves the value to where it is and dragging follows it (no drag threshold), while
/// interactable. Value-changed listeners get each new value.
class Slider : public Selectable {
public:
    /// Which way the value grows.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// The value.
    float value() const { return m_value; }
    /// Sets the value (clamped, rounded for whole numbers), telling the listeners when it changes.
    void SetValue(float v);
    /// Sets the value without telling the listeners.
    void SetValueWithoutNotify(float v);
    /// The value as a fraction from min to max.
    float normalizedValue() const;
    /// Sets the value by its fraction.
    void SetNormalizedValue(float t);
    /// Smallest value.
    float minValue() const { return m_min; }
    /// Largest value.
    float maxValue() const { return m_max; }
    /// Sets the range (swapped if given backwards); the value is clamped into it.
    void SetRange(float min, float max);
    /// Whether the value is rounded to whole numbers.
    bool wholeNumbers() const { return m_wholeNumbers; }
    /// Sets whether the value is rounded to whole numbers.
    void SetWholeNumbers(bool on);
    /// Which way the value grows.
    Direction direction() const { return m_direction; }
    /// Sets which way the value grows.
    void SetDirection(Direction d);
    /// The fill rectangle (nullptr for none).
    RectTransform* fillRect() const { return m_fill.get(); }
    /// Sets the fill rectangle.
    void SetFillRect(RectTransform* rt);
    /// The handle rectangle (nullptr for none).
    RectTransform* handleRect() const { return m_handle.get(); }
    /// Sets the handle rectangle.
    void SetHandleRect(RectTransform* rt);
    /// Called with each new value.
    Listeners<float>& onValueChanged() { return m_onValueChanged; }

    unsigned handledEvents() const override;
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(glm::vec2 screen);
    int axis() const;
    bool reversed() const;

    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    Listeners<float> m_onValueChanged;
    Direction m_direction = Direction::LeftToRight;
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
};

} // namespace engine
