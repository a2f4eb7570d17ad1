// SelectFlyer: the chosen ship picture, kept across scene loads so that every level scene can show it.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

/// Lives on an object that survives scene loads; the newest one made is `instance` and the only one left. The stored "flyerType"
/// indexes `flyerSpriteArray`.
class SelectFlyer : public engine::Behaviour {
public:
    /// The newest SelectFlyer (empty before the first is made or after it is gone).
    static engine::Ref<SelectFlyer> instance;

    /// Ship pictures by skin index (asset names).
    std::vector<std::string> flyerSpriteArray;
    /// The preference key of the chosen skin.
    std::string savedKey = "flyerType";

    /// Becomes `instance` (an older one is destroyed) and keeps its object across scene loads.
    void Awake() override;
    /// Writes skin 0 when no skin is stored yet.
    void Start() override;

    /// Stores the chosen skin.
    void SetSavedFlyType(int theType);
    /// The stored skin (0 when none is stored).
    int GetSavedFlyType() const;
    /// The picture of the stored skin; a stored index outside `flyerSpriteArray` (an old or damaged store)
    /// shows skin 0. Null when there are no pictures at all.
    std::shared_ptr<engine::Sprite> GetCurrentFlySprite() const;
};
