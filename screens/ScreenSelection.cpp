// ScreenSelection: the calls into the current event system.
#include "screens/ScreenSelection.h"

#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace ScreenMgr {

engine::GameObject* ScreenSelection::Selected() {
    engine::EventSystem* es = engine::EventSystem::current();
    return es ? es->currentSelectedGameObject() : nullptr;
}

void ScreenSelection::Select(engine::GameObject* object) {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es || es->currentSelectedGameObject() == object) return;
    // A change asked from inside a Select or Deselect handler would be refused; it is dropped quietly.
    if (es->alreadySelecting()) return;
    es->SetSelectedGameObject(object);
}

bool ScreenSelection::IsStandaloneInput() {
    engine::EventSystem* es = engine::EventSystem::current();
    return es && es->currentInputModule() != nullptr;
}

} // namespace ScreenMgr
