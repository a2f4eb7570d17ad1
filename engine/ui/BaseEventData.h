// BaseEventData: what every UI event carries (selection, submit, cancel).
#pragma once

#include "engine/object/Ref.h"

namespace engine {

class GameObject;

/// The data of a UI event that is not about a pointer. A handler may mark it used so later ones can tell.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    /// The event system's selection when the event was made.
    Ref<GameObject> selectedObject;
    /// Set by a handler that consumed the event.
    bool used = false;

    /// Marks the event as consumed.
    void Use() { used = true; }
};

} // namespace engine
