// Run-wide data: set at application start, untouched by scene loads.
#include "core/GlobalData.h"
#include "core/PrefKeys.h"
#include "tests/core/HeadlessWorld.h"

#include "engine/object/Objects.h"

namespace coretest {

using GlobalDataTest = HeadlessWorld;

// Checks the start values of the run-wide statics, then that a scene load leaves changed ones
// alone. The fixture gives each test a fresh world, but statics outlive it, so the test puts the
// start values back itself.
TEST_F(GlobalDataTest, StartsAsAFirstOpenAndKeepsItsValuesAcrossSceneLoads) {
    EXPECT_TRUE(GlobalData::FistOpenInSession);
    EXPECT_EQ(GlobalData::CurrentGameAction, GameAction::NONE);

    AddScene("GamePlay", [](engine::Scene&) { engine::CreateGameObject("manager"); });
    Load("GamePlay");
    GlobalData::FistOpenInSession = false;
    GlobalData::CurrentGameAction = GameAction::NEXT;
    // This load stays pending until Frame applies it.
    engine::SceneManager::LoadScene("GamePlay");
    Frame();
    EXPECT_FALSE(GlobalData::FistOpenInSession);
    EXPECT_EQ(GlobalData::CurrentGameAction, GameAction::NEXT);
    EXPECT_EQ(static_cast<int32_t>(GameAction::RESTART), 2);

    GlobalData::FistOpenInSession = true; // other tests of this program see a fresh run
    GlobalData::CurrentGameAction = GameAction::NONE;
}

// The number goes in as plain decimal digits: 12 gives Highscore_12.
TEST(PrefKeysTest, BuildsThePerSkinAndPerLevelKeys) {
    EXPECT_EQ(PrefKeys::PlayerUnlocked(0), "Player0Unlocked");
    EXPECT_EQ(PrefKeys::PlayerUnlocked(4), "Player4Unlocked");
    EXPECT_EQ(PrefKeys::Highscore(12), "Highscore_12");
}

} // namespace coretest
