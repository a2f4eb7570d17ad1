// Scheduler: keeps the suspended routines and resumes them in the frame's routine and end-of-frame phases.
#pragma once

#include "engine/object/Object.h"
#include "engine/time/Routine.h"

#include <memory>
#include <vector>

namespace engine {

/// Owns every running routine. A routine is dropped (its frame destroyed, never resumed again) when it is
/// stopped, when its owner is destroyed, or, unless it is a delayed call, when its owner's object is deactivated.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Starts a routine for the owner (or for nobody) and runs its first step at once.
    RoutineHandle Start(Behaviour* owner, Routine routine, bool isDelayedCall = false);
    /// Stops one routine.
    void Stop(const RoutineHandle& handle);
    /// Stops the owner's routines; delayed calls too when `includeDelayedCalls`.
    void StopAll(const Behaviour* owner, bool includeDelayedCalls);
    /// Stops only the owner's delayed calls.
    void StopDelayedCalls(const Behaviour* owner);
    /// True while the owner has a pending delayed call.
    bool HasDelayedCalls(const Behaviour* owner) const;
    /// Resumes routines waiting for a frame, for time or for a condition (the frame's routine phase).
    void ResumeFramePhase();
    /// Resumes routines waiting for the end of the frame.
    void ResumeEndOfFramePhase();
    /// Stops everything.
    void Clear();
    /// Number of routines alive (for tests and benchmarks).
    std::size_t Count() const;

private:
    struct Entry {
        Routine::Handle handle;
        std::shared_ptr<RoutineState> state;
        std::shared_ptr<LifeToken> ownerLife;
        bool isDelayedCall = false;
        bool running = false;
        bool stopRequested = false;
    };

    void Resume(Entry& e);
    void Drop(Entry& e);
    bool IsReady(const Entry& e, bool endOfFrame) const;
    void Compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_iterating = 0;
};

} // namespace engine
