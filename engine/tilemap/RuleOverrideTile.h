// RuleOverrideTile: another rule tile's rules with some of its sprites replaced.
#pragma once

#include "engine/tilemap/RuleTile.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Reuses the rules of a base rule tile with other sprites. It works through an instance tile: a copy of the
/// base (of the base's own class, so custom matching is kept) whose sprites are replaced through the map from
/// original to override sprite. Cells of the override count as This for each other, not for the base tile.
class RuleOverrideTile : public TileBase {
public:
    /// The rule tile whose rules are used.
    const std::shared_ptr<RuleTile>& tile() const { return m_Tile; }
    /// Uses the rules of `tile` (null clears) and rebuilds the instance tile.
    void SetTile(std::shared_ptr<RuleTile> tile);
    /// Replaces `original` by `replacement` wherever the base tile uses it, and rebuilds the instance tile.
    void SetSpriteOverride(const std::string& original, const std::string& replacement);
    /// The map from original to override sprite.
    const std::map<std::string, std::string>& spriteOverrides() const { return m_Overrides; }
    /// The rule tile made from the base with the overrides applied, or null without a base.
    RuleTile* instanceTile() const { return m_Instance.get(); }

    /// The instance tile's data for the cell (nothing without a base).
    void GetTileData(glm::ivec3 cell, const Tilemap& tilemap, TileData& data) const override;
    /// The instance tile's start-up.
    bool StartUp(glm::ivec3 cell, Tilemap& tilemap, GameObject* placedObject) override;
    /// Reads "tile" (a rule tile asset name, loaded through TileAssets) and "sprites" (original to override).
    bool FromJson(const nlohmann::ordered_json& json, std::string& reason) override;

private:
    void Rebuild();

    std::shared_ptr<RuleTile> m_Tile;
    std::shared_ptr<RuleTile> m_Instance;
    std::map<std::string, std::string> m_Overrides;
};

} // namespace engine
