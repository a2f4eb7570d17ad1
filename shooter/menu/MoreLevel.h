// MoreLevel: the shooter's level map: 40 groups of five level stops (levels 7 to 206) on a long scroll.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class LevelSelector;

/// Builds the map before its first frame: a connector picture per group and five level buttons per group,
/// from the bottom of `scrollContent` upwards. A map level is open when the level before it has been finished
/// ("currentLevel" + 1 or less).
class MoreLevel : public engine::Behaviour {
public:
    /// The map of the loaded menu (set when it wakes).
    static engine::Ref<MoreLevel> instance;

    engine::Ref<engine::RectTransform> scrollContent;       ///< the scrolled map content
    engine::Ref<engine::RectTransform> contactImgParent;    ///< parent of the connector pictures
    engine::Ref<engine::RectTransform> levelSelectorParent; ///< parent of the map's level buttons
    engine::PrefabPtr levelSelectorPrefab;                  ///< a map level button (carries a LevelSelector)
    engine::Ref<engine::Image> contactLineImg;              ///< the connector in the scene (made from a template)
    std::vector<engine::Ref<engine::Image>> contactLineImgList;  ///< all connectors
    std::vector<engine::Ref<LevelSelector>> levelSelectorList;   ///< all map buttons, level 7 first
    int moreLevelGroupCount = 40;                           ///< groups of five levels
    std::vector<glm::vec2> levelSelectorPositionOffsetArray; ///< button places in an even and an odd group
    std::string lockSprite;                                 ///< face of a locked map button
    std::string unLockSprite;                               ///< face of an open map button

    /// Height of one group of five levels on the map, in canvas units.
    static constexpr float GROUP_HEIGHT = 2759.0f;

    /// Becomes `instance`.
    void Awake() override;
    /// Sets the group count and the offsets, then builds the map (SetStartCondition).
    void Start() override;
    /// The developer's reset key (F2, only with the setting "shooter.developerResetKey" on).
    void Update() override;

    /// Builds the connectors and the level buttons, locked or open by the stored progress.
    void SetStartCondition();
    /// The highest level finished ("currentLevel", 0 when none).
    int GetLevelNumber() const;
    /// Scrolls the map so that `theLevel` comes into view (the bottom of the map for levels up to 6).
    void SetContantLocation(int theLevel);
    /// The content position SetContantLocation gives for `theLevel`.
    static glm::vec2 ContentLocationFor(int theLevel);
    /// The stored unlock level ("AmbrelUnlockLevel"), written 0 first when absent.
    int GetUnlockLevel();
    /// Stores the unlock level.
    void SetUnlockLevel(int level);
    /// Deletes the shooter's own keys when the developer setting allows it; true when it did.
    static bool DeveloperReset();
};
