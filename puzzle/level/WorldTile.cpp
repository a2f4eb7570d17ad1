// WorldTile: the cell record.
#include "puzzle/level/WorldTile.h"

namespace Kelvo::Trezmo::Tiles {

// Fills the record from its arguments alone: nothing is looked up or checked, and the raw object
// pointer goes into a Ref.
WorldTile::WorldTile(glm::ivec3 localPlace, glm::vec3 worldLocation, WorldTileType type,
                     engine::GameObject* refGameObject)
    : m_LocalPlace(localPlace), m_WorldLocation(worldLocation), m_Type(type), m_RefGameObject(refGameObject) {}

} // namespace Kelvo::Trezmo::Tiles
