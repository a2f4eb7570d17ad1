// StandaloneInputModule: turns touches (the mouse is touch 0) and the Enter and Escape keys into UI events.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEventData.h"

#include <map>

namespace engine {

class EventSystem;
class GameObject;

/// The standard input module. Each frame: the selection gets UpdateSelected (input fields read typing
/// there), then Submit for Enter and Cancel for Escape, then every touch is followed: going down it selects
/// what it hit (or nothing), presses the topmost handler of PointerDown (or of click) and primes a drag;
/// moving past the drag threshold starts the drag, which takes the press away from a different pressed
/// object (a button in a scroll view); lifted, it sends PointerUp, a click when it is still over what it
/// pressed and no drag took it, and EndDrag. Enter and exit follow each pressed pointer.
class StandaloneInputModule : public Behaviour {
public:
    /// Processes this frame's input for the event system.
    void Process(EventSystem& system);
    /// Forgets every followed pointer (an event system being disabled).
    void ClearPointers() { m_pointers.clear(); }
    /// The followed pointer of that finger, or nullptr.
    const PointerEventData* pointer(int fingerId) const;

private:
    void ProcessTouch(EventSystem& system, const Touch& touch);
    void Press(EventSystem& system, PointerEventData& d, GameObject* hit);
    void Release(PointerEventData& d, GameObject* hit, bool canceled);
    void Drag(EventSystem& system, PointerEventData& d);
    static void EnterExit(PointerEventData& d, GameObject* now);

    std::map<int, PointerEventData> m_pointers;
};

} // namespace engine
