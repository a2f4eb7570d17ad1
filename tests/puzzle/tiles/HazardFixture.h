// HazardFixture: a headless world in which a small text map is loaded through the level loader, with the
// hazard templates in its catalogue, for the hazard tests.
#pragma once

#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/WorldTile.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerMovement.h"
#include "core/PlayerMovementType.h"

#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace hazard_test {

/// Loads maps written as rows of characters, top row first, one character a cell:
///   '#' wall, '.' floor, 'S' start, 'X' spike block, 'R' rock head, '>' '<' '^' 'v' cannons firing right, left,
///   up, down, 'r' 'l' 'u' 'd' skulls starting right, left, up, down, 'T' teleport, 'H' shifter and 'W' timer
///   wall (plain paintable cells of those kinds), ' ' no cell.
/// Column c of row r is the cell (c, -1 - r), as in the game's levels; the loader then centres the level.
class HazardFixture : public ::testing::Test {
public:
    /// The level number the fixture's maps are registered under (no shipped level has it).
    static constexpr int FIXTURE_LEVEL = 9001;

    void SetUp() override;
    void TearDown() override;

    /// Loads the map through the level loader and runs the frames the load takes; true when it reported
    /// success. Configure has then run on every cell, in the frame before the last one run.
    bool LoadMap(const std::vector<std::string>& rows);

    /// The world tile at column c, row r of the map; empty when there is none.
    Kelvo::Trezmo::Tiles::WorldTilePtr TileAt(int column, int row) const;
    /// The component of type T on the object of the cell at column c, row r; nullptr when there is none.
    template <class T>
    T* At(int column, int row) const {
        auto tile = TileAt(column, row);
        engine::GameObject* go = tile ? tile->RefGameObject() : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// World position of the centre of the cell at column c, row r.
    glm::vec2 Centre(int column, int row) const;

    /// Puts the character (tag "Player", a 0.8 x 0.8 trigger on a dynamic body, the game's movement) on the
    /// centre of the cell, with a game manager that holds the loader and the character and runs no state
    /// routines, and switches play on. Call after LoadMap.
    Kelvo::Trezmo::Player::Player* AddCharacter(int column, int row);
    /// Sends a swipe to the character.
    void Swipe(Kelvo::Trezmo::Player::PlayerMovementType direction);
    /// True once the character has died (the game manager entered Lose).
    bool Died() const;
    /// The cell (column, row) of the map the character is in.
    glm::ivec2 CharacterCell() const;

    /// Runs frames of 1/60 s.
    void Step(int frames = 1) { host->Step(frames); }
    /// Game seconds since the world started.
    static double Now();
    /// Game seconds since the loader configured the cells.
    double SinceConfigure() const { return Now() - configuredAt; }
    /// The mask of the "Wall" layer.
    static int WallMask();

    /// Whether LoadMap gives the cells the game's own templates (content) instead of the fixture's.
    bool shippedTemplates = false;

    std::unique_ptr<engine::TestHost> host;
    Kelvo::Trezmo::Level::LevelLoader* loader = nullptr;
    Kelvo::Trezmo::GameManager* manager = nullptr;
    Kelvo::Trezmo::Player::Player* player = nullptr;
    double configuredAt = 0.0; // game time of the frame in which Configure ran
};

} // namespace hazard_test
