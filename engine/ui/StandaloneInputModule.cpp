// StandaloneInputModule: press, release, click, drag, enter and exit for touches; submit and cancel keys.
#include "engine/ui/StandaloneInputModule.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <glm/geometric.hpp>

#include <vector>

namespace engine {

// Turns touches and the Enter and Escape keys into UI events. Process is the entry: it serves the
// selected object first, then passes the touches to ProcessTouch one by one. A finger's state
// lives in m_pointers under its id from press to release, and a raycast finds what lies under it.
// Press records who is pressed and who may be dragged, Drag may take the press away, and Release
// reads both to decide on a click. Handlers can destroy objects, so the pressed and dragged ones
// are held as Ref and read again between events.
const PointerEventData* StandaloneInputModule::pointer(int fingerId) const {
    auto it = m_pointers.find(fingerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

void StandaloneInputModule::Process(EventSystem& system) {
    if (GameObject* selected = system.currentSelectedGameObject()) {
        BaseEventData data;
        data.selectedObject = Ref<GameObject>(selected);
        ExecuteEvents::Execute(UIEventType::UpdateSelected, selected, data);
    }
    if (system.sendNavigationEvents()) {
        // Reads the selection afresh for each key: the handler of UpdateSelected or Submit may
        // have changed or cleared it before Cancel is sent.
        auto send = [&system](UIEventType type) {
            GameObject* selected = system.currentSelectedGameObject();
            if (!selected) return;
            BaseEventData data;
            data.selectedObject = Ref<GameObject>(selected);
            ExecuteEvents::Execute(type, selected, data);
        };
        if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) send(UIEventType::Submit);
        if (Input::GetKeyDown(Key::Escape)) send(UIEventType::Cancel);
    }
    // The touches are copied first, so the loop and the purge after it work on the same set
    // whatever the handlers do.
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::GetTouch(i));
    for (const Touch& t : touches) ProcessTouch(system, t);
    // A finger that vanished without an end (input reset) must not keep a press.
    std::erase_if(m_pointers, [&touches](const auto& kv) {
        for (const Touch& t : touches)
            if (t.fingerId == kv.first) return false;
        return true;
    });
}

void StandaloneInputModule::ProcessTouch(EventSystem& system, const Touch& touch) {
    // A finger not yet followed counts as just pressed even without a Began phase, for example one
    // still held down after ClearPointers. The lookup has to come before the operator[] below,
    // which inserts the entry.
    const bool began = touch.phase == TouchPhase::Began || !m_pointers.count(touch.fingerId);
    PointerEventData& d = m_pointers[touch.fingerId];
    if (began) {
        // Finger ids can be reused, so nothing of an earlier touch may survive here.
        d = PointerEventData{};
        d.pointerId = touch.fingerId;
        d.pressPosition = touch.position;
    }
    d.position = touch.position;
    d.delta = began ? glm::vec2(0.0f) : touch.deltaPosition;
    const std::vector<RaycastResult> hits = system.RaycastAll(touch.position);
    // The first hit alone is the target. With no hits the empty result leaves no object under the
    // finger.
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;

    // Press and release are tested separately, so a touch first seen as Ended still gets both and
    // can click. The last frame sends no Drag, but the position is already updated for EndDrag.
    if (began) Press(system, d, hit);
    if (released) {
        Release(d, hit, touch.phase == TouchPhase::Canceled);
        m_pointers.erase(touch.fingerId);
        return;
    }
    EnterExit(d, hit);
    Drag(system, d);
}

void StandaloneInputModule::Press(EventSystem& system, PointerEventData& d, GameObject* hit) {
    d.pressed = true;
    d.eligibleForClick = true;
    d.clickCount = 1;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Taken before the selection may be cleared below, so handlers can see what was selected when
    // the finger came down.
    d.selectedObject = Ref<GameObject>(system.currentSelectedGameObject());
    // Touching something that cannot be selected clears the selection (an input field loses focus).
    if (ExecuteEvents::GetEventHandler(UIEventType::Select, hit) != system.currentSelectedGameObject())
        system.SetSelectedGameObject(nullptr);
    // PointerEnter goes out before PointerDown, so an object is entered before it is pressed.
    EnterExit(d, hit);
    Ref<GameObject> hitRef(hit);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(UIEventType::PointerDown, hitRef.get(), d);
    // With no taker for PointerDown, the click handler becomes the pressed object, so that Release
    // can match it and send the click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(UIEventType::PointerClick, hitRef.get());
    d.pointerPress = Ref<GameObject>(pressed);
    d.rawPointerPress = hitRef;
    d.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler(UIEventType::Drag, hitRef.get()));
    // Sent while dragging is still false: the handler can clear useDragThreshold in the event
    // data, and Drag then starts in this same frame.
    if (GameObject* drag = d.pointerDrag.get()) ExecuteEvents::Execute(UIEventType::InitializePotentialDrag, drag, d);
}

