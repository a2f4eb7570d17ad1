// TileBase: default tile behaviour and the JSON helpers shared by tile assets.
#include "engine/tilemap/TileBase.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/object/Resources.h"

namespace engine {

// Supplies neutral defaults, so a derived tile overrides just what it needs: the cell data stays
// untouched, and start-up and JSON reading succeed. The two helpers serve derived tiles while
// reading their file and while filling cell data.
void TileBase::GetTileData(glm::ivec3, const Tilemap&, TileData&) const {}

bool TileBase::StartUp(glm::ivec3, Tilemap&, GameObject*) { return true; }

bool TileBase::FromJson(const nlohmann::ordered_json&, std::string&) { return true; }

bool TileBase::ReadColliderType(const nlohmann::ordered_json& json, const char* key, TileColliderType& out,
                                std::string& reason) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    // Other JSON types are turned into text so that the message below can show the value.
    const std::string text = it->is_string() ? it->get<std::string>() : JsonText(*it);
    if (text == "None") out = TileColliderType::None;
    else if (text == "Sprite") out = TileColliderType::Sprite;
    else if (text == "Grid") out = TileColliderType::Grid;
    else {
        reason = "\"" + std::string(key) + "\" must be \"None\", \"Sprite\" or \"Grid\", not " + text;
        return false;
    }
    return true;
}

PrefabPtr TileBase::ResolvePrefab(const std::string& prefabName) const {
    if (prefabName.empty()) return nullptr;
    PrefabPtr prefab = Resources::Load(prefabName);
    if (!prefab && !m_reportedMissingPrefab) {
        // The flag belongs to the tile, not to the template name: a second missing name on the
        // same tile is not logged, though each call still tries the load.
        m_reportedMissingPrefab = true;
        Log::Errorf("Tile '{}': no object template \"{}\"", name, prefabName);
    }
    return prefab;
}

} // namespace engine
