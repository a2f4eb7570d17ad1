// GUILose: the lose popup's entrance, countdown, continues and exit.
#include "puzzle/ui/GUILose.h"

#include "core/CoinSum.h"
#include "core/Consts.h"
#include "core/Logger.h"
#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/ui/GameDisplay.h"
#include "puzzle/ui/PopupSlide.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"

#include <fmt/format.h>

namespace Kelvo::Trezmo::UI {

using engine::PlayerPrefs;

namespace {
// Runs one offer at a time: Configure parks the panel, Show slides it in and starts the countdown
// routine, and Hide ends the offer with a closing step, ContinueGame or RestartGame. Show sets
// m_IsOffering and the first Hide clears it; without it the buttons and Hide do nothing. Configure
// has to run before Show, so that the panel has its size and the video button its state. Fixed
// tween ids let the entrance and the exit stop each other.
constexpr float kShadowFade = 0.3f;
constexpr float kPanelMove = 0.5f;

void ContinueGame() {
    if (GameManager* manager = GameManager::Instance()) manager->Continue();
}

void RestartGame() {
    if (GameManager* manager = GameManager::Instance()) manager->RestartLevel();
}

SoundManager* Sound() { return SoundManager::Instance(); }
} // namespace

float GUILose::entranceY() const { return PopupSlide::HiddenY(m_ContainerRectTrans.get(), ENTRANCE_Y); }

// The gap is always 500: an entrance at 1500 gives 2000, one at 1800 gives 2300.
float GUILose::closedY() const { return entranceY() + (CLOSED_Y - ENTRANCE_Y); }

void GUILose::Configure() {
    if (m_ContainerRectTrans) m_ContainerRectTrans->SetAnchoredPosition({0.0f, closedY()});
    if (m_ShadowImage) {
        m_ShadowImage->SetEnabled(false);
        m_ShadowImage->SetColor(engine::Color::Clear());
    }
    // Without a video provider the button would do nothing but play a sound, so it is not offered, and the
    // panel loses its row rather than keep an empty third.
    const bool video = static_cast<bool>(m_RewardedVideo.get());
    if (m_WatchVideoButton) m_WatchVideoButton->SetActive(video);
    if (engine::RectTransform* panel = m_ContainerRectTrans.get()) {
        // Read only once, because the panel is resized below; reading it again at a later
        // Configure would take the video row off a second time.
        if (m_FullPanelHeight < 0.0f) m_FullPanelHeight = panel->sizeDelta().y;
        const bool rowShown = video || !m_WatchVideoButton;
        // A panel 900 high with a row of 200 becomes 700 without a provider. If no button object
        // is assigned there is no row to remove, and it stays 900.
        panel->SetSizeDelta({panel->sizeDelta().x, m_FullPanelHeight - (rowShown ? 0.0f : m_VideoRowHeight)});
        panel->SetAnchoredPosition({0.0f, closedY()}); // a shorter panel needs less lift
    }
    m_IsOffering = false;
}

void GUILose::Show(std::function<void()> onComplete) {
    auto& tweens = engine::TweenManager::Get();
    // A countdown left from an earlier Show would write to the same text and could end this offer
    // early.
    StopAllRoutines();
    m_IsOffering = true;
    if (m_ContainerRectTrans) {
        tweens.Kill(PANEL_TWEEN_ID);
        // The slide starts at the entrance height, not the higher closed one, so its 0.5 s isn't
        // spent on the extra distance.
        m_ContainerRectTrans->SetAnchoredPosition({0.0f, entranceY()});
    }
    if (m_ShadowImage) {
        tweens.Kill(SHADOW_TWEEN_ID);
        m_ShadowImage->SetEnabled(true);
        engine::TweenFade(*m_ShadowImage, SHADOW_ALPHA, kShadowFade).SetId(SHADOW_TWEEN_ID);
    }
    if (m_ContainerRectTrans)
        engine::TweenAnchoredPositionY(*m_ContainerRectTrans, 0.0f, kPanelMove)
            .SetEase(engine::Ease::OutBack)
            .SetId(PANEL_TWEEN_ID);
    SetText(m_CostToContinueText, std::to_string(CONTINUE_COST));
    const int32_t balance = PlayerPrefs::GetInt(Consts::PREFS_CURRENT_COINS, 0);
    SetText(m_CurrentCoinText, std::to_string(balance));
    // A continue that cannot be paid for looks it, so a press that only logs the refusal is no surprise.
    if (engine::Image* buy = m_BuyButtonImage.get()) {
        const auto& look = balance < CONTINUE_COST ? m_BuyDisabledSprite.get() : m_BuySprite.get();
        if (look) buy->SetSprite(look);
    }
    // Written before the routine's delay, so the full time stands there during the 0.8 s entrance.
    SetText(m_ProgressText, fmt::format("{}s", static_cast<int>(COUNTDOWN_SECONDS)));
    StartRoutine(DoCountdown(COUNTDOWN_DELAY));
    if (onComplete) onComplete();
}

engine::Routine GUILose::DoCountdown(float delay) {
    co_await engine::WaitSeconds{delay};
    float remaining = COUNTDOWN_SECONDS;
    // Starts at 7 because Show has already written "7s"; the text is then set only when the whole
    // second changes.
    int shown = static_cast<int>(COUNTDOWN_SECONDS);
    while (remaining > 0.0f) {
        // The first pass has 7.0 left and writes nothing; after a frame of 0.016 s, 6.984 is left
        // and "6s" appears. "0s" therefore shows through the last second.
        const int whole = static_cast<int>(remaining); // truncated toward zero: 6s, 5s, ... 0s
        if (whole != shown) {
            shown = whole;
            SetText(m_ProgressText, fmt::format("{}s", whole));
        }
        remaining -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    SetText(m_ProgressText, "0s");
    // Hide stops this object's routines, this one included, so it has to stay the last step.
    Hide(RestartGame);
}

void GUILose::BuyToContinue() {
    if (!m_IsOffering) return;
    if (SoundManager* sound = Sound()) sound->PlayRescueYes();
    const int32_t balance = PlayerPrefs::GetInt(Consts::PREFS_CURRENT_COINS, 0);
    // A refusal leaves the offer up and the countdown running, so the other choices stay open.
    if (balance < CONTINUE_COST) {
        Logger::e("User has not enough money!");
        return;
    }
    // The charge is stored and saved before the exit starts, so the continue that follows the
    // slide is already paid for.
    PlayerPrefs::SetInt(Consts::PREFS_CURRENT_COINS, SaturatingSubtract(balance, CONTINUE_COST));
    PlayerPrefs::Save();
    if (GameManager::s_InstanceExists() && GameManager::Instance()->m_Display)
        GameManager::Instance()->m_Display->ShowSpentCoins();
    Hide(ContinueGame);
}

void GUILose::WatchToContinue() {
    if (!m_IsOffering) return;
    if (SoundManager* sound = Sound()) sound->PlayRescueYes();
    if (!m_RewardedVideo.get()) return;
    // The provider reports back later, when the popup may be gone, so the callback holds a Ref
    // instead of a bare this.
    m_RewardedVideo.get()([self = engine::Ref<GUILose>(this)](bool succeed) {
        if (self) self->HandleOnWatchVideoReward(succeed);
    });
}

void GUILose::HandleOnWatchVideoReward(bool succeed) {
    Logger::d(Logger::Objects{"Watched Video Rewarded Succeed? ", succeed});
    // A video not watched to its end changes nothing: the offer stays as it was.
    if (succeed) Hide(ContinueGame);
}

void GUILose::Close() { Hide(RestartGame); }

void GUILose::Hide(std::function<void()> onComplete) {
    // A second press while the popup leaves would charge and continue (or restart) a second time.
    if (!m_IsOffering) return;
    m_IsOffering = false;
    if (SoundManager* sound = Sound()) sound->PlayRescueNo();
    // Ends the countdown on every kind of exit, so its text stands still while the panel leaves.
    StopAllRoutines();
    auto& tweens = engine::TweenManager::Get();
    if (m_ShadowImage) {
        tweens.Kill(SHADOW_TWEEN_ID);
        engine::TweenFade(*m_ShadowImage, 0.0f, kShadowFade).SetId(SHADOW_TWEEN_ID);
    }
    // Puts the panel and shadow back into the closed state that Configure leaves, then runs the
    // callback last, so the game goes on with the popup fully put away.
    auto finish = [self = engine::Ref<GUILose>(this), onComplete = std::move(onComplete)] {
        if (!self) return;
        if (engine::RectTransform* panel = self->m_ContainerRectTrans.get())
            panel->SetAnchoredPosition({0.0f, self->closedY()});
        if (engine::Image* shadow = self->m_ShadowImage.get()) {
            shadow->SetEnabled(false);
            shadow->SetColor(engine::Color::Clear());
        }
        if (onComplete) onComplete();
    };
    // With no panel there is no tween to complete, so the closing step runs at once; otherwise the
    // continue or restart would never come.
    if (!m_ContainerRectTrans) {
        finish();
        return;
    }
    // A press during the first 0.5 s meets the entrance still running, and two tweens would then
    // drive the same y.
    tweens.Kill(PANEL_TWEEN_ID);
    engine::TweenAnchoredPositionY(*m_ContainerRectTrans, entranceY(), kPanelMove)
        .SetEase(engine::Ease::InBack)
        .SetId(PANEL_TWEEN_ID)
        .OnComplete(std::move(finish));
}

bool GUILose::isBuyShownDisabled() const {
    const engine::Image* buy = m_BuyButtonImage.get();
    // Compares the sprite on the button, not the balance, so it reports the look set by the last
    // Show. With no disabled sprite assigned the result is false.
    return buy && m_BuyDisabledSprite.get() && buy->sprite() == m_BuyDisabledSprite.get();
}

void GUILose::SetText(const Kelvo::RefField<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace Kelvo::Trezmo::UI
