// Input: reads the current input system's state.
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
// Answers input queries by looking up the current InputSystem on every call, so no state is cached
// here and a change of world is followed at once. Without a system, a default-constructed state
// answers instead. The Escape flag is separate from that state, and InputState reads it when
// Escape goes down.
const InputState& State() {
    // Static because the function returns a reference, which must outlive the call.
    static const InputState idle;
    const InputSystem* s = InputSystem::Current();
    return s ? s->state() : idle;
}
} // namespace

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) { return State().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().mouseButtonUp(button); }
glm::vec2 Input::mousePosition() { return State().mousePosition(); }
bool Input::GetKey(Key key) { return State().key(key); }
bool Input::GetKeyDown(Key key) { return State().keyDown(key); }
bool Input::GetKeyUp(Key key) { return State().keyUp(key); }
std::string Input::inputString() { return State().text(); }
bool Input::quitRequested() { return State().quitRequested(); }

namespace {
// Lives outside InputSystem, so resetting the input does not restore it to true.
bool g_escapeQuits = true;
} // namespace

bool Input::escapeQuits() { return g_escapeQuits; }
void Input::SetEscapeQuits(bool quits) { g_escapeQuits = quits; }

} // namespace engine
