// Parsing, caching and sampling animation clips.
#include "engine/render/AnimationClip.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::json;

// Keyed by file path, so a change of asset folder never serves another folder's clip.
std::map<std::string, std::shared_ptr<const AnimationClip>>& ClipCache() {
    // Built on the first call and kept until the program ends. Load fills it and ClearCache
    // empties it; both reach it only through this function.
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

// Matching is exact and case-sensitive, so "Scale" is refused where "scale" is accepted. On
// failure `out` keeps its old value.
bool ParseProperty(const std::string& s, AnimatedProperty& out) {
    static const std::map<std::string, AnimatedProperty> names = {
        {"sprite", AnimatedProperty::Sprite}, {"scale", AnimatedProperty::Scale},
        {"rotation", AnimatedProperty::Rotation}, {"alpha", AnimatedProperty::Alpha},
        {"active", AnimatedProperty::Active}, {"enabled", AnimatedProperty::Enabled}};
    auto it = names.find(s);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// Reads one key's value into the member its property uses; false when the JSON type does not fit.
bool ParseKeyValue(AnimatedProperty property, const Json& v, AnimationKey& key) {
    switch (property) {
    case AnimatedProperty::Sprite:
        // A null sprite is accepted and leaves key.text at its default, the empty text, so it
        // reads the same as "".
        if (v.is_null()) return true;
        if (!v.is_string()) return false;
        key.text = v.get<std::string>();
        return true;
    case AnimatedProperty::Active:
    case AnimatedProperty::Enabled:
        if (!v.is_boolean()) return false;
        key.flag = v.get<bool>();
        return true;
    case AnimatedProperty::Scale:
        // One number scales both axes alike: 2 becomes (2, 2), while [2, 3] sets x and y apart.
        if (v.is_number()) {
            key.value = glm::vec2(v.get<float>());
            return true;
        }
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
            key.value = {v[0].get<float>(), v[1].get<float>()};
            return true;
        }
        return false;
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Alpha:
        if (!v.is_number()) return false;
        // Rotation and alpha share the vec2 with scale so that ValueAt needs one formula only; y
        // stays 0 and the Animator reads x.
        key.value = {v.get<float>(), 0.0f};
        return true;
    }
    return false;
}

} // namespace

// Relies on keys being in time order, as AddTrack leaves them. When several keys share a time the
// last of them wins: with keys at 0, 0.5 and 0.5, t = 0.5 gives index 2.
int AnimationTrack::KeyIndexAt(float t) const {
    int index = -1;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        if (keys[i].time <= t) index = i;
    return index;
}

glm::vec2 AnimationTrack::ValueAt(float t) const {
    if (keys.empty()) return {0.0f, 0.0f};
    // From here on t lies after the first key, so the loop can start at 1 and use keys[i - 1]
    // freely.
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first later key closes the segment, so a.time <= t < b.time. Keys of value 0 at 1 s
        // and 10 at 2 s give f = 0.5 and value 5 at t = 1.5.
        if (t < keys[i].time) {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            const float span = b.time - a.time;
            const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * f;
        }
    }
    return keys.back().value;
}

AnimationClip::AnimationClip(std::string name) : m_Name(std::move(name)) {}

