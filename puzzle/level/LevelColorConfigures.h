// LevelColorConfigures: the palettes a level may be coloured with, and a random pick of one.
#pragma once

#include "puzzle/level/LevelColorData.h"

#include <string>
#include <vector>

namespace Kelvo::Trezmo::Level {

/// A configuration asset holding palettes.
class LevelColorConfigures {
public:
    /// The palettes; at least one is expected.
    std::vector<LevelColorData> m_Datas;

    /// A copy of a palette drawn uniformly with the shared generator. An empty list is a configuration
    /// error: it is logged and an all-white palette comes back.
    LevelColorData GetRandomColorData() const;

    /// Reads a palette file (a JSON array of {"wallColor": [r, g, b, a], "fillColor", "playerColor",
    /// "enemyColor"}, as `sprites/palettes.json`); entries it cannot read are left out with an error line.
    static LevelColorConfigures LoadFromFile(const std::string& path);
};

} // namespace Kelvo::Trezmo::Level
