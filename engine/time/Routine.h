// Timed routines: C++20 coroutines resumed by the engine's frame, and the things they can wait for.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;

/// Waits until the next frame's routine phase.
struct NextFrame {};
/// Waits a number of game (scaled) seconds.
struct WaitSeconds {
    float seconds = 0;
};
/// Waits a number of real (unscaled) seconds.
struct WaitRealSeconds {
    float seconds = 0;
};
/// Waits until the end of the current frame, after drawing.
struct EndOfFrame {};
/// Waits until the condition holds; checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
};

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Condition };

/// State shared by a running routine, its handle and the scheduler.
struct RoutineState {
    bool done = false;          ///< finished or stopped
    WaitKind wait = WaitKind::None;
    double until = 0;           ///< time to resume at, for Seconds and RealSeconds
    int stamp = 0;              ///< frame in which the wait began
    std::function<bool()> condition;
    Behaviour* owner = nullptr; ///< who started it; nullptr for engine routines
};

/// Anything a routine can wait on by asking it whether it is done (an HTTP exchange, a scene load...).
template <class T>
concept Completable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

class Routine;

/// A handle to a started routine. Waiting on it waits until that routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const { return m_state && !m_state->done; }
    /// True once the routine finished or was stopped (also for an empty handle).
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return m_state != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

/// The return type of a timed routine. Create one by calling a coroutine, then give it to StartRoutine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Ready {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    template <class T>
    struct CompletableAwaiter {
        T op;
        bool await_ready() const { return op.IsDone(); }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        T await_resume() { return std::move(op); }
    };

    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        /// Starts the nested routine for the same owner and waits until it ends.
        Ready await_transform(Routine&& nested);
        /// Waits until the started routine ends.
        Ready await_transform(const RoutineHandle& other);
        /// Waits until the operation is done, then hands it back.
        template <Completable T>
            requires(!std::same_as<std::decay_t<T>, RoutineHandle>)
        CompletableAwaiter<std::decay_t<T>> await_transform(T&& op) {
            WaitFor([op]() { return op.IsDone(); });
            return CompletableAwaiter<std::decay_t<T>>{std::forward<T>(op)};
        }

    private:
        void WaitFor(std::function<bool()> condition);
    };

    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// Destroys the coroutine frame when the routine was never started.
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

} // namespace engine
