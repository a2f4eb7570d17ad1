// GamePlayFixture: the game's build list and templates over the fixture maps.
#include "tests/puzzle/flow/GamePlayFixture.h"

#include "content/BuildList.h"
#include "core/GlobalData.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/player/PlayerMovement.h"
#include "puzzle/tiles/Coin.h"

#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tilemap/TileAssets.h"

#include <algorithm>
#include <iterator>

namespace flow_test {

using namespace Kelvo::Trezmo;

// Statics of GlobalData outlive a test, so both values are put back before the host starts. The
// templates are registered only after the registry has been cleared, because clearing later would
// empty it again.
void GamePlayFixture::SetUp() {
    GlobalData::FistOpenInSession = true;
    GlobalData::CurrentGameAction = GameAction::NONE;
    host = std::make_unique<engine::TestHost>(hostDef);
    // Other suites of this program empty the registry; the game's own start-up fills it again.
    engine::Resources::Clear();
    engine::TileAssets::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/tiles");
    content::RegisterBuildList();
    // The level folder is a process-wide setting. It points at the small fixture maps from here
    // until TearDown puts the shipped folder back.
    Level::LevelPrefabLoader::SetDirectory(std::string(TREZMO_SOURCE_DIR) + "/tests/puzzle/flow/fixtures");
}

// Besides cleaning up, this checks every test: a captured line above Info level that contains none
// of the texts below fails the test that logged it.
void GamePlayFixture::TearDown() {
    // The game's scene logs nothing but the failures a test provokes.
    static const char* const kExpected[] = {"Player should be died by", "Can not find level.",
                                            "User has not enough money!", "could not be read"};
    // The log is read while the host still exists, so lines written during its destruction are not
    // judged.
    for (const auto& line : engine::Log::Captured()) {
        if (line.level == engine::LogLevel::Info) continue;
        // A substring is enough to match, so a message may carry further details such as a path
        // around the listed text.
        const bool expected = std::any_of(std::begin(kExpected), std::end(kExpected),
                                          [&](const char* text) { return line.text.find(text) != std::string::npos; });
        // ADD_FAILURE does not leave the function, so each unexpected line is reported and the
        // resets below still run.
        if (!expected) ADD_FAILURE() << "unexpected log line: " << line.text;
    }
    host.reset();
    engine::Resources::Clear();
    engine::SceneManager::ClearBuildList();
    Level::LevelPrefabLoader::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels");
    GlobalData::FistOpenInSession = true;
    GlobalData::CurrentGameAction = GameAction::NONE;
}

// The position is stored before the scene loads, since the level is chosen from these preferences
// and not from an argument. False means that the scene did not load or that play did not begin in
// time.
bool GamePlayFixture::StartLevel(int level, int variant) {
    SetPref("prefs_current_level", level);
    SetPref("prefs_current_level_suffix", variant);
    if (!host->LoadScene("GamePlay")) return false;
    return StepUntilState(GameState::Playing, 2.0);
}

bool GamePlayFixture::StepUntilState(GameState state, double seconds) {
    // Seconds become frames at 60 per second: 2.0 gives 120. The state is tested before each step,
    // so a manager already in the state returns true without a frame being run, even for 0
    // seconds.
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i <= frames; ++i) {
        // Looked up again in each round, because a scene reload replaces the manager and an older
        // pointer would dangle. Without a manager the loop keeps stepping.
        GameManager* manager = Manager();
        if (manager && manager->state() == state) return true;
        host->Step();
    }
    return false;
}

// A frame runs before the first test, so a swipe sent just before has a chance to start the slide
// instead of the old rest being taken for the landing.
bool GamePlayFixture::StepUntilStanding() {
    for (int i = 0; i < 120; ++i) {
        host->Step();
        GameManager* manager = Manager();
        Player::Player* player = manager ? manager->player() : nullptr;
        // Without a manager, character or movement there is nothing to wait for, so this fails at
        // once instead of using up the 120 frames.
        if (!player || !player->m_Movement) return false;
        // Both conditions are needed: with a move still in the queue the character has another
        // slide ahead of it.
        if (player->m_Movement->currentMovementType() == Player::PlayerMovementType::NONE &&
            player->m_Movement->queuedCount() == 0)
            return true;
    }
    return false;
}

// The result of the wait is dropped, so a character still moving after 120 frames shows up only in
// the expectations of the calling test.
void GamePlayFixture::SwipeAndLand(engine::SwipeDirection direction) {
    host->Swipe(direction);
    StepUntilStanding();
}

GameManager* GamePlayFixture::Manager() const { return engine::FindObjectOfType<GameManager>(); }

UI::GameDisplay* GamePlayFixture::Display() const {
    GameManager* manager = Manager();
    return manager ? manager->m_Display.get() : nullptr;
}

int GamePlayFixture::Pref(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void GamePlayFixture::SetPref(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }

int GamePlayFixture::LogCount(const std::string& text) const {
    int n = 0;
    // Each comparison adds 0 or 1, so a line holding the text twice counts once. Lines of every
    // log level are counted.
    for (const auto& line : engine::Log::Captured()) n += line.text.find(text) != std::string::npos;
    return n;
}

std::vector<std::string> GamePlayFixture::Effects() const {
    std::vector<std::string> out;
    for (const auto& e : host->audioEvents())
        if (e.source == "SFX") out.push_back(e.clip);
    return out;
}

int GamePlayFixture::CoinsOnRow(int row, int c0, int c1) const {
    GameManager* manager = Manager();
    // With no manager, loader or map the count is 0, the same answer as for a row without coins.
    engine::Tilemap* map = manager && manager->levelLoader() ? manager->levelLoader()->LevelMapHandler() : nullptr;
    if (!map) return 0;
    int n = 0;
    for (Tiles::Coin* coin : engine::FindObjectsOfType<Tiles::Coin>()) {
        const glm::ivec3 cell = map->WorldToCell(coin->transform().position());
        // Tiled rows count downwards from 0 while cell y falls from -1, so row 2 is y = -3. Both
        // column limits are included, and coins sharing a cell count separately.
        n += cell.y == -1 - row && cell.x >= c0 && cell.x <= c1;
    }
    return n;
}

} // namespace flow_test
