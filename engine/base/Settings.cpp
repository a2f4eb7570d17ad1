// Loading, merging and reading the settings JSON.
#include "engine/base/Settings.h"

#include "engine/base/DataPaths.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/UserData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct State {
    std::mutex mutex;
    Json root = Json::object();
    bool loaded = false;
};

State& TheState() {
    static State s;
    return s;
}

/// Parses an object file into `out`. The reason names the place of a syntax error but never quotes the
/// text, which may hold a secret.
bool ReadObject(const std::string& path, Json& out, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot open the file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Json> parsed = ParseJson(text.str(), "not valid JSON", reason);
    if (!parsed) return false;
    out = std::move(*parsed);
    if (!out.is_object()) {
        reason = "the top level is not an object";
        return false;
    }
    return true;
}

/// Objects merge key by key; anything else in `over` replaces what `base` holds.
void Merge(Json& base, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        if (value.is_object() && base.contains(key) && base[key].is_object())
            Merge(base[key], value);
        else
            base[key] = value;
    }
}

void LoadLocked(State& s, const std::string& defaultsPath, const std::string& overridePath) {
    s.loaded = true;
    s.root = Json::object();
    std::string reason;
    if (!ReadObject(defaultsPath, s.root, reason)) {
        s.root = Json::object();
        Log::Errorf("Settings: ignoring {} ({})", defaultsPath, reason);
    }
    std::error_code ec;
    if (overridePath.empty() || !std::filesystem::exists(overridePath, ec)) return;
    Json over;
    if (!ReadObject(overridePath, over, reason)) {
        Log::Errorf("Settings: ignoring {} ({})", overridePath, reason);
        return;
    }
    Merge(s.root, over);
    Log::Infof("Settings: {} overrides the defaults", overridePath);
}

/// Locks the settings and loads the shipped defaults and the user's file on first use.
std::unique_lock<std::mutex> Use(State& s) {
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.loaded) LoadLocked(s, Settings::DefaultsPath(), Settings::UserOverridePath());
    return lock;
}

/// The member names along a dotted key; "a.b" gives a, b and "a." gives a and an empty name.
std::vector<std::string> Names(const std::string& key) {
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t dot; (dot = key.find('.', start)) != std::string::npos; start = dot + 1)
        names.push_back(key.substr(start, dot - start));
    names.push_back(key.substr(start));
    return names;
}

const Json* Find(const Json& root, const std::string& key) {
    const Json* node = &root;
    for (const std::string& name : Names(key)) {
        if (!node->is_object()) return nullptr;
        const auto it = node->find(name);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

/// Reads `key` through `read`, which returns false when the value has the wrong kind; a wrong kind is
/// worth a warning, since it usually means a mistyped user file.
template <class T, class F>
T Read(const std::string& key, const T& defaultValue, const char* kind, F&& read) {
    State& s = TheState();
    auto lock = Use(s);
    const Json* node = Find(s.root, key);
    if (!node) return defaultValue;
    T value = defaultValue;
    if (!read(*node, value)) {
        Log::Warningf("Settings: {} is not {}; the default is used", key, kind);
        return defaultValue;
    }
    return value;
}

void Write(const std::string& key, Json value) {
    State& s = TheState();
    auto lock = Use(s);
    Json* node = &s.root;
    for (const std::string& name : Names(key)) {
        // A value in the way of a longer key becomes an object.
        if (!node->is_object()) *node = Json::object();
        node = &(*node)[name];
    }
    *node = std::move(value);
}

} // namespace

void Settings::Load(const std::string& defaultsPath) { Load(defaultsPath, UserOverridePath()); }

void Settings::Load(const std::string& defaultsPath, const std::string& overridePath) {
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    LoadLocked(s, defaultsPath, overridePath);
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue, "a string", [](const Json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    });
}

bool Settings::GetBool(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue, "a boolean", [](const Json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    });
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    return Read(key, defaultValue, "an integer", [](const Json& j, int& out) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(v);
            return true;
        }
        if (!j.is_number_integer()) return false;
        const auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    });
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    return Read(key, defaultValue, "a number", [](const Json& j, float& out) {
        if (!j.is_number()) return false;
        out = j.get<float>();
        return true;
    });
}

bool Settings::Has(const std::string& key) {
    State& s = TheState();
    auto lock = Use(s);
    return Find(s.root, key) != nullptr;
}

void Settings::Set(const std::string& key, const std::string& value) { Write(key, value); }
void Settings::Set(const std::string& key, const char* value) { Write(key, std::string(value ? value : "")); }
void Settings::Set(const std::string& key, bool value) { Write(key, value); }
void Settings::Set(const std::string& key, int value) { Write(key, value); }
void Settings::Set(const std::string& key, double value) { Write(key, value); }

std::string Settings::DefaultsPath() { return DataPaths::Assets() + "/config/settings.json"; }

std::string Settings::UserOverridePath() { return (std::filesystem::path(UserDataDir()) / "settings.json").string(); }

} // namespace engine
