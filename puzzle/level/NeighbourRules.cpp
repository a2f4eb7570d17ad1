// NeighbourRules: reading the neighbourhood, the turned neighbour indices and the data of a matched rule.
#include "puzzle/level/NeighbourRules.h"

namespace Kelvo::Trezmo::Level {

NeighbourRules::Around NeighbourRules::Read(glm::ivec3 cell, const engine::Tilemap& tilemap) {
    Around around{};
    for (std::size_t i = 0; i < around.size(); ++i)
        around[i] = tilemap.GetTile(cell + engine::RuleTile::kNeighborOffsets[i]);
    return around;
}

const std::array<std::array<int, 8>, 4>& NeighbourRules::TurnedIndices() {
    static const std::array<std::array<int, 8>, 4> table = [] {
        std::array<std::array<int, 8>, 4> out{};
        const auto& offsets = engine::RuleTile::kNeighborOffsets;
        for (std::size_t turn = 0; turn < 4; ++turn)
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                const glm::ivec3 turned = engine::RuleTile::RotatedOffset(offsets[i], static_cast<int>(turn) * 90);
                for (std::size_t j = 0; j < offsets.size(); ++j)
                    if (offsets[j] == turned) out[turn][i] = static_cast<int>(j);
            }
        return out;
    }();
    return table;
}

void NeighbourRules::FillData(const engine::RuleTile& tile, const engine::RuleTile::TilingRule* rule, int angle,
                              engine::TileData& data) {
    data.sprite = rule ? rule->sprite : tile.defaultSprite;
    // The pattern was turned clockwise to match, so the sprite turns clockwise too (counter-clockwise degrees).
    data.rotation = static_cast<float>((360 - angle) % 360);
    data.colliderType = rule && rule->colliderType ? *rule->colliderType : tile.defaultColliderType;
}

} // namespace Kelvo::Trezmo::Level
