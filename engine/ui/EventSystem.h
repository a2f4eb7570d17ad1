// EventSystem: UI ray casts at screen points, the selection, and the input module that sends UI events.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class GameObject;
class StandaloneInputModule;

/// The scene's UI event hub. The first enabled one is `current`; each frame (in the input phase, see
/// UISystem) it lets its StandaloneInputModule, added in Awake when the object has none, turn touches and
/// keys into UI events. It keeps the selection, which receives Submit and Cancel.
class EventSystem : public Behaviour {
public:
    /// The event system in use, or nullptr.
    static EventSystem* current();
    /// Makes this one current (it must be enabled to process input).
    static void SetCurrent(EventSystem* system);

    /// The selected object, or nullptr.
    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    /// Selects `object` (nullptr selects nothing): the old selection gets Deselect, the new one Select.
    /// Asking again while a selection change runs is refused with a warning.
    void SetSelectedGameObject(GameObject* object);
    /// True while a selection change is being delivered.
    bool alreadySelecting() const { return m_selecting; }
    /// The object selected when the event system starts.
    GameObject* firstSelectedGameObject() const { return m_firstSelected.get(); }
    /// Sets the object selected when the event system starts.
    void SetFirstSelectedGameObject(GameObject* object) { m_firstSelected = Ref<GameObject>(object); }
    /// Screen pixels a pointer must travel before a drag begins.
    int pixelDragThreshold() const { return m_dragThreshold; }
    /// Sets the drag threshold (at least 0).
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }
    /// Whether Enter and Escape are sent as Submit and Cancel.
    bool sendNavigationEvents() const { return m_sendNavigation; }
    /// Sets whether Enter and Escape are sent.
    void SetSendNavigationEvents(bool on) { m_sendNavigation = on; }
    /// The input module in use (the standard touch-and-keyboard one), or nullptr.
    StandaloneInputModule* currentInputModule() const;

    /// Every UI ray cast target under the screen point, front to back: the first is the one drawn on top.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    /// True when the touch with that finger id (any touch for -1) is over a UI ray cast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// For the UI system: processes this frame's input.
    void Process();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Ref<GameObject> m_selected;
    Ref<GameObject> m_firstSelected;
    int m_dragThreshold = 10;
    bool m_sendNavigation = true;
    bool m_selecting = false;
};

} // namespace engine
