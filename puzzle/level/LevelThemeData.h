// LevelThemeData: one set of wall sprites, one per piece of a wall outline.
#pragma once

#include <string>

namespace Kelvo::Trezmo::Level {

/// Twelve sprite asset names, in declared order: outer corners, inner corners, straight edges. The same
/// roles as WallTile's corner, inner-corner and edge sprite fields.
struct LevelThemeData {
    std::string corner_TL, corner_TR, corner_DL, corner_DR;
    std::string inner_TL, inner_TR, inner_DL, inner_DR;
    std::string wall_T, wall_L, wall_R, wall_D;

    bool operator==(const LevelThemeData&) const = default;
};

} // namespace Kelvo::Trezmo::Level
