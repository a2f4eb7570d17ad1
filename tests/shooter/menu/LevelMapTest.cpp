// The level screen and its map: which levels open, where the map scrolls to and where its stops sit, the
// details of a level and the start button, the developer reset.
#include "MenuStage.h"

#include "content/shooter/MenuLevelScreen.h"
#include "content/shooter/MenuMainScreen.h"
#include "shooter/MoreLevelConfig.h"
#include "shooter/menu/LevelSelector.h"
#include "shooter/menu/MoreLevel.h"
#include "shooter/menu/ShooterKeys.h"

#include "engine/base/Settings.h"
#include "engine/input/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace shooter_test {
namespace {

using content::MenuLevelScreen;

// Drives the level screen as a player would, by pressing named buttons, dragging and using keys,
// and then reads the objects, the stored preferences or the active scene. Progress comes from the
// stored number of the last finished level, so a test writes its preferences before it opens the
// menu. Levels 1 to 6 have scenes of their own, while those from 7 on are stops of a generated map
// and share one scene. The level chosen on a stop travels to that scene through a shared
// configuration object.
std::string Stop(int level) { return MenuLevelScreen::LEVEL_BUTTON + std::to_string(level); }

class LevelMap : public MenuStage {
protected:
    // A negative number leaves the store as it is, which serves both a player without progress and
    // a test that has written its own value.
    void OpenLevels(int currentLevel) {
        if (currentLevel >= 0) engine::PlayerPrefs::SetInt("currentLevel", currentLevel);
        Open();
        Press(content::MenuMainScreen::PLAY_BUTTON);
    }
    // The content moves down as the map scrolls up to higher levels, so y becomes more negative
    // along the way.
    glm::vec2 ContentAt() { return Find(MenuLevelScreen::MAP_CONTENT)->GetComponent<engine::RectTransform>()->anchoredPosition(); }
};

// A level is open when the one before it has been finished; the map's levels follow the hand-made ones.
TEST_F(LevelMap, ALevelOpensWhenTheOneBeforeItIsFinished) {
    struct Case {
        int currentLevel; // -1: never written
        int lastOpen;
    };
    // A missing value counts as 0, so both open level 1 only. The pairs 6 to 7 and 7 to 8 cross
    // from the hand-made levels into the map, where the same rule must hold.
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{3, 4}, Case{6, 7}, Case{7, 8}, Case{30, 31}}) {
        // Clears the previous case's progress; without this the -1 case would read an old value.
        engine::PlayerPrefs::DeleteAll();
        OpenLevels(c.currentLevel);
        EXPECT_TRUE(Shown(MenuLevelScreen::ROOT));
        EXPECT_FALSE(Shown(content::MenuMainScreen::ROOT));
        // Going up to 40 checks the locked stops beyond the last open level as well, even for the
        // largest case, 31.
        for (int level = 1; level <= 40; ++level) {
            const bool open = level <= c.lastOpen;
            EXPECT_EQ(Clickable(Stop(level)), open) << "currentLevel " << c.currentLevel << ", level " << level;
            const auto* stop = Find(Stop(level));
            ASSERT_NE(stop, nullptr) << level;
            EXPECT_EQ(stop->GetComponent<engine::Image>()->spriteName(),
                      open ? "shooter/menu/level_open.svg" : "shooter/menu/level_locked.svg")
                << level;
            EXPECT_EQ(stop->transform().children().front()->gameObject().activeSelf(), open) << level;
        }
    }
}

