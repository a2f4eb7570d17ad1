// Scheduler: starting, resuming and dropping timed routines.
#include "engine/time/Scheduler.h"

#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
// Starts timed routines, resumes them in two phases of the frame and destroys their coroutine
// frames when they end or are stopped. Start runs the first step; later steps come from the two
// phase methods, which ask IsReady about each live entry. Drop only empties an entry's handle, and
// Compact erases such entries once m_iterating is back to 0. This keeps the index loops valid
// while a routine's step starts or stops other routines.
constexpr double kTimeEpsilon = 1e-7;
}

Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(Behaviour* owner, Routine routine, bool isDelayedCall) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->handle = h;
    // Sharing the state lets done be set and read after the coroutine frame, and the promise in
    // it, is destroyed.
    entry->state = h.promise().state;
    entry->state->owner = owner;
    if (owner) entry->ownerLife = owner->lifeToken();
    entry->isDelayedCall = isDelayedCall;
    RoutineHandle handle(entry->state);
    Entry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    // The first step runs at once; the entry stays put in memory because entries are held by pointer.
    ++m_iterating;
    Resume(*raw);
    --m_iterating;
    // When a routine's step calls Start, the count is still above 0 here and the outermost pass
    // does the erasing.
    if (m_iterating == 0) Compact();
    return handle;
}

void Scheduler::Resume(Entry& e) {
    if (!e.handle || e.stopRequested) {
        Drop(e);
        return;
    }
    // The old wait is cleared before the step, because the step's next co_await writes the new one
    // into the same state.
    e.state->wait = WaitKind::None;
    e.state->condition = nullptr;
    e.running = true;
    e.handle.resume();
    e.running = false;
    // The final suspend point always suspends, so a finished frame stays allocated until Drop
    // destroys it.
    if (e.stopRequested || e.handle.done()) Drop(e);
}

void Scheduler::Drop(Entry& e) {
    // A routine may stop itself from within its own step. Its frame cannot be destroyed while it
    // executes, so only a flag is set and Resume drops it after the step; done stays false until
    // then.
    if (e.running) {
        e.stopRequested = true; // destroyed once it suspends
        return;
    }
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    e.state->done = true;
    e.state->condition = nullptr;
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (!handle.state()) return;
    for (auto& e : m_entries)
        if (e->state == handle.state()) Drop(*e);
    if (m_iterating == 0) Compact();
}

void Scheduler::StopAll(const Behaviour* owner, bool includeDelayedCalls) {
    for (auto& e : m_entries)
        if (e->handle && e->state->owner == owner && (includeDelayedCalls || !e->isDelayedCall)) Drop(*e);
    if (m_iterating == 0) Compact();
}

void Scheduler::StopDelayedCalls(const Behaviour* owner) {
    for (auto& e : m_entries)
        if (e->handle && e->state->owner == owner && e->isDelayedCall) Drop(*e);
    if (m_iterating == 0) Compact();
}

bool Scheduler::HasDelayedCalls(const Behaviour* owner) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [owner](const auto& e) {
        return e->handle && !e->stopRequested && e->isDelayedCall && e->state->owner == owner;
    });
}

bool Scheduler::IsReady(const Entry& e, bool endOfFrame) const {
    const RoutineState& s = *e.state;
    // The stamp is not tested here, so a wait for the end of the frame can finish in the frame it
    // began.
    if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
    if (s.stamp >= Time::frameCount()) return false; // a wait that began this frame resumes next frame at once
    switch (s.wait) {
    case WaitKind::NextFrame: return true;
    // Summed frame times can fall just short of the target: at 0.99999999 with until at 1.0, the
    // tolerance lets the wait end now instead of a frame later.
    case WaitKind::Seconds: return Time::time() + kTimeEpsilon >= s.until;
    case WaitKind::RealSeconds: return Time::realtimeSinceStartup() + kTimeEpsilon >= s.until;
    // An empty function counts as met, since calling it would throw.
    case WaitKind::Condition: return !s.condition || s.condition();
    case WaitKind::EndOfFrame: return false;
    case WaitKind::None: return true;
    }
    return false;
}

void Scheduler::ResumeFramePhase() {
    ++m_iterating;
    // Routines started during this pass are appended; their waits began this frame, so they are not ready.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        if (!e.handle) continue;
        // Tested before IsReady, so a condition that uses the owner is not called once the owner
        // is gone.
        if (e.ownerLife && !e.ownerLife->alive) {
            Drop(e);
            continue;
        }
        if (IsReady(e, false)) Resume(e);
    }
    --m_iterating;
    if (m_iterating == 0) Compact();
}

void Scheduler::ResumeEndOfFramePhase() {
    ++m_iterating;
    size_t n = m_entries.size(); // a routine that waits for the end of frame again resumes next frame
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *m_entries[i];
        if (!e.handle) continue;
        if (e.ownerLife && !e.ownerLife->alive) {
            Drop(e);
            continue;
        }
        if (IsReady(e, true)) Resume(e);
    }
    --m_iterating;
    if (m_iterating == 0) Compact();
}

void Scheduler::Compact() {
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

void Scheduler::Clear() {
    for (auto& e : m_entries) {
        e->running = false;
        Drop(*e);
    }
    m_entries.clear();
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [](const auto& e) { return e->handle != nullptr; }));
}

} // namespace engine
