// Behaviour: enabling, routines and delayed calls.
#include "engine/object/Behaviour.h"

#include "engine/loop/World.h"

namespace engine {
namespace {

// Forwards enabling to the world and timed work to its scheduler, with the behaviour as owner.
// Delayed calls are routines too, built by a coroutine that takes its function by value so its
// frame keeps it alive across waits. They are started with an extra true flag, which lets them be
// stopped and queried apart from ordinary routines.
Routine DelayedCall(std::function<void()> fn, float delay, float interval, bool repeat) {
    co_await WaitSeconds{delay};
    fn();
    while (repeat) {
        co_await WaitSeconds{interval};
        fn();
    }
}

} // namespace

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    // Set before the world is told, so code reached from there already sees the new state.
    m_enabled = enabled;
    World::Get().OnEnabledChanged(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return World::Get().scheduler().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { World::Get().scheduler().Stop(handle); }

void Behaviour::StopAllRoutines() { World::Get().scheduler().StopAll(this, false); }

void Behaviour::Invoke(std::function<void()> fn, float delay) {
    World::Get().scheduler().Start(this, DelayedCall(std::move(fn), delay, 0, false), true);
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float interval) {
    World::Get().scheduler().Start(this, DelayedCall(std::move(fn), delay, interval, true), true);
}

void Behaviour::CancelInvoke() { World::Get().scheduler().StopDelayedCalls(this); }

bool Behaviour::IsInvoking() const { return World::Get().scheduler().HasDelayedCalls(this); }

} // namespace engine
