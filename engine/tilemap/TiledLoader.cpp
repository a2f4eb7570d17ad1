// Reading of Tiled JSON maps and tilesets, refusing with a reason whatever cannot be used.
#include "engine/tilemap/TiledLoader.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TileLayerDecoder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Level maps are a few kilobytes; anything this large is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// Loads a Tiled map or tileset from disk into plain structures, or gives a single reason why it
// cannot be used. ReadMap parses the file, checks the map's header, then reads tilesets and after
// them layers, because each gid is checked against the tilesets already collected. External
// tilesets go back through the public ReadTileset, which shares its body reader with embedded
// ones. Helpers return false and fill a shared reason string, while the public readers catch
// exceptions and put the path in front of the reason.
bool ReadJsonFile(const std::string& path, Json& json, std::string& reason) {
    std::error_code ec;
    // The error-code overload reports a missing file through ec instead of throwing, and the size
    // is known before any content is read into memory.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        reason = "file not found or unreadable";
        return false;
    }
    if (size > kMaxFileBytes) {
        reason = fmt::format("file of {} bytes is too large", size);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        reason = "file could not be read";
        return false;
    }
    std::optional<Json> parsed = ParseJson(text.str(), "", reason);
    if (!parsed) return false;
    json = std::move(*parsed);
    if (!json.is_object()) {
        reason = "top level is not a JSON object";
        return false;
    }
    return true;
}

