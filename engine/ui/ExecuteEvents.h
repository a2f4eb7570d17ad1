// ExecuteEvents: finding the receiver of a UI event and calling its handlers.
#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEventType.h"

namespace engine {

class GameObject;

/// Sends UI events to objects. Handlers are gathered before any is called, and one that dies while an
/// earlier one runs is skipped, so handlers may deactivate or destroy objects freely.
class ExecuteEvents {
public:
    /// True when the object has an active, enabled handler for the event.
    static bool CanHandle(UIEventType type, const GameObject& object);
    /// The object itself or its nearest ancestor that can handle the event; nullptr when none.
    static GameObject* GetEventHandler(UIEventType type, GameObject* start);
    /// Calls every handler of the event on the object; false when it has none. Pointer events need
    /// PointerEventData: given anything else they are refused with an error line.
    static bool Execute(UIEventType type, GameObject* target, BaseEventData& data);
    /// Executes on the first object from `start` upwards that can handle the event; returns that object.
    static GameObject* ExecuteHierarchy(UIEventType type, GameObject* start, BaseEventData& data);
    /// True for the kinds that carry PointerEventData.
    static bool IsPointerEvent(UIEventType type);
};

} // namespace engine
