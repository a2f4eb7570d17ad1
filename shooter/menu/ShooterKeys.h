// ShooterKeys: which preference keys belong to the shooter, so that a reset can clear only those.
#pragma once

#include <string>

/// The shooter's preference keys: "Player" + n + "Unlocked", "TotalCoins", "TotalGems", "currentLevel",
/// "Highscore_" + n, "flyerType", "Profile", "PlayerNumber" and "AmbrelUnlockLevel".
class ShooterKeys {
public:
    /// True when the key is one of the shooter's.
    static bool IsShooterKey(const std::string& key);
    /// Deletes every shooter key in the store and leaves every other key (the puzzle's, the top-up's) alone;
    /// returns how many were deleted.
    static int DeleteAll();
};
