// The level controller's flow: wave releases, the two endings and which of them stands, rewards, scene changes.
#include "ShooterWorld.h"

#include "shooter/MoreLevelConfig.h"

#include "core/PrefKeys.h"

#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace shooter_test;
using engine::PlayerPrefs;

namespace {

// Drives a level controller from its first wave to its ending and checks what was released, which
// ending stands and what reaches PlayerPrefs. Tests either let host time run until an ending comes
// due or call LevelFinish and GameOver directly. Scores and stored values have to be set before
// that, because the ending is what saves or zeroes them. The later tests cover scene changes, the
// time text and the waves drawn at random.
EnemyWaves At(float t, const std::string& marker) { return EnemyWaves{t, ShooterWorld::MarkerWave(marker)}; }

// The world owns everything; lc and ship only point into its scene and go stale when another scene
// is loaded. As the first member, the world is built before the constructor body uses it.
struct Level {
    ShooterWorld world;
    LevelController* lc;
    Player* ship;
    Level(int number, std::vector<EnemyWaves> waves, bool boss = false) {
        world.MakeCamera();
        lc = world.MakeController(number, std::move(waves), boss);
        ship = world.MakeShip();
    }
};

} // namespace

TEST(LevelFlow, TheLastListedWaveEndsTheLevelAndCallsOffLaterOnes) {
    // List order and time order differ on purpose: WaveLast is listed last but due at 2 s, ahead
    // of WaveLate at 5 s.
    Level level(1, {At(1.0f, "WaveA"), At(5.0f, "WaveLate"), At(2.0f, "WaveLast")});
    level.world.host().StepSeconds(2.1);
    EXPECT_EQ(level.lc->wavesReleased(), 2);
    level.world.host().StepSeconds(4.0); // past the late wave's time
    EXPECT_EQ(ShooterWorld::CountNamed("WaveLate"), 0);
    // Only about 4 s have passed since the last wave, so the level is still open.
    EXPECT_FALSE(level.lc->levelEnded());
    // This reaches 14.1 s; the last wave came at 2 s and the victory is due 12 s later, at 14 s.
    level.world.host().StepSeconds(8.0); // 12 s after the last wave
    EXPECT_STREQ(level.lc->endingName(), "victory");
    EXPECT_TRUE(level.lc->VictoryPanel->activeSelf());
}

TEST(LevelFlow, NoWaveAppearsOnceTheShipIsGoneAndTheLastOneNoLongerCompletes) {
    Level level(1, {At(1.0f, "WaveA"), At(3.0f, "WaveB")});
    level.world.host().StepSeconds(1.2);
    level.ship->GetDamage(1);
    // The clock stands at 2.7 s: the ship went at about 2.2 s, before WaveB's time of 3 s.
    level.world.host().StepSeconds(1.5); // the ship is removed one second after the hit
    EXPECT_FALSE(Player::instance);
    EXPECT_STREQ(level.lc->endingName(), "defeat");
    // Runs to 17.7 s, so a WaveB released at 3 s would have had time to bring its victory at 15 s.
    level.world.host().StepSeconds(15.0);
    EXPECT_EQ(ShooterWorld::CountNamed("WaveB"), 0);
    EXPECT_EQ(level.lc->wavesReleased(), 1);
    EXPECT_FALSE(level.lc->VictoryPanel->activeSelf());
}

TEST(LevelFlow, VictorySavesProgressBestScoreAndRewards) {
    // Stored values come first, then the level played and its score, then what must be stored
    // after the win.
    struct Case {
        const char* name;
        int storedLevel, storedBest, level, score;
        int wantLevel, wantBest;
    };
    // In the last row level 3 is won while 5 is stored: the larger 5 stays, and the best score
    // goes from 0 to 10.
    const Case cases[] = {
        {"first win", 0, 0, 1, 120, 1, 120},
        {"best kept when lower", 3, 500, 3, 200, 3, 500},
        {"best raised", 3, 100, 3, 200, 3, 200},
        {"currentLevel never lowered", 5, 0, 3, 10, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level(c.level, {});
        PlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, c.storedLevel);
        PlayerPrefs::SetInt(PrefKeys::Highscore(c.level), c.storedBest);
        // Starting from 7 shows that the reward is added to the balance and does not replace it: 7
        // + 50 = 57.
        PlayerPrefs::SetInt(PrefKeys::TOTAL_COINS, 7);
        level.world.host().Step(2);
        level.lc->addScore(c.score);
        level.lc->LevelFinish();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 0), c.wantLevel);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Highscore(c.level), 0), c.wantBest);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TOTAL_COINS, 0), 7 + 50);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TOTAL_GEMS, 0), 2);
    }
}

