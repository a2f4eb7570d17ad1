// OverrideWallRuleTile: wall neighbour matching across wall assets and past the level's edge.
#include "puzzle/level/OverrideWallRuleTile.h"

#include "engine/tilemap/RuleOverrideTile.h"

namespace Kelvo::Trezmo::Level {

bool OverrideWallRuleTile::RuleMatch(int neighbor, const engine::TileBase* other) const {
    if (auto* override = dynamic_cast<const engine::RuleOverrideTile*>(other)) other = override->instanceTile();
    // Outside the level every condition holds, so the outer walls keep a continuous outline.
    if (other == nullptr) return true;
    switch (neighbor) {
    case Neighbor::This: return dynamic_cast<const OverrideWallRuleTile*>(other) != nullptr;
    case Neighbor::NotThis: return dynamic_cast<const OverrideWallRuleTile*>(other) == nullptr;
    default: return RuleTile::RuleMatch(neighbor, other);
    }
}

void OverrideWallRuleTile::GetTileData(glm::ivec3 cell, const engine::Tilemap& tilemap, engine::TileData& data) const {
    RuleTile::GetTileData(cell, tilemap, data);
    data.color = color;
}

std::shared_ptr<engine::RuleTile> OverrideWallRuleTile::Clone() const {
    return std::make_shared<OverrideWallRuleTile>(*this);
}

bool OverrideWallRuleTile::FromJson(const nlohmann::ordered_json& json, std::string& reason) {
    if (!RuleTile::FromJson(json, reason)) return false;
    if (json.contains("color") && !engine::Color::FromHex(json.value("color", std::string{}), color)) {
        reason = "\"color\" is not \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    return true;
}

} // namespace Kelvo::Trezmo::Level
