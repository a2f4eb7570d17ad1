// GamePlayUI: the canvas of the "GamePlay" scene: HUD, instruction, win overlay, lose and coming-soon popups, fade.
#pragma once

namespace engine {
class Transform;
}
namespace Kelvo::Trezmo::UI {
class GameDisplay;
}

namespace content {

/// Builds the puzzle's screens on one screen canvas (reference 1080 x 1920) and the GameDisplay facade that
/// holds them. The level occupies the middle of the screen (the camera shows 18 units: the level in y -5.5
/// to 5.5, the hand's strip below it); the HUD keeps to the top 250 units and the hint to the bottom 200,
/// which stay clear of the level on 9:16 and 3:4 screens alike.
class GamePlayUI {
public:
    /// Names of the buttons (also what `click NAME` presses in scenarios).
    static constexpr const char* BUY_TO_CONTINUE = "BuyToContinueButton";
    static constexpr const char* WATCH_TO_CONTINUE = "WatchToContinueButton";
    static constexpr const char* CLOSE_LOSE = "CloseLoseButton";
    static constexpr const char* PLAY_LAST_LEVEL = "PlayLastLevelButton";
    static constexpr const char* PLAY_FROM_START = "PlayFromStartButton";
    /// Names of the HUD's balance and the win overlay's coins won (what `dump object NAME` reads).
    static constexpr const char* HUD_COIN_TEXT = "HudCoinText";
    static constexpr const char* WIN_COINS_TEXT = "WinCoinsText";

    /// Builds the canvas in the scene being built; `camera` is the transform the display shakes.
    static Kelvo::Trezmo::UI::GameDisplay* Build(engine::Transform* camera);
};

} // namespace content
