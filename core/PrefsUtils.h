// PrefsUtils: the puzzle's access to the preference store, with booleans stored as 1 and 0.
#pragma once

#include <cstdint>
#include <string>

namespace Kelvo::Trezmo {

/// Static operations, each a direct call on engine::PlayerPrefs.
class PrefsUtils {
public:
    /// The stored int, or defaultValue when the key is absent.
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    /// Stores the int.
    static void SetInt(const std::string& key, int32_t value);
    /// True exactly when the stored int (1 or 0 from defaultValue when absent) equals 1.
    static bool GetBool(const std::string& key, bool defaultValue);
    /// Stores 1 for true, 0 for false.
    static void SetBool(const std::string& key, bool state);
    /// The stored float, or defaultValue when the key is absent.
    static float GetFloat(const std::string& key, float defaultValue);
    /// Stores the float.
    static void SetFloat(const std::string& key, float value);
    /// The stored string, or defaultValue when the key is absent.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    /// Stores the string.
    static void SetString(const std::string& key, const std::string& value);
    /// Whether the key is present.
    static bool HasKey(const std::string& key);
    /// Writes pending changes to storage at once.
    static void Save();
    /// Removes one key.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
};

} // namespace Kelvo::Trezmo
