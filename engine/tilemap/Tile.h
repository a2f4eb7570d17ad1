// Tile: the plain tile asset, the same sprite, colour, collider and object in every cell.
#pragma once

#include "engine/tilemap/TileBase.h"

namespace engine {

/// A tile whose cells all look alike.
class Tile : public TileBase {
public:
    std::string sprite;
    Color color = Color::White();
    TileColliderType colliderType = TileColliderType::Sprite;
    PrefabPtr gameObject;        ///< object placed on each cell, if set
    std::string gameObjectName;  ///< else a template found by this resource path, if set

    /// Gives the same data for every cell.
    void GetTileData(glm::ivec3 cell, const Tilemap& tilemap, TileData& data) const override;
    /// Reads "sprite", "color" ("#RRGGBB[AA]"), "collider" and "gameObject" (a resource path).
    bool FromJson(const nlohmann::ordered_json& json, std::string& reason) override;
};

} // namespace engine