TEST(LevelFlow, CoinsAndGemsArePaidOnEveryVictory) {
    Level level(2, {});
    for (int replay = 1; replay <= 3; ++replay) {
        if (replay > 1) {
            // Loading the scene discards the old controller, so camera, controller and ship are
            // made anew; the preferences carry over.
            ASSERT_TRUE(level.world.host().LoadScene("level2"));
            level.world.MakeCamera();
            level.lc = level.world.MakeController(2);
            level.world.MakeShip();
        }
        level.world.host().Step(2);
        level.lc->LevelFinish();
        // The totals run 50, 100, 150 coins and 2, 4, 6 gems: a repeated win pays in full.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TOTAL_COINS, 0), 50 * replay);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TOTAL_GEMS, 0), 2 * replay);
    }
}

TEST(LevelFlow, TheFirstEndingStands) {
    struct Case {
        const char* name;
        bool defeatFirst;
    };
    for (const Case c : {Case{"defeat, then the victory comes due", true}, Case{"victory, then a hit", false}}) {
        SCOPED_TRACE(c.name);
        Level level(1, {At(0.5f, "WaveOnly")});
        PlayerPrefs::SetInt(PrefKeys::TOTAL_COINS, 3);
        // The only wave came at 0.5 s, so the victory is due at 12.5 s.
        level.world.host().StepSeconds(1.0); // the completion routine runs
        if (c.defeatFirst) {
            level.world.host().StepSeconds(5.0);
            // The hit lands at 6 s and the defeat follows about a second later, well before the
            // victory is due.
            level.ship->GetDamage(1);
            level.world.host().StepSeconds(10.0); // past the defeat and past the 12 s
            EXPECT_STREQ(level.lc->endingName(), "defeat");
            EXPECT_FALSE(level.lc->VictoryPanel->activeSelf());
            EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TOTAL_COINS, 0), 3); // nothing paid
            // The key must be absent, not merely zero: a defeat writes no progress.
            EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::CURRENT_LEVEL));
        } else {
            level.world.host().StepSeconds(12.0);
            ASSERT_STREQ(level.lc->endingName(), "victory");
            level.ship->GetDamage(1);
            // The defeat is tried both ways, through the ship's destruction and by a direct call;
            // neither may replace the victory.
            level.lc->GameOver();
            level.world.host().StepSeconds(2.0);
            EXPECT_STREQ(level.lc->endingName(), "victory");
            EXPECT_FALSE(level.lc->GameOverPanel->activeSelf());
            // 3 + 50: the victory was paid once, and the later defeat took nothing back.
            EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TOTAL_COINS, 0), 53);
        }
    }
}

TEST(LevelFlow, DefeatShowsZerosAndSavesNothing) {
    Level level(4, {});
    level.world.host().Step(2);
    level.lc->addScore(300);
    level.lc->GameOver();
    // The 300 points are dropped by the defeat itself, before any step.
    EXPECT_EQ(level.lc->TotalScore, 0);
    EXPECT_FALSE(level.lc->GameStarted);
    EXPECT_TRUE(level.lc->GameOverPanel->activeSelf());
    // An empty store proves that no key was written, not even one holding zero.
    EXPECT_EQ(level.world.host().prefs().size(), 0u);
}

TEST(LevelFlow, ABossWinsTwoSecondsAfterItFallsUnlessTheShipFallsFirst) {
    for (bool shipHit : {false, true}) {
        SCOPED_TRACE(shipHit ? "ship destroyed after the boss" : "boss only");
        Level level(6, {}, true);
        Enemy* boss = level.world.MakeEnemy({0.0f, 5.0f}, Foe(1, 1000, true));
        level.world.host().Step(2);
        boss->GetDamage(1);
        // Both fall in the same step. The defeat needs one second and the victory two, so the
        // defeat gets there first.
        if (shipHit) level.ship->GetDamage(1);
        level.world.host().StepSeconds(1.9);
        // Only the boss-only run is tested here: it must still be open at 1.9 s. In the other run
        // the defeat has already come, and the condition is false either way.
        EXPECT_FALSE(level.lc->levelEnded() && !shipHit);
        level.world.host().StepSeconds(0.2);
        EXPECT_STREQ(level.lc->endingName(), shipHit ? "defeat" : "victory");
        // The boss's bounty of 1000 is the whole score; after a defeat the key is missing and the
        // default 0 is read.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Highscore(6), 0), shipHit ? 0 : 1000);
    }
}

TEST(LevelFlow, NextLevelGoesOnOnlyFromTheFirstFourLevels) {
    // Levels 1 to 4 move on by one, 5 and 6 load themselves again, and from 7 up the scene is
    // levelInfinite.
    const std::pair<int, const char*> cases[] = {{1, "level2"}, {4, "level5"}, {5, "level5"}, {6, "level6"},
                                                 {7, "levelInfinite"}, {120, "levelInfinite"}};
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        const std::string start = number <= 6 ? "level" + std::to_string(number) : "levelInfinite";
        ShooterWorld world(start);
        world.MakeCamera();
        LevelController* lc = world.MakeController(number);
        world.host().Step(1);
        lc->NextLevel();
        // The active scene is read after a step, which gives the requested load a frame to happen.
        world.host().Step(1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), expected);
    }
}

