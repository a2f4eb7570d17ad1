// GameDisplay: configuring the puzzle's screens and passing the game manager's requests on to them.
#include "puzzle/ui/GameDisplay.h"

#include "core/GlobalData.h"
#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "core/Consts.h"
#include "core/PrefsUtils.h"
#include "puzzle/player/Player.h"
#include "puzzle/ui/GUICoinCounter.h"

#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"

#include <memory>

// The shop and the settings screen land later; until then their fields stay empty and are skipped.
#if __has_include("puzzle/ui/GUIShop.h")
#include "puzzle/ui/GUIShop.h"
// Set when the header exists. GUIShop is otherwise only forward declared, so calls on m_Shop must
// stay inside this guard to compile.
#define TREZMO_HAS_SHOP 1
#endif
#if __has_include("puzzle/ui/GUISettings.h")
#include "puzzle/ui/GUISettings.h"
#define TREZMO_HAS_SETTINGS 1
#endif

namespace Kelvo::Trezmo::UI {

namespace {
// Switches input off and nothing more: neither ShowSetting nor OpenShop turns it on again when the
// screen closes.
void StopPlayerInput() {
    GameManager* manager = GameManager::Instance();
    if (manager && manager->player()) manager->player()->CanPlay(false);
}
} // namespace

// The transition comes first, so the black image is in place before the other screens are set up.
// The coin counter is configured after the coming-soon popup and before the settings.
void GameDisplay::Configure() {
    if (m_Transition) m_Transition->Configure();
    if (m_LevelDisplayController) m_LevelDisplayController->Configure();
#ifdef TREZMO_HAS_SHOP
    if (m_Shop) m_Shop->Configure();
#endif
    if (m_WinController) m_WinController->Configure();
    if (m_LoseController) m_LoseController->Configure();
    if (m_ComingSoonController) m_ComingSoonController->Configure();
    if (m_CoinCounter) m_CoinCounter->Configure();
#ifdef TREZMO_HAS_SETTINGS
    if (m_Settings) m_Settings->Configure();
#endif
    // Any action other than NEXT shows the hint.
    if (GlobalData::CurrentGameAction == GameAction::NEXT)
        HideInstruction();
    else
        ShowInstruction();
}

void GameDisplay::ShowInstruction() {
    if (m_InstructionText) m_InstructionText->gameObject().SetActive(true);
}

void GameDisplay::HideInstruction() {
    if (m_InstructionText) m_InstructionText->gameObject().SetActive(false);
}

// Without a transition the callback runs inside this call, before it returns; with one it runs
// when the fade completes. Callers must cope with both, but their flow continues either way.
void GameDisplay::ShowTransition(std::function<void()> onComplete) {
    if (m_Transition)
        m_Transition->Show(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void GameDisplay::HideTransition(std::function<void()> onComplete) {
    if (m_Transition)
        m_Transition->Hide(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

// The counter's target is read from the saved preferences, so the level's coins must be stored
// before this is called, or the HUD counts to the old balance.
void GameDisplay::ShowWin() {
    if (m_WinController) m_WinController->Show();
    if (m_LevelDisplayController) m_LevelDisplayController->HandleWin();
    if (m_CoinCounter) m_CoinCounter->CountTo(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS));
}

// Reads the saved balance as ShowWin does, so the spending has to be stored first.
void GameDisplay::ShowSpentCoins() {
    if (m_CoinCounter)
        m_CoinCounter->ShowSpent(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS));
}

// Needs both the counter and a Camera component on the m_CameraTransform object; lacking either,
// no coin flies.
void GameDisplay::ShowCoinCollected(glm::vec3 worldPosition) {
    if (!m_CoinCounter) return;
    engine::Camera* camera = m_CameraTransform ? m_CameraTransform->gameObject().GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    // The counter takes a 2D screen point, so the depth in screen.z is dropped.
    m_CoinCounter->FlyCoinFrom({screen.x, screen.y});
}

// Starts the routine and returns without waiting for the popup to report back.
void GameDisplay::ShowLose() { StartRoutine(DoShowLose()); }

// The flag is shared between the coroutine and the popup's callback, so it stays valid for
// whichever lives longer. Without a popup it is set at once and the loop ends without waiting a
// frame.
engine::Routine GameDisplay::DoShowLose() {
    auto shown = std::make_shared<bool>(false);
    if (m_LoseController)
        m_LoseController->Show([shown] { *shown = true; });
    else
        *shown = true;
    while (!*shown) co_await engine::NextFrame{};
}

void GameDisplay::ShowComingSoon() {
    if (m_ComingSoonController) m_ComingSoonController->Show();
}

// Input stops even when there is no settings screen to open.
void GameDisplay::ShowSetting() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    StopPlayerInput();
#ifdef TREZMO_HAS_SETTINGS
    if (m_Settings) m_Settings->Show();
#endif
}

void GameDisplay::ShowShop() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    OpenShop();
}

void GameDisplay::OpenShop() {
    StopPlayerInput();
#ifdef TREZMO_HAS_SHOP
    if (m_Shop) m_Shop->Show();
#endif
}

// Both axes are negated to push against the given direction: (1, 0) gives a strength of (-0.03, 0,
// 0). Z stays 0, so the shake adds no movement in depth.
void GameDisplay::ShakeCamera(glm::vec2 direction) {
    if (!m_CameraTransform) return;
    const glm::vec3 strength(-SHAKE_STRENGTH * direction.x, -SHAKE_STRENGTH * direction.y, 0.0f);
    // A shake ends where it began; finishing the previous one first keeps quick landings from leaving the
    // camera off its place.
    engine::TweenManager::Get().Complete(SHAKE_TWEEN_ID);
    // The id set on this tween is what lets the Complete call above find it on the next shake.
    engine::TweenShakePosition(*m_CameraTransform, SHAKE_DURATION, strength, SHAKE_VIBRATO, 0.0f, false, true)
        .SetId(SHAKE_TWEEN_ID);
}

} // namespace Kelvo::Trezmo::UI
