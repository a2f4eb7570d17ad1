// Tile: the plain tile asset.
#include "engine/tilemap/Tile.h"

namespace engine {

// Copies the tile's own fields into the cell's data, ignoring cell and map; a template set
// directly wins over the one looked up by path. FromJson fills those fields beforehand.
void Tile::GetTileData(glm::ivec3, const Tilemap&, TileData& data) const {
    data.sprite = sprite;
    data.color = color;
    data.colliderType = colliderType;
    data.gameObject = gameObject ? gameObject : ResolvePrefab(gameObjectName);
}

bool Tile::FromJson(const nlohmann::ordered_json& json, std::string& reason) {
    sprite = json.value("sprite", std::string{});
    gameObjectName = json.value("gameObject", std::string{});
    // Without "color" the white default stays.
    if (json.contains("color") && !Color::FromHex(json.value("color", std::string{}), color)) {
        reason = "\"color\" is not \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    return ReadColliderType(json, "collider", colliderType, reason);
}

} // namespace engine
