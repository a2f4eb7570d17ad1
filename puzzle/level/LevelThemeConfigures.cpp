// LevelThemeConfigures: the random theme pick and themes named after the wall sprite folders.
#include "puzzle/level/LevelThemeConfigures.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Kelvo::Trezmo::Level {

// Picks a wall theme at random and builds themes from folder names; a built theme is only a set of
// path strings, so no sprite is loaded or checked here.
LevelThemeData LevelThemeConfigures::GetRandomThemeData() const {
    if (m_Datas.empty()) {
        engine::Log::Error("LevelThemeConfigures has no theme to pick from.");
        return {};
    }
    // With no themes there is no valid index, so the empty list has to return before this.
    return m_Datas[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_Datas.size())))];
}

LevelThemeConfigures LevelThemeConfigures::FromThemeFolders(const std::vector<std::string>& themes) {
    LevelThemeConfigures out;
    for (const std::string& theme : themes) {
        auto piece = [&](const char* name) { return "sprites/tiles/walls/" + theme + "/" + name + ".svg"; };
        // Pieces are matched by position, so this order must follow LevelThemeData's fields.
        out.m_Datas.push_back({piece("corner_TL"), piece("corner_TR"), piece("corner_DL"), piece("corner_DR"),
                               piece("inner_TL"), piece("inner_TR"), piece("inner_DL"), piece("inner_DR"),
                               piece("wall_T"), piece("wall_L"), piece("wall_R"), piece("wall_D")});
    }
    return out;
}

} // namespace Kelvo::Trezmo::Level
