// PlayerThemeData: one character theme: its id, shop name and price, and its idle, run and death frames.
#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo::Trezmo::Player {

/// A character theme as the configuration asset holds it.
struct PlayerThemeData {
    /// Identity kept in "prefs_selected_player_id" and "prefs_bought_player_ids".
    int32_t id = 0;
    /// Display name in the shop.
    std::string name;
    /// Price in puzzle coins.
    int32_t coinPrice = 0;
    /// Seconds each frame is shown.
    float animationRate = 0.1f;
    /// Frames while standing, looped.
    std::vector<std::shared_ptr<engine::Sprite>> idleAnimation;
    /// Frames while sliding, looped.
    std::vector<std::shared_ptr<engine::Sprite>> runAnimation;
    /// Frames played once at death and at the win.
    std::vector<std::shared_ptr<engine::Sprite>> dieAnimation;
};

} // namespace Kelvo::Trezmo::Player
