// WallTile: clearing the quarter renderers and recording the wall neighbours.
#include "puzzle/tiles/WallTile.h"

#include "puzzle/level/LevelLoader.h"

namespace Kelvo::Trezmo::Tiles {

void WallTile::Configure() {
    BaseTileBehaviour::Configure();
    for (Kelvo::RefField<engine::SpriteRenderer>* renderer :
         {&m_TopRightRenderer, &m_TopLeftRenderer, &m_DownLeftRenderer, &m_DownRightRenderer})
        if (*renderer) (*renderer)->SetSprite(std::shared_ptr<engine::Sprite>());
    m_NeighbourStateDict.Clear();
    Level::LevelLoader* loader = GetLevelLoader();
    const glm::ivec3 cell = loader ? GetTilePosition(loader->LevelMapHandler()) : glm::ivec3(0);
    for (TileDirection direction : ALL_TILE_DIRECTIONS) {
        // Outside the level, and with no level at all, a direction reads as wall.
        const glm::ivec3 at = cell + TileDirectionOffset(direction);
        const WorldTilePtr neighbor = loader ? loader->GetWorldTileByTilePos(at) : nullptr;
        m_NeighbourStateDict.Add(direction, !neighbor || neighbor->Type() == WorldTileType::WALL);
    }
}

bool WallTile::NeighbourState(TileDirection direction) const {
    const bool* state = m_NeighbourStateDict.Find(direction);
    return state ? *state : true;
}

} // namespace Kelvo::Trezmo::Tiles
