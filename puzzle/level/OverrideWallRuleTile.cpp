// OverrideWallRuleTile: wall neighbour matching across wall assets and past the level's edge.
#include "puzzle/level/OverrideWallRuleTile.h"

#include "puzzle/level/NeighbourRules.h"

#include "engine/base/CachedCast.h"
#include "engine/tilemap/RuleOverrideTile.h"

#include <array>

namespace Kelvo::Trezmo::Level {

// Matches a wall's neighbours so that walls of different assets join up and empty cells satisfy
// any condition. The judgement exists twice: RuleMatch answers one condition for one neighbour,
// while GetTileData first sorts all eight neighbours into kinds and lets NeighbourRules::Find test
// the rules against those. A change to one must be made in the other, or the two can disagree
// about the same wall.
bool OverrideWallRuleTile::RuleMatch(int neighbor, const engine::TileBase* other) const {
    // Most neighbours of a wall are the same wall asset: answered without a type check.
    if (other == this && (neighbor == Neighbor::This || neighbor == Neighbor::NotThis))
        return neighbor == Neighbor::This;
    // Unwrapping comes before the null check, so an override tile without an instance tile counts
    // as empty too.
    if (auto* override = engine::CachedCast<const engine::RuleOverrideTile>(other)) other = override->instanceTile();
    // Outside the level every condition holds, so the outer walls keep a continuous outline.
    if (other == nullptr) return true;
    switch (neighbor) {
    case Neighbor::This: return engine::CachedCast<const OverrideWallRuleTile>(other) != nullptr;
    case Neighbor::NotThis: return engine::CachedCast<const OverrideWallRuleTile>(other) == nullptr;
    default: return RuleTile::RuleMatch(neighbor, other);
    }
}

void OverrideWallRuleTile::GetTileData(glm::ivec3 cell, const engine::Tilemap& tilemap, engine::TileData& data) const {
    // Each neighbour is judged once: empty, a wall of any asset, or something else (RuleMatch's answers).
    enum Kind : unsigned char { Empty, Wall, Other };
    const NeighbourRules::Around around = NeighbourRules::Read(cell, tilemap);
    NeighbourRules::Around resolved{};
    std::array<Kind, 8> kinds{};
    for (std::size_t i = 0; i < around.size(); ++i) {
        const engine::TileBase* other = around[i];
        if (other != this)
            if (auto* override = engine::CachedCast<const engine::RuleOverrideTile>(other)) other = override->instanceTile();
        resolved[i] = other;
        kinds[i] = other == nullptr                                                      ? Empty
                   : other == this || engine::CachedCast<const OverrideWallRuleTile>(other) ? Wall
                                                                                       : Other;
    }
    // Find passes an index that is already turned with the rule, so kinds and resolved stay in
    // unturned order.
    auto match = [&](int neighbor, std::size_t i) {
        // Answering empty cells first also keeps a null tile from reaching RuleTile::RuleMatch
        // below.
        if (kinds[i] == Empty) return true;
        if (neighbor == Neighbor::This) return kinds[i] == Wall;
        if (neighbor == Neighbor::NotThis) return kinds[i] == Other;
        return RuleTile::RuleMatch(neighbor, resolved[i]);
    };
    int angle = 0;
    const TilingRule* rule = NeighbourRules::Find(*this, match, angle);
    NeighbourRules::FillData(*this, rule, angle, data);
    data.color = color;
    // An object named by the matched rule wins, then the tile's own default object, then the
    // default looked up by name.
    if (rule && !rule->gameObjectName.empty()) data.gameObject = ResolvePrefab(rule->gameObjectName);
    else data.gameObject = defaultGameObject ? defaultGameObject : ResolvePrefab(defaultGameObjectName);
}

std::shared_ptr<engine::RuleTile> OverrideWallRuleTile::Clone() const {
    // Copying as this class keeps the colour and the matching; a subclass needs its own Clone, or
    // its copies lose their added part.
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
