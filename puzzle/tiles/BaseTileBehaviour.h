// BaseTileBehaviour: the base of every cell component, configured once the whole level grid exists.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <glm/vec3.hpp>

namespace engine {
class Tilemap;
}
namespace Kelvo::Trezmo::Level {
class LevelLoader;
}

namespace Kelvo::Trezmo::Tiles {

/// A cell component. The level loader calls Configure once on every cell's component, after every cell of
/// the grid exists, so a Configure may look up any cell of the level.
class BaseTileBehaviour : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The component's transform, cached on first use.
    engine::Transform& VTransform();
    /// The component's scene object, cached on first use.
    engine::GameObject& VGameObject();
    /// Sets the tile up for its cell; does nothing here.
    virtual void Configure() {}

    /// The level loader of the running level: the game manager's, else the first one in the loaded scenes;
    /// nullptr when there is none.
    static Level::LevelLoader* GetLevelLoader();
    /// The cell of the level's tile map holding this tile's position ((0, 0, 0) without a level loaded).
    glm::ivec3 GetTilePosition();
    /// The cell of `tilemap` holding this tile's position, z 0 ((0, 0, 0) for a null map).
    glm::ivec3 GetTilePosition(const engine::Tilemap* tilemap);

protected:
    Kelvo::RefField<engine::Transform> m_Transform;
    Kelvo::RefField<engine::GameObject> m_GameObject;
};

} // namespace Kelvo::Trezmo::Tiles
