// UIEventType: the kinds of UI event the event system sends, and the bit each takes in a handler's mask.
#pragma once

namespace engine {

/// What happened to a UI object. A UIBehaviour lists the kinds it answers in its handledEvents() mask.
enum class UIEventType {
    PointerEnter,            ///< a pointer moved over the object
    PointerExit,             ///< it moved off again
    PointerDown,             ///< a pointer went down on the object
    PointerUp,               ///< the pointer that went down on it was lifted (anywhere)
    PointerClick,            ///< down and up on the same object, without a drag in between
    InitializePotentialDrag, ///< a pointer went down on something that can be dragged
    BeginDrag,               ///< the pointer moved past the drag threshold
    Drag,                    ///< it moves while dragging
    EndDrag,                 ///< the dragging pointer was lifted
    Select,                  ///< the object became the event system's selection
    Deselect,                ///< it stopped being the selection
    UpdateSelected,          ///< once a frame while selected (input fields read typing here)
    Submit,                  ///< Enter while selected
    Cancel,                  ///< Escape while selected
};

/// The mask bit of one event kind.
constexpr unsigned EventBit(UIEventType type) { return 1u << static_cast<unsigned>(type); }

} // namespace engine
