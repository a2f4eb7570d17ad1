// LevelController: the level's timed routines, its score and time, its two endings and its scene changes.
#include "shooter/LevelController.h"

#include "shooter/DirectMoving.h"
#include "shooter/MoreLevelConfig.h"
#include "shooter/Player.h"
#include "shooter/PlayerMoving.h"
#include "shooter/menu/DifficultyColor.h"

#include "core/PrefKeys.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Start launches one routine per wave plus one each for power-ups and planets, all running side by
// side on the controller. The last-listed wave, or a destroyed boss, schedules LevelFinish; a lost
// ship calls that off and leaves the way open for GameOver. Whichever of the two runs first sets
// `ending`, and the other then returns at once. Both stop the routines, clear GameStarted to
// freeze the clock, and show their panel through FillPanel. Rewards and progress reach PlayerPrefs
// only on victory.
constexpr int kMenuBuildIndex = 1;
// Levels from this number on share the "levelInfinite" scene and take their number and waves from
// MoreLevelConfig.
constexpr int kFirstMapLevel = 7;

} // namespace

void LevelController::Start() {
    // A level scene opened without the menu (no config) plays as its own level with its own waves.
    if (MoreLevelConfig* config = MoreLevelConfig::instance.get(); config && config->currentLevel >= kFirstMapLevel &&
                                                                   levelNumber >= kFirstMapLevel) {
        levelNumber = config->currentLevel;
        std::vector<EnemyWaves> drawnWaves = config->RandomWaves();
        // An empty pool leaves the scene's own waves, so the level still plays.
        if (!drawnWaves.empty()) {
            // Must happen before the wave routines start, since they compare their index with the
            // size of this list.
            enemyWaves = std::move(drawnWaves);
            drawn = true;
        }
    }
    TotalScore = 0;
    if (GameOverPanel) GameOverPanel->SetActive(false);
    if (VictoryPanel) VictoryPanel->SetActive(false);
    GameStarted = true;
    mainCamera = engine::Camera::main();
    // Every delay counts from the level start, not from the previous wave: times of 2 and 5
    // release at 2 s and 5 s.
    for (size_t i = 0; i < enemyWaves.size(); ++i)
        StartRoutine(WaveRoutine(enemyWaves[i].timeToStart, enemyWaves[i].wave, static_cast<int>(i)));
    StartRoutine(PowerupRoutine());
    StartRoutine(PlanetRoutine());
}

void LevelController::Update() {
    if (GameStarted) levelTime += engine::Time::deltaTime();
}

engine::Routine LevelController::WaveRoutine(float delay, engine::PrefabPtr wave, int index) {
    if (delay != 0.0f) co_await engine::WaitSeconds{delay};
    // Without a ship or a template the release is skipped, but the check for the last wave below
    // still runs.
    if (Player::instance && wave) {
        engine::Instantiate(wave);
        ++released;
    }
    // With three waves, index 2 ends the level. Position in the list decides, not the latest time.
    if (index == static_cast<int>(enemyWaves.size()) - 1 && GameStarted && !bossLevel) {
        // The last-listed wave ends the level even when others were due later: they are called off.
        StopAllRoutines();
        // Started after the stop, which would otherwise end it too. Power-ups and planets cease
        // here as well.
        StartRoutine(CompletionRoutine());
    }
}

engine::Routine LevelController::CompletionRoutine() {
    co_await engine::WaitSeconds{COMPLETION_DELAY};
    LevelFinish();
}

engine::Routine LevelController::PowerupRoutine() {
    if (!powerUp) co_return;
    while (true) {
        co_await engine::WaitSeconds{timeForNewPowerup};
        PlayerMoving* moving = PlayerMoving::instance.get();
        // The ship or camera may be gone by now; the drop is skipped and tried again after the
        // next full interval.
        if (!moving || !mainCamera) continue;
        const float x = engine::Random::Range(moving->borders.minX, moving->borders.maxX);
        const engine::Rect view = mainCamera->view().WorldBounds();
        engine::GameObject* bonus = engine::Instantiate(powerUp, nullptr, glm::vec3(x, view.max().y, 0.0f), 0.0f);
        // Placed just above the view, by its drawn height, so it slides in rather than appears.
        if (auto* renderer = bonus->GetComponentInChildren<engine::SpriteRenderer>(); renderer && renderer->sprite()) {
            // A sprite 2 units high at scale 0.5 is drawn 1 unit high, so it moves up by 0.5.
            const float half = renderer->sprite()->worldSize().y * renderer->transform().lossyScale().y * 0.5f;
            bonus->transform().SetPosition({x, view.max().y + half, 0.0f});
        }
    }
}

engine::Routine LevelController::PlanetRoutine() {
    if (planets.empty()) co_return;
    // A working copy that planets are taken from, so none repeats until all have been shown. The
    // refill can bring the last one straight back.
    planetsList = planets;
    co_await engine::WaitSeconds{10.0f};
    while (true) {
        const int pick = engine::Random::Range(0, static_cast<int>(planetsList.size()));
        engine::GameObject* planet = engine::Instantiate(planetsList[static_cast<size_t>(pick)]);
        planetsList.erase(planetsList.begin() + pick);
        if (planetsList.empty()) planetsList = planets;
        if (auto* mover = planet->GetComponent<DirectMoving>()) mover->speed = planetsSpeed;
        co_await engine::WaitSeconds{timeBetweenPlanets};
    }
}

