// LevelFixture: a headless world loading the fixture maps through the level template loader, the shipped tile
// assets and catalogue, and the level loader, with a character that can be swiped through them.
#pragma once

#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/TilePrefabPairConfigures.h"
#include "puzzle/level/WorldTile.h"
#include "puzzle/player/Player.h"
#include "core/PlayerMovementType.h"

#include "engine/host/TestHost.h"
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

namespace level_test {

/// Each test gets a fresh host whose level folder is tests/puzzle/level/fixtures (maps level_L_S.tmj painted
/// with the editor tileset; each map says what it is for in its "comment" property), with the shipped tile
/// assets and catalogue and the game's cell and coin templates. Cells are addressed by
/// Tiled column and row, top row 0, as the maps are drawn: column c of row r is cell (c, -1 - r).
class LevelFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    /// Stores the level position the loader reads.
    static void StorePosition(int level, int variant);
    /// The shipped catalogue, read afresh.
    static std::shared_ptr<Kelvo::Trezmo::Level::TilePrefabPairConfigures> ShippedCatalogue();

    /// Makes the game manager (disabled: its routines would drive screens the fixture lacks) and the level
    /// loader with `catalogue` (the shipped one when null) and the game's coin, starts loading the stored level
    /// and runs the two frames a load takes. The result given to the callback, or none when it was not called.
    std::optional<bool> Load(std::shared_ptr<Kelvo::Trezmo::Level::TilePrefabPairConfigures> catalogue = nullptr);

    /// The cell of Tiled column c, row r.
    static glm::ivec3 Cell(int column, int row) { return {column, -1 - row, 0}; }
    /// The world tile at column c, row r; empty when there is none.
    Kelvo::Trezmo::Tiles::WorldTilePtr TileAt(int column, int row) const;
    /// The component of type T on the object of the cell at column c, row r, or nullptr.
    template <class T>
    T* At(int column, int row) const {
        Kelvo::Trezmo::Tiles::WorldTilePtr tile = TileAt(column, row);
        engine::GameObject* go = tile ? tile->RefGameObject() : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// World position of the centre of the cell at column c, row r.
    glm::vec3 Centre(int column, int row) const;

    /// A character (tag "Player", a 0.8 x 0.8 trigger on a dynamic body, the game's movement) standing on the
    /// start cell with play switched on. Call after Load.
    Kelvo::Trezmo::Player::Player* AddCharacter();
    /// Sends a swipe to the character.
    void Swipe(Kelvo::Trezmo::Player::PlayerMovementType direction);
    /// Runs frames until the character stands still (at most `maxFrames`); false when it still slides.
    bool StepUntilStanding(int maxFrames = 120);
    /// Tiled column and row of the cell holding the character.
    glm::ivec2 CharacterCell() const;

    /// Runs frames of 1/60 s.
    void Step(int frames = 1) { host->Step(frames); }
    /// Game seconds since the world started.
    static double Now();

    std::unique_ptr<engine::TestHost> host;
    Kelvo::Trezmo::GameManager* manager = nullptr;
    Kelvo::Trezmo::Level::LevelLoader* loader = nullptr;
    Kelvo::Trezmo::Player::Player* player = nullptr;
};

} // namespace level_test
