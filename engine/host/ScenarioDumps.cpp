// ScenarioDumps: preferences, world state, captured log and objects as JSON.
#include "engine/host/ScenarioDumps.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/base/Log.h"
#include "engine/host/ObjectProviders.h"
#include "engine/host/StateProviders.h"
#include "engine/loop/World.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace engine {

// Goes through text because widening the float directly would expose its binary rounding error in
// the dump.
nlohmann::ordered_json ScenarioDumps::Number(float value) {
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(value)) return nullptr;
    // The shortest text that reads back as the same float, read as a double.
    char buf[64];
    // One byte is held back for the terminator, which `to_chars` does not write and `strtod`
    // needs.
    auto res = std::to_chars(buf, buf + sizeof(buf) - 1, value);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// Members keep the order in which AllEntries returns them, since an ordered_json object preserves
// insertion order.
nlohmann::ordered_json ScenarioDumps::Prefs() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const PrefEntry& e : PlayerPrefs::AllEntries()) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Only floats need Number; the other alternatives convert to JSON as they are. The
                // test must be `constexpr`, because the visitor is compiled once for each type the
                // variant can hold.
                if constexpr (std::is_same_v<V, float>) out[e.key] = Number(v);
                else out[e.key] = v;
            },
            e.value);
    }
    return out;
}

nlohmann::ordered_json ScenarioDumps::State() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["scene"] = Application::activeSceneName();
    // Time is read only while a world exists; without one, frame and time are reported as 0.
    const bool running = World::Exists();
    out["frame"] = running ? Time::frameCount() : 0;
    // Rounded to the microsecond so sums of frame times read as the seconds they are.
    out["time"] = running ? std::round(Time::time() * 1e6) / 1e6 : 0.0;
    // Runs last, so the providers' fields follow the engine's own.
    StateProviders::Fill(out);
    return out;
}

nlohmann::ordered_json ScenarioDumps::Log() {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const LogLine& l : Log::Captured())
        lines.push_back({{"level", Log::LevelName(l.level)}, {"text", l.text}});
    // The braces hold one pair that starts with a string, which the JSON library reads as an
    // object. With nothing captured the result is still {"log": []}, so a path such as "log" can
    // be found.
    return {{"log", lines}};
}

nlohmann::ordered_json ScenarioDumps::Audio() {
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const AudioEvent& e : AudioBackend::Recorded()) {
        // Any kind other than Play and PlayOneShot is written as "stop", so a new enum value needs
        // its own case here.
        const char* kind = e.kind == AudioEventKind::Play ? "play" : e.kind == AudioEventKind::PlayOneShot ? "oneShot" : "stop";
        // Times are rounded to the microsecond as in State, so 0.30000000000000004 prints as 0.3
        // and the two dumps can be compared.
        events.push_back({{"kind", kind}, {"clip", e.clip}, {"source", e.source}, {"time", std::round(e.time * 1e6) / 1e6}});
    }
    return {{"audio", events}};
}

// Fields are added in a fixed order, the providers' last. "sprite" appears only when the object
// has a SpriteRenderer, and is "" when that renderer has no sprite.
nlohmann::ordered_json ScenarioDumps::Object(const std::string& name) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["name"] = name;
    // The lookup is made only when a world exists; without one the object counts as not found.
    GameObject* go = World::Exists() ? FindByName(name, true) : nullptr;
    out["found"] = go != nullptr;
    // Scripts can test "found" before other paths, because none of the fields below exist in this
    // case.
    if (!go) return out;
    out["active"] = go->activeInHierarchy();
    out["activeSelf"] = go->activeSelf();
    out["tag"] = go->tag;
    const glm::vec3 p = go->transform().position();
    out["position"] = {{"x", Number(p.x)}, {"y", Number(p.y)}, {"z", Number(p.z)}};
    // A world sprite's picture, so scripts can see which skin or frame an object shows.
    if (const SpriteRenderer* r = go->GetComponent<SpriteRenderer>()) out["sprite"] = r->sprite() ? r->sprite()->name() : "";
    ObjectProviders::Fill(*go, out);
    return out;
}

} // namespace engine
