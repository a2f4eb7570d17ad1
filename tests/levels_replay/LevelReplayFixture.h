// LevelReplayFixture: the game's own "GamePlay" scene on a shipped map, played with swipes through the touch input.
#pragma once

#include "tests/levels_replay/ReplayMaps.h"

#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/GameState.h"

#include "puzzle/rules/Direction.h"
#include "puzzle/rules/LevelGrid.h"

#include "engine/host/TestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace levels_replay {

/// Each case gets a fresh headless host (fixed seed, virtual clock, throw-away preferences) running the
/// game's build list over the shipped level folder, as on a fresh start of the application. A case fails on
/// any warning or error the game logs.
class LevelReplayFixture : public ::testing::TestWithParam<ReplayMap> {
public:
    /// Seed of the shared random generator (the coins' cells).
    static constexpr unsigned SEED = 7;

    void SetUp() override;
    void TearDown() override;

    /// Stores the position, loads "GamePlay" and runs frames until the manager plays (at most 3 s).
    bool StartLevel(int level, int variant);
    /// Runs frames until the manager is in the state (at most `seconds`).
    bool StepUntilState(Kelvo::Trezmo::GameState state, double seconds);
    /// Runs frames until the character has stood still with nothing queued for two frames (at most 3 s).
    bool StepUntilStanding();
    /// One swipe of the finger across the screen in the direction.
    void Swipe(levelcheck::Direction direction);

    /// The game manager of the loaded scene, or nullptr.
    Kelvo::Trezmo::GameManager* Manager() const;
    /// The map cell holding the character, in the checker's convention; none before the level is built.
    std::optional<levelcheck::GridCell> CharacterCell() const;
    /// The paintable cells the game still has to paint, as "(x, y)" words.
    std::string RemainingCells() const;
    /// Paintable cells the game still has to paint; -1 when there is no level.
    int RemainingCount() const;
    /// Stored int preference.
    static int Pref(const std::string& key, int defaultValue);

    std::unique_ptr<engine::TestHost> host;
};

} // namespace levels_replay
