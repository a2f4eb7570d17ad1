// The game manager: the win routine's progress and coins, the reloads, the tutorial check, "Global" once,
// revives and their guards, and a level that cannot be loaded.
#include "tests/puzzle/flow/GamePlayFixture.h"

#include "core/GlobalData.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerMovement.h"
#include "puzzle/ui/FrameSetting.h"

#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace flow_test {
namespace {

using namespace Kelvo::Trezmo;
using engine::SwipeDirection;

// The keys are spelt out here, so a key renamed in the game shows up as a failing test.
constexpr const char* kLevel = "prefs_current_level";
constexpr const char* kVariant = "prefs_current_level_suffix";
constexpr const char* kCoins = "prefs_current_coins";

// Passes all cells of level 1 and so wins it. The order matters: in variant 0 the tutorial accepts
// the swipes in this sequence only.
void SolveRing(GamePlayFixture& f) {
    for (SwipeDirection d : {SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Left, SwipeDirection::Down})
        f.SwipeAndLand(d);
}

struct WinCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // The position played, followed by the position expected in the preferences after the win.
    int level, variant;
    int storedLevel, storedVariant;
    bool comingSoon;
};

class WinProgress : public GamePlayFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinProgress, TheWinRoutineStoresTheNextPositionOrComingSoon) {
    const WinCase& c = GetParam();
    ASSERT_TRUE(StartLevel(c.level, c.variant));
    // Level 1 needs the full ring, while a single swipe to the right wins level 4.
    if (c.level == 1)
        SolveRing(*this);
    else
        SwipeAndLand(SwipeDirection::Right);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    // The state changes first; these frames let the win routine store the position and bring up
    // its panel.
    host->Step(2);
    EXPECT_EQ(Pref(kLevel), c.storedLevel);
    EXPECT_EQ(Pref(kVariant), c.storedVariant);
    // Exactly one of the two screens may show: the win panel, or the coming-soon screen when no
    // next level exists.
    EXPECT_EQ(Display()->m_WinController->m_Container->activeSelf(), !c.comingSoon);
    EXPECT_EQ(Display()->m_ComingSoonController->m_ShadowImage->enabled(), c.comingSoon);
    const std::vector<std::string> effects = Effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "win"), effects.end());
}

