// WorldTile: what the running game knows of one occupied cell of a level.
#pragma once

#include "puzzle/level/WorldTileType.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Kelvo::Trezmo::Tiles {

/// One occupied cell of the level, made by the level loader and never changed afterwards. It is shared
/// (WorldTilePtr), so a caller may keep one beyond the call that handed it out.
class WorldTile {
public:
    /// A record for the cell `localPlace` whose lower-left corner lies at `worldLocation`.
    WorldTile(glm::ivec3 localPlace, glm::vec3 worldLocation, WorldTileType type, engine::GameObject* refGameObject);

    /// The cell (x, y, 0) of the level's tile map; y grows upwards.
    glm::ivec3 LocalPlace() const { return m_LocalPlace; }
    /// World position of the cell's lower-left corner; its centre is this plus (0.5, 0.5, 0).
    glm::vec3 WorldLocation() const { return m_WorldLocation; }
    /// The cell's kind.
    WorldTileType Type() const { return m_Type; }
    /// The object made for the cell from the catalogue's template, or nullptr (none, or already destroyed).
    engine::GameObject* RefGameObject() const { return m_RefGameObject.get(); }

private:
    glm::ivec3 m_LocalPlace;
    glm::vec3 m_WorldLocation;
    WorldTileType m_Type;
    engine::Ref<engine::GameObject> m_RefGameObject;
};

/// How world tiles are handed out: shared, empty for "no tile".
using WorldTilePtr = std::shared_ptr<WorldTile>;

} // namespace Kelvo::Trezmo::Tiles
