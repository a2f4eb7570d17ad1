// GameState: the game manager's states for one play of a level.
#pragma once

#include <cstdint>

namespace Kelvo::Trezmo {

/// Where one play of a level is: starting, being played, lost (lose popup up) or won.
enum class GameState : int32_t { StartUp = 0, Playing = 1, Lose = 2, Win = 3 };

/// The state's name as written in the code ("StartUp", "Playing", ...), for dumps and log lines.
constexpr const char* GameStateName(GameState state) {
    switch (state) {
    case GameState::StartUp: return "StartUp";
    case GameState::Playing: return "Playing";
    case GameState::Lose: return "Lose";
    case GameState::Win: return "Win";
    }
    return "?";
}

} // namespace Kelvo::Trezmo
