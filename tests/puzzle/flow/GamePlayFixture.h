// GamePlayFixture: the game's own "GamePlay" scene, templates and catalogue playing the small maps of
// tests/puzzle/flow/fixtures, for the game manager and screen tests.
#pragma once

#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/player/Player.h"
#include "puzzle/ui/GameDisplay.h"

#include "engine/host/TestHost.h"
#include "engine/input/SwipeDirection.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace flow_test {

/// Each test gets a fresh host running the game's build list, with the level folder pointed at the fixture
/// maps (level_1_0..2 a ring solved by RIGHT, UP, LEFT, DOWN; level_2_0 and level_2_1 a row ending in a death zone with
/// one cell above the start; level_4_0..2 one RIGHT, with no level 5) and the run-wide values of a fresh
/// start of the application.
class GamePlayFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    /// Stores the level position, loads "GamePlay" and runs frames until the manager plays (at most 2 s).
    bool StartLevel(int level, int variant);
    /// Runs frames until the manager is in the state (at most `seconds`); false when it is not.
    bool StepUntilState(Kelvo::Trezmo::GameState state, double seconds = 3.0);
    /// Runs frames until the character stands still (at most 2 s).
    bool StepUntilStanding();
    /// A swipe, then frames until the character stands again.
    void SwipeAndLand(engine::SwipeDirection direction);
    /// Runs game seconds.
    void Wait(double seconds) { host->StepSeconds(seconds); }

    /// The game manager of the loaded scene (a new one after each reload), or nullptr.
    Kelvo::Trezmo::GameManager* Manager() const;
    /// The screens of the loaded scene.
    Kelvo::Trezmo::UI::GameDisplay* Display() const;
    /// Stored int preference (default 0 when absent).
    static int Pref(const std::string& key, int defaultValue = 0);
    /// Stores an int preference.
    static void SetPref(const std::string& key, int value);
    /// Number of captured log lines containing the text.
    int LogCount(const std::string& text) const;
    /// Clips asked of the effect source ("SFX") so far, oldest first.
    std::vector<std::string> Effects() const;
    /// Number of coins in the loaded level lying on the cells at Tiled row `row`, columns [c0, c1].
    int CoinsOnRow(int row, int c0, int c1) const;

    std::unique_ptr<engine::TestHost> host;

protected:
    /// How SetUp makes the host (a test set on other screen sizes changes it before SetUp).
    engine::TestHostDef hostDef;
};

} // namespace flow_test
