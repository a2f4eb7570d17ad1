// TilePrefabPairConfigures: catalogue lookups and reading the catalogue file.
#include "puzzle/level/TilePrefabPairConfigures.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TileAssets.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Kelvo::Trezmo::Level {

// Reads the tile catalogue from JSON and answers lookups by editor tile or by kind. Each lookup
// scans m_Pairs from the front and stops at the first hit, so file order decides between
// duplicates. LoadFromFile returns a catalogue object even on failure: a bad file leaves it empty,
// a bad entry is skipped, and both are logged.
const TilePrefabPair* TilePrefabPairConfigures::FindByEditorTile(const engine::TileBase* editorTile) const {
    // Tiles are compared by address, so an equal but separate tile object is not found. The
    // returned pointer lies inside m_Pairs and dangles once that vector reallocates.
    for (const TilePrefabPair& pair : m_Pairs)
        if (pair.editorTile.get() == editorTile) return &pair;
    return nullptr;
}

std::optional<TilePrefabPair> TilePrefabPairConfigures::GetTilePairByEditorTile(
    const engine::TileBase* editorTile) const {
    // The copy outlives changes to the list but still shares its tiles with the entry.
    if (const TilePrefabPair* pair = FindByEditorTile(editorTile)) return *pair;
    return std::nullopt;
}

std::shared_ptr<engine::TileBase> TilePrefabPairConfigures::GetRuntimeTileByEditorTile(
    const engine::TileBase* editorTile) const {
    const TilePrefabPair* pair = FindByEditorTile(editorTile);
    return pair ? pair->runtimeTile : nullptr;
}

std::optional<TilePrefabPair> TilePrefabPairConfigures::GetTilePairByType(Tiles::WorldTileType type) const {
    for (const TilePrefabPair& pair : m_Pairs)
        if (pair.type == type) return pair;
    return std::nullopt;
}

std::shared_ptr<TilePrefabPairConfigures> TilePrefabPairConfigures::LoadFromFile(const std::string& path) {
    auto catalogue = std::make_shared<TilePrefabPairConfigures>();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Errorf("Tile catalogue refused: {}: file not found or unreadable", path);
        return catalogue;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<nlohmann::ordered_json> parsed = engine::ParseJson(text.str(), "", error);
    if (!parsed) {
        engine::Log::Errorf("Tile catalogue refused: {}: {}", path, error);
        return catalogue;
    }
    const nlohmann::ordered_json& json = *parsed;
    // The order of these tests matters: indexing a const JSON object by a missing key is
    // undefined, so contains must come first.
    if (!json.is_object() || !json.contains("pairs") || !json["pairs"].is_array()) {
        engine::Log::Errorf("Tile catalogue refused: {}: not an object with a \"pairs\" array", path);
        return catalogue;
    }
    const auto& pairs = json["pairs"];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& entry = pairs[i];
        // A missing or non-string field reads as empty text instead of throwing, even when the
        // entry is not an object.
        auto text = [&](const char* key) {
            return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>()
                                                                                      : std::string{};
        };
        const std::string typeName = text("type");
        const std::optional<Tiles::WorldTileType> type = Tiles::WorldTileTypeFromName(typeName);
        if (!type) {
            // The logged index is the position in the file, counted from 0 with skipped entries
            // included, so it can differ from the position in m_Pairs.
            engine::Log::Errorf("Tile catalogue {}: entry {} names no cell kind (\"{}\"); left out", path, i, typeName);
            continue;
        }
        TilePrefabPair pair;
        pair.type = *type;
        pair.editorTile = engine::TileAssets::Load(text("editorTile"));
        const std::string runtimeName = text("runtimeTile");
        // An entry with editorTile "editor/WALL" and no runtimeTile keeps showing "editor/WALL"
        // during play.
        pair.runtimeTile = runtimeName.empty() ? pair.editorTile : engine::TileAssets::Load(runtimeName);
        // Only the name is stored; ResolveObjectTemplate looks it up on use, so an unknown
        // template does not drop the entry.
        pair.objectTemplateName = text("objectTemplate");
        if (!pair.editorTile || !pair.runtimeTile) {
            engine::Log::Errorf("Tile catalogue {}: entry {} ({}) has a tile that cannot be loaded; left out", path, i,
                                typeName);
            continue;
        }
        catalogue->m_Pairs.push_back(std::move(pair));
    }
    return catalogue;
}

std::shared_ptr<TilePrefabPairConfigures> TilePrefabPairConfigures::LoadDefault() {
    return LoadFromFile(engine::TileAssets::directory() + "/catalogue.json");
}

} // namespace Kelvo::Trezmo::Level
