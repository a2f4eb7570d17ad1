// GUILose: the popup shown when the character dies: continue for 5 coins or a rewarded video, or restart.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Kelvo::Trezmo::UI {

/// Offers a continue for 5 coins (or a rewarded video) and counts down 7 s after a 0.8 s entrance; the
/// countdown running out, or the close button, restarts the level. Presses while the popup hides are ignored,
/// so one continue is charged once.
class GUILose : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Price of a continue, in coins.
    static constexpr int32_t CONTINUE_COST = 5;
    /// Length of the countdown, in seconds.
    static constexpr float COUNTDOWN_SECONDS = 7.0f;
    /// Delay between the entrance and the countdown's start, in seconds.
    static constexpr float COUNTDOWN_DELAY = 0.8f;
    /// Panel's anchored y at the start of the entrance and at the end of the exit.
    static constexpr float ENTRANCE_Y = 1500.0f;
    /// Panel's anchored y while the popup is closed.
    static constexpr float CLOSED_Y = 2000.0f;
    /// Alpha of the backdrop while the popup is up.
    static constexpr float SHADOW_ALPHA = 0.7f;
    /// Id of the panel's tween.
    static constexpr const char* PANEL_TWEEN_ID = "gui_lose_panel";
    /// Id of the backdrop's tween.
    static constexpr const char* SHADOW_TWEEN_ID = "gui_lose_shadow";

    /// Shows a rewarded video and reports whether it was watched to its end; empty when the build has no
    /// video provider, in which case the video button is hidden.
    using RewardedVideo = std::function<void(std::function<void(bool succeed)> onFinished)>;

    /// The popup panel (scene data).
    Kelvo::RefField<engine::RectTransform> m_ContainerRectTrans;
    /// Backdrop dimming the game (scene data).
    Kelvo::RefField<engine::Image> m_ShadowImage;
    /// The player's coin balance (scene data).
    Kelvo::RefField<engine::Text> m_CurrentCoinText;
    /// The price of a continue (scene data).
    Kelvo::RefField<engine::Text> m_CostToContinueText;
    /// Label of the video button, not changed by code (scene data).
    Kelvo::RefField<engine::Text> m_WatchToContinueText;
    /// The countdown (scene data).
    Kelvo::RefField<engine::Text> m_ProgressText;
    /// The video button's object, hidden when there is no video provider (scene data).
    Kelvo::RefField<engine::GameObject> m_WatchVideoButton;
    /// The rewarded-video provider, or empty (scene data).
    Kelvo::Field<RewardedVideo> m_RewardedVideo;
    /// How much shorter the panel is while the video button is hidden: the height of that button's row. The
    /// panel's parts are anchored to its top, so the rest keep their places (scene data).
    float m_VideoRowHeight = 0.0f;
    /// The continue button's image, which shows whether a continue is affordable (scene data).
    Kelvo::RefField<engine::Image> m_BuyButtonImage;
    /// The continue button's look with enough coins (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_BuySprite;
    /// Its look with fewer coins than a continue costs; a press still only logs the refusal (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_BuyDisabledSprite;

    /// The panel at (0, 2000); the backdrop off and transparent black; the video button shown only with a
    /// video provider, and the panel as tall as the buttons it shows.
    void Configure();
    /// Brings the popup in, fills its texts ("5", the balance, "7s"), shows the continue button as disabled when
    /// the balance is below its price, starts the countdown after 0.8 s and calls onComplete at once.
    void Show(std::function<void()> onComplete);
    /// The paid continue: rescue-yes sound; with 5 coins or more, charges 5, saves, hides and continues;
    /// otherwise logs "User has not enough money!" and the popup goes on.
    void BuyToContinue();
    /// The video button: rescue-yes sound, then the rewarded video when the build has a provider.
    void WatchToContinue();
    /// The outcome of a rewarded video: logged; when watched, hides and continues.
    void HandleOnWatchVideoReward(bool succeed);
    /// The close button: hides and restarts the level.
    void Close();
    /// Rescue-no sound, stops the countdown, takes the popup out (0.5 s), then runs onComplete. Ignored while
    /// the popup is already hiding or closed.
    void Hide(std::function<void()> onComplete);

    /// Where the entrance starts: ENTRANCE_Y, or higher where the canvas is taller than the design, so the panel
    /// always starts wholly above the screen.
    float entranceY() const;
    /// Where the panel waits while closed: as far above the entrance start as CLOSED_Y is above ENTRANCE_Y.
    float closedY() const;

    /// True while the popup is up and takes presses: from Show until a Hide.
    bool isOffering() const { return m_IsOffering; }
    /// True when the continue button shows the disabled look (the balance is below the price).
    bool isBuyShownDisabled() const;

private:
    engine::Routine DoCountdown(float delay);
    void SetText(const Kelvo::RefField<engine::Text>& text, const std::string& value);

    bool m_IsOffering = false;
    float m_FullPanelHeight = -1.0f; // the panel's height as built, read at the first Configure
};

} // namespace Kelvo::Trezmo::UI
