// InputInjector: injected events for the running world's input system.
#include "engine/input/InputInjector.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
using T = InputEvent::Type;

// Turns each call into an InputEvent and queues it on the running world's InputSystem, which is
// created if missing. Input state does not change until the next ReadInput folds the queue in, so
// a frame must run between injecting and reading.
void Push(const InputEvent& e) {
    if (InputSystem* s = InputSystem::Ensure()) s->Inject(e);
}
// The Injected source keeps test finger 0 distinct from a pointer 0 of another source, since
// touches are matched by source and number together.
void Finger(T type, glm::vec2 p, int finger) { Push(InputEvent::Pointer(type, PointerSource::Injected, finger, p)); }
} // namespace

void InputInjector::TouchDown(glm::vec2 p, int finger) { Finger(T::PointerDown, p, finger); }
void InputInjector::TouchMove(glm::vec2 p, int finger) { Finger(T::PointerMove, p, finger); }
void InputInjector::TouchUp(glm::vec2 p, int finger) { Finger(T::PointerUp, p, finger); }
void InputInjector::TouchCancel(glm::vec2 p, int finger) { Finger(T::PointerCancel, p, finger); }
void InputInjector::MouseMove(glm::vec2 p) { Push(InputEvent::Pointer(T::PointerMove, PointerSource::Mouse, 0, p)); }
void InputInjector::KeyDown(Key key) { Push(InputEvent::KeyEvent(T::KeyDown, key)); }
void InputInjector::KeyUp(Key key) { Push(InputEvent::KeyEvent(T::KeyUp, key)); }
void InputInjector::Text(const std::string& utf8) { Push(InputEvent::TextEvent(utf8)); }
void InputInjector::Quit() { Push(InputEvent::Of(T::Quit)); }

} // namespace engine
