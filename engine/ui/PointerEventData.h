// PointerEventData: one pointer (a finger, or the mouse as finger 0) as the event system follows it.
#pragma once

#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

namespace engine {

/// The state of one pointer between its press and its release. Positions are screen pixels, origin
/// bottom-left. The event system keeps one per finger and hands it to every pointer handler.
class PointerEventData : public BaseEventData {
public:
    /// The finger id (0 for the mouse and the first finger).
    int pointerId = 0;
    /// Where the pointer is now.
    glm::vec2 position{0.0f};
    /// How far it moved since the previous frame.
    glm::vec2 delta{0.0f};
    /// Where it went down.
    glm::vec2 pressPosition{0.0f};
    /// The topmost UI object under the pointer now (empty when none).
    RaycastResult pointerCurrentRaycast;
    /// The topmost UI object under the pointer when it went down.
    RaycastResult pointerPressRaycast;
    /// The object the pointer is over (the receiver of enter and exit).
    Ref<GameObject> pointerEnter;
    /// The object that took the press (it gets up and, on release over it, click).
    Ref<GameObject> pointerPress;
    /// The raycast hit when the pointer went down, whether or not anything took the press.
    Ref<GameObject> rawPointerPress;
    /// The object that takes drags from this pointer.
    Ref<GameObject> pointerDrag;
    /// True while the pointer is down.
    bool pressed = false;
    /// True once the pointer moved past the drag threshold with something to drag.
    bool dragging = false;
    /// True while a release would still count as a click.
    bool eligibleForClick = false;
    /// When false (a slider asks for this), dragging starts at the first move.
    bool useDragThreshold = true;
    /// Number of clicks in a row (1 for a single tap).
    int clickCount = 0;
};

} // namespace engine
