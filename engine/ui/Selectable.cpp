// Selectable: state tracking from pointer and selection events, and the colour tint.
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIScenarioHooks.h"

namespace engine {

// Turns pointer and selection events into a tint on a graphic. The handlers record flags and then
// call UpdateVisual, which works out the state afresh from those flags and the interactable check,
// so no separate state has to be kept in step. Only a pointer press is ignored while the control
// is not interactable; the other events still update their flags, so the right state shows once
// input is allowed again.
void Selectable::Awake() { UIScenarioHooks::Install(); }

void Selectable::SetInteractable(bool on) {
    m_interactable = on;
    // Otherwise a control switched off during a press would show as pressed again when switched
    // back on.
    if (!on) m_pointerDown = false;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    if (!m_interactable || !isActiveAndEnabled()) return false;
    // Every selectable asks each frame; the walk up the groups runs only when a group or a parent changed.
    if (m_groupVersion != CanvasGroup::version() || m_hierarchyVersion != Transform::hierarchyVersion()) {
        m_groupsAllow = CanvasGroup::InteractableAt(gameObject());
        m_groupVersion = CanvasGroup::version();
        m_hierarchyVersion = Transform::hierarchyVersion();
    }
    return m_groupsAllow;
}

Graphic* Selectable::targetGraphic() const {
    // Chosen on first use, so a graphic added after the selectable still becomes its target.
    if (!m_targetChosen) {
        m_targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
        // Stays false while no graphic is found, so the search repeats on the next call.
        // SetTargetGraphic sets it even for nullptr, which therefore means no graphic instead of a
        // new search.
        m_targetChosen = m_targetGraphic.get() != nullptr;
    }
    return m_targetGraphic.get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic being let go is returned to white, or it would keep the last state's tint.
    if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTintColor(Color::White());
    m_targetGraphic = Ref<Graphic>(graphic);
    m_targetChosen = true;
    UpdateVisual();
}

void Selectable::SetTransition(Transition t) {
    m_transition = t;
    UpdateVisual();
}

void Selectable::SetColors(const ColorBlock& c) {
    m_colors = c;
    UpdateVisual();
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted. A press dragged off the control stops showing Pressed, and shows it again if the
// pointer returns while still down.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisual() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (m_transition != Transition::ColorTint) {
        // Clears any tint left from before the transition was changed.
        g->SetTintColor(Color::White());
        return;
    }
    Color c = m_colors.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Normal: c = m_colors.normalColor; break;
    case SelectionState::Highlighted: c = m_colors.highlightedColor; break;
    case SelectionState::Pressed: c = m_colors.pressedColor; break;
    case SelectionState::Selected: c = m_colors.selectedColor; break;
    case SelectionState::Disabled: c = m_colors.disabledColor; break;
    }
    const float m = m_colors.colorMultiplier;
    // The multiplier scales alpha too, so a value below 1 also makes the graphic more transparent.
    g->SetTintColor({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::Select() {
    // A request made while the event system is already changing its selection is dropped, so
    // handlers cannot start a nested change.
    if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting()) es->SetSelectedGameObject(&gameObject());
}

unsigned Selectable::handledEvents() const {
    return EventBit(UIEventType::PointerDown) | EventBit(UIEventType::PointerUp) | EventBit(UIEventType::PointerEnter) |
           EventBit(UIEventType::PointerExit) | EventBit(UIEventType::Select) | EventBit(UIEventType::Deselect);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    (void)e;
    if (!IsInteractable()) return;
    m_pointerDown = true;
    // IsPressed needs both flags, so a press counts even when no enter event came before it.
    m_pointerInside = true;
    Select();
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    (void)e;
    m_pointerDown = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData& e) {
    (void)e;
    m_pointerInside = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData& e) {
    (void)e;
    m_pointerInside = false;
    UpdateVisual();
}

void Selectable::OnSelect(BaseEventData& e) {
    (void)e;
    m_selected = true;
    UpdateVisual();
}

void Selectable::OnDeselect(BaseEventData& e) {
    (void)e;
    m_selected = false;
    UpdateVisual();
}

void Selectable::OnEnable() { UpdateVisual(); }

void Selectable::OnDisable() {
    // The selected flag is left alone; it is cleared by OnDeselect.
    m_pointerDown = m_pointerInside = false;
    if (Graphic* g = targetGraphic()) g->SetTintColor(Color::White());
}

void Selectable::LateUpdate() { UpdateVisual(); } // canvas groups above may have changed

} // namespace engine
