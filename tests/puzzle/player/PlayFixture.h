// PlayFixture: a headless "GamePlay"-like scene (game manager, level loader, character, landing-effect pool,
// tutorial hand) playing a small text map, for the character tests.
#pragma once

#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/WorldTile.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerDisplay.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerMovement.h"

#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace player_test {

/// Plays maps written as rows of characters, top row first, one character a cell:
///   '#' wall, '.' floor, 'S' start, 'A' and 'B' two teleport kinds, 'Z' death zone, ' ' no cell.
/// Column c of row r is the cell (c, -1 - r), as in the game's levels; the loader then centres the level.
/// The scene runs the game manager's real start-up; StartLevel returns once it plays.
class PlayFixture : public ::testing::Test {
public:
    /// The level number the fixture's maps are registered under (no shipped level has it).
    static constexpr int FIXTURE_LEVEL = 9100;

    void SetUp() override;
    void TearDown() override;

    /// Builds the scene for the map at the stored position `level`, variant 0, and runs frames until the
    /// game manager plays (true) or 30 frames have passed (false).
    bool StartLevel(const std::vector<std::string>& rows, int level = FIXTURE_LEVEL);

    /// The world tile at column c, row r of the map; empty when there is none.
    Kelvo::Trezmo::Tiles::WorldTilePtr TileAt(int column, int row) const;
    /// World position of the centre of the cell at column c, row r.
    glm::vec2 Centre(int column, int row) const;
    /// Whether the cell at column c, row r is painted (false for cells without a paintable object).
    bool Painted(int column, int row) const;
    /// Every painted cell as (column, row), in map order.
    std::vector<glm::ivec2> PaintedCells() const;
    /// The column and row of the cell holding the character.
    glm::ivec2 CharacterCell() const;
    /// The character's world position.
    glm::vec2 CharacterPosition() const;

    /// Runs frames of 1/60 s.
    void Step(int frames = 1) { host->Step(frames); }
    /// Runs frames until the character stands (at most `maxFrames`); false when it still slides.
    bool StepUntilStanding(int maxFrames = 120);

    std::unique_ptr<engine::TestHost> host;
    Kelvo::Trezmo::GameManager* manager = nullptr;
    Kelvo::Trezmo::Level::LevelLoader* loader = nullptr;
    Kelvo::Trezmo::Player::Player* player = nullptr;
    Kelvo::Trezmo::Player::PlayerMovement* movement = nullptr;
    Kelvo::Trezmo::Player::PlayerInput* input = nullptr;
    Kelvo::Trezmo::Player::PlayerDisplay* display = nullptr;

private:
    std::vector<std::string> m_Rows;
};

/// The templates of the fixture's cells and pieces.
class PlayTemplates {
public:
    /// A paintable cell: a sprite renderer and a FillableTile.
    static engine::PrefabPtr Fillable();
    /// A teleport cell: a FillableTile subclass with an animator holding "idle" and "enter".
    static engine::PrefabPtr Teleport();
    /// A death zone: tag "Death Zone" and a trigger box the size of the cell.
    static engine::PrefabPtr DeathZone();
    /// A coin: tag "Coin", a Coin and a small trigger box.
    static engine::PrefabPtr Coin();
    /// The landing effect: tag "Landing Effect", with the six frames of the shipped clip.
    static engine::PrefabPtr LandingEffect();
};

} // namespace player_test
