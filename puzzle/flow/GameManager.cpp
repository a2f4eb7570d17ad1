// GameManager: the state dispatch, the start-up, win and lose routines, and the level reloads.
#include "puzzle/flow/GameManager.h"

#include "core/CoinSum.h"
#include "core/Consts.h"
#include "core/GlobalData.h"
#include "core/List.h"
#include "core/PrefsUtils.h"
#include "feedback/HandAnimation.h"
#include "feedback/SoundManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/player/Player.h"
#include "puzzle/ui/GameDisplay.h"

#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <memory>

namespace Kelvo::Trezmo {

using Player::PlayerMovementType;

namespace {
// Runs one play of a level as a state machine driven by Update. Each frame looks at the state and
// starts its routine only while the task is Idle; the routine then marks itself Running. Start-up
// loads the level and moves on to Playing, while the win and lose routines stay Running, so each
// acts once until another call changes the state. A change of state therefore has to set the task
// to Idle as well. Nothing in the manager outlasts a reload, so progress and coins pass to the
// next play through the preferences.
SoundManager* Sound() { return SoundManager::Instance(); }

int32_t StoredLevel() { return PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL, Consts::DEFAULT_CURRENT_LEVEL); }
int32_t StoredVariant() {
    return PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, Consts::DEFAULT_CURRENT_LEVEL_SUFFIX);
}
// The position being played, read as the level loader reads it: a stored level below 1 plays level 1 and a
// variant outside 0..2 plays the nearest one. The win advances from there, so a stored 0 does not turn a won
// level 1 into "coming soon".
int32_t PlayedLevel() { return std::max(1, StoredLevel()); }
int32_t PlayedVariant() { return std::clamp(StoredVariant(), 0, GameManager::VARIANTS_PER_LEVEL - 1); }
} // namespace

void GameManager::Start() {
    m_State = GameState::StartUp;
    m_TaskState = TaskState::Idle;
    if (GlobalData::FistOpenInSession) {
        // The flag is static and outlives this manager, so the managers made by later reloads skip
        // the load.
        GlobalData::FistOpenInSession = false;
        LoadGlobalScene();
    }
}

void GameManager::Update() {
    switch (m_State.get()) {
    case GameState::StartUp: StartUp(); break;
    case GameState::Lose: LoseGame(); break;
    case GameState::Win: WinGame(); break;
    case GameState::Playing: break;
    }
}

void GameManager::StartUp() {
    // Without the Idle test a new routine would start on every frame that the state lasts.
    if (m_TaskState == TaskState::Idle) StartRoutine(DoStartUp());
}

void GameManager::LoseGame() {
    if (m_TaskState == TaskState::Idle) StartRoutine(DoLoseGame());
}

void GameManager::WinGame() {
    if (m_TaskState == TaskState::Idle) StartRoutine(DoWinGame());
}

engine::Routine GameManager::DoStartUp() {
    m_TaskState = TaskState::Running;
    m_CollectedCoinAmount = 0;
    if (m_Display) m_Display->Configure();
    if (SoundManager* sound = Sound()) sound->PlayBackground();
    if (m_HandAnimation) m_HandAnimation->Configure();

    // The callback holds its own share of both flags, so they stay valid even if it runs after
    // this routine has gone. The loop below polls once a frame, and a callback that runs at once
    // skips the wait.
    auto loading = std::make_shared<bool>(true);
    auto succeeded = std::make_shared<bool>(false);
    if (m_LevelLoader) {
        m_LevelLoader->LoadLevel([loading, succeeded](bool success) {
            *loading = false;
            *succeeded = success;
        });
    } else {
        *loading = false;
    }
    while (*loading) co_await engine::NextFrame{};
    // Without a loader the wait ends at once and succeeded stays false, so that case leaves here
    // too.
    if (!*succeeded || !m_LevelLoader) {
        // A dead end by design: the loader has logged why, and the screen stays covered.
        if (SoundManager* sound = Sound()) sound->PlayStartGame();
        // The state is still StartUp and the task still Running, so Update does not try the load
        // again.
        co_return;
    }

    if (m_Player) {
        m_Player->Configure(this);
        // Only the first starting tile counts; with none, the character is not moved.
        const auto starts = m_LevelLoader->GetWorldTileByType(Tiles::WorldTileType::STARTING_TILE);
        if (!starts.empty() && starts.front())
            m_Player->SetPosition(starts.front()->WorldLocation() + glm::vec3(0.5f, 0.5f, 0.0f));
    }

    auto hiding = std::make_shared<bool>(true);
    if (m_Display)
        m_Display->HideTransition([hiding] { *hiding = false; });
    else
        *hiding = false;
    while (*hiding) co_await engine::NextFrame{};

    // Input opens only once the transition has gone, so the character cannot be moved behind the
    // cover.
    if (m_Player) m_Player->CanPlay(true);
    HandleTutorial();
    // No frame passes between these two writes, so Update cannot meet StartUp together with Idle,
    // which would start the level over.
    m_State = GameState::Playing;
    m_TaskState = TaskState::Idle;
    if (SoundManager* sound = Sound()) sound->PlayStartGame();
}

void GameManager::HandleTutorial() {
    // This tests the position played, not the one stored, so a stored level of 0 gets the tutorial
    // as well.
    if (PlayedLevel() != 1 || PlayedVariant() != 0 || !m_Player) return;
    m_Player->ForceMovingFollowInstructions(Kelvo::List<PlayerMovementType>{
        PlayerMovementType::RIGHT, PlayerMovementType::UP, PlayerMovementType::LEFT, PlayerMovementType::DOWN});
}

