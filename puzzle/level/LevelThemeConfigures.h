// LevelThemeConfigures: the wall sprite sets a level may be drawn with, and a random pick of one.
#pragma once

#include "puzzle/level/LevelThemeData.h"

#include <string>
#include <vector>

namespace Kelvo::Trezmo::Level {

/// A configuration asset holding wall themes.
class LevelThemeConfigures {
public:
    /// The themes; at least one is expected.
    std::vector<LevelThemeData> m_Datas;

    /// A copy of a theme drawn uniformly with the shared generator. An empty list is a configuration error:
    /// it is logged and an empty theme comes back.
    LevelThemeData GetRandomThemeData() const;

    /// The themes whose pieces lie in `sprites/tiles/walls/<theme>/` ("corner_TL.svg", ...), one per name.
    static LevelThemeConfigures FromThemeFolders(const std::vector<std::string>& themes);
};

} // namespace Kelvo::Trezmo::Level
