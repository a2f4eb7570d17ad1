// PlayerDisplay: the character's themed frame animation, its motion trails and its revive blink.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/List.h"
#include "core/RefField.h"
#include "puzzle/player/PlayerThemeData.h"

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Kelvo::Trezmo::Player {

/// Shows the chosen theme's frames by state: idle and run loop, death (also used for the win) plays once and
/// leaves the character invisible. Trails emit only while running.
class PlayerDisplay : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// What the character is doing, for the choice of frames.
    enum class State : int32_t { NONE = 0, IDLE = 1, RUNNING = 2, DIED = 3, WON = 4 };

    /// Id of the revive blink's tween sequence.
    static constexpr const char* REVIVE_SEQUENCE_ID = "revive_sequence";

    /// The character's sprite renderer (scene data).
    Kelvo::RefField<engine::SpriteRenderer> m_Renderer;
    /// The motion trails (scene data); they emit only while the character runs.
    Kelvo::List<engine::Ref<engine::TrailRenderer>> m_Trails;

    /// Stops every trail and loads the selected theme.
    void Configure();
    /// Loads the theme of "prefs_selected_player_id" from the game manager's themes and restarts idle.
    void UpdateTheme();
    /// Shows the idle frames; does nothing when already idle unless forced. Leaves the colour alone.
    void AnimateIdle(bool force);
    /// Shows the run frames and starts the trails; does nothing when already running.
    void AnimateRun();
    /// Plays the death frames once, then hides the sprite.
    void AnimateDie();
    /// Plays the death frames once for the win, then hides the sprite.
    void AnimateWin();
    /// Blinks red, green, blue, white (0.2 s each) until the colour is reset.
    void AnimateRevive();
    /// Stops the blink and turns the sprite white.
    void ResetColor();
    /// Restarts the frame routine for the current state; onCompleted runs when a one-shot sequence ends.
    void Animate(std::function<void()> onCompleted);

    /// The current state.
    State state() const { return m_State; }
    /// The current theme.
    const PlayerThemeData& data() const { return m_Data.get(); }
    /// Shows a theme directly (as UpdateTheme does with the stored choice) and restarts idle.
    void SetTheme(const PlayerThemeData& data);

private:
    engine::Routine DoAnimate(std::vector<std::shared_ptr<engine::Sprite>> frames, bool loop, float rate,
                              std::function<void()> onCompleted);
    void SetTrails(bool emitting, bool clear);

    Kelvo::Field<State> m_State{State::NONE};
    Kelvo::Field<PlayerThemeData> m_Data;
};

} // namespace Kelvo::Trezmo::Player
