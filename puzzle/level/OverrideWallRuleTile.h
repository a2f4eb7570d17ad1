// OverrideWallRuleTile: the wall rule tile; every wall asset counts as the same wall, and empty cells as anything.
#pragma once

#include "engine/render/Color.h"
#include "engine/tilemap/RuleTile.h"

#include <memory>

namespace Kelvo::Trezmo::Level {

/// A rule tile for walls that only changes how neighbours are matched: walls of different assets join up,
/// and empty cells outside the level never break a wall's outline (they satisfy any condition). Cells take
/// the tile's `color`, so one white set of wall sprites serves every palette.
class OverrideWallRuleTile : public engine::RuleTile {
public:
    /// Tint given to every cell of this tile (white by default).
    engine::Color color = engine::Color::White();

    /// A rule-override neighbour stands for the rule tile it instantiates; an empty neighbour matches any
    /// condition; This: any OverrideWallRuleTile (or subclass); NotThis: any other tile; other values: the
    /// standard matching.
    bool RuleMatch(int neighbor, const engine::TileBase* other) const override;
    /// The standard data (neighbours read once), tinted with `color`.
    void GetTileData(glm::ivec3 cell, const engine::Tilemap& tilemap, engine::TileData& data) const override;
    /// A copy of the same class, so rule-override tiles built on it keep its matching.
    std::shared_ptr<engine::RuleTile> Clone() const override;
    /// The rule tile fields, and an optional "color" ("#RRGGBB[AA]").
    bool FromJson(const nlohmann::ordered_json& json, std::string& reason) override;
};

} // namespace Kelvo::Trezmo::Level