INSTANTIATE_TEST_SUITE_P(GameManager, WinProgress,
                         ::testing::Values(WinCase{"variant_0_to_1", 4, 0, 4, 1, false},
                                           WinCase{"variant_1_to_2", 4, 1, 4, 2, false},
                                           WinCase{"variant_2_to_next_level", 1, 2, 2, 0, false},
                                           // Level 5 does not exist: back to the level just won, variant 0.
                                           WinCase{"last_level_coming_soon", 4, 2, 4, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored positions outside the valid range, which the loader replaces with one it can play.
struct OddPosition {
    const char* name;
    int storedLevel, storedVariant;
    int level, variant; // stored after the win
};

class OddStoredPosition : public GamePlayFixture, public ::testing::WithParamInterface<OddPosition> {};

TEST_P(OddStoredPosition, TheWinAdvancesFromThePositionTheLoaderPlayed) {
    const OddPosition& c = GetParam();
    // The position is stored by hand and the scene loaded directly, so the loader meets the odd
    // values just as they are.
    SetPref(kLevel, c.storedLevel);
    SetPref(kVariant, c.storedVariant);
    ASSERT_TRUE(host->LoadScene("GamePlay"));
    ASSERT_TRUE(StepUntilState(GameState::Playing));
    SolveRing(*this); // the loader plays level 1
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    // The next position follows from what was played, not from what was stored. Level -3 with
    // variant 1 plays as level 1 variant 1 and moves on to variant 2; variant 7 counts as the last
    // one and leads to level 2.
    EXPECT_EQ(Pref(kLevel), c.level);
    EXPECT_EQ(Pref(kVariant), c.variant);
    EXPECT_TRUE(Display()->m_WinController->m_Container->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(GameManager, OddStoredPosition,
                         ::testing::Values(OddPosition{"level_zero", 0, 0, 1, 1},
                                           OddPosition{"level_minus_3", -3, 1, 1, 2},
                                           OddPosition{"variant_seven", 1, 7, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayFixture, CoinsTouchedAreBankedByTheWin) {
    SetPref(kCoins, 10);
    ASSERT_TRUE(StartLevel(1, 1));
    SolveRing(*this);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    // Variant 1 places four coins, all on cells the ring passes.
    EXPECT_EQ(Manager()->collectedCoinAmount(), 4);
    // The 4 coins are added to the 10 already stored.
    EXPECT_EQ(Pref(kCoins), 14);
}

TEST_F(GamePlayFixture, CoinsOfALostLevelAreNotBankedButAContinueKeepsThem) {
    ASSERT_TRUE(StartLevel(2, 0));
    // Counted before the swipe, while the coins are still lying on the row.
    const int onRow = CoinsOnRow(2, 2, 4);
    SwipeAndLand(SwipeDirection::Left); // into the death zone, the cell above the start left
    ASSERT_TRUE(StepUntilState(GameState::Lose));
    EXPECT_EQ(Manager()->collectedCoinAmount(), onRow);
    // The coins touched are known to the manager but not stored: only a win banks them.
    EXPECT_EQ(Pref(kCoins), 0);

    Manager()->Continue();
    EXPECT_EQ(Manager()->state(), GameState::Playing);
    // Reviving must not reset the count, or the coins from before the death would be missing at
    // the win.
    EXPECT_EQ(Manager()->collectedCoinAmount(), onRow);
    SwipeAndLand(SwipeDirection::Right);
    SwipeAndLand(SwipeDirection::Up);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    EXPECT_EQ(Pref(kCoins), 3); // every coin of variant 0, those before the death included
}

TEST_F(GamePlayFixture, ContinueWithEveryCellPaintedEndsInWin) {
    ASSERT_TRUE(StartLevel(2, 0));
    SwipeAndLand(SwipeDirection::Left);
    ASSERT_TRUE(StepUntilState(GameState::Lose));
    Level::LevelLoader* loader = Manager()->levelLoader();
    // Paints the remaining cells directly, without moving the player, to reach a state in which no
    // swipe is left to bring about the win.
    for (const glm::ivec3& cell : loader->RemainingFillableCells()) loader->FillTileByPos(cell);
    ASSERT_TRUE(loader->hasFillAllTiles());
    Manager()->Continue();
    // Checked without a frame in between: Continue itself has to notice that nothing is left to
    // paint.
    EXPECT_EQ(Manager()->state(), GameState::Win);
    host->Step(2);
    EXPECT_EQ(Pref(kLevel), 2);
    EXPECT_EQ(Pref(kVariant), 1); // advanced once
    EXPECT_TRUE(Display()->m_WinController->m_Container->activeSelf());
}

TEST_F(GamePlayFixture, ASecondWinInOnePlayIsIgnored) {
    ASSERT_TRUE(StartLevel(4, 0));
    SwipeAndLand(SwipeDirection::Right);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    // Were it not ignored, the stored variant would move on once more, from 1 to 2.
    Manager()->Win();
    host->Step(2);
    EXPECT_EQ(Pref(kVariant), 1);
    EXPECT_EQ(Manager()->taskState(), TaskState::Running);
}

struct ReloadCase {
    const char* name;
    // A pointer to a member function, so that one test body can run all four reloads.
    void (GameManager::*operation)();
    GameAction action;
    int level, variant; // stored after the reload
    bool instructionShown;
};

class Reloads : public GamePlayFixture, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reloads, FadeToBlackThenReloadGamePlay) {
    const ReloadCase& c = GetParam();
    ASSERT_TRUE(StartLevel(4, 2));
    engine::Ref<GameManager> before(Manager()); // empty once its scene is replaced
    (before.get()->*c.operation)();
    // During the fade the old scene is still alive and the stored variant unchanged.
    Wait(0.4); // still fading in
    EXPECT_TRUE(before);
    EXPECT_EQ(Pref(kVariant), 2);
    // Only 0.3 seconds more are allowed, so fade and reload together must be done about 0.7
    // seconds after the call.
    ASSERT_TRUE(StepUntilState(GameState::StartUp, 0.3));
    EXPECT_FALSE(before);
    EXPECT_NE(Manager(), nullptr);
    // The action has to outlive the scene, since the new manager reads from it how it was started.
    EXPECT_EQ(GlobalData::CurrentGameAction, c.action);
    EXPECT_EQ(Pref(kLevel), c.level);
    // A restart goes back to variant 0. Going on to the next level leaves 4 and 2 as they are,
    // because it is the win that advances the position.
    EXPECT_EQ(Pref(kVariant), c.variant);
    host->Step(2);
    EXPECT_EQ(Display()->m_InstructionText->gameObject().activeSelf(), c.instructionShown);
}

INSTANTIATE_TEST_SUITE_P(
    GameManager, Reloads,
    ::testing::Values(ReloadCase{"restart", &GameManager::RestartLevel, GameAction::RESTART, 4, 0, true},
                      ReloadCase{"next", &GameManager::NextLevel, GameAction::NEXT, 4, 2, false},
                      ReloadCase{"last_level", &GameManager::PlayLastLevel, GameAction::RESTART, 4, 0, true},
                      ReloadCase{"from_start", &GameManager::PlayFromStart, GameAction::RESTART, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayFixture, GlobalIsLoadedOnceARun) {
    ASSERT_TRUE(StartLevel(4, 0));
    // Already cleared by the first play, which is what keeps the later ones from loading "Global"
    // again.
    EXPECT_FALSE(GlobalData::FistOpenInSession);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Global"), nullptr);
    Manager()->RestartLevel();
    // Waits out the fade. The old manager is still around until then, and its Playing state could
    // satisfy the next line too early.
    Wait(0.6);
    ASSERT_TRUE(StepUntilState(GameState::Playing));
    Manager()->NextLevel();
    Wait(0.6);
    ASSERT_TRUE(StepUntilState(GameState::Playing));
    // Three plays, but a single load in the log.
    EXPECT_EQ(LogCount("Scene \"Global\" loaded."), 1);
    EXPECT_EQ(engine::FindObjectsOfType<UI::FrameSetting>().size(), 1u); // kept across the reloads
}

struct TutorialCase {
    int level, variant;
    // The number of swipes handed to the player's input; 0 leaves the player free to move in any
    // direction.
    int instructions;
};

class Tutorial : public GamePlayFixture, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(Tutorial, OnlyLevelOneVariantZeroHandsOverTheFourSwipes) {
    ASSERT_TRUE(StartLevel(GetParam().level, GetParam().variant));
    EXPECT_EQ(Manager()->player()->m_Input->instructions().Count(), GetParam().instructions);
}

INSTANTIATE_TEST_SUITE_P(GameManager, Tutorial,
                         ::testing::Values(TutorialCase{1, 0, 4}, TutorialCase{1, 1, 0}, TutorialCase{1, 2, 0},
                                           TutorialCase{4, 0, 0}));

TEST_F(GamePlayFixture, AFreshInstallPlaysTheTutorialInItsOrder) {
    ASSERT_TRUE(host->LoadScene("GamePlay")); // no stored position at all
    ASSERT_TRUE(StepUntilState(GameState::Playing));
    SwipeAndLand(SwipeDirection::Up); // not the expected RIGHT: ignored
    // All 8 cells are still unpainted, so the ignored swipe did not move the player at all.
    EXPECT_EQ(Manager()->levelLoader()->RemainingFillableCount(), 8);
    // Begins with the expected swipe to the right, which shows that the wrong one did not use up a
    // step of the tutorial.
    SolveRing(*this);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    EXPECT_EQ(Pref(kLevel), 1);
    EXPECT_EQ(Pref(kVariant), 1);
}

TEST_F(GamePlayFixture, KillPlayerIsIgnoredRightAfterARevive) {
    ASSERT_TRUE(StartLevel(2, 0));
    SwipeAndLand(SwipeDirection::Left);
    ASSERT_TRUE(StepUntilState(GameState::Lose));
    Manager()->KillPlayer(); // already lost: ignored
    Manager()->Continue();
    // Confirms that the protection is on; without it the next call would test nothing.
    ASSERT_TRUE(Manager()->player()->hasJustRevived());
    Manager()->KillPlayer();
    host->Step(2);
    EXPECT_EQ(Manager()->state(), GameState::Playing);
    // A completed swipe ends the protection, so the same call that was ignored a moment ago now
    // loses the level.
    SwipeAndLand(SwipeDirection::Right);
    Manager()->KillPlayer();
    host->Step(2);
    EXPECT_EQ(Manager()->state(), GameState::Lose);
}

TEST_F(GamePlayFixture, AMissingLevelStaysCoveredInStartUp) {
    SetPref(kLevel, 7);
    ASSERT_TRUE(host->LoadScene("GamePlay"));
    // Longer than a normal start takes, so a manager that went on regardless would have left
    // StartUp by now.
    Wait(2.0);
    EXPECT_EQ(Manager()->state(), GameState::StartUp);
    EXPECT_EQ(Manager()->taskState(), TaskState::Running);
    // Fully opaque: the cover never fades out over a scene without a level.
    EXPECT_EQ(Display()->m_Transition->m_TransitionImage->color().a, 1.0f);
    EXPECT_EQ(LogCount("Can not find level."), 1);
    // The start sound is the only effect played, so no win or loss was set off along the way.
    EXPECT_EQ(Effects(), std::vector<std::string>{"start_game"});
}

} // namespace
} // namespace flow_test
