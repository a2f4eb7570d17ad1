// GameDisplay: the puzzle scene's user-interface facade over the transition, HUD, win, lose and coming soon.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"
#include "puzzle/ui/GUIComingSoon.h"
#include "puzzle/ui/GUILevelController.h"
#include "puzzle/ui/GUILose.h"
#include "puzzle/ui/GUITransition.h"
#include "puzzle/ui/GUIWin.h"

#include "engine/object/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <functional>

namespace Kelvo::Trezmo::UI {

class GUICoinCounter;
class GUIShop;
class GUISettings;

/// The one way the game manager reaches the puzzle's screens. Its screens are configured only through
/// Configure(), at the start of the manager's start-up, so the scene starts under an opaque black fade.
class GameDisplay : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Seconds of a camera shake.
    static constexpr float SHAKE_DURATION = 0.3f;
    /// Reach of a camera shake per unit of the slide's direction, pushed away from the wall.
    static constexpr float SHAKE_STRENGTH = 0.03f;
    /// Swings of a camera shake per second.
    static constexpr int SHAKE_VIBRATO = 30;
    /// Id of the camera shake tween.
    static constexpr const char* SHAKE_TWEEN_ID = "camera_shake";

    /// The game camera's transform, shaken by ShakeCamera (scene data).
    Kelvo::RefField<engine::Transform> m_CameraTransform;
    /// The full-screen fade (scene data).
    Kelvo::RefField<GUITransition> m_Transition;
    /// The shop (scene data; none until the shop lands).
    Kelvo::RefField<GUIShop> m_Shop;
    /// The level heads-up display (scene data).
    Kelvo::RefField<GUILevelController> m_LevelDisplayController;
    /// The win overlay (scene data).
    Kelvo::RefField<GUIWin> m_WinController;
    /// The lose-and-continue popup (scene data).
    Kelvo::RefField<GUILose> m_LoseController;
    /// The coming-soon popup (scene data).
    Kelvo::RefField<GUIComingSoon> m_ComingSoonController;
    /// The how-to-play hint (scene data).
    Kelvo::RefField<engine::Text> m_InstructionText;
    /// The settings (scene data; none until the settings screen lands).
    Kelvo::RefField<GUISettings> m_Settings;
    /// The coin balance in the HUD (scene data, optional).
    Kelvo::RefField<GUICoinCounter> m_CoinCounter;

    /// Configures every screen in order (transition, HUD, shop, win, lose, coming soon, settings), then hides
    /// the instruction after a NEXT load and shows it otherwise.
    void Configure();
    /// Shows the how-to-play hint.
    void ShowInstruction();
    /// Hides the how-to-play hint.
    void HideInstruction();
    /// Fades to black, then calls onComplete.
    void ShowTransition(std::function<void()> onComplete);
    /// Fades the black out, then calls onComplete.
    void HideTransition(std::function<void()> onComplete);
    /// Shows the win overlay, lights one more check box and counts the HUD's balance up to the banked one.
    void ShowWin();
    /// Coins were spent in the level (a character, a continue): the HUD's balance shows the stored one.
    void ShowSpentCoins();
    /// A coin collected at that world position: it flies to the HUD's balance.
    void ShowCoinCollected(glm::vec3 worldPosition);
    /// Shows the lose popup, from a routine that waits until the popup reports back.
    void ShowLose();
    /// Shows the coming-soon popup.
    void ShowComingSoon();
    /// The settings button: click sound, the character stops taking input, the settings open.
    void ShowSetting();
    /// The shop button: click sound, then OpenShop().
    void ShowShop();
    /// The character stops taking input and the shop opens, without a sound (for buttons that clicked already).
    void OpenShop();
    /// Shakes the camera for 0.3 s, away from the slide's direction.
    void ShakeCamera(glm::vec2 direction);

private:
    engine::Routine DoShowLose();
};

} // namespace Kelvo::Trezmo::UI