// A required positive integer member no larger than `max`.
bool PositiveInt(const Json& obj, const char* key, long long max, int& out, std::string& reason) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) {
        reason = fmt::format("\"{}\" is missing or not an integer", key);
        return false;
    }
    // The range is checked at full width before narrowing; cast straight to a 32-bit int,
    // 4294967297 would turn into 1 and pass.
    const long long v = it->get<long long>();
    if (v <= 0 || v > max) {
        reason = fmt::format("\"{}\" of {} is out of range (1 to {})", key, v, max);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

// Gives an empty string for a missing member and for one of another type, so callers cannot tell
// these from an empty text. Unlike value(), it does not throw on a wrong type.
std::string Text(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::vector<TiledProperty> ReadProperties(const Json& obj) {
    std::vector<TiledProperty> properties;
    auto list = obj.find("properties");
    // Properties are optional: a missing or malformed list yields none and does not refuse the
    // map.
    if (list == obj.end() || !list->is_array()) return properties;
    for (const Json& p : *list) {
        if (!p.is_object()) continue;
        TiledProperty prop{Text(p, "name"), Text(p, "type"), {}};
        if (prop.type.empty()) prop.type = "string";
        auto v = p.find("value");
        // Values of every type are kept as text; the type member tells a reader how to interpret
        // them.
        if (v != p.end()) prop.value = v->is_string() ? v->get<std::string>() : JsonText(*v);
        properties.push_back(std::move(prop));
    }
    return properties;
}

// The members shared by embedded and external tilesets.
bool ReadTilesetBody(const Json& json, TiledTileset& set, std::string& reason) {
    set.name = Text(json, "name");
    auto count = json.find("tilecount");
    // The count is required because the overlap check in ReadTilesets relies on it. Zero is
    // accepted.
    if (count == json.end() || !count->is_number_integer() || count->get<long long>() < 0 ||
        count->get<long long>() > TiledLoader::kMaxCells) {
        reason = fmt::format("tileset '{}' has no valid \"tilecount\"", set.name);
        return false;
    }
    set.tileCount = count->get<uint32_t>();
    // A missing size becomes 0, while one that is not a number throws and is caught in ReadMap or
    // ReadTileset.
    set.tileWidth = json.value("tilewidth", 0);
    set.tileHeight = json.value("tileheight", 0);
    set.image = Text(json, "image");
    set.properties = ReadProperties(json);
    auto tiles = json.find("tiles");
    if (tiles != json.end() && tiles->is_array()) {
        for (const Json& t : *tiles) {
            auto id = t.is_object() ? t.find("id") : t.end();
            // An id must stay below the flag bits, or it could not be told apart from a flipped
            // tile.
            if (!t.is_object() || id == t.end() || !id->is_number_unsigned() ||
                id->get<uint64_t>() >= TiledLoader::kFlagBits) {
                reason = fmt::format("tileset '{}' lists a tile without a valid \"id\"", set.name);
                return false;
            }
            TiledTile tile;
            tile.id = id->get<uint32_t>();
            tile.image = Text(t, "image");
            // When "class" is present it wins, even if it is not a string and so reads as empty.
            tile.className = t.contains("class") ? Text(t, "class") : Text(t, "type");
            tile.properties = ReadProperties(t);
            set.tiles.push_back(std::move(tile));
        }
    }
    // Puts the tiles in ascending id order whatever their order in the file.
    std::sort(set.tiles.begin(), set.tiles.end(), [](const TiledTile& a, const TiledTile& b) { return a.id < b.id; });
    return true;
}

// Collects the map's tilesets sorted by first gid and with separate gid ranges. It must run before
// the layers are read, since ReadTileLayer looks up each gid in them.
bool ReadTilesets(const Json& json, const std::filesystem::path& mapDir, TiledMap& map, std::string& reason) {
    auto list = json.find("tilesets");
    if (list == json.end()) return true;  // a map without tilesets can only hold empty cells
    if (!list->is_array()) {
        reason = "\"tilesets\" is not an array";
        return false;
    }
    for (const Json& entry : *list) {
        auto first = entry.is_object() ? entry.find("firstgid") : entry.end();
        if (!entry.is_object() || first == entry.end() || !first->is_number_unsigned() || first->get<uint64_t>() == 0 ||
            first->get<uint64_t>() >= TiledLoader::kFlagBits) {
            reason = "a tileset has no valid \"firstgid\"";
            return false;
        }
        TiledTileset set;
        const std::string source = Text(entry, "source");
        if (!source.empty()) {
            // The source is relative to the map's folder: "../tiles/wall.json" in "levels/a.json"
            // becomes "tiles/wall.json".
            const std::string resolved = (mapDir / source).lexically_normal().string();
            // The external file gets the same size limit and exception handling as a directly
            // requested one, and its error already begins with its own path.
            TiledTilesetResult external = TiledLoader::ReadTileset(resolved);
            if (!external) {
                reason = fmt::format("tileset \"{}\" cannot be used: {}", source, external.error);
                return false;
            }
            set = std::move(*external.tileset);
        } else if (!ReadTilesetBody(entry, set, reason)) {
            return false;
        }
        // The first gid belongs to the map's entry, not to the tileset file. It has to be set
        // after the move above, which replaces the whole object.
        set.firstGid = first->get<uint32_t>();
        map.tilesets.push_back(std::move(set));
    }
    std::sort(map.tilesets.begin(), map.tilesets.end(),
              [](const TiledTileset& a, const TiledTileset& b) { return a.firstGid < b.firstGid; });
    for (size_t i = 1; i < map.tilesets.size(); ++i) {
        const TiledTileset& prev = map.tilesets[i - 1];
        // After sorting, comparing neighbours is enough. A tileset with first gid 1 and 10 tiles
        // covers 1 to 10, so the next may start at 11 but not at 10. The 64-bit sum cannot wrap.
        if (uint64_t(prev.firstGid) + prev.tileCount > map.tilesets[i].firstGid) {
            reason = fmt::format("tilesets '{}' and '{}' overlap in gids", prev.name, map.tilesets[i].name);
            return false;
        }
    }
    return true;
}

// Builds the layer locally and adds it to the map as the last step, so a refused layer is not left
// in the map.
bool ReadTileLayer(const Json& json, TiledMap& map, std::string& reason) {
    TiledLayer layer;
    layer.name = Text(json, "name");
    const std::string where = fmt::format("layer '{}'", layer.name);
    if (!PositiveInt(json, "width", TiledLoader::kMaxSide, layer.width, reason) ||
        !PositiveInt(json, "height", TiledLoader::kMaxSide, layer.height, reason)) {
        reason = where + ": " + reason;
        return false;
    }
    // Tile layers of a finite map always have the map's size.
    if (layer.width != map.width || layer.height != map.height) {
        reason = fmt::format("{} is {} x {}, the map {} x {}", where, layer.width, layer.height, map.width, map.height);
        return false;
    }
    // Multiplying as size_t gives the cell count Decode must match exactly.
    if (!TileLayerDecoder::Decode(json, size_t(layer.width) * layer.height, layer.gids, reason)) {
        reason = where + ": " + reason;
        return false;
    }
    for (size_t i = 0; i < layer.gids.size(); ++i) {
        uint32_t& gid = layer.gids[i];
        // Flips and rotations are dropped here. The mask must come before the lookup, because a
        // flipped gid lies far above every tileset's range.
        gid &= ~TiledLoader::kFlagBits;
        if (gid != 0 && map.FindTileset(gid) == nullptr) {
            // Index 23 in a layer 10 wide is reported as column 3, row 2.
            reason = fmt::format("{} holds gid {} at column {}, row {}, outside every tileset", where, gid,
                                 i % layer.width, i / layer.width);
            return false;
        }
    }
    map.layers.push_back(std::move(layer));
    return true;
}

// Tile layers in drawing order, looking inside group layers; object and image layers are not ours.
bool ReadLayers(const Json& list, TiledMap& map, std::string& reason) {
    if (!list.is_array()) {
        reason = "\"layers\" is not an array";
        return false;
    }
    for (const Json& layer : list) {
        if (!layer.is_object()) continue;
        const std::string type = Text(layer, "type");
        if (type == "tilelayer" && !ReadTileLayer(layer, map, reason)) return false;
        // Descending at the group's own place in the list keeps its layers between those listed
        // before and after it. A group without "layers" counts as empty.
        if (type == "group" && layer.contains("layers") && !ReadLayers(layer["layers"], map, reason)) return false;
    }
    return true;
}

// Checks the cheap header members first, so an unsupported map is refused before tileset files are
// opened or layer data is decoded.
bool ReadMapJson(const Json& json, const std::string& path, TiledMap& map, std::string& reason) {
    const std::string type = Text(json, "type");
    if (!type.empty() && type != "map") {
        reason = fmt::format("not a map (type \"{}\")", type);
        return false;
    }
    if (json.value("infinite", false)) {
        reason = "infinite maps are not supported";
        return false;
    }
    const std::string orientation = Text(json, "orientation");
    if (!orientation.empty() && orientation != "orthogonal") {
        reason = fmt::format("orientation \"{}\" is not supported", orientation);
        return false;
    }
    map.path = path;
    // The chain stops at the first bad member, so the reason names that one.
    if (!PositiveInt(json, "width", TiledLoader::kMaxSide, map.width, reason) ||
        !PositiveInt(json, "height", TiledLoader::kMaxSide, map.height, reason) ||
        !PositiveInt(json, "tilewidth", 4096, map.tileWidth, reason) ||
        !PositiveInt(json, "tileheight", 4096, map.tileHeight, reason))
        return false;
    // Widened before multiplying, so the product cannot overflow an int before it is compared with
    // the limit.
    const long long cells = static_cast<long long>(map.width) * map.height;
    if (cells > TiledLoader::kMaxCells) {
        reason = fmt::format("{} x {} = {} cells is over the limit of {}", map.width, map.height, cells,
                             TiledLoader::kMaxCells);
        return false;
    }
    map.properties = ReadProperties(json);
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (!ReadTilesets(json, dir, map, reason)) return false;
    if (!json.contains("layers") || !ReadLayers(json["layers"], map, reason)) {
        // ReadLayers sets a reason whenever it fails, so an empty one here means the member is
        // absent.
        if (reason.empty()) reason = "has no \"layers\"";
        return false;
    }
    // Reached, for example, when the map holds object layers alone, since ReadLayers skips those
    // without an error.
    if (map.layers.empty()) {
        reason = "has no tile layer";
        return false;
    }
    return true;
}

} // namespace

// The map is filled in a local and moved into the result once everything has passed, so the caller
// gets either a complete map or an error, not half of one.
TiledMapResult TiledLoader::ReadMap(const std::string& path) {
    TiledMapResult result;
    std::string reason;
    try {
        Json json;
        TiledMap map;
        if (ReadJsonFile(path, json, reason) && ReadMapJson(json, path, map, reason)) result.map = std::move(map);
    } catch (const std::exception& e) {
        // Members of an unexpected JSON type end up here rather than escaping to the caller.
        reason = std::string("malformed map: ") + e.what();
    }
    // Paths nest for external tilesets: maps/a.json: tileset "walls.json" cannot be used:
    // maps/walls.json: file not found or unreadable.
    if (!result.map) result.error = fmt::format("{}: {}", path, reason);
    return result;
}

std::optional<TiledMap> TiledLoader::LoadMap(const std::string& path) {
    TiledMapResult result = ReadMap(path);
    if (!result) Log::Error("Tiled map refused: " + result.error);
    // A member of a local is not moved implicitly on return; without std::move the whole map would
    // be copied.
    return std::move(result.map);
}

// Serves both direct callers and ReadTilesets. The first gid is not set here, as a tileset file by
// itself has no place in a map's gid range.
TiledTilesetResult TiledLoader::ReadTileset(const std::string& path) {
    TiledTilesetResult result;
    std::string reason;
    try {
        Json json;
        TiledTileset set;
        if (ReadJsonFile(path, json, reason)) {
            const std::string type = Text(json, "type");
            if (!type.empty() && type != "tileset") {
                reason = fmt::format("not a tileset (type \"{}\")", type);
            } else if (ReadTilesetBody(json, set, reason)) {
                // Set for tilesets read from their own file; the embedded path does not assign it.
                set.source = path;
                result.tileset = std::move(set);
            }
        }
    } catch (const std::exception& e) {
        reason = std::string("malformed tileset: ") + e.what();
    }
    if (!result.tileset) result.error = fmt::format("{}: {}", path, reason);
    return result;
}

} // namespace engine
