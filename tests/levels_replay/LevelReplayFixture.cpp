// LevelReplayFixture: the game's build list and templates over the shipped maps, and the waits of a replay.
#include "tests/levels_replay/LevelReplayFixture.h"

#include "content/BuildList.h"
#include "core/GlobalData.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerMovement.h"

#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/tilemap/Tilemap.h"

namespace levels_replay {

using namespace Kelvo::Trezmo;

namespace {

// Matches the two enums name by name, so neither depends on the other's numeric values. The return
// after the switch is reached only by a value outside the four.
engine::SwipeDirection ToSwipe(levelcheck::Direction direction) {
    switch (direction) {
    case levelcheck::Direction::UP: return engine::SwipeDirection::Up;
    case levelcheck::Direction::DOWN: return engine::SwipeDirection::Down;
    case levelcheck::Direction::LEFT: return engine::SwipeDirection::Left;
    case levelcheck::Direction::RIGHT: return engine::SwipeDirection::Right;
    }
    return engine::SwipeDirection::Right;
}

// Turns time limits into counts of host steps: 3 seconds are 180 steps.
constexpr int FRAMES_PER_SECOND = 60;

} // namespace

void LevelReplayFixture::SetUp() {
    // These globals outlive the host, so they are put back here and again in TearDown; otherwise
    // one case would start with what the last one left.
    GlobalData::FistOpenInSession = true;
    GlobalData::CurrentGameAction = GameAction::NONE;
    engine::TestHostDef def;
    def.seed = SEED;
    host = std::make_unique<engine::TestHost>(def);
    // The previous case emptied the registry; the game's own start-up fills it again.
    engine::Resources::Clear();
    engine::TileAssets::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/tiles");
    content::RegisterBuildList();
    Level::LevelPrefabLoader::SetDirectory(ReplayMaps::Folder());
}

void LevelReplayFixture::TearDown() {
    // ADD_FAILURE does not end the function, so every such line is reported and the clean-up below
    // still runs.
    for (const auto& line : engine::Log::Captured())
        if (line.level != engine::LogLevel::Info) ADD_FAILURE() << "unexpected log line: " << line.text;
    // The host goes first, while the resources and the build list its scene came from are still
    // registered.
    host.reset();
    engine::Resources::Clear();
    engine::SceneManager::ClearBuildList();
    GlobalData::FistOpenInSession = true;
    GlobalData::CurrentGameAction = GameAction::NONE;
}

bool LevelReplayFixture::StartLevel(int level, int variant) {
    // The position has to be stored before the load, since LoadScene is given only the scene's
    // name.
    engine::PlayerPrefs::SetInt("prefs_current_level", level);
    engine::PlayerPrefs::SetInt("prefs_current_level_suffix", variant);
    if (!host->LoadScene(GameManager::GAMEPLAY_SCENE)) return false;
    return StepUntilState(GameState::Playing, 3.0);
}

bool LevelReplayFixture::StepUntilState(GameState state, double seconds) {
    const int frames = static_cast<int>(seconds * FRAMES_PER_SECOND);
    // Looks before it steps, so a state already reached costs no frame and a limit of 0 still gets
    // one look. One second gives 61 looks, after 0 to 60 steps.
    for (int i = 0; i <= frames; ++i) {
        // Fetched anew each time; a missing manager just means waiting on, not giving up.
        GameManager* manager = Manager();
        if (manager && manager->state() == state) return true;
        host->Step();
    }
    return false;
}

bool LevelReplayFixture::StepUntilStanding() {
    // A landing in a shifter or beside a queued direction goes on within the frame; two still frames in a
    // row mean the swipe is over.
    int still = 0;
    for (int i = 0; i < 3 * FRAMES_PER_SECOND; ++i) {
        // Steps before looking: a character that has not yet reacted to its swipe would otherwise
        // count as standing.
        host->Step();
        GameManager* manager = Manager();
        Player::Player* player = manager ? manager->player() : nullptr;
        // Gives up at once without a player, so false can mean this as well as a timeout.
        // FollowHints then stops swiping and checks for the win.
        if (!player || !player->m_Movement) return false;
        const bool standing = player->m_Movement->currentMovementType() == Player::PlayerMovementType::NONE &&
                              player->m_Movement->queuedCount() == 0;
        // Any moving frame starts the count again: still, moving, still, still gives 1, 0, 1, 2.
        still = standing ? still + 1 : 0;
        if (still == 2) return true;
    }
    return false;
}

// Callers follow this with StepUntilStanding before they read the outcome.
void LevelReplayFixture::Swipe(levelcheck::Direction direction) { host->Swipe(ToSwipe(direction)); }

GameManager* LevelReplayFixture::Manager() const { return engine::FindObjectOfType<GameManager>(); }

std::optional<levelcheck::GridCell> LevelReplayFixture::CharacterCell() const {
    GameManager* manager = Manager();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    engine::Tilemap* map = loader ? loader->LevelMapHandler() : nullptr;
    // A map is found only by way of a manager, so once it is known to exist the manager can be
    // used unchecked.
    if (!map || !manager->player()) return std::nullopt;
    const glm::ivec3 cell = map->WorldToCell(manager->player()->transform().position());
    return levelcheck::GridCell{cell.x, cell.y};
}

// Gives text such as "(1, -2) (1, -3)" for failure messages. An empty string means everything is
// painted, which "no level" keeps apart from having nothing loaded.
std::string LevelReplayFixture::RemainingCells() const {
    GameManager* manager = Manager();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    if (!loader) return "no level";
    std::string cells;
    for (const glm::ivec3& cell : loader->RemainingFillableCells()) {
        if (!cells.empty()) cells += ' ';
        cells += "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
    }
    return cells;
}

int LevelReplayFixture::RemainingCount() const {
    GameManager* manager = Manager();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    // Zero means the level is fully painted, so a missing level needs a value of its own.
    return loader ? loader->RemainingFillableCount() : -1;
}

int LevelReplayFixture::Pref(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

} // namespace levels_replay
