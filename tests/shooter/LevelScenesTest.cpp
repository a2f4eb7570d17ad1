// The shipped level scenes built from their data: what each holds, and the boss fight of level 6.
#include "content/shooter/LevelPanels.h"
#include "content/shooter/ShooterData.h"
#include "content/shooter/ShooterLevels.h"
#include "content/shooter/ShooterPrefabs.h"

#include "shooter/Enemy.h"
#include "shooter/LevelController.h"
#include "shooter/Player.h"
#include "shooter/Wave.h"

#include "core/PrefKeys.h"

#include "engine/host/TestHost.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

// Loads the level scenes as the game registers them and compares each with the data it was built
// from, then plays the boss fight of level6 to its victory. The build list is filled again for
// each host, because scenes are loaded from it by name. A separate test checks the wave and enemy
// tables against each other without loading a scene.
void RegisterLevels() {
    engine::SceneManager::ClearBuildList();
    // These two empty scenes take build indices 0 and 1, so level1 lands on 2 and levelInfinite,
    // number 7, on 8: number + 1.
    engine::SceneManager::AddToBuildList("Home", [](engine::Scene&) {});
    engine::SceneManager::AddToBuildList("ShooterMenu", [](engine::Scene&) {});
    content::ShooterLevels::Register();
}

} // namespace

TEST(LevelScenes, EachSceneHoldsItsLevelFromTheData) {
    struct Case {
        const char* scene;
        int number;
        const char* difficulty;
        bool boss;
    };
    const Case cases[] = {{"level1", 1, "EASY", false},   {"level2", 2, "EASY", false},   {"level3", 3, "MEDIUM", false},
                          {"level4", 4, "MEDIUM", false}, {"level5", 5, "HARD", false},   {"level6", 6, "HARD", true},
                          {"levelInfinite", 7, "HARD", false}};
    // Kept outside the loop so that each level can be compared with the one before it.
    int previousWaves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::TestHost host;
        RegisterLevels();
        EXPECT_EQ(engine::SceneManager::BuildIndexOf(c.scene), c.number + 1);
        ASSERT_TRUE(host.LoadScene(c.scene));
        auto* lc = engine::FindObjectOfType<LevelController>();
        ASSERT_NE(lc, nullptr);
        EXPECT_TRUE(lc->CompareTag(LevelController::TAG));
        EXPECT_EQ(lc->levelNumber, c.number);
        EXPECT_EQ(lc->levelDifficulty, c.difficulty);
        EXPECT_EQ(lc->bossLevel, c.boss);
        content::LevelData data;
        ASSERT_TRUE(content::ShooterData::Level(c.scene, data));
        EXPECT_EQ(lc->enemyWaves.size(), data.waves.size()) << "every wave of the file is known";
        EXPECT_EQ(lc->planets.size(), 3u);
        ASSERT_TRUE(lc->powerUp);
        // Only levels 1 to 5 must not shrink; the boss level and levelInfinite are left out. Equal
        // counts pass.
        if (c.number <= 5) {
            EXPECT_GE(static_cast<int>(data.waves.size()), previousWaves) << "levels grow";
            previousWaves = static_cast<int>(data.waves.size());
        }
        engine::GameObject* ship = host.Find(content::ShooterPrefabs::SHIP);
        ASSERT_NE(ship, nullptr);
        EXPECT_TRUE(ship->CompareTag("Player"));
        // The button for the next level exists only in levels 1 to 4, the ones NextLevel moves on
        // from.
        EXPECT_EQ(host.Find(content::LevelPanelNames::VP_NEXT) != nullptr, c.number <= 4);
        host.Step(2);
        EXPECT_TRUE(Player::instance);
        EXPECT_TRUE(lc->GameStarted);
        // Checked last, so it covers the loading as well as the first steps.
        EXPECT_FALSE(host.LogContains("shooter data:")) << "the data files read cleanly";
    }
}

TEST(LevelScenes, EveryWaveTemplateHasAPathAndAKnownEnemy) {
    engine::TestHost host;
    const auto enemies = content::ShooterData::Enemies();
    const auto waves = content::ShooterData::Waves();
    EXPECT_GE(enemies.size(), 6u);
    int bosses = 0;
    // Adds up the boss flags; the data must hold exactly one boss kind.
    for (const auto& [name, kind] : enemies) bosses += kind.boss ? 1 : 0;
    EXPECT_EQ(bosses, 1);
    for (const auto& [name, wave] : waves) {
        SCOPED_TRACE(name);
        // FollowThePath refuses a path of fewer than two points, so such a wave would never fly.
        EXPECT_GE(wave.path.size(), 2u);
        EXPECT_EQ(enemies.count(wave.enemy), 1u);
        EXPECT_GT(wave.speed, 0.0f);
    }
}

TEST(LevelScenes, TheBossOfLevelSixWinsTheLevelTwoSecondsAfterItFalls) {
    engine::TestHost host;
    RegisterLevels();
    ASSERT_TRUE(host.LoadScene("level6"));
    auto* lc = engine::FindObjectOfType<LevelController>();
    ASSERT_NE(lc, nullptr);
    // Only the boss's wave, released at once, so nothing else can end the fight first.
    std::vector<EnemyWaves> bossWave;
    // Picks the wave by its template's name and lists it again at 0.2 s; the size check below
    // makes sure exactly one matched.
    for (const EnemyWaves& w : lc->enemyWaves)
        if (w.wave->name.find("boss") != std::string::npos) bossWave.push_back({0.2f, w.wave});
    ASSERT_EQ(bossWave.size(), 1u);
    // Swapped in before the host is stepped, so the level's own schedule does not run.
    lc->enemyWaves = bossWave;
    host.StepSeconds(1.0); // its first orbs are still on their way down
    Enemy* boss = nullptr;
    for (Enemy* e : engine::FindObjectsOfType<Enemy>())
        if (e->Boss) boss = e;
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(lc->levelEnded()) << "the boss level's last wave does not complete it";
    // Damage equal to its health brings the boss to exactly zero in one hit.
    boss->GetDamage(boss->health);
    EXPECT_TRUE(boss->destroyed());
    host.StepSeconds(1.9);
    EXPECT_FALSE(lc->levelEnded());
    // 1.9 + 0.15 = 2.05 s: the two checks enclose the two-second delay.
    host.StepSeconds(0.15);
    EXPECT_STREQ(lc->endingName(), "victory");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::TOTAL_COINS, 0), 200);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 0), 6);
    // No other wave ran, so the best score is what the boss alone brought.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::Highscore(6), 0), 1000);
}
