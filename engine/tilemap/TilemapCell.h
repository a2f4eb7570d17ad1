// TilemapCell: one occupied cell of a tile map as the map keeps it.
#pragma once

#include "engine/object/Ref.h"
#include "engine/tilemap/TileData.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine {

class GameObject;
class TileBase;

/// An occupied cell: its tile, the data the tile gave for it, its colour and the object placed on it.
struct TilemapCell {
    glm::ivec3 cell{0};
    std::shared_ptr<TileBase> tile;
    TileData data;                   ///< from the tile's GetTileData at the last refresh
    Color color = Color::White();    ///< the tile's colour, or the one set with Tilemap::SetColor
    bool colorSet = false;           ///< SetColor was used since the tile was placed
    Ref<GameObject> placedObject;    ///< the instance of data.gameObject, while it lives
    PrefabPtr placedTemplate;        ///< the template placedObject was made from
};

} // namespace engine