engine::Routine GameManager::DoLoseGame() {
    // The task is left Running, so the popup is asked for once; Continue or a reload leads on from
    // here.
    m_TaskState = TaskState::Running;
    if (m_Display) m_Display->ShowLose();
    co_await engine::NextFrame{};
}

engine::Routine GameManager::DoWinGame() {
    m_TaskState = TaskState::Running;
    if (SoundManager* sound = Sound()) sound->PlayWin();
    const int32_t level = PlayedLevel();
    const int32_t variant = PlayedVariant();
    int32_t nextLevel = level;
    int32_t nextVariant = variant + 1;
    // Level 4 variant 1 leads to level 4 variant 2, and level 4 variant 2 leads to level 5 variant
    // 0.
    if (variant + 1 >= VARIANTS_PER_LEVEL) {
        nextVariant = 0;
        nextLevel = level + 1;
    }
    // NextLevel writes no position of its own and relies on the one stored here.
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL, nextLevel);
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, nextVariant);
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS,
                       SaturatingAdd(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS),
                                     m_CollectedCoinAmount));
    // Coins counted before this point went in with the sum above. From here on CollectCoin adds
    // each one itself, so no coin is lost or banked twice.
    m_CoinsBanked = true;
    if (m_Player) m_Player->Win();
    // A missing loader is treated like a missing next level.
    if (m_LevelLoader && m_LevelLoader->CheckIfLevelExist(nextLevel, nextVariant)) {
        if (m_Display) m_Display->ShowWin();
    } else {
        PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL, nextLevel - 1);
        if (m_Display) m_Display->ShowComingSoon();
    }
    co_await engine::NextFrame{};
}

void GameManager::Win() {
    // A second win in the same play would advance the level and bank the coins twice.
    if (m_State == GameState::Win) return;
    m_State = GameState::Win;
    // When the win comes from Lose the task is still Running, and without this reset the win
    // routine would never start.
    m_TaskState = TaskState::Idle;
}

void GameManager::Lose() {
    m_State = GameState::Lose;
    m_TaskState = TaskState::Idle;
}

void GameManager::Continue() {
    if (m_Player) m_Player->Resume();
    m_State = GameState::Playing;
    m_TaskState = TaskState::Idle;
    // After a death with nothing left to paint, no further move could bring the win, so it is
    // declared here. This happens before the next Update, which then sees Win and not Playing.
    if (m_LevelLoader && m_LevelLoader->hasFillAllTiles()) {
        m_State = GameState::Win;
        m_TaskState = TaskState::Idle;
    }
}

void GameManager::ReloadAfterTransition(GameAction action, std::function<void()> writePrefs) {
    // The preferences are written inside the callback, just before the scene loads, so they stay
    // unchanged until the transition calls it. The lambda holds only copies and does not touch the
    // manager.
    auto reload = [action, writePrefs = std::move(writePrefs)] {
        GlobalData::CurrentGameAction = action;
        if (writePrefs) writePrefs();
        engine::SceneManager::LoadScene(GAMEPLAY_SCENE);
    };
    // Without a display or a transition the reload happens at once, with no fade.
    if (m_Display && m_Display->m_Transition)
        m_Display->m_Transition->Show(std::move(reload));
    else
        reload();
}

void GameManager::RestartLevel() {
    ReloadAfterTransition(GameAction::RESTART, [] { PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0); });
}

void GameManager::NextLevel() { ReloadAfterTransition(GameAction::NEXT, {}); }

void GameManager::PlayLastLevel() {
    ReloadAfterTransition(GameAction::RESTART, [] {
        PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL, StoredLevel());
        PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0);
    });
}

void GameManager::PlayFromStart() {
    ReloadAfterTransition(GameAction::RESTART, [] {
        PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL, 1);
        PrefsUtils::SetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, 0);
    });
}

void GameManager::KillPlayer() {
    // A play already won or lost keeps its result, whatever touches the character afterwards.
    if (m_State == GameState::Lose || m_State == GameState::Win || !m_Player) return;
    if (m_Player->hasJustRevived()) return;
    m_Player->Die();
}

void GameManager::CollectCoin() {
    // This count goes on rising after the coins are banked, but it is not added to the balance
    // again. Saturating keeps it from wrapping to a negative number.
    m_CollectedCoinAmount = SaturatingAdd(m_CollectedCoinAmount, 1);
    // The coin on the last cell painted is reported at the end of the frame in which the win routine has
    // already banked the level's coins; it belongs to the won level all the same.
    if (m_CoinsBanked)
        PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS,
                           SaturatingAdd(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS), 1));
    if (SoundManager* sound = Sound()) sound->PlayCoin();
}

void GameManager::CollectCoinAt(glm::vec3 position) {
    CollectCoin();
    if (m_Display) m_Display->ShowCoinCollected(position);
}

void GameManager::HandleFirstSwipe() {
    if (m_Display) m_Display->HideInstruction();
}

void GameManager::ShakeCameraByDirection(glm::vec2 direction) {
    if (m_Display) m_Display->ShakeCamera(direction);
}

void GameManager::EnablePlay(bool enable) {
    if (m_Player) m_Player->CanPlay(enable);
}

void GameManager::UpdatePlayerTheme() {
    if (m_Player) m_Player->UpdateTheme();
}

void GameManager::LoadGlobalScene() { StartRoutine(DoLoadGlobalScene()); }

engine::Routine GameManager::DoLoadGlobalScene() {
    // Additive loading keeps the gameplay scene in place; a plain load would replace it.
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(GLOBAL_SCENE, engine::LoadSceneMode::Additive);
    co_await load;
}

} // namespace Kelvo::Trezmo
