// PuzzleStateProvider: the game manager, level loader and character as the state dump shows them.
#include "content/PuzzleStateProvider.h"

#include "core/Consts.h"
#include "core/PrefsUtils.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerDisplay.h"
#include "puzzle/ui/GUIHint.h"

#include "engine/host/StateProviders.h"
#include "engine/object/Objects.h"

namespace content {

using namespace Kelvo::Trezmo;

// Adds the puzzle's fields to the state dump through a callback handed to the engine; the static
// flag makes a second call do nothing. Each dump reads the manager, its loader and character, and
// the stored prefs afresh, keeping no copy between dumps. Without a world or a manager the dump is
// left as it was.
void PuzzleStateProvider::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::StateProviders::Add(&PuzzleStateProvider::Fill);
}

void PuzzleStateProvider::Fill(nlohmann::ordered_json& state) {
    if (!engine::World::Exists()) return;
    // Found, not Instance(): a dump must never create a manager.
    GameManager* manager = engine::FindObjectOfType<GameManager>();
    if (!manager) return;
    nlohmann::ordered_json puzzle;
    puzzle["state"] = GameStateName(manager->state());
    // Level and variant come from the stored prefs, not from the manager, with the default
    // constants as fallback.
    puzzle["level"] = PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL, Consts::DEFAULT_CURRENT_LEVEL);
    puzzle["variant"] = PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, Consts::DEFAULT_CURRENT_LEVEL_SUFFIX);
    puzzle["collectedCoins"] = manager->collectedCoinAmount();
    Level::LevelLoader* loader = manager->levelLoader();
    puzzle["cellsLeft"] = loader ? loader->RemainingFillableCount() : 0;
    Player::Player* player = manager->player();
    engine::Tilemap* map = loader ? loader->LevelMapHandler() : nullptr;
    // The cell needs both the character and the map; the key is written either way, as null when
    // one is absent.
    if (player && map) {
        const glm::ivec3 cell = map->WorldToCell(player->transform().position());
        puzzle["playerCell"] = {cell.x, cell.y};
    } else {
        puzzle["playerCell"] = nullptr;
    }
    const Player::PlayerDisplay* display = player ? player->m_Display.get() : nullptr;
    // A character without a display, or no character, is reported as not alive.
    puzzle["alive"] = display != nullptr && display->state() != Player::PlayerDisplay::State::DIED;
    const UI::GUIHint* hint = engine::FindObjectOfType<UI::GUIHint>(true);
    puzzle["hint"] = hint ? hint->lastAnswer().Name() : "NONE";
    state["puzzle"] = std::move(puzzle);
}

} // namespace content
