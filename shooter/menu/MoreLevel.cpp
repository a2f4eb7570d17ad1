// MoreLevel: building the map, its scroll positions and its unlock rule.
#include "shooter/menu/MoreLevel.h"

#include "shooter/menu/LevelSelector.h"
#include "shooter/menu/ShooterKeys.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Builds the scrolling level map once and tells other screens where to scroll it. Start fills the
// offset table first, because SetStartCondition reads it while laying out connectors and level
// buttons. Stored progress in "currentLevel" decides which buttons open. The buttons are appended
// in level order, and MapShipMarker relies on that when it looks up a stop at index level - 7.
engine::Ref<MoreLevel> MoreLevel::instance;

namespace {

// The F2 reset once deleted the whole store (the puzzle's coins and characters too) on one stray key press.
constexpr const char* kResetSetting = "shooter.developerResetKey";

} // namespace

void MoreLevel::Awake() { instance = engine::Ref<MoreLevel>(this); }

void MoreLevel::Start() {
    moreLevelGroupCount = 40;
    // The first five places serve even groups and the last five odd ones. The odd places continue
    // above the even ones, so the ten together form one pattern that repeats every two groups.
    levelSelectorPositionOffsetArray = {{-530.0f, 3406.0f}, {536.0f, 4235.0f}, {-530.0f, 4707.0f}, {536.0f, 5340.0f},
                                        {-459.0f, 5651.0f}, {536.0f, 5969.0f}, {-530.0f, 6618.0f}, {536.0f, 7107.0f},
                                        {-530.0f, 7924.0f}, {360.0f, 8378.0f}};
    SetStartCondition();
}

void MoreLevel::Update() {
    if (engine::Input::GetKeyDown(engine::Key::F2)) DeveloperReset();
}

bool MoreLevel::DeveloperReset() {
    // Each F2 press gets this far; the default of false keeps the store untouched where the
    // setting is absent.
    if (!engine::Settings::GetBool(kResetSetting, false)) return false;
    const int deleted = ShooterKeys::DeleteAll();
    engine::Log::Warningf("MoreLevel: developer reset deleted {} shooter keys", deleted);
    return true;
}

void MoreLevel::SetStartCondition() {
    contactLineImgList.clear();
    if (contactLineImg) contactLineImgList.push_back(contactLineImg);
    levelSelectorList.clear();
    // The 40 has to agree with moreLevelGroupCount, or the content height no longer fits the
    // groups built: 2759 * 40 + 3500 = 113860.
    if (scrollContent) scrollContent->SetSizeDelta({1424.0f, GROUP_HEIGHT * 40.0f + 3500.0f});
    // The level after the last finished one is open too: with "currentLevel" 9, map levels 7 to 10
    // are open.
    const int unlockedUpTo = GetLevelNumber() + 1;
    for (int g = 0; g < moreLevelGroupCount; ++g) {
        const bool even = g % 2 == 0;
        if (contactLineImg && contactImgParent) {
            if (engine::GameObject* copy = engine::Instantiate(contactLineImg->gameObject(), contactImgParent.get())) {
                auto* img = copy->GetComponent<engine::Image>();
                contactLineImgList.push_back(engine::Ref<engine::Image>(img));
                // A negative y scale mirrors the picture top to bottom, so connectors of
                // neighbouring groups alternate.
                copy->transform().SetLocalScale({1.0f, even ? -1.0f : 1.0f, 1.0f});
                if (auto* rt = copy->GetComponent<engine::RectTransform>())
                    rt->SetAnchoredPosition({0.0f, GROUP_HEIGHT * static_cast<float>(g + 1) + 1510.5f});
            }
        }
        // The highest index used below is 5 + 4 = 9, hence the need for ten offsets. Without them
        // the group still gets its connector but no buttons.
        if (!levelSelectorPrefab || !levelSelectorParent || levelSelectorPositionOffsetArray.size() < 10) continue;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* go = engine::Instantiate(levelSelectorPrefab, levelSelectorParent.get());
            go->SetActive(true);
            auto* selector = go->GetComponent<LevelSelector>();
            if (!selector) {
                engine::Log::Error("MoreLevel: the level button template has no LevelSelector");
                return;
            }
            levelSelectorList.push_back(engine::Ref<LevelSelector>(selector));
            // g / 2 is an integer division, so both groups of a pair share one shift. For g = 3
            // and i = 2 this takes offset 7, {536, 7107}, and adds 2 * 2759 * 1 = 5518, giving y =
            // 12625 for level 24.
            const glm::vec2 offset = levelSelectorPositionOffsetArray[static_cast<size_t>(even ? i : 5 + i)];
            if (engine::RectTransform* rt = selector->rectTransform())
                rt->SetAnchoredPosition(offset + glm::vec2(0.0f, 2.0f * GROUP_HEIGHT * static_cast<float>(g / 2)));
            const int level = 5 * g + i + 7;
            go->name = "Level_" + std::to_string(level);
            selector->levelNumber = level;
            selector->RewardGems = 1;
            selector->RewardCoins = 3;
            selector->LevelDifficulty = "HARD";
            const bool open = level <= unlockedUpTo;
            if (engine::Button* b = selector->btn()) b->SetInteractable(open);
            if (engine::Image* face = selector->image()) face->SetSprite(open ? unLockSprite : lockSprite);
            if (engine::Text* number = selector->levelTxt()) {
                // A locked button hides its number, though the text is still filled in.
                number->gameObject().SetActive(open);
                number->SetText(std::to_string(level));
            }
        }
    }
}

int MoreLevel::GetLevelNumber() const { return engine::PlayerPrefs::GetInt("currentLevel", 0); }

glm::vec2 MoreLevel::ContentLocationFor(int theLevel) {
    if (theLevel <= 6) return {-712.0f, 0.0f};
    // Levels count from the first map level, five to a group. Level 13 gives d = 7, q = 1, r = 2
    // and so y = -2 * 2759 - 2 * 500 = -6518; a higher level gives a lower y.
    const int d = theLevel - 6, q = d / 5, r = d % 5;
    return {-712.0f, -static_cast<float>(q + 1) * GROUP_HEIGHT - 500.0f * static_cast<float>(r)};
}

void MoreLevel::SetContantLocation(int theLevel) {
    if (scrollContent) scrollContent->SetAnchoredPosition(ContentLocationFor(theLevel));
}

// The map's buttons don't depend on this value; they open by "currentLevel".
int MoreLevel::GetUnlockLevel() {
    if (!engine::PlayerPrefs::HasKey("AmbrelUnlockLevel")) SetUnlockLevel(0);
    return engine::PlayerPrefs::GetInt("AmbrelUnlockLevel", 0);
}

void MoreLevel::SetUnlockLevel(int level) { engine::PlayerPrefs::SetInt("AmbrelUnlockLevel", level); }
