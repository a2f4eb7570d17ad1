// BaseTileBehaviour: cached transform and object, and the way a tile finds its level and its cell.
#include "puzzle/tiles/BaseTileBehaviour.h"

#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"

#include "engine/object/Objects.h"

namespace Kelvo::Trezmo::Tiles {

engine::Transform& BaseTileBehaviour::VTransform() {
    if (!m_Transform) m_Transform = &transform();
    return *m_Transform;
}

engine::GameObject& BaseTileBehaviour::VGameObject() {
    if (!m_GameObject) m_GameObject = &gameObject();
    return *m_GameObject;
}

Level::LevelLoader* BaseTileBehaviour::GetLevelLoader() {
    if (GameManager::s_InstanceExists())
        if (Level::LevelLoader* loader = GameManager::Instance()->levelLoader()) return loader;
    return engine::FindObjectOfType<Level::LevelLoader>();
}

glm::ivec3 BaseTileBehaviour::GetTilePosition() {
    Level::LevelLoader* loader = GetLevelLoader();
    return GetTilePosition(loader ? loader->LevelMapHandler() : nullptr);
}

glm::ivec3 BaseTileBehaviour::GetTilePosition(const engine::Tilemap* tilemap) {
    if (tilemap == nullptr) return glm::ivec3(0);
    engine::Transform& self = VTransform();
    // Cell objects are children of the map, so their local position is already in the map's space.
    glm::ivec3 cell = self.parent() == &tilemap->transform() ? tilemap->LocalToCell(self.localPosition())
                                                             : tilemap->WorldToCell(self.position());
    cell.z = 0;
    return cell;
}

} // namespace Kelvo::Trezmo::Tiles
