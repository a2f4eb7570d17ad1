// Focusables: who can focus a text field found by its name, for the scenario runner's `type NAME TEXT`.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// A registry of handlers that give the keyboard focus to a text field found by its object's name. The UI
/// toolkit adds one; a handler returns true when it found and focused the field, false to let the next try.
class Focusables {
public:
    using Handler = std::function<bool(const std::string& name)>;

    /// Adds a handler.
    static void Add(Handler handler);
    /// Focuses the field named `name`; false when no handler answered.
    static bool Focus(const std::string& name);
};

} // namespace engine
