// ScreenSelection: the screens' view of the event system's selection, safe when no event system runs.
#pragma once

namespace engine {
class GameObject;
}

namespace ScreenMgr {

/// Reads and changes the current event system's selection. Without an event system there is no selection:
/// reads give nullptr and changes do nothing.
class ScreenSelection {
public:
    /// The selected object, or nullptr.
    static engine::GameObject* Selected();
    /// Selects the object (nullptr selects nothing).
    static void Select(engine::GameObject* object);
    /// Selects nothing.
    static void Clear() { Select(nullptr); }
    /// True when the event system's input module is the standard touch-and-keyboard one.
    static bool IsStandaloneInput();
};

} // namespace ScreenMgr
