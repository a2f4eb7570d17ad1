// RuleOverrideTile: the instance tile built from a base rule tile and the sprite overrides.
#include "engine/tilemap/RuleOverrideTile.h"

#include "engine/base/Log.h"
#include "engine/tilemap/TileAssets.h"

#include <typeinfo>

namespace engine {

// Builds a copy of a base rule tile with sprites swapped, and forwards cell queries to that copy.
// Changes to the base or the overrides end in Rebuild, which starts from a new clone, so
// replacements never pile up on earlier ones.
void RuleOverrideTile::SetTile(std::shared_ptr<RuleTile> tile) {
    m_Tile = std::move(tile);
    Rebuild();
}

void RuleOverrideTile::SetSpriteOverride(const std::string& original, const std::string& replacement) {
    m_Overrides[original] = replacement;
    Rebuild();
}

void RuleOverrideTile::Rebuild() {
    // Dropped first, so each early return leaves no instance rather than an outdated one.
    m_Instance.reset();
    if (!m_Tile) return;
    m_Instance = m_Tile->Clone();
    // A derived rule tile that forgot Clone would lose its own matching here; say so rather than guess.
    if (!m_Instance || typeid(*m_Instance) != typeid(*m_Tile)) {
        Log::Errorf("Rule override tile '{}': rule tile '{}' does not clone to its own class", name, m_Tile->name);
        m_Instance.reset();
        return;
    }
    m_Instance->name = name;
    // Each sprite is looked up once, so with a to b and b to c, a rule using a ends up with b, not
    // c.
    auto replace = [this](std::string& sprite) {
        auto it = m_Overrides.find(sprite);
        if (it != m_Overrides.end()) sprite = it->second;
    };
    replace(m_Instance->defaultSprite);
    for (RuleTile::TilingRule& rule : m_Instance->rules) replace(rule.sprite);
}

void RuleOverrideTile::GetTileData(glm::ivec3 cell, const Tilemap& tilemap, TileData& data) const {
    // Without an instance, data keeps whatever the caller put in it.
    if (m_Instance) m_Instance->GetTileData(cell, tilemap, data);
}

bool RuleOverrideTile::StartUp(glm::ivec3 cell, Tilemap& tilemap, GameObject* placedObject) {
    return m_Instance ? m_Instance->StartUp(cell, tilemap, placedObject) : true;
}

bool RuleOverrideTile::FromJson(const nlohmann::ordered_json& json, std::string& reason) {
    const std::string base = json.value("tile", std::string{});
    std::shared_ptr<RuleTile> tile = TileAssets::Load<RuleTile>(base);
    if (!tile) {
        reason = "\"tile\" \"" + base + "\" is not a rule tile asset";
        return false;
    }
    // Reached only once the base has loaded, so a bad "tile" leaves the old overrides in place.
    // The map is filled directly so that SetTile rebuilds once for all entries.
    m_Overrides.clear();
    if (json.contains("sprites")) {
        for (const auto& [original, replacement] : json.at("sprites").items())
            m_Overrides[original] = replacement.get<std::string>();
    }
    SetTile(std::move(tile));
    if (!m_Instance) {
        reason = "its rule tile cannot be copied";
        return false;
    }
    return true;
}

} // namespace engine
