// EventSystem: the list of enabled systems, selection changes and ray casts.
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UIScenarioHooks.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    // Dead references are dropped on each access, so callers can dereference every entry without a
    // test.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
    return systems;
}

} // namespace

EventSystem* EventSystem::current() {
    // The first active system in the list wins, which is why SetCurrent works by moving its system
    // to the front.
    for (const Ref<EventSystem>& s : Systems())
        if (s->isActiveAndEnabled()) return s.get();
    return nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& list = Systems();
    // Removing the old entry before inserting keeps one entry per system. A null argument leaves
    // the order as it was.
    std::erase_if(list, [system](const Ref<EventSystem>& s) { return s.get() == system; });
    if (system) list.insert(list.begin(), Ref<EventSystem>(system));
}

void EventSystem::Awake() {
    UIScenarioHooks::Install();
    UISystem::Ensure();
    if (!GetComponent<StandaloneInputModule>()) gameObject().AddComponent<StandaloneInputModule>();
}

void EventSystem::OnEnable() {
    auto& list = Systems();
    // OnDisable leaves the entry in the list, so a system enabled again is found here and keeps
    // its earlier place.
    if (std::none_of(list.begin(), list.end(), [this](const Ref<EventSystem>& s) { return s.get() == this; }))
        list.emplace_back(this);
}

void EventSystem::OnDisable() {
    if (StandaloneInputModule* m = currentInputModule()) m->ClearPointers();
}

void EventSystem::Start() {
    if (GameObject* first = m_firstSelected.get()) SetSelectedGameObject(first);
}

StandaloneInputModule* EventSystem::currentInputModule() const {
    StandaloneInputModule* m = GetComponent<StandaloneInputModule>();
    return m && m->enabled() ? m : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Deselect and Select handlers run inside this function and may call it again. Refusing the
    // nested call keeps the outer change from being overwritten halfway.
    if (m_selecting) {
        Log::Warningf("EventSystem: selecting \"{}\" while a selection change runs; ignored",
                      object ? object->name : std::string("nothing"));
        return;
    }
    if (object == m_selected.get()) return;
    m_selecting = true;
    BaseEventData data;
    // Deselect handlers see the old object as the selection, both here and in m_selected. Both are
    // switched before Select is sent, so those handlers see the new one. A null object clears the
    // selection and sends no Select.
    data.selectedObject = m_selected;
    if (GameObject* old = m_selected.get()) ExecuteEvents::Execute(UIEventType::Deselect, old, data);
    m_selected = Ref<GameObject>(object);
    data.selectedObject = m_selected;
    if (object) ExecuteEvents::Execute(UIEventType::Select, object, data);
    m_selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    UISystem* ui = UISystem::Current();
    return ui ? ui->Raycast(screenPoint) : std::vector<RaycastResult>{};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Only current touches are tested, so the answer is false when there are none.
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // A negative id matches every touch; otherwise only the finger with that id counts.
        if (pointerId >= 0 && t.fingerId != pointerId) continue;
        if (!RaycastAll(t.position).empty()) return true;
    }
    return false;
}

void EventSystem::Process() {
    if (StandaloneInputModule* m = currentInputModule()) m->Process(*this);
}

} // namespace engine
