// Toggle: a selectable switch that flips on each click and shows a check graphic while on.
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// An on/off switch. A click or Submit flips it (while interactable); the check graphic is enabled while
/// it is on; value-changed listeners get the new state.
class Toggle : public Selectable {
public:
    /// Whether it is on.
    bool isOn() const { return m_isOn; }
    /// Sets the state, telling the listeners when it changes.
    void SetIsOn(bool on);
    /// Sets the state without telling the listeners.
    void SetIsOnWithoutNotify(bool on);
    /// The graphic shown while on (nullptr for none).
    Graphic* graphic() const { return m_graphic.get(); }
    /// Sets the graphic shown while on.
    void SetGraphic(Graphic* g);
    /// Called with the new state.
    Listeners<bool>& onValueChanged() { return m_onValueChanged; }

    unsigned handledEvents() const override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

private:
    void ShowState();

    Ref<Graphic> m_graphic;
    Listeners<bool> m_onValueChanged;
    bool m_isOn = true;
};

} // namespace engine