TEST_F(LevelMap, TheMapHoldsLevelsSevenTo206InFortyGroups) {
    OpenLevels(0);
    const MoreLevel& map = *MoreLevel::instance;
    // Levels 7 to 206 are 200 stops, which makes 40 groups of 5.
    ASSERT_EQ(map.levelSelectorList.size(), 200u);
    EXPECT_EQ(map.levelSelectorList.front()->levelNumber, 7);
    EXPECT_EQ(map.levelSelectorList.back()->levelNumber, 206);
    EXPECT_EQ(map.contactLineImgList.size(), 41u) << "the scene's own connector and one per group";
    EXPECT_EQ(map.scrollContent->sizeDelta(), glm::vec2(1424.0f, 113860.0f));
    EXPECT_EQ(map.levelSelectorList.back()->levelTxt()->text(), "206");
    // Connectors: upside down on even groups, at 2759 (g + 1) + 1510.5.
    for (int g : {0, 1, 39}) {
        // Index 0 is the scene's own connector, so group g is found at g + 1. Group 0 sits at 2759
        // + 1510.5 = 4269.5 and is flipped; group 1 sits at 7028.5 and is upright.
        auto* rt = map.contactLineImgList[static_cast<size_t>(g + 1)]->GetComponent<engine::RectTransform>();
        EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0.0f, 2759.0f * static_cast<float>(g + 1) + 1510.5f)) << g;
        EXPECT_EQ(rt->localScale().y, g % 2 == 0 ? -1.0f : 1.0f) << g;
    }
}

TEST_F(LevelMap, StopsSitAtTheirGroupsPlaces) {
    OpenLevels(0);
    struct Case {
        int level;
        glm::vec2 at;
    };
    // The layout repeats every two groups, that is every 10 levels, 5518 units higher: level 17
    // lies at 3406 + 5518 = 8924 in the place of level 7. Level 206 is 19 such repeats above level
    // 16.
    for (const Case& c : {Case{7, {-530, 3406}}, Case{11, {-459, 5651}}, Case{12, {536, 5969}}, Case{16, {360, 8378}},
                          Case{17, {-530, 8924}}, Case{206, {360, 8378 + 5518 * 19}}})
        EXPECT_EQ(Find(Stop(c.level))->GetComponent<engine::RectTransform>()->anchoredPosition(), c.at) << c.level;
}

TEST_F(LevelMap, TheMapScrollsToTheNextLevelToPlay) {
    struct Case {
        int level;
        glm::vec2 at;
    };
    // The hand-made levels leave the map at its start. Within a group each of the first four stops
    // adds 500 to the group's base, and the fifth goes to the next multiple of 2759: level 12 is
    // at 5518 + 500 = 6018, level 15 at 5518 + 2000 = 7518, and level 16 at 3 * 2759 = 8277.
    for (const Case& c : {Case{1, {-712, 0}}, Case{6, {-712, 0}}, Case{7, {-712, -3259}}, Case{11, {-712, -5518}},
                          Case{12, {-712, -6018}}, Case{15, {-712, -7518}}, Case{16, {-712, -8277}}})
        EXPECT_EQ(MoreLevel::ContentLocationFor(c.level), c.at) << c.level;
    // Six finished levels make 7 the next to play, so the map opens at the place of level 7, not
    // of level 6.
    OpenLevels(6);
    EXPECT_EQ(ContentAt(), glm::vec2(-712, -3259));
    EXPECT_TRUE(host().LogContains("currentLevel = 6"));
    host().Step(30);
    EXPECT_EQ(ContentAt(), glm::vec2(-712, -3259)) << "the scroll view leaves a position inside the map alone";
}

// A drag moves the map, and released it keeps gliding and slows down.
TEST_F(LevelMap, TheMapFollowsADragAndGlidesOn) {
    // Starting at level 21 puts the map well away from both ends, so the drag is not stopped by an
    // edge.
    OpenLevels(20);
    const glm::vec2 start = ContentAt();
    host().Drag({540.0f, 600.0f}, {540.0f, 1100.0f}, 10);
    const glm::vec2 released = ContentAt();
    // The view is drawn scaled (the 1424-unit map on a 1080-unit screen): 500 pixels are more map units.
    const float pixelsPerUnit = Find(MenuLevelScreen::MAP_VIEW)->transform().lossyScale().y;
    // With 1424 units on 1080 pixels, 500 pixels are about 659 units. The wide tolerance leaves
    // room for the part of the drag that passes before scrolling begins.
    EXPECT_NEAR(released.y - start.y, 500.0f / pixelsPerUnit, 80.0f);
    EXPECT_EQ(released.x, -712.0f) << "the map scrolls up and down only";
    host().Step(10);
    const glm::vec2 gliding = ContentAt();
    EXPECT_GT(gliding.y, released.y + 20.0f);
    // Four seconds are enough for the glide to die out; after that ten more frames may shift the
    // map by no more than half a unit.
    host().Step(240);
    const glm::vec2 resting = ContentAt();
    host().Step(10);
    EXPECT_NEAR(ContentAt().y, resting.y, 0.5f);
}

