// NeighbourRules: rule-tile matching that reads a cell's eight neighbours once instead of once per condition.
#pragma once

#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tilemap.h"

#include <array>
#include <cstddef>

namespace Kelvo::Trezmo::Level {

/// The same choice as engine::RuleTile::FindMatchingRule (rules in order, each turned 0, 90, 180 and 270
/// degrees when Rotated), for tiles that judge their neighbours once per cell: a wall tile has dozens of rules,
/// and a level load evaluates every cell.
class NeighbourRules {
public:
    /// The eight neighbours of a cell in RuleTile::kNeighborOffsets order (null for empty cells).
    using Around = std::array<const engine::TileBase*, 8>;

    /// The tiles around `cell`.
    static Around Read(glm::ivec3 cell, const engine::Tilemap& tilemap);
    /// The first rule of `tile` whose every condition holds and the angle it matched at, or null (angle 0).
    /// `match(condition, index)` judges a condition against the neighbour at that index of Around.
    template <class Match>
    static const engine::RuleTile::TilingRule* Find(const engine::RuleTile& tile, Match&& match, int& angle) {
        const auto& turned = TurnedIndices();
        for (const engine::RuleTile::TilingRule& rule : tile.rules) {
            const int turns = rule.transform == engine::RuleTile::RuleTransform::Rotated ? 4 : 1;
            for (int t = 0; t < turns; ++t) {
                bool matches = true;
                for (std::size_t i = 0; i < rule.neighbors.size() && matches; ++i)
                    if (rule.neighbors[i] != 0)
                        matches = match(rule.neighbors[i], static_cast<std::size_t>(turned[std::size_t(t)][i]));
                if (matches) {
                    angle = t * 90;
                    return &rule;
                }
            }
        }
        angle = 0;
        return nullptr;
    }
    /// Sets sprite, rotation and collider kind from the rule matched at `angle`, or the tile's defaults for a
    /// null rule, as the rule tile does. The caller sets colour and object.
    static void FillData(const engine::RuleTile& tile, const engine::RuleTile::TilingRule* rule, int angle,
                         engine::TileData& data);
    /// For each quarter turn, the index in Around of each neighbour turned clockwise by it.
    static const std::array<std::array<int, 8>, 4>& TurnedIndices();
};

} // namespace Kelvo::Trezmo::Level
