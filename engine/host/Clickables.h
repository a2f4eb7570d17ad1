// Clickables: who can press a UI button by its name, for the scenario runner's `click NAME`.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// A registry of handlers that press a button found by its object's name. The UI toolkit adds one; a handler
/// returns true when it found and pressed the button, false to let the next handler try. Handlers are asked
/// in the order they were added.
class Clickables {
public:
    using Handler = std::function<bool(const std::string& name)>;

    /// Adds a handler; returns its id for Remove.
    static int Add(Handler handler);
    /// Removes a handler (unknown ids are ignored).
    static void Remove(int id);
    /// Presses the button named `name`; false when no handler answered.
    static bool Click(const std::string& name);
    /// Number of handlers registered.
    static int count();
};

} // namespace engine
