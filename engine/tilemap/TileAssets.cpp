// TileAssets: reading tile asset files and keeping one instance per name.
#include "engine/tilemap/TileAssets.h"

#include "engine/base/DataPaths.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/tilemap/RuleOverrideTile.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

// Keeps one shared tile per name in a single process-wide registry. Load answers from the map when
// it can; otherwise Read parses the file, picks a factory by its "type" and lets the new tile fill
// itself through FromJson. The outcome, null included, is stored under the name. Classes must be
// registered before the first load of a file that uses them, because a failed name stays null
// until the registry is cleared or the name is registered.
struct Registry {
    std::string directory = DataPaths::Assets() + "/tiles";
    std::map<std::string, std::shared_ptr<TileBase>> assets;  // null for a name that failed
    std::map<std::string, TileAssets::Factory> types{
        {"Tile", [] { return std::make_shared<Tile>(); }},
        {"RuleTile", [] { return std::make_shared<RuleTile>(); }},
        {"RuleOverrideTile", [] { return std::make_shared<RuleOverrideTile>(); }},
    };
    std::set<std::string> loading;  // names being read, to catch an override that refers to itself
};

// Built on the first call, so the built-in classes are present whichever TileAssets function runs
// first.
Registry& State() {
    static Registry r;
    return r;
}

std::shared_ptr<TileBase> Read(const std::string& name, const std::string& path, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "file not found or unreadable";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<nlohmann::ordered_json> parsed = ParseJson(text.str(), "", error);
    if (!parsed || !parsed->is_object()) {
        reason = "not a JSON object (" + (parsed ? std::string("another kind of value") : error) + ")";
        return nullptr;
    }
    const nlohmann::ordered_json& json = *parsed;
    const std::string type = json.value("type", std::string{});
    auto factory = State().types.find(type);
    if (factory == State().types.end()) {
        reason = "unknown tile class \"" + type + "\"";
        return nullptr;
    }
    std::shared_ptr<TileBase> tile = factory->second();
    tile->name = name;
    try {
        // A tile that fails halfway is dropped here, so callers do not see partly filled fields.
        if (!tile->FromJson(json, reason)) return nullptr;
    } catch (const std::exception& e) {
        // A member of an unexpected JSON type; the asset is refused like any other bad file.
        reason = std::string("malformed: ") + e.what();
        return nullptr;
    }
    return tile;
}

} // namespace

std::shared_ptr<TileBase> TileAssets::Load(const std::string& name) {
    Registry& r = State();
    auto it = r.assets.find(name);
    // A stored null is returned too, so a bad asset is logged on its first load and stays silent
    // afterwards.
    if (it != r.assets.end()) return it->second;
    const std::string path = r.directory + "/" + name + ".json";
    std::string reason;
    std::shared_ptr<TileBase> tile;
    // Any ".." is refused, which stops "../x" from climbing out of the folder but also rules out a
    // name like "a..b".
    if (name.empty() || name.find("..") != std::string::npos) {
        reason = "not a valid asset name";
    } else if (r.loading.count(name)) {
        reason = "refers to itself";
    } else {
        // The mark lasts while Read runs, so a nested Load of the same name ends in an error
        // instead of endless recursion.
        r.loading.insert(name);
        tile = Read(name, path, reason);
        r.loading.erase(name);
    }
    if (!tile) Log::Errorf("Tile asset '{}' ({}): {}", name, path, reason);
    // This also overwrites the null that a nested load of the same name has stored.
    r.assets[name] = tile;
    return tile;
}

void TileAssets::ReportWrongClass(const std::string& name) {
    Log::Errorf("Tile asset '{}' is not of the class asked for", name);
}

void TileAssets::Register(const std::string& name, std::shared_ptr<TileBase> tile) {
    // The object is shared, so a tile registered under two names carries the later one.
    if (tile) tile->name = name;
    State().assets[name] = std::move(tile);
}

void TileAssets::RegisterType(const std::string& type, Factory factory) { State().types[type] = std::move(factory); }

const std::string& TileAssets::directory() { return State().directory; }

void TileAssets::SetDirectory(const std::string& dir) {
    State().directory = dir;
    // Tiles added with Register go as well, so set the folder first. Holders keep their old
    // objects, which no longer compare equal to newly loaded ones.
    State().assets.clear();
}

void TileAssets::Clear() { State().assets.clear(); }

} // namespace engine
