// RuleTile: neighbour rule matching and its JSON form.
#include "engine/tilemap/RuleTile.h"

#include "engine/base/CachedCast.h"
#include "engine/object/GameObject.h"
#include "engine/tilemap/RuleOverrideTile.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {

// Picks a cell's sprite, rotation, collider and object by testing ordered rules against its eight
// neighbours. GetTileData and StartUp both go through FindMatchingRule, which tries each rule at
// its permitted angles; RuleMatches fetches the neighbours from the tile map and RuleMatch judges
// them one by one. RotatedOffset turns the cell looked at, not the rule's conditions: at 90 the
// condition for above, (0, 1), is tested on the right, (1, 0). FromJson stores conditions in the
// order of kNeighborOffsets, which the matching relies on.
glm::ivec3 RuleTile::RotatedOffset(glm::ivec3 o, int angle) {
    switch (angle) {
    case 90: return {o.y, -o.x, o.z};
    case 180: return {-o.x, -o.y, o.z};
    case 270: return {-o.y, o.x, o.z};
    default: return o;
    }
}

bool RuleTile::RuleMatch(int neighbor, const TileBase* other) const {
    // Tiles are compared by pointer. When this tile is an override's instance, neighbours holding
    // that override unwrap to the same pointer and count as This. An override without an instance
    // becomes null and is judged like an empty cell.
    if (auto* override = CachedCast<const RuleOverrideTile>(other)) other = override->instanceTile();
    switch (neighbor) {
    case Neighbor::This: return other == this;
    case Neighbor::NotThis: return other != this;
    default: return true;
    }
}

bool RuleTile::RuleMatches(const TilingRule& rule, glm::ivec3 cell, const Tilemap& tilemap, int angle) const {
    for (size_t i = 0; i < kNeighborOffsets.size(); ++i) {
        // Skipped before the tile is fetched, so an overridden RuleMatch is not asked about 0 from
        // here.
        if (rule.neighbors[i] == 0) continue;
        const TileBase* other = tilemap.GetTile(cell + RotatedOffset(kNeighborOffsets[i], angle));
        if (!RuleMatch(rule.neighbors[i], other)) return false;
    }
    return true;
}

const RuleTile::TilingRule* RuleTile::FindMatchingRule(glm::ivec3 cell, const Tilemap& tilemap, int& angle) const {
    for (const TilingRule& rule : rules) {
        // All turns of one rule are tried before the next rule, so an earlier rule matching at 270
        // beats a later one matching at 0.
        const int turns = rule.transform == RuleTransform::Rotated ? 4 : 1;
        for (int t = 0; t < turns; ++t) {
            if (RuleMatches(rule, cell, tilemap, t * 90)) {
                angle = t * 90;
                return &rule;
            }
        }
    }
    // Callers use the angle even without a match; 0 leaves the default sprite unturned.
    angle = 0;
    return nullptr;
}

void RuleTile::GetTileData(glm::ivec3 cell, const Tilemap& tilemap, TileData& data) const {
    int angle = 0;
    const TilingRule* rule = FindMatchingRule(cell, tilemap, angle);
    data.color = Color::White();
    data.sprite = rule ? rule->sprite : defaultSprite;
    // The pattern was turned clockwise to match, so the sprite turns clockwise too (counter-clockwise degrees).
    data.rotation = static_cast<float>((360 - angle) % 360);
    data.colliderType = rule && rule->colliderType ? *rule->colliderType : defaultColliderType;
    // A name in the rule settles the choice: the default object is not tried, whatever
    // ResolvePrefab returns.
    if (rule && !rule->gameObjectName.empty()) data.gameObject = ResolvePrefab(rule->gameObjectName);
    else data.gameObject = defaultGameObject ? defaultGameObject : ResolvePrefab(defaultGameObjectName);
}

bool RuleTile::StartUp(glm::ivec3 cell, Tilemap& tilemap, GameObject* placedObject) {
    if (placedObject == nullptr) return true;
    int angle = 0;
    // The angle is not stored per cell, so it is worked out again; the rule itself is not needed
    // here.
    FindMatchingRule(cell, tilemap, angle);
    // A match at 90 clockwise becomes 270 counter-clockwise; the modulo keeps an unturned match at
    // 0 instead of 360.
    placedObject->transform().SetLocalRotation(static_cast<float>((360 - angle) % 360));
    return true;
}

// A derived class that inherits this yields a plain RuleTile, which RuleOverrideTile::Rebuild
// rejects by comparing types.
std::shared_ptr<RuleTile> RuleTile::Clone() const { return std::make_shared<RuleTile>(*this); }

bool RuleTile::FromJson(const nlohmann::ordered_json& json, std::string& reason) {
    defaultSprite = json.value("defaultSprite", std::string{});
    defaultGameObjectName = json.value("defaultGameObject", std::string{});
    if (!ReadColliderType(json, "defaultCollider", defaultColliderType, reason)) return false;
    // Rules are appended as they are read, so after a failure the list holds those before the bad
    // one.
    rules.clear();
    auto list = json.find("rules");
    // A tile without rules is valid and uses its defaults in every cell.
    if (list == json.end()) return true;
    if (!list->is_array()) {
        reason = "\"rules\" is not an array";
        return false;
    }
    for (size_t r = 0; r < list->size(); ++r) {
        const nlohmann::ordered_json& j = (*list)[r];
        const std::string where = "rule " + std::to_string(r) + ": ";
        TilingRule rule;
        // "neighbors" is drawn as the 3 x 3 block around the cell, top row first; the centre stays 0.
        const auto& grid = j.at("neighbors");
        if (!grid.is_array() || grid.size() != 3) {
            reason = where + "\"neighbors\" must be three rows of three";
            return false;
        }
        // Counts only the outer cells, because the centre is skipped: the right-hand neighbour
        // (row 1, column 2) lands at index 4, where kNeighborOffsets has (1, 0).
        size_t n = 0;
        for (int row = 0; row < 3; ++row) {
            if (!grid[row].is_array() || grid[row].size() != 3) {
                reason = where + "\"neighbors\" must be three rows of three";
                return false;
            }
            for (int col = 0; col < 3; ++col) {
                const int v = grid[row][col].get<int>();
                if (row == 1 && col == 1) {
                    if (v != 0) {
                        reason = where + "the centre of \"neighbors\" is the cell itself and must be 0";
                        return false;
                    }
                    continue;
                }
                rule.neighbors[n++] = v;
            }
        }
        rule.sprite = j.value("sprite", std::string{});
        const std::string transform = j.value("transform", std::string("Fixed"));
        if (transform == "Rotated") rule.transform = RuleTransform::Rotated;
        else if (transform != "Fixed") {
            reason = where + "\"transform\" must be \"Fixed\" or \"Rotated\"";
            return false;
        }
        if (j.contains("collider")) {
            TileColliderType type = defaultColliderType;
            if (!ReadColliderType(j, "collider", type, reason)) {
                reason = where + reason;
                return false;
            }
            // Set only when the rule has its own "collider"; left empty, GetTileData falls back to
            // the tile's default.
            rule.colliderType = type;
        }
        rule.gameObjectName = j.value("gameObject", std::string{});
        rules.push_back(std::move(rule));
    }
    return true;
}

} // namespace engine
