// What a tile gives a tile map for one cell: sprite, colour, rotation, collider kind and object to place.
#pragma once

#include "engine/object/Prefab.h"
#include "engine/render/Color.h"

#include <string>

namespace engine {

/// How the cell of a tile shapes the tile map's collider.
enum class TileColliderType {
    None,    ///< no collision shape
    Sprite,  ///< the shape of the sprite (the whole cell for our square tile sprites)
    Grid,    ///< the whole cell
};

/// The data of one cell, filled by TileBase::GetTileData.
struct TileData {
    std::string sprite;   ///< sprite asset name; empty draws nothing
    Color color = Color::White();
    float rotation = 0.0f;  ///< degrees counter-clockwise, applied to the sprite (rule tiles also turn the object)
    TileColliderType colliderType = TileColliderType::None;
    PrefabPtr gameObject;   ///< template instantiated on the cell while the tile is there, or null
};

} // namespace engine
