// LevelController: one shooter level from its start to its defeat or victory, with its waves, power-ups and planets.
#pragma once

#include "shooter/EnemyWaves.h"

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

/// Sits on the level's object tagged "LevelController". It releases the waves at their times, drops power-ups and
/// planets, keeps score and time, and ends the level once: the first ending stands, and a ship destroyed before
/// the victory comes (the 12 s after the last wave, or the 2 s after a boss) turns it into a defeat.
class LevelController : public engine::Behaviour {
public:
    /// The tag of the controller's object, by which enemies and the ship find it.
    static constexpr const char* TAG = "LevelController";
    /// Seconds between the release of a normal level's last wave and its victory.
    static constexpr float COMPLETION_DELAY = 12.0f;
    /// Seconds between the destruction of a boss and the victory.
    static constexpr float BOSS_FINISH_DELAY = 2.0f;

    std::vector<EnemyWaves> enemyWaves;     ///< in order; the last entry ends a normal level
    engine::PrefabPtr powerUp;              ///< the weapon power-up (a Bonus with a renderer)
    float timeForNewPowerup = 15.0f;        ///< seconds between power-ups
    std::vector<engine::PrefabPtr> planets; ///< background planets, each with a DirectMoving
    float timeBetweenPlanets = 25.0f;
    float planetsSpeed = -1.0f;             ///< given to each planet's DirectMoving (negative: downwards)
    std::vector<engine::PrefabPtr> planetsList; ///< planets not shown yet in this cycle
    float levelTime = 0.0f;                 ///< seconds played
    bool bossLevel = false;                 ///< ended by destroying a boss, not by the last wave
    int levelNumber = 1;                    ///< replaced by the chosen level for map levels
    int levelGems = 0;
    int levelCoins = 0;
    std::string levelDifficulty = "EASY";
    int TotalScore = 0;
    bool GameStarted = false;               ///< true while the level is being played

    engine::Ref<engine::GameObject> GameOverPanel;
    engine::Ref<engine::Text> GOP_Level, GOP_Level2, GOP_Difficulty, GOP_Coins, GOP_Gems, GOP_Score, GOP_Time;
    engine::Ref<engine::GameObject> VictoryPanel;
    engine::Ref<engine::Text> VP_Level, VP_Level2, VP_Difficulty, VP_Coins, VP_Gems, VP_Score, VP_Time;
    engine::Ref<engine::Camera> mainCamera;

    engine::AudioClipPtr victorySound; ///< played once on victory (may be empty)
    engine::AudioClipPtr defeatSound;  ///< played once on defeat (may be empty)

    /// Takes the chosen map level and its drawn waves, hides the panels, starts the waves, power-ups and planets.
    void Start() override;
    /// Counts play time while the level is being played.
    void Update() override;

    /// Adds an enemy's bounty to the score.
    void addScore(int amount);
    /// Defeat: the defeat panel with zeroed rewards; nothing is saved. Ignored once the level has ended.
    void GameOver();
    /// Victory: progress, best score and rewards saved, the victory panel shown. Ignored once the level has ended
    /// or after the ship was destroyed.
    void LevelFinish();
    /// Called by the ship when it is destroyed: a victory still to come is called off.
    void ShipDestroyed();
    /// A destroyed boss: the victory follows BOSS_FINISH_DELAY seconds later.
    void BossDestroyed();
    /// Loads this level again ("level" + number, or "levelInfinite" for map levels).
    void restartLevel();
    /// Loads the shooter menu (build index 1).
    void MainMenu();
    /// Loads the next hand-made level from levels 1 to 4; does nothing from any other level.
    void NextLevel();
    /// Play time as "MM:SS" from whole minutes and whole seconds.
    static std::string ConvertTime(float secs);

    /// True once the defeat or the victory panel was shown.
    bool levelEnded() const { return ending != Ending::None; }
    /// "defeat", "victory" or "" while playing.
    const char* endingName() const;
    /// Waves instantiated so far.
    int wavesReleased() const { return released; }
    /// True when the waves were drawn for a map level rather than taken from the scene.
    bool wavesDrawn() const { return drawn; }

private:
    enum class Ending { None, Defeat, Victory };

    engine::Routine WaveRoutine(float delay, engine::PrefabPtr wave, int index);
    engine::Routine CompletionRoutine();
    engine::Routine PowerupRoutine();
    engine::Routine PlanetRoutine();
    void FillPanel(engine::GameObject* panel, engine::Text* level, engine::Text* level2, engine::Text* difficulty,
                   engine::Text* coins, engine::Text* gems, engine::Text* score, engine::Text* time, int coinsShown,
                   int gemsShown, int scoreShown);
    void PlayEndSound(const engine::AudioClipPtr& clip);

    Ending ending = Ending::None;
    bool shipLost = false;
    int released = 0;
    bool drawn = false;
};
