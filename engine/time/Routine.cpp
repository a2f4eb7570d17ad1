// Routine: the waits a routine's promise records for the scheduler.
#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {

// Records what each co_await in a routine waits for, so the scheduler can decide when to resume
// it. The await_transform overloads write the wait kind and the current frame into the shared
// state, with a time or condition where needed. Awaiting another routine turns into a condition on
// that routine's done flag. A Routine owns its coroutine frame until Release hands it over, so the
// destructor and move assignment destroy only a frame still held.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // Game code does not throw; a routine that does is ended and reported instead of taking the frame down.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Errorf("A routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception.");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    state->wait = WaitKind::NextFrame;
    state->stamp = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    state->wait = WaitKind::Seconds;
    state->stamp = Time::frameCount();
    // A 0.5 s wait begun at game time 10 ends at 10.5.
    state->until = Time::time() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    state->wait = WaitKind::RealSeconds;
    state->stamp = Time::frameCount();
    state->until = Time::realtimeSinceStartup() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    state->wait = WaitKind::EndOfFrame;
    state->stamp = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    WaitFor(std::move(w.condition));
    return {};
}

void Routine::promise_type::WaitFor(std::function<bool()> condition) {
    state->wait = WaitKind::Condition;
    state->stamp = Time::frameCount();
    state->condition = std::move(condition);
}

Routine::Ready Routine::promise_type::await_transform(Routine&& nested) {
    // Start runs the nested routine's first step before returning; if it ends there, the outer
    // routine goes on without suspending.
    RoutineHandle h = World::Get().scheduler().Start(state->owner, std::move(nested));
    return await_transform(h);
}

Routine::Ready Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (other.IsDone()) return Ready{true};
    auto child = other.state();
    // Capturing the shared state keeps the flag readable after the child's coroutine frame is
    // destroyed.
    WaitFor([child]() { return child->done; });
    return Ready{false};
}

} // namespace engine
