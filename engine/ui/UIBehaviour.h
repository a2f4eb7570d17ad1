// UIBehaviour: a behaviour that answers UI events (pointer, drag, selection, submit, cancel).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEventType.h"

namespace engine {

/// Base of every component that receives UI events. The event system sends an event to the first object,
/// from the one hit upwards through its parents, that has an active and enabled UIBehaviour naming the
/// event in handledEvents(), and there to every such component, in component order. Every hook is empty.
class UIBehaviour : public Behaviour {
public:
    /// The events this component answers (EventBit of each, or-ed together).
    virtual unsigned handledEvents() const { return 0; }
    /// True when this component answers the event kind.
    bool Handles(UIEventType type) const { return (handledEvents() & EventBit(type)) != 0; }

    /// A pointer moved over this object or one of its children.
    virtual void OnPointerEnter(PointerEventData& e) { (void)e; }
    /// The pointer left this object.
    virtual void OnPointerExit(PointerEventData& e) { (void)e; }
    /// A pointer went down on this object.
    virtual void OnPointerDown(PointerEventData& e) { (void)e; }
    /// The pointer that went down here was lifted.
    virtual void OnPointerUp(PointerEventData& e) { (void)e; }
    /// The pointer went down and up on this object without dragging.
    virtual void OnPointerClick(PointerEventData& e) { (void)e; }
    /// A pointer went down on this draggable object (it may turn the drag threshold off).
    virtual void OnInitializePotentialDrag(PointerEventData& e) { (void)e; }
    /// A drag of this object began.
    virtual void OnBeginDrag(PointerEventData& e) { (void)e; }
    /// The dragging pointer moved.
    virtual void OnDrag(PointerEventData& e) { (void)e; }
    /// The drag ended.
    virtual void OnEndDrag(PointerEventData& e) { (void)e; }
    /// This object became the selection.
    virtual void OnSelect(BaseEventData& e) { (void)e; }
    /// This object stopped being the selection.
    virtual void OnDeselect(BaseEventData& e) { (void)e; }
    /// Once a frame while this object is selected.
    virtual void OnUpdateSelected(BaseEventData& e) { (void)e; }
    /// Enter was pressed while this object was selected.
    virtual void OnSubmit(BaseEventData& e) { (void)e; }
    /// Escape was pressed while this object was selected.
    virtual void OnCancel(BaseEventData& e) { (void)e; }
};

} // namespace engine
