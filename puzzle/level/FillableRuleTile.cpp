// FillableRuleTile: empty and occupied neighbour conditions, and naming the objects of its cells.
#include "puzzle/level/FillableRuleTile.h"

#include <fmt/format.h>

namespace Kelvo::Trezmo::Level {

bool FillableRuleTile::RuleMatch(int neighbor, const engine::TileBase* other) const {
    switch (neighbor) {
    case Neighbor::NotNull: return other != nullptr;
    case Neighbor::Null: return other == nullptr;
    default: return RuleTile::RuleMatch(neighbor, other);
    }
}

bool FillableRuleTile::StartUp(glm::ivec3 cell, engine::Tilemap& tilemap, engine::GameObject* placedObject) {
    refGameObject = engine::Ref<engine::GameObject>(placedObject);
    if (placedObject != nullptr) {
        refName = fmt::format("{}:{}", cell.x, cell.y);
        placedObject->name = refName;
    }
    return RuleTile::StartUp(cell, tilemap, placedObject);
}

void FillableRuleTile::GetTileData(glm::ivec3 cell, const engine::Tilemap& tilemap, engine::TileData& data) const {
    RuleTile::GetTileData(cell, tilemap, data);
    data.color = color;
}

std::shared_ptr<engine::RuleTile> FillableRuleTile::Clone() const { return std::make_shared<FillableRuleTile>(*this); }

bool FillableRuleTile::FromJson(const nlohmann::ordered_json& json, std::string& reason) {
    if (!RuleTile::FromJson(json, reason)) return false;
    if (json.contains("color") && !engine::Color::FromHex(json.value("color", std::string{}), color)) {
        reason = "\"color\" is not \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    return true;
}

} // namespace Kelvo::Trezmo::Level
