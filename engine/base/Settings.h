// The engine's settings: JSON defaults shipped with the game, overridden by the user's settings file.
#pragma once

#include <string>

namespace engine {

/// Settings read by dotted key ("payment.appSecret") from `assets/config/settings.json`, overridden member
/// by member by `settings.json` in the user data folder when that file exists. The first access loads
/// both unless Load was called. A file that cannot be parsed is logged with its name and the reason and
/// ignored. Values are never written to the log, because some of them are secrets.
class Settings {
public:
    /// Replaces the settings with the defaults at `defaultsPath`, overridden by the user's settings file.
    static void Load(const std::string& defaultsPath);
    /// Replaces the settings with the defaults at `defaultsPath`, overridden by the file at `overridePath`
    /// when it exists.
    static void Load(const std::string& defaultsPath, const std::string& overridePath);

    /// The string at `key`, or `defaultValue` when it is absent or not a string.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// The boolean at `key`, or `defaultValue` when it is absent or not a boolean.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    /// The integer at `key`, or `defaultValue` when it is absent, not an integer or out of int range.
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// The number at `key`, or `defaultValue` when it is absent or not a number.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    /// True when `key` names a value (of any kind, objects included).
    static bool Has(const std::string& key);

    /// Sets a string at `key` in memory, creating the objects on its path (for tests).
    static void Set(const std::string& key, const std::string& value);
    /// Sets a string at `key` in memory (for tests).
    static void Set(const std::string& key, const char* value);
    /// Sets a boolean at `key` in memory (for tests).
    static void Set(const std::string& key, bool value);
    /// Sets an integer at `key` in memory (for tests).
    static void Set(const std::string& key, int value);
    /// Sets a number at `key` in memory (for tests).
    static void Set(const std::string& key, double value);

    /// The defaults file shipped with the game.
    static std::string DefaultsPath();
    /// The user's override file, `<UserDataDir()>/settings.json`.
    static std::string UserOverridePath();
};

} // namespace engine