TEST_F(LevelMap, EveryMapLevelShowsThreeCoinsOneGemAndHard) {
    // With 200 levels finished, 201 is the last open one, so all four stops below can be pressed.
    OpenLevels(200);
    for (int level : {7, 8, 64, 201}) {
        // The panel is not closed between stops, so each press has to replace what the previous
        // level left in it.
        Press(Stop(level));
        EXPECT_TRUE(Shown(MenuLevelScreen::DETAILS_PANEL)) << level;
        EXPECT_EQ(TextOf("DetailsLevel"), "Level " + std::to_string(level));
        EXPECT_EQ(TextOf("DetailsDifficulty"), "HARD");
        EXPECT_EQ(Find("DetailsDifficulty")->GetComponent<engine::Text>()->color(), engine::Color(1, 0, 0, 1));
        EXPECT_EQ(TextOf("DetailsCoinsText"), "3");
        EXPECT_EQ(TextOf("DetailsGemsText"), "1");
        // Pressing a stop already selects the level, before the start button is used.
        EXPECT_EQ(MoreLevelConfig::instance->currentLevel, level);
    }
}

TEST_F(LevelMap, TheDetailsShowTheBestScore) {
    // The best score is stored per level, with the number at the end of the key, and is written
    // before the screen opens. Level 4 has no such key and must show 0.
    engine::PlayerPrefs::SetInt("Highscore_3", 4200);
    OpenLevels(5);
    Press(Stop(3));
    EXPECT_EQ(TextOf("DetailsBest"), "4200");
    EXPECT_EQ(TextOf("DetailsDifficulty"), "MEDIUM");
    Press(Stop(4));
    EXPECT_EQ(TextOf("DetailsBest"), "0");
}

// The start button always starts the level whose details were shown last.
TEST_F(LevelMap, StartPlaysTheLevelShownLast) {
    struct Case {
        std::vector<int> shown;
        const char* scene;
    };
    // The pairs switch between a hand-made level and a map level in both directions, so a choice
    // left over from the earlier stop would start the wrong scene.
    for (const Case& c : {Case{{1}, "level1"}, Case{{7, 2}, "level2"}, Case{{2, 7}, "levelInfinite"},
                          Case{{6, 3, 9}, "levelInfinite"}, Case{{9, 6}, "level6"}}) {
        // Ten finished levels open 1 to 11, which covers every stop used here. The menu is opened
        // again for each case because starting a level leaves it.
        OpenLevels(10);
        for (int level : c.shown) {
            Press(Stop(level));
            Press(MenuLevelScreen::DETAILS_CLOSE);
        }
        EXPECT_FALSE(Shown(MenuLevelScreen::DETAILS_PANEL));
        Press(Stop(c.shown.back()));
        Press(MenuLevelScreen::START_BUTTON);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene) << c.shown.back();
        // Map levels share a scene, so the scene's name alone cannot tell 7 from 9; the number in
        // the configuration does.
        EXPECT_EQ(MoreLevelConfig::instance->currentLevel, c.shown.back());
    }
}

TEST_F(LevelMap, BackGoesFromTheLevelsToTheShopAndFromTheShopHome) {
    OpenLevels(0);
    Press(MenuLevelScreen::BACK_BUTTON);
    EXPECT_TRUE(Shown(content::MenuMainScreen::ROOT));
    EXPECT_FALSE(Shown(MenuLevelScreen::ROOT));
    Press(content::MenuMainScreen::BACK_BUTTON);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home");
    // Escape, from either screen of the menu, goes home too.
    for (bool levels : {false, true}) {
        // The previous key press ended in Home, so the menu is opened again. It opens on the
        // levels, and one step back gives the other screen to leave from.
        OpenLevels(0);
        if (!levels) Press(MenuLevelScreen::BACK_BUTTON);
        host().PressKey(engine::Key::Escape);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home") << levels;
    }
}

