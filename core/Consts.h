// Consts: the puzzle's preference keys and the values a reader assumes when a key is absent.
#pragma once

#include <cstdint>

namespace Kelvo::Trezmo {

/// Names of the puzzle's preference keys, with the defaults of a fresh installation.
class Consts {
public:
    /// Puzzle level number, counted from 1.
    static constexpr const char* PREFS_CURRENT_LEVEL = "prefs_current_level";
    /// Variant of the level: 0, 1 or 2.
    static constexpr const char* PREFS_CURRENT_LEVEL_SUFFIX = "prefs_current_level_suffix";
    /// The puzzle's coin balance.
    static constexpr const char* PREFS_CURRENT_COINS = "prefs_current_coins";
    /// 1: sound effects on; 0: off.
    static constexpr const char* PREFS_SOUND_SWITCH = "prefs_sound_switch";
    /// 1: music on; 0: off.
    static constexpr const char* PREFS_MUSIC_SWITCH = "prefs_music_switch";
    /// Id of the chosen character theme.
    static constexpr const char* PREFS_SELECTED_PLAYER_ID = "prefs_selected_player_id";
    /// Ids of the bought characters, decimal numbers separated by ",".
    static constexpr const char* PREFS_BOUGHT_PLAYER_IDS = "prefs_bought_player_ids";
    /// Hints still free before each costs coins (written by the level HUD's hint button).
    static constexpr const char* PREFS_FREE_HINTS = "prefs_free_hints";

    static constexpr int32_t DEFAULT_CURRENT_LEVEL = 1;
    static constexpr int32_t DEFAULT_CURRENT_LEVEL_SUFFIX = 0;
    static constexpr int32_t DEFAULT_CURRENT_COINS = 0;
    static constexpr bool DEFAULT_SOUND_SWITCH = true;
    static constexpr bool DEFAULT_MUSIC_SWITCH = true;
    static constexpr int32_t DEFAULT_SELECTED_PLAYER_ID = 0;
    /// Character 0 is owned from the start.
    static constexpr const char* DEFAULT_BOUGHT_PLAYER_IDS = "0";
    /// A fresh installation has three free hints.
    static constexpr int32_t DEFAULT_FREE_HINTS = 3;
};

} // namespace Kelvo::Trezmo