TEST(LevelFlow, RestartAndMainMenuLoadTheirScenes) {
    const std::pair<int, const char*> cases[] = {{3, "level3"}, {9, "levelInfinite"}};
    for (const auto& [number, expected] : cases) {
        ShooterWorld world("level1");
        // The scene is level1 while the controller is numbered 3 or 9, so the scene loaded must
        // follow from the number.
        LevelController* lc = world.MakeController(number);
        world.host().Step(1);
        lc->restartLevel();
        world.host().Step(1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), expected);
        // The restart replaced the scene and lc with it, so the menu call needs a new controller.
        LevelController* again = world.MakeController(number);
        again->MainMenu();
        world.host().Step(1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ShooterMenu");
    }
}

TEST(LevelFlow, ConvertTimeShowsWholeMinutesAndSeconds) {
    // Fractions are cut, not rounded: 95.7 s is one minute and 35.7 s, shown as 01:35, and 59.6 s
    // stays 00:59.
    const std::pair<float, const char*> cases[] = {{95.7f, "01:35"}, {59.6f, "00:59"}, {0.0f, "00:00"},
                                                   {600.0f, "10:00"}, {3599.9f, "59:59"}};
    for (const auto& [secs, text] : cases) EXPECT_EQ(LevelController::ConvertTime(secs), text) << secs;
}

TEST(LevelFlow, RandomLevelsReleaseEighteenToThirtyNineWavesAtWholeSeconds) {
    ShooterWorld world;
    auto* config = engine::CreateGameObject("Config")->AddComponent<MoreLevelConfig>();
    config->enemyWavesArray = {ShooterWorld::MarkerWave("A"), ShooterWorld::MarkerWave("B")};
    // The draws are random, so the bounds are checked over many of them.
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<EnemyWaves> waves = config->RandomWaves();
        ASSERT_GE(waves.size(), 18u);
        ASSERT_LE(waves.size(), 39u);
        ASSERT_TRUE(waves[0].timeToStart == 2.0f || waves[0].timeToStart == 3.0f);
        for (size_t i = 0; i < waves.size(); ++i) {
            // Casting to int and back drops a fraction, so equality holds only for whole seconds.
            ASSERT_EQ(waves[i].timeToStart, static_cast<float>(static_cast<int>(waves[i].timeToStart)));
            ASSERT_TRUE(waves[i].wave);
            if (i > 0) {
                const float gap = waves[i].timeToStart - waves[i - 1].timeToStart;
                // Being whole seconds, gaps are 2, 3 or 4, so a list of 39 waves starts its last
                // by 3 + 38 * 4 = 155 s.
                ASSERT_TRUE(gap >= 2.0f && gap <= 4.0f) << gap;
            }
        }
    }
    // With nothing to draw from, the result is an empty list and a log line.
    config->enemyWavesArray.clear();
    EXPECT_TRUE(config->RandomWaves().empty());
    EXPECT_TRUE(world.host().LogContains("wave pool is empty"));
}

TEST(LevelFlow, TheChosenMapLevelPlaysWithDrawnWavesAndALevelWithoutMenuPlaysAsItself) {
    struct Case {
        const char* name;
        bool withConfig;
        int chosen;
        bool emptyPool;
        int wantLevel;
        bool wantDrawn;
    };
    const Case cases[] = {
        {"no menu ran", false, 0, false, 7, false},
        {"map level 12", true, 12, false, 12, true},
        {"empty pool keeps the scene's waves", true, 12, true, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShooterWorld world("levelInfinite");
        if (c.withConfig) {
            auto* config = engine::CreateGameObject("Config")->AddComponent<MoreLevelConfig>();
            // The config is filled before the controller is made, and its level 12 then takes the
            // place of the controller's own 7.
            config->currentLevel = c.chosen;
            if (!c.emptyPool) config->enemyWavesArray = {ShooterWorld::MarkerWave("Drawn")};
        }
        world.MakeCamera();
        LevelController* lc = world.MakeController(7, {At(1.0f, "Own")});
        world.MakeShip();
        world.host().Step(1);
        EXPECT_EQ(lc->levelNumber, c.wantLevel);
        // A drawn list has at least 18 waves and the scene's own has one, so the size tells which
        // is in use.
        EXPECT_EQ(lc->enemyWaves.size() >= 18u, c.wantDrawn);
        // The config is reached through a static instance, so it is removed before the next case
        // starts.
        if (MoreLevelConfig::instance) engine::Destroy(&MoreLevelConfig::instance->gameObject());
        world.host().Step(1);
    }
}
