// GameManager: runs one play of a puzzle level: start-up, win and loss, coins, progress, and the reloads.
#pragma once

#include "core/Field.h"
#include "core/GameAction.h"
#include "core/RefField.h"
#include "core/Singleton.h"
#include "puzzle/flow/GameState.h"
#include "puzzle/flow/TaskState.h"

#include "engine/time/Routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace Kelvo::Trezmo::Level {
class LevelLoader;
}
namespace Kelvo::Trezmo::Player {
class Player;
class PlayerThemeConfigures;
} // namespace Kelvo::Trezmo::Player
namespace Kelvo::Trezmo::Purchasing {
class IAPCoinConfigures;
}
namespace Kelvo::Trezmo::Tutorial {
class HandAnimation;
}
namespace Kelvo::Trezmo::UI {
class GameDisplay;
}

namespace Kelvo::Trezmo {

/// The puzzle's hub and only state machine. One lives in the "GamePlay" scene, which every level change
/// reloads, so each level is played by a fresh manager. Tiles, the character and the screens reach each
/// other through GameManager::Instance().
class GameManager : public Singleton<GameManager> {
public:
    /// Price in coins of a continue after a death.
    static constexpr int32_t CONTINUE_COST = 5;
    /// Variants of every level, played in turn before the level number advances.
    static constexpr int32_t VARIANTS_PER_LEVEL = 3;
    /// Scene that every level change reloads.
    static constexpr const char* GAMEPLAY_SCENE = "GamePlay";
    /// Scene loaded additively once per run, holding what outlives the levels.
    static constexpr const char* GLOBAL_SCENE = "Global";

    /// The in-game screens, transition and camera transform (scene data).
    Kelvo::RefField<UI::GameDisplay> m_Display;
    /// The level grid (scene data).
    Kelvo::RefField<Level::LevelLoader> m_LevelLoader;
    /// The character (scene data).
    Kelvo::RefField<Player::Player> m_Player;
    /// The character themes (configuration asset).
    Kelvo::Field<std::shared_ptr<Player::PlayerThemeConfigures>> m_PlayerThemeConfigures;
    /// The coin packs (configuration asset).
    Kelvo::Field<std::shared_ptr<Purchasing::IAPCoinConfigures>> m_IAPCoinConfigures;
    /// The tutorial hand (scene data).
    Kelvo::RefField<Tutorial::HandAnimation> m_HandAnimation;

    /// The level loader.
    Level::LevelLoader* levelLoader() const { return m_LevelLoader.get(); }
    /// The character.
    Player::Player* player() const { return m_Player.get(); }
    /// The tutorial hand.
    Tutorial::HandAnimation* handAnimation() const { return m_HandAnimation.get(); }
    /// The character themes.
    const std::shared_ptr<Player::PlayerThemeConfigures>& playerThemeConfigures() const {
        return m_PlayerThemeConfigures.get();
    }
    /// The coin packs.
    const std::shared_ptr<Purchasing::IAPCoinConfigures>& iapCoinConfigures() const {
        return m_IAPCoinConfigures.get();
    }

    /// The current state.
    GameState state() const { return m_State; }
    /// Whether the current state's routine has been started.
    TaskState taskState() const { return m_TaskState; }
    /// Coins touched in this level so far (banked only by a win).
    int32_t collectedCoinAmount() const { return m_CollectedCoinAmount; }

    /// The last paintable cell was painted (or the character died with none left): the win routine follows.
    /// Ignored when the play is already won, so the level advances and the coins are banked once.
    void Win();
    /// The character died: the lose popup follows.
    void Lose();
    /// Revives the character on its last cell and plays on; ends in Win when every cell is already painted.
    void Continue();
    /// Fades to black, then reloads "GamePlay" at variant 0 of the same level.
    void RestartLevel();
    /// Fades to black, then reloads "GamePlay" at the position the win routine stored.
    void NextLevel();
    /// Fades to black, then reloads "GamePlay" at variant 0 of the stored level.
    void PlayLastLevel();
    /// Fades to black, then reloads "GamePlay" at level 1, variant 0.
    void PlayFromStart();
    /// Kills the character unless the game is won or lost or the character has just been revived (spikes).
    void KillPlayer();
    /// Counts a touched coin and plays the coin sound; after the win has banked the level's coins, the coin
    /// is added to the balance at once.
    void CollectCoin();
    /// A coin touched at that world position: CollectCoin, and the coin is seen flying to the HUD's balance.
    void CollectCoinAt(glm::vec3 position);
    /// The first move of the level: the swipe instruction goes away.
    void HandleFirstSwipe();
    /// Shakes the camera away from the wall the sliding character hit (`direction`: the slide's direction).
    void ShakeCameraByDirection(glm::vec2 direction);
    /// Lets the character take input and contacts, or not.
    void EnablePlay(bool enable);
    /// Shows the chosen character theme.
    void UpdatePlayerTheme();
    /// Loads the "Global" scene additively.
    void LoadGlobalScene();

    /// Before the first frame: StartUp, Idle; the first manager of the run loads "Global" once.
    void Start() override;
    /// Every frame: starts the current state's routine when it has not been started.
    void Update() override;

private:
    void StartUp();
    void LoseGame();
    void WinGame();
    void HandleTutorial();
    engine::Routine DoStartUp();
    engine::Routine DoLoseGame();
    engine::Routine DoWinGame();
    engine::Routine DoLoadGlobalScene();
    void ReloadAfterTransition(GameAction action, std::function<void()> writePrefs);

    Kelvo::Field<GameState> m_State{GameState::StartUp};
    Kelvo::Field<TaskState> m_TaskState{TaskState::Idle};
    int32_t m_CollectedCoinAmount = 0;
    // Set once the win routine has added the level's coins to the balance; later coins are added one by one.
    bool m_CoinsBanked = false;
};

} // namespace Kelvo::Trezmo
