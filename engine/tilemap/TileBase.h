// TileBase: the asset placed in tile map cells, telling the map what each of its cells looks like.
#pragma once

#include "engine/tilemap/TileData.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class GameObject;
class Tilemap;

/// Base of every tile asset. One asset is shared by all the cells and maps it is placed in (tile identity is
/// object identity); maps hold it through a shared pointer.
class TileBase {
public:
    virtual ~TileBase() = default;

    /// The asset name it was loaded or registered under.
    std::string name;

    /// Fills the data of `cell` of `tilemap`; called whenever the cell or one of its neighbours changes.
    virtual void GetTileData(glm::ivec3 cell, const Tilemap& tilemap, TileData& data) const;
    /// Called when the tile is placed in a cell, after the object to place (or null) was instantiated there.
    virtual bool StartUp(glm::ivec3 cell, Tilemap& tilemap, GameObject* placedObject);
    /// Reads the asset's JSON fields (TileAssets calls it on a fresh instance); false with a reason when bad.
    virtual bool FromJson(const nlohmann::ordered_json& json, std::string& reason);

protected:
    /// Reads an optional collider kind ("None", "Sprite", "Grid") at `key`.
    static bool ReadColliderType(const nlohmann::ordered_json& json, const char* key, TileColliderType& out,
                                 std::string& reason);
    /// The template named `name` through Resources, logging once per tile when it does not exist.
    PrefabPtr ResolvePrefab(const std::string& prefabName) const;

private:
    mutable bool m_reportedMissingPrefab = false;
};

} // namespace engine
