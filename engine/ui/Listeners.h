// Listeners: the callbacks of a UI event (a button's click, a slider's value change), added and removed by id.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks invoked in the order they were added. Invoke works on a copy of the list, so a
/// listener may add or remove listeners (a click handler that re-wires its own button) without harm;
/// the change applies from the next Invoke.
template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    /// Adds a callback; returns its id for RemoveListener. An empty function is ignored (id 0).
    int AddListener(Fn fn) {
        if (!fn) return 0;
        m_entries.push_back({m_nextId, std::move(fn)});
        return m_nextId++;
    }
    /// Removes the callback with that id (unknown ids are ignored).
    void RemoveListener(int id) { std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; }); }
    /// Removes every callback.
    void RemoveAllListeners() { m_entries.clear(); }
    /// Number of callbacks.
    int listenerCount() const { return static_cast<int>(m_entries.size()); }
    /// Calls every callback with the arguments.
    void Invoke(Args... args) const {
        const std::vector<Entry> entries = m_entries;
        for (const Entry& e : entries) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace engine
