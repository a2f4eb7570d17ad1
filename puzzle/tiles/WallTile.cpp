// WallTile: clearing the quarter renderers and recording the wall neighbours.
#include "puzzle/tiles/WallTile.h"

#include "puzzle/level/LevelLoader.h"

namespace Kelvo::Trezmo::Tiles {

void WallTile::Configure() {
    BaseTileBehaviour::Configure();
    for (Kelvo::RefField<engine::SpriteRenderer>* renderer :
         {&m_TopRightRenderer, &m_TopLeftRenderer, &m_DownLeftRenderer, &m_DownRightRenderer})
        if (*renderer) (*renderer)->SetSprite(std::shared_ptr<engine::Sprite>());
    m_NeighbourStateDict = Kelvo::Dict<TileDirection, bool>();
    for (TileDirection direction : ALL_TILE_DIRECTIONS) m_NeighbourStateDict[direction] = true;
    Level::LevelLoader* loader = GetLevelLoader();
    if (loader == nullptr) return;
    const glm::ivec3 cell = GetTilePosition();
    for (TileDirection direction : ALL_TILE_DIRECTIONS) {
        const WorldTilePtr neighbor = loader->GetWorldTileByTilePos(cell + TileDirectionOffset(direction));
        m_NeighbourStateDict[direction] = !neighbor || neighbor->Type() == WorldTileType::WALL;
    }
}

bool WallTile::NeighbourState(TileDirection direction) const {
    const bool* state = m_NeighbourStateDict.Find(direction);
    return state ? *state : true;
}

} // namespace Kelvo::Trezmo::Tiles
