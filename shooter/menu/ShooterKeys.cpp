// ShooterKeys: the shooter's keys by name and by pattern.
#include "shooter/menu/ShooterKeys.h"

#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The empty case is refused explicitly because all_of is true for an empty range; otherwise a bare
// "Highscore_" would count as a key.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool ShooterKeys::IsShooterKey(const std::string& key) {
    static constexpr std::array<std::string_view, 7> kFixed = {"TotalCoins", "TotalGems", "currentLevel", "flyerType",
                                                                "Profile",    "PlayerNumber", "AmbrelUnlockLevel"};
    const std::string_view k(key);
    if (std::find(kFixed.begin(), kFixed.end(), k) != kFixed.end()) return true;
    // 10 is the length of "Highscore_", so "Highscore_12" is judged by "12".
    if (k.starts_with("Highscore_")) return AllDigits(k.substr(10));
    constexpr std::string_view head = "Player", tail = "Unlocked";
    // More than 6 + 8 = 14 characters means at least one lies between head and tail, and the
    // length subtraction cannot wrap. "Player3Unlocked" has 15 and leaves "3".
    if (k.size() > head.size() + tail.size() && k.starts_with(head) && k.ends_with(tail))
        return AllDigits(k.substr(head.size(), k.size() - head.size() - tail.size()));
    return false;
}

int ShooterKeys::DeleteAll() {
    int deleted = 0;
    for (const auto& entry : engine::PlayerPrefs::AllEntries())
        if (IsShooterKey(entry.key)) {
            engine::PlayerPrefs::DeleteKey(entry.key);
            ++deleted;
        }
    return deleted;
}