// F2 once deleted the whole store; now it does nothing unless the developer setting is on, and then it deletes
// only the shooter's own keys.
TEST_F(LevelMap, F2ResetsOnlyTheShootersKeysAndOnlyWithTheDeveloperSetting) {
    for (bool developer : {false, true}) {
        engine::PlayerPrefs::DeleteAll();
        // The first three keys do not belong to the shooter and must survive in both rounds; the
        // other three are its own.
        engine::PlayerPrefs::SetInt("prefs_current_coins", 77);
        engine::PlayerPrefs::SetString("prefs_bought_player_ids", "0,2");
        engine::PlayerPrefs::SetInt("player_local_id", 123);
        engine::PlayerPrefs::SetInt("TotalCoins", 500);
        engine::PlayerPrefs::SetInt("currentLevel", 9);
        engine::PlayerPrefs::SetInt("Highscore_8", 10);
        engine::Settings::Set("shooter.developerResetKey", developer);
        // The -1 keeps the stored level of 9 instead of overwriting it.
        OpenLevels(-1);
        host().PressKey(engine::Key::F2);
        EXPECT_EQ(Pref("prefs_current_coins"), 77) << developer;
        EXPECT_EQ(engine::PlayerPrefs::GetString("prefs_bought_player_ids"), "0,2") << developer;
        EXPECT_EQ(Pref("player_local_id"), 123) << developer;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("TotalCoins"), !developer) << developer;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("currentLevel"), !developer) << developer;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("Highscore_8"), !developer) << developer;
        // The test never writes this key, so its presence in the first round shows that the menu
        // itself stores it on opening. The reset has to remove it too.
        EXPECT_EQ(engine::PlayerPrefs::HasKey("Player0Unlocked"), !developer) << developer;
    }
    // Settings are static, so the reset key is switched off again for the tests that follow.
    engine::Settings::Set("shooter.developerResetKey", false);
}

TEST(ShooterKeys, KnowsTheShootersKeysByNameAndPattern) {
    for (const char* key : {"TotalCoins", "TotalGems", "currentLevel", "flyerType", "Profile", "PlayerNumber",
                            "AmbrelUnlockLevel", "Highscore_1", "Highscore_206", "Player0Unlocked", "Player4Unlocked"})
        EXPECT_TRUE(ShooterKeys::IsShooterKey(key)) << key;
    // A pattern needs its number: "Highscore_" has none and "PlayerXUnlocked" has a letter in its
    // place. Names are matched with their case, so "totalcoins" is not "TotalCoins".
    for (const char* key : {"prefs_current_coins", "prefs_current_level", "player_local_id", "Highscore_", "Highscore_x",
                            "PlayerUnlocked", "PlayerXUnlocked", "totalcoins", ""})
        EXPECT_FALSE(ShooterKeys::IsShooterKey(key)) << key;
}

TEST_F(LevelMap, TheUnlockLevelIsWrittenZeroWhenAbsent) {
    OpenLevels(0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AmbrelUnlockLevel"));
    // Reading has a side effect: if the key is missing, the call stores 0 as well as returning it.
    // Opening the screen alone must not do so.
    EXPECT_EQ(MoreLevel::instance->GetUnlockLevel(), 0);
    EXPECT_EQ(Pref("AmbrelUnlockLevel"), 0);
    MoreLevel::instance->SetUnlockLevel(12);
    EXPECT_EQ(MoreLevel::instance->GetUnlockLevel(), 12);
    // The unlock level and the level number are separate values, so storing 12 in one leaves the
    // other at 0.
    EXPECT_EQ(MoreLevel::instance->GetLevelNumber(), 0);
}

} // namespace
} // namespace shooter_test
