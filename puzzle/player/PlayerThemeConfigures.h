// PlayerThemeConfigures: the configuration asset listing the character themes in shop order.
#pragma once

#include "puzzle/player/PlayerThemeData.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvo::Trezmo::Player {

/// The character themes. Shared by the display, the shop and the game manager (held by shared pointer).
class PlayerThemeConfigures {
public:
    /// The themes in shop order (empty when created).
    std::vector<PlayerThemeData> m_Datas;

    /// The themes in shop order.
    std::vector<PlayerThemeData>& datas() { return m_Datas; }
    /// The themes in shop order, read-only.
    const std::vector<PlayerThemeData>& datas() const { return m_Datas; }

    /// The first theme with the id, else the first theme. With no theme at all it logs an error and gives an
    /// empty theme (no frames), so the character simply shows nothing.
    PlayerThemeData GetThemeById(int id) const;
    /// Authoring: sets each theme's id to its position in the list.
    void GenerateThemeId();
    /// Authoring: with two themes or more, prices every theme after the first at 200 coins, copies the first
    /// theme's rate and gives them the first theme's frames for running and dying (ids, names, idle frames stay).
    void GenerateDefaultData();

    /// The shipped themes: id 0 "Blob" (free), then "Robot", "Frog", "Cat", "Ghost" at 200 coins each, their
    /// frames and rate read from the clips "player_<theme>_idle", "player_<theme>_run", "player_<theme>_die".
    static std::shared_ptr<PlayerThemeConfigures> CreateDefault();
    /// A theme whose frames come from three animation clips; a missing clip logs and leaves its frames empty.
    static PlayerThemeData ThemeFromClips(int id, const std::string& name, int coinPrice, const std::string& idleClip,
                                          const std::string& runClip, const std::string& dieClip);
};

} // namespace Kelvo::Trezmo::Player
