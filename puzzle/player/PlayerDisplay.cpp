// PlayerDisplay: theme loading, the frame routine, the trails and the revive blink.
#include "puzzle/player/PlayerDisplay.h"

#include "core/Consts.h"
#include "core/Logger.h"
#include "core/PrefsUtils.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/player/PlayerThemeConfigures.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

namespace Kelvo::Trezmo::Player {

// Drives the character's sprite from a state and a theme. The idle, run, death and win calls
// record the state, set the trails and let Animate replace the running frame routine with one for
// that state. Frames and rate come from the theme stored by SetTheme. The revive blink is a
// separate tween on the same renderer's colour, so it can run over the idle frames; the run, death
// and win calls end it through ResetColor, idle does not.
void PlayerDisplay::Configure() {
    SetTrails(false, false);
    UpdateTheme();
}

void PlayerDisplay::UpdateTheme() {
    const int id = PrefsUtils::GetInt(Consts::PREFS_SELECTED_PLAYER_ID, Consts::DEFAULT_SELECTED_PLAYER_ID);
    GameManager* manager = GameManager::s_InstanceExists() ? GameManager::Instance() : nullptr;
    const PlayerThemeConfigures* themes = manager ? manager->playerThemeConfigures().get() : nullptr;
    if (!themes) {
        Logger::e("PlayerDisplay: no character themes to show.");
        // Still goes through SetTheme, so the earlier theme's data is replaced and its routine
        // stopped.
        SetTheme(PlayerThemeData{});
        return;
    }
    SetTheme(themes->GetThemeById(id));
}

void PlayerDisplay::SetTheme(const PlayerThemeData& data) {
    m_Data = data;
    // Forced, because a character that is already idle would otherwise go on playing the old
    // theme's frames.
    AnimateIdle(true);
}

void PlayerDisplay::SetTrails(bool emitting, bool clear) {
    for (const auto& trail : m_Trails) {
        engine::TrailRenderer* t = trail.get();
        if (!t) continue;
        if (clear) t->Clear();
        t->SetEmitting(emitting);
    }
}

void PlayerDisplay::AnimateIdle(bool force) {
    if (m_State == State::IDLE && !force) return;
    m_State = State::IDLE;
    SetTrails(false, true);
    Animate(nullptr);
}

void PlayerDisplay::AnimateRun() {
    if (m_State == State::RUNNING) return;
    m_State = State::RUNNING;
    SetTrails(true, true);
    Animate(nullptr);
    ResetColor();
}

void PlayerDisplay::AnimateDie() {
    m_State = State::DIED;
    // Emission stops without a clear, here and for the win, unlike the change to idle.
    SetTrails(false, false);
    Animate([this] {
        if (m_Renderer) m_Renderer->SetSprite(std::shared_ptr<engine::Sprite>());
    });
    ResetColor();
}

void PlayerDisplay::AnimateWin() {
    m_State = State::WON;
    SetTrails(false, false);
    Animate([this] {
        if (m_Renderer) m_Renderer->SetSprite(std::shared_ptr<engine::Sprite>());
    });
    ResetColor();
}

void PlayerDisplay::AnimateRevive() {
    if (!m_Renderer) return;
    engine::TweenManager& tweens = engine::TweenManager::Get();
    tweens.Kill(REVIVE_SEQUENCE_ID); // a second revive restarts the blink rather than stacking one
    engine::SpriteRenderer& renderer = *m_Renderer;
    // One round lasts 4 x 0.2 = 0.8 s and repeats without end; the id is what lets Kill find the
    // sequence later.
    engine::Sequence seq = tweens.NewSequence();
    seq.Append(engine::TweenColor(renderer, engine::Color::Red(), 0.2f))
        .Append(engine::TweenColor(renderer, engine::Color::Green(), 0.2f))
        .Append(engine::TweenColor(renderer, engine::Color::Blue(), 0.2f))
        .Append(engine::TweenColor(renderer, engine::Color::White(), 0.2f))
        .SetId(REVIVE_SEQUENCE_ID)
        .SetLoops(-1);
}

void PlayerDisplay::ResetColor() {
    // Killed before white is set, or the blink would go on overwriting the colour.
    engine::TweenManager::Get().Kill(REVIVE_SEQUENCE_ID);
    if (m_Renderer) m_Renderer->SetColor(engine::Color::White());
}

void PlayerDisplay::Animate(std::function<void()> onCompleted) {
    // Two routines at once would both set the sprite. A stopped routine does not reach its
    // onCompleted, so a revive during the death frames also cancels the hiding at their end.
    StopAllRoutines();
    const PlayerThemeData& data = m_Data.get();
    const float rate = data.animationRate;
    switch (m_State.get()) {
    case State::IDLE: StartRoutine(DoAnimate(data.idleAnimation, true, rate, std::move(onCompleted))); break;
    case State::RUNNING: StartRoutine(DoAnimate(data.runAnimation, true, rate, std::move(onCompleted))); break;
    case State::DIED:
    case State::WON: StartRoutine(DoAnimate(data.dieAnimation, false, rate, std::move(onCompleted))); break;
    default:
        if (onCompleted) onCompleted();
        break;
    }
}

// Takes the frames by value: the coroutine lives on after Animate returns, and m_Data may be
// replaced meanwhile.
engine::Routine PlayerDisplay::DoAnimate(std::vector<std::shared_ptr<engine::Sprite>> frames, bool loop, float rate,
                                         std::function<void()> onCompleted) {
    std::size_t index = 0;
    while (true) {
        // Reached by a one-shot after its last frame has had its full wait: 3 frames at 0.1 s end
        // after about 0.3 s. An empty list ends here at once, even when looping.
        if (index >= frames.size()) {
            if (onCompleted) onCompleted();
            co_return;
        }
        if (m_Renderer) m_Renderer->SetSprite(frames[index]);
        ++index;
        if (loop && index >= frames.size()) index = 0;
        co_await engine::WaitSeconds{rate};
    }
}

} // namespace Kelvo::Trezmo::Player
