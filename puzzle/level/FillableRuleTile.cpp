// FillableRuleTile: empty and occupied neighbour conditions, and naming the objects of its cells.
#include "puzzle/level/FillableRuleTile.h"

#include "puzzle/level/NeighbourRules.h"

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
    // The map starts every placed cell; only cells that got an object change what the tile remembers.
    if (placedObject != nullptr) {
        refGameObject = engine::Ref<engine::GameObject>(placedObject);
        refName = fmt::format("{}:{}", cell.x, cell.y);
        placedObject->name = refName;
    }
    return RuleTile::StartUp(cell, tilemap, placedObject);
}

void FillableRuleTile::GetTileData(glm::ivec3 cell, const engine::Tilemap& tilemap, engine::TileData& data) const {
    const NeighbourRules::Around around = NeighbourRules::Read(cell, tilemap);
    auto match = [&](int neighbor, std::size_t i) {
        // The common conditions without a virtual call each; RuleMatch gives the same answers.
        if (neighbor == Neighbor::NotNull) return around[i] != nullptr;
        if (neighbor == Neighbor::Null) return around[i] == nullptr;
        if (around[i] == this) return neighbor != Neighbor::NotThis;
        return RuleMatch(neighbor, around[i]);
    };
    int angle = 0;
    const TilingRule* rule = NeighbourRules::Find(*this, match, angle);
    NeighbourRules::FillData(*this, rule, angle, data);
    data.color = color;
    if (rule && !rule->gameObjectName.empty()) data.gameObject = ResolvePrefab(rule->gameObjectName);
    else data.gameObject = defaultGameObject ? defaultGameObject : ResolvePrefab(defaultGameObjectName);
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
