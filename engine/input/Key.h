// Key: the keyboard keys the engine reports, with their names as scripts and tools write them.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// A keyboard key. Letters and digits follow the key's place on the keyboard, not the typed character.
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, KeypadEnter, Space, Backspace, Tab, Delete, Insert,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};

/// The key's name ("F2", "Escape", "Left", "A", "0").
std::string KeyName(Key key);
/// The key with that name, ignoring case; a few aliases are understood ("Enter", "Esc", "LeftArrow",
/// "Alpha0"). Empty when no key has that name.
std::optional<Key> KeyFromName(const std::string& name);

} // namespace engine
