// PrefKeys: the preference keys of the coin top-up and the shooter, under their stored names.
#pragma once

#include <string>

/// Keys of the coin top-up and the shooter (the puzzle's own keys are Kelvo::Trezmo::Consts). These features
/// call the preference store directly, with their mixed-case names.
class PrefKeys {
public:
    /// Local identity of this installation towards the payment centre (seconds since 1970 when first set).
    static constexpr const char* PLAYER_LOCAL_ID = "player_local_id";
    /// The shooter's coin balance.
    static constexpr const char* TOTAL_COINS = "TotalCoins";
    /// The shooter's gem count.
    static constexpr const char* TOTAL_GEMS = "TotalGems";
    /// Highest shooter level finished.
    static constexpr const char* CURRENT_LEVEL = "currentLevel";
    /// Index of the chosen ship picture.
    static constexpr const char* FLYER_TYPE = "flyerType";
    /// Index of the chosen profile picture.
    static constexpr const char* PROFILE = "Profile";
    /// Index of the selected upgrade target.
    static constexpr const char* PLAYER_NUMBER = "PlayerNumber";
    /// Unlock level of the shooter's level map.
    static constexpr const char* AMBREL_UNLOCK_LEVEL = "AmbrelUnlockLevel";
    /// Prefix of a shooter level's best score key.
    static constexpr const char* HIGHSCORE_PREFIX = "Highscore_";
    /// Number of shooter ship skins, each with its own unlock key.
    static constexpr int SKIN_COUNT = 5;

    /// "Player" + skin + "Unlocked": 1 when the ship skin is unlocked.
    static std::string PlayerUnlocked(int skin) { return "Player" + std::to_string(skin) + "Unlocked"; }
    /// "Highscore_" + level: best score of that shooter level.
    static std::string Highscore(int level) { return HIGHSCORE_PREFIX + std::to_string(level); }
};
