// ExecuteEvents: handler lookup up the hierarchy and dispatch to the matching hook.
#include "engine/ui/ExecuteEvents.h"

#include "engine/base/CachedCast.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {
namespace {

// Delivers a UI event to the components of one object that accept it. The lookup climbs from a
// start object to the first active one with an enabled component whose Handles accepts the type;
// Execute then collects that object's handlers and passes each through this switch to its hook.
// The first switch returns for the five kinds that need only base data, so the cast below is
// reached by pointer kinds alone, whose data type Execute has already tested.
void Call(UIEventType type, UIBehaviour& h, BaseEventData& data) {
    switch (type) {
    case UIEventType::Select: h.OnSelect(data); return;
    case UIEventType::Deselect: h.OnDeselect(data); return;
    case UIEventType::UpdateSelected: h.OnUpdateSelected(data); return;
    case UIEventType::Submit: h.OnSubmit(data); return;
    case UIEventType::Cancel: h.OnCancel(data); return;
    default: break;
    }
    auto& p = static_cast<PointerEventData&>(data); // checked by the caller
    switch (type) {
    case UIEventType::PointerEnter: h.OnPointerEnter(p); return;
    case UIEventType::PointerExit: h.OnPointerExit(p); return;
    case UIEventType::PointerDown: h.OnPointerDown(p); return;
    case UIEventType::PointerUp: h.OnPointerUp(p); return;
    case UIEventType::PointerClick: h.OnPointerClick(p); return;
    case UIEventType::InitializePotentialDrag: h.OnInitializePotentialDrag(p); return;
    case UIEventType::BeginDrag: h.OnBeginDrag(p); return;
    case UIEventType::Drag: h.OnDrag(p); return;
    case UIEventType::EndDrag: h.OnEndDrag(p); return;
    default: return;
    }
}

} // namespace

bool ExecuteEvents::IsPointerEvent(UIEventType type) {
    switch (type) {
    case UIEventType::Select:
    case UIEventType::Deselect:
    case UIEventType::UpdateSelected:
    case UIEventType::Submit:
    case UIEventType::Cancel: return false;
    // A kind added to the enum counts as a pointer event until it is listed above, so Execute will
    // demand PointerEventData for it.
    default: return true;
    }
}

bool ExecuteEvents::CanHandle(UIEventType type, const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.components())
        if (auto* h = CachedCast<UIBehaviour>(c.get()); h && h->enabled() && h->Handles(type)) return true;
    return false;
}

GameObject* ExecuteEvents::GetEventHandler(UIEventType type, GameObject* start) {
    // An inactive object is passed over rather than ending the climb, and a null start skips the
    // loop.
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (CanHandle(type, t->gameObject())) return &t->gameObject();
    return nullptr;
}

bool ExecuteEvents::Execute(UIEventType type, GameObject* target, BaseEventData& data) {
    if (!target || !target->activeInHierarchy()) return false;
    if (IsPointerEvent(type) && !CachedCast<PointerEventData>(&data)) {
        Log::Errorf("UI: pointer event {} sent without pointer data to \"{}\"; ignored", static_cast<int>(type),
                    target->name);
        return false;
    }
    // Held as Refs because a hook may destroy a later handler or change the component list.
    std::vector<Ref<UIBehaviour>> handlers;
    for (const auto& c : target->components())
        if (auto* h = CachedCast<UIBehaviour>(c.get()); h && h->enabled() && h->Handles(type))
            handlers.emplace_back(h);
    for (const Ref<UIBehaviour>& ref : handlers) {
        UIBehaviour* h = ref.get();
        // Tested again because an earlier hook may have disabled this component or deactivated its
        // object since the gathering.
        if (h && h->isActiveAndEnabled()) Call(type, *h, data);
    }
    // Tells that handlers were found, not that each ran: if the first of two disables the second,
    // this is still true.
    return !handlers.empty();
}

GameObject* ExecuteEvents::ExecuteHierarchy(UIEventType type, GameObject* start, BaseEventData& data) {
    GameObject* target = GetEventHandler(type, start);
    if (target) Execute(type, target, data);
    return target;
}

} // namespace engine
