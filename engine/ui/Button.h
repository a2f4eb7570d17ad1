// Button: a selectable that calls its click listeners when tapped or submitted.
#pragma once

#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

#include <functional>

namespace engine {

/// A push button. A pointer that goes down on it and is lifted over it, without a drag, clicks it; so does
/// Submit (Enter) while it is selected. A click calls the listeners only while the button is interactable.
/// Game code wires clicks with SetOnClick, which replaces every listener, so wiring twice never stacks.
class Button : public Selectable {
public:
    /// The click listeners.
    Listeners<>& onClick() { return m_onClick; }
    /// Replaces every click listener with `fn` (empty: no listener).
    void SetOnClick(std::function<void()> fn);
    /// Clicks the button in code: the listeners run when it is active and interactable.
    void Press();

    unsigned handledEvents() const override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    Listeners<> m_onClick;
};

} // namespace engine
