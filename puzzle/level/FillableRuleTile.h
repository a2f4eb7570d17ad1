// FillableRuleTile: the rule tile of paintable floors, with conditions for empty and occupied neighbours.
#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Color.h"
#include "engine/tilemap/RuleTile.h"

#include <memory>
#include <string>

namespace Kelvo::Trezmo::Level {

/// A rule tile for floors. Besides This and NotThis it judges Null (the neighbouring cell is empty) and
/// NotNull (it holds any tile). The cells it places objects on get names "x:y". Cells take the tile's `color`.
class FillableRuleTile : public engine::RuleTile {
public:
    /// The neighbour conditions: the standard ones and this tile's own.
    struct Neighbor : engine::RuleTile::Neighbor {
        static constexpr int Null = 3;     ///< the neighbouring cell is empty
        static constexpr int NotNull = 4;  ///< the neighbouring cell holds any tile
    };

    /// The object the tile map last instantiated for a cell of this tile (empty when none).
    engine::Ref<engine::GameObject> refGameObject;
    /// The name last given to such an object ("4:-2").
    std::string refName;
    /// Tint given to every cell of this tile (white by default).
    engine::Color color = engine::Color::White();

    /// NotNull: the neighbour holds a tile; Null: it holds none; other values: the standard matching.
    bool RuleMatch(int neighbor, const engine::TileBase* other) const override;
    /// Keeps the placed object, names it "{x}:{y}" after the cell, then runs the standard start-up.
    bool StartUp(glm::ivec3 cell, engine::Tilemap& tilemap, engine::GameObject* placedObject) override;
    /// The standard data (neighbours read once), tinted with `color`.
    void GetTileData(glm::ivec3 cell, const engine::Tilemap& tilemap, engine::TileData& data) const override;
    /// A copy of the same class, so rule-override tiles built on it keep its matching.
    std::shared_ptr<engine::RuleTile> Clone() const override;
    /// The rule tile fields, and an optional "color" ("#RRGGBB[AA]").
    bool FromJson(const nlohmann::ordered_json& json, std::string& reason) override;
};

} // namespace Kelvo::Trezmo::Level