float AnimationClip::length() const {
    // An explicit length wins even when it is shorter or longer than the content: a shorter one
    // cuts off later frames and keys, a longer one holds the last ones.
    if (m_Length > 0.0f) return m_Length;
    float end = 0.0f;
    for (const AnimationFrame& f : m_Frames) end += f.duration;
    // The longer of frames and tracks decides. Three frames of 0.1 s with a last key at 0.5 s give
    // 0.5. Taking only back() needs the keys sorted.
    for (const AnimationTrack& t : m_Tracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    return end;
}

void AnimationClip::AddTrack(AnimationTrack track) {
    // A stable sort keeps keys of equal time in the order they were given, which settles which of
    // them KeyIndexAt picks.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    m_Tracks.push_back(std::move(track));
}

float AnimationClip::LocalTime(float elapsed) const {
    const float len = length();
    // Returning early for a clip of no length also keeps a zero divisor out of fmod.
    if (len <= 0.0f) return 0.0f;
    if (!m_Loop) return std::clamp(elapsed, 0.0f, len);
    // The wrapped time stays below len: 2.5 s into a 1 s clip gives 0.5. A stepped key placed
    // exactly at len is therefore reached only by a clip that does not loop, where the clamp lets
    // t equal len.
    const float t = std::fmod(std::max(elapsed, 0.0f), len);
    return t;
}

int AnimationClip::FrameIndexAt(float t) const {
    if (m_Frames.empty()) return -1;
    float start = 0.0f;
    for (int i = 0; i < static_cast<int>(m_Frames.size()); ++i) {
        // `start` becomes the end of frame i, which belongs to the next frame. With durations 0.1
        // and 0.2, t = 0.05 shows frame 0 and t = 0.1 already shows frame 1.
        start += m_Frames[i].duration;
        if (t < start) return i;
    }
    return static_cast<int>(m_Frames.size()) - 1;  // the end of a clip that does not loop holds its last frame
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& name, const std::string& jsonText,
                                                    std::string& error) {
    try {
        return ParseDocument(name, jsonText, error);
    } catch (const Json::exception& e) {
        // A member of the wrong type ("loop": "yes") is reported like any other malformed clip.
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::ParseDocument(const std::string& name, const std::string& jsonText,
                                                            std::string& error) {
    std::string parseError;
    const std::optional<Json> parsed = ParseJson(jsonText, "", parseError);
    if (!parsed || !parsed->is_object()) {
        error = parsed ? "not a JSON object" : "not a JSON object (" + parseError + ")";
        return nullptr;
    }
    const Json& doc = *parsed;
    auto clip = std::make_shared<AnimationClip>(name);
    clip->m_Loop = doc.value("loop", false);
    if (doc.contains("length")) {
        // The type is tested before get, so a wrong type gets this message instead of an
        // exception. 0 is accepted and means the computed length.
        if (!doc["length"].is_number() || doc["length"].get<float>() < 0.0f) {
            error = "\"length\" must be a number of seconds";
            return nullptr;
        }
        clip->m_Length = doc["length"].get<float>();
    }
    // Frames: ["a.svg", ...] with one "secondsPerFrame", or [{"sprite": "a.svg", "duration": 0.1}, ...].
    const float perFrame = doc.value("secondsPerFrame", 0.1f);
    if (doc.contains("frames")) {
        if (!doc["frames"].is_array()) {
            error = "\"frames\" must be a list";
            return nullptr;
        }
        for (const Json& f : doc["frames"]) {
            if (f.is_string()) {
                clip->AddFrame(f.get<std::string>(), perFrame);
            } else if (f.is_object() && f.contains("sprite") && f["sprite"].is_string()) {
                clip->AddFrame(f["sprite"].get<std::string>(), f.value("duration", perFrame));
            } else {
                error = "a frame must be a sprite name or {\"sprite\", \"duration\"}";
                return nullptr;
            }
            // Checks the frame just appended, whichever form it came in. A "secondsPerFrame" of 0
            // thus fails only when some frame falls back on it. The half-built clip is dropped on
            // return.
            if (!(clip->m_Frames.back().duration > 0.0f)) {
                error = "a frame's duration must be positive";
                return nullptr;
            }
        }
    }
    if (doc.contains("tracks")) {
        if (!doc["tracks"].is_array()) {
            error = "\"tracks\" must be a list";
            return nullptr;
        }
        for (const Json& t : doc["tracks"]) {
            AnimationTrack track;
            // The order of the tests matters: indexing a const Json by a key it lacks is
            // undefined, so contains comes first. ParseProperty comes last and fills
            // track.property, which ParseKeyValue needs for the keys below.
            if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
                !ParseProperty(t["property"].get<std::string>(), track.property)) {
                error = "a track needs a \"property\" of sprite, scale, rotation, alpha, active or enabled";
                return nullptr;
            }
            // Both members may be left out. A value that is not a string throws, and Parse turns
            // that into an error.
            track.path = t.value("path", std::string());
            track.component = t.value("component", std::string());
            if (!t.contains("keys") || !t["keys"].is_array()) {
                error = "a track needs a list of \"keys\"";
                return nullptr;
            }
            for (const Json& k : t["keys"]) {
                // A fresh key each round, so the members this property does not use keep their
                // defaults.
                AnimationKey key;
                if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value") ||
                    !ParseKeyValue(track.property, k["value"], key)) {
                    error = "a key of the " + t["property"].get<std::string>() +
                            " track needs a \"time\" and a \"value\" of the property's type";
                    return nullptr;
                }
                key.time = k["time"].get<float>();
                track.keys.push_back(std::move(key));
            }
            // AddTrack sorts, so the file may list its keys in any order.
            clip->AddTrack(std::move(track));
        }
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& name) {
    auto& cache = ClipCache();
    const std::string path = Sprites::assetDir() + "/animations/" + name + ".json";
    auto it = cache.find(path);
    // A hit returns the same shared clip without touching the disk, so edits to the file show only
    // after ClearCache.
    if (it != cache.end()) return it->second;
    std::ifstream in(path);
    if (!in) {
        Log::Errorf("Animation clip \"{}\" not found (no file {})", name, path);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::shared_ptr<const AnimationClip> clip = Parse(name, text.str(), error);
    if (!clip) {
        Log::Errorf("Animation clip \"{}\" could not be read ({}): {}", name, path, error);
        // Failures are not cached: a later call tries the file again, and logs again if it still
        // fails.
        return nullptr;
    }
    cache.emplace(path, clip);
    return clip;
}

// Drops only the cache's own references. Clips held by animators live on, and the next Load of the
// same name builds a separate clip.
void AnimationClip::ClearCache() { ClipCache().clear(); }

} // namespace engine
