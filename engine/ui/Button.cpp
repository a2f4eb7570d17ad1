// Button: click listeners and the events that fire them.
#include "engine/ui/Button.h"

namespace engine {

void Button::SetOnClick(std::function<void()> fn) {
    m_onClick.RemoveAllListeners();
    m_onClick.AddListener(std::move(fn));
}

void Button::Press() {
    if (!IsInteractable()) return;
    m_onClick.Invoke();
}

unsigned Button::handledEvents() const {
    // The base class's bits stay in the mask, so the button still receives what Selectable
    // handles.
    return Selectable::handledEvents() | EventBit(UIEventType::PointerClick) | EventBit(UIEventType::Submit);
}

void Button::OnPointerClick(PointerEventData& e) {
    // Used is set before Press tests interactability, so a non-interactable button still consumes
    // the click.
    e.Use();
    Press();
}

void Button::OnSubmit(BaseEventData& e) {
    e.Use();
    Press();
}

} // namespace engine