void LevelController::addScore(int amount) { TotalScore += amount; }

void LevelController::ShipDestroyed() {
    // Set before the check and kept: a boss destroyed after the ship schedules its finish later
    // than the CancelInvoke below, and only this flag makes LevelFinish refuse it.
    shipLost = true;
    // `ending` stays None here, so GameOver can still record the defeat and show its panel.
    if (levelEnded()) return;
    // The completion routine and a boss's finish would otherwise bring a victory after this defeat.
    StopAllRoutines();
    CancelInvoke();
}

void LevelController::BossDestroyed() {
    Invoke([this] { LevelFinish(); }, BOSS_FINISH_DELAY);
}

void LevelController::GameOver() {
    if (levelEnded()) return;
    ending = Ending::Defeat;
    StopAllRoutines();
    CancelInvoke();
    // Cleared before the panel is filled, so the defeat shows a score of 0.
    TotalScore = 0;
    FillPanel(GameOverPanel.get(), GOP_Level.get(), GOP_Level2.get(), GOP_Difficulty.get(), GOP_Coins.get(),
              GOP_Gems.get(), GOP_Score.get(), GOP_Time.get(), 0, 0, TotalScore);
    GameStarted = false;
    PlayEndSound(defeatSound);
}

void LevelController::LevelFinish() {
    if (levelEnded() || shipLost) return;
    ending = Ending::Victory;
    StopAllRoutines();
    GameStarted = false;
    const int stored = engine::PlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 0);
    // Progress only rises: winning level 2 again with 4 stored leaves 4.
    if (levelNumber > stored) {
        engine::PlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, levelNumber);
        engine::Log::Info("currentLevell = " + std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 0)));
    }
    const std::string best = PrefKeys::Highscore(levelNumber);
    if (TotalScore > engine::PlayerPrefs::GetInt(best, 0)) engine::PlayerPrefs::SetInt(best, TotalScore);
    // Coins and gems are added on every victory, replays included, unlike the best score, which
    // must be beaten.
    engine::PlayerPrefs::SetInt(PrefKeys::TOTAL_COINS, engine::PlayerPrefs::GetInt(PrefKeys::TOTAL_COINS, 0) + levelCoins);
    engine::PlayerPrefs::SetInt(PrefKeys::TOTAL_GEMS, engine::PlayerPrefs::GetInt(PrefKeys::TOTAL_GEMS, 0) + levelGems);
    FillPanel(VictoryPanel.get(), VP_Level.get(), VP_Level2.get(), VP_Difficulty.get(), VP_Coins.get(), VP_Gems.get(),
              VP_Score.get(), VP_Time.get(), levelCoins, levelGems, TotalScore);
    PlayEndSound(victorySound);
}

// Serves both endings. Each widget is optional, so a scene may leave some unassigned; level,
// difficulty and time come from the controller, the rewards and score from the caller.
void LevelController::FillPanel(engine::GameObject* panel, engine::Text* level, engine::Text* level2,
                                engine::Text* difficulty, engine::Text* coins, engine::Text* gems, engine::Text* score,
                                engine::Text* time, int coinsShown, int gemsShown, int scoreShown) {
    if (panel) panel->SetActive(true);
    if (score) score->SetText(std::to_string(scoreShown));
    if (gems) gems->SetText(std::to_string(gemsShown));
    if (coins) coins->SetText(std::to_string(coinsShown));
    if (level) level->SetText("Level " + std::to_string(levelNumber));
    if (level2) level2->SetText(std::to_string(levelNumber));
    if (difficulty) {
        difficulty->SetText(levelDifficulty);
        DifficultyColor::Apply(*difficulty, levelDifficulty);
    }
    if (time) time->SetText(ConvertTime(levelTime));
}

void LevelController::PlayEndSound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* source = GetComponent<engine::AudioSource>(); source && source->isActiveAndEnabled()) {
        source->Stop(); // the music gives way to the ending
        source->PlayOneShot(clip);
    }
}

void LevelController::restartLevel() {
    // Level 6 reloads "level6", while 7 and above reload the shared scene, whose Start takes the
    // number from the config again.
    if (levelNumber < kFirstMapLevel) engine::SceneManager::LoadScene("level" + std::to_string(levelNumber));
    else engine::SceneManager::LoadScene("levelInfinite");
}

void LevelController::MainMenu() { engine::SceneManager::LoadScene(kMenuBuildIndex); }

void LevelController::NextLevel() {
    // Build indices run ahead of level numbers: level 1 loads index 3 and level 4 loads index 6.
    if (levelNumber <= 4) engine::SceneManager::LoadScene(levelNumber + 2);
}

std::string LevelController::ConvertTime(float secs) {
    // The cast drops the fraction: 125.9 becomes 125 and prints "02:05". Minutes do not roll over
    // into hours, so 3725 s prints "62:05".
    const int whole = static_cast<int>(secs);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

const char* LevelController::endingName() const {
    switch (ending) {
    case Ending::Defeat: return "defeat";
    case Ending::Victory: return "victory";
    case Ending::None: break;
    }
    return "";
}
