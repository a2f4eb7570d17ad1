// AsyncOperation: the progress of an asynchronous scene load, which a routine can wait on.
#pragma once

#include <memory>

namespace engine {

/// Becomes done on a later frame, when the scene has been built. Copies share the same progress.
class AsyncOperation {
public:
    struct State {
        bool done = false;
    };
    AsyncOperation() : m_state(std::make_shared<State>()) {}
    /// True once the load has been applied.
    bool IsDone() const { return m_state->done; }
    const std::shared_ptr<State>& state() const { return m_state; }

private:
    std::shared_ptr<State> m_state;
};

} // namespace engine
