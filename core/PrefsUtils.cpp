// PrefsUtils: thin calls on the platform preference store.
#include "core/PrefsUtils.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Kelvo::Trezmo {

using engine::PlayerPrefs;

// Passes its calls straight to engine::PlayerPrefs under the caller's key, with no cache or check
// in between. Booleans are the one conversion: they are kept as ints, so GetBool and GetInt can
// read the same entry. The setters do not call Save; that is left to the caller.
int32_t PrefsUtils::GetInt(const std::string& key, int32_t defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void PrefsUtils::SetInt(const std::string& key, int32_t value) { PlayerPrefs::SetInt(key, value); }

bool PrefsUtils::GetBool(const std::string& key, bool defaultValue) {
    // The default takes the same 1 or 0 form, so an absent key gives it back unchanged, while a
    // stored 2 reads as false.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PrefsUtils::SetBool(const std::string& key, bool state) { PlayerPrefs::SetInt(key, state ? 1 : 0); }

float PrefsUtils::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void PrefsUtils::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }

std::string PrefsUtils::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void PrefsUtils::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }

bool PrefsUtils::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }
void PrefsUtils::Save() { PlayerPrefs::Save(); }
void PrefsUtils::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }
void PrefsUtils::DeleteAll() { PlayerPrefs::DeleteAll(); }

} // namespace Kelvo::Trezmo
