// Selectable: the base of controls that take input (buttons, toggles, sliders, input fields).
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

/// A control that can be interactable or not, be pressed and be the event system's selection, and that shows
/// its state by tinting its target graphic (by default the first graphic on its own object). It is
/// interactable when its own flag is set and no canvas group above it says otherwise.
class Selectable : public UIBehaviour {
public:
    /// How the state shows.
    enum class Transition { None, ColorTint };
    /// The state shown.
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    /// The control's own interactable flag.
    bool interactable() const { return m_interactable; }
    /// Sets the flag (the tint follows at once).
    void SetInteractable(bool on);
    /// True when the flag is set, the control is active and enabled, and the canvas groups above allow input.
    bool IsInteractable() const;
    /// The graphic tinted by the state (nullptr for none).
    Graphic* targetGraphic() const;
    /// Sets the graphic to tint.
    void SetTargetGraphic(Graphic* graphic);
    /// How the state shows.
    Transition transition() const { return m_transition; }
    /// Sets how the state shows.
    void SetTransition(Transition t);
    /// The tints per state.
    const ColorBlock& colors() const { return m_colors; }
    /// Sets the tints per state.
    void SetColors(const ColorBlock& c);
    /// The state shown now.
    SelectionState currentSelectionState() const;
    /// True while a pointer that went down on the control is held over it.
    bool IsPressed() const { return m_pointerDown && m_pointerInside; }
    /// Makes this control the event system's selection.
    void Select();

    unsigned handledEvents() const override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    /// Puts the tint of the current state on the target graphic.
    void UpdateVisual();

private:
    mutable Ref<Graphic> m_targetGraphic; // chosen on first use, see targetGraphic()
    ColorBlock m_colors;
    Transition m_transition = Transition::ColorTint;
    bool m_interactable = true;
    mutable bool m_targetChosen = false;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
    bool m_selected = false;
    // What CanvasGroup::InteractableAt last said, and the group and hierarchy versions it was asked at.
    mutable bool m_groupsAllow = true;
    mutable unsigned long long m_groupVersion = ~0ull;
    mutable unsigned long long m_hierarchyVersion = ~0ull;
};

} // namespace engine