void StandaloneInputModule::Release(PointerEventData& d, GameObject* hit, bool canceled) {
    Ref<GameObject> hitRef(hit);
    GameObject* pressed = d.pointerPress.get();
    d.pressed = false;
    if (pressed) ExecuteEvents::Execute(UIEventType::PointerUp, pressed, d);
    // A click needs the handler under the finger now to be the object that was pressed; sliding
    // off a button before lifting gives PointerUp but no click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(UIEventType::PointerClick, hitRef.get());
    pressed = d.pointerPress.get(); // the up handler may have destroyed it
    if (!canceled && pressed && pressed == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute(UIEventType::PointerClick, pressed, d);
    // EndDrag pairs with BeginDrag: a press that stayed under the threshold never set dragging and
    // gets neither.
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging) ExecuteEvents::Execute(UIEventType::EndDrag, drag, d);
    d.dragging = false;
    d.pointerPress.reset();
    d.pointerDrag.reset();
    EnterExit(d, nullptr); // a lifted finger is over nothing
}

void StandaloneInputModule::Drag(EventSystem& system, PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(system.pixelDragThreshold());
        // The distance is measured from the press, not from the last frame. With a threshold of
        // 10, a finger 9 pixels away still waits and one at 10 starts the drag.
        if (d.useDragThreshold && glm::distance(d.pressPosition, d.position) < threshold) return;
        ExecuteEvents::Execute(UIEventType::BeginDrag, drag, d);
        d.dragging = true;
    }
    // A drag takes the press from another object: letting go then is not a click on it.
    if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != d.pointerDrag.get()) {
        ExecuteEvents::Execute(UIEventType::PointerUp, pressed, d);
        d.eligibleForClick = false;
        // With pointerPress empty, Release sends no second PointerUp to this object.
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    // Sent in each frame of the drag, also when the finger rests; the target is read again because
    // the handlers above may have destroyed it.
    if (GameObject* target = d.pointerDrag.get()) ExecuteEvents::Execute(UIEventType::Drag, target, d);
}

void StandaloneInputModule::EnterExit(PointerEventData& d, GameObject* now) {
    GameObject* old = d.pointerEnter.get();
    if (old == now) return;
    // Exits go up from the old object and enters up from the new one, stopping where the two chains meet.
    auto contains = [](GameObject* root, GameObject* obj) {
        return root && obj && obj->transform().IsChildOf(root->transform());
    };
    // Both lists are complete before the first handler runs, and objects destroyed meanwhile are
    // skipped. Moving from button A to button B in one panel exits A and enters B; the panel
    // contains both, so it gets neither event.
    std::vector<Ref<GameObject>> exits, enters;
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent()) {
        if (contains(&t->gameObject(), now)) break;
        exits.emplace_back(&t->gameObject());
    }
    for (Transform* t = now ? &now->transform() : nullptr; t; t = t->parent()) {
        if (contains(&t->gameObject(), old)) break;
        enters.emplace_back(&t->gameObject());
    }
    // Stored before the events go out, so handlers already see the new object in the event data.
    d.pointerEnter = Ref<GameObject>(now);
    for (const Ref<GameObject>& g : exits)
        if (g) ExecuteEvents::Execute(UIEventType::PointerExit, g.get(), d);
    for (const Ref<GameObject>& g : enters)
        if (g) ExecuteEvents::Execute(UIEventType::PointerEnter, g.get(), d);
}

} // namespace engine
