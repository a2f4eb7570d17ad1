// Toggle: flipping and showing the check graphic.
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

// Clicks and Submit flip the state through SetIsOn, which stores it, updates the check graphic and
// then invokes the listeners, so a listener already reads the new state. An equal value returns
// early without notifying.
void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    SetIsOnWithoutNotify(on);
    m_onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* g) {
    m_graphic = Ref<Graphic>(g);
    ShowState();
}

// Also run by SetGraphic, so a newly assigned graphic takes the current state at once.
void Toggle::ShowState() {
    if (Graphic* g = m_graphic.get()) g->SetEnabled(m_isOn);
}

unsigned Toggle::handledEvents() const {
    return Selectable::handledEvents() | EventBit(UIEventType::PointerClick) | EventBit(UIEventType::Submit);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    e.Use();
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnSubmit(BaseEventData& e) {
    e.Use();
    if (IsInteractable()) SetIsOn(!m_isOn);
}

} // namespace engine
